/*
 * Works out where a placed instance stands on a frame, and finds frames by label.
 */
#include "platform/runtime/symbol.h"

namespace rt {

Keyframe Placement::at(int frame) const {
    if (keys.empty()) {
        Keyframe k;
        k.frame = first;
        return k;
    }
    size_t k = 0;
    // The last key at or before the frame wins; visibility also comes from it and is never mixed.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].frame <= frame) k = i;
    Keyframe out = keys[k];
    out.frame = frame;
    if (out.tween && k + 1 < keys.size() && keys[k + 1].frame > keys[k].frame) {
        const Keyframe& a = keys[k];
        const Keyframe& b = keys[k + 1];
        // Keys at 1 and 11 with tx 0 and 50 give t = 0.5 and tx 25 on frame 6.
        double t = double(frame - a.frame) / double(b.frame - a.frame);
        auto mix = [t](double p, double q) { return p + (q - p) * t; };
        out.matrix = {mix(a.matrix.a, b.matrix.a),   mix(a.matrix.b, b.matrix.b),
                      mix(a.matrix.c, b.matrix.c),   mix(a.matrix.d, b.matrix.d),
                      mix(a.matrix.tx, b.matrix.tx), mix(a.matrix.ty, b.matrix.ty)};
        out.alpha = mix(a.alpha, b.alpha);
    }
    return out;
}

int ClipDef::frameOfLabel(const std::string& label) const {
    for (auto& [frame, name] : labels)
        if (name == label) return frame;
    // Frames count from 1, so 0 means no such label.
    return 0;
}

}  // namespace rt

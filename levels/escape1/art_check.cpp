// The frame facts of the first level's art that its scripts rely on, checked when the level is
// first shown: a script attached by frame number and reached by a go-to to a label runs only
// when the two name the same frame, and a dial that lacks a frame for its answer can never open.
#include <set>

#include "levels/escape1/escape1.h"
#include "platform/runtime/movie.h"

namespace levels {

using namespace escape1;

namespace {

struct ArtClips {
    const rt::Movie& movie;
    const rt::ClipDef* art = nullptr;
    std::vector<std::string> faults;

    const rt::ClipDef* defOf(const std::string& symbol) const {
        const rt::Symbol* s = movie.find(symbol);
        return s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
    }

    // The distinct symbols the art places under an instance name (a room and its close-up
    // carry the same clip).
    std::vector<const rt::ClipDef*> clipsNamed(const rt::ClipDef& parent, const std::string& name) const {
        std::vector<const rt::ClipDef*> found;
        std::set<std::string> seen;
        for (auto& p : parent.placements)
            if (p.name == name && seen.insert(p.symbol).second)
                if (auto* d = defOf(p.symbol)) found.push_back(d);
        return found;
    }
    std::vector<const rt::ClipDef*> clips(const std::string& name) const { return art ? clipsNamed(*art, name) : std::vector<const rt::ClipDef*>{}; }

    void fault(const std::string& text) { faults.push_back(text); }

    void needLabelOn(const std::string& clip, const rt::ClipDef& d, const std::string& label, int frame) {
        int at = d.frameOfLabel(label);
        if (at == 0) fault(clip + ": no label \"" + label + "\" (wanted on frame " + std::to_string(frame) + ")");
        else if (at != frame)
            fault(clip + ": label \"" + label + "\" is on frame " + std::to_string(at) + ", its script on frame " +
                  std::to_string(frame));
    }
    void needFramesAfter(const std::string& clip, const rt::ClipDef& d, int frame) {
        if (d.frames <= frame)
            fault(clip + ": " + std::to_string(d.frames) + " frames; frame " + std::to_string(frame) +
                  " must come before its last frame");
    }
    void needChild(const std::string& clip, const rt::ClipDef& d, const std::string& child, int minFrames) {
        auto kids = clipsNamed(d, child);
        if (kids.empty()) {
            fault(clip + ": no child \"" + child + "\"");
            return;
        }
        for (auto* k : kids)
            if (k->frames < minFrames)
                fault(clip + "." + child + ": " + std::to_string(k->frames) + " frames, needs " + std::to_string(minFrames));
    }
};

}  // namespace

std::vector<std::string> Escape1::checkArt(const rt::Movie& movie, const std::string& artClipSymbol) {
    ArtClips a{movie, nullptr, {}};
    a.art = a.defOf(artClipSymbol);
    if (!a.art) return {"no art clip \"" + artClipSymbol + "\""};

    for (auto& label : {"add", "start", "inst", "game", "main1", "cong"})
        if (a.art->frameOfLabel(label) == 0) a.fault("the art clip has no label \"" + std::string(label) + "\"");

    // Middle scripts: attached by number, reached by label.
    for (auto& rule : clipRules())
        for (auto& m : rule.middle)
            for (auto* d : a.clips(rule.clip)) {
                if (!m.label.empty()) a.needLabelOn(rule.clip, *d, m.label, m.frame);
                a.needFramesAfter(rule.clip, *d, m.frame);
            }
    // Labels the drops and scripts go to or test.
    for (auto* d : a.clips("mc27")) a.needLabelOn("mc27", *d, "s1", 1);
    for (auto* clip : {"mci1", "mci5"})
        for (auto* d : a.clips(clip)) a.needLabelOn(clip, *d, "s1", 1);
    for (auto* d : a.clips("mc42")) a.needLabelOn("mc42", *d, "a1", d->frames);
    for (auto* d : a.clips("mc39")) a.needFramesAfter("mc39", *d, 14);
    for (auto* d : a.clips("mci2")) {
        int f1 = d->frameOfLabel("f1"), f2 = d->frameOfLabel("f2"), f3 = d->frameOfLabel("f3");
        if (f1 != 1 || f2 <= f1 || f3 <= f2) a.fault("mci2: labels \"f1\", \"f2\", \"f3\" must stand on frame 1 and after it, in order");
    }
    for (auto* clip : {"mc37", "mci3", "mci4", "mci6", "mci7", "mci8", "mci11"})
        for (auto* d : a.clips(clip))
            if (d->frameOfLabel("a1") == 0) a.fault(std::string(clip) + ": no label \"a1\" to open from");
    // Dials need a frame for their answer and one more (the last frame is never rested on).
    for (auto& row : clipRules()) {
        if (row.opens != engine::Opens::Lock) continue;
        for (auto* d : a.clips(row.clip)) {
            if (d->frameOfLabel("a1") == 0) a.fault(row.clip + ": no label \"a1\" to open from");
            for (std::size_t k = 1; k <= row.dial.answer.size(); ++k)
                a.needChild(row.clip, *d, row.dial.prefix + std::to_string(k), row.dial.answer[k - 1] + 1);
        }
    }
    for (auto& row : clipRules()) {
        if (row.opens != engine::Opens::Pad) continue;
        for (auto* d : a.clips(row.clip))
            for (int k = 1; k <= row.pad.buttons; ++k) a.needChild(row.clip, *d, row.pad.prefix + std::to_string(k), 1);
    }
    for (auto& p : tilePuzzles()) {
        int faces = 0;
        for (int v : p.layout.start) faces = std::max(faces, v);
        for (auto* d : a.clips(p.clip))
            for (std::size_t k = 1; k <= p.layout.start.size(); ++k) a.needChild(p.clip, *d, p.prefix + std::to_string(k), faces);
    }
    for (auto* d : a.clips("mc32"))
        for (auto* dial : {"c1", "n1", "c2", "n2"}) a.needChild("mc32", *d, dial, 6);
    return a.faults;
}

}  // namespace levels

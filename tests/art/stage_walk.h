// What the art checks share when they walk a movie on the stage: an object's path for their
// messages, where a field's letters stand, and the states a clip's labels lead to.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "art/lib/draw/look.h"
#include "platform/runtime/display_object.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace arttest {

// An object's path from the root clip by instance names ("(art)" for an unnamed one).
inline std::string describe(const rt::DisplayObject& o) {
    std::string path;
    for (const rt::DisplayObject* p = &o; p && p->parent(); p = p->parent())
        path = (p->name().empty() ? "(art)" : p->name()) + (path.empty() ? "" : "." + path);
    return path;
}

// The rectangle the letters of a field cover on the stage (its box less the margins, the
// line's width placed as the field aligns it).
inline rt::Rect inkOf(const rt::TextField& t, const rt::Stage& stage) {
    const rt::TextDef& f = t.format();
    rt::Rect box = t.bounds(&stage);
    double scaleX = f.width > 0 ? box.width / f.width : 1, scaleY = f.height > 0 ? box.height / f.height : 1;
    auto size = art::draw::measureText(f.text, f.size, f.bold, f.wordWrap ? f.width - 4 : 0);
    double w = std::min(size.width, f.width - 4), dx = 2;
    if (!f.wordWrap && f.align == rt::TextDef::Align::Center) dx += (f.width - 4 - w) / 2;
    if (!f.wordWrap && f.align == rt::TextDef::Align::Right) dx += f.width - 4 - w;
    return {box.x + dx * scaleX, box.y + 2 * scaleY, w * scaleX, std::min(size.height, f.height - 2) * scaleY};
}

// Shows a clip at each of its labels and then at its last frame, the state it stops in once
// done, calling `check` with where it stands; then puts it back on the frame it was on.
inline void visitStatesOf(rt::MovieClip& clip, const std::string& where,
                          const std::function<void(const std::string&)>& check) {
    int rest = clip.currentFrame();
    for (auto& [at, name] : clip.labels()) {
        clip.gotoAndStop(at);
        check(where + ", " + describe(clip) + " at \"" + name + "\"");
    }
    clip.gotoAndStop(clip.totalFrames());
    check(where + ", " + describe(clip) + " done");
    clip.gotoAndStop(rest);
}

}  // namespace arttest

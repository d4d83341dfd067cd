// What the level tests read and write around a level object: saved games as another run
// leaves them, the files on disk, the bar's pictures and the sounds played.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "platform/storage/amf3.h"
#include "platform/sound/sound.h"
#include "tests/support/amf_file.h"

namespace testsupport {

// A saved game standing on `label`, with these pictures in slots 1, 2, ... (the other slots
// empty), these flags set and, when not 0, this many seconds played.
inline amf3::ObjectPtr savedGame(const std::string& label, const std::vector<int>& pictures,
                                 const std::vector<std::string>& flags = {}, int seconds = 0) {
    auto o = amf3::makeObject();
    o->set("saved", "saved");
    o->set("labelname", label);
    if (seconds) o->set("timeCount", seconds);
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n) {
        if (n <= static_cast<int>(pictures.size())) {
            int f = pictures[static_cast<std::size_t>(n - 1)];
            o->set("inven" + std::to_string(n), amf3::makeArray({true, true, f, "i" + std::to_string(f)}));
        } else {
            o->set("inven" + std::to_string(n), amf3::makeArray());
        }
    }
    for (auto& f : flags) o->set(f, true);
    return o;
}

// The pictures in the level's taken slots, in slot order.
inline std::vector<int> barPictures(engine::EscapeEngine& level) {
    std::vector<int> pictures;
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n)
        if (level.placed[static_cast<std::size_t>(n)]) pictures.push_back(level.slot(n)->currentFrame());
    return pictures;
}

// Sounds played since the last call, by linkage name, in order.
inline std::vector<std::string> soundsPlayed() {
    std::vector<std::string> names;
    auto* rec = rt::SoundSystem::instance().recording();
    if (!rec) return names;
    for (auto& c : rec->calls())
        if (c.kind == rt::RecordingBackend::Call::Kind::Play) names.push_back(c.name);
    rec->clear();
    return names;
}

}  // namespace testsupport

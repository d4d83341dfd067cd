// Small makers for the rows most levels write alike: the flag of a solved puzzle, a use row for
// one object on one target, what a last frame offers, and the clip rows of the common kinds (a
// clip a use plays, one a tap opens, a dial lock, one the level arms itself).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/level_rows.h"
#include "engine/level_tables.h"

namespace engine {

// The flag a level keeps for its solved puzzle N ("puzzlesolved<N>").
inline std::string solvedPool(int n) { return "puzzlesolved" + std::to_string(n); }

// One object on one target clip that waits on frame 1 and plays from frame 2.
inline UseRow singleUse(std::string view, std::string object, std::string flag, std::string target,
                        std::string sound = "") {
    UseRow row;
    row.view = std::move(view);
    row.objects = {std::move(object)};
    row.flag = std::move(flag);
    row.target = std::move(target);
    row.sound = std::move(sound);
    return row;
}

// What a clip's last frame offers: its child (`child`; "" the child "pt" + picture) as object
// `picture`, hidden once `taken` is set.
inline Reward offers(std::string child, int picture, std::string taken) {
    Reward r;
    r.child = std::move(child);
    r.picture = picture;
    r.taken = std::move(taken);
    return r;
}

// A clip that waits for a use (a use row plays it); with its flag set it shows its last frame.
inline ClipRow waitsForUse(std::string clip, std::string flag, Reward reward = {}) {
    ClipRow row;
    row.clip = std::move(clip);
    row.flag = std::move(flag);
    row.reward = std::move(reward);
    return row;
}

// A clip a tap plays from its open label, with the tap's sound.
inline ClipRow tapToOpen(std::string clip, std::string flag, std::string sound, Reward reward = {}) {
    ClipRow row = waitsForUse(std::move(clip), std::move(flag), std::move(reward));
    row.opens = Opens::ClickToOpen;
    row.tapSound = std::move(sound);
    return row;
}

// A dial lock whose every turn checks (no lock button): dials prefix1 ..., all `clues` needed.
inline ClipRow dialLock(std::string clip, std::string flag, std::vector<int> answer, std::vector<std::string> clues,
                        std::string prefix, Reward reward = {}) {
    ClipRow row = waitsForUse(std::move(clip), std::move(flag), std::move(reward));
    row.opens = Opens::Lock;
    row.dial.answer = std::move(answer);
    row.dial.clues = std::move(clues);
    row.dial.prefix = std::move(prefix);
    return row;
}

// A clip the level's own step arms while its flag is clear.
inline ClipRow armedBy(std::string clip, std::string flag, ClipStep arm, Reward reward = {}) {
    ClipRow row = waitsForUse(std::move(clip), std::move(flag), std::move(reward));
    row.opens = Opens::Own;
    row.arm = std::move(arm);
    return row;
}

// A clip whose start is the level's own step (set up each time it shows).
inline ClipRow startedBy(std::string clip, std::string flag, ClipStep start, Reward reward = {}) {
    ClipRow row = waitsForUse(std::move(clip), std::move(flag), std::move(reward));
    row.opens = Opens::Own;
    row.start = std::move(start);
    return row;
}

// The close-ups "zoom1" ... "zoom<count>", each with its back view from the level's table
// (backs[N - 1] for "zoom<N>"); the level then fills in their clips and clues.
inline std::vector<ViewRow> closeUpRows(int count, const std::vector<std::string_view>& backs) {
    std::vector<ViewRow> rows;
    for (int n = 1; n <= count; ++n)
        rows.push_back(ViewRow{"zoom" + std::to_string(n), std::string(backs[static_cast<std::size_t>(n - 1)]), {}, {}, {}, {}, {}});
    return rows;
}

}  // namespace engine

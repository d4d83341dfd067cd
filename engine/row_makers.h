// Small makers for the rows most levels write alike: the flag of a solved puzzle and a use
// row for one object on one target.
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

// The close-ups "zoom1" ... "zoom<count>", each with its back view from the level's table
// (backs[N - 1] for "zoom<N>"); the level then fills in their clips and clues.
inline std::vector<ViewRow> closeUpRows(int count, const std::vector<std::string_view>& backs) {
    std::vector<ViewRow> rows;
    for (int n = 1; n <= count; ++n)
        rows.push_back(ViewRow{"zoom" + std::to_string(n), std::string(backs[static_cast<std::size_t>(n - 1)]), {}, {}, {}, {}, {}});
    return rows;
}

}  // namespace engine

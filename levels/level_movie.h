// The art movie of a level by its number: art/movies/escapeN.cpp defines it for level N, and
// the level registry (levels/registry.cpp) names it beside the level's class.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/movie.h"

namespace art {

template <int N>
rt::MoviePtr levelMovie();

// A code as its clue writes it: the dials' numbers joined ("7  5  9  8  4"), from the level's
// answer table, so the clue follows the answer.
inline std::string codeText(const std::vector<int>& code, std::string_view sep = "  ", std::size_t from = 0,
                            std::size_t count = std::string::npos) {
    std::string out;
    for (std::size_t i = from; i < code.size() && i - from < count; ++i) {
        if (i > from) out += sep;
        out += std::to_string(code[i]);
    }
    return out;
}

// A press order as its clue writes it: the buttons' numbers ("n2n3n6" -> "2 3 6").
inline std::string pressText(std::string_view order, std::string_view sep = " ") {
    std::string out, number;
    auto flush = [&] {
        if (number.empty()) return;
        if (!out.empty()) out += sep;
        out += number;
        number.clear();
    };
    for (char ch : order) {
        if (ch >= '0' && ch <= '9')
            number += ch;
        else
            flush();
    }
    flush();
    return out;
}

}  // namespace art

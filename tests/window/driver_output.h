// Reading the headless driver's `print` output: where an object stands on the stage, so
// that a window can be clicked where the driver clicked.
#pragma once

#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace rt::testing {

struct StageBox {
    double x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return static_cast<int>(std::lround(x + width / 2)); }
    int centreY() const { return static_cast<int>(std::lround(y + height / 2)); }
};

// The stage bounds on PATH's line ("root.PATH: ... at (X, Y) size WxH"); PATH as printed,
// without "root.".
inline std::optional<StageBox> boundsOf(const std::string& printed, const std::string& path) {
    std::string quoted = std::regex_replace(path, std::regex("[.\\[\\]*]"), "\\$&");
    std::regex line("(^|\\n)root\\." + quoted +
                    ": [^\\n]* at \\((-?[0-9.]+), (-?[0-9.]+)\\) size ([0-9.]+)x([0-9.]+)");
    std::smatch m;
    if (!std::regex_search(printed, m, line)) return std::nullopt;
    return StageBox{std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5])};
}

}  // namespace rt::testing

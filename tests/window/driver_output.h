// Reading the headless driver's `print` output: where an object stands on the stage, so
// that a window can be clicked where the driver clicked.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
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
    std::string head = "root." + path + ": ";
    for (size_t start = 0; start < printed.size();) {
        size_t end = printed.find('\n', start);
        if (end == std::string::npos) end = printed.size();
        std::string line = printed.substr(start, end - start);
        start = end + 1;
        if (line.rfind(head, 0) != 0) continue;
        size_t at = line.rfind(" at (");
        StageBox b;
        if (at == std::string::npos ||
            std::sscanf(line.c_str() + at, " at (%lf, %lf) size %lfx%lf", &b.x, &b.y, &b.width, &b.height) != 4)
            return std::nullopt;
        return b;
    }
    return std::nullopt;
}

}  // namespace rt::testing

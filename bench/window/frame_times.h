// window_probe --frames: a driver script played at real time in a window of a given size,
// and the time each presented frame took from its start to its present.
#pragma once

#include <string>
#include <vector>

namespace probe {

struct FrameSpread {
    std::size_t frames = 0;
    double p50 = 0, p99 = 0, worst = 0;  // milliseconds
    std::size_t over16 = 0;              // frames over 16.7 ms
};

// The spread of frame times in milliseconds.
FrameSpread spreadOfFrames(std::vector<double> ms);

// Plays `script` with `binary --real-time --script` in a window of width x height on an X
// server of its own; `gameArgs` are passed on (--server URL). Prints what it saw and, as
// its last line, "frames N p50 A ms p99 B ms worst C ms over16 K". Returns 0 when the
// script played to its end, 1 when it failed in the window, 2 when nothing could be measured.
int measureFrames(const std::string& binary, int width, int height, const std::string& script,
                  const std::vector<std::string>& gameArgs);

}  // namespace probe

/*
 * Plays a driver script in the real game on a private X server and reports how long its frames
 * took. measureFrames runs the sequence: make a scratch directory, start the display, spawn the
 * game, find and resize its window, wait for its exit, then read the frame times the game left in
 * a file. That file and the log live in the scratch directory, so both are read before the
 * function returns and the directory goes. spreadOfFrames does only the arithmetic and needs no
 * display.
 */
#include "bench/window/frame_times.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sdl/window_host.h"
#include "tests/window/process.h"

namespace probe {

namespace {

using namespace rt::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr double kFrameMs = 1000.0 / 60;

// The game's window, once it is shown (0: not within the limit).
unsigned long gameWindow(const VirtualDisplay& display) {
    auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        auto ids = capture({"xdotool", "search", "--onlyvisible", "--name", std::string("^") + rt::sdl::kWindowTitle + "$"},
                           display.env());
        // Only the first id is taken when the search prints several, one to a line.
        if (ids && !ids->empty()) return std::stoul(ids->substr(0, ids->find('\n')));
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

// The script's own waits, in seconds: the game plays at least this long.
double waitedSeconds(const std::string& script) {
    double ms = 0;
    std::istringstream lines(script);
    // Only lines that begin with "wait " count, and their number is in milliseconds: "wait 1500"
    // and "wait 500" give 2 seconds.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("wait ", 0) == 0) ms += std::atof(line.c_str() + 5);
    return ms / 1000;
}

}  // namespace

// Takes the times by value because it sorts them: the caller's list stays in the order of play. An
// empty list gives all zeros.
FrameSpread spreadOfFrames(std::vector<double> ms) {
    FrameSpread s;
    s.frames = ms.size();
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    // Nearest rank, so each figure is a time that was really measured. With 150 frames, q = 0.99
    // gives ceil(148.5) - 1 = 148, the second longest.
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(std::ceil(q * ms.size())) - 1)]; };
    s.p50 = at(0.5);
    s.p99 = at(0.99);
    s.worst = ms.back();
    s.over16 = static_cast<std::size_t>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > kFrameMs; }));
    return s;
}

int measureFrames(const std::string& binary, int width, int height, const std::string& scriptPath,
                  const std::vector<std::string>& gameArgs) {
    std::ifstream in(scriptPath);
    if (!in) {
        std::fprintf(stderr, "window_probe: cannot read the script %s\n", scriptPath.c_str());
        return 2;
    }
    std::string script((std::istreambuf_iterator<char>(in)), {});
    std::string dirPattern = (fs::temp_directory_path() / "escape-probe-frames-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so dirPattern holds the real path from
    // here on.
    if (!mkdtemp(dirPattern.data())) return 2;
    fs::path dir = dirPattern;
    // Clears the directory on every return below. It is declared before the display, so it is
    // destroyed after it, and the error_code form keeps a failed removal from throwing out of the
    // destructor.
    struct Removed {
        fs::path dir;
        ~Removed() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } removed{dir};

    // The screen is the window's size: the window is put at its corner and given all of it.
    VirtualDisplay display(std::to_string(width) + "x" + std::to_string(height) + "x24");
    if (!display.ok()) {
        std::fprintf(stderr, "window_probe: no X server could be started (is Xvfb installed?)\n");
        return 2;
    }
    fs::path times = dir / "frames.txt", log = dir / "game.log";
    // The data directory does not exist yet, so no saved state from an earlier run can change the
    // play.
    std::vector<std::string> args = {binary, "--real-time", "--script", scriptPath, "--data-dir", (dir / "data").string(),
                                     "--seed", "1"};
    args.insert(args.end(), gameArgs.begin(), gameArgs.end());
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = spawn(args, display.env({"SDL_AUDIODRIVER=dummy", std::string(rt::sdl::kFrameTimesEnv) + "=" + times.string()}),
                      out, out);
    close(out);
    if (pid <= 0) return 2;
    unsigned long window = gameWindow(display);
    if (window == 0) {
        killAndReap(pid);
        std::fprintf(stderr, "window_probe: the game's window is not found\n");
        return 2;
    }
    std::string id = std::to_string(window);
    // No window manager on the server: the window takes the size it is given.
    capture({"xdotool", "windowmove", id, "0", "0", "windowsize", id, std::to_string(width), std::to_string(height)},
            display.env());
    // Twice the script's waits plus two minutes: 10 seconds of waits allow 140 seconds.
    auto limit = std::chrono::milliseconds(static_cast<long long>(2000 * waitedSeconds(script))) + 120s;
    auto code = waitExit(pid, limit);
    if (!code) killAndReap(pid);

    // The first frame at the new size is the resize itself (a new window surface whose pages
    // are touched for the first time, as once when a player presses F11): it is told on its
    // own, and the figures are those of the frames of play after it.
    std::vector<double> ms, drawn, resizes;
    std::size_t others = 0;
    bool resized = false;
    std::ifstream frames(times);
    for (std::string line; std::getline(frames, line);) {
        int w = 0, h = 0;
        double v = 0, d = 0;
        // A line without all four fields ends the reading, and the frames before it still count.
        if (std::sscanf(line.c_str(), "%d %d %lf %lf", &w, &h, &v, &d) != 4) break;
        // Two frames at another size, then 40 ms and 12 ms at the wanted one, give others = 2,
        // resizes = {40} and ms = {12}.
        if (w == width && h == height) {
            if (resized) {
                resizes.push_back(v);
                resized = false;
                continue;
            }
            ms.push_back(v);
            drawn.push_back(d);
        } else {
            ++others;  // before the window took its size
            resized = true;
        }
    }
    // A failed script does not end the report: the frames it did present are still printed, and
    // the result is then 1.
    if (!code || *code != 0) {
        std::ifstream text(log);
        std::fprintf(stderr, "window_probe: the script did not play to its end in the window (%s):\n%s\n",
                     code ? ("exit code " + std::to_string(*code)).c_str() : "over its time",
                     std::string((std::istreambuf_iterator<char>(text)), {}).c_str());
    }
    if (ms.empty()) {
        std::fprintf(stderr, "window_probe: no frame was presented at %dx%d\n", width, height);
        return 2;
    }
    FrameSpread s = spreadOfFrames(ms);
    std::printf("%s at %dx%d on Xvfb, real time: %zu frames presented at that size (%zu before it took it)\n",
                scriptPath.c_str(), width, height, s.frames, others);
    // Indices are sorted instead of times, so each long frame keeps its place in play and its
    // drawing time.
    std::vector<std::size_t> order(ms.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Fewer than five frames may have been counted, and partial_sort must not be given a middle
    // past the end.
    std::size_t shown = std::min<std::size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return ms[a] > ms[b]; });
    for (double r : resizes) std::printf("the resize to %dx%d: %.2f ms (not counted below)\n", width, height, r);
    std::printf("the longest:");
    for (std::size_t i = 0; i < shown; ++i)
        std::printf(" %.2f ms (frame %zu, drawn in %.2f)", ms[order[i]], order[i] + 1, drawn[order[i]]);
    std::printf("\n");
    std::printf("frames %zu p50 %.2f ms p99 %.2f ms worst %.2f ms over16 %zu\n", s.frames, s.p50, s.p99, s.worst,
                s.over16);
    return code && *code == 0 ? 0 : 1;
}

}  // namespace probe

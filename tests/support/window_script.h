// A driver script played by the real game binary in its window, on an X server of its own
// (Xvfb): the same lines as headless, their clicks arriving as the window's mouse events.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window/process.h"

namespace testsupport {

struct WindowRun {
    bool displayed = false;  // an X server started (false: Xvfb is missing; nothing ran)
    std::optional<int> code;  // the exit code; nullopt when it outlived its time and was ended
    std::string output;       // standard output and standard error together
    double seconds = 0;       // real time from start to exit
};

// A screen smaller than the 1280x800 stage: the window opens scaled down, so the clicks go
// through a fit that is not the identity.
inline const std::string kScaledScreen = "1024x768x24";

// Runs ESCAPE_BINARY_DIR/escape --script SCRIPT with `args` in a window on a fresh virtual
// display; silent sound; bounded by `limit`.
inline WindowRun playInWindow(const std::filesystem::path& script, std::vector<std::string> args,
                              const std::filesystem::path& log, std::chrono::seconds limit = std::chrono::seconds(120),
                              const std::string& screen = kScaledScreen) {
    using namespace rt::testing;
    WindowRun run;
    VirtualDisplay display(screen);
    if (!display.ok()) return run;
    run.displayed = true;
    args.insert(args.begin(), {ESCAPE_BINARY_DIR "/escape", "--script", script.string()});
    // The sanitizers' leak report at exit belongs to the system's X and font libraries.
    std::vector<std::string> env = display.env({"SDL_AUDIODRIVER=dummy"});
    std::string asan = "ASAN_OPTIONS=";
    for (auto it = env.begin(); it != env.end(); ++it)
        if (it->rfind(asan, 0) == 0) {
            asan = *it + ":";
            env.erase(it);
            break;
        }
    env.push_back(asan + "detect_leaks=0");
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    auto started = std::chrono::steady_clock::now();
    pid_t game = spawn(args, env, out, out);
    close(out);
    if (game > 0) {
        run.code = waitExit(game, limit);
        if (!run.code) killAndReap(game);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

}  // namespace testsupport

// The fixture of the window tests: a directory of the test's own, the real game binary
// started on a virtual display with its trace in a file, and bounded waits for its window
// and its trace lines.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/window_host.h"
#include "tests/window/process.h"

namespace rt::testing {

namespace fs = std::filesystem;

inline const std::string kBinary = ESCAPE_BINARY_DIR "/escape";

inline std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kBinary)) GTEST_SKIP() << "no game binary at " << kBinary;
        dir = fs::temp_directory_path() / ("escape-window-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    // A failed test leaves its directory (trace, pictures) for a look.
    void TearDown() override {
        killAndReap(game);
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir, ec);
    }

    // Under the sanitizers the game's own memory faults still end it with an error, but its
    // leak report at exit is left out: what it finds there belongs to the system's libraries
    // (fontconfig's caches, D-Bus, X libraries SDL unloads), not to the game.
    static std::vector<std::string> withoutLeakReport(std::vector<std::string> env) {
        std::string asan = "ASAN_OPTIONS=";
        for (auto it = env.begin(); it != env.end(); ++it)
            if (it->rfind(asan, 0) == 0) {
                asan = *it + ":";
                env.erase(it);
                break;
            }
        env.push_back(asan + "detect_leaks=0");
        return env;
    }

    // Starts the game on the display with its trace in a file. The dummy audio driver mixes
    // and plays nowhere; one that does not exist is a machine without sound.
    void start(const VirtualDisplay& display, std::vector<std::string> args, const std::string& audio) {
        args.insert(args.begin(), {kBinary, "--trace", "--data-dir", (dir / "data").string()});
        int err = open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        game = spawn(args, withoutLeakReport(display.env({"SDL_AUDIODRIVER=" + audio})), -1, err);
        close(err);
        ASSERT_GT(game, 0);
    }
    std::string trace() const { return readAll(dir / "stderr.txt"); }

    // The game's window id, once it is mapped; empty if the game ended or took too long.
    std::string waitForWindow(const VirtualDisplay& display) {
        auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end) {
            auto ids = capture({"xdotool", "search", "--onlyvisible", "--name",
                                std::string("^") + sdl::kWindowTitle + "$"},
                               display.env());
            if (ids && !ids->empty()) return ids->substr(0, ids->find('\n'));
            if (auto code = waitExit(game, 100ms)) {
                game = -1;
                ADD_FAILURE() << "the game ended (" << *code << ") before its window showed:\n" << trace();
                return "";
            }
        }
        ADD_FAILURE() << "no window after 20 s:\n" << trace();
        return "";
    }

    // Waits (bounded) for a line of the trace.
    bool traced(const std::string& text) {
        auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (trace().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    fs::path dir;
    pid_t game = -1;
};

}  // namespace rt::testing

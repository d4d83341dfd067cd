// The real game binary in a window on an X server of the test's own: the window appears
// with the game's title, takes real X input (a click, a resize, hiding), stays up, and ends
// cleanly when its window is closed or the process is asked to end.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/movie.h"
#include "platform/movie_file.h"
#include "platform/sdl/window_host.h"
#include "tests/window/close_request.h"
#include "tests/window/process.h"

namespace rt::testing {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = ESCAPE_BINARY_DIR "/escape";

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A main movie of one clip with one box, so the window has something to show whatever
// state the game's own art is in.
void writeSmallPackage(const fs::path& dir) {
    auto movie = std::make_shared<Movie>();
    movie->name = "Main";
    movie->width = 640;
    movie->height = 400;
    movie->frameRate = 30;
    movie->mainSymbol = "root";
    ShapeDef box;
    Path p;
    p.kind = Path::Kind::Rect;
    p.width = 200;
    p.height = 100;
    p.fill = {true, 0x3366CC, 1};
    box.paths.push_back(p);
    movie->add("box", box);
    ClipDef root;
    Placement place;
    place.symbol = "box";
    place.keys.push_back(Keyframe{});
    root.placements.push_back(place);
    movie->add("root", root);
    fs::create_directories(dir);
    std::ofstream(dir / "Main.movie") << writeMovie(*movie);
}

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kBinary)) GTEST_SKIP() << "no game binary at " << kBinary;
        dir = fs::temp_directory_path() / ("escape-window-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        killAndReap(game);
        std::error_code ec;
        fs::remove_all(dir, ec);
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

    enum class Close { Button, Signal };
    void clickResizeAndClose(const VirtualDisplay& display, const std::string& window, Close how) {
        auto env = display.env();
        EXPECT_TRUE(capture({"xdotool", "mousemove", "--window", window, "120", "60", "click", "1"}, env))
            << "xdotool could not click";
        EXPECT_TRUE(capture({"xdotool", "windowsize", window, "900", "300"}, env)) << "xdotool could not resize";
        EXPECT_TRUE(capture({"xdotool", "mousemove", "--window", window, "450", "150", "click", "1"}, env));
        // Still up after the input: an input fault would have ended it.
        EXPECT_FALSE(waitExit(game, 300ms)) << trace();

        if (how == Close::Button) ASSERT_TRUE(requestClose(display.name(), window)) << "no close request sent";
        else ASSERT_EQ(kill(game, SIGTERM), 0);
        auto code = waitExit(game, 10s);
        ASSERT_TRUE(code) << "the game did not end when asked to";
        game = -1;
        EXPECT_EQ(*code, 0) << trace();
    }

    fs::path dir;
    pid_t game = -1;
};

TEST_F(GameWindow, SmallMovieShowsTakesInputAndClosesCleanlyWithoutSound) {
    VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    writeSmallPackage(dir / "package");
    start(display, {"--package", (dir / "package").string()}, "no-such-device");
    std::string window = waitForWindow(display);
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(traced("first frame on screen")) << trace();
    std::string silent = "the game runs silent";
    auto said = trace().find(silent);
    EXPECT_NE(said, std::string::npos) << trace();
    EXPECT_EQ(trace().find(silent, said + 1), std::string::npos) << "said more than once";

    // Hidden and shown again: the app goes to the background and comes back.
    auto env = display.env();
    ASSERT_TRUE(capture({"xdotool", "windowfocus", window}, env));
    ASSERT_TRUE(capture({"xdotool", "windowunmap", window}, env));
    EXPECT_TRUE(traced("window in the background")) << trace();
    ASSERT_TRUE(capture({"xdotool", "windowmap", window}, env));
    ASSERT_TRUE(capture({"xdotool", "windowfocus", window}, env));
    EXPECT_TRUE(traced("window in the foreground")) << trace();

    clickResizeAndClose(display, window, Close::Button);
}

TEST_F(GameWindow, GameStartsInItsWindowAndClosesCleanly) {
    if (!fs::exists(ESCAPE_BINARY_DIR "/package/Main.movie")) GTEST_SKIP() << "the package has no main movie yet";
    VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    start(display, {}, "dummy");
    std::string window = waitForWindow(display);
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(traced("first frame on screen")) << trace();
    clickResizeAndClose(display, window, Close::Signal);
}

TEST_F(GameWindow, WithoutADisplayItSaysSoAndEnds) {
    int err = open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    game = spawn({kBinary, "--data-dir", (dir / "data").string()},
                 withoutLeakReport(childEnvironment({"SDL_AUDIODRIVER=dummy"})), -1, err);
    close(err);
    auto code = waitExit(game, 10s);
    ASSERT_TRUE(code);
    game = -1;
    EXPECT_EQ(*code, 1);
    EXPECT_NE(trace().find("--headless"), std::string::npos) << trace();
}

}  // namespace
}  // namespace rt::testing

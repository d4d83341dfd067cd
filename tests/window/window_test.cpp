// The real game binary in a window on an X server of the test's own: the window appears
// with the game's title, takes real X input (a click, a resize, hiding), stays up, and ends
// cleanly when its window is closed or the process is asked to end.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/movie.h"
#include "platform/movie/movie_file.h"
#include "tests/window/close_request.h"
#include "tests/window/game_window.h"

namespace rt::testing {
namespace {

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

class GameWindow : public WindowTest {
protected:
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

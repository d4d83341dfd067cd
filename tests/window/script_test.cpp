// A driver script played by the real binary in its window: its clicks and drags arrive as
// the window's mouse events in a window scaled to a smaller screen, and it ends with the
// headless driver's exit codes and messages.
#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>

#include "server/content_server.h"
#include "tests/support/driver_steps.h"
#include "tests/support/level_lines.h"
#include "tests/support/window_script.h"
#include "tests/window/close_request.h"
#include "tests/window/game_window.h"

namespace rt::testing {
namespace {

class WindowScript : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        if (!fs::exists(ESCAPE_BINARY_DIR "/package/Main.movie")) GTEST_SKIP() << "the package has no main movie yet";
        escape_server::ContentServer::Config c;
        c.moviesDir = ESCAPE_SERVER_MOVIES_DIR;
        c.clock = [] { return std::int64_t{1'700'000'000}; };
        server = std::make_unique<escape_server::ContentServer>(c);
        ASSERT_TRUE(server->start());
    }

    fs::path write(const std::string& name, const std::string& script) {
        fs::path file = dir / name;
        std::ofstream(file) << script;
        return file;
    }
    std::vector<std::string> gameArgs(const std::string& data) {
        return {"--data-dir", (dir / data).string(), "--package", ESCAPE_PACKAGE_DIR, "--server", server->baseUrl()};
    }

    std::unique_ptr<escape_server::ContentServer> server;
};

// From the intro to the grid, into Level 7 by its icon (three pages on), and its first
// rooms: clicks, pick-ups flying into the bar, and a drag from the bar onto the board.
TEST_F(WindowScript, EntersALevelFromTheGridAndPlaysItsFirstRooms) {
    std::string script = "wait 4000\nclick Titlecontinue\nexpect frame game1 3\n"
                         "click game1.L2\nclick game1.L2\nclick game1.L2\n"
                         "click game1.icon_clip1.a7\nclick game1.icon_clip2\nwait 1500\n"
                         "expect label game1.gameMc start\n" +
                         testsupport::kTitleToFirstRoom +
                         // The store room: a clue, then the metal bar out of its box.
                         "click **.main2\nexpect label **.gameMc main2\nclick **.zoom14\n" +
                         testsupport::lines::take("**.obj8") + "click **.downbtn\nclick **.zoom13\nclick **.puz13\nwait 400\n" +
                         testsupport::lines::take("**.puz13.obj7") + "click **.downbtn\n" +
                         "expect exists game1.gameMc.mcContent.mcContainer.[strName=i7]\n" +
                         // The workshop's board takes the bar, dragged out of the bar.
                         "click **.main1\nexpect label **.gameMc main1\nclick **.zoom23\n" +
                         testsupport::lines::use("**.", 7, "**.puz23.hit", 600) +
                         "expect label **.puz23 a2\nclick **.downbtn\n";
    auto args = gameArgs("data");
    args.push_back("--trace");
    auto run = testsupport::playInWindow(write("rooms.txt", script), args, dir / "rooms.log", 60s);
    if (!run.displayed) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    ASSERT_TRUE(run.code) << "still running after 60 s:\n" << run.output;
    EXPECT_EQ(*run.code, 0) << run.output;
    // Drawn in a window smaller than the stage, so every click went through a real fit.
    EXPECT_NE(run.output.find("window 921x576,"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("first frame on screen"), std::string::npos) << run.output;
    std::cout << "the first rooms of Level 7 in the window: " << run.seconds << " s\n";
}

// A failing line reads as it does headless, with the same exit code; a script that cannot
// be read is a usage error before any window opens.
TEST_F(WindowScript, FailsAsHeadlessDoes) {
    struct Case {
        const char* what;
        std::string script;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a path that matches nothing", "wait 4000\nclick Titlecontinue\nclick game1.nothere\n",
         "rooms.txt:3: no object at \"game1.nothere\""},
        {"a hotspot gone from the stage", "wait 4000\nclick Titlecontinue\nclick Titlecontinue\n",
         "rooms.txt:3: no object at \"Titlecontinue\""},
        {"a release without a press", "wait 4000\nmove Titlecontinue\nrelease\n", "rooms.txt:3: release without a press"},
        {"an expectation that does not hold", "wait 4000\nexpect label root Levels\n", "rooms.txt:2: "},
        {"a misspelt command, found before anything plays", "wait 4000\nclik Titlecontinue\n", "rooms.txt:2: "},
    };
    for (auto& c : cases) {
        fs::path script = write("rooms.txt", c.script);
        fs::remove_all(dir / "headless");
        auto headlessArgs = gameArgs("headless");
        std::vector<std::string> argv = {kBinary, "--headless", "--script", script.string()};
        argv.insert(argv.end(), headlessArgs.begin(), headlessArgs.end());
        std::string headless = dir / "headless.log";
        int out = open(headless.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = spawn(argv, withoutLeakReport(childEnvironment({})), out, out);
        close(out);
        auto headlessCode = waitExit(pid, 60s);
        if (!headlessCode) killAndReap(pid);
        std::string said = readAll(headless);
        ASSERT_EQ(headlessCode, 1) << c.what << ":\n" << said;
        ASSERT_NE(said.find(c.says), std::string::npos) << c.what << ":\n" << said;
        std::string failure = said.substr(said.find(c.says));

        fs::remove_all(dir / "window");
        auto run = testsupport::playInWindow(script, gameArgs("window"), dir / "window.log", 60s);
        if (!run.displayed) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
        EXPECT_EQ(run.code, 1) << c.what << ":\n" << run.output;
        // The failing line and its message, word for word.
        EXPECT_NE(run.output.find(failure), std::string::npos) << c.what << ": headless said\n"
                                                               << failure << "the window said\n"
                                                               << run.output;
    }

    auto run = testsupport::playInWindow(dir / "no-such-script.txt", gameArgs("window"), dir / "window.log", 60s);
    if (!run.displayed) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("cannot read the script"), std::string::npos) << run.output;
}

// With --real-time a script's waits take their time on the wall clock, and what it prints
// comes out as it plays, not at its end: a watcher (the window probe) times its stretches so.
TEST_F(WindowScript, RealTimeWaitsOnTheWallClockAndPrintsAsItPlays) {
    VirtualDisplay display(testsupport::kScaledScreen);
    if (!display.ok()) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    constexpr double kWaitSeconds = 1.5;
    fs::path script = write("paced.txt", "wait 100\nprint intro\nwait 1500\n");
    std::vector<std::string> argv = {kBinary, "--real-time", "--script", script.string()};
    auto more = gameArgs("data");
    argv.insert(argv.end(), more.begin(), more.end());
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    int err = open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    game = spawn(argv, withoutLeakReport(display.env({"SDL_AUDIODRIVER=dummy"})), out[1], err);
    close(out[1]);
    close(err);
    ASSERT_GT(game, 0);
    // Reads until the game closes its output, noting when the print's first line came.
    std::string printed;
    std::optional<std::chrono::steady_clock::time_point> printedAt;
    auto limit = std::chrono::steady_clock::now() + 60s;
    char buf[512];
    while (std::chrono::steady_clock::now() < limit) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        printed.append(buf, static_cast<std::size_t>(n));
        if (!printedAt && printed.find('\n') != std::string::npos) printedAt = std::chrono::steady_clock::now();
    }
    close(out[0]);
    auto code = waitExit(game, 10s);
    auto ended = std::chrono::steady_clock::now();
    ASSERT_TRUE(code) << "still running:\n" << trace();
    game = -1;
    EXPECT_EQ(*code, 0) << trace();
    EXPECT_EQ(printed.rfind("root.intro: MovieClip", 0), 0u) << printed;
    ASSERT_TRUE(printedAt) << printed;
    // The wait after the print played out on the wall clock (less the moment the print
    // itself took).
    EXPECT_GE(std::chrono::duration<double>(ended - *printedAt).count(), kWaitSeconds - 0.1) << trace();
}

// Closing the window ends a script part-way: the line playing fails, and the run with it.
TEST_F(WindowScript, ClosingTheWindowFailsTheLinePlaying) {
    VirtualDisplay display(testsupport::kScaledScreen);
    if (!display.ok()) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    // A day of play on the virtual clock: far longer than the test waits.
    fs::path script = write("long.txt", "wait 4000\nwait 86400000\n");
    auto args = gameArgs("data");
    args.insert(args.begin(), "--script");
    args.insert(args.begin() + 1, script.string());
    start(display, args, "dummy");
    std::string window = waitForWindow(display);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(requestClose(display.name(), window));
    auto code = waitExit(game, 20s);
    ASSERT_TRUE(code) << "the game did not end when its window was closed:\n" << trace();
    game = -1;
    EXPECT_EQ(*code, 1) << trace();
    EXPECT_NE(trace().find(": the window was closed"), std::string::npos) << trace();
}

}  // namespace
}  // namespace rt::testing

// The first screens in a real window, driven by real X pointer events, look just as the
// headless driver draws them at the same points of the game: the title once the intro has
// played, the title after a language is chosen, and the menu after Continue. The headless
// run of the same binary (same seed, fresh data, the same unreachable server) makes the
// pictures and tells where its clicks went; the window is clicked there and read back from
// the X server.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>

#include "tests/window/close_request.h"
#include "tests/window/driver_output.h"
#include "tests/window/game_window.h"
#include "tests/window/picture.h"
#include "tests/window/x_screen.h"

namespace rt::testing {
namespace {

// Both runs draw the same picture, so only a few edge pixels may differ, and slightly; the
// smallest step the test takes (one language button's tick and one word) moves far more.
constexpr int kTolerance = 8;
constexpr long kMaxOffPixels = 100;

// A screen wide and tall enough that the window opens at the stage's size: no scaling
// between the two pictures.
const std::string kScreen = "1600x1000x24";

// A loopback port that refuses connections (bound, never listening, held while the test
// runs): both runs take the same failure path at once, whatever runs on the machine.
class RefusingPort {
public:
    RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0) close(fd_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool ok() const { return port_ > 0; }

private:
    int fd_;
    int port_ = 0;
};

class FirstScreen : public WindowTest {
protected:
    static constexpr const char* kSeed = "7";

    // The headless run: its three pictures in `dir` and the output of its prints.
    std::optional<std::string> playHeadless(const std::string& server) {
        fs::path script = dir / "first-screen.txt";
        std::ofstream(script) << "# The intro plays to its end (113 frames at 30 a second); the title stands still.\n"
                                 "wait 4000\n"
                                 "expect label root Title\n"
                                 "screenshot " << (dir / "title.png").string() << "\n"
                                 "print mcLanguage.l4\n"
                                 "click mcLanguage.l4\n"
                                 "expect frame Titlecontinue 4\n"
                                 "screenshot " << (dir / "french.png").string() << "\n"
                                 "print Titlecontinue\n"
                                 "click Titlecontinue\n"
                                 "expect label root Levels\n"
                                 "wait 1000\n"
                                 "screenshot " << (dir / "menu.png").string() << "\n";
        return capture({kBinary, "--headless", "--script", script.string(), "--data-dir", (dir / "headless").string(),
                        "--seed", kSeed, "--server", server},
                       withoutLeakReport(childEnvironment({})), 60s);
    }

    Picture expected(const std::string& name) {
        auto p = readPng((dir / (name + ".png")).string());
        if (!p) ADD_FAILURE() << "the headless run left no " << name << ".png";
        return p.value_or(Picture{});
    }

    // Waits (bounded) until the window shows `want`; when it does not, the window's last
    // picture is kept beside the expected one.
    ::testing::AssertionResult shows(XScreen& x, Window window, const std::string& name,
                                     std::chrono::seconds limit) {
        Picture want = expected(name);
        auto end = std::chrono::steady_clock::now() + limit;
        Difference last;
        std::optional<Picture> seen;
        while (std::chrono::steady_clock::now() < end) {
            if (auto shot = x.capture(window)) {
                last = compare(*shot, want, kTolerance);
                seen = std::move(shot);
                if (last.sameSize && last.offPixels <= kMaxOffPixels) return ::testing::AssertionSuccess();
            }
            if (waitExit(game, 50ms)) break;
        }
        std::string kept = (dir / (name + "-window.png")).string();
        if (seen) writePng(*seen, kept);
        return ::testing::AssertionFailure() << "the window does not show " << name << ".png: " << last.describe()
                                             << "; it shows " << kept << "\n"
                                             << trace();
    }

    // A click where the driver clicked (the window is at the stage's size).
    void click(const VirtualDisplay& display, const std::string& window, const StageBox& at) {
        EXPECT_TRUE(capture({"xdotool", "mousemove", "--window", window, std::to_string(at.centreX()),
                             std::to_string(at.centreY()), "click", "1"},
                            display.env()))
            << "xdotool could not click";
    }
};

TEST_F(FirstScreen, WindowShowsWhatTheHeadlessDriverShowsAfterTheSameClicks) {
    if (!fs::exists(ESCAPE_BINARY_DIR "/package/Main.movie")) GTEST_SKIP() << "the package has no main movie yet";
    VirtualDisplay display(kScreen);
    if (!display.ok()) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    RefusingPort server;
    ASSERT_TRUE(server.ok());

    auto printed = playHeadless(server.url());
    ASSERT_TRUE(printed) << "the headless run failed";
    auto language = boundsOf(*printed, "mcLanguage.l4");
    auto cont = boundsOf(*printed, "Titlecontinue");
    ASSERT_TRUE(language && cont) << *printed;
    // The comparison tells the steps apart: the smallest change the test waits for is more
    // than it forgives.
    EXPECT_GT(compare(expected("title"), expected("french"), kTolerance).offPixels, kMaxOffPixels);

    start(display, {"--seed", kSeed, "--server", server.url(), "--simulate-services"}, "dummy");
    std::string window = waitForWindow(display);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(traced("window 1280x800,")) << "the window is not at the stage's size:\n" << trace();
    XScreen x(display.name());
    ASSERT_TRUE(x.ok()) << "cannot read the screen";
    Window id = std::stoul(window);

    // The intro plays in real time first.
    ASSERT_TRUE(shows(x, id, "title", 20s));
    click(display, window, *language);
    ASSERT_TRUE(shows(x, id, "french", 10s));
    click(display, window, *cont);
    ASSERT_TRUE(shows(x, id, "menu", 10s));

    ASSERT_TRUE(requestClose(display.name(), window));
    auto code = waitExit(game, 10s);
    ASSERT_TRUE(code) << "the game did not end when its window was closed";
    game = -1;
    EXPECT_EQ(*code, 0) << trace();
}

}  // namespace
}  // namespace rt::testing

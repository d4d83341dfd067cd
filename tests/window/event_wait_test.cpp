// The window loop's wait on the X connection, in this process on an X server of its own: it
// sleeps through quiet time, but whatever SDL must see still reaches it: events already
// queued, the host's own requests, and SDL's periodic reading even when no frame is due.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include "platform/sdl/event_wait.h"
#include "tests/window/process.h"

namespace rt::testing {
namespace {

// Reads everything SDL has, as the window host does when the wait says so.
void drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

TEST(EventWait, SleepsOnTheConnectionAndStillLetsSdlReadWhatItMust) {
    VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    ASSERT_EQ(setenv("DISPLAY", display.name().c_str(), 1), 0);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    struct Quit {
        ~Quit() { SDL_Quit(); }
    } quit;
    SDL_Window* window = SDL_CreateWindow("wait", 0, 0, 64, 48, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    sdl::EventWait wait(window);
    ASSERT_TRUE(wait.onConnection());

    // The first wait lets SDL read at once (the window's first events).
    EXPECT_TRUE(wait.sleep(1000));
    drain();
    // Once the window has settled, a short sleep passes with nothing to read.
    bool quiet = false;
    for (int i = 0; i < 100 && !quiet; ++i) {
        quiet = !wait.sleep(20);
        if (!quiet) drain();
    }
    ASSERT_TRUE(quiet) << "the connection never went quiet";
    wait.pumpSoon();
    ASSERT_TRUE(wait.sleep(0));
    drain();

    // Just after SDL read, with nothing new, a wait of no time says there is nothing; an
    // event already in SDL's queue, or a request of the host's (a cursor) to send, says
    // there is.
    EXPECT_FALSE(wait.sleep(0));
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&user), 1);
    EXPECT_TRUE(wait.sleep(0));
    SDL_Event got;
    ASSERT_EQ(SDL_PollEvent(&got), 1);
    EXPECT_EQ(got.type, SDL_USEREVENT);
    drain();
    EXPECT_FALSE(wait.sleep(0));
    wait.pumpSoon();
    EXPECT_TRUE(wait.sleep(0));
    drain();

    // However long the sleep asked for, SDL reads within its period (a signal's quit, focus
    // changes it holds back): a second-long sleep comes back early, saying so.
    Uint64 from = SDL_GetTicks64();
    bool read = false;
    while (!read && SDL_GetTicks64() - from < 1000) read = wait.sleep(1000);
    EXPECT_TRUE(read);
    EXPECT_LT(SDL_GetTicks64() - from, 1000u);
    SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace rt::testing

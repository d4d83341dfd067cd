// The window loop's sleep until the next frame or input. SDL's own wait reads the X server's
// connection over and over each time it is called (a dozen reads that find nothing, every
// frame); on X11 this waits on the connection itself, so a frame with no input costs one
// poll, and SDL is asked to read its events only when the connection has something, a signal
// came, the host changed what X shows, or a quarter of a second has passed (what SDL does on
// its own time: focus changes it holds back, the screen saver, events other threads post).
// Elsewhere (Wayland, other drivers) it is SDL's wait.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace rt::sdl {

class EventWait {
public:
    explicit EventWait(SDL_Window* window);

    // Sleeps up to `ms` (0: not at all). True when SDL's events should be read now
    // (SDL_PollEvent until it has none); false when the time passed with nothing to read.
    bool sleep(int ms);
    // The host asked SDL for something that goes to the X server (the cursor): the next
    // sleep lets SDL read and send first.
    void pumpSoon() { pumpSoon_ = true; }
    // On X11, waiting on the connection itself.
    bool onConnection() const { return fd_ >= 0; }

    static constexpr int kPumpEveryMs = 250;

private:
    int fd_ = -1;
    void* display_ = nullptr;  // the X connection (an Xlib Display)
    bool pumpSoon_ = true;
    std::uint64_t pumpedAtMs_ = 0;
};

}  // namespace rt::sdl

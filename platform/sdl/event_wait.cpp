#include "platform/sdl/event_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace rt::sdl {

EventWait::EventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
        display_ = info.info.x11.display;
        fd_ = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool EventWait::sleep(int ms) {
    ms = std::max(ms, 0);
    if (fd_ < 0) return SDL_WaitEventTimeout(nullptr, ms) == 1;
    std::uint64_t now = SDL_GetTicks64();
    bool queued = false;
#if defined(SDL_VIDEO_DRIVER_X11)
    queued = QLength(static_cast<Display*>(display_)) > 0;  // read already, not yet taken by SDL
#endif
    std::uint64_t pumpAt = pumpedAtMs_ + kPumpEveryMs;
    if (pumpSoon_ || queued || now >= pumpAt || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        pumpSoon_ = false;
        pumpedAtMs_ = now;
        return true;
    }
    int wait = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(ms), pumpAt - now));
    pollfd p{fd_, POLLIN, 0};
    // Readable, a signal (SDL turns SIGTERM into a quit when it reads its events) or an
    // error: let SDL look.
    if (poll(&p, 1, wait) != 0 || SDL_GetTicks64() >= pumpAt) {
        pumpedAtMs_ = SDL_GetTicks64();
        return true;
    }
    return false;
}

}  // namespace rt::sdl

// Asks a window to close as a window manager's close button does: a WM_DELETE_WINDOW
// message. The test server runs no window manager, and xdotool can only destroy a window
// from outside, which no program survives. Xlib is opened at run time, so the tests need
// no link to it (SDL brings it onto every machine that builds the game).
#pragma once

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <string>

namespace rt::testing {

inline bool requestClose(const std::string& display, const std::string& windowId) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) return false;
    auto openDisplay = reinterpret_cast<Display* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    auto internAtom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(xlib, "XInternAtom"));
    auto sendEvent = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(xlib, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XFlush"));
    auto closeDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XCloseDisplay"));
    bool sent = false;
    if (openDisplay && internAtom && sendEvent && flush && closeDisplay) {
        if (Display* d = openDisplay(display.c_str())) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = std::stoul(windowId);
            e.xclient.message_type = internAtom(d, "WM_PROTOCOLS", False);
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(internAtom(d, "WM_DELETE_WINDOW", False));
            e.xclient.data.l[1] = CurrentTime;
            sent = sendEvent(d, e.xclient.window, False, NoEventMask, &e) != 0;
            flush(d);
            closeDisplay(d);
        }
    }
    dlclose(xlib);
    return sent;
}

}  // namespace rt::testing

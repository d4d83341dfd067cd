// What an X server shows and a pointer of our own on it: the pixels of a window read back
// from the server (what the player sees, not what the game believes it drew) and real
// pointer input through the XTEST extension, as xdotool sends it but without starting a
// process per event (the latency figures need that). Xlib and libXtst are opened at run
// time, so nothing links to them (SDL brings them onto every machine that builds the game).
#pragma once

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt::testing {

// A picture as 0xRRGGBB pixels, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

class XScreen {
public:
    explicit XScreen(const std::string& display) {
        xlib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!xlib_ || !loadXlib()) return;
        if (xtst_) loadXtest();
        // Xlib's own handler ends the program on the first error; a window that is not
        // mapped yet (or already gone) must only make a read fail.
        setErrorHandler_(&XScreen::ignoreError);
        display_ = openDisplay_(display.c_str());
    }
    ~XScreen() {
        if (display_) closeDisplay_(display_);
        if (xtst_) dlclose(xtst_);
        if (xlib_) dlclose(xlib_);
    }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool ok() const { return display_ != nullptr; }
    bool canSendInput() const { return ok() && fakeMotion_ && fakeButton_; }
    Window root() const { return ok() ? defaultRoot_(display_) : 0; }

    // The window's pixels as the server holds them (nullopt while it is not viewable).
    std::optional<Picture> capture(Window window) { return read(window, 0, 0, 0, 0); }
    // One pixel of the window, cheap enough to poll.
    std::optional<std::uint32_t> pixel(Window window, int x, int y) {
        auto p = read(window, x, y, 1, 1);
        if (!p) return std::nullopt;
        return p->rgb[0];
    }

    // Moves the pointer to (x, y) of the window, as a real mouse would.
    bool movePointer(Window window, int x, int y) {
        if (!canSendInput()) return false;
        int rootX = 0, rootY = 0;
        Window child = 0;
        if (!translate_(display_, window, root(), x, y, &rootX, &rootY, &child)) return false;
        fakeMotion_(display_, -1, rootX, rootY, 0);
        flush_(display_);
        return true;
    }
    // Presses or releases the left button where the pointer is; the request is on its way
    // to the server when this returns.
    bool leftButton(bool down) {
        if (!canSendInput()) return false;
        fakeButton_(display_, 1, down ? True : False, 0);
        flush_(display_);
        return true;
    }

private:
    static int ignoreError(Display*, XErrorEvent*) { return 0; }

    template <class F>
    bool load(void* lib, const char* name, F& fn) {
        fn = reinterpret_cast<F>(dlsym(lib, name));
        return fn != nullptr;
    }
    bool loadXlib() {
        return load(xlib_, "XOpenDisplay", openDisplay_) && load(xlib_, "XCloseDisplay", closeDisplay_) &&
               load(xlib_, "XSetErrorHandler", setErrorHandler_) && load(xlib_, "XGetWindowAttributes", attributes_) &&
               load(xlib_, "XGetImage", getImage_) && load(xlib_, "XGetPixel", getPixel_) &&
               load(xlib_, "XDestroyImage", destroyImage_) && load(xlib_, "XFlush", flush_) &&
               load(xlib_, "XDefaultRootWindow", defaultRoot_) && load(xlib_, "XTranslateCoordinates", translate_);
    }
    void loadXtest() {
        if (!load(xtst_, "XTestFakeMotionEvent", fakeMotion_) || !load(xtst_, "XTestFakeButtonEvent", fakeButton_))
            fakeMotion_ = nullptr, fakeButton_ = nullptr;
    }

    // A rectangle of the window (width 0: all of it), nullopt when the server refuses it.
    std::optional<Picture> read(Window window, int x, int y, int width, int height) {
        if (!ok()) return std::nullopt;
        XWindowAttributes a{};
        if (!attributes_(display_, window, &a) || a.map_state != IsViewable) return std::nullopt;
        if (width == 0) width = a.width, height = a.height;
        XImage* image = getImage_(display_, window, x, y, width, height, AllPlanes, ZPixmap);
        if (!image) return std::nullopt;
        Picture p;
        p.width = width;
        p.height = height;
        p.rgb.resize(static_cast<size_t>(width) * height);
        Channel r(image->red_mask), g(image->green_mask), b(image->blue_mask);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                unsigned long v = getPixel_(image, col, row);
                p.rgb[static_cast<size_t>(row) * width + col] = r.of(v) << 16 | g.of(v) << 8 | b.of(v);
            }
        destroyImage_(image);
        return p;
    }

    // One colour channel of a true-colour pixel, brought to 8 bits.
    struct Channel {
        explicit Channel(unsigned long mask) : mask(mask) {
            while (mask && !(mask & 1)) mask >>= 1, ++shift;
            while (mask & 1) mask >>= 1, ++bits;
        }
        std::uint32_t of(unsigned long v) const {
            if (bits == 0) return 0;
            unsigned long c = (v & mask) >> shift;
            return static_cast<std::uint32_t>(bits >= 8 ? c >> (bits - 8) : c * 255 / ((1ul << bits) - 1));
        }
        unsigned long mask;
        int shift = 0, bits = 0;
    };

    void* xlib_ = nullptr;
    void* xtst_ = nullptr;
    Display* display_ = nullptr;
    Display* (*openDisplay_)(const char*) = nullptr;
    int (*closeDisplay_)(Display*) = nullptr;
    int (*(*setErrorHandler_)(int (*)(Display*, XErrorEvent*)))(Display*, XErrorEvent*) = nullptr;
    Status (*attributes_)(Display*, Window, XWindowAttributes*) = nullptr;
    XImage* (*getImage_)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    unsigned long (*getPixel_)(XImage*, int, int) = nullptr;
    int (*destroyImage_)(XImage*) = nullptr;
    int (*flush_)(Display*) = nullptr;
    Window (*defaultRoot_)(Display*) = nullptr;
    Bool (*translate_)(Display*, Window, Window, int, int, int*, int*, Window*) = nullptr;
    int (*fakeMotion_)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton_)(Display*, unsigned, Bool, unsigned long) = nullptr;
};

}  // namespace rt::testing

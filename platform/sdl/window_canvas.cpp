#include "platform/sdl/window_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/render/painters.h"
#include "platform/runtime/stage.h"

namespace rt::sdl {

std::unique_ptr<WindowCanvas> WindowCanvas::create(SDL_Window* window, std::string& why) {
    // Cairo makes the whole picture, so SDL only has to put it on the screen. The window's
    // own framebuffer (shared memory on X11) does that without loading a GPU driver, which
    // cost more start-up time than all the rest of the game (SDL_FRAMEBUFFER_ACCELERATION in
    // the environment still decides). The loop paces itself by the runtime's clock, so no
    // waiting for vertical sync.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        if (!SDL_GetWindowSurface(window)) {
            why = SDL_GetError();
            return nullptr;
        }
    }
    return std::unique_ptr<WindowCanvas>(new WindowCanvas(window));
}

WindowCanvas::~WindowCanvas() {
    if (staging_) cairo_surface_destroy(staging_);
    if (upscaled_) cairo_surface_destroy(upscaled_);
}

std::string WindowCanvas::rendererName() const {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    return std::string("the window's framebuffer, ") + (s ? SDL_GetPixelFormatName(s->format->format) : "none");
}

namespace {
// Cairo's pixels are native-endian 32-bit words: SDL's ARGB8888, or RGB888 without alpha.
bool cairoDrawsIn(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
}
}  // namespace

bool WindowCanvas::show(const Stage& stage, const ChangeLog::Taken& changes) {
    if (!paint(stage, changes)) {
        whole_ = true;
        return false;
    }
    whole_ = false;
    return true;
}

namespace {

// The window's pixels a drawing's rectangle reaches once scaled up: a window pixel is
// filtered from the drawing's pixels on either side of where it falls.
PixelRect reachInWindow(const PixelRect& r, double kx, double ky, int width, int height) {
    int l = std::max(0, static_cast<int>(std::floor((r.x - 1) * kx)));
    int t = std::max(0, static_cast<int>(std::floor((r.y - 1) * ky)));
    int rr = std::min(width, static_cast<int>(std::ceil((r.right() + 1) * kx)));
    int b = std::min(height, static_cast<int>(std::ceil((r.bottom() + 1) * ky)));
    return rr > l && b > t ? PixelRect{l, t, rr - l, b - t} : PixelRect{};
}

// Scales the drawing up into the window's pixels (Cairo's RGB24 layout) within `rects`, in
// bands side by side on the painters. A whole number of window pixels to each drawn one (a
// drawing of 1920x1080 on a 3840x2160 screen) repeats each pixel, which keeps its edges as
// crisp as the drawing's and costs a quarter of filtering; any other factor is filtered
// bilinear. Each band has surfaces of its own over the same memory: the drawing is only
// read, and no two bands write the same pixel.
void upscale(cairo_surface_t* drawing, unsigned char* pixels, int stride, int width, int height,
             const std::vector<PixelRect>& rects) {
    constexpr int kBandRows = 96;
    unsigned char* from = cairo_image_surface_get_data(drawing);
    int fromWidth = cairo_image_surface_get_width(drawing), fromHeight = cairo_image_surface_get_height(drawing);
    int fromStride = cairo_image_surface_get_stride(drawing);
    double kx = static_cast<double>(width) / fromWidth, ky = static_cast<double>(height) / fromHeight;
    bool whole = width % fromWidth == 0 && height % fromHeight == 0;
    cairo_filter_t filter = whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
    std::vector<std::function<void()>> work;
    for (const PixelRect& r : rects)
        for (int y = r.y; y < r.bottom(); y += kBandRows) {
            PixelRect band{r.x, y, r.width, std::min(kBandRows, r.bottom() - y)};
            work.emplace_back([=] {
                cairo_surface_t* source =
                    cairo_image_surface_create_for_data(from, CAIRO_FORMAT_RGB24, fromWidth, fromHeight, fromStride);
                cairo_surface_t* target = cairo_image_surface_create_for_data(
                    pixels + static_cast<std::ptrdiff_t>(band.y) * stride, CAIRO_FORMAT_RGB24, width, band.height, stride);
                cairo_t* cr = cairo_create(target);
                cairo_translate(cr, 0, -band.y);
                cairo_rectangle(cr, band.x, band.y, band.width, band.height);
                cairo_clip(cr);
                cairo_scale(cr, kx, ky);
                cairo_set_source_surface(cr, source, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), filter);
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint(cr);
                cairo_destroy(cr);
                cairo_surface_flush(target);
                cairo_surface_destroy(target);
                cairo_surface_destroy(source);
            });
        }
    Painters::shared().runAll(work);
}

}  // namespace

bool WindowCanvas::paint(const Stage& stage, const ChangeLog::Taken& changes) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);  // made anew after a resize
    if (!window || window->w <= 0 || window->h <= 0) return false;
    bool whole = whole_ || window != surface_ || window->w != width_ || window->h != height_;
    surface_ = window;
    width_ = window->w;
    height_ = window->h;
    DrawingSize size = drawingSize(width_, height_);
    bool scaled = size != DrawingSize{width_, height_};
    bool inWindow = cairoDrawsIn(window);
    // Cairo draws straight into the window's pixels when it can and nothing is scaled;
    // otherwise into a picture of the drawing's size, copied or scaled up into the window.
    bool direct = inWindow && !scaled;
    if (!direct && (whole || !staging_ || cairo_image_surface_get_width(staging_) != size.width ||
                    cairo_image_surface_get_height(staging_) != size.height)) {
        if (staging_) cairo_surface_destroy(staging_);
        staging_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
        whole = true;
    }
    // A window Cairo cannot draw in, scaled: the scaled picture is made here and converted.
    if (scaled && !inWindow && (whole || !upscaled_)) {
        if (upscaled_) cairo_surface_destroy(upscaled_);
        upscaled_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    } else if ((!scaled || inWindow) && upscaled_) {
        cairo_surface_destroy(upscaled_);
        upscaled_ = nullptr;
    }
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return false;
    cairo_surface_t* target =
        direct ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(window->pixels), CAIRO_FORMAT_RGB24,
                                                     width_, height_, window->pitch)
               : cairo_surface_reference(staging_);
    bool ok = cairo_surface_status(target) == CAIRO_STATUS_SUCCESS &&
              (!upscaled_ || cairo_surface_status(upscaled_) == CAIRO_STATUS_SUCCESS);
    std::vector<PixelRect> drawn;
    if (ok) {
        StageFit fit = fitStage(stage.scaleMode(), stage.stageWidth(), stage.stageHeight(), size.width, size.height);
        cairo_t* cr = cairo_create(target);
        if (whole) {
            cairo_set_source_rgb(cr, 0, 0, 0);  // the bars beside a stage that does not fill the window
            cairo_paint(cr);
        }
        cairo_translate(cr, fit.offsetX, fit.offsetY);
        drawn = painter_.drawChanges(stage, cr, fit.scaleX, fit.scaleY, whole ? ChangeLog::Taken{} : changes);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        if (whole) drawn = {PixelRect{0, 0, size.width, size.height}};
    }
    if (ok && scaled) {
        double kx = static_cast<double>(width_) / size.width, ky = static_cast<double>(height_) / size.height;
        std::vector<PixelRect> reached;
        for (const PixelRect& r : drawn)
            if (PixelRect w = reachInWindow(r, kx, ky, width_, height_); !w.empty()) reached.push_back(w);
        drawn = std::move(reached);
        if (inWindow) upscale(staging_, static_cast<unsigned char*>(window->pixels), window->pitch, width_, height_, drawn);
        else
            upscale(staging_, cairo_image_surface_get_data(upscaled_), cairo_image_surface_get_stride(upscaled_), width_,
                    height_, drawn);
    }
    std::vector<SDL_Rect> rects;
    for (auto& r : drawn) rects.push_back({r.x, r.y, r.width, r.height});
    cairo_surface_t* converted = scaled ? upscaled_ : staging_;
    if (ok && !(direct || (scaled && inWindow))) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(converted), width_, height_, 32, cairo_image_surface_get_stride(converted),
            SDL_PIXELFORMAT_RGB888);
        ok = picture != nullptr;
        if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
        for (SDL_Rect r : rects)
            if (ok) ok = SDL_BlitSurface(picture, &r, window, &r) == 0;
        if (picture) SDL_FreeSurface(picture);
    } else if (SDL_MUSTLOCK(window)) {
        SDL_UnlockSurface(window);
    }
    cairo_surface_destroy(target);
    if (!ok) return false;
    if (rects.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
}

}  // namespace rt::sdl

#include "platform/sdl/window_canvas.h"

#include <vector>

#include "platform/runtime/stage.h"
#include "platform/sdl/upscale.h"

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

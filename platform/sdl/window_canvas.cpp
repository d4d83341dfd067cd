#include "platform/sdl/window_canvas.h"

#include <vector>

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
    bool direct = cairoDrawsIn(window);
    if (!direct && (whole || !staging_)) {
        if (staging_) cairo_surface_destroy(staging_);
        staging_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
        whole = true;
    }
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return false;
    cairo_surface_t* target =
        direct ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(window->pixels), CAIRO_FORMAT_RGB24,
                                                     width_, height_, window->pitch)
               : cairo_surface_reference(staging_);
    bool ok = cairo_surface_status(target) == CAIRO_STATUS_SUCCESS;
    std::vector<PixelRect> drawn;
    if (ok) {
        StageFit fit = fitStage(stage.scaleMode(), stage.stageWidth(), stage.stageHeight(), width_, height_);
        cairo_t* cr = cairo_create(target);
        if (whole) {
            cairo_set_source_rgb(cr, 0, 0, 0);  // the bars beside a stage that does not fill the window
            cairo_paint(cr);
        }
        cairo_translate(cr, fit.offsetX, fit.offsetY);
        drawn = painter_.drawChanges(stage, cr, fit.scaleX, fit.scaleY, whole ? ChangeLog::Taken{} : changes);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        if (whole) drawn = {PixelRect{0, 0, width_, height_}};
    }
    std::vector<SDL_Rect> rects;
    for (auto& r : drawn) rects.push_back({r.x, r.y, r.width, r.height});
    if (ok && !direct) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(staging_), width_, height_, 32, cairo_image_surface_get_stride(staging_),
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

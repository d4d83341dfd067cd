#include "platform/sdl/window_canvas.h"

#include "platform/stage.h"

namespace rt::sdl {

std::unique_ptr<WindowCanvas> WindowCanvas::create(SDL_Window* window, std::string& why) {
    // The loop paces itself by the runtime's clock, so no waiting for vertical sync.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        why = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<WindowCanvas>(new WindowCanvas(renderer));
}

WindowCanvas::~WindowCanvas() {
    release();
    SDL_DestroyRenderer(renderer_);
}

void WindowCanvas::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    texture_ = nullptr;
    surface_ = nullptr;
    width_ = height_ = 0;
}

void WindowCanvas::lost() { release(); }

std::string WindowCanvas::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

bool WindowCanvas::fitSize(int width, int height) {
    if (texture_ && width == width_ && height == height_) return true;
    release();
    // Cairo's ARGB32 is a native-endian 32-bit pixel, which is SDL's ARGB8888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (!texture_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool WindowCanvas::show(const Stage& stage) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    if (!fitSize(width, height)) return false;
    StageFit fit = fitStage(stage.scaleMode(), stage.stageWidth(), stage.stageHeight(), width, height);
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, 0, 0, 0);  // the bars beside a stage that does not fill the window
    cairo_paint(cr);
    cairo_translate(cr, fit.offsetX, fit.offsetY);
    painter_.draw(stage, cr, fit.scaleX, fit.scaleY);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                      cairo_image_surface_get_stride(surface_));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace rt::sdl

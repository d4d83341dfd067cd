#include "platform/sdl/window_canvas.h"

#include "platform/runtime/stage.h"

namespace rt::sdl {

std::unique_ptr<WindowCanvas> WindowCanvas::create(SDL_Window* window, std::string& why) {
    // Cairo makes the whole picture, so the renderer only copies it into the window. The
    // software renderer on the window's own framebuffer (shared memory on X11) does that
    // without loading a GPU driver, which cost more start-up time than all the rest of the
    // game (SDL_FRAMEBUFFER_ACCELERATION in the environment still decides). The loop paces
    // itself by the runtime's clock, so no waiting for vertical sync.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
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
    texture_ = nullptr;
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
    if (!texture_) return false;
    // The picture is opaque (black under the stage): a plain copy, no blending per pixel.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    return true;
}

bool WindowCanvas::show(const Stage& stage) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    if (!fitSize(width, height)) return false;
    // Cairo draws straight into the texture's pixels: no picture of our own to copy over.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                   CAIRO_FORMAT_ARGB32, width, height, pitch);
    bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (drawn) paint(surface, stage, width, height);
    cairo_surface_destroy(surface);
    SDL_UnlockTexture(texture_);
    if (!drawn) return false;
    // The texture covers the whole output, so there is nothing to clear first.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

void WindowCanvas::paint(cairo_surface_t* surface, const Stage& stage, int width, int height) {
    StageFit fit = fitStage(stage.scaleMode(), stage.stageWidth(), stage.stageHeight(), width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);  // the bars beside a stage that does not fill the window
    cairo_paint(cr);
    cairo_translate(cr, fit.offsetX, fit.offsetY);
    painter_.draw(stage, cr, fit.scaleX, fit.scaleY);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

}  // namespace rt::sdl

// The window's picture: the stage drawn by Cairo at the window's own pixel size straight
// into a streaming texture, and presented. Drawing at the window's size (rather than
// stretching a stage-sized picture) keeps edges and text sharp at any fit.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "platform/render/renderer.h"
#include "platform/sdl/stage_fit.h"

namespace rt::sdl {

class WindowCanvas {
public:
    // Null, with the reason in `why`, when the window gets no renderer.
    static std::unique_ptr<WindowCanvas> create(SDL_Window* window, std::string& why);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Draws the stage into the window as the stage's scale mode asks and presents it.
    // False when the window has no area (minimised) or the picture could not be made.
    bool show(const Stage& stage);
    // Forgets the texture (the renderer lost it); the next show makes a new one.
    void lost();
    std::string rendererName() const;

private:
    explicit WindowCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
    bool fitSize(int width, int height);
    void paint(cairo_surface_t* surface, const Stage& stage, int width, int height);
    void release();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    Renderer painter_;
};

}  // namespace rt::sdl

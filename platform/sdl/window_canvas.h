// The window's picture: the stage drawn by Cairo at the window's own pixel size straight
// into the window's surface, and presented. Drawing at the window's size (rather than
// stretching a stage-sized picture) keeps edges and text sharp at any fit, up to
// kMostDrawnPixels (stage_fit.h): a larger window is drawn that many pixels and scaled up.
// The surface keeps the last picture, so a frame draws and presents only the rectangles
// that changed.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "platform/runtime/changes.h"
#include "platform/render/renderer.h"
#include "platform/sdl/stage_fit.h"

namespace rt::sdl {

class WindowCanvas {
public:
    // Null, with the reason in `why`, when the window gets no surface to draw in.
    static std::unique_ptr<WindowCanvas> create(SDL_Window* window, std::string& why);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Draws what changed on the stage (all of it after lost() or a new size) as the stage's
    // scale mode asks, and presents it. False when the window has no area (minimised) or
    // the picture could not be made; the next show then draws everything.
    bool show(const Stage& stage, const ChangeLog::Taken& changes);
    // Forgets the picture (the window lost it); the next show draws everything.
    void lost() { whole_ = true; }
    std::string rendererName() const;

private:
    explicit WindowCanvas(SDL_Window* window) : window_(window) {}
    bool paint(const Stage& stage, const ChangeLog::Taken& changes);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window's, as of the last drawing
    int width_ = 0, height_ = 0;
    // The drawing, when it is not made in the window's own pixels: the window's surface is
    // in a format Cairo cannot draw in, or the drawing is smaller than the window.
    cairo_surface_t* staging_ = nullptr;
    // The drawing scaled up, for a window Cairo cannot draw in: converted into the window.
    cairo_surface_t* upscaled_ = nullptr;
    bool whole_ = true;
    Renderer painter_;
};

}  // namespace rt::sdl

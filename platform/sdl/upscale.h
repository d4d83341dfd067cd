// A drawing smaller than the window (see drawingSize, stage_fit.h) scaled up into it.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/render/redraw.h"

namespace rt::sdl {

// The window's pixels (width x height) that a rectangle of a drawing reaches once scaled up
// by (kx, ky): a window pixel is filtered from the drawing's pixels on either side of where
// it falls. Empty when it reaches none.
PixelRect reachInWindow(const PixelRect& r, double kx, double ky, int width, int height);

// Scales the drawing up into the window's pixels (Cairo's RGB24 layout, `stride` bytes a
// row) within `rects`, in bands side by side on the painters. A whole number of window
// pixels to each drawn one (a drawing of 1920x1080 on a 3840x2160 screen) repeats each
// pixel, which keeps its edges as crisp as the drawing's and costs a quarter of filtering;
// any other factor is filtered bilinear. Pixels outside `rects` are left as they are.
void upscale(cairo_surface_t* drawing, unsigned char* pixels, int stride, int width, int height,
             const std::vector<PixelRect>& rects);

}  // namespace rt::sdl

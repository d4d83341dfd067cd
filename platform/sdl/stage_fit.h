// How the stage sits in a window of a given size, as the stage's scale mode asks: exact fit
// stretches it to the whole window (each axis on its own), show-all keeps its shape with
// bars on two sides, no-scale shows it at its own size in the middle. The same fit turns a
// pointer position in the window back into stage coordinates.
#pragma once

#include "platform/runtime/geom.h"
#include "platform/runtime/stage.h"

namespace rt::sdl {

struct StageFit {
    double scaleX = 1, scaleY = 1;    // stage units to window units
    double offsetX = 0, offsetY = 0;  // where the stage's top left lands in the window

    Point toStage(double windowX, double windowY) const {
        return {(windowX - offsetX) / scaleX, (windowY - offsetY) / scaleY};
    }
    Point toWindow(double stageX, double stageY) const { return {stageX * scaleX + offsetX, stageY * scaleY + offsetY}; }
};

// A stage or window without area (a minimised window) gives the identity fit.
StageFit fitStage(Stage::ScaleMode mode, double stageWidth, double stageHeight, double windowWidth,
                  double windowHeight);

// The most pixels the stage is drawn with. A window with more (a 4K screen in fullscreen) is
// drawn this many, in its own shape, and the drawing is scaled up to it: drawing costs by the
// pixel, and at 3840x2160 it would cost four times what it does at 1920x1080.
inline constexpr long kMostDrawnPixels = 1920L * 1080;

struct DrawingSize {
    int width = 0, height = 0;
    bool operator==(const DrawingSize&) const = default;
};

// The size of the picture drawn for a window: the window's own up to kMostDrawnPixels, else
// as large as fits within them in the window's shape.
DrawingSize drawingSize(int windowWidth, int windowHeight);

}  // namespace rt::sdl

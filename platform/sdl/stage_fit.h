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

}  // namespace rt::sdl

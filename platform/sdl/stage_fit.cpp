/*
 * Works out where the stage lands in a window and how many pixels it is drawn with.
 */
#include "platform/sdl/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

StageFit fitStage(Stage::ScaleMode mode, double stageWidth, double stageHeight, double windowWidth,
                  double windowHeight) {
    StageFit fit;
    if (!(stageWidth > 0 && stageHeight > 0 && windowWidth > 0 && windowHeight > 0)) return fit;
    switch (mode) {
        case Stage::ScaleMode::ExactFit:
            fit.scaleX = windowWidth / stageWidth;
            fit.scaleY = windowHeight / stageHeight;
            return fit;
        case Stage::ScaleMode::ShowAll:
            // An 800x600 stage in a 1920x1080 window takes the smaller of 2.4 and 1.8, leaving 240
            // units free at the left and right.
            fit.scaleX = fit.scaleY = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
            break;
        case Stage::ScaleMode::NoScale:
            break;
    }
    fit.offsetX = (windowWidth - stageWidth * fit.scaleX) / 2;
    fit.offsetY = (windowHeight - stageHeight * fit.scaleY) / 2;
    return fit;
}

DrawingSize drawingSize(int windowWidth, int windowHeight) {
    long pixels = static_cast<long>(windowWidth) * windowHeight;
    if (windowWidth <= 0 || windowHeight <= 0 || pixels <= kMostDrawnPixels) return {windowWidth, windowHeight};
    // Both sides shrink by k, so the area shrinks by its square: 3840x2160 is four times the
    // limit, k is 0.5 and the result is 1920x1080.
    double k = std::sqrt(static_cast<double>(kMostDrawnPixels) / static_cast<double>(pixels));
    return {std::max(1, static_cast<int>(windowWidth * k)), std::max(1, static_cast<int>(windowHeight * k))};
}

}  // namespace rt::sdl

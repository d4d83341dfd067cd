// The stage: the root of everything shown.
#pragma once

#include <utility>

#include "platform/runtime/container.h"

namespace rt {

class Stage : public Container {
public:
    Stage(double width, double height, double frameRate);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    // How the host fits the stage into its window; the game asks for exact fit.
    enum class ScaleMode { ExactFit, ShowAll, NoScale };
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    Pick pick(Point local) override;

    // Whether anything joined this stage since the last call: only then can a clip on it still
    // wait for its first frame (a clip waits from when it is made until that frame has run).
    bool takeJoined() { return std::exchange(joined_, false); }
    bool joinedSinceLook() const { return joined_; }
    void noteJoined() { joined_ = true; }

private:
    bool joined_ = true;
    double width_, height_, frameRate_;
    ScaleMode scaleMode_ = ScaleMode::ExactFit;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace rt

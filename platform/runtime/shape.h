// Vector art: figures drawn from a shape symbol or by code. A shape never takes the pointer
// itself; a hit on it goes to the nearest container that takes it.
#pragma once

#include <memory>

#include "platform/runtime/display_object.h"
#include "platform/runtime/symbol.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(std::shared_ptr<const ShapeDef> def);

    const std::vector<Path>& paths() const;
    // Drawing by code: each call adds a figure (copy-on-write of a symbol's figures).
    void clear();
    void addPath(Path p);
    void drawRect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1);

    Rect contentBounds() const override;
    bool hitsContent(Point local) const override;
    Pick pick(Point local) override;

private:
    std::shared_ptr<const ShapeDef> def_;
};

}  // namespace rt

/*
 * Makes the stage the fallback target: where no child takes the pointer, it does.
 */
#include "platform/runtime/stage.h"

namespace rt {

Stage::Stage(double width, double height, double frameRate)
    : width_(width), height_(height), frameRate_(frameRate) {}

Pick Stage::pick(Point local) {
    Pick p = Container::pick(local);
    if (p.kind == Pick::Kind::Hit) return p;
    return Pick::hit(this);
}

}  // namespace rt

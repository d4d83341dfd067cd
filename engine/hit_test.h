// Pixel-exact overlap of two display objects: where a bounding-box test is too coarse (a
// ball along a track, a piece through a maze), the two are drawn into a small bitmap of
// their boxes' overlap, one red and one white with the difference blend, and the pixels
// both cover come out cyan. No state; every operation is static.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/runtime/geom.h"

namespace rt {
class DisplayObject;
}

namespace engine {

// The error an accuracy of 0 or less raises.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, int errorID) : std::invalid_argument(message), errorID_(errorID) {}
    int errorID() const { return errorID_; }

private:
    int errorID_;
};

class HitTest {
public:
    // Whether A and B draw at least one pixel in common. Throws ArgumentError (5001) for an
    // accuracy of 0 or less.
    static bool complexHitTestObject(const rt::DisplayObject& a, const rt::DisplayObject& b, double accuracy = 1);
    // The smallest rectangle, in root coordinates, holding every point both draw; empty
    // (0, 0, 0, 0) when none. Throws ArgumentError (5001) for an accuracy of 0 or less.
    static rt::Rect complexIntersectionRectangle(const rt::DisplayObject& a, const rt::DisplayObject& b,
                                                 double accuracy = 1);
    // The overlap of the two bounding boxes in root coordinates; empty when either is off
    // the stage or the boxes do not meet.
    static rt::Rect intersectionRectangle(const rt::DisplayObject& a, const rt::DisplayObject& b);
    // The transform that draws an object into a bitmap whose origin is the area's corner.
    static rt::Matrix getDrawMatrix(const rt::DisplayObject& o, const rt::Rect& area, double accuracy);
};

}  // namespace engine

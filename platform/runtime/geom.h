// Points, rectangles and 2x3 affine matrices of the display tree.
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // A negative size counts as empty too, not as a flipped rectangle.
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside: with x 0 and width 10, 0 is in and 10 is not, so of
    // two rectangles side by side only one holds a point on the shared edge.
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // Touching edges do not count: spans 0..10 and 10..20 do not intersect.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool operator==(const Rect&) const = default;
};

// Grows a rectangle to cover what is added; knows whether anything was added.
struct BoundsAccumulator {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    // The first rectangle is taken as it is, since starting from the zero fields would pull the
    // origin into the result. An empty rectangle still counts with its position, so callers that
    // do not want it must skip it.
    void add(const Rect& q) {
        if (!any) { l = q.x; t = q.y; r = q.right(); b = q.bottom(); any = true; return; }
        l = std::min(l, q.x); t = std::min(t, q.y);
        r = std::max(r, q.right()); b = std::max(b, q.bottom());
    }
    Rect rect() const { return any ? Rect{l, t, r - l, b - t} : Rect{}; }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Composes scale, then rotation (degrees), then translation, as display objects do.
    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        // Keeps b and c at exactly zero for unrotated objects.
        if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // With unit scales, 90 degrees sends (1, 0) to (0, 1), up to rounding: positive angles
        // turn the x axis towards the y axis.
        return {sx * cs, sx * sn, -sy * sn, sy * cs, x, y};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for distances and directions rather than positions.
    Point applyDelta(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // this ∘ inner: first inner, then this.
    Matrix operator*(const Matrix& m) const {
        // The order matters: translation(10, 0) * scaling(2, 2) sends x 1 to 12, the reverse order
        // sends it to 22.
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::fabs(determinant()) > 1e-12; }
    Matrix inverted() const {
        double det = determinant();
        // A flattened matrix, such as one with a zero scale, gives all zeros instead of dividing
        // by zero. Every point then maps to the origin, so callers that must tell the difference
        // ask invertible() first.
        if (std::fabs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone in the inverted axes: for scale 2 and tx 10, ia is 0.5 and the
        // new tx is -5, so 12 goes back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect transformRect(const Rect& r) const {
        // All four corners are needed, because after a rotation or skew any of them can be the
        // outermost. A 10 by 20 rectangle at the origin turned by 90 degrees becomes x -20, y 0,
        // width 20, height 10.
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

// Per-channel multipliers and offsets applied to drawn colours (offsets in 0..255).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool identity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
};

}  // namespace rt

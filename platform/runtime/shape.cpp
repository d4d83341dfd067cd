/*
 * Hit-testing and bounds for vector figures, and the display object that holds a list of them. A
 * Shape shares its definition through a pointer to const, and edits swap in a new one instead of
 * writing to it. Bounds and hits walk the same figure list in the shape's own coordinates. A pick
 * that lands on a figure is passed on, so the shape itself is never the target.
 */
#include "platform/runtime/shape.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Projects p onto the segment and clamps to its ends: from (0,0) to (10,0), p at (13,4) gives t =
// 1.3, clamped to 1, and distance 5. A zero-length segment measures to a.
double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
    return std::sqrt(cx * cx + cy * cy);
}

// Even-odd test: each edge crossed to the right of p flips the answer.
bool insidePolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point &a = pts[i], &b = pts[j];
        // The first test passes only when the ends lie on different sides of p.y, so b.y - a.y is
        // never zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}
}  // namespace

Rect Path::bounds() const {
    BoundsAccumulator acc;
    if (kind == Kind::Polygon || kind == Kind::Polyline) {
        for (auto& p : points) acc.add({p.x, p.y, 0, 0});
    } else {
        acc.add({x, y, width, height});
    }
    Rect r = acc.rect();
    if (stroke.on) {
        double h = stroke.width / 2;
        r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
    }
    return r;
}

bool Path::hits(Point p) const {
    if (fill.on) {
        switch (kind) {
            case Kind::Rect:
                if (p.x >= x && p.x < x + width && p.y >= y && p.y < y + height) return true;
                break;
            case Kind::RoundRect: {
                if (!(p.x >= x && p.x < x + width && p.y >= y && p.y < y + height)) break;
                double r = std::min(radius, std::min(width, height) / 2);
                // Nearest point of the box shrunk by r. For a 100 by 40 box at the origin with r =
                // 10, (2,2) clamps to (10,10); 64 + 64 exceeds 100, so the corner misses.
                double cx = std::clamp(p.x, x + r, x + width - r), cy = std::clamp(p.y, y + r, y + height - r);
                if ((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r) return true;
                break;
            }
            case Kind::Ellipse: {
                double rx = width / 2, ry = height / 2;
                if (rx <= 0 || ry <= 0) break;
                double nx = (p.x - x - rx) / rx, ny = (p.y - y - ry) / ry;
                if (nx * nx + ny * ny <= 1) return true;
                break;
            }
            case Kind::Polygon:
                if (points.size() >= 3 && insidePolygon(points, p)) return true;
                break;
            case Kind::Polyline:
                break;
        }
    }
    if (stroke.on) {
        // At least half a unit of reach, so a hairline can still be hit.
        double h = std::max(stroke.width / 2, 0.5);
        if (kind == Kind::Polyline || kind == Kind::Polygon) {
            for (size_t i = 1; i < points.size(); ++i)
                if (distanceToSegment(p, points[i - 1], points[i]) <= h) return true;
            if (kind == Kind::Polygon && points.size() > 2 &&
                distanceToSegment(p, points.back(), points.front()) <= h)
                return true;
        } else {
            Rect b = bounds();
            bool inOuter = b.contains(p.x, p.y);
            bool inInner = p.x > x + h && p.x < x + width - h && p.y > y + h && p.y < y + height - h;
            if (inOuter && !inInner) return true;
        }
    }
    return false;
}

Shape::Shape(std::shared_ptr<const ShapeDef> def) : def_(std::move(def)) {}

// The reference lasts only while def_ is unchanged; clear() or addPath() may free the list behind
// it.
const std::vector<Path>& Shape::paths() const {
    static const std::vector<Path> none;
    return def_ ? def_->paths : none;
}

void Shape::clear() {
    def_.reset();
    invalidate();
}

void Shape::addPath(Path p) {
    // Copies the whole list first, since other shapes may hold the same definition and must keep
    // their figures.
    auto copy = def_ ? std::make_shared<ShapeDef>(*def_) : std::make_shared<ShapeDef>();
    copy->paths.push_back(std::move(p));
    def_ = std::move(copy);
    invalidate();
}

void Shape::drawRect(double x, double y, double w, double h, std::uint32_t rgb, double alpha) {
    Path p;
    p.kind = Path::Kind::Rect;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = {true, rgb, alpha};
    addPath(std::move(p));
}

Rect Shape::contentBounds() const {
    BoundsAccumulator acc;
    for (auto& p : paths()) acc.add(p.bounds());
    return acc.rect();
}

bool Shape::hitsContent(Point local) const {
    for (auto& p : paths())
        if (p.hits(local)) return true;
    return false;
}

Pick Shape::pick(Point local) {
    if (!visible()) return Pick::miss();
    return hitsContent(local) ? Pick::propagate() : Pick::miss();
}

}  // namespace rt

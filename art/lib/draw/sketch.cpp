/*
 * Builds a drawing as an ordered list of paths and hands it to a movie as one shape symbol. The
 * filled figures go through add(), which stamps the current outline on them, so outline() and
 * noOutline() affect later figures and not earlier ones. Lines, frames, shadows and press areas
 * skip add() and set their own stroke or fill. Shading edits the last path in the list, so it has
 * to follow its figure directly. The colour and point helpers keep no state.
 */
#include "art/lib/draw/sketch.h"

#include <algorithm>
#include <cmath>

namespace art::draw {

// Each channel is blended alone, so darker(kWhite) gives 255 * 0.75 = 191.25, rounded to 191:
// 0xbfbfbf. The clamp keeps a t outside 0..1 from spilling one channel into the next.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
        return static_cast<std::uint32_t>(std::lround(std::clamp(x, 0.0, 255.0))) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    auto luminance = [](std::uint32_t rgb) {
        auto ch = [&](int shift) {
            double v = double((rgb >> shift) & 0xff) / 255;
            // Undoes the sRGB gamma, since luminance is a weighted sum of linear light; the
            // darkest values lie on a straight segment.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(16) + 0.7152 * ch(8) + 0.0722 * ch(0);
    };
    double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter and the ratio is
    // at least 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t wordsOn(std::uint32_t ground) { return contrastRatio(kWhite, ground) >= 3 ? kWhite : kInk; }

std::vector<rt::Point> Box::pts(std::initializer_list<std::pair<double, double>> uv) const {
    std::vector<rt::Point> out;
    for (auto& [u, v] : uv) out.push_back(at(u, v));
    return out;
}

std::vector<rt::Point> arc(rt::Point c, double rx, double ry, double a0, double a1, int steps) {
    std::vector<rt::Point> out;
    // At least one step, which also keeps the division below from dividing by zero. The result has
    // steps + 1 points, both ends included: 0 to 90 degrees in 2 steps gives 0, 45 and 90.
    steps = std::max(1, steps);
    for (int i = 0; i <= steps; ++i) {
        double a = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

Sketch& Sketch::outline(std::uint32_t rgb, double width) {
    stroke_ = {width > 0, rgb, 1, width};
    return *this;
}

Sketch& Sketch::noOutline() {
    stroke_.on = false;
    return *this;
}

// Overwrites any stroke the path came with. The returned reference points into the vector and
// holds only until the next path is added.
rt::Path& Sketch::add(rt::Path p, bool filled, std::uint32_t fill, double alpha) {
    if (filled) p.fill = {true, fill, alpha};
    p.stroke = stroke_;
    def_.paths.push_back(std::move(p));
    return def_.paths.back();
}

Sketch& Sketch::shadeDown(std::uint32_t to) {
    // Does nothing on an empty sketch or when the last figure has no fill. A figure holds one
    // shade, so a later shadeRight replaces this one.
    if (!def_.paths.empty() && def_.paths.back().fill.on) {
        def_.paths.back().fill.shade = rt::Fill::Shade::Down;
        def_.paths.back().fill.shadeRgb = to;
    }
    return *this;
}

Sketch& Sketch::shadeRight(std::uint32_t to) {
    if (!def_.paths.empty() && def_.paths.back().fill.on) {
        def_.paths.back().fill.shade = rt::Fill::Shade::Right;
        def_.paths.back().fill.shadeRgb = to;
    }
    return *this;
}

namespace {
rt::Path boxed(rt::Path::Kind kind, rt::Rect r) {
    rt::Path p;
    p.kind = kind;
    p.x = r.x;
    p.y = r.y;
    p.width = std::max(0.0, r.width);
    p.height = std::max(0.0, r.height);
    return p;
}
}  // namespace

Sketch& Sketch::rect(rt::Rect r, std::uint32_t fill, double alpha) {
    add(boxed(rt::Path::Kind::Rect, r), true, fill, alpha);
    return *this;
}

Sketch& Sketch::round(rt::Rect r, double radius, std::uint32_t fill, double alpha) {
    auto p = boxed(rt::Path::Kind::RoundRect, r);
    p.radius = radius;
    add(std::move(p), true, fill, alpha);
    return *this;
}

Sketch& Sketch::ellipse(rt::Rect r, std::uint32_t fill, double alpha) {
    add(boxed(rt::Path::Kind::Ellipse, r), true, fill, alpha);
    return *this;
}

Sketch& Sketch::circle(rt::Point c, double radius, std::uint32_t fill, double alpha) {
    return ellipse({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, fill, alpha);
}

Sketch& Sketch::polygon(std::vector<rt::Point> points, std::uint32_t fill, double alpha) {
    // Too few points add nothing, and the figure before stays the last one.
    if (points.size() < 3) return *this;
    rt::Path p;
    p.kind = rt::Path::Kind::Polygon;
    p.points = std::move(points);
    add(std::move(p), true, fill, alpha);
    return *this;
}

Sketch& Sketch::line(std::vector<rt::Point> points, std::uint32_t color, double width, double alpha) {
    if (points.size() < 2) return *this;
    rt::Path p;
    p.kind = rt::Path::Kind::Polyline;
    p.points = std::move(points);
    p.stroke = {true, color, alpha, width};
    def_.paths.push_back(std::move(p));
    return *this;
}

Sketch& Sketch::frame(rt::Rect r, std::uint32_t color, double width, double radius) {
    auto p = boxed(radius > 0 ? rt::Path::Kind::RoundRect : rt::Path::Kind::Rect, r);
    p.radius = radius;
    p.stroke = {true, color, 1, width};
    def_.paths.push_back(std::move(p));
    return *this;
}

Sketch& Sketch::shadow(rt::Rect r) {
    double h = std::max(6.0, r.height * 0.08);
    for (int i = 0; i < 3; ++i) {
        // For a height of 100, h is 8 and the ellipses grow by 5.6, 2.8 and 0, all centred on the
        // bottom edge of r. Where the three overlap the shadow is darkest, so its rim looks soft.
        double grow = (2 - i) * h * 0.35;
        rt::Path p = boxed(rt::Path::Kind::Ellipse,
                           {r.x - grow, r.y + r.height - h / 2 - grow / 2, r.width + 2 * grow, h + grow});
        p.fill = {true, kBlack, 0.09};
        def_.paths.push_back(std::move(p));
    }
    return *this;
}

Sketch& Sketch::hitArea(rt::Rect r) {
    rt::Path p = boxed(rt::Path::Kind::Rect, r);
    // The fill is on but fully transparent.
    p.fill = {true, kWhite, 0};
    def_.paths.push_back(std::move(p));
    return *this;
}

std::string Sketch::shape(MovieBuilder& mb, const std::string& id) const {
    // The first drawing under an id wins, so an id must tell apart everything that changes the
    // look, such as open and closed.
    if (!mb.has(id)) mb.shape(id, def_);
    return id;
}

}  // namespace art::draw

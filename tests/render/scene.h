// Small display trees built in code, and pixels read back from what the renderer drew.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/container.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace rt::testing {

// Builds small display trees from filled paths and text, renders a stage into a Cairo image, and
// reads its pixels back for comparison. Paths go into shapes, shapes and labels into groups, and a
// test adds these to the stage of its fixture. Asking the fixture for a picture then draws the
// tree as it stands, without stepping a frame. The picture owns its image, so a later change to
// the tree shows only in a new one.
inline Path figure(Path::Kind kind, double x, double y, double w, double h, std::uint32_t rgb,
                   double alpha = 1) {
    Path p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = {true, rgb, alpha};
    return p;
}

inline Path rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    return figure(Path::Kind::Rect, x, y, w, h, rgb, alpha);
}

inline Path polygon(std::vector<Point> pts, std::uint32_t rgb) {
    Path p;
    p.kind = Path::Kind::Polygon;
    p.points = std::move(pts);
    p.fill = {true, rgb, 1};
    return p;
}

// Paths are added in the order given and keep coordinates local to the shape: a rect at x 10 in a
// shape at x 20 starts at 30 in the shape's parent.
inline std::shared_ptr<Shape> shape(std::vector<Path> paths, double x = 0, double y = 0) {
    auto s = std::make_shared<Shape>();
    for (auto& p : paths) s->addPath(std::move(p));
    s->setX(x);
    s->setY(y);
    return s;
}

inline std::shared_ptr<Container> group(std::vector<DisplayObjectPtr> kids, double x = 0, double y = 0) {
    auto c = std::make_shared<Container>();
    for (auto& k : kids) c->addChild(k);
    c->setX(x);
    c->setY(y);
    return c;
}

inline std::shared_ptr<TextField> label(const std::string& text, double x, double y, double w, double h,
                                        std::uint32_t rgb, double size = 14) {
    TextDef d;
    d.text = text;
    d.width = w;
    d.height = h;
    d.color = rgb;
    d.size = size;
    auto t = std::make_shared<TextField>(d);
    t->setX(x);
    t->setY(y);
    return t;
}

// An image surface the stage was drawn into, read back as plain 0xRRGGBB.
class Picture {
public:
    // Takes over the caller's reference to the surface. The flush completes pending drawing before
    // the pixel memory is read directly.
    explicit Picture(cairo_surface_t* s) : surface_(s) { cairo_surface_flush(s); }
    ~Picture() { cairo_surface_destroy(surface_); }
    // A copy would destroy the same surface a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // The stage is opaque, so premultiplied and plain colours agree.
    std::uint32_t rgb(int x, int y) const {
        // Rows are found by stride, in bytes, because Cairo may pad them. The mask drops alpha, so
        // 0xFFFF8000 reads as 0xFF8000; x and y must lie inside the image.
        auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // Counts exact matches, so blended edge pixels are left out. The upper bounds are exclusive,
    // and a negative one means the image's edge: 10, 10, 20, 20 covers 100 pixels.
    int countOf(std::uint32_t rgb, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        if (x1 < 0) x1 = width();
        if (y1 < 0) y1 = height();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += this->rgb(x, y) == rgb;
        return n;
    }
    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
};

inline std::unique_ptr<Picture> drawStage(Renderer& r, const Stage& stage, double scale = 1) {
    // Fractions of a pixel are cut off; a 160x120 stage at scale 1.5 gives 240x180.
    int w = static_cast<int>(stage.stageWidth() * scale), h = static_cast<int>(stage.stageHeight() * scale);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    r.draw(stage, cr, scale, scale);
    // Only the context's reference goes here; the one from creation passes to the Picture.
    cairo_destroy(cr);
    return std::make_unique<Picture>(s);
}

// Every channel of a within tolerance of b.
inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
    for (int shift : {16, 8, 0}) {
        // Signed values let the difference go below zero. With tolerance 2, 0x80 against 0x82
        // passes and 0x83 fails.
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() : runtime(160, 120, 30) { runtime.stage().setColor(0xFFFFFF); }
    Stage& stage() { return runtime.stage(); }
    std::unique_ptr<Picture> picture(double scale = 1) { return drawStage(renderer, stage(), scale); }

    Runtime runtime;
    Renderer renderer;
};

}  // namespace rt::testing

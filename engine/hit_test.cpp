#include "engine/hit_test.h"

#include <algorithm>

#include <cairo.h>

#include <memory>

#include "platform/runtime/display_object.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {

// The largest work bitmap (the original platform's bitmap limits).
constexpr int kMaxSide = 8191;
constexpr long kMaxPixels = 16777215;

// A drawn opaque pure red; B drawn opaque white.
constexpr rt::ColorTransform kRed{1, 1, 1, 1, 255, -255, -255, 255};
constexpr rt::ColorTransform kWhite{1, 1, 1, 1, 255, 255, 255, 255};

rt::Rect rootBounds(const rt::DisplayObject& o) { return o.bounds(o.root()); }

rt::Renderer& painter() {
    thread_local rt::Renderer r;
    return r;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// What one object covers of the work bitmap: drawn without smoothing, so a pixel is covered
// or not, and with an alpha offset of +255, so every covered pixel is opaque.
Surface cover(const rt::DisplayObject& o, const rt::Matrix& m, const rt::ColorTransform& tint, int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return s;
    if (!m.invertible()) return s;
    cairo_t* cr = cairo_create(s.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
    painter().drawContent(o, cr, tint);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return s;
}

// On opaque black, A in red and then B in white with the difference blend leave cyan
// (|red - white|) exactly where both cover a pixel, white or red where one does and black
// where none does: the cyan pixels are the pixels both cover. Their bounding rectangle.
rt::Rect coveredByBoth(cairo_surface_t* a, cairo_surface_t* b, int w, int h) {
    if (cairo_surface_status(a) != CAIRO_STATUS_SUCCESS || cairo_surface_status(b) != CAIRO_STATUS_SUCCESS) return {};
    const unsigned char* da = cairo_image_surface_get_data(a);
    const unsigned char* db = cairo_image_surface_get_data(b);
    int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    int l = w, t = h, r = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        auto* ra = reinterpret_cast<const std::uint32_t*>(da + static_cast<long>(y) * sa);
        auto* rb = reinterpret_cast<const std::uint32_t*>(db + static_cast<long>(y) * sb);
        for (int x = 0; x < w; ++x) {
            if (!((ra[x] >> 24) && (rb[x] >> 24))) continue;
            l = std::min(l, x);
            r = std::max(r, x);
            t = std::min(t, y);
            bottom = std::max(bottom, y);
        }
    }
    if (r < 0) return {};
    return {double(l), double(t), double(r - l + 1), double(bottom - t + 1)};
}

}  // namespace

rt::Rect HitTest::intersectionRectangle(const rt::DisplayObject& a, const rt::DisplayObject& b) {
    if (!a.onStage() || !b.onStage() || !a.hitTestObject(b)) return {};
    rt::Rect ra = rootBounds(a), rb = rootBounds(b);
    double x = std::max(ra.x, rb.x);
    double y = std::max(ra.y, rb.y);
    double w = std::min(ra.right() - x, rb.right() - x);
    double h = std::min(ra.bottom() - y, rb.bottom() - y);
    return {x, y, w, h};
}

rt::Matrix HitTest::getDrawMatrix(const rt::DisplayObject& o, const rt::Rect& area, double accuracy) {
    rt::Matrix root = o.root()->concatenatedMatrix();
    rt::Point origin = o.localToGlobal({0, 0});
    rt::Matrix m = o.concatenatedMatrix();
    m.tx = origin.x - area.x;
    m.ty = origin.y - area.y;
    if (root.a != 0) m.a /= root.a;
    if (root.d != 0) m.d /= root.d;
    if (accuracy != 1) m = rt::Matrix::scaling(accuracy, accuracy) * m;
    return m;
}

rt::Rect HitTest::complexIntersectionRectangle(const rt::DisplayObject& a, const rt::DisplayObject& b,
                                               double accuracy) {
    if (!(accuracy > 0)) throw ArgumentError("ArgumentError: Error #5001: Invalid value for accuracy", 5001);
    if (!a.hitTestObject(b)) return {};
    rt::Rect r = intersectionRectangle(a, b);
    if (r.width * accuracy < 1 || r.height * accuracy < 1) return {};
    int w = static_cast<int>(r.width * accuracy), h = static_cast<int>(r.height * accuracy);
    if (w > kMaxSide || h > kMaxSide || static_cast<long>(w) * h > kMaxPixels) return {};
    // Both renders are made for this call and freed before it returns.
    Surface coverA = cover(a, getDrawMatrix(a, r, accuracy), kRed, w, h);
    Surface coverB = cover(b, getDrawMatrix(b, r, accuracy), kWhite, w, h);
    rt::Rect found = coveredByBoth(coverA.get(), coverB.get(), w, h);
    if (found.width == 0) return {};
    if (accuracy != 1) found = {found.x / accuracy, found.y / accuracy, found.width / accuracy, found.height / accuracy};
    found.x += r.x;
    found.y += r.y;
    return found;
}

bool HitTest::complexHitTestObject(const rt::DisplayObject& a, const rt::DisplayObject& b, double accuracy) {
    return complexIntersectionRectangle(a, b, accuracy).width != 0;
}

}  // namespace engine

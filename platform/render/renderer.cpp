#include "platform/render/renderer.h"

#include "platform/runtime/runtime.h"

#include <pango/pangocairo.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/render/painters.h"
#include "platform/runtime/container.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace rt {

namespace {

// Text fields keep a gutter between their box and the text.
constexpr double kGutter = 2;
// A layout not drawn for this many drawings is let go.
constexpr std::uint64_t kLayoutKeep = 64;
// The largest screenshot side, in pixels (Cairo's own limit).
constexpr int kMaxImageSide = 32767;

// Whole values, so a bitmap drawn through a colour transform gets exact channels.
double channel(double v, double multiplier, double offset) {
    return std::round(std::clamp(v * multiplier + offset, 0.0, 255.0));
}

// A colour through a colour transform, as Cairo takes it: red, green, blue and alpha from 0 to 1.
// The channels are levels from 0 to 255, not always whole (a band of a shade lies between two).
struct Rgba {
    double r, g, b, a;
};
Rgba tinted(double red, double green, double blue, double alpha, const ColorTransform& t) {
    return {channel(red, t.redMultiplier, t.redOffset) / 255, channel(green, t.greenMultiplier, t.greenOffset) / 255,
            channel(blue, t.blueMultiplier, t.blueOffset) / 255,
            channel(alpha * 255, t.alphaMultiplier, t.alphaOffset) / 255};
}
Rgba tinted(std::uint32_t rgb, double alpha, const ColorTransform& t) {
    return tinted((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha, t);
}

void setSource(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& t) {
    Rgba c = tinted(rgb, alpha, t);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// A figure's fill: one colour, or a shade across its box inside the outline.
void setFillSource(cairo_t* cr, const Path& p, const ColorTransform& t) {
    const Fill& f = p.fill;
    if (f.shade == Fill::Shade::Flat) {
        setSource(cr, f.rgb, f.alpha, t);
        return;
    }
    Rect box = p.bounds();
    if (p.stroke.on) {  // the bounds reach half the outline out; the run starts half of it in
        double w = p.stroke.width;
        box = {box.x + w, box.y + w, std::max(0.0, box.width - 2 * w), std::max(0.0, box.height - 2 * w)};
    }
    bool down = f.shade == Fill::Shade::Down;
    cairo_pattern_t* shade = cairo_pattern_create_linear(box.x, box.y, down ? box.x : box.x + box.width,
                                                         down ? box.y + box.height : box.y);
    auto stop = [&](double at, std::uint32_t rgb) {
        Rgba c = tinted(rgb, f.alpha, t);
        cairo_pattern_add_color_stop_rgba(shade, at, c.r, c.g, c.b, c.a);
    };
    stop(0, f.rgb);
    stop(1, f.shadeRgb);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
}

// A shaded rectangle square to the pixels, without outline (a wall, a floor, a front): filled
// as bands of one colour each, which Cairo fills several times faster than a gradient. The
// bands meet on whole device pixels, so no seam shows between them, and are a few pixels high:
// a shade of a fifth of a channel's range steps by less than one level from band to band.
// Returns false where the figure is not such a rectangle.
bool fillShadedRect(cairo_t* cr, const Path& p, const ColorTransform& t) {
    const Fill& f = p.fill;
    if (p.kind != Path::Kind::Rect || f.shade == Fill::Shade::Flat || p.stroke.on) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return false;
    const bool down = f.shade == Fill::Shade::Down;
    const double scale = down ? m.yy : m.xx, offset = down ? m.y0 : m.x0;
    const double from = (down ? p.y : p.x) * scale + offset;
    const double to = (down ? p.y + p.height : p.x + p.width) * scale + offset;
    const double pixels = to - from;
    if (!(pixels > 0) || !std::isfinite(pixels)) return false;
    constexpr int kMostBands = 64;
    const int bands = std::clamp(static_cast<int>(std::ceil(pixels / 2)), 1, kMostBands);
    auto edge = [&](int k) { return k == 0 ? from : k == bands ? to : std::round(from + pixels * k / bands); };
    for (int k = 0; k < bands; ++k) {
        double a = edge(k), b = edge(k + 1);
        if (b <= a) continue;
        double at = ((a + b) / 2 - from) / pixels;
        auto level = [&](int shift) {
            double c0 = (f.rgb >> shift) & 0xFF, c1 = (f.shadeRgb >> shift) & 0xFF;
            return c0 + (c1 - c0) * at;
        };
        Rgba c = tinted(level(16), level(8), level(0), f.alpha, t);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        double u0 = (a - offset) / scale, u1 = (b - offset) / scale;
        if (down)
            cairo_rectangle(cr, p.x, u0, p.width, u1 - u0);
        else
            cairo_rectangle(cr, u0, p.y, u1 - u0, p.height);
        cairo_fill(cr);
    }
    return true;
}

// outer ∘ inner: the inner transform applies first, as a parent's applies over a child's.
ColorTransform concat(const ColorTransform& outer, const ColorTransform& inner) {
    ColorTransform c;
    c.redMultiplier = outer.redMultiplier * inner.redMultiplier;
    c.greenMultiplier = outer.greenMultiplier * inner.greenMultiplier;
    c.blueMultiplier = outer.blueMultiplier * inner.blueMultiplier;
    c.alphaMultiplier = outer.alphaMultiplier * inner.alphaMultiplier;
    c.redOffset = outer.redMultiplier * inner.redOffset + outer.redOffset;
    c.greenOffset = outer.greenMultiplier * inner.greenOffset + outer.greenOffset;
    c.blueOffset = outer.blueMultiplier * inner.blueOffset + outer.blueOffset;
    c.alphaOffset = outer.alphaMultiplier * inner.alphaOffset + outer.alphaOffset;
    return c;
}

ColorTransform withAlpha(ColorTransform c, double alpha) {
    c.alphaMultiplier *= alpha;
    c.alphaOffset *= alpha;
    return c;
}

bool drawable(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && m.invertible();
}

void transform(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
}

// A length of `px` device pixels in user units (at least a little, for degenerate matrices).
double userLength(cairo_t* cr, double px) {
    double ux = px, uy = px;
    cairo_device_to_user_distance(cr, &ux, &uy);
    return std::max(std::hypot(ux, uy) / std::sqrt(2.0), 1e-6);
}

void clipTo(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
}

Rect grown(const Rect& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

void traceRoundRect(cairo_t* cr, const Path& p) {
    double r = std::clamp(p.radius, 0.0, std::min(p.width, p.height) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        return;
    }
    double l = p.x, t = p.y, rt = p.x + p.width, b = p.y + p.height;
    cairo_new_sub_path(cr);
    cairo_arc(cr, rt - r, t + r, r, -M_PI / 2, 0);
    cairo_arc(cr, rt - r, b - r, r, 0, M_PI / 2);
    cairo_arc(cr, l + r, b - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, l + r, t + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void traceEllipse(cairo_t* cr, const Path& p) {
    double rx = p.width / 2, ry = p.height / 2;
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, p.x + rx, p.y + ry);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);  // the path stays; the stroke keeps the shape's own line width
}

void tracePoints(cairo_t* cr, const std::vector<Point>& pts, bool closed) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    if (closed) cairo_close_path(cr);
}

// The figures an outline of half-width h runs between: the figure grown by h, and shrunk by
// h (hollow when something is left inside). False for figures without such an outline
// (polygons, lines).
bool outlineEdges(const Path& p, double h, Path& outer, Path& inner, bool& hollow) {
    if (p.kind != Path::Kind::Rect && p.kind != Path::Kind::RoundRect && p.kind != Path::Kind::Ellipse) return false;
    if (p.kind == Path::Kind::Ellipse && (p.width <= 0 || p.height <= 0)) return false;
    outer = p;
    inner = p;
    outer.x -= h;
    outer.y -= h;
    outer.width += 2 * h;
    outer.height += 2 * h;
    inner.x += h;
    inner.y += h;
    inner.width -= 2 * h;
    inner.height -= 2 * h;
    hollow = inner.width > 0 && inner.height > 0;
    double radius = std::clamp(p.radius, 0.0, std::min(p.width, p.height) / 2);
    if (p.kind == Path::Kind::Rect) {
        outer.kind = Path::Kind::RoundRect;  // round joins round the corners outside
        outer.radius = h;
    } else if (p.kind == Path::Kind::RoundRect) {
        outer.radius = radius + h;
        inner.radius = std::max(radius - h, 0.0);
    }
    return true;
}

// Adds a rectangle, round rectangle or ellipse to the current path.
void traceFigure(cairo_t* cr, const Path& p) {
    switch (p.kind) {
        case Path::Kind::Rect: cairo_rectangle(cr, p.x, p.y, p.width, p.height); break;
        case Path::Kind::RoundRect: traceRoundRect(cr, p); break;
        case Path::Kind::Ellipse: traceEllipse(cr, p); break;
        default: break;
    }
}

// The outline of a rectangle, round rectangle or ellipse as a ring to fill: the area within
// half the stroke width of the figure's edge, which is what a stroke with round joins covers.
// Filling it is several times cheaper than Cairo's general stroker.
bool traceOutlineRing(cairo_t* cr, const Path& p, double h) {
    Path outer, inner;
    bool hollow = false;
    if (!outlineEdges(p, h, outer, inner, hollow)) return false;
    cairo_new_path(cr);
    traceFigure(cr, outer);
    if (hollow) traceFigure(cr, inner);
    return true;
}

void tracePath(cairo_t* cr, const Path& p) {
    cairo_new_path(cr);
    switch (p.kind) {
        case Path::Kind::Rect: cairo_rectangle(cr, p.x, p.y, p.width, p.height); break;
        case Path::Kind::RoundRect: traceRoundRect(cr, p); break;
        case Path::Kind::Ellipse: traceEllipse(cr, p); break;
        case Path::Kind::Polygon: tracePoints(cr, p.points, true); break;
        case Path::Kind::Polyline: tracePoints(cr, p.points, false); break;
    }
}

// A container with nothing visible in it draws nothing (and needs no group or glow).
bool hasVisibleContent(const DisplayObject& o) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return true;
    return std::any_of(c->children().begin(), c->children().end(),
                       [](const DisplayObjectPtr& child) { return child->visible(); });
}

// Whether alpha has to apply to the drawn group as a whole: children that overlap would
// otherwise show through each other.
bool needsGroup(const DisplayObject& o) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return false;
    int shown = 0;
    for (auto& child : c->children())
        if (child->visible() && ++shown > 1) return true;
    return false;
}

}  // namespace

// Pango layouts kept per text field, rebuilt when the text or its format changes. Keyed by
// the field's address; the stored format is compared on every use, so an address taken
// over by a new field can never show the old field's text.
struct Renderer::Texts {
    struct Entry {
        TextDef format;
        PangoLayout* layout = nullptr;
        double dx = 0;  // where the layout starts in the field, after alignment
        std::uint64_t used = 0;
    };

    Texts() {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted metrics keep a layout valid at any scale, so it is made once per text.
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, fo);
        cairo_font_options_destroy(fo);
    }
    ~Texts() {
        for (auto& [field, e] : entries) g_object_unref(e.layout);
        g_object_unref(context);
    }
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;

    static bool sameLayout(const TextDef& a, const TextDef& b) {
        return a.text == b.text && a.font == b.font && a.size == b.size && a.bold == b.bold &&
               a.align == b.align && a.width == b.width && a.wordWrap == b.wordWrap;
    }

    const Entry& layoutFor(const TextField& field) {
        Entry& e = entries[&field];
        e.used = drawing;
        if (e.layout && sameLayout(e.format, field.format())) return e;
        if (!e.layout) e.layout = pango_layout_new(context);
        e.format = field.format();
        build(e);
        return e;
    }

    void build(Entry& e) {
        const TextDef& f = e.format;
        PangoLayout* l = e.layout;
        pango_layout_set_text(l, f.text.c_str(), static_cast<int>(f.text.size()));
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, f.font.c_str());
        pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(desc, std::max(f.size, 1.0) * PANGO_SCALE);
        pango_layout_set_font_description(l, desc);
        pango_font_description_free(desc);
        PangoAlignment align = f.align == TextDef::Align::Center  ? PANGO_ALIGN_CENTER
                               : f.align == TextDef::Align::Right ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_LEFT;
        pango_layout_set_alignment(l, align);
        // Line breaks in the text break lines in any field; `multiline` only governs typing.
        double inner = std::max(f.width - 2 * kGutter, 0.0);
        e.dx = kGutter;
        if (f.wordWrap) {
            pango_layout_set_width(l, static_cast<int>(inner * PANGO_SCALE));
            pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
            return;
        }
        // Unwrapped lines align among themselves; the block aligns in the box.
        pango_layout_set_width(l, -1);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        double w = static_cast<double>(logical.width) / PANGO_SCALE;
        if (align == PANGO_ALIGN_CENTER) e.dx += (inner - w) / 2;
        if (align == PANGO_ALIGN_RIGHT) e.dx += inner - w;
    }

    // Ends one drawing; now and then lets go of the layouts of fields no longer drawn.
    void endDrawing() {
        if (++drawing % kLayoutKeep != 0) return;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.used + kLayoutKeep < drawing) {
                g_object_unref(it->second.layout);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    PangoContext* context = nullptr;
    std::unordered_map<const TextField*, Entry> entries;
    std::uint64_t drawing = 1;
};

namespace {

// A few rectangles on whole device pixels: figures Cairo fills about as fast as it copies a
// picture of them. Only figures without a soft edge: Cairo works out an antialiased edge's
// coverage within the area it is asked to draw, so a redrawn rectangle cutting through a
// large ellipse or a slanted or fractional edge would give it other pixels (one level off)
// than a whole drawing does; such figures go through their picture, drawn whole.
bool plainFigures(const Shape& s, const cairo_matrix_t& m) {
    constexpr std::size_t kFew = 4;
    if (m.xy != 0 || m.yx != 0) return false;
    auto whole = [](double v) { return std::isfinite(v) && v == std::round(v); };
    const auto& paths = s.paths();
    return paths.size() <= kFew && std::all_of(paths.begin(), paths.end(), [&](const Path& p) {
               if (p.kind != Path::Kind::Rect || p.stroke.on) return false;
               double l = m.xx * p.x + m.x0, t = m.yy * p.y + m.y0;
               double r = m.xx * (p.x + p.width) + m.x0, b = m.yy * (p.y + p.height) + m.y0;
               return whole(l) && whole(t) && whole(r) && whole(b);
           });
}

// The largest block of pixels that one opaque rectangle among the figures covers wholly,
// drawn through m (device pixels).
PixelRect filledWholly(const std::vector<Path>& paths, const cairo_matrix_t& m, const ColorTransform& tint) {
    PixelRect best;
    if (m.xy != 0 || m.yx != 0) return best;
    Matrix at{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    for (const Path& p : paths) {
        if (p.kind != Path::Kind::Rect || !p.fill.on || channel(p.fill.alpha * 255, tint.alphaMultiplier, tint.alphaOffset) < 255)
            continue;
        PixelRect inner = pixelsInside(at.transformRect({p.x, p.y, p.width, p.height}));
        if (inner.area() > best.area()) best = inner;
    }
    return best;
}

// A picture whose pixels are not cleared: the caller clears what its drawing does not fill.
cairo_surface_t* uncleared(int w, int h) {
    static cairo_user_data_key_t pixels;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    if (stride <= 0) return nullptr;
    void* data = std::malloc(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h));
    if (!data) return nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, w, h, stride);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &pixels, data, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        std::free(data);
        return nullptr;
    }
    return s;
}


// The parts of `box` outside `hole`: up to four bands (above, below, left, right).
std::vector<PixelRect> around(const PixelRect& box, const PixelRect& hole) {
    int l = std::max(box.x, hole.x), t = std::max(box.y, hole.y);
    int r = std::min(box.right(), hole.right()), b = std::min(box.bottom(), hole.bottom());
    if (r <= l || b <= t) return {box};
    if (l == box.x && t == box.y && r == box.right() && b == box.bottom()) return {};
    std::vector<PixelRect> bands = {{box.x, box.y, box.width, t - box.y},
                                    {box.x, b, box.width, box.bottom() - b},
                                    {box.x, t, l - box.x, b - t},
                                    {r, t, box.right() - r, b - t}};
    std::erase_if(bands, [](const PixelRect& p) { return p.empty(); });
    return bands;
}

// Whether any of the shape's figures leaves a mark: a fill or stroke faded to nothing (a
// hit area) draws no pixel, and needs no picture either.
bool showsAnything(const Shape& s, const ColorTransform& tint) {
    auto seen = [&](double alpha) { return channel(alpha * 255, tint.alphaMultiplier, tint.alphaOffset) > 0; };
    return std::any_of(s.paths().begin(), s.paths().end(), [&](const Path& p) {
        return (p.fill.on && p.kind != Path::Kind::Polyline && seen(p.fill.alpha)) || (p.stroke.on && seen(p.stroke.alpha));
    });
}

bool sameTint(const ColorTransform& a, const ColorTransform& b) {
    return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
           a.blueMultiplier == b.blueMultiplier && a.alphaMultiplier == b.alphaMultiplier &&
           a.redOffset == b.redOffset && a.greenOffset == b.greenOffset && a.blueOffset == b.blueOffset &&
           a.alphaOffset == b.alphaOffset;
}

}  // namespace

namespace {

void giveBackMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

// Shapes drawn as they were last time (same figures, colours, scale and rotation, and the
// same fraction of a pixel in their position) are copied from a picture kept from then:
// most of a view stands still from frame to frame, and copying pixels is far cheaper than
// filling figures again. Something that changes every time is drawn directly for a while.
struct Renderer::Rasters {
    // Caching costs memory; these keep it bounded. Past the budget the pictures drawn
    // longest ago make room (makeRoom); a picture of a shape that is gone (its level left)
    // goes at the end of the next drawing.
    static constexpr long kMaxBytes = 24L << 20;  // all pictures together, at the stage's own size
    static constexpr long kMostSpareBytes = 4L << 20;  // pictures of shapes gone, at that size
    static constexpr int kMaxSide = 4096;
    static constexpr long kLargestPlain = 256L * 256;  // device pixels
    static constexpr int kMissesBeforeDirect = 3;
    static constexpr std::uint64_t kDirectFor = 30;    // drawings

    struct Entry {
        std::vector<Path> paths;
        ColorTransform tint;
        double xx = 0, yx = 0, xy = 0, yy = 0, fx = 0, fy = 0;  // the device transform drawn with
        int left = 0, top = 0;                              // picture origin, device pixels
        cairo_surface_t* picture = nullptr;
        std::uint64_t used = 0;
        std::uint64_t directUntil = 0;
        std::uint64_t judged = 0;      // the drawing that last chose between picture and direct
        std::uint64_t lastChange = 0;  // the last drawing in which it looked different
        bool described = false;        // paths ... fy hold its last drawing
        bool direct = false;           // drawn directly in the drawing `judged`
        int misses = 0;                // drawings in a row in which it changed
        // Whose entry this is: a new shape made where a gone one was starts afresh, so how
        // a shape is drawn follows its own history only.
        std::weak_ptr<const Object> owner;
        bool owned = false;  // made by a shared_ptr: the owner tells when it is gone
    };

    Entry& entryFor(const Shape& s) {
        Entry& e = entries[&s];
        std::weak_ptr<const Object> owner = s.weak_from_this();
        bool shared = !owner.expired();
        if (shared && e.owner.lock().get() != &s) {
            retire(e);
            e = Entry{};
            e.owner = std::move(owner);
            e.owned = true;
        }
        return e;
    }

    ~Rasters() {
        for (auto& [shape, e] : entries) release(e);
        for (auto& k : spares) cairo_surface_destroy(k.picture);
    }

    // Pictures of shapes that went, each with the drawing it holds (as an entry describes
    // it), for a new shape drawn the same. They count in the budget and age as the others.
    struct Spare {
        Entry drawing;  // paths ... fy, left, top
        cairo_surface_t* picture;
        std::uint64_t used;
    };
    std::vector<Spare> spares;

    // The entry's picture is kept as a spare when it holds the entry's drawing (always so
    // while it has one: a refused or direct drawing lets it go).
    void retire(Entry& e) {
        if (!e.picture || !e.described) return release(e);
        Spare k{Entry{}, e.picture, e.used};
        k.drawing.paths = std::move(e.paths);
        k.drawing.tint = e.tint;
        k.drawing.xx = e.xx, k.drawing.yx = e.yx, k.drawing.xy = e.xy, k.drawing.yy = e.yy;
        k.drawing.fx = e.fx, k.drawing.fy = e.fy;
        k.drawing.left = e.left, k.drawing.top = e.top;
        e.picture = nullptr;
        spares.push_back(std::move(k));
        // The newest few megabytes only: a view's worth, not a level's, so a level left gives
        // its memory back.
        long kept = 0;
        for (auto it = spares.rbegin(); it != spares.rend(); ++it) {
            kept += static_cast<long>(cairo_image_surface_get_width(it->picture)) *
                    cairo_image_surface_get_height(it->picture);
            if (kept > mostSparePixels) {
                auto first = it.base() - 1;
                for (auto k2 = spares.begin(); k2 <= first; ++k2) releaseSpare(k2);
                spares.erase(spares.begin(), first + 1);
                break;
            }
        }
    }

    // The budgets follow the pixels a drawing covers: at 1920x1080 a view's pictures hold
    // twice the megabytes they hold at 1280x800, and a view left and entered again (a
    // close-up's way back) should find its pictures kept at any size. Never below those
    // of the stage at its own size.
    static constexpr long kStagePixels = 1280L * 800;
    long maxPixels = kMaxBytes / 4;
    long mostSparePixels = kMostSpareBytes / 4;
    void budgetFor(long drawnPixels) {
        double k = std::max(1.0, static_cast<double>(drawnPixels) / kStagePixels);
        maxPixels = static_cast<long>(kMaxBytes / 4 * k);
        mostSparePixels = static_cast<long>(kMostSpareBytes / 4 * k);
        makeRoom(0);  // a smaller window's budget holds at once
    }
    // Drawn at another scale, no picture kept can be copied again until that scale comes
    // back: the spares go now, and the pictures the drawing at the new scale did not make
    // anew at its end (rescaled).
    bool rescaled = false;
    std::optional<std::array<double, 4>> scale;  // stage units to pixels, of the last stage drawing
    void newScale() {
        for (auto it = spares.begin(); it != spares.end(); ++it) releaseSpare(it);
        spares.clear();
        made.clear();
        rescaled = true;
    }

    // takeSpare and share give e a picture already made of the drawing e describes (judged
    // by drawCachedShape just before): only the picture and its place are set.
    bool takeSpare(Entry& e, const std::vector<Path>& paths, const ColorTransform& tint, const cairo_matrix_t& m,
                   double fx, double fy, int left, int top, int w, int h) {
        for (auto it = spares.begin(); it != spares.end(); ++it) {
            const Entry& d = it->drawing;
            if (d.left != left || d.top != top || cairo_image_surface_get_width(it->picture) != w ||
                cairo_image_surface_get_height(it->picture) != h || !sameDrawing(d, paths, tint, m, fx, fy))
                continue;
            release(e);
            e.picture = it->picture;
            e.left = left;
            e.top = top;
            spares.erase(it);
            return true;
        }
        return false;
    }

    // Pictures made, by what they hold (drawingHash), for a shape drawn exactly as another
    // one still kept: the slots of the inventory bar, the same button twice. Such pictures
    // are shared (Cairo counts their references) and never drawn into again.
    std::unordered_map<std::size_t, std::vector<const Shape*>> made;

    static std::size_t drawingHash(const std::vector<Path>& paths, const cairo_matrix_t& m, double fx, double fy, int w,
                                   int h) {
        std::size_t v = 0;
        auto mixIn = [&v](double x) { v = (v ^ std::hash<double>()(x)) * 0x100000001b3ULL; };
        for (double x : {m.xx, m.yx, m.xy, m.yy, fx, fy, double(w), double(h), double(paths.size())}) mixIn(x);
        for (const Path& p : paths)
            for (double x : {double(p.kind), p.x, p.y, p.width, p.height, double(p.fill.rgb), double(p.fill.shadeRgb),
                              double(p.stroke.rgb)})
                mixIn(x);
        return v;
    }
    void noteMade(const Shape* k, std::size_t hash) {
        auto& keys = made[hash];
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    }
    // Gives e the picture of another shape's same drawing at the same place in its pixel.
    bool share(Entry& e, const std::vector<Path>& paths, const ColorTransform& tint, const cairo_matrix_t& m, double fx,
               double fy, int left, int top, int w, int h, std::size_t hash) {
        auto found = made.find(hash);
        if (found == made.end()) return false;
        for (const Shape* k : found->second) {
            auto it = entries.find(k);
            if (it == entries.end() || &it->second == &e) continue;
            const Entry& o = it->second;
            if (!o.picture || o.left != left || o.top != top || cairo_image_surface_get_width(o.picture) != w ||
                cairo_image_surface_get_height(o.picture) != h || !sameDrawing(o, paths, tint, m, fx, fy))
                continue;
            release(e);
            e.picture = cairo_surface_reference(o.picture);
            pixels += static_cast<long>(w) * h;
            e.left = left;
            e.top = top;
            return true;
        }
        return false;
    }

    void releaseSpare(std::vector<Spare>::iterator it) {
        pixels -= static_cast<long>(cairo_image_surface_get_width(it->picture)) * cairo_image_surface_get_height(it->picture);
        cairo_surface_destroy(it->picture);
    }

    static void describe(Entry& e, const std::vector<Path>& paths, const ColorTransform& tint, const cairo_matrix_t& m,
                         double fx, double fy) {
        e.paths = paths;
        e.tint = tint;
        e.xx = m.xx;
        e.yx = m.yx;
        e.xy = m.xy;
        e.yy = m.yy;
        e.fx = fx;
        e.fy = fy;
        e.described = true;
    }

    void release(Entry& e) {
        if (!e.picture) return;
        pixels -= static_cast<long>(cairo_image_surface_get_width(e.picture)) * cairo_image_surface_get_height(e.picture);
        cairo_surface_destroy(e.picture);
        e.picture = nullptr;
    }

    static bool sameDrawing(const Entry& e, const std::vector<Path>& paths, const ColorTransform& tint,
                            const cairo_matrix_t& m, double fx, double fy) {
        return e.xx == m.xx && e.yx == m.yx && e.xy == m.xy && e.yy == m.yy && e.fx == fx && e.fy == fy &&
               sameTint(e.tint, tint) && e.paths == paths;
    }

    // Lets go of the pictures drawn longest ago until `area` more pixels fit. Which shapes
    // are kept decides only how soon one is drawn again, never how it looks.
    void makeRoom(long area) {
        if (pixels + area <= maxPixels) return;
        // Spares first, oldest first: they are only a chance of use.
        std::sort(spares.begin(), spares.end(), [](const Spare& a, const Spare& b) { return a.used > b.used; });
        while (!spares.empty() && pixels + area > maxPixels) {
            releaseSpare(spares.end() - 1);
            spares.pop_back();
        }
        if (pixels + area <= maxPixels) return;
        std::vector<Entry*> kept;
        for (auto& [shape, e] : entries)
            if (e.picture) kept.push_back(&e);
        std::sort(kept.begin(), kept.end(), [](const Entry* a, const Entry* b) { return a->used < b->used; });
        for (Entry* e : kept) {
            if (pixels + area <= maxPixels) break;
            release(*e);
        }
    }

    // A picture goes with its shape, and as soon as the shape is off the stage (a level
    // left for the selection, which keeps the level to come back to): the window may then
    // draw seldom, and the pictures would wait long for their age.
    void endDrawing(std::uint64_t drawing) {
        bool aged = drawing % kLayoutKeep == 0;
        if (aged) made.clear();
        long before = pixels;
        bool leftStage = false;
        for (auto it = entries.begin(); it != entries.end();) {
            Entry& e = it->second;
            bool gone = e.owned && e.owner.expired();
            if (gone || (aged && e.used + kLayoutKeep < drawing)) {
                if (gone && !rescaled) retire(e);
                else release(e);
                it = entries.erase(it);
                continue;
            }
            if (e.picture && rescaled && e.used != drawing) {
                release(e);
            } else if (e.picture && e.owned && e.used != drawing) {
                // Alive, so the key is still its address.
                if (e.owner.lock() && !it->first->onStage()) {
                    release(e);
                    leftStage = true;
                }
            }
            ++it;
        }
        rescaled = false;
        // Many pictures off the stage at once is a level left: its spares go with them. So
        // they do when a movie has left the movie set (a level given back on the grid).
        std::uint64_t departures = MovieSet::instance().departures();
        bool levelLeft = (leftStage && before - pixels >= kTrimPixels) || departures != movieDepartures;
        movieDepartures = departures;
        if (aged || levelLeft)
            std::erase_if(spares, [&](Spare& k) {
                if (!levelLeft && k.used + kLayoutKeep >= drawing) return false;
                pixels -= static_cast<long>(cairo_image_surface_get_width(k.picture)) *
                          cairo_image_surface_get_height(k.picture);
                cairo_surface_destroy(k.picture);
                return true;
            });
        // Large pictures freed come back to the system only when the heap is trimmed.
        if (before - pixels >= kTrimPixels) giveBackMemory();
    }
    static constexpr long kTrimPixels = (4L << 20) / 4;  // 4 MB

    std::unordered_map<const Shape*, Entry> entries;
    long pixels = 0;
    std::uint64_t movieDepartures = MovieSet::instance().departures();
};

Renderer::Renderer()
    : placed_(std::make_unique<Placed>()), texts_(std::make_unique<Texts>()), rasters_(std::make_unique<Rasters>()) {}
Renderer::~Renderer() = default;
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

size_t Renderer::cachedLayouts() const { return texts_->entries.size(); }

size_t Renderer::sparePictures() const { return rasters_->spares.size(); }
size_t Renderer::cachedPictureBytes() const { return static_cast<size_t>(rasters_->pixels) * 4; }
size_t Renderer::pictureBudgetBytes() const { return static_cast<size_t>(rasters_->maxPixels) * 4; }

size_t Renderer::cachedPictures() const {
    size_t n = 0;
    for (auto& [shape, e] : rasters_->entries) n += e.picture != nullptr;
    return n;
}

std::unique_ptr<Renderer::Placed> Renderer::measure(const Stage& stage, cairo_t* cr, double sx, double sy) {
    cairo_matrix_t base;
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    cairo_get_matrix(cr, &base);
    cairo_restore(cr);
    Matrix device = Matrix{base.xx, base.yx, base.xy, base.yy, base.x0, base.y0} * stage.matrix();
    // The record before last is measured over: its vectors keep their room.
    auto now = spare_ ? std::move(spare_) : std::make_unique<Placed>();
    now->places.measure(stage, device, sx, sy, &placed_->places);
    now->valid = true;
    now->xx = base.xx, now->yx = base.yx, now->xy = base.xy, now->yy = base.yy, now->x0 = base.x0, now->y0 = base.y0;
    now->color = stage.color();
    now->width = stage.stageWidth();
    now->height = stage.stageHeight();
    return now;
}

std::vector<PixelRect> Renderer::drawChanges(const Stage& stage, cairo_t* cr, double sx, double sy,
                                             const ChangeLog::Taken& changes, std::uint32_t surround) {
    auto now = measure(stage, cr, sx, sy);
    cairo_matrix_t base{now->xx, now->yx, now->xy, now->yy, now->x0, now->y0};
    const Placed& was = *placed_;
    bool same = was.valid && was.xx == now->xx && was.yx == now->yx && was.xy == now->xy && was.yy == now->yy &&
                was.x0 == now->x0 && was.y0 == now->y0 && was.color == now->color && was.width == now->width &&
                was.height == now->height;

    // The picture's pixels that the stage covers.
    Rect stageBox = Matrix{base.xx, base.yx, base.xy, base.yy, base.x0, base.y0}.transformRect(
        {0, 0, stage.stageWidth(), stage.stageHeight()});
    PixelRect frame = pixelsAround(stageBox);
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        double ox = 0, oy = 0;
        cairo_surface_get_device_offset(target, &ox, &oy);
        PixelRect picture{static_cast<int>(-ox), static_cast<int>(-oy), cairo_image_surface_get_width(target),
                          cairo_image_surface_get_height(target)};
        int l = std::max(frame.x, picture.x), t = std::max(frame.y, picture.y);
        int r = std::min(frame.right(), picture.right()), b = std::min(frame.bottom(), picture.bottom());
        frame = r > l && b > t ? PixelRect{l, t, r - l, b - t} : PixelRect{};
    }
    fitPictures(*now, frame.area());
    ChangeLog::Taken all;
    std::vector<PixelRect> rects = changedArea(was.places, now->places, same ? changes : all, frame);
    spare_ = std::exchange(placed_, std::move(now));
    if (rects.empty()) {
        endFrame();
        return rects;
    }

    bool part = !(rects.size() == 1 && rects[0] == frame);
    planAndPaint(stage, cr, sx, sy, rects, frame, part);
    // Within the stage's whole pixels its colour or its backdrop replaces every pixel: the
    // surround is painted only beside it.
    PixelRect inside = pixelsInside(stageBox);
    // One rectangle at a time: under a single box, Cairo composites exactly as it does
    // unclipped (a clip of several boxes takes another path that rounds differently).
    for (auto& r : rects) {
        cairo_save(cr);
        cairo_matrix_t user;
        cairo_get_matrix(cr, &user);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        std::vector<PixelRect> beside = around(r, inside.meet(r));
        if (!beside.empty()) {
            cairo_set_source_rgb(cr, ((surround >> 16) & 0xFF) / 255.0, ((surround >> 8) & 0xFF) / 255.0,
                                 (surround & 0xFF) / 255.0);
            for (const PixelRect& b : beside) cairo_rectangle(cr, b.x, b.y, b.width, b.height);
            cairo_fill(cr);
        }
        cairo_set_matrix(cr, &user);
        drawStagePart(stage, cr, sx, sy, r, part);
        cairo_restore(cr);
    }
    endFrame();
    return rects;
}

// Draws (or plans) the stage within one of drawChanges' rectangles; `part` when the
// rectangles are not the whole picture.
void Renderer::drawStagePart(const Stage& stage, cairo_t* cr, double sx, double sy, const PixelRect& r, bool part) {
    std::vector<PixelRect> one{r};
    redrawn_ = part ? &one : nullptr;
    drawStage(stage, cr, sx, sy);
    redrawn_ = nullptr;
}

// A drawing of much of the stage (a view entered, a level begun) makes many pictures at once.
// It is walked first without drawing, to judge every shape it meets as the drawing will and
// note the pictures it needs; those are painted side by side, and the drawing that follows
// only copies them. A small redraw makes few pictures, and the walk would cost more than it
// saves.
void Renderer::planAndPaint(const Stage& stage, cairo_t* cr, double sx, double sy, const std::vector<PixelRect>& rects,
                            const PixelRect& frame, bool part) {
    long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    if (Painters::shared().helpers() == 0 || area * 4 < frame.area()) return;
    std::vector<Painting> planned;
    planned_ = &planned;
    for (const PixelRect& r : rects) drawStagePart(stage, cr, sx, sy, r, part);
    planned_ = nullptr;
    // The largest first, so no large one is left to start last.
    std::sort(planned.begin(), planned.end(), [](const Painting& a, const Painting& b) {
        auto size = [](const Painting& q) {
            return static_cast<long>(cairo_image_surface_get_width(q.picture)) * cairo_image_surface_get_height(q.picture);
        };
        return size(a) > size(b);
    });
    std::vector<std::function<void()>> work;
    work.reserve(planned.size());
    for (const Painting& q : planned)
        for (auto [top, bottom] : bandsOf(q)) work.emplace_back([&q, t = top, b = bottom] { paintBand(q, t, b); });
    Painters::shared().runAll(work);
    for (const Painting& q : planned) {
        cairo_surface_mark_dirty(q.picture);
        cairo_surface_destroy(q.picture);
    }
}

namespace {
bool reaches(const Rect* place, const std::vector<PixelRect>& rects) {
    if (!place) return false;
    PixelRect p = pixelsAround(*place);
    for (auto& q : rects)
        if (q.intersects(p)) return true;
    return false;
}
}  // namespace

namespace {
// The device pixels around `local` at cr's transform, grown by `edge` pixels.
PixelRect deviceBox(const Rect& local, cairo_t* cr, double edge) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return pixelsAround(grown(Matrix{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}.transformRect(local), edge, edge));
}
}  // namespace

bool Renderer::unseen(const Rect& local, cairo_t* cr) const {
    if (!redrawn_ && !clipBox_) return false;
    PixelRect p = deviceBox(local, cr, 2);  // strokes' and soft edges' reach
    if (clipBox_ && !clipBox_->intersects(p)) return true;
    if (!redrawn_) return false;
    for (auto& q : *redrawn_)
        if (q.intersects(p)) return false;
    return true;
}

// Only ever narrowed to a box holding the clip: leaving out what lies wholly outside it
// changes no pixel.
void Renderer::narrowClipBox(const Rect& local, cairo_t* cr) {
    if (clipBox_) clipBox_ = clipBox_->meet(deviceBox(local, cr, 1));
}

void Renderer::fitPictures(const Placed& now, long drawnPixels) {
    Rasters& rs = *rasters_;
    std::array<double, 4> scale{now.xx, now.yx, now.xy, now.yy};
    if (rs.scale && *rs.scale != scale) rs.newScale();
    rs.scale = scale;
    rs.budgetFor(drawnPixels);
}

void Renderer::draw(const Stage& stage, cairo_t* cr, double sx, double sy) {
    // It may go to another picture: the next drawChanges draws all.
    auto now = measure(stage, cr, sx, sy);
    Rect stageBox = Matrix{now->xx, now->yx, now->xy, now->yy, now->x0, now->y0}.transformRect(
        {0, 0, stage.stageWidth(), stage.stageHeight()});
    fitPictures(*now, pixelsAround(stageBox).area());
    spare_ = std::exchange(placed_, std::move(now));
    placed_->valid = false;
    drawStage(stage, cr, sx, sy);
    endFrame();
}

void Renderer::drawStage(const Stage& stage, cairo_t* cr, double sx, double sy) {
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    unitX_ = sx;
    unitY_ = sy;
    clipTo(cr, {0, 0, stage.stageWidth(), stage.stageHeight()});
    clipBox_ = deviceBox({0, 0, stage.stageWidth(), stage.stageHeight()}, cr, 1);
    // Under a backdrop that fills every pixel drawn, the stage's own colour never shows.
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    covering_ = &placed_->places;
    if (!planned_ && !covering_->covers(pixelsAround({x1, y1, x2 - x1, y2 - y1}))) {
        std::uint32_t bg = stage.color();
        cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(cr);
    }
    transform(cr, stage.matrix());
    caching_ = true;
    // An object the player drags out of a window (a slot leaving the inventory strip) must
    // stay in sight: it is drawn after everything, without its ancestors' clipping.
    const DisplayObject* lifted = liftedDrag(stage);
    skip_ = lifted;
    drawInner(stage, cr, stage.colorTransform());
    skip_ = nullptr;
    covering_ = nullptr;  // drawn over everything
    if (lifted) drawLifted(*lifted, cr);
    caching_ = false;
    clipBox_.reset();
    cairo_restore(cr);
}

// Kept pictures and layouts age by frames, however many rectangles a frame drew: a shape's
// kept or direct drawing then goes the same way as in a whole drawing of every frame.
void Renderer::endFrame() {
    rasters_->endDrawing(texts_->drawing);
    texts_->endDrawing();
}

bool Renderer::writePng(const Stage& stage, const std::string& path, int width, int height) {
    int w = width > 0 ? width : static_cast<int>(std::lround(stage.stageWidth()));
    int h = height > 0 ? height : static_cast<int>(std::lround(stage.stageHeight()));
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    Renderer r;
    r.draw(stage, cr, w / stage.stageWidth(), h / stage.stageHeight());
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

void Renderer::drawContent(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint) {
    cairo_save(cr);
    unitX_ = unitY_ = 1;
    drawInner(o, cr, tint);
    cairo_restore(cr);
    rasters_->endDrawing(texts_->drawing);
    texts_->endDrawing();
}

const DisplayObject* Renderer::liftedDrag(const Stage& stage) const {
    auto* runtime = Runtime::current();
    const DisplayObject* d = runtime ? runtime->dragged() : nullptr;
    if (!d || d->stage() != &stage) return nullptr;
    for (const Container* p = d->parent(); p; p = p->parent())
        if (p->clipRect()) return d;
    return nullptr;
}

void Renderer::drawLifted(const DisplayObject& o, cairo_t* cr) {
    // The ancestors' transforms and fading still apply; only their clipping does not.
    ColorTransform tint;
    for (const Container* p = o.parent(); p; p = p->parent()) {
        if (!p->visible()) return;
        tint = concat(withAlpha(p->colorTransform(), p->alpha()), tint);
    }
    cairo_save(cr);
    Matrix parent = o.parent() ? o.parent()->concatenatedMatrix() : Matrix{};
    if (drawable(parent)) {
        transform(cr, parent);
        drawObject(o, cr, tint);
    }
    cairo_restore(cr);
}

void Renderer::drawObject(const DisplayObject& o, cairo_t* cr, const ColorTransform& parentTint) {
    if (&o == skip_) return;
    if (covering_ && covering_->covered(&o)) return;
    // Nothing of it reaches the rectangle being drawn.
    if (redrawn_ && !reaches(placed_->places.find(&o), *redrawn_)) return;
    // Fully faded things are skipped, unless an alpha offset from above brings them back.
    if (!o.visible() || (o.alpha() <= 0 && parentTint.alphaOffset <= 0) || !hasVisibleContent(o)) return;
    Matrix m = o.matrix();
    // A flat (or broken) matrix draws nothing, and would stop the whole drawing in Cairo.
    if (!drawable(m)) return;
    cairo_save(cr);
    transform(cr, m);
    // An alpha offset from above (a bitmap drawn opaque) has to reach the children's alpha.
    bool group = o.alpha() < 1 && needsGroup(o) && parentTint.alphaOffset == 0;
    ColorTransform own = group ? o.colorTransform() : withAlpha(o.colorTransform(), o.alpha());
    ColorTransform tint = concat(parentTint, own);
    if (planned_)
        drawInner(o, cr, tint);
    else if (group)
        drawGrouped(o, cr, tint, o.alpha());
    else if (!o.filters().empty())
        drawGlowing(o, cr, tint);
    else
        drawInner(o, cr, tint);
    cairo_restore(cr);
}

void Renderer::drawInner(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint) {
    if (auto* s = dynamic_cast<const Shape*>(&o)) {
        if (unseen(s->contentBounds(), cr)) return;
        if (!showsAnything(*s, tint)) return;
        if (planned_) {
            drawCachedShape(*s, cr, tint);  // only stage drawings are planned, and they keep pictures
        } else if (!caching_ || !drawCachedShape(*s, cr, tint)) {
            drawShape(*s, cr, tint);
        }
    } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
        if (planned_ || unseen(t->contentBounds(), cr)) return;
        drawText(*t, cr, tint);
    } else if (auto* c = dynamic_cast<const Container*>(&o)) {
        if (!c->clipRect()) {
            drawChildren(*c, cr, tint);
            return;
        }
        cairo_save(cr);
        clipTo(cr, *c->clipRect());
        std::optional<PixelRect> outer = clipBox_;
        narrowClipBox(*c->clipRect(), cr);
        drawChildren(*c, cr, tint);
        clipBox_ = outer;
        cairo_restore(cr);
    }
}

void Renderer::drawChildren(const Container& c, cairo_t* cr, const ColorTransform& tint) {
    for (auto& child : c.children()) drawObject(*child, cr, tint);
}

// The group surface only needs the object's own area (with room for a glow and the soft edge).
void Renderer::drawGrouped(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint, double alpha) {
    cairo_save(cr);
    double edge = userLength(cr, 2);
    clipTo(cr, grown(o.bounds(), edge, edge));
    cairo_push_group(cr);
    ++grouped_;
    if (o.filters().empty())
        drawInner(o, cr, tint);
    else
        drawGlowing(o, cr, tint);
    --grouped_;
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

namespace {

// An outer glow, roughly: the object's silhouette stamped faintly in the glow colour around
// itself at three rings of offsets out to the blur radius. Near the object most stamps
// overlap, toward the rim only a few, so the glow fades outward.
void paintHalo(cairo_t* cr, cairo_pattern_t* art, const GlowFilter& f, double alpha, double unitX,
               double unitY) {
    double q = std::clamp(f.alpha * alpha * f.strength * 0.08, 0.0, 1.0);
    if (q <= 0) return;
    std::uint32_t c = f.color;
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, q);
    for (double ring : {1.0 / 3, 2.0 / 3, 1.0}) {
        for (int k = 0; k < 8; ++k) {
            double ang = k * M_PI / 4;
            double dx = std::cos(ang) * f.blurX / 2 * ring * unitX;
            double dy = std::sin(ang) * f.blurY / 2 * ring * unitY;
            cairo_device_to_user_distance(cr, &dx, &dy);
            cairo_save(cr);
            cairo_translate(cr, dx, dy);
            cairo_mask(cr, art);
            cairo_restore(cr);
        }
    }
}

// An inner glow, roughly: a wash of the glow colour over the object itself.
void paintWash(cairo_t* cr, cairo_pattern_t* art, const GlowFilter& f, double alpha) {
    std::uint32_t c = f.color;
    double q = std::clamp(f.alpha * alpha * 0.35, 0.0, 1.0);
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, q);
    cairo_mask(cr, art);
}

}  // namespace

void Renderer::drawGlowing(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint) {
    double reachX = 0, reachY = 0;
    bool knockout = false;
    for (auto& f : o.filters()) {
        reachX = std::max(reachX, f.blurX * unitX_);
        reachY = std::max(reachY, f.blurY * unitY_);
        knockout = knockout || f.knockout;
    }
    cairo_save(cr);
    double edge = userLength(cr, 2);
    clipTo(cr, grown(o.bounds(), userLength(cr, reachX) + edge, userLength(cr, reachY) + edge));
    cairo_push_group(cr);
    ++grouped_;
    drawInner(o, cr, tint);
    --grouped_;
    cairo_pattern_t* art = cairo_pop_group(cr);

    cairo_push_group(cr);
    for (auto& f : o.filters())
        if (!f.inner) paintHalo(cr, art, f, tint.alphaMultiplier, unitX_, unitY_);
    cairo_set_source(cr, art);
    // A knockout leaves the glow alone: the object's own pixels are cut out of it.
    cairo_set_operator(cr, knockout ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (auto& f : o.filters())
        if (f.inner && !knockout) paintWash(cr, art, f, tint.alphaMultiplier);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);

    cairo_pattern_destroy(art);
    cairo_restore(cr);
}

namespace {

void drawStroke(cairo_t* cr, const Path& p, const ColorTransform& tint) {
    setSource(cr, p.stroke.rgb, p.stroke.alpha, tint);
    // A zero width is a hairline: one device pixel at any scale.
    double width = p.stroke.width > 0 ? p.stroke.width : userLength(cr, 1);
    if (traceOutlineRing(cr, p, width / 2)) {
        cairo_fill(cr);
        return;
    }
    tracePath(cr, p);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

namespace {

// A figure filled and outlined, both opaque, as two fills: the figure grown by the outline's
// half-width in the outline's colour, then the figure shrunk by it in the fill's. That is the
// fill with the outline's ring over it, for two curves instead of three: the same pixels but
// for a few levels on some edge pixels. An outline under two pixels wide keeps the ring: it
// may not wholly cover the fill's own soft edge.
bool drawSolidOutlined(cairo_t* cr, const Path& p, const ColorTransform& tint) {
    auto opaque = [&](double alpha) { return channel(alpha * 255, tint.alphaMultiplier, tint.alphaOffset) >= 255; };
    if (!p.fill.on || !p.stroke.on || !opaque(p.fill.alpha) || !opaque(p.stroke.alpha)) return false;
    double h = p.stroke.width / 2;
    Path outer, inner;
    bool hollow = false;
    if (h < userLength(cr, 1) || !outlineEdges(p, h, outer, inner, hollow) || !hollow) return false;
    cairo_new_path(cr);
    traceFigure(cr, outer);
    setSource(cr, p.stroke.rgb, p.stroke.alpha, tint);
    cairo_fill(cr);
    Path shaded = inner;  // the inner figure, filled as the figure's own fill
    shaded.stroke.on = false;
    if (fillShadedRect(cr, shaded, tint)) return true;
    traceFigure(cr, inner);
    setFillSource(cr, p, tint);
    cairo_fill(cr);
    return true;
}

}  // namespace

void Renderer::drawShape(const Shape& s, cairo_t* cr, const ColorTransform& tint) {
    // Even-odd, as the art's figures and the stroke rings expect.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Path& p : s.paths()) {
        if (drawSolidOutlined(cr, p, tint)) continue;
        if (p.fill.on && p.kind != Path::Kind::Polyline && !fillShadedRect(cr, p, tint)) {
            tracePath(cr, p);
            setFillSource(cr, p, tint);
            cairo_fill(cr);
        }
        if (p.stroke.on) drawStroke(cr, p, tint);
    }
}

// Copies a picture (the source, at `box`) pixel by pixel, so it may be done in parts: not
// where an opaque fill drawn later covers it (`hidden`), and without blending where the
// picture itself is opaque (`opaque`: there its pixels replace those under it, as blending
// them would). Pieces outside `within`, a box holding what the clip lets through, are left out.
void Renderer::copyPicture(cairo_t* cr, const PixelRect& box, const PixelRect& hidden, const PixelRect& opaque,
                           const PixelRect& within) {
    // Each band is a fill of its own, some ten thousand instructions whatever its size: a
    // small saving is not worth splitting for. The whole copy gives the same pixels (what is
    // hidden is drawn over later; an opaque pixel blended is the pixel itself).
    constexpr long kWorthSplitting = 128 * 128;
    if (box.meet(hidden).area() + box.meet(opaque).area() < kWorthSplitting) {
        cairo_paint(cr);
        return;
    }
    // Whether a pixel is split off is decided on the whole picture, never on the clip, so a
    // partial and a whole drawing copy each pixel the same way (at the stage's soft rim the
    // ways round differently).
    auto fill = [cr, &within](const PixelRect& r) {
        PixelRect q = r.meet(within);
        if (q.empty()) return;
        cairo_rectangle(cr, q.x, q.y, q.width, q.height);
        cairo_fill(cr);
    };
    for (const PixelRect& band : around(box, hidden)) {
        PixelRect solid = band.meet(opaque);
        if (solid.empty()) {
            fill(band);
            continue;
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        fill(solid);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const PixelRect& rest : around(band, solid)) fill(rest);
    }
}

// Copies the shape from its kept picture, making the picture first when the shape looks
// different from last time. False: draw it directly instead.
bool Renderer::drawCachedShape(const Shape& s, cairo_t* cr, const ColorTransform& tint) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const std::vector<Path>& paths = s.paths();
    Rasters& rs = *rasters_;
    std::uint64_t now = texts_->drawing;
    double ix = std::floor(m.x0), iy = std::floor(m.y0);
    double fx = m.x0 - ix, fy = m.y0 - iy;
    Rasters::Entry& e = rs.entryFor(s);
    e.used = now;
    // A frame drawn in several rectangles meets a shape once in each: it is judged once.
    // The judgement rests on the shape's own drawings only (not on which frames drew it,
    // which a redraw of changes leaves out), so a partial and a whole drawing agree.
    if (e.judged != now) {
        e.judged = now;
        bool changed = !e.described || !Rasters::sameDrawing(e, paths, tint, m, fx, fy);
        if (changed) {
            e.misses = e.lastChange + 1 == now ? e.misses + 1 : 1;  // frames in a row
            e.lastChange = now;
            rs.describe(e, paths, tint, m, fx, fy);
        }
        e.direct = now < e.directUntil;
        if (!e.direct && changed && e.misses >= Rasters::kMissesBeforeDirect) {
            rs.release(e);
            e.misses = 0;
            e.directUntil = now + Rasters::kDirectFor;
            e.direct = true;
        }
        if (e.direct) rs.release(e);
        else if ((changed || !e.picture) && !paintPicture(s, cr, tint, m, fx, fy)) e.direct = true;
    }
    if (e.direct || !e.picture) return false;
    if (planned_) return true;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.picture, ix + e.left, iy + e.top);
    PixelRect box{static_cast<int>(ix) + e.left, static_cast<int>(iy) + e.top,
                  cairo_image_surface_get_width(e.picture), cairo_image_surface_get_height(e.picture)};
    if (covering_ && grouped_ == 0) {
        // The pieces of a split copy outside the clip are left out: a small rectangle redrawn
        // (a clock's text) fills only the pieces it meets.
        PixelRect within = box;
        if (redrawn_ && redrawn_->size() == 1) within = within.meet(redrawn_->front());
        if (clipBox_) within = within.meet(*clipBox_);
        copyPicture(cr, box, covering_->hiddenPart(&s).meet(box), covering_->opaquePart(&s).meet(box), within);
    } else
        cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

// Makes (or takes) the picture of a shape that drawCachedShape has just described in its entry.
bool Renderer::paintPicture(const Shape& s, cairo_t* cr, const ColorTransform& tint, const cairo_matrix_t& m, double fx,
                            double fy) {
    const std::vector<Path>& paths = s.paths();
    const Rect local = s.contentBounds();
    Rasters& rs = *rasters_;
    Rasters::Entry& e = rs.entries[&s];
    // Refused: the old picture goes too, or a later drawing would copy it for the new look.
    auto refuse = [&] {
        rs.release(e);
        return false;
    };
    if (local.empty()) return refuse();
    Matrix at{m.xx, m.yx, m.xy, m.yy, fx, fy};
    Rect box = at.transformRect(local);
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.right()) || !std::isfinite(box.bottom()))
        return refuse();
    double left = std::floor(box.x) - 1, top = std::floor(box.y) - 1;
    double w = std::ceil(box.right()) + 1 - left, h = std::ceil(box.bottom()) + 1 - top;
    if (w > Rasters::kMaxSide || h > Rasters::kMaxSide) return refuse();
    long area = static_cast<long>(w) * static_cast<long>(h);
    // A large plain figure fills as fast as its picture would be copied, and the picture
    // would hold megabytes: a room's backdrop, a panel, a shade over the stage.
    if (area > Rasters::kLargestPlain && plainFigures(s, m)) return refuse();
    // A view entered again makes its figures anew: the picture of the same drawing, kept
    // from the figure that went, has exactly the pixels a new one would get.
    std::size_t hash = Rasters::drawingHash(paths, m, fx, fy, static_cast<int>(w), static_cast<int>(h));
    if (rs.takeSpare(e, paths, tint, m, fx, fy, static_cast<int>(left), static_cast<int>(top), static_cast<int>(w),
                     static_cast<int>(h)) ||
        rs.share(e, paths, tint, m, fx, fy, static_cast<int>(left), static_cast<int>(top), static_cast<int>(w),
                 static_cast<int>(h), hash)) {
        rs.noteMade(&s, hash);
        return true;
    }
    // A picture shared with another shape keeps its pixels: this one gets a new one.
    bool reuse = e.picture && cairo_surface_get_reference_count(e.picture) == 1 &&
                 cairo_image_surface_get_width(e.picture) == w && cairo_image_surface_get_height(e.picture) == h;
    if (!reuse) {
        rs.release(e);
        if (area > rs.maxPixels) return false;
        rs.makeRoom(area);
        e.picture = uncleared(static_cast<int>(w), static_cast<int>(h));
        if (!e.picture) return false;
        rs.pixels += area;
    }
    cairo_matrix_t pm = m;
    pm.x0 = fx - left;
    pm.y0 = fy - top;
    PixelRect all{0, 0, static_cast<int>(w), static_cast<int>(h)};
    Painting job{cairo_surface_reference(e.picture), &s, tint, pm, cairo_get_antialias(cr),
                 filledWholly(paths, pm, tint).meet(all)};
    if (planned_)
        planned_->push_back(job);
    else
        paint(job);
    e.left = static_cast<int>(left);
    e.top = static_cast<int>(top);
    rs.noteMade(&s, hash);
    return true;
}

// A large picture (a view's backdrop at a large window's size is two million pixels) is
// painted in bands of rows, side by side when a drawing is planned, so it does not hold up
// the rest alone. The bands depend on the picture's size only: however it is painted, a
// picture's pixels are the same.
std::vector<std::pair<int, int>> Renderer::bandsOf(const Painting& p) {
    constexpr long kBandedFrom = 512L * 512;
    constexpr int kBandRows = 256;
    int w = cairo_image_surface_get_width(p.picture), h = cairo_image_surface_get_height(p.picture);
    std::vector<std::pair<int, int>> bands;
    if (static_cast<long>(w) * h < kBandedFrom || h < 2 * kBandRows) return {{0, h}};
    for (int y = 0; y < h; y += kBandRows) bands.emplace_back(y, std::min(h, y + kBandRows));
    if (bands.size() > 1 && bands.back().second - bands.back().first < kBandRows / 2) {  // no thin last band
        bands[bands.size() - 2].second = h;
        bands.pop_back();
    }
    return bands;
}

void Renderer::paint(const Painting& p) {
    for (auto [top, bottom] : bandsOf(p)) paintBand(p, top, bottom);
    cairo_surface_mark_dirty(p.picture);
    cairo_surface_destroy(p.picture);
}

// Rows top to bottom of the picture, through a surface of their own over its memory.
void Renderer::paintBand(const Painting& p, int top, int bottom) {
    int w = cairo_image_surface_get_width(p.picture), stride = cairo_image_surface_get_stride(p.picture);
    cairo_surface_t* rows = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(p.picture) + static_cast<std::ptrdiff_t>(top) * stride, CAIRO_FORMAT_ARGB32, w,
        bottom - top, stride);
    cairo_t* pc = cairo_create(rows);
    // What an opaque rectangle fills wholly needs no clearing first: its fill replaces
    // whatever is there, and what is drawn before it there is drawn over.
    PixelRect all{0, top, w, bottom - top};
    cairo_set_operator(pc, CAIRO_OPERATOR_CLEAR);
    for (const PixelRect& band : around(all, p.filled.meet(all)))
        cairo_rectangle(pc, band.x, band.y - top, band.width, band.height);
    cairo_fill(pc);
    cairo_set_operator(pc, CAIRO_OPERATOR_OVER);
    cairo_set_antialias(pc, p.antialias);
    cairo_matrix_t m = p.matrix;
    m.y0 -= top;
    cairo_set_matrix(pc, &m);
    drawShape(*p.shape, pc, p.tint);
    cairo_destroy(pc);
    cairo_surface_flush(rows);
    cairo_surface_destroy(rows);
}

void Renderer::drawText(const TextField& t, cairo_t* cr, const ColorTransform& tint) {
    const TextDef& f = t.format();
    if (f.text.empty() || f.width <= 0 || f.height <= 0) return;
    const Texts::Entry& e = texts_->layoutFor(t);
    cairo_save(cr);
    clipTo(cr, {0, 0, f.width, f.height});
    setSource(cr, f.color, 1, tint);
    cairo_move_to(cr, e.dx, kGutter);
    pango_cairo_show_layout(cr, e.layout);
    cairo_restore(cr);
}

}  // namespace rt

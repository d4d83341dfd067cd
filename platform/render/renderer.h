// Draws the display tree with Cairo (figures) and Pango (text): the window's picture, PNG
// screenshots, and the off-screen drawing of bitmaps (platform/render/bitmap.h).
//
// A host redraws only when Runtime::revision() differs from the value at its last drawing; the
// renderer itself keeps the text layouts between drawings, so a redraw of an unchanged field
// costs no layout work.
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/changes.h"
#include "platform/runtime/geom.h"
#include "platform/render/redraw.h"

namespace rt {

class Container;
class DisplayObject;
class Shape;
class Stage;
class TextField;
struct GlowFilter;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(Renderer&&) noexcept;
    Renderer& operator=(Renderer&&) noexcept;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage into cr, scaled from stage units to device pixels by (sx, sy).
    void draw(const Stage& stage, cairo_t* cr, double sx = 1, double sy = 1);
    // Draws again only what `changes` touched since this renderer's last drawChanges into
    // the same picture, which must still hold that drawing (the whole stage when the
    // changes say so, or the picture's transform, the stage's size or colour changed).
    // Pixels are exactly those a whole drawing would make. `surround` is the colour beside
    // the stage. Returns the device rectangles drawn, to present just those.
    std::vector<PixelRect> drawChanges(const Stage& stage, cairo_t* cr, double sx, double sy,
                                       const ChangeLog::Taken& changes, std::uint32_t surround = 0x000000);

    // Renders the stage to a PNG file of width x height pixels (0 = stage size). False on failure.
    static bool writePng(const Stage& stage, const std::string& path, int width = 0, int height = 0);

    // Draws what an object holds (its figures or text and its subtree) at cr's current
    // transform, leaving out the object's own transform, visibility, alpha, colour transform
    // and filters: how a bitmap draws a source. `tint` is applied to the drawn colours.
    void drawContent(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint = {});

    // Text layouts kept between drawings (for tests of the cache).
    size_t cachedLayouts() const;
    // Shapes kept as pictures between drawings (for tests of the cache).
    size_t cachedPictures() const;
    // Pictures kept of shapes that went, for a shape made anew alike (for tests of the cache).
    size_t sparePictures() const;
    // The memory of the pictures kept, those of shapes gone included, and what they may take
    // at the size of the last drawing (it grows with its pixels).
    size_t cachedPictureBytes() const;
    size_t pictureBudgetBytes() const;

private:
    void drawStage(const Stage& stage, cairo_t* cr, double sx, double sy);
    void drawStagePart(const Stage& stage, cairo_t* cr, double sx, double sy, const PixelRect& r, bool part);
    void endFrame();
    const DisplayObject* liftedDrag(const Stage& stage) const;
    void drawLifted(const DisplayObject& o, cairo_t* cr);
    const DisplayObject* skip_ = nullptr;  // drawn last, see liftedDrag

    struct Texts;
    struct Rasters;
    void drawObject(const DisplayObject& o, cairo_t* cr, const ColorTransform& parentTint);
    void drawInner(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint);
    void drawChildren(const Container& c, cairo_t* cr, const ColorTransform& tint);
    void drawGrouped(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint, double alpha);
    void drawGlowing(const DisplayObject& o, cairo_t* cr, const ColorTransform& tint);
    static void drawShape(const Shape& s, cairo_t* cr, const ColorTransform& tint);
    void drawText(const TextField& t, cairo_t* cr, const ColorTransform& tint);
    bool drawCachedShape(const Shape& s, cairo_t* cr, const ColorTransform& tint);
    void copyPicture(cairo_t* cr, const PixelRect& box, const PixelRect& hidden, const PixelRect& opaque,
                     const PixelRect& within);
    bool paintPicture(const Shape& s, cairo_t* cr, const ColorTransform& tint, const cairo_matrix_t& m, double fx,
                      double fy);

    // A picture to paint: made ready by paintPicture, painted at once or, while a drawing is
    // planned, after the plan with the others side by side (platform/render/painters.h).
    struct Painting {
        cairo_surface_t* picture;  // a reference of its own
        const Shape* shape;
        ColorTransform tint;
        cairo_matrix_t matrix;  // figures to the picture's pixels
        cairo_antialias_t antialias;
        PixelRect filled;  // what an opaque figure fills wholly: not cleared first
    };
    static void paint(const Painting& p);
    static std::vector<std::pair<int, int>> bandsOf(const Painting& p);
    static void paintBand(const Painting& p, int top, int bottom);
    // While set, a drawing is only planned: shapes are judged and their new pictures noted
    // here, and nothing is drawn (the drawing proper follows).
    std::vector<Painting>* planned_ = nullptr;
    void planAndPaint(const Stage& stage, cairo_t* cr, double sx, double sy, const std::vector<PixelRect>& rects,
                      const PixelRect& frame, bool part);

    // Whether a figure or text at cr's transform lies outside what is drawn: the parts
    // drawChanges redraws, the stage, its containers' clips (a slot scrolled out of the
    // inventory's window).
    bool unseen(const Rect& local, cairo_t* cr) const;
    // The device pixels the stage and the containers' clips leave open, while a stage is drawn.
    std::optional<PixelRect> clipBox_;
    void narrowClipBox(const Rect& local, cairo_t* cr);

    // Where things were drawn by the last drawChanges, and the picture it drew into.
    struct Placed {
        DrawnPlaces places;
        bool valid = false;
        double xx = 0, yx = 0, xy = 0, yy = 0, x0 = 0, y0 = 0;
        std::uint32_t color = 0;
        double width = 0, height = 0;
    };
    std::unique_ptr<Placed> measure(const Stage& stage, cairo_t* cr, double sx, double sy);
    // The pictures' budget for a drawing of that many pixels; another scale than the last
    // drawing's lets the pictures of the old one go.
    void fitPictures(const Placed& now, long drawnPixels);
    std::unique_ptr<Placed> placed_;
    std::unique_ptr<Placed> spare_;
    const DrawnPlaces* covering_ = nullptr;  // what hides what, while the stage is drawn
    // Groups (fading, glows) being drawn: a glow is made from every pixel of its group, so
    // nothing in one is left out for a fill drawn over the group later.
    int grouped_ = 0;
    const std::vector<PixelRect>* redrawn_ = nullptr;  // set while drawChanges draws a part

    std::unique_ptr<Texts> texts_;
    std::unique_ptr<Rasters> rasters_;
    // Pictures are kept only for stage drawings; a bitmap's drawing is made once.
    bool caching_ = false;
    // Stage units to device pixels of the drawing in progress (filters are sized in those).
    double unitX_ = 1, unitY_ = 1;
};

}  // namespace rt

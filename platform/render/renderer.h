// Draws the display tree with Cairo (figures) and Pango (text): the window's picture, PNG
// screenshots, and the off-screen drawing of bitmaps (platform/render/bitmap.h).
//
// A host redraws only when Runtime::revision() differs from the value at its last drawing; the
// renderer itself keeps the text layouts between drawings, so a redraw of an unchanged field
// costs no layout work.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/runtime/geom.h"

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

private:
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
    void drawShape(const Shape& s, cairo_t* cr, const ColorTransform& tint);
    void drawText(const TextField& t, cairo_t* cr, const ColorTransform& tint);
    bool drawCachedShape(const Shape& s, cairo_t* cr, const ColorTransform& tint);
    bool paintPicture(const Shape& s, cairo_t* cr, const ColorTransform& tint, const cairo_matrix_t& m,
                      double fx, double fy);

    std::unique_ptr<Texts> texts_;
    std::unique_ptr<Rasters> rasters_;
    // Pictures are kept only for stage drawings; a bitmap's drawing is made once.
    bool caching_ = false;
    // Stage units to device pixels of the drawing in progress (filters are sized in those).
    double unitX_ = 1, unitY_ = 1;
};

}  // namespace rt

// What everything on the display has: a place in the tree, a transform, visibility,
// input switches and bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/geom.h"
#include "platform/runtime/object.h"

namespace rt {

class Container;
class MovieClip;
class Stage;
struct Placement;

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    bool inner = false;
    bool knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

// Result of looking for the pointer's target under a point.
struct Pick {
    enum class Kind { Miss, Propagate, Hit } kind = Kind::Miss;
    class DisplayObject* target = nullptr;  // set for Hit
    static Pick miss() { return {}; }
    static Pick propagate() { return {Kind::Propagate, nullptr}; }
    static Pick hit(DisplayObject* t) { return {Kind::Hit, t}; }
};

class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;
    // Display objects alive in the process: what a level left behind shows here.
    static std::size_t liveCount();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);  // kept within -180..180
    void setAlpha(double v);
    void setVisible(bool v);

    // Size of the bounds in the parent's coordinates; setting one scales to fit.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // Properties by name, for tweens and the script driver: x, y, scaleX, scaleY, rotation,
    // alpha, width, height, visible (0/1). Unknown names read NaN and are ignored on write.
    double property(const std::string& name) const;
    bool setProperty(const std::string& name, double v);

    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // The transform from this object's coordinates to the stage's (or to the top of its
    // tree when it is not on the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& c);
    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> f);

    // Input. Shapes never take the pointer themselves; see pick().
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    Container* parent() const { return parent_; }
    // The top-most ancestor below the stage (itself when it has no parent).
    DisplayObject* root() const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    bool isAncestorOf(const DisplayObject* o) const;
    // What it is, without a type lookup: the tick asks every object of the stage each frame.
    virtual Container* asContainer() { return nullptr; }
    virtual MovieClip* asMovieClip() { return nullptr; }

    // Bounds of what this object draws, in its own coordinates.
    virtual Rect contentBounds() const { return {}; }
    // Bounds of the object and everything in it, in the coordinates of `space` (the
    // object's own when null). Empty objects have empty bounds at their origin.
    Rect bounds(const DisplayObject* space = nullptr) const;
    // Bounding boxes on the stage overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // The stage point is inside the bounding box, or with shapeFlag, on drawn content.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Whether drawn content covers a local point (bounding box of text fields).
    virtual bool hitsContent(Point local) const;

    // Looks for the pointer's target at a point in this object's coordinates.
    virtual Pick pick(Point local);

    // Timeline bookkeeping: the placement this instance was created for (null for
    // instances made by code), and whether code has moved it since, which stops the
    // timeline from driving its transform.
    const Placement* placement() const { return placement_; }
    bool transformTouched() const { return transformTouched_; }
    void applyTimelineTransform(const Matrix& m, double alpha, bool visible);

    // Something visible changed: the next frame draws.
    void invalidate() const;

    // Counts of changes, for a drawing that keeps what it measured of the tree between
    // frames: every invalidate() takes the next count, which the object keeps as its own
    // change and it and each of its ancestors as the last change within their subtree.
    // Counted on or off the stage, hidden or not, so a subtree whose count is no newer than
    // a measure is exactly as it was then.
    static std::uint64_t changeCount() { return changeCount_; }
    std::uint64_t ownChange() const { return ownChange_; }
    std::uint64_t subtreeChange() const { return subtreeChange_; }

protected:
    Object* bubbleParent() const override;
    void touch() { transformTouched_ = true; }

private:
    friend class Container;
    friend class MovieClip;

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    ColorTransform colorTransform_;
    std::vector<GlowFilter> filters_;
    Container* parent_ = nullptr;
    const Placement* placement_ = nullptr;
    bool transformTouched_ = false;
    bool visibleTouched_ = false;  // code set the visibility: the timeline leaves it
    // A matrix set whole keeps its skew; the properties are read back from it.
    mutable std::optional<Matrix> matrix_;
    // A new object is a change (and a new object at a freed one's address is not that one).
    mutable std::uint64_t ownChange_ = ++changeCount_;
    mutable std::uint64_t subtreeChange_ = ownChange_;
    static inline std::uint64_t changeCount_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt

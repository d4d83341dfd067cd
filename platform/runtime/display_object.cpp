/*
 * Holds an object's place, look and link to its parent, and works out coordinates, bounds and hits
 * from them. The transform lives in separate position, scale and rotation values, with a whole
 * matrix kept beside them only when those can't express it; matrix() picks between the two.
 * Setters store a value and then call invalidate, which stamps the ancestors and reports the
 * change to the runtime if it can be seen. Geometry queries build on matrix(), joined up the
 * parent links for global coordinates and down the children for bounds.
 */
#include "platform/runtime/display_object.h"

#include <atomic>
#include <cmath>

#include "platform/runtime/container.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"

namespace rt {

namespace {
// Atomic so that objects made or destroyed on different threads are counted correctly. Relaxed
// order is enough, as no other data depends on the count.
std::atomic<std::size_t> liveObjects{0};
}  // namespace

DisplayObject::DisplayObject() { liveObjects.fetch_add(1, std::memory_order_relaxed); }
DisplayObject::~DisplayObject() { liveObjects.fetch_sub(1, std::memory_order_relaxed); }
std::size_t DisplayObject::liveCount() { return liveObjects.load(std::memory_order_relaxed); }

// A change inside a hidden clip or off the stage shows nothing, so it draws nothing: a busy
// spinner playing while hidden must not redraw the window every frame. The object's own
// visibility is left out: hiding it is a change to draw.
void DisplayObject::invalidate() const {
    // The stamps are set on the object and all its ancestors before any early return, so a change
    // that isn't reported for drawing still leaves its mark.
    ownChange_ = ++changeCount_;
    for (const DisplayObject* p = this; p; p = p->parent_) p->subtreeChange_ = changeCount_;
    auto* r = Runtime::current();
    if (!r) return;
    const DisplayObject* o = this;
    // Tests the parents only and ends at the topmost object, which must be a Stage for the change
    // to be reported.
    for (; o->parent_; o = o->parent_)
        if (!o->parent_->visible_) return;
    if (dynamic_cast<const Stage*>(o)) r->changed(*this);
}

// Code that sets a transform property takes the object over from the timeline.
#define RT_SET(member, v)            \
    do {                             \
        touch();                     \
        if (member == (v) && !matrix_) return; \
        member = (v);                \
        matrix_.reset();             \
        invalidate();                \
    } while (0)

void DisplayObject::setX(double v) {
    touch();
    // A kept matrix retains its skew and only moves. It is updated before the equality test, so it
    // and x_ can't drift apart.
    if (matrix_) { matrix_->tx = v; }
    if (x_ == v) return;
    x_ = v;
    invalidate();
}
void DisplayObject::setY(double v) {
    touch();
    if (matrix_) { matrix_->ty = v; }
    if (y_ == v) return;
    y_ = v;
    invalidate();
}
// With a kept matrix even an equal value goes through RT_SET: dropping the matrix removes the
// skew, which changes the picture. The macro returns from the setter itself when there is nothing
// to do.
void DisplayObject::setScaleX(double v) { RT_SET(scaleX_, v); }
void DisplayObject::setScaleY(double v) { RT_SET(scaleY_, v); }
void DisplayObject::setRotation(double degrees) {
    // Brings the angle into -180..180: 270 becomes -90, -270 becomes 90 and 540 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    RT_SET(rotation_, r);
}
#undef RT_SET

void DisplayObject::setAlpha(double v) {
    touch();
    if (alpha_ == v) return;
    alpha_ = v;
    invalidate();
}

void DisplayObject::setVisible(bool v) {
    // Set before the equality test, so even a call that changes nothing stops the timeline from
    // altering the visibility later.
    visibleTouched_ = true;  // from now on the code's, not the timeline's
    if (visible_ == v) return;
    visible_ = v;
    invalidate();
}

void DisplayObject::setButtonMode(bool v) { buttonMode_ = v; }

void DisplayObject::setColorTransform(const ColorTransform& c) {
    // Not compared with the old value, so setting the same transform again still causes a redraw.
    colorTransform_ = c;
    invalidate();
}

void DisplayObject::setFilters(std::vector<GlowFilter> f) {
    filters_ = std::move(f);
    invalidate();
}

// Measured in the parent's units, with the object's own transform applied: content 100 wide at
// scaleX 2 gives 200.
double DisplayObject::width() const {
    Rect r = matrix().transformRect(bounds(this));
    return r.width;
}
double DisplayObject::height() const {
    Rect r = matrix().transformRect(bounds(this));
    return r.height;
}

void DisplayObject::setWidth(double w) {
    Rect own = bounds(this);
    // Without content there is no width to scale from, and the division below would be by zero.
    // Otherwise content 200 wide set to 50 gets scaleX 0.25.
    if (own.width <= 0) return;
    // Exact for unrotated objects, which is what the art uses.
    setScaleX(w / own.width);
}
void DisplayObject::setHeight(double h) {
    Rect own = bounds(this);
    if (own.height <= 0) return;
    setScaleY(h / own.height);
}

// Visibility reads as 1 or 0. An unknown name gives NaN, which must be tested with std::isnan
// since it equals nothing, itself included.
double DisplayObject::property(const std::string& n) const {
    if (n == "x") return x_;
    if (n == "y") return y_;
    if (n == "scaleX") return scaleX_;
    if (n == "scaleY") return scaleY_;
    if (n == "rotation") return rotation_;
    if (n == "alpha") return alpha_;
    if (n == "width") return width();
    if (n == "height") return height();
    if (n == "visible") return visible_ ? 1 : 0;
    return std::nan("");
}

// False means only that the name is unknown; a setter that ignores its value, such as width on an
// empty object, still counts as true.
bool DisplayObject::setProperty(const std::string& n, double v) {
    if (n == "x") setX(v);
    else if (n == "y") setY(v);
    else if (n == "scaleX") setScaleX(v);
    else if (n == "scaleY") setScaleY(v);
    else if (n == "rotation") setRotation(v);
    else if (n == "alpha") setAlpha(v);
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    else if (n == "visible") setVisible(v != 0);
    else return false;
    return true;
}

Matrix DisplayObject::matrix() const {
    if (matrix_) return *matrix_;
    return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
}

void DisplayObject::setMatrix(const Matrix& m) {
    touch();
    // Passes the current alpha and visibility back in, so only the transform changes.
    applyTimelineTransform(m, alpha_, visible_);
}

// Splits the matrix into the separate values. Scales come from the lengths of its two columns, so
// they start out positive; a negative determinant means mirroring and is put on scaleY. A
// horizontal flip (a = -1, d = 1) thus reads as scaleX 1, scaleY -1, rotation 180.
void DisplayObject::applyTimelineTransform(const Matrix& m, double alpha, bool visible) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
    double det = m.determinant();
    scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
    if (det < 0) scaleY_ = -scaleY_;
    rotation_ = std::atan2(m.b, m.a) * 180.0 / M_PI;
    // Rebuilding the matrix shows whether the split lost anything. The tolerance absorbs rounding;
    // with a = 1, b = 0, c = 1, d = 1 the rebuilt d is about 1.414, so that matrix is skewed.
    Matrix back = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
    auto near = [](double p, double q) { return std::fabs(p - q) < 1e-9; };
    bool plain = near(back.a, m.a) && near(back.b, m.b) && near(back.c, m.c) && near(back.d, m.d);
    if (plain) matrix_.reset();
    else matrix_ = m;  // skewed: keep it whole
    alpha_ = alpha;
    if (!visibleTouched_) visible_ = visible;
    invalidate();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // Stops below the stage, so "global" means the stage's own units, without the stage's matrix.
    // Each parent goes on the left because it applies after the child's.
    for (const DisplayObject* p = parent_; p && !dynamic_cast<const Stage*>(p); p = p->parent_)
        m = p->matrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

// The ancestor directly below the stage, or the topmost object when there is no stage; an object
// without a parent is its own root.
DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_ && !dynamic_cast<const Stage*>(o->parent_)) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // Null when the topmost object isn't a Stage, which is how a detached subtree shows.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

// An object counts as its own ancestor, and null gives false.
bool DisplayObject::isAncestorOf(const DisplayObject* o) const {
    for (; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

namespace {
// Bounds of o and its subtree, with `toSpace` taking o's coordinates to the target space.
void collectBounds(const DisplayObject& o, const Matrix& toSpace, BoundsAccumulator& acc) {
    Rect own = o.contentBounds();
    // Empty content is skipped, or a container's origin would stretch the bounds. Children count
    // whether visible or not.
    if (!own.empty()) acc.add(toSpace.transformRect(own));
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (auto& child : c->children()) collectBounds(*child, toSpace * child->matrix(), acc);
    }
}
}  // namespace

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix toSpace;
    // Goes up to global coordinates and down into the target space. Null or the object itself
    // means its own coordinates.
    if (space && space != this) toSpace = space->concatenatedMatrix().inverted() * concatenatedMatrix();
    BoundsAccumulator acc;
    collectBounds(*this, toSpace, acc);
    if (!acc.any) {
        // With no content anywhere, the result is a zero-sized rectangle at the object's origin in
        // the target space, not at that space's 0,0.
        Point o = toSpace.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return acc.rect();
}

// Compares upright boxes in global coordinates, so rotated objects can touch here while their
// figures don't.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    Rect a = bounds(nullptr), b = other.bounds(nullptr);
    Rect ga = concatenatedMatrix().transformRect(a);
    Rect gb = other.concatenatedMatrix().transformRect(b);
    return ga.intersects(gb);
}

// The point is global. Without shapeFlag the box around the whole subtree decides; with it, the
// content of each object is asked in turn, and hidden children are passed over.
bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) {
        Rect g = concatenatedMatrix().transformRect(bounds(nullptr));
        return g.contains(sx, sy);
    }
    Point local = globalToLocal({sx, sy});
    if (hitsContent(local)) return true;
    if (auto* c = dynamic_cast<const Container*>(this)) {
        for (auto& child : c->children())
            if (child->visible() && child->hitTestPoint(sx, sy, true)) return true;
    }
    return false;
}

bool DisplayObject::hitsContent(Point local) const {
    Rect r = contentBounds();
    return !r.empty() && r.contains(local.x, local.y);
}

Pick DisplayObject::pick(Point local) {
    if (!visible_) return Pick::miss();
    // Never a Hit: content alone only propagates, and Container::pick turns that into a hit on the
    // nearest container that takes the mouse.
    return hitsContent(local) ? Pick::propagate() : Pick::miss();
}

Object* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace rt

// Which pixels a frame has to draw again: where each object was drawn last time, where it
// is now, and the rectangles that cover the changed ones (platform/runtime/changes.h).
#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/changes.h"
#include "platform/runtime/display_object.h"
#include "platform/runtime/geom.h"

namespace rt {

class DisplayObject;
class Stage;

// A rectangle of whole device pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
    bool intersects(const PixelRect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    PixelRect meet(const PixelRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return r > l && b > t ? PixelRect{l, t, r - l, b - t} : PixelRect{};
    }
    bool operator==(const PixelRect&) const = default;
};

// The smallest whole-pixel rectangle around r (empty when r is empty or not finite).
PixelRect pixelsAround(const Rect& r);
// The whole pixels inside r (empty when none).
PixelRect pixelsInside(const Rect& r);

// Where everything on a stage is drawn in one picture, in device pixels: each shown object's
// box with its strokes, glow and the soft edge of its figures. Boxes are generous (a rotated
// figure's box, a container's whole content even where it is clipped): drawing too much is
// only slower, drawing too little leaves old pixels on the screen.
class DrawnPlaces {
public:
    // `device` takes stage units to the picture's pixels; `unitX`, `unitY` are its scale,
    // which sizes glows as the renderer draws them. Given the places measured last time
    // (`last`), only what changed since (DisplayObject::subtreeChange) is measured anew, the
    // rest is taken from there; the result is the same as a measure from nothing. `last`
    // keeps what it found, and gives up only what it kept for the next measure.
    void measure(const Stage& stage, const Matrix& device, double unitX, double unitY, DrawnPlaces* last = nullptr);

    // The object's place; null when it is not drawn.
    const Rect* find(const void* object) const { return lookUp(places_, object); }
    // The places of glowing objects: a glow is drawn from its object's whole picture, so a
    // redraw that touches one redraws all of it.
    const std::vector<Rect>& glows() const { return glows_; }
    std::size_t size() const { return places_.size(); }
    // The same places, glows and coverings.
    bool operator==(const DrawnPlaces& o) const {
        return places_ == o.places_ && glows_ == o.glows_ && drawn_ == o.drawn_ && fillers_ == o.fillers_ &&
               covered_ == o.covered_ && hidden_ == o.hidden_ && opaque_ == o.opaque_;
    }

    // Whether an opaque figure drawn later covers every pixel of the object's place: it
    // need not be drawn (a level's room over the menu, a backdrop over the stage's own).
    bool covered(const void* object) const {
        return !covered_.empty() && std::binary_search(covered_.begin(), covered_.end(), object);
    }
    // Whether opaque figures cover all of `r`, one or several together (the stage's
    // background under a room).
    bool covers(const PixelRect& r) const;
    // The largest opaque fill drawn later over part of the object's place (empty when none):
    // a kept picture of it need not be copied there (the stage's backdrop under a room's).
    PixelRect hiddenPart(const void* object) const {
        const PixelRect* r = lookUp(hidden_, object);
        return r ? *r : PixelRect{};
    }
    // The whole pixels of the object's largest opaque fill (empty when none, or too small to
    // matter): its picture is opaque there, so copying it there needs no blending.
    PixelRect opaquePart(const void* object) const {
        const PixelRect* r = lookUp(opaque_, object);
        return r ? *r : PixelRect{};
    }

private:
    // What the ancestors do to an object's pixels, as far as covering goes.
    struct Around {
        bool opaque = true;   // no fading, no alpha transform, no glow above
        bool glowing = false; // a glow above: its children draw as one
        bool clipKnown = true;
        std::optional<Rect> clip;  // device pixels, when the ancestors clip square to the axes
    };
    // What was measured of one object, kept for the next measure: its place and what it
    // adds to the coverings, and the same of its children.
    struct Node {
        const DisplayObject* object = nullptr;
        Rect place;          // empty: nothing of it is drawn
        bool glows = false;  // a glowing object: its place is a glow's
        bool noted = false;  // drawn on its own (a figure, text or glowing group)
        PixelRect fills;     // when noted: the whole pixels its largest opaque figure fills
        std::vector<Node> children;
    };
    // Measures o, from `old` (its node of the last measure, or null) as far as it is unchanged.
    Node place(const DisplayObject& o, const Matrix& parent, const Around& around, Node* old);
    Node placeAnew(const DisplayObject& o, const Matrix& parent, const Around& around, Node* old);
    void noteDrawn(Node& n, const DisplayObject& o, bool container, const Matrix& m, const Around& above,
                   const Around& own);
    // The old node of child `o`, found at `index` while the children stand as they stood.
    static Node* matching(std::vector<Node>& old, std::size_t index, const DisplayObject* o) {
        if (index < old.size() && old[index].object == o) return &old[index];
        for (Node& n : old)
            if (n.object == o) return &n;
        return nullptr;
    }
    // The places and coverings of a measured subtree, in drawing order.
    void gather(const Node& n);
    void findCovered(const PixelRect& stage);
    bool sameItself(const DisplayObject& o) const { return kept_ && o.ownChange() <= measuredAt_; }
    bool unchanged(const DisplayObject& o) const { return kept_ && o.subtreeChange() <= measuredAt_; }

    // Looked up by object, sorted once a measure is done: measured every frame, they keep
    // their room from one frame to the next.
    template <typename T>
    using ByObject = std::vector<std::pair<const void*, T>>;
    template <typename T>
    static const T* lookUp(const ByObject<T>& v, const void* object) {
        auto it = std::lower_bound(v.begin(), v.end(), object, [](const auto& e, const void* o) { return e.first < o; });
        return it != v.end() && it->first == object ? &it->second : nullptr;
    }
    template <typename T>
    static void sortByObject(ByObject<T>& v) {
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    ByObject<Rect> places_;
    std::vector<Rect> glows_;
    double unitX_ = 1, unitY_ = 1;
    // What is drawn, in drawing order: each figure, text or glowing group, and the whole
    // pixels an opaque figure of it fills.
    struct Drawn {
        const void* object;
        PixelRect place;
        PixelRect fills;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn_;
    std::vector<PixelRect> fillers_;  // the larger fills, for covers()
    std::vector<const void*> covered_;  // sorted
    ByObject<PixelRect> hidden_;
    ByObject<PixelRect> opaque_;

    // The stage's children as last measured, and what they were measured for.
    std::vector<Node> tree_;
    const Stage* stage_ = nullptr;
    Matrix device_;
    double stageWidth_ = 0, stageHeight_ = 0;
    std::uint64_t measuredAt_ = 0;  // DisplayObject::changeCount() then
    bool kept_ = false;             // while measuring: the old nodes are of the same drawing
    bool moved_ = false;            // while measuring: some place is not as it was
};

// The pixels of `frame` to draw again after `changes`, from where the changed objects were
// (`before`) and are (`now`): non-overlapping rectangles, the whole frame when nearly all of
// it changed or `changes` says everything, none when nothing visible changed.
std::vector<PixelRect> changedArea(const DrawnPlaces& before, const DrawnPlaces& now, const ChangeLog::Taken& changes,
                                   const PixelRect& frame);

}  // namespace rt

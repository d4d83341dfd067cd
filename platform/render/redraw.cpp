#include "platform/render/redraw.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/container.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace rt {

namespace {

// Antialiasing reaches into the pixels around a figure's edge; a hairline is a device pixel.
constexpr double kSoftEdge = 2;
// Above this share of the frame, one rectangle of it all draws about as fast.
constexpr double kWholeShare = 0.6;

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

Rect grown(const Rect& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

bool drawable(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && m.invertible();
}

PixelRect meet(const PixelRect& a, const PixelRect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

PixelRect join(const PixelRect& a, const PixelRect& b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// Overlapping rectangles become their common box, until none overlap: every pixel is then
// drawn once, whatever way the drawing is split.
void mergeOverlaps(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].intersects(rects[j])) {
                    rects[i] = join(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

// Far outside any picture: clamped before the conversion to int.
int whole(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

}  // namespace

PixelRect pixelsAround(const Rect& r) {
    if (r.empty() || !finite(r)) return {};
    int l = whole(std::floor(r.x)), t = whole(std::floor(r.y));
    return {l, t, whole(std::ceil(r.right())) - l, whole(std::ceil(r.bottom())) - t};
}

PixelRect pixelsInside(const Rect& r) {
    if (r.empty() || !finite(r)) return {};
    int l = whole(std::ceil(r.x)), t = whole(std::ceil(r.y));
    int w = whole(std::floor(r.right())) - l, h = whole(std::floor(r.bottom())) - t;
    return w > 0 && h > 0 ? PixelRect{l, t, w, h} : PixelRect{};
}

void DrawnPlaces::measure(const Stage& stage, const Matrix& device, double unitX, double unitY, DrawnPlaces* last) {
    places_.clear();
    glows_.clear();
    drawn_.clear();
    fillers_.clear();
    covered_.clear();
    hidden_.clear();
    opaque_.clear();
    unitX_ = unitX;
    unitY_ = unitY;
    // The last measure's nodes hold for this one where nothing changed since, when it was
    // of the same stage in the same picture.
    std::vector<Node> old;
    if (last) {
        kept_ = last->stage_ == &stage && last->device_ == device && last->unitX_ == unitX &&
                last->unitY_ == unitY && last->stageWidth_ == stage.stageWidth() &&
                last->stageHeight_ == stage.stageHeight() && stage.ownChange() <= last->measuredAt_;
        measuredAt_ = last->measuredAt_;
        old = std::move(last->tree_);
        last->tree_.clear();
    }
    if (!kept_) old.clear();
    std::uint64_t now = DisplayObject::changeCount();
    Rect all = device.transformRect({0, 0, stage.stageWidth(), stage.stageHeight()});
    Around top;
    top.clip = all;  // the stage is drawn clipped to its rectangle
    top.opaque = stage.alpha() >= 1 && stage.colorTransform().alphaMultiplier == 1 &&
                 stage.colorTransform().alphaOffset == 0;
    tree_.clear();
    tree_.reserve(stage.children().size());
    moved_ = !kept_ || old.size() != stage.children().size();
    std::size_t i = 0;
    for (auto& child : stage.children()) {
        Node* was = matching(old, i, child.get());
        if (i >= old.size() || was != &old[i]) moved_ = true;
        tree_.push_back(place(*child, device, top, was));
        ++i;
    }
    bool asBefore = kept_ && !moved_;
    kept_ = false;
    stage_ = &stage;
    device_ = device;
    stageWidth_ = stage.stageWidth();
    stageHeight_ = stage.stageHeight();
    measuredAt_ = now;
    if (asBefore) {
        places_ = last->places_;
        glows_ = last->glows_;
        drawn_ = last->drawn_;
        fillers_ = last->fillers_;
        covered_ = last->covered_;
        hidden_ = last->hidden_;
        opaque_ = last->opaque_;
        return;
    }
    for (const Node& n : tree_) gather(n);
    places_.emplace_back(&stage, all);
    sortByObject(places_);
    sortByObject(opaque_);
    findCovered(pixelsAround(all));
    sortByObject(hidden_);
}

namespace {

bool squareToAxes(const Matrix& m) { return m.b == 0 && m.c == 0; }


bool inside(const PixelRect& inner, const PixelRect& outer) {
    return !inner.empty() && inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Fills smaller than this cover too little to be worth looking through.
constexpr long kSmallestFiller = 64L * 64;

// Whether a and b together are one rectangle: the same side in common, and meeting or
// overlapping across it (a wall and the floor under it), or one inside the other.
bool joinable(const PixelRect& a, const PixelRect& b) {
    if (a.x == b.x && a.width == b.width) return a.y <= b.bottom() && b.y <= a.bottom();
    if (a.y == b.y && a.height == b.height) return a.x <= b.right() && b.x <= a.right();
    return inside(a, b) || inside(b, a);
}

// The largest rectangle a figure's opaque fills make together. Each of its pixels lies in
// one of the fills, so every one is opaque: a picture is copied there without blending and
// what lies wholly under it is not drawn, as under a single fill. Fills only meet edge to
// edge on whole pixels, so a seam on part of a pixel (half covered by each) stays apart.
PixelRect joinedFills(std::vector<PixelRect>& fills) {
    // A figure of many tiles: the largest are enough, and the joining stays cheap.
    constexpr std::size_t kMostJoined = 48;
    if (fills.size() > kMostJoined) {
        std::partial_sort(fills.begin(), fills.begin() + kMostJoined, fills.end(),
                          [](const PixelRect& a, const PixelRect& b) { return a.area() > b.area(); });
        fills.resize(kMostJoined);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < fills.size(); ++i)
            for (std::size_t j = i + 1; j < fills.size(); ++j)
                if (joinable(fills[i], fills[j])) {
                    fills[i] = join(fills[i], fills[j]);
                    fills.erase(fills.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    --j;
                }
    }
    PixelRect most;
    for (const PixelRect& f : fills)
        if (f.area() > most.area()) most = f;
    return most;
}

}  // namespace

DrawnPlaces::Node DrawnPlaces::place(const DisplayObject& o, const Matrix& parent, const Around& around, Node* old) {
    if (old && unchanged(o)) {
        Node n = std::move(*old);
        old->object = nullptr;  // taken
        return n;
    }
    // Changed itself: its children are measured anew too.
    Node n = placeAnew(o, parent, around, old && sameItself(o) ? old : nullptr);
    // Measured anew where it was, as it was (a clock's new text in its box): the lists built
    // from the places stay as they are.
    if (!old || old->place != n.place || old->glows != n.glows || old->noted != n.noted || old->fills != n.fills ||
        old->children.size() != n.children.size())
        moved_ = true;
    return n;
}

DrawnPlaces::Node DrawnPlaces::placeAnew(const DisplayObject& o, const Matrix& parent, const Around& around, Node* old) {
    Node n;
    n.object = &o;
    if (!o.visible()) return n;
    Matrix m = parent * o.matrix();
    if (!drawable(m)) return n;
    Around mine = around;
    const ColorTransform& ct = o.colorTransform();
    mine.opaque = around.opaque && o.alpha() >= 1 && ct.alphaMultiplier == 1 && ct.alphaOffset == 0 &&
                  o.filters().empty();
    mine.glowing = around.glowing || !o.filters().empty();
    Rect r;
    auto* c = dynamic_cast<const Container*>(&o);
    if (c) {
        if (c->clipRect() && mine.clipKnown) {
            if (squareToAxes(m)) {
                Rect box = m.transformRect(*c->clipRect());
                mine.clip = mine.clip ? Rect{std::max(box.x, mine.clip->x), std::max(box.y, mine.clip->y),
                                             std::min(box.right(), mine.clip->right()) - std::max(box.x, mine.clip->x),
                                             std::min(box.bottom(), mine.clip->bottom()) - std::max(box.y, mine.clip->y)}
                                      : box;
            } else {
                mine.clipKnown = false;
            }
        }
        n.children.reserve(c->children().size());
        std::size_t i = 0;
        for (auto& child : c->children()) {
            Node* was = old ? matching(old->children, i, child.get()) : nullptr;
            if (!was || i >= old->children.size() || was != &old->children[i]) moved_ = true;
            n.children.push_back(place(*child, m, mine, was));
            r = unite(r, n.children.back().place);
            ++i;
        }
    } else {
        // A text is drawn clipped to its box: nothing of it reaches past the box's pixels.
        Rect local = o.contentBounds();
        if (!local.empty())
            r = dynamic_cast<const TextField*>(&o) ? m.transformRect(local)
                                                   : grown(m.transformRect(local), kSoftEdge, kSoftEdge);
    }
    if (r.empty()) return n;
    if (!o.filters().empty()) {
        // The renderer makes a glow from a picture of the object's box grown by the reach
        // (in the object's own units, so a stretched object reaches further on one axis):
        // all of that box, or the picture would start elsewhere and sample differently.
        double reach = 0;
        for (auto& f : o.filters()) reach = std::max({reach, f.blurX * unitX_, f.blurY * unitY_});
        double most = 2 * (reach + kSoftEdge) + kSoftEdge;
        r = unite(r, grown(m.transformRect(o.bounds()), most, most));
        n.glows = true;
    }
    n.place = r;
    noteDrawn(n, o, c != nullptr, m, around, mine);
    return n;
}

// A glowing object is drawn as one picture, so it is covered as a whole or not at all: what
// is inside it is not looked at alone. Containers are left to what they hold.
void DrawnPlaces::noteDrawn(Node& n, const DisplayObject& o, bool container, const Matrix& m, const Around& above,
                            const Around& own) {
    if (above.glowing) return;
    if (container && o.filters().empty()) return;
    n.noted = true;
    auto* shape = container ? nullptr : dynamic_cast<const Shape*>(&o);
    if (shape && own.opaque && own.clipKnown && squareToAxes(m)) {
        std::vector<PixelRect> all;
        auto fill = [&](const Rect& local, double inset = 0) {
            Rect box = grown(m.transformRect(local), -inset, -inset);
            if (own.clip) {
                const Rect& c = *own.clip;
                double l = std::max(box.x, c.x), t = std::max(box.y, c.y);
                box = {l, t, std::min(box.right(), c.right()) - l, std::min(box.bottom(), c.bottom()) - t};
            }
            PixelRect fills = pixelsInside(box);
            if (!fills.empty()) all.push_back(fills);
        };
        for (const Path& p : shape->paths()) {
            if (!p.fill.on || p.fill.alpha < 1) continue;
            if (p.kind == Path::Kind::Rect) {
                fill({p.x, p.y, p.width, p.height});
            } else if (p.kind == Path::Kind::RoundRect) {
                // Between its corners a card's sides are straight: the two bands there are
                // wholly filled (its radius as the renderer bounds it).
                double r = std::clamp(p.radius, 0.0, std::min(p.width, p.height) / 2);
                fill({p.x, p.y + r, p.width, p.height - 2 * r});
                fill({p.x + r, p.y, p.width - 2 * r, p.height});
            } else if (p.kind == Path::Kind::Ellipse && p.width > 0 && p.height > 0) {
                // The rectangle with its corners on the ellipse, a pixel inside it: the
                // curve is drawn as short straight lines a tenth of a pixel off it at most.
                double half = std::sqrt(0.5);
                double cx = p.x + p.width / 2, cy = p.y + p.height / 2;
                fill({cx - p.width / 2 * half, cy - p.height / 2 * half, p.width * half, p.height * half}, 1);
            }
        }
        n.fills = joinedFills(all);
    }
}

// Children first, as they are drawn.
void DrawnPlaces::gather(const Node& n) {
    for (const Node& child : n.children) gather(child);
    if (n.place.empty()) return;
    if (n.glows) glows_.push_back(n.place);
    places_.emplace_back(n.object, n.place);
    if (!n.noted) return;
    if (n.fills.area() >= kSmallestFiller) opaque_.emplace_back(n.object, n.fills);
    drawn_.push_back({n.object, pixelsAround(n.place), n.fills});
}

namespace {

// Whether the fills together cover every pixel of r: what is left of r once each fill is
// taken away is nothing. A wall split into many pieces is given up on, as not covered.
bool coveredTogether(const PixelRect& r, const std::vector<PixelRect>& fills) {
    constexpr std::size_t kMostPieces = 32;
    // First, cheaply: the fills reach as many pixels of r as it has. Then the largest parts
    // are taken away first, so small fills do not cut r into many pieces.
    std::vector<PixelRect> parts;
    long reached = 0;
    for (const PixelRect& f : fills) {
        PixelRect part = meet(r, f);
        if (part.empty()) continue;
        reached += part.area();
        parts.push_back(part);
    }
    if (reached < r.area()) return false;
    std::sort(parts.begin(), parts.end(), [](const PixelRect& a, const PixelRect& b) { return a.area() > b.area(); });
    std::vector<PixelRect> left{r}, next;
    for (const PixelRect& f : parts) {
        next.clear();
        for (const PixelRect& piece : left) {
            PixelRect cut = meet(piece, f);
            if (cut.empty()) {
                next.push_back(piece);
                continue;
            }
            // Up to four pieces around the cut: above, below, and to either side of it.
            if (cut.y > piece.y) next.push_back({piece.x, piece.y, piece.width, cut.y - piece.y});
            if (cut.bottom() < piece.bottom())
                next.push_back({piece.x, cut.bottom(), piece.width, piece.bottom() - cut.bottom()});
            if (cut.x > piece.x) next.push_back({piece.x, cut.y, cut.x - piece.x, cut.height});
            if (cut.right() < piece.right()) next.push_back({cut.right(), cut.y, piece.right() - cut.right(), cut.height});
        }
        std::swap(left, next);
        if (left.empty()) return true;
        if (left.size() > kMostPieces) return false;
    }
    return false;
}

}  // namespace

// From the top down: whatever lies wholly inside opaque fills drawn after it (one, or
// several together: a view's backdrop and the strips beside it) is covered. Only what is
// on the stage counts: nothing is drawn beyond its edge.
void DrawnPlaces::findCovered(const PixelRect& stage) {
    std::vector<PixelRect> above;
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
        PixelRect seen = meet(it->place, stage);
        bool hidden = false;
        for (auto& f : above)
            if (seen.empty() || inside(seen, f)) {
                hidden = true;
                break;
            }
        // Only a large place is worth looking at under several fills.
        if (!hidden && above.size() > 1 && seen.area() >= kSmallestFiller) hidden = coveredTogether(seen, above);
        if (hidden) {
            covered_.push_back(it->object);
            continue;
        }
        PixelRect most;
        for (auto& f : above) {
            PixelRect part = meet(seen, f);
            if (part.area() > most.area()) most = part;
        }
        if (most.area() >= kSmallestFiller) hidden_.emplace_back(it->object, most);
        if (it->fills.area() >= kSmallestFiller) above.push_back(it->fills);
    }
    fillers_ = std::move(above);
    std::sort(covered_.begin(), covered_.end());
}

bool DrawnPlaces::covers(const PixelRect& r) const {
    for (auto& f : fillers_)
        if (inside(r, f)) return true;
    return fillers_.size() > 1 && coveredTogether(r, fillers_);
}

std::vector<PixelRect> changedArea(const DrawnPlaces& before, const DrawnPlaces& now, const ChangeLog::Taken& changes,
                                   const PixelRect& frame) {
    if (frame.empty()) return {};
    if (changes.everything) return {frame};
    std::vector<PixelRect> rects;
    auto add = [&](const Rect* r) {
        if (!r) return;
        PixelRect p = meet(pixelsAround(*r), frame);
        if (!p.empty()) rects.push_back(p);
    };
    for (const void* o : changes.objects) {
        add(before.find(o));
        add(now.find(o));
    }
    mergeOverlaps(rects);
    // A glow touched by the redraw is drawn whole (it may reach further, once grown).
    for (bool grew = true; grew && !rects.empty();) {
        grew = false;
        for (const Rect& g : now.glows()) {
            PixelRect p = meet(pixelsAround(g), frame);
            bool touched = false, inside = false;
            for (auto& r : rects) {
                touched = touched || r.intersects(p);
                inside = inside || meet(r, p) == p;
            }
            if (touched && !inside) {
                rects.push_back(p);
                mergeOverlaps(rects);
                grew = true;
            }
        }
    }
    long area = 0;
    for (auto& r : rects) area += r.area();
    if (area > kWholeShare * static_cast<double>(frame.area())) return {frame};
    return rects;
}

}  // namespace rt

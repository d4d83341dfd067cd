/*
 * Keeps the ordered list of children and their links back to the parent in step, and decides which
 * object the pointer meets. The list shares ownership of the children, while a child's parent link
 * is a bare pointer, so both must change together. New children enter through attach, which first
 * takes them out of another parent by way of removeChildAt. Both dispatch events whose handlers
 * may rearrange the tree, so parent and position are looked up again after a dispatch.
 */
#include "platform/runtime/container.h"

#include <algorithm>

#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace rt {

Container::Container() = default;
Container::~Container() {
    // A child can outlive its container through another shared pointer, so its bare parent link is
    // cleared here, or it would dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

DisplayObjectPtr Container::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

// Parents hear before their children. The object must be owned by a shared pointer: `keep` holds
// it through handlers that may drop the last other reference, and the runtime is told of a removal
// only after the object's own handlers have run.
void notifyStage(DisplayObject& o, bool added) {
    auto keep = o.shared_from_this();
    Event e(added ? events::AddedToStage : events::RemovedFromStage);
    o.dispatchEvent(e);
    if (!added) {
        if (auto* r = Runtime::current()) r->objectRemovedFromStage(&o);
    }
    if (auto* c = dynamic_cast<Container*>(&o)) {
        auto kids = c->children();  // handlers may change the list
        for (auto& k : kids) notifyStage(*k, added);
    }
}

void Container::attach(const DisplayObjectPtr& child, int index) {
    // Refusing the container itself and its ancestors keeps the tree free of cycles, which would
    // make every walk up the parent links endless. The refusal is silent: addChild still returns
    // the child.
    if (!child || child.get() == this || child->isAncestorOf(this)) return;
    bool wasOnStage = child->onStage();
    if (child->parent_ == this) {
        // Moving within this container: no notices.
        auto it = std::find(children_.begin(), children_.end(), child);
        int from = static_cast<int>(it - children_.begin());
        children_.erase(it);
        // The index counts positions before the erase. With A, B, C, moving A to 3 becomes 2 and
        // gives B, C, A; moving A to 2 becomes 1 and gives B, A, C.
        if (index > from) --index;
        index = std::clamp(index, 0, numChildren());
        children_.insert(children_.begin() + index, child);
        // Only where it overlaps its neighbours can a new stacking order show.
        child->invalidate();
        return;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped after the removal above, since handlers run by it may have changed the length of
    // this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->invalidate();  // its own place draws, not all of this container's
    Event added(events::Added, true);
    child->dispatchEvent(added);
    // A handler of the added event may already have taken the child elsewhere; then this container
    // no longer speaks for it.
    if (!wasOnStage && child->parent_ == this) {
        if (Stage* s = stage()) {
            // Only a container can be or hold a clip still to run its first frame.
            if (child->asContainer()) s->noteJoined();
            notifyStage(*child, true);
        }
    }
}

DisplayObject* Container::addChild(const DisplayObjectPtr& child) {
    attach(child, numChildren());
    return child.get();
}

DisplayObject* Container::addChildAt(const DisplayObjectPtr& child, int index) {
    attach(child, index);
    return child.get();
}

void Container::insertChild(const DisplayObjectPtr& child, int index) { attach(child, index); }

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive through the handlers and after the erase, until the caller
    // has it.
    DisplayObjectPtr child = children_[index];
    Event removed(events::Removed, true);
    // Sent while the child is still in the list, so handlers see its parent and the event can
    // bubble through it.
    child->dispatchEvent(removed);
    bool wasOnStage = child->onStage();
    // A handler may have moved it already.
    int now = childIndex(child.get());
    // The child is returned even when a handler has already taken it out, so a non-null result
    // doesn't prove that this call did the erasing.
    if (now < 0) return child;
    if (wasOnStage) notifyStage(*child, false);
    now = childIndex(child.get());
    if (now < 0) return child;
    child->invalidate();  // while it is still in the tree: where it was draws anew
    children_.erase(children_.begin() + now);
    child->parent_ = nullptr;
    return child;
}

// Works from the end so the remaining children needn't shift. The count is read anew each round,
// so children added by handlers go as well.
void Container::removeChildren() {
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

int Container::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = childIndex(child);
    if (from < 0) return;
    // The child was found, so there is at least one entry and the upper bound can't fall below 0,
    // as std::clamp requires.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return;
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    // Here the index is the final position, unlike in attach: with A, B, C, moving A to 2 gives B,
    // C, A.
    children_.insert(children_.begin() + index, keep);
    keep->invalidate();
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
    int i = childIndex(a), j = childIndex(b);
    if (i < 0 || j < 0) return;
    std::swap(children_[i], children_[j]);
    a->invalidate();
    b->invalidate();
}

bool Container::contains(const DisplayObject* o) const { return isAncestorOf(o); }

DisplayObject* Container::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// Takes one name per round. For "gamecontainer.gameMc" the dot is at 13, so the first part is
// looked up here and the second, from 14, in the container found. Names in the middle must belong
// to containers; the last may be any object.
DisplayObject* Container::find(const std::string& path) const {
    const Container* at = this;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        DisplayObject* next = at->getChildByName(part);
        if (!next || dot == std::string::npos) return next;
        at = dynamic_cast<Container*>(next);
        if (!at) return nullptr;
        start = dot + 1;
    }
}

MovieClip* Container::clip(const std::string& path) const { return dynamic_cast<MovieClip*>(find(path)); }
TextField* Container::text(const std::string& path) const { return dynamic_cast<TextField*>(find(path)); }

namespace {
// Whether drawn content of o or of its subtree lies under a point in o's coordinates.
bool covers(const DisplayObject& o, Point local) {
    if (!o.visible()) return false;
    if (o.hitsContent(local)) return true;
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (auto& k : c->children())
            if (covers(*k, k->matrix().inverted().apply(local))) return true;
    return false;
}
}  // namespace

void Container::setClipRect(std::optional<Rect> r) {
    clipRect_ = r;
    invalidate();
}

// The point is in this container's coordinates. Hit names the target and ends the search;
// Propagate means content was met but nothing has claimed it yet, so the nearest mouse-enabled
// container above becomes the target; Miss lets the search go on to what lies beneath.
Pick Container::pick(Point local) {
    if (!visible()) return Pick::miss();
    if (clipRect_ && !clipRect_->contains(local.x, local.y)) return Pick::miss();
    if (!mouseChildren_) {
        // The children are content only: a hit on any of them is a hit on this container.
        for (auto& c : children_) {
            // Which child is covered makes no difference to the answer, so the order of this loop
            // doesn't matter.
            if (covers(*c, c->matrix().inverted().apply(local))) return mouseEnabled() ? Pick::hit(this) : Pick::miss();
        }
        return Pick::miss();
    }
    // From the last child down, because the last is drawn on top and must take the pointer first.
    for (int i = numChildren() - 1; i >= 0; --i) {
        const DisplayObjectPtr& c = children_[i];  // picking runs no code: no copy needed
        if (!c->visible()) continue;
        Pick p = c->pick(c->matrix().inverted().apply(local));
        if (p.kind == Pick::Kind::Hit) return p;
        // Content that was met blocks the siblings beneath it even when this container takes no
        // mouse: the claim passes upwards, not down the stack.
        if (p.kind == Pick::Kind::Propagate) return mouseEnabled() ? Pick::hit(this) : Pick::propagate();
    }
    return Pick::miss();
}

}  // namespace rt

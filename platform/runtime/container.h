// A display object that holds others: the order of children is the drawing order, the
// last child on top.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/display_object.h"

namespace rt {

class MovieClip;
class TextField;

class Container : public DisplayObject {
public:
    Container();
    ~Container() override;
    Container* asContainer() override { return this; }

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    DisplayObjectPtr childPtrAt(int index) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Adds on top; a child of another container (or of this one) moves here.
    DisplayObject* addChild(const DisplayObjectPtr& child);
    // Index is clamped to 0..numChildren.
    DisplayObject* addChildAt(const DisplayObjectPtr& child, int index);
    // Not a child: nothing happens and null comes back.
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    int childIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    bool contains(const DisplayObject* o) const;  // itself or a descendant

    // The first child with the name, or null.
    DisplayObject* getChildByName(const std::string& name) const;
    // A dotted path of names below this container ("gamecontainer.gameMc"), or null.
    DisplayObject* find(const std::string& path) const;
    // Typed look-ups; null when missing or of another kind.
    MovieClip* clip(const std::string& path) const;
    TextField* text(const std::string& path) const;

    // Only this rectangle (own coordinates) of the container is drawn and takes the pointer.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r);

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect contentBounds() const override { return {}; }
    Pick pick(Point local) override;

protected:
    // Inserts a child the timeline made, at a drawing position given by the timeline.
    void insertChild(const DisplayObjectPtr& child, int index);

private:
    void attach(const DisplayObjectPtr& child, int index);
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    std::optional<Rect> clipRect_;
};

// Dispatches added-to-stage / removed-from-stage notices to a subtree.
void notifyStage(DisplayObject& o, bool added);

}  // namespace rt

/*
 * Checks the display tree: moving children between parents, stage notices, change counters,
 * lifetime after removal, lookup by dotted names and bounds in different coordinate spaces.
 * Objects are owned through shared_ptr, while parent, root and lookups are compared as raw
 * pointers, so the tests check identity. Trees are joined to the runtime's stage where notices,
 * stage coordinates or stage() matter; other tests use loose objects. Within a test the steps
 * build on each other, so their order matters.
 */
#include "tests/runtime/fixture.h"

#include <functional>

#include "platform/runtime/text_field.h"

namespace rt::testing {
namespace {

class Tree : public RuntimeTest {};

TEST_F(Tree, AddChildReparents) {
    auto a = std::make_shared<MovieClip>(), b = std::make_shared<MovieClip>();
    auto c = std::make_shared<Shape>(), d = std::make_shared<Shape>();
    a->addChild(c);
    a->addChild(d);
    EXPECT_EQ(a->childIndex(c.get()), 0);
    a->addChild(c);  // already there: moves to the top
    EXPECT_EQ(a->childIndex(c.get()), 1);
    b->addChild(c);
    EXPECT_EQ(c->parent(), b.get());
    // Adding c to b also took it out of a, which leaves only d there.
    EXPECT_EQ(a->numChildren(), 1);
    // No cycles.
    b->addChild(a);
    // a already sits in b, so this would close a loop. The call changes nothing: b stays without a
    // parent, and below, a stays in b when added to itself.
    a->addChild(b);
    EXPECT_EQ(b->parent(), nullptr);
    a->addChild(a);
    EXPECT_EQ(a->parent(), b.get());
}

TEST_F(Tree, StageNotices) {
    auto outer = std::make_shared<MovieClip>(), inner = std::make_shared<MovieClip>();
    outer->addChild(inner);
    std::vector<std::string> seen;
    // The text is captured by value because the handler outlives this call's parameter; the list
    // is captured by reference so that all handlers write to one log.
    auto log = [&](std::string what) { return Handler([&seen, what](Event&) { seen.push_back(what); }); };
    outer->addEventListener(events::AddedToStage, log("outer+"));
    inner->addEventListener(events::AddedToStage, log("inner+"));
    inner->addEventListener(events::RemovedFromStage, log("inner-"));
    outer->addEventListener(events::Added, log("added"));
    runtime.stage().addChild(outer);
    runtime.stage().removeChild(outer.get());
    // The order is the point: "added" comes before the stage notices although its listener was
    // registered last, and the parent hears of the stage before its child.
    EXPECT_EQ(seen, (std::vector<std::string>{"added", "outer+", "inner+", "inner-"}));
}

TEST_F(Tree, RootIsTopBelowStage) {
    auto main = std::make_shared<MovieClip>(), level = std::make_shared<MovieClip>();
    auto art = std::make_shared<MovieClip>();
    main->addChild(level);
    level->addChild(art);
    EXPECT_EQ(art->root(), main.get());
    runtime.stage().addChild(main);
    // Joining the stage must not change the root: it is the topmost object under the stage, not
    // the stage itself.
    EXPECT_EQ(art->root(), main.get());
    EXPECT_EQ(art->stage(), &runtime.stage());
    EXPECT_EQ(main->root(), main.get());
}

TEST_F(Tree, ChangesCountUpTheTree) {
    auto room = std::make_shared<MovieClip>(), shelf = std::make_shared<MovieClip>();
    auto jar = std::make_shared<Shape>(), lamp = std::make_shared<Shape>();
    room->addChild(shelf);
    shelf->addChild(jar);
    room->addChild(lamp);
    runtime.stage().addChild(room);
    EXPECT_GT(jar->ownChange(), 0u);  // a new object is a change
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> change;
    };
    // The cases run in order on the same tree and no preparation is undone, so in the last one the
    // shelf is still hidden as well as the room being off the stage.
    const Case cases[] = {
        {"on the stage", [] {}, [&] { jar->setX(jar->x() + 1); }},
        {"inside a hidden clip", [&] { shelf->setVisible(false); }, [&] { jar->setY(jar->y() + 1); }},
        {"off the stage", [&] { runtime.stage().removeChild(room.get()); },
         [&] { jar->setRotation(jar->rotation() + 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Read after prepare(), whose own changes would otherwise count towards the result.
        auto before = DisplayObject::changeCount();
        auto roomOwn = room->ownChange(), lampAll = lamp->subtreeChange();
        c.change();
        EXPECT_GT(DisplayObject::changeCount(), before);
        // A change stamps the object with the new value of the shared counter, and its ancestors
        // take the same value as their subtree stamp.
        EXPECT_EQ(jar->ownChange(), DisplayObject::changeCount());
        const DisplayObject* upward[] = {jar.get(), shelf.get(), room.get()};
        for (const DisplayObject* o : upward) EXPECT_EQ(o->subtreeChange(), DisplayObject::changeCount());
        // What holds the change changed in it, not itself; a sibling not at all.
        EXPECT_EQ(room->ownChange(), roomOwn);
        EXPECT_EQ(lamp->subtreeChange(), lampAll);
    }
    // A new object (perhaps where a freed one was) is newer than anything counted before it.
    auto at = DisplayObject::changeCount();
    EXPECT_GT(std::make_shared<Shape>()->ownChange(), at);
}

TEST_F(Tree, DetachedIsHarmless) {
    std::weak_ptr<MovieClip> weak;
    {
        auto clip = onStage("plain");
        weak = clip;
        // From here the local pointer is the only owner; the calls below must work without a stage
        // or parent, and the clip is freed at the end of the block.
        runtime.stage().removeChild(clip.get());
        clip->gotoAndStop(3);
        clip->setX(5);
        clip->play();
    }
    EXPECT_TRUE(weak.expired());  // nothing else held it
    // A timer holding a detached clip keeps it usable.
    auto clip = onStage("plain");
    runtime.stage().removeChild(clip.get());
    bool ran = false;
    // Captures clip by value: after the reset below, this copy is what keeps the clip alive until
    // the timeout runs at 10 ms.
    runtime.setTimeout([clip, &ran] { clip->gotoAndStop(2); ran = clip->currentFrame() == 2; }, 10);
    weak = clip;
    clip.reset();
    runtime.advanceBy(20'000);
    EXPECT_TRUE(ran);
}

TEST_F(Tree, DottedLookup) {
    auto a = std::make_shared<MovieClip>(), b = std::make_shared<MovieClip>();
    auto t = std::make_shared<TextField>();
    a->setName("gamecontainer");
    b->setName("gameMc");
    t->setName("timeText");
    auto top = std::make_shared<MovieClip>();
    top->addChild(a);
    a->addChild(b);
    b->addChild(t);
    EXPECT_EQ(top->find("gamecontainer.gameMc"), b.get());
    EXPECT_EQ(top->text("gamecontainer.gameMc.timeText"), t.get());
    EXPECT_EQ(top->clip("gamecontainer.gameMc.timeText"), nullptr);  // not a clip
    // A missing name in the middle ends the search with null, and an empty part between two dots
    // is not skipped over.
    EXPECT_EQ(top->find("gamecontainer.nothing.timeText"), nullptr);
    EXPECT_EQ(top->find(""), nullptr);
    EXPECT_EQ(top->find("gamecontainer..gameMc"), nullptr);
}

TEST_F(Tree, BoundsInAnySpace) {
    auto outer = std::make_shared<MovieClip>(), inner = std::make_shared<MovieClip>();
    auto sq = movie->instantiate("square");
    inner->addChild(sq);
    outer->addChild(inner);
    runtime.stage().addChild(outer);
    outer->setX(100);
    inner->setX(10);
    inner->setScaleX(2);
    // In its own space a clip's position and scale do not count, so this is the bare 10 by 10
    // square. In outer's space it starts at 10 and is 20 wide; on the stage outer's 100 is added,
    // giving 110.
    EXPECT_EQ(inner->bounds(), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(inner->bounds(outer.get()), (Rect{10, 0, 20, 10}));
    EXPECT_EQ(sq->bounds(&runtime.stage()), (Rect{110, 0, 20, 10}));
    EXPECT_DOUBLE_EQ(inner->width(), 20);
    // Width is set through the scale: 40 over the unscaled 10 gives 4.
    inner->setWidth(40);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 4);
    // With the scale now 4, x is 100 + 10 + 4 * 5 = 130; y is neither moved nor scaled.
    Point g = sq->localToGlobal({5, 5});
    EXPECT_EQ(g, (Point{130, 5}));
    EXPECT_EQ(sq->globalToLocal(g), (Point{5, 5}));

    auto other = movie->instantiate("square");
    runtime.stage().addChild(other);
    // On the stage inner now spans x from 110 to 150, so a square at 149 overlaps it by one and
    // one at 151 just misses.
    other->setX(149);
    EXPECT_TRUE(other->hitTestObject(*inner));
    other->setX(151);
    EXPECT_FALSE(other->hitTestObject(*inner));
}

}  // namespace
}  // namespace rt::testing

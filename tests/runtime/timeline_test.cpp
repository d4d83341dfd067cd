#include "tests/runtime/fixture.h"

namespace rt::testing {
namespace {

class Timeline : public RuntimeTest {
protected:
    void SetUp() override {
        // "door" shows on frames 2..4, "lamp" on 1..5, "key" on 4..5 above the lamp.
        addClip("room", 5,
                {place(1, "square", "lamp", 1, 5), place(2, "square", "door", 2, 4, 30, 0),
                 place(3, "square", "key", 4, 5)},
                {{1, "start"}, {3, "open"}, {5, "end"}});
    }
    std::vector<std::string> childNames(const Container& c) {
        std::vector<std::string> n;
        for (auto& k : c.children()) n.push_back(k->name());
        return n;
    }
};

TEST_F(Timeline, FramesCountFromOne) {
    auto room = make("room");
    EXPECT_EQ(room->currentFrame(), 1);
    EXPECT_EQ(room->totalFrames(), 5);
    room->gotoAndStop(99);
    EXPECT_EQ(room->currentFrame(), 5);
    room->gotoAndStop(-3);
    EXPECT_EQ(room->currentFrame(), 1);
    room->gotoAndStop(4);
    EXPECT_EQ(room->currentLabel(), "open");
    EXPECT_EQ(room->currentFrameLabel(), "");
    room->gotoAndStop("end");
    EXPECT_EQ(room->currentFrame(), 5);
    EXPECT_EQ(room->currentFrameLabel(), "end");
}

TEST_F(Timeline, PlacementSpan) {
    auto room = make("room");
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"lamp"}));
    room->gotoAndStop(2);
    auto door = room->getChildByName("door")->self<DisplayObject>();
    door->setField("state", 7);
    room->gotoAndStop(4);  // still inside the span: the same instance
    EXPECT_EQ(room->getChildByName("door"), door.get());
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"lamp", "door", "key"}));
    room->gotoAndStop(5);
    EXPECT_EQ(room->getChildByName("door"), nullptr);
    EXPECT_EQ(door->parent(), nullptr);
    room->gotoAndStop(3);  // entered again: a new instance
    ASSERT_NE(room->getChildByName("door"), nullptr);
    EXPECT_NE(room->getChildByName("door"), door.get());
    EXPECT_TRUE(room->getChildByName("door")->field("state").isUndefined());
}

TEST_F(Timeline, CodeTakesOver) {
    auto room = make("room");
    room->gotoAndStop(2);
    auto* door = room->getChildByName("door");
    EXPECT_EQ(door->x(), 30);
    door->setX(99);
    room->gotoAndStop(3);
    EXPECT_EQ(room->getChildByName("door")->x(), 99);

    // Removed by code: stays away inside the span, comes back on a new entry.
    room->removeChild(room->getChildByName("door"));
    room->gotoAndStop(4);
    EXPECT_EQ(room->getChildByName("door"), nullptr);
    room->gotoAndStop(1);
    room->gotoAndStop(2);
    ASSERT_NE(room->getChildByName("door"), nullptr);
    EXPECT_EQ(room->getChildByName("door")->x(), 30);

    // Moved to another container by code: left there, not copied.
    auto other = std::make_shared<MovieClip>();
    other->addChild(room->getChildByName("door")->self<DisplayObject>());
    room->gotoAndStop(3);
    EXPECT_EQ(room->getChildByName("door"), nullptr);
    EXPECT_NE(other->getChildByName("door"), nullptr);
}

TEST_F(Timeline, DepthOrder) {
    auto room = make("room");
    auto mine = std::make_shared<Shape>();
    mine->setName("mine");
    room->addChild(mine);
    room->gotoAndStop(4);  // door (depth 2) and key (3) arrive between lamp and mine
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"lamp", "door", "key", "mine"}));
}

TEST_F(Timeline, GoToRunsScriptAtOnce) {
    auto room = make("room");
    std::vector<std::string> log;
    room->addFrameScript(3, [&] {
        log.push_back("script3 door=" + std::to_string(room->getChildByName("door") != nullptr));
    });
    room->gotoAndStop("open");
    log.push_back("after");
    EXPECT_EQ(log, (std::vector<std::string>{"script3 door=1", "after"}));
}

TEST_F(Timeline, GoToRunsFirstScriptsOfNewClipsAfterMove) {
    addClip("widget", 2);
    addClip("host", 2, {place(1, "widget", "w", 2, 2)});
    auto host = make("host");
    std::vector<std::string> log;
    host->addFrameScript(2, [&] {
        log.push_back("host2");
        // The new child's first script has not run yet, so wire it here as a handler would.
        host->clip("w")->addFrameScript(1, [&] { log.push_back("w1"); });
    });
    host->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"host2", "w1"}));
}

TEST_F(Timeline, GoToSameFrameIsNothing) {
    auto room = make("room");
    int runs = 0;
    room->addFrameScript(2, [&] { ++runs; });
    room->gotoAndStop(2);
    auto* door = room->getChildByName("door");
    room->gotoAndPlay(2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(room->isPlaying());
    EXPECT_EQ(room->getChildByName("door"), door);
}

TEST_F(Timeline, UnknownLabelStays) {
    auto room = make("room");
    room->gotoAndStop(3);
    trace::clearRecent();
    room->gotoAndStop("zoom99");
    EXPECT_EQ(room->currentFrame(), 3);
    ASSERT_FALSE(trace::recent().empty());
    EXPECT_NE(trace::recent().back().find("zoom99"), std::string::npos);
}

TEST_F(Timeline, FirstScriptRunsOnce) {
    auto a = make("room");
    int runs = 0;
    a->addFrameScript(1, [&] { ++runs; });
    frames(2);  // not on the stage yet
    EXPECT_EQ(runs, 0);
    runtime.stage().addChild(a);
    frames(1);
    EXPECT_EQ(runs, 1);
    // At its first go-to, before the move.
    auto b = make("room");
    std::vector<int> order;
    b->addFrameScript(1, [&] { order.push_back(1); });
    b->addFrameScript(3, [&] { order.push_back(3); });
    b->gotoAndStop(3);
    b->gotoAndStop(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1}));
}

TEST_F(Timeline, ScriptNesting) {
    auto room = make("room");
    room->addFrameScript(2, [&] { room->gotoAndStop(3); });
    room->addFrameScript(3, [&] { room->gotoAndStop(2); });
    trace::clearRecent();
    room->gotoAndStop(2);  // ping-pong without end: must stop
    EXPECT_FALSE(trace::recent().empty());
}

}  // namespace
}  // namespace rt::testing

namespace rt::testing {
namespace {

TEST_F(RuntimeTest, ClipThatHoldsItselfStopsBuilding) {
    addClip("mirror", 1, {place(1, "mirror", "again", 1, 1)});
    auto m = make("mirror");
    ASSERT_NE(m, nullptr);
    int depth = 0;
    for (Container* c = m.get(); c && c->numChildren() > 0; c = dynamic_cast<Container*>(c->childAt(0))) ++depth;
    EXPECT_LE(depth, 64);
}

}  // namespace
}  // namespace rt::testing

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

class NewClips : public RuntimeTest {
protected:
    void SetUp() override {
        // host frame 2 makes `w` (frames 1..3), which holds `g`; host frame 3 has neither.
        addClip("gadget", 1);
        addClip("widget", 3, {place(1, "gadget", "g", 1, 3)});
        addClip("host", 3, {place(1, "widget", "w", 2, 2)});
    }
};

// A view handler wires a start script on a new child's frame 1: it runs once, right after
// the handler, parents before their children, and not again at the next frame.
TEST_F(NewClips, NewClipScriptsAfterHandler) {
    auto host = onStage("host");
    frames(1);
    std::vector<std::string> log;
    host->addFrameScript(2, [&] {
        log.push_back("host2");
        auto* w = host->clip("w");
        w->stop();  // the handler holds the clip still; that runs no script
        w->addFrameScript(1, [&] { log.push_back("w1"); });
        w->clip("g")->addFrameScript(1, [&] { log.push_back("g1"); });
        log.push_back("handler done");
    });
    host->gotoAndStop(2);
    log.push_back("after");
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"host2", "handler done", "w1", "g1", "after"}));
}

// The handler leaves the view at once (a solved close-up returns to its room): the clips of
// the view it left run nothing, however deep they sit.
TEST_F(NewClips, NewClipsTakenAwayRunNothing) {
    auto host = onStage("host");
    std::vector<std::string> log;
    host->addFrameScript(2, [&] {
        host->clip("w")->addFrameScript(1, [&] { log.push_back("w1"); });
        host->clip("w")->clip("g")->addFrameScript(1, [&] { log.push_back("g1"); });
        host->gotoAndStop(3);
    });
    host->addFrameScript(3, [&] { log.push_back("host3"); });
    host->gotoAndStop(2);
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"host3"}));
    EXPECT_EQ(host->currentFrame(), 3);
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

    // A dial stepped past its ends stays there and runs nothing.
    int ends = 0;
    room->addFrameScript(1, [&] { ++ends; });
    room->addFrameScript(5, [&] { ++ends; });
    room->gotoAndStop(5);
    room->nextFrame();
    EXPECT_EQ(room->currentFrame(), 5);
    room->gotoAndStop(1);
    room->prevFrame();
    EXPECT_EQ(room->currentFrame(), 1);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(room->isPlaying());
}

// A clip resting on frame 1 that is played from frame 1 does not run that frame's script
// again: it starts playing, and the script of the next frame stops it there.
TEST_F(Timeline, PlayFromTheFrameShownRunsOnFromIt) {
    auto room = onStage("room");
    std::vector<int> seen;
    room->addFrameScript(1, [&] { room->stop(); seen.push_back(1); });
    room->addFrameScript(2, [&] { room->stop(); seen.push_back(2); });
    frames(1);
    room->gotoAndPlay(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(room->currentFrame(), 2);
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
    // However many quiet frames passed: a clip inside a group that joins the stage later.
    auto group = std::make_shared<Container>();
    auto inner = make("room");
    int innerRuns = 0;
    inner->addFrameScript(1, [&] { ++innerRuns; });
    group->addChild(inner);
    frames(3);
    runtime.stage().addChild(group);
    EXPECT_EQ(innerRuns, 0);
    frames(1);
    EXPECT_EQ(innerRuns, 1);
    // At its first go-to, before the move.
    auto b = make("room");
    std::vector<int> order;
    b->addFrameScript(1, [&] { order.push_back(1); });
    b->addFrameScript(3, [&] { order.push_back(3); });
    b->gotoAndStop(3);
    b->gotoAndStop(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1}));

    // The first script runs before the move; the go-to's own play holds after it, even when
    // the script stops the clip (a bar that holds still on frame 1 and is played from 2).
    for (bool viaGoTo : {true, false}) {
        auto bar = make("room");
        int stops = 0;
        bar->addFrameScript(1, [&] { bar->stop(); ++stops; });
        if (viaGoTo) bar->gotoAndPlay(2);
        else bar->play();
        EXPECT_EQ(stops, 1);
        EXPECT_TRUE(bar->isPlaying()) << (viaGoTo ? "gotoAndPlay" : "play");
    }
}

TEST_F(Timeline, OneScriptPerFrame) {
    addClip("bar", 4).actions[3] = {"stop"};
    auto bar = onStage("bar");
    frames(4);
    EXPECT_EQ(bar->currentFrame(), 3);  // the art's own stop
    EXPECT_FALSE(bar->isPlaying());

    // A script put on the frame replaces the art's stop; it runs on every arrival, by
    // playing (and when the loop comes back round) or by a go-to.
    std::vector<int> runs;
    bar->addFrameScript(3, [&] { runs.push_back(3); });
    bar->addFrameScript(1, [&] { runs.push_back(1); });
    bar->gotoAndPlay(2);
    frames(3);  // 3, 4, 1
    EXPECT_EQ(runs, (std::vector<int>{3, 1}));
    bar->addFrameScript(3, [&] { runs.push_back(30); });  // the newer one wins
    bar->gotoAndStop(3);
    bar->addFrameScript(1, nullptr);
    bar->gotoAndStop(1);
    EXPECT_EQ(runs, (std::vector<int>{3, 1, 30}));
    EXPECT_FALSE(bar->hasFrameScript(1));
}

// A script put on the frame an older clip already stands on waits for the clip's next
// arrival there.
TEST_F(Timeline, ScriptOnCurrentFrameWaits) {
    auto room = onStage("room");
    frames(1);  // its first script has had its turn
    room->stop();
    int runs = 0;
    room->addFrameScript(1, [&] { ++runs; });
    frames(3);
    room->gotoAndStop(1);
    EXPECT_EQ(runs, 0);
    room->gotoAndStop(2);
    room->gotoAndStop(1);
    EXPECT_EQ(runs, 1);

    room->gotoAndStop(4);
    room->addFrameScript(4, [&] { ++runs; });
    room->play();
    frames(4);  // 5, 1, 2, 3: not yet back
    EXPECT_EQ(runs, 2);  // passing frame 1 ran its script
    frames(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(Timeline, ScriptNesting) {
    // A close-up whose lock is already open: the lock's start script sends it to its last
    // frame, whose script returns the art clip to the room at once. Each inner go-to runs
    // its scripts before the code after it goes on.
    addClip("lock", 3);
    addClip("roomClip", 1);
    addClip("art", 3, {place(1, "lock", "mc", 2, 2), place(1, "roomClip", "room", 3, 3)});
    auto art = onStage("art");
    std::vector<std::string> log;
    art->addFrameScript(2, [&] {
        log.push_back("zoom5");
        auto* mc = art->clip("mc");
        mc->stop();
        mc->addFrameScript(1, [&log, mc] {
            log.push_back("start");
            mc->gotoAndStop(3);
            log.push_back("start sees frame " + std::to_string(mc->currentFrame()));
        });
        mc->addFrameScript(3, [&] {
            log.push_back("stop");
            art->gotoAndStop(3);
            log.push_back("stop sees art on " + std::to_string(art->currentFrame()));
        });
    });
    art->addFrameScript(3, [&] {
        log.push_back("main1");
        art->clip("room")->addFrameScript(1, [&] { log.push_back("room1"); });
    });
    art->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zoom5", "start", "stop", "main1", "room1", "stop sees art on 3",
                                             "start sees frame 3"}));
    EXPECT_EQ(art->clip("mc"), nullptr);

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

namespace rt::testing {
namespace {

// A clip released gives back every child and its symbol's placements, keeping its timeline's
// outline, frame, scripts and fields; rebuilt from the symbol read again, it shows the frame
// it stood on and runs no script.
TEST_F(Timeline, ReleasedClipKeepsItsOutlineAndIsRebuiltOnTheFrameItStandsOn) {
    auto room = onStage("room");
    room->gotoAndStop(4);
    int scriptRuns = 0;
    room->addFrameScript(3, [&] { ++scriptRuns; });
    room->addFrameScript(4, [&] { ++scriptRuns; });
    room->addChild(make("plain"));  // code's own child goes too
    room->setField("state", 7);
    std::weak_ptr<DisplayObject> key = room->getChildByName("key")->self<DisplayObject>();
    std::weak_ptr<const Symbol> placements = movie->symbols.at("room");
    auto held = movie->symbols.at("room");
    movie->symbols.erase("room");  // the movie's own hold: only the clip's is left
    held.reset();
    room->play();
    room->releaseInstances();
    EXPECT_TRUE(room->released());
    EXPECT_EQ(room->numChildren(), 0);
    EXPECT_TRUE(key.expired());
    EXPECT_TRUE(placements.expired()) << "the clip keeps only an outline of its symbol";
    EXPECT_FALSE(room->isPlaying());
    EXPECT_EQ(room->currentFrame(), 4);
    EXPECT_EQ(room->totalFrames(), 5);
    EXPECT_EQ(room->currentLabel(), "open");
    EXPECT_EQ(room->frameOfLabel("end"), 5);
    EXPECT_EQ(room->field("state").toInt(), 7);
    frames(3);
    EXPECT_EQ(room->currentFrame(), 4);

    // The same symbol read again.
    addClip("room", 5,
            {place(1, "square", "lamp", 1, 5), place(2, "square", "door", 2, 4, 30, 0), place(3, "square", "key", 4, 5)},
            {{1, "start"}, {3, "open"}, {5, "end"}});
    room->rebuild(movie->symbols.at("room"));
    EXPECT_FALSE(room->released());
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"lamp", "door", "key"}));
    EXPECT_EQ(room->getChildByName("door")->x(), 30);
    EXPECT_EQ(scriptRuns, 0);
    room->gotoAndStop(3);
    EXPECT_EQ(scriptRuns, 1) << "the scripts added before stay";
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"lamp", "door"}));
}

}  // namespace
}  // namespace rt::testing

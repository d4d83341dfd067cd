#include "tests/runtime/fixture.h"

#include "platform/runtime/timer.h"
#include "platform/runtime/tween.h"

namespace rt::testing {
namespace {

class Frames : public RuntimeTest {
protected:
    // A frame handler that sends the clip to frame 4 when it reaches frame 2.
    void listenerMovesTo4(const MovieClipPtr& p) {
        MovieClip* clip = p.get();  // not the shared pointer: the clip would hold itself
        p->addEventListener(events::EnterFrame, Handler([clip](Event&) {
            if (clip->currentFrame() == 2) clip->gotoAndStop(4);
        }));
    }
};

TEST_F(Frames, TickOrder) {
    addClip("child", 3);
    addClip("parent", 3, {place(1, "child", "late", 2, 3)});
    auto p = onStage("parent");
    std::vector<std::string> log;
    auto listener = std::make_shared<MovieClip>();  // off the stage: still gets the frame event
    listener->addEventListener(events::EnterFrame, Handler([&](Event&) {
        log.push_back("enter p=" + std::to_string(p->currentFrame()));
    }));
    p->addFrameScript(2, [&] {
        log.push_back("script p=2");
        // The child this step made is new: its first script runs after this one, this frame.
        p->clip("late")->addFrameScript(1, [&] { log.push_back("late1"); });
    });
    p->addFrameScript(1, [&] { log.push_back("script p=1"); });
    frames(1);  // frame 1: first scripts only; nothing moves yet
    EXPECT_EQ(log, (std::vector<std::string>{"enter p=1", "script p=1"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter p=2", "script p=2", "late1"}));
    // The child made in this step did not advance in it.
    EXPECT_EQ(p->clip("late")->currentFrame(), 1);
    log.clear();
    frames(2);
    EXPECT_EQ(p->currentFrame(), 1);  // looped, and arriving at frame 1 ran its script again
    EXPECT_EQ(log, (std::vector<std::string>{"enter p=3", "enter p=1", "script p=1"}));
    EXPECT_EQ(p->clip("late"), nullptr);
}

// Tweens move after the clips, on the frame event: a completion that plays a clip from a
// frame leaves it on that frame for this frame's drawing, its new clips wait for the next
// frame, and a frame listener sees the tween's value of this frame.
TEST_F(Frames, TweensMoveAfterClips) {
    addClip("spark", 3);
    addClip("reveal", 4, {place(1, "spark", "spark", 2, 4)});
    auto reveal = onStage("reveal");
    reveal->stop();
    auto flier = onStage("plain");
    flier->stop();
    bool done = false;
    Tween::to(flier, 0.1, {{"x", 50}}, ease::linear, [&] {
        done = true;
        reveal->gotoAndPlay(2);
    });
    double seen = -1;
    auto listener = std::make_shared<MovieClip>();
    listener->addEventListener(events::EnterFrame, Handler([&](Event&) { seen = flier->x(); }));
    for (int i = 0; i < 10 && !done; ++i) frames(1);
    ASSERT_TRUE(done);
    EXPECT_EQ(seen, 50);
    EXPECT_EQ(reveal->currentFrame(), 2);
    EXPECT_EQ(reveal->clip("spark")->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(reveal->currentFrame(), 3);
    EXPECT_EQ(reveal->clip("spark")->currentFrame(), 2);
}

TEST_F(Frames, TickSkipsScriptOfClipMovedAgain) {
    auto p = onStage("plain");
    int runs2 = 0;
    p->addFrameScript(2, [&] { ++runs2; });
    listenerMovesTo4(p);
    frames(2);
    EXPECT_EQ(runs2, 0);
    EXPECT_EQ(p->currentFrame(), 4);
}

TEST_F(Frames, OneClock) {
    std::vector<std::string> log;
    auto p = onStage("plain");
    p->addEventListener(events::EnterFrame, Handler([&](Event&) { log.push_back("frame"); }));
    runtime.setTimeout([&] { log.push_back("timer"); }, 66.666);
    // Frames at 0, 33333, 66666 us; the timer is due at 66666 too and runs first.
    runtime.advanceTo(66'666);
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "frame", "timer", "frame"}));
    EXPECT_EQ(runtime.nowUs(), 66'666);
}

TEST_F(Frames, NoCatchUpBurst) {
    runtime.setCatchUp(false);
    auto p = onStage("plain");
    int n = 0;
    p->addEventListener(events::EnterFrame, Handler([&](Event&) { ++n; }));
    runtime.advanceTo(10'000'000);  // ten seconds late
    EXPECT_LE(n, 2);
    runtime.setCatchUp(true);
    n = 0;
    runtime.advanceBy(10'000'000);
    EXPECT_EQ(n, 300);
}

}  // namespace
}  // namespace rt::testing

#include "tests/runtime/fixture.h"

#include <algorithm>
#include <functional>
#include <utility>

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

// Clips started in a jumbled order (and some stopped and started again) move in display
// order: parents before their children, siblings in drawing order, as rearranged by code.
// Few and many playing clips alike.
TEST_F(Frames, PlayingWhenFrameStarts) {
    addClip("spin", 3);
    for (int inner : {3, 40}) {
        SCOPED_TRACE("clips inside the holder: " + std::to_string(inner));
        std::vector<std::string> log;
        auto named = [&](const std::string& name) {
            auto c = make("spin");
            c->setName(name);
            c->addFrameScript(2, [&log, name] { log.push_back(name); });
            return c;
        };
        // Made last to first, so the order they started in is the reverse of the display's.
        std::vector<MovieClipPtr> inside;
        for (int i = inner; i-- > 0;) inside.push_back(named("in" + std::to_string(i)));
        std::reverse(inside.begin(), inside.end());
        auto after = named("after");
        auto holder = named("holder");
        auto before = named("before");
        for (auto& c : inside) holder->addChild(c);
        runtime.stage().addChild(before);
        runtime.stage().addChild(holder);
        runtime.stage().addChild(after);
        frames(1);  // first scripts
        before->stop();
        inside[0]->stop();
        before->play();
        inside[0]->play();
        holder->setChildIndex(inside[1].get(), 0);  // in1 now draws first, below in0
        frames(1);
        std::vector<std::string> want = {"before", "holder", "in1", "in0"};
        for (int i = 2; i < inner; ++i) want.push_back("in" + std::to_string(i));
        want.push_back("after");
        EXPECT_EQ(log, want);
        runtime.stage().removeChildren();
    }

    // Code that runs in the clips' step (here a handler of the instance the step made) can
    // stop a clip or take it off the stage before its turn; one it starts waits a frame.
    addClip("maker", 3, {place(1, "square", "made", 2, 3)});
    auto maker = onStage("maker");
    auto waiting = onStage("spin");
    auto stopped = onStage("spin");
    auto leaving = onStage("spin");
    waiting->stop();
    frames(1);
    bool once = false;
    maker->addEventListener(events::Added, Handler([&](Event&) {
        if (std::exchange(once, true)) return;
        waiting->play();
        stopped->stop();
        runtime.stage().removeChild(leaving.get());
    }));
    frames(1);
    EXPECT_EQ(maker->currentFrame(), 2);
    EXPECT_EQ(waiting->currentFrame(), 1);
    EXPECT_EQ(stopped->currentFrame(), 1);
    EXPECT_EQ(leaving->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(waiting->currentFrame(), 2);
    EXPECT_EQ(leaving->currentFrame(), 1);
    // A playing clip let go while the frames go on is forgotten with it.
    leaving.reset();
    runtime.stage().removeChild(waiting.get());
    waiting.reset();
    frames(3);
    EXPECT_EQ(maker->currentFrame(), 3);
}

// The host may sleep through frames only when they can do nothing; each kind of work keeps
// frames due.
TEST_F(Frames, IdleFramesWait) {
    addClip("still", 1);
    struct Case {
        const char* what;
        std::function<void(Runtime&, std::vector<MovieClipPtr>&)> setUp;
        bool work;
    };
    const std::vector<Case> cases = {
        {"a stopped clip and a one-frame clip on the stage, a playing clip off it",
         [&](Runtime& r, auto& keep) {
             keep = {make("plain"), make("still"), make("plain")};
             r.stage().addChild(keep[0]);
             r.stage().addChild(keep[1]);
             r.stepFrame();
             keep[0]->stop();
         },
         false},
        {"a clip playing on the stage",
         [&](Runtime& r, auto& keep) {
             keep = {make("plain")};
             r.stage().addChild(keep[0]);
             r.stepFrame();
         },
         true},
        {"a stopped clip new on the stage (its first script is due)",
         [&](Runtime& r, auto& keep) {
             keep = {make("plain")};
             keep[0]->stop();
             r.stage().addChild(keep[0]);
         },
         true},
        {"a tween of a clip off the stage",
         [&](Runtime&, auto& keep) {
             keep = {make("still")};
             Tween::to(keep[0], 1, {{"x", 50}});
         },
         true},
        {"a frame listener off the stage",
         [&](Runtime&, auto& keep) {
             keep = {make("still")};
             keep[0]->addEventListener(events::EnterFrame, Handler([](Event&) {}));
         },
         true},
        {"a posted call", [&](Runtime& r, auto&) { r.post([] {}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime r(100, 100, 30);
        r.setCatchUp(true);
        std::vector<MovieClipPtr> keep;
        c.setUp(r, keep);
        r.setTimeout([] {}, 500);
        EXPECT_EQ(r.frameHasWork(), c.work);
        EXPECT_EQ(r.nextWorkUs(), c.work ? r.nextFrameUs() : r.nowUs() + 500'000);
    }

    // Frames slept through run when the clock next moves, each at its turn before the timer
    // that woke the host: a clip the timer starts moves from the frame after it.
    auto clip = onStage("plain");
    frames(1);
    clip->stop();
    ASSERT_FALSE(runtime.frameHasWork());
    std::uint64_t before = runtime.frameCount();
    runtime.setTimeout([&] { clip->play(); }, 100);
    std::int64_t due = runtime.nextWorkUs();
    EXPECT_EQ(due, runtime.nowUs() + 100'000);
    runtime.advanceTo(due);
    EXPECT_EQ(runtime.frameCount(), before + 3);  // at 33, 67 and 100 ms, then the timer
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(runtime.frameHasWork());
    runtime.stepFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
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

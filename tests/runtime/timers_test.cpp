/*
 * Drives timers, intervals, timeouts and tweens on the fixture's simulated clock. Time passes
 * where a test calls advanceBy or advanceTo, which take microseconds; timer delays are in
 * milliseconds and tween durations in seconds. Callbacks write to captured locals, which the
 * expectations read after each advance.
 */
#include "tests/runtime/fixture.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/runtime/timer.h"
#include "platform/runtime/tween.h"

namespace rt::testing {
namespace {

class Timers : public RuntimeTest {};

// A delay worked out from a saved time may be anything: it is checked before it becomes the
// clock's microseconds (a wait past any int64 was undefined behaviour).
TEST_F(Timers, ADelayIsCheckedBeforeItIsConverted) {
    constexpr std::int64_t century = 100LL * 365 * 24 * 3600 * 1'000'000;
    // Milliseconds in, microseconds out: 1.5 gives 1500. Negative values and NaN become 0, and
    // what is too large stops at 3.1536e15, which an int64 holds easily.
    const std::pair<double, std::int64_t> cases[] = {
        {1.5, 1500}, {0, 0}, {-20, 0}, {std::nan(""), 0}, {-1e308, 0}, {1e300, century},
        {std::numeric_limits<double>::infinity(), century},
    };
    for (auto [ms, us] : cases) EXPECT_EQ(Runtime::timerMicros(ms), us) << ms;
    int fired = 0;
    auto t = Timer::create(9e21, 1);
    t->addEventListener(events::Timer, Handler([&](Event&) { ++fired; }));
    t->start();
    runtime.advanceBy(1'000'000'000);
    EXPECT_EQ(fired, 0);
    // A started timer stays alive without an owner, and this handler refers to a local, so it is
    // stopped before the test returns.
    t->stop();
}

TEST_F(Timers, TimersKeepTime) {
    std::vector<std::int64_t> at;
    int id = runtime.setInterval([&] {
        at.push_back(runtime.nowUs());
        runtime.advanceBy(0);  // a slow handler does not shift the period
    }, 100);
    runtime.advanceTo(350'000);
    EXPECT_EQ(at, (std::vector<std::int64_t>{100'000, 200'000, 300'000}));
    runtime.clearInterval(id);
    runtime.advanceBy(1'000'000);
    EXPECT_EQ(at.size(), 3u);

    int zero = 0;
    runtime.setTimeout([&] { ++zero; }, 0);
    runtime.advanceBy(999);
    EXPECT_EQ(zero, 0);  // at least a millisecond
    runtime.advanceBy(1);
    EXPECT_EQ(zero, 1);

    // A running Timer nobody holds still runs; stopping lets it go.
    int ticks = 0;
    std::weak_ptr<Timer> weak;
    {
        auto t = Timer::create(30000);
        t->addEventListener(events::Timer, Handler([&](Event&) { ++ticks; }));
        t->start();
        weak = t;
    }
    // 90 seconds are three periods of 30,000 ms; the tick due exactly at the end is included.
    runtime.advanceBy(90'000'000);
    EXPECT_EQ(ticks, 3);
    ASSERT_FALSE(weak.expired());
    // The pointer from lock() dies with this statement, so the next check sees whether anything
    // else still owns the timer.
    weak.lock()->stop();
    EXPECT_TRUE(weak.expired());
}

TEST_F(Timers, TimerRepeatCount) {
    auto t = Timer::create(100, 2);
    std::vector<std::string> log;
    // Captures t by reference: a copied shared_ptr in its own handler would keep the timer alive.
    // The count is already raised when the handler runs, hence "t1" first.
    t->addEventListener(events::Timer, Handler([&](Event&) { log.push_back("t" + std::to_string(t->currentCount())); }));
    t->addEventListener(events::TimerComplete, Handler([&](Event&) { log.push_back("done"); }));
    t->start();
    runtime.advanceBy(1'000'000);
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "t2", "done"}));
    EXPECT_FALSE(t->running());
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
    t->start();
    runtime.advanceBy(150'000);
    EXPECT_EQ(t->currentCount(), 1);
}

TEST_F(Timers, TweenCompletes) {
    auto c = onStage("plain");
    int done = 0;
    Tween::to(c, 0.8, {{"x", 400}, {"scaleX", 5}}, ease::quadOut, [&] { ++done; });
    runtime.advanceBy(400'000);
    EXPECT_GT(c->x(), 200);  // ease-out: past half way at half time
    EXPECT_LT(c->x(), 400);
    // 900 ms in total, past the 800 ms duration: x must land on 400 exactly.
    runtime.advanceBy(500'000);
    EXPECT_EQ(c->x(), 400);
    EXPECT_EQ(c->scaleX(), 5);
    EXPECT_EQ(done, 1);
    runtime.advanceBy(500'000);
    EXPECT_EQ(done, 1);
}

TEST_F(Timers, TweenOverwrite) {
    auto c = onStage("plain");
    int first = 0, second = 0;
    Tween::to(c, 1, {{"x", 100}}, ease::linear, [&] { ++first; });
    Tween::to(c, 1, {{"y", 50}}, ease::linear);  // another property: both run
    runtime.advanceBy(500'000);
    // Takes over x halfway through the first tween. Both would end at one second, but the replaced
    // one never calls its callback, while the y tween runs on undisturbed.
    Tween::to(c, 0.5, {{"x", -100}}, ease::linear, [&] { ++second; });
    runtime.advanceBy(2'000'000);
    EXPECT_EQ(c->x(), -100);
    EXPECT_EQ(c->y(), 50);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace rt::testing

/*
 * Keeps one repeating entry in the runtime's schedule and turns each firing into a count and an
 * event; a nonzero id_ marks the timer as running.
 */
#include "platform/runtime/timer.h"

#include "platform/runtime/runtime.h"

namespace rt {

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() = default;

void Timer::start() {
    if (running()) return;
    auto* r = Runtime::current();
    if (!r) return;
    auto us = Runtime::timerMicros(delayMs_);
    std::weak_ptr<Timer> weak = self<Timer>();
    id_ = r->schedule(us, us, [weak] {
        if (auto t = weak.lock()) t->fire();
    }, self<Timer>());
}

void Timer::stop() {
    if (!running()) return;
    if (auto* r = Runtime::current()) r->clearTimer(id_);
    id_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delayMs_ = ms;
    if (running()) {
        stop();
        start();
    }
}

void Timer::fire() {
    auto keep = self<Timer>();
    ++count_;
    Event tick(events::Timer);
    dispatchEvent(tick);
    // A listener of the tick may have stopped the timer, hence the second look at running(). With
    // repeatCount_ 3, the third tick stops it before the completion event goes out.
    if (repeatCount_ > 0 && count_ >= repeatCount_ && running()) {
        stop();
        Event done(events::TimerComplete);
        dispatchEvent(done);
    }
}

}  // namespace rt

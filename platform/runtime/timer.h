// A timer object with a delay and a repeat count, sending "timer" at each tick and
// "timerComplete" after the last.
#pragma once

#include <memory>

#include "platform/runtime/object.h"

namespace rt {

class Timer : public Object {
public:
    // repeatCount 0 repeats without end.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0) {
        return std::make_shared<Timer>(delayMs, repeatCount);
    }

    void start();  // from the current count; a running timer is left alone
    void stop();
    void reset();  // stop, and the count back to 0
    bool running() const { return id_ != 0; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }
    double delay() const { return delayMs_; }
    // A running timer starts its wait over with the new delay.
    void setDelay(double ms);

private:
    void fire();
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    int id_ = 0;  // the runtime's schedule entry while running
};

}  // namespace rt

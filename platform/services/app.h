// The application itself: its version, and the notices of the player going idle and of the
// app losing or getting back the foreground. The host feeds it; the shell listens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/object.h"

namespace rt {

class App : public Object {
public:
    static App& instance();

    // The app's own version number, as the update feed compares it.
    std::string version() const { return version_; }
    void setVersion(std::string v) { version_ = std::move(v); }

    // Seconds without input after which "userIdle" is sent (once, until the next input).
    void setIdleThreshold(double seconds) { idleThresholdUs_ = static_cast<std::int64_t>(seconds * 1e6); }
    double idleThreshold() const { return idleThresholdUs_ / 1e6; }

    // Host side: input came in at time t; time moved to t (sends "userIdle" when due).
    void input(std::int64_t nowUs);
    void clock(std::int64_t nowUs);
    // Host side: the player counts as idle now, whatever the threshold (the driver's
    // "event idle"); the next input ends it as usual.
    void goIdle();
    // Host side: the window lost or got back the foreground.
    void deactivate();
    void activate();
    bool active() const { return active_; }

private:
    std::string version_ = "1.0";  // one dot: the update feed compares versions as numbers
    std::int64_t idleThresholdUs_ = 0;  // 0: no idle notices
    std::int64_t lastInputUs_ = 0;
    bool idleSent_ = false;
    bool active_ = true;
};

}  // namespace rt

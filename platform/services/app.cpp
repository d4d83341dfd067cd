/*
 * Keeps the app's idle and active states and dispatches an event only when one of them flips, so
 * repeated calls stay silent.
 */
#include "platform/services/app.h"

namespace rt {

App& App::instance() {
    static std::shared_ptr<App> app = std::make_shared<App>();
    return *app;
}

void App::input(std::int64_t nowUs) {
    lastInputUs_ = nowUs;
    if (idleSent_) {
        idleSent_ = false;
        Event e("userPresent");
        dispatchEvent(e);
    }
}

void App::clock(std::int64_t nowUs) {
    // A threshold of zero or less turns off the timed idle event; goIdle can still send it.
    if (idleThresholdUs_ <= 0 || idleSent_) return;
    if (nowUs - lastInputUs_ >= idleThresholdUs_) {
        idleSent_ = true;
        Event e(events::UserIdle);
        dispatchEvent(e);
    }
}

void App::goIdle() {
    if (idleSent_) return;
    idleSent_ = true;
    Event e(events::UserIdle);
    dispatchEvent(e);
}

void App::deactivate() {
    if (!active_) return;
    // Changed before the dispatch, so a listener calling deactivate again returns at once.
    active_ = false;
    Event e(events::Deactivate);
    dispatchEvent(e);
}

void App::activate() {
    if (active_) return;
    active_ = true;
    Event e(events::Activate);
    dispatchEvent(e);
}

}  // namespace rt

/*
 * Moves numeric properties of a display object from their present values to given ends. The
 * factory records the start values, takes those properties from older tweens and hands the new one
 * to the runtime; update() then derives each value from the clock alone, so uneven frames add no
 * drift.
 */
#include "platform/runtime/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/display_object.h"
#include "platform/runtime/runtime.h"

namespace rt {

namespace ease {
double linear(double t) { return t; }
double quadOut(double t) { return t * (2 - t); }
// At t = 1 the formula gives only about 0.999, so the end is returned outright.
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
}  // namespace ease

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds,
                                 std::vector<Value> values, Ease e, std::function<void()> onComplete) {
    auto t = std::make_shared<Tween>();
    if (!target) return t;
    t->target_ = target;
    t->ease_ = e ? e : ease::quadOut;
    t->onComplete_ = std::move(onComplete);
    std::vector<std::string> props;
    for (auto& v : values) {
        double from = target->property(v.property);
        // A property that reads as NaN gets no channel, and the others still run.
        if (std::isnan(from)) continue;
        t->channels_.push_back({v.property, from, v.to});
        props.push_back(v.property);
    }
    auto* r = Runtime::current();
    // Done before addTween, so the new tween cannot lose its own properties here.
    if (r) r->removeTweensOf(target.get(), props);
    t->startUs_ = r ? r->nowUs() : 0;
    t->durationUs_ = static_cast<std::int64_t>(std::max(0.0, seconds) * 1e6);
    if (t->durationUs_ == 0 || !r) {
        t->update(t->startUs_);
        return t;
    }
    r->addTween(t);
    return t;
}

void Tween::killTweensOf(const DisplayObject* target) {
    if (auto* r = Runtime::current()) r->removeTweensOf(target, {});
}

void Tween::kill() {
    active_ = false;
    onComplete_ = nullptr;
}

void Tween::dropProperties(const std::vector<std::string>& props) {
    // An empty list stands for every property, which killTweensOf relies on.
    if (props.empty()) {
        kill();
        return;
    }
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                   [&](const Channel& c) {
                                       return std::find(props.begin(), props.end(), c.property) != props.end();
                                   }),
                    channels_.end());
    if (channels_.empty()) kill();
}

const std::vector<std::string> Tween::properties() const {
    std::vector<std::string> out;
    for (auto& c : channels_) out.push_back(c.property);
    return out;
}

bool Tween::update(std::int64_t nowUs) {
    if (!active_) return true;
    double p = durationUs_ > 0 ? double(nowUs - startUs_) / double(durationUs_) : 1.0;
    p = std::clamp(p, 0.0, 1.0);
    // A quarter of the way, quadOut gives 0.4375, so a channel from 100 to 200 stands at 143.75.
    double e = p >= 1 ? 1.0 : ease_(p);
    // The completion callback may drop the last outside reference to this tween.
    auto keep = shared_from_this();
    for (auto& c : channels_) target_->setProperty(c.property, c.from + (c.to - c.from) * e);
    if (p < 1) return false;
    active_ = false;
    // Moved out first, so a callback that calls kill() does not destroy the function it is running
    // in.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
    return true;
}

}  // namespace rt

// Tweens: properties of a display object animated over time, in the manner of the tween
// library the game was written against (to(target, seconds, values, ease, onComplete)).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

// Progress 0..1 in, eased progress out.
using Ease = double (*)(double);
namespace ease {
double linear(double t);
double quadOut(double t);   // the library's default
double expoOut(double t);   // exponential ease-out
double quadInOut(double t);
}  // namespace ease

class Tween : public std::enable_shared_from_this<Tween> {
public:
    struct Value {
        std::string property;
        double to;
    };
    // Starts at once from the values the target has now. A new tween on a target takes the
    // properties it animates away from the target's older tweens (they keep the rest).
    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, double seconds,
                                     std::vector<Value> values, Ease e = ease::quadOut,
                                     std::function<void()> onComplete = {});
    // Kills every tween of the target (no completion calls).
    static void killTweensOf(const DisplayObject* target);

    void kill();
    bool active() const { return active_; }
    const DisplayObject* target() const { return target_.get(); }
    void dropProperties(const std::vector<std::string>& props);
    const std::vector<std::string> properties() const;

    // Runtime: moves the tween to the clock; true when it has ended (completion called).
    bool update(std::int64_t nowUs);

private:
    struct Channel {
        std::string property;
        double from, to;
    };
    std::shared_ptr<DisplayObject> target_;  // a running tween keeps its target alive
    std::vector<Channel> channels_;
    std::int64_t startUs_ = 0, durationUs_ = 0;
    Ease ease_ = ease::quadOut;
    std::function<void()> onComplete_;
    bool active_ = true;
};

}  // namespace rt

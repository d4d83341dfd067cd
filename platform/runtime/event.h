// Events and handler identities.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace rt {

class Object;
class DisplayObject;

namespace events {
inline constexpr const char* MouseDown = "mouseDown";
inline constexpr const char* MouseUp = "mouseUp";
inline constexpr const char* Click = "click";
inline constexpr const char* MouseMove = "mouseMove";
inline constexpr const char* MouseOver = "mouseOver";
inline constexpr const char* MouseOut = "mouseOut";
inline constexpr const char* MouseLeave = "mouseLeave";  // the pointer left the stage (stage only)
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* Added = "added";
inline constexpr const char* Removed = "removed";
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Timer = "timer";
inline constexpr const char* TimerComplete = "timerComplete";
inline constexpr const char* Complete = "complete";
inline constexpr const char* IoError = "ioError";
inline constexpr const char* Progress = "progress";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* UserIdle = "userIdle";
}  // namespace events

struct Event {
    explicit Event(std::string t, bool bubbles = false) : type(std::move(t)), bubbles(bubbles) {}
    virtual ~Event() = default;

    std::string type;
    bool bubbles = false;
    Object* target = nullptr;         // where the event was dispatched
    Object* currentTarget = nullptr;  // whose listener runs now
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }

    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;
};

struct MouseEvent : Event {
    using Event::Event;
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;  // in currentTarget's coordinates
};

// Loaded bytes (loaders), or any other numeric progress.
struct ProgressEvent : Event {
    using Event::Event;
    double bytesLoaded = 0, bytesTotal = 0;
};

struct TextEvent : Event {
    using Event::Event;
    std::string text;
};

// A handler with an identity: wiring the same handler to the same event of the same object
// twice leaves one wiring, so an identity (owner + member, or an explicit key) goes with it.
class Handler {
public:
    Handler() = default;
    // Anonymous: every wiring is distinct.
    Handler(std::function<void(Event&)> fn);  // NOLINT(implicit)
    // Identity by key (for lambdas that must not pile up).
    Handler(const void* owner, std::string key, std::function<void(Event&)> fn);

    // A member function of an object; skipped once the owner is gone.
    template <class T, class E>
    static Handler member(T* owner, void (T::*fn)(E&)) {
        Handler h;
        h.owner_ = owner;
        char bytes[sizeof(fn)];
        std::memcpy(bytes, &fn, sizeof(fn));
        h.key_.assign(bytes, sizeof(fn));
        std::weak_ptr<T> weak = std::static_pointer_cast<T>(owner->shared_from_this());
        h.fn_ = [weak, fn](Event& e) {
            if (auto o = weak.lock()) {
                if (auto* typed = dynamic_cast<E*>(&e)) ((*o).*fn)(*typed);
            }
        };
        return h;
    }
    template <class T>
    static Handler member(T* owner, void (T::*fn)()) {
        Handler h;
        h.owner_ = owner;
        char bytes[sizeof(fn)];
        std::memcpy(bytes, &fn, sizeof(fn));
        h.key_.assign(bytes, sizeof(fn));
        std::weak_ptr<T> weak = std::static_pointer_cast<T>(owner->shared_from_this());
        h.fn_ = [weak, fn](Event&) {
            if (auto o = weak.lock()) ((*o).*fn)();
        };
        return h;
    }

    bool sameAs(const Handler& o) const;
    void operator()(Event& e) const { if (fn_) fn_(e); }
    explicit operator bool() const { return bool(fn_); }

private:
    const void* owner_ = nullptr;
    std::string key_;
    std::uint64_t serial_ = 0;  // anonymous handlers
    std::function<void(Event&)> fn_;
};

}  // namespace rt

// The runtime: one clock, one event thread. It owns the stage, advances playing clips one
// frame per tick, sends the frame event, runs frame scripts, fires timers and tweens, and
// turns the host's pointer input into pointer events. The host (window or headless) only
// moves the clock and feeds input. Its rules are written down in docs/runtime.md.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/changes.h"
#include "platform/runtime/geom.h"

namespace rt {

class DisplayObject;
class MovieClip;
class Object;
class Stage;
class Timer;
class Tween;

class Runtime {
public:
    Runtime(double stageWidth, double stageHeight, double frameRate);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this thread (the last one made and not yet destroyed).
    static Runtime* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

    // ---- time ------------------------------------------------------------------------
    std::int64_t nowUs() const { return nowUs_; }
    // Milliseconds since the runtime started, as the scripts read the time.
    std::int64_t timerMs() const { return nowUs_ / 1000; }
    std::int64_t frameIntervalUs() const;
    std::int64_t nextFrameUs() const { return nextFrameUs_; }
    // The earliest moment something is due (a frame or a timer).
    std::int64_t nextDueUs() const;
    // Whether the next frame can do anything: a clip plays on the stage or waits there for
    // its first script, a tween runs, something listens for the frame event, or a call is
    // posted. A frame without work changes nothing but the count of frames.
    bool frameHasWork() const;
    // The earliest moment a host must move the clock for anything to happen: nextDueUs(),
    // or the next timer when frames have no work (they run when the clock next moves).
    std::int64_t nextWorkUs() const { return frameHasWork() ? nextDueUs() : nextTimerUs(); }
    // Moves the clock to t, running every frame and timer due on the way, in time order.
    // A window host that fell far behind skips frames rather than racing to catch up.
    void advanceTo(std::int64_t t);
    void advanceBy(std::int64_t us) { advanceTo(nowUs_ + us); }
    // Runs the next frame at once (the clock moves to its time).
    void stepFrame();
    std::uint64_t frameCount() const { return frames_; }
    // Keeps advanceTo from skipping frames (the headless host wants every frame).
    void setCatchUp(bool allFrames) { catchUp_ = allFrames; }

    // ---- timers ----------------------------------------------------------------------
    // A delay in milliseconds as the clock's microseconds, checked before it is converted:
    // not a number or below nothing is no wait, and a longer wait than a century (a delay
    // worked out from a saved time) waits a century, so the clock never overflows.
    static std::int64_t timerMicros(double ms);
    int setTimeout(std::function<void()> fn, double ms);
    int setInterval(std::function<void()> fn, double ms);
    void clearTimeout(int id) { clearTimer(id); }
    void clearInterval(int id) { clearTimer(id); }
    // Calls fn once the current event has been handled (before the next one).
    void post(std::function<void()> fn);

    // ---- input -----------------------------------------------------------------------
    // Pointer positions are in stage coordinates.
    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    // The pointer left the stage (the window lost it).
    void pointerLeave();
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return pointerDown_; }
    // The object under the pointer that would take a press (null: the stage).
    DisplayObject* targetAt(double x, double y);
    // Whether the pointer is over something in button mode (the host shows a hand).
    bool handCursor();

    void startDrag(MovieClip* clip, bool lockCenter, std::optional<Rect> bounds);
    void stopDrag(MovieClip* clip);
    MovieClip* dragged() const;

    // ---- drawing ---------------------------------------------------------------------
    // Grows whenever something visible changes; a host draws when it differs from the
    // value at its last drawing.
    std::uint64_t revision() const { return revision_; }
    void invalidate() {
        ++revision_;
        changes_.noteAll();
    }
    // Something visible about this object changed (it moved, changed frame or text, was
    // shown or hidden, put on or taken off the stage): its old and new places draw anew.
    void changed(const DisplayObject& o) {
        ++revision_;
        changes_.note(&o);
    }
    // The changes since the last call, for a host that draws only what changed.
    ChangeLog::Taken takeChanges() { return changes_.take(); }

    // ---- used by the display classes ------------------------------------------------
    void watchEnterFrame(Object* o);
    void addTween(const std::shared_ptr<Tween>& t);
    void removeTween(Tween* t);
    void removeTweensOf(const DisplayObject* target, const std::vector<std::string>& props);
    void queueFrameScript(MovieClip* clip);
    void objectRemovedFromStage(DisplayObject* o);

    // Runs fn with this runtime as the current one (tests with several runtimes).
    static void setCurrent(Runtime* r);

private:
    struct TimerEntry;
    void tick();
    // The clips on this stage that can move this frame, in display order.
    std::vector<std::shared_ptr<MovieClip>> movingClips();
    void runTimersDue(std::int64_t t);
    void runPosted();
    void broadcastEnterFrame();
    void runFrameScripts();
    void updateTweens();
    void updateDrag();
    void updateHover();
    void clearTimer(int id);
    std::int64_t nextTimerUs() const;

    std::shared_ptr<Stage> stage_;
    Runtime* previous_ = nullptr;
    std::int64_t nowUs_ = 0;
    std::int64_t nextFrameUs_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t revision_ = 1;
    ChangeLog changes_;
    bool catchUp_ = false;
    bool inTick_ = false;

    // Timers: one-shot and repeating calls, and Timer objects, by due time.
    struct Scheduled {
        int id;
        std::int64_t due;
        std::int64_t period;  // 0: once
        std::function<void()> fn;
        std::shared_ptr<Timer> timer;  // a running Timer is kept alive by the runtime
    };
    std::map<int, Scheduled> scheduled_;
    int nextTimerId_ = 1;
    std::vector<std::function<void()>> posted_;

    std::vector<std::weak_ptr<Object>> enterFrameWatch_;
    std::set<const Object*> enterFrameWatchSet_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    struct QueuedScript {
        std::weak_ptr<MovieClip> clip;
        int frame;
        std::uint64_t serial;
    };
    std::vector<QueuedScript> frameScripts_;

    Point pointer_;
    bool pointerDown_ = false;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> hover_;
    std::weak_ptr<MovieClip> drag_;
    Point dragOffset_;
    std::optional<Rect> dragBounds_;

    friend class Timer;
    int schedule(std::int64_t delayUs, std::int64_t periodUs, std::function<void()> fn,
                 std::shared_ptr<Timer> timer);
};

// The debug trace: diagnostics only, off unless the host turns it on. Tests read the lines.
namespace trace {
void enable(bool toStderr);
bool enabled();
void line(const std::string& text);
// The latest lines (kept whether or not printing is on, for tests and the driver).
std::vector<std::string> recent();
void clearRecent();
// A line the player must read even without the trace (a save that failed): always on
// standard error, after "escape: ", and kept with the trace's lines.
void tell(const std::string& text);
}  // namespace trace

}  // namespace rt

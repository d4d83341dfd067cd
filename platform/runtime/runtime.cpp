#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>

#include "platform/runtime/movie_clip.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/timer.h"
#include "platform/runtime/tween.h"

namespace rt {

namespace {
thread_local Runtime* g_current = nullptr;
constexpr std::int64_t kMinTimerUs = 1000;       // timers wait at least a millisecond
constexpr std::int64_t kMaxLagUs = 1'000'000;    // a window host this far behind skips frames
constexpr int kFrameOneRounds = 8;               // new clips made by new clips' first scripts

// One handler's fault must not take the game down: it goes to the trace and the event
// loop goes on.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        trace::line(std::string(what) + ": " + e.what());
    } catch (...) {
        trace::line(std::string(what) + ": unknown error");
    }
}

// Whether the object is on this stage: its topmost ancestor is the stage (found by
// address, without asking the type of the top).
bool under(const DisplayObject& o, const Stage* stage) {
    const DisplayObject* top = &o;
    while (top->parent()) top = top->parent();
    return top == stage;
}

// The clips that `keep` picks, in display order: a walk of the whole tree (for the clips
// still to run their first frame script, made only when something joined the stage).
void collectClips(DisplayObject& o, std::vector<MovieClipPtr>& out, bool (MovieClip::*keep)() const) {
    Container* k = o.asContainer();
    if (!k) return;
    MovieClip* c = o.asMovieClip();
    if (c && (c->*keep)()) out.push_back(c->self<MovieClip>());
    for (auto& child : k->children()) collectClips(*child, out, keep);
}

// Where an object stands in display order: the index of each ancestor among its siblings,
// from the stage down. A parent's place is a prefix of its children's, so it sorts first.
std::vector<int> displayPlace(const DisplayObject& o) {
    std::vector<int> place;
    for (const DisplayObject* at = &o; at->parent(); at = at->parent()) place.push_back(at->parent()->childIndex(at));
    std::reverse(place.begin(), place.end());
    return place;
}

// Up to this many moving clips are put in display order by their places; more, and one walk
// of the tree is cheaper than finding each one's place among its siblings.
constexpr std::size_t kSortMovingAtMost = 32;
}  // namespace

std::vector<MovieClipPtr> Runtime::movingClips() {
    std::vector<MovieClip*> here;
    for (MovieClip* c : MovieClip::moving())
        if (under(*c, stage_.get())) here.push_back(c);
    std::vector<MovieClipPtr> clips;
    if (here.size() > kSortMovingAtMost) {
        collectClips(*stage_, clips, &MovieClip::isMoving);
        return clips;
    }
    std::vector<std::pair<std::vector<int>, MovieClip*>> placed;
    placed.reserve(here.size());
    for (MovieClip* c : here) placed.emplace_back(displayPlace(*c), c);
    std::sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    clips.reserve(placed.size());
    for (auto& [place, c] : placed) clips.push_back(c->self<MovieClip>());
    return clips;
}

Runtime::Runtime(double stageWidth, double stageHeight, double frameRate)
    : stage_(std::make_shared<Stage>(stageWidth, stageHeight, frameRate)), previous_(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    Runtime* saved = g_current;
    g_current = this;  // destructors below may still ask for the runtime
    scheduled_.clear();
    tweens_.clear();
    posted_.clear();
    frameScripts_.clear();
    stage_->removeChildren();
    stage_.reset();
    g_current = saved == this ? previous_ : saved;
}

Runtime* Runtime::current() { return g_current; }
void Runtime::setCurrent(Runtime* r) { g_current = r; }

std::int64_t Runtime::frameIntervalUs() const {
    double fps = stage_->frameRate() > 0 ? stage_->frameRate() : 30;
    return static_cast<std::int64_t>(1'000'000.0 / fps);
}

std::int64_t Runtime::nextTimerUs() const {
    std::int64_t best = INT64_MAX;
    for (auto& [id, s] : scheduled_) best = std::min(best, s.due);
    return best;
}

std::int64_t Runtime::nextDueUs() const { return std::min(nextFrameUs_, nextTimerUs()); }

bool Runtime::frameHasWork() const {
    if (stage_->joinedSinceLook() || !posted_.empty() || !frameScripts_.empty()) return true;
    for (auto& t : tweens_)
        if (t->active()) return true;
    for (auto& w : enterFrameWatch_)
        if (auto o = w.lock(); o && o->hasEventListener(events::EnterFrame)) return true;
    for (MovieClip* c : MovieClip::moving())
        if (under(*c, stage_.get())) return true;
    return false;
}

void Runtime::advanceTo(std::int64_t t) {
    if (t < nowUs_) t = nowUs_;
    if (!catchUp_ && t - nextFrameUs_ > kMaxLagUs) {
        // Woken after a long sleep: no burst of frames and timers.
        std::int64_t skip = t - nextFrameUs_;
        nextFrameUs_ = t;
        for (auto& [id, s] : scheduled_)
            if (s.due < t - kMaxLagUs) s.due += skip;
    }
    while (true) {
        std::int64_t frame = nextFrameUs_;
        std::int64_t timer = nextTimerUs();
        std::int64_t next = std::min(frame, timer);
        if (next > t) break;
        nowUs_ = std::max(nowUs_, next);
        if (timer <= frame) {
            runTimersDue(next);
        } else {
            tick();
            nextFrameUs_ += frameIntervalUs();
        }
    }
    nowUs_ = t;
}

void Runtime::stepFrame() {
    // Timers due before the frame run first, as they would in real time.
    advanceTo(nextFrameUs_);
}

int Runtime::schedule(std::int64_t delayUs, std::int64_t periodUs, std::function<void()> fn,
                      std::shared_ptr<Timer> timer) {
    int id = nextTimerId_++;
    delayUs = std::max(delayUs, kMinTimerUs);
    if (periodUs) periodUs = std::max(periodUs, kMinTimerUs);
    scheduled_[id] = Scheduled{id, nowUs_ + delayUs, periodUs, std::move(fn), std::move(timer)};
    return id;
}

std::int64_t Runtime::timerMicros(double ms) {
    constexpr double kCenturyUs = 100.0 * 365 * 24 * 3600 * 1'000'000;
    double us = ms * 1000;
    if (!(us > 0)) return 0;
    return static_cast<std::int64_t>(std::min(us, kCenturyUs));
}

int Runtime::setTimeout(std::function<void()> fn, double ms) {
    return schedule(timerMicros(ms), 0, std::move(fn), nullptr);
}

int Runtime::setInterval(std::function<void()> fn, double ms) {
    auto us = timerMicros(ms);
    return schedule(us, us, std::move(fn), nullptr);
}

void Runtime::clearTimer(int id) { scheduled_.erase(id); }

void Runtime::runTimersDue(std::int64_t t) {
    // The earliest due entry (ties by the order they were made).
    auto it = std::min_element(scheduled_.begin(), scheduled_.end(), [](auto& a, auto& b) {
        return a.second.due != b.second.due ? a.second.due < b.second.due : a.first < b.first;
    });
    if (it == scheduled_.end() || it->second.due > t) return;
    auto fn = it->second.fn;
    auto keepTimer = it->second.timer;
    if (it->second.period > 0) it->second.due += it->second.period;
    else scheduled_.erase(it);
    guarded("timer", fn);
    runPosted();
}

void Runtime::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void Runtime::runPosted() {
    for (int round = 0; round < 100 && !posted_.empty(); ++round) {
        auto batch = std::move(posted_);
        posted_.clear();
        for (auto& fn : batch) guarded("posted call", fn);
    }
}

void Runtime::tick() {
    inTick_ = true;
    ++frames_;
    // The clips that play on the stage as the frame begins, in display order; one that code
    // starts during this step moves from the next frame.
    std::vector<MovieClipPtr> clips = movingClips();
    for (auto& c : clips) {
        if (!under(*c, stage_.get())) continue;  // taken off by an earlier step of this frame
        if (c->advance()) queueFrameScript(c.get());
    }
    // Tweens run on the frame event, after the clips moved: a completion that plays a clip
    // from a frame shows that frame, and the clips it makes wait for the next one.
    updateTweens();
    broadcastEnterFrame();
    runFrameScripts();
    runPosted();
    inTick_ = false;
}

void Runtime::queueFrameScript(MovieClip* clip) {
    frameScripts_.push_back({clip->self<MovieClip>(), clip->currentFrame(), clip->moveSerial()});
}

void Runtime::runFrameScripts() {
    auto queue = std::move(frameScripts_);
    frameScripts_.clear();
    for (auto& q : queue) {
        auto c = q.clip.lock();
        // A clip moved again since (by a go-to) has run that frame's script already.
        if (!c || c->currentFrame() != q.frame || c->moveSerial() != q.serial) continue;
        guarded("frame script", [&] { c->runFrameScript(); });
    }
    // With nothing joined to the stage since the last look, no walk of the tree is needed.
    for (int round = 0; round < kFrameOneRounds && stage_->takeJoined(); ++round) {
        std::vector<MovieClipPtr> pending;
        collectClips(*stage_, pending, &MovieClip::frameOnePending);
        if (pending.empty()) break;
        for (auto& c : pending)
            if (c->onStage()) guarded("frame script", [&] { c->runPendingFrameOne(); });
    }
}

void Runtime::watchEnterFrame(Object* o) {
    if (enterFrameWatchSet_.insert(o).second) enterFrameWatch_.push_back(o->weak_from_this());
}

void Runtime::broadcastEnterFrame() {
    std::vector<std::shared_ptr<Object>> live;
    std::vector<std::weak_ptr<Object>> keep;
    enterFrameWatchSet_.clear();
    for (auto& w : enterFrameWatch_) {
        auto o = w.lock();
        if (!o || !o->hasEventListener(events::EnterFrame)) continue;
        live.push_back(o);
        keep.push_back(w);
        enterFrameWatchSet_.insert(o.get());
    }
    enterFrameWatch_ = std::move(keep);
    for (auto& o : live) {
        Event e(events::EnterFrame);
        guarded("frame event", [&] { o->dispatchEvent(e); });
    }
}

void Runtime::addTween(const std::shared_ptr<Tween>& t) { tweens_.push_back(t); }

void Runtime::removeTween(Tween* t) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [t](auto& p) { return p.get() == t; }),
                  tweens_.end());
}

void Runtime::removeTweensOf(const DisplayObject* target, const std::vector<std::string>& props) {
    for (auto& t : tweens_)
        if (t->active() && t->target() == target) t->dropProperties(props);
}

void Runtime::updateTweens() {
    auto running = tweens_;
    for (auto& t : running) {
        if (!t->active()) continue;
        guarded("tween", [&] { t->update(nowUs_); });
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& p) { return !p->active(); }),
                  tweens_.end());
}


// ---- input -----------------------------------------------------------------------------

DisplayObject* Runtime::targetAt(double x, double y) {
    Pick p = stage_->pick({x, y});
    return p.target ? p.target : stage_.get();
}

namespace {
void sendMouse(DisplayObject* target, const char* type, Point at) {
    MouseEvent e(type, true);
    e.stageX = at.x;
    e.stageY = at.y;
    guarded(type, [&] { target->dispatchEvent(e); });
}
}  // namespace

void Runtime::pointerMove(double x, double y) {
    pointer_ = {x, y};
    // The target is what lay under the pointer before a dragged clip caught up with it, so a
    // move faster than the clip leaves it; the move's handlers see where it followed to.
    auto target = targetAt(x, y)->self<DisplayObject>();
    updateDrag();
    sendMouse(target.get(), events::MouseMove, pointer_);
    auto old = hover_.lock();
    if (old != target) {
        if (old) sendMouse(old.get(), events::MouseOut, pointer_);
        hover_ = target;
        sendMouse(target.get(), events::MouseOver, pointer_);
    }
    runPosted();
}

void Runtime::pointerDown(double x, double y) {
    pointer_ = {x, y};
    pointerDown_ = true;
    auto target = targetAt(x, y)->self<DisplayObject>();
    pressed_ = target;
    sendMouse(target.get(), events::MouseDown, pointer_);
    runPosted();
}

void Runtime::pointerUp(double x, double y) {
    pointer_ = {x, y};
    updateDrag();
    pointerDown_ = false;
    auto target = targetAt(x, y)->self<DisplayObject>();
    auto pressed = pressed_.lock();
    pressed_.reset();
    sendMouse(target.get(), events::MouseUp, pointer_);
    // A click is a press and a release on the same object.
    if (pressed && pressed == target) sendMouse(target.get(), events::Click, pointer_);
    runPosted();
}

void Runtime::pointerLeave() {
    Event e(events::MouseLeave);
    guarded("mouseLeave", [&] { stage_->dispatchEvent(e); });
    if (auto old = hover_.lock()) sendMouse(old.get(), events::MouseOut, pointer_);
    hover_.reset();
    runPosted();
}

bool Runtime::handCursor() {
    for (DisplayObject* o = targetAt(pointer_.x, pointer_.y); o; o = o->parent())
        if (o->buttonMode() && o->useHandCursor()) return true;
    return false;
}

void Runtime::startDrag(MovieClip* clip, bool lockCenter, std::optional<Rect> bounds) {
    drag_ = clip->self<MovieClip>();
    dragBounds_ = bounds;
    dragOffset_ = {0, 0};
    if (!lockCenter && clip->parent()) {
        Point p = clip->parent()->globalToLocal(pointer_);
        dragOffset_ = {clip->x() - p.x, clip->y() - p.y};
    }
    updateDrag();
}

void Runtime::stopDrag(MovieClip*) { drag_.reset(); }

MovieClip* Runtime::dragged() const { return drag_.lock().get(); }

void Runtime::updateDrag() {
    auto clip = drag_.lock();
    if (!clip || !clip->parent()) return;
    Point p = clip->parent()->globalToLocal(pointer_);
    double nx = p.x + dragOffset_.x, ny = p.y + dragOffset_.y;
    if (dragBounds_) {
        nx = std::clamp(nx, dragBounds_->x, std::max(dragBounds_->x, dragBounds_->right()));
        ny = std::clamp(ny, dragBounds_->y, std::max(dragBounds_->y, dragBounds_->bottom()));
    }
    clip->setX(nx);
    clip->setY(ny);
}

void Runtime::objectRemovedFromStage(DisplayObject*) {}

// ---- trace -----------------------------------------------------------------------------

namespace trace {
namespace {
bool g_print = false;
std::deque<std::string>& lines() {
    static std::deque<std::string> l;
    return l;
}
void keep(const std::string& text) {
    auto& l = lines();
    l.push_back(text);
    if (l.size() > 500) l.pop_front();
}
}  // namespace
void enable(bool toStderr) { g_print = toStderr; }
bool enabled() { return g_print; }
void line(const std::string& text) {
    if (g_print) std::fprintf(stderr, "%s\n", text.c_str());
    keep(text);
}
std::vector<std::string> recent() { return {lines().begin(), lines().end()}; }
void clearRecent() { lines().clear(); }
void tell(const std::string& text) {
    std::fprintf(stderr, "escape: %s\n", text.c_str());
    keep(text);  // said once, also with the trace on
}
}  // namespace trace

}  // namespace rt

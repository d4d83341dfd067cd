#include "platform/runtime/movie_clip.h"

#include <algorithm>

#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/sound.h"

namespace rt {

namespace {
// A frame script that goes to a frame whose script goes back, and so on, ends here.
constexpr int kMaxScriptNesting = 64;

const ClipDef& emptyClip() {
    static const ClipDef def;
    return def;
}

void collectPendingClips(DisplayObject& o, std::vector<MovieClipPtr>& out) {
    if (auto* c = dynamic_cast<MovieClip*>(&o)) {
        if (c->frameOnePending()) out.push_back(c->self<MovieClip>());
    }
    if (auto* k = dynamic_cast<Container*>(&o))
        for (auto& child : k->children()) collectPendingClips(*child, out);
}
// The top of the tree an object is in (the stage for everything shown).
const DisplayObject* treeTop(const DisplayObject& o) {
    const DisplayObject* t = &o;
    while (t->parent()) t = t->parent();
    return t;
}
// The clips that can move, kept as they start and stop rather than found by a walk each
// frame (after a sleep between frames, a walk over the tree waits on memory). Never freed:
// a clip that outlives everything else must still find it.
std::vector<MovieClip*>& movingClips() {
    thread_local auto* clips = new std::vector<MovieClip*>();
    return *clips;
}
void applyPlacementFlags(DisplayObject& o, const Placement& p) {
    if (p.mouseEnabled) o.setMouseEnabled(*p.mouseEnabled);
    if (p.buttonMode) o.setButtonMode(*p.buttonMode);
    if (auto* c = dynamic_cast<Container*>(&o))
        if (p.mouseChildren) c->setMouseChildren(*p.mouseChildren);
}
}  // namespace

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() {
    playing_ = false;
    relistMoving();
}

const std::vector<MovieClip*>& MovieClip::moving() { return movingClips(); }

void MovieClip::setPlaying(bool on) {
    if (playing_ == on) return;
    playing_ = on;
    relistMoving();
}

void MovieClip::relistMoving() {
    auto& clips = movingClips();
    bool moves = playing_ && totalFrames() > 1;
    if (moves == isMoving()) return;
    if (moves) {
        movingAt_ = clips.size();
        clips.push_back(this);
        return;
    }
    // Swapped with the last, so a clip leaves in constant time.
    clips[movingAt_] = clips.back();
    clips[movingAt_]->movingAt_ = movingAt_;
    clips.pop_back();
    movingAt_ = kNotMoving;
}

const ClipDef& MovieClip::def() const {
    if (symbol_)
        if (auto* d = std::get_if<ClipDef>(&symbol_->def)) return *d;
    return emptyClip();
}

std::shared_ptr<const Movie> MovieClip::movie() const {
    return symbol_ ? symbol_->movie.lock() : nullptr;
}

void MovieClip::build(std::shared_ptr<const Symbol> symbol) {
    symbol_ = std::move(symbol);
    slots_.clear();
    const ClipDef& d = def();
    if (d.clipRect) setClipRect(*d.clipRect);
    slots_.resize(d.placements.size());
    for (size_t i = 0; i < d.placements.size(); ++i) slots_[i].placement = &d.placements[i];
    currentFrame_ = 1;
    for (auto& [frame, actions] : d.actions) {
        for (auto& a : actions) {
            // The art's own actions sit in the frame's script slot, so a script added by
            // code replaces them.
            if (a == "stop") scripts_[frame] = [this] { stop(); };
            else if (a == "play") scripts_[frame] = [this] { play(); };
        }
    }
    relistMoving();
    reconcile(0, 1, nullptr);
}

void MovieClip::releaseInstances() {
    setPlaying(false);
    removeChildren();
    slots_ = std::vector<Slot>();  // its room goes too
    // Only the outline of the timeline stays: its placements went with the movie.
    if (symbol_) {
        const ClipDef& d = def();
        ClipDef outline;
        outline.className = d.className;
        outline.frames = d.frames;
        outline.labels = d.labels;
        auto kept = std::make_shared<Symbol>();
        kept->id = symbol_->id;
        kept->def = std::move(outline);
        symbol_ = std::move(kept);
    }
    released_ = true;
}

void MovieClip::rebuild(std::shared_ptr<const Symbol> symbol) {
    if (!released_ || !symbol) return;
    symbol_ = std::move(symbol);
    const ClipDef& d = def();
    slots_.assign(d.placements.size(), Slot{});
    for (size_t i = 0; i < d.placements.size(); ++i) slots_[i].placement = &d.placements[i];
    released_ = false;
    reconcile(0, currentFrame_, nullptr);
}

int MovieClip::totalFrames() const { return std::max(1, def().frames); }

std::string MovieClip::currentLabel() const {
    std::string label;
    for (auto& [frame, name] : def().labels)
        if (frame <= currentFrame_) label = name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& [frame, name] : def().labels)
        if (frame == currentFrame_) return name;
    return "";
}

const std::vector<std::pair<int, std::string>>& MovieClip::labels() const { return def().labels; }

int MovieClip::frameOfLabel(const std::string& label) const { return def().frameOfLabel(label); }

void MovieClip::play() {
    runPendingFrameOne();
    setPlaying(true);
}
void MovieClip::stop() { setPlaying(false); }

int MovieClip::resolveLabel(const std::string& label) const {
    int f = frameOfLabel(label);
    if (f == 0) trace::line("go-to: no label \"" + label + "\" in clip \"" + name() + "\"");
    return f;
}

void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }
void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }
void MovieClip::gotoAndStop(const std::string& label) {
    if (int f = resolveLabel(label)) goTo(f, false);
}
void MovieClip::gotoAndPlay(const std::string& label) {
    if (int f = resolveLabel(label)) goTo(f, true);
}
void MovieClip::nextFrame() { goTo(std::min(currentFrame_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { goTo(std::max(currentFrame_ - 1, 1), false); }

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) scripts_[frame] = std::move(script);
    else scripts_.erase(frame);
}

bool MovieClip::hasFrameScript(int frame) const { return scripts_.count(frame) > 0; }

void MovieClip::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (auto* r = Runtime::current()) r->startDrag(this, lockCenter, bounds);
}

void MovieClip::stopDrag() {
    if (auto* r = Runtime::current()) r->stopDrag(this);
}

void MovieClip::runFrameScript() {
    auto it = scripts_.find(currentFrame_);
    if (it == scripts_.end()) return;
    if (scriptDepth_ >= kMaxScriptNesting) {
        trace::line("frame scripts of clip \"" + name() + "\" nest too deep; stopped");
        return;
    }
    auto keep = self<MovieClip>();
    auto script = it->second;  // the script may replace itself
    ++scriptDepth_;
    script();
    --scriptDepth_;
}

void MovieClip::runPendingFrameOne() {
    if (!frameOnePending_) return;
    frameOnePending_ = false;
    if (currentFrame_ == 1) runFrameScript();
}

void MovieClip::goTo(int frame, bool play) {
    auto keep = self<MovieClip>();
    runPendingFrameOne();
    // After the first script: a stop() in it must not undo the play asked for here.
    setPlaying(play);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_) return;
    if (scriptDepth_ >= kMaxScriptNesting) {
        trace::line("go-to in clip \"" + name() + "\" nests too deep; stopped");
        return;
    }
    int from = currentFrame_;
    currentFrame_ = frame;
    ++moveSerial_;
    const DisplayObject* tree = treeTop(*this);
    std::vector<MovieClipPtr> created;
    reconcile(from, frame, &created);
    invalidate();
    playFrameSounds();
    runFrameScript();
    // A new clip that the script has taken out of the tree again (the view left at once)
    // must not arm anything from where it no longer is.
    for (auto& c : created)
        if (treeTop(*c) == tree) c->runPendingFrameOne();
}

bool MovieClip::advance() {
    if (!playing_ || frameOnePending_ || totalFrames() <= 1) return false;
    int from = currentFrame_;
    int to = from >= totalFrames() ? 1 : from + 1;
    currentFrame_ = to;
    ++moveSerial_;
    reconcile(from, to, nullptr);
    invalidate();
    playFrameSounds();
    return true;
}

void MovieClip::playFrameSounds() {
    auto it = def().sounds.find(currentFrame_);
    if (it == def().sounds.end()) return;
    for (auto& name : it->second) SoundSystem::instance().play(name);
}

int MovieClip::insertIndexFor(size_t slot) const {
    // Just above the nearest art below it, else just below the nearest art above it; code's
    // own children keep their places above the art they were added over.
    for (size_t i = slot; i-- > 0;) {
        auto inst = slots_[i].instance.lock();
        if (slots_[i].present && inst && inst->parent() == this) return childIndex(inst.get()) + 1;
    }
    for (size_t i = slot + 1; i < slots_.size(); ++i) {
        auto inst = slots_[i].instance.lock();
        if (slots_[i].present && inst && inst->parent() == this) return childIndex(inst.get());
    }
    return 0;
}

void MovieClip::reconcile(int from, int to, std::vector<MovieClipPtr>* created) {
    auto mov = movie();
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        const Placement& p = *s.placement;
        auto inst = s.instance.lock();
        bool mine = inst && inst->parent() == this;
        if (s.present && !mine) {  // code took it away
            s.present = false;
            s.instance.reset();
            s.detached = true;
        }
        if (p.activeOn(to)) {
            if (mine) {
                if (!inst->transformTouched()) {
                    Keyframe k = p.at(to);
                    inst->applyTimelineTransform(k.matrix, k.alpha, k.visible);
                }
                continue;
            }
            if (s.detached && p.activeOn(from)) continue;
            s.detached = false;
            if (!mov) continue;
            auto obj = mov->instantiate(p.symbol);
            if (!obj) {
                trace::line("clip \"" + name() + "\": no symbol \"" + p.symbol + "\"");
                continue;
            }
            obj->setName(p.name);
            obj->placement_ = &p;
            Keyframe k = p.at(to);
            obj->applyTimelineTransform(k.matrix, k.alpha, k.visible);
            applyPlacementFlags(*obj, p);
            insertChild(obj, insertIndexFor(i));
            s.instance = obj;
            s.present = true;
            if (created) collectPendingClips(*obj, *created);
        } else {
            if (mine) removeChild(inst.get());
            s.instance.reset();
            s.present = false;
            s.detached = false;
        }
    }
}

}  // namespace rt

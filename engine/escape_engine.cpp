// Binding a level object to its art clip, the label scan, the common duties of view
// handlers, input off and on, sounds and delayed steps.
#include "engine/escape_engine.h"

#include <algorithm>

#include "engine/scroll_bar.h"
#include "engine/sound_panel.h"
#include "engine/sounds.h"
#include "platform/runtime/runtime.h"
#include "platform/host/session.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace engine {

namespace {
rt::Storage* g_storage = nullptr;
}  // namespace

void EscapeEngine::setStorage(rt::Storage* s) { g_storage = s; }

rt::Storage* EscapeEngine::storage() {
    if (g_storage) return g_storage;
    if (auto* s = rt::Session::current()) return &s->storage();
    return nullptr;
}

EscapeEngine::EscapeEngine(int levelNumber) : sharedobj(amf3::makeObject()), levelNumber_(levelNumber) {}

EscapeEngine::~EscapeEngine() {
    if (auto* r = rt::Runtime::current()) {
        for (auto& [t, step] : pending_) r->clearTimeout(t);
        if (id) r->clearInterval(id);
    }
}

std::string EscapeEngine::fileName() const { return "917Vantor" + std::to_string(levelNumber_) + ".conf"; }

// ---- binding ---------------------------------------------------------------------------

void EscapeEngine::init(const std::shared_ptr<rt::MovieClip>& art, rt::DisplayObject* /*root*/) {
    gameMc = art;
    if (!gameMc) {
        rt::trace::line("level " + std::to_string(levelNumber_) + ": init without an art clip");
        return;
    }
    gameMc->stop();
    initshare();
    gamecontaineraddFrameScriptsToLabels();
    watchArt();
}

void EscapeEngine::gamecontaineraddFrameScriptsToLabels() {
    if (!gameMc) return;
    gameMc->addFrameScript(1, script(&EscapeEngine::gameHandler1));
    // A clip whose first frame already ran would not run the hook again before "add".
    if (!gameMc->frameOnePending()) addFrameScriptsToLabels();
}

void EscapeEngine::gameHandler1() { addFrameScriptsToLabels(); }

std::vector<std::string> EscapeEngine::roomsAndCloseUps() {
    std::vector<std::string> views;
    for (auto& e : levelLabels())
        if (e.kind == ViewKind::Room || e.kind == ViewKind::CloseUp) views.push_back(e.label);
    return views;
}

std::vector<LabelEntry> EscapeEngine::labelTable() {
    std::vector<LabelEntry> table = {
        {"add", script(&EscapeEngine::addHandler), ViewKind::Engine, ""},
        {"start", script(&EscapeEngine::startHandler), ViewKind::Engine, ""},
        {"inst", script(&EscapeEngine::instHandler), ViewKind::Engine, ""},
        {"game", script(&EscapeEngine::gameHandler), ViewKind::Engine, ""},
        {"cong", script(&EscapeEngine::congHandler), ViewKind::Engine, ""},
    };
    for (auto& e : levelLabels()) table.push_back(std::move(e));
    return table;
}

void EscapeEngine::addFrameScriptsToLabels() {
    if (!gameMc) return;
    auto table = std::make_shared<std::vector<LabelEntry>>(labelTable());
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    // Every entry is tested against every label; a later label on the same frame wins.
    for (const auto& [frame, label] : gameMc->labels()) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            if ((*table)[i].label != label) continue;
            gameMc->addFrameScript(frame, [weak, table, i] {
                if (auto self = weak.lock()) self->runView((*table)[i]);
            });
        }
    }
}

void EscapeEngine::runView(const LabelEntry& entry) {
    // Arriving at a room or close-up ends an open inner view, however the move was made.
    if (entry.kind == ViewKind::Room || entry.kind == ViewKind::CloseUp) endInnerView();
    recordView(entry);
    if (entry.handler) entry.handler();
}

// The common duties of room and close-up handlers, before the level's own steps.
void EscapeEngine::recordView(const LabelEntry& entry) {
    if (entry.kind != ViewKind::Room && entry.kind != ViewKind::CloseUp) return;
    currentlabel = currentView();
    store("labelname", currentlabel);
    store("saved", "saved");
    if (!entry.back.empty()) backFrame = entry.back;
}

std::string EscapeEngine::currentView() const { return gameMc ? gameMc->currentLabel() : ""; }

void EscapeEngine::show(const std::string& label) {
    if (gameMc && !label.empty()) gameMc->gotoAndStop(label);
}

void EscapeEngine::bindClip(rt::MovieClip* clip, std::function<void()> start, std::function<void()> stop) {
    if (!clip) return;
    if (start) clip->addFrameScript(1, std::move(start));
    if (stop) clip->addFrameScript(clip->totalFrames(), std::move(stop));
}

bool EscapeEngine::isResumeView(const std::string& label) {
    if (label.empty() || !gameMc || gameMc->frameOfLabel(label) == 0) return false;
    for (auto& e : levelLabels())
        if (e.label == label) return e.kind == ViewKind::Room || e.kind == ViewKind::CloseUp;
    return false;
}

bool EscapeEngine::isObjectFrame(int pictureFrame) const {
    if (pictureFrame < 1) return false;
    if (!strInventoryObject.empty() && pictureFrame >= static_cast<int>(strInventoryObject.size())) return false;
    return true;
}

// ---- input and sound -------------------------------------------------------------------

void EscapeEngine::enablefalse() {
    if (!gameMc) return;
    gameMc->setMouseEnabled(false);
    gameMc->setMouseChildren(false);
}

void EscapeEngine::enabletrue() {
    if (!gameMc) return;
    gameMc->setMouseEnabled(true);
    gameMc->setMouseChildren(true);
}

bool EscapeEngine::inputOn() const { return gameMc && gameMc->mouseEnabled() && gameMc->mouseChildren(); }

void EscapeEngine::playsound(const std::string& soundName) {
    if (effctsound && !soundName.empty()) sounds::playOnce(soundName, volumse);
}

rt::TextField* EscapeEngine::text(const std::string& name) const {
    return gameMc ? gameMc->text(name) : nullptr;
}

void EscapeEngine::setText(const std::string& name, const std::string& value) {
    if (auto* t = text(name)) t->setText(value);
}

rt::MovieClip* EscapeEngine::artClip(const std::string& path) const {
    return gameMc && !path.empty() ? gameMc->clip(path) : nullptr;
}

// Releases and the pointer leaving go to the stage whatever is under the pointer, so a drag
// always sees its end; before the art is shown the art clip stands in.
rt::Container* EscapeEngine::inputStage() const {
    if (!gameMc) return nullptr;
    if (auto* s = gameMc->stage()) return s;
    return gameMc.get();
}

// ---- delayed steps ---------------------------------------------------------------------

bool EscapeEngine::stillShows(const std::weak_ptr<rt::DisplayObject>& clip, const std::string& view) const {
    auto c = clip.lock();
    return c && gameMc && gameMc->contains(c.get()) && c->onStage() && currentView() == view;
}

int EscapeEngine::schedule(double ms, rt::DisplayObject* clip, std::function<void()> rule,
                           std::function<void()> shown) {
    auto* r = rt::Runtime::current();
    if (!r) return 0;
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    std::weak_ptr<rt::DisplayObject> target;
    if (clip) target = clip->self<rt::DisplayObject>();
    if (rule && clip) {
        // The decision may read the clip after the player has left its view.
        rule = [kept = target.lock(), rule = std::move(rule)] { rule(); };
    }
    bool forClip = clip != nullptr;
    std::string view = currentView();
    auto idBox = std::make_shared<int>(0);
    *idBox = r->setTimeout(
        [weak, target, forClip, view, idBox, rule, shown = std::move(shown)] {
            auto self = weak.lock();
            if (!self) return;
            self->pending_.erase(*idBox);
            if (rule) rule();
            if (!shown) return;
            if (forClip && !self->stillShows(target, view)) {
                self->enabletrue();
                return;
            }
            shown();
        },
        ms);
    PendingStep& p = pending_[*idBox];
    p.dueUs = ruleClockUs_.value_or(r->nowUs()) + static_cast<std::int64_t>(ms * 1000);
    p.rule = std::move(rule);
    return *idBox;
}

int EscapeEngine::later(double ms, rt::DisplayObject* clip, std::function<void()> step) {
    return schedule(ms, clip, {}, std::move(step));
}

int EscapeEngine::later(double ms, std::function<void()> step) { return schedule(ms, nullptr, {}, std::move(step)); }

int EscapeEngine::laterRule(double ms, rt::DisplayObject* clip, std::function<void()> rule,
                            std::function<void()> shown) {
    if (!rule) rule = [] {};
    return schedule(ms, clip, std::move(rule), std::move(shown));
}

int EscapeEngine::laterRule(double ms, std::function<void()> rule) {
    return laterRule(ms, nullptr, std::move(rule), {});
}

std::size_t EscapeEngine::pendingRules() const {
    return static_cast<std::size_t>(
        std::count_if(pending_.begin(), pending_.end(), [](const auto& p) { return p.second.rule != nullptr; }));
}

void EscapeEngine::runRulesNow() {
    auto* r = rt::Runtime::current();
    for (;;) {
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->second.rule && (next == pending_.end() || it->second.dueUs < next->second.dueUs)) next = it;
        if (next == pending_.end()) break;
        auto rule = std::move(next->second.rule);
        auto due = next->second.dueUs;
        if (r) r->clearTimeout(next->first);
        pending_.erase(next);
        // A rule it schedules is due counted from this one's moment, not from now.
        auto outer = ruleClockUs_;
        ruleClockUs_ = due;
        rule();
        ruleClockUs_ = outer;
    }
}

void EscapeEngine::cancelLater(int timeoutId) {
    if (!pending_.erase(timeoutId)) return;
    if (auto* r = rt::Runtime::current()) r->clearTimeout(timeoutId);
}

void EscapeEngine::cancelPending() {
    auto* r = rt::Runtime::current();
    for (auto& [t, step] : pending_)
        if (r) r->clearTimeout(t);
    pending_.clear();
}

void EscapeEngine::watchArt() {
    if (!gameMc || watchingArt_) return;
    watchingArt_ = true;
    gameMc->addEventListener(rt::events::RemovedFromStage,
                             rt::Handler(this, "artLeftStage", [weak = std::weak_ptr<EscapeEngine>(self<EscapeEngine>())](
                                                                   rt::Event& e) {
                                 auto self = weak.lock();
                                 if (self && e.target == self->gameMc.get()) self->onArtLeftStage();
                             }));
}

// The level is removed: nothing of it may run on, and input is left on for the next entry.
// What play made of the art's clips goes too (the next play makes it anew), so the level on
// the grid holds none of its art.
void EscapeEngine::onArtLeftStage() {
    // Left by another way than Home: what was decided still reaches the file.
    if (pendingRules()) {
        runRulesNow();
        save();
    }
    cancelPending();
    stopPlayTimer();
    endFlight(false);
    abandonDrags();
    enabletrue();
    dropSoundPanel();
    dropScrollBar();
    flightClip_.reset();
}

// Play is over: every drag stops where it is, without its release step.
void EscapeEngine::abandonDrags() {
    if (clicked) {
        clicked = false;
        if (auto s = globalMc.lock()) s->stopDrag();
    }
    if (auto c = ownDrag_.lock()) c->stopDrag();
    ownDrag_.reset();
    ownDragEnd_ = nullptr;
    if (auto* st = inputStage())
        st->removeEventListener(rt::events::MouseUp, rt::Handler::member(this, &EscapeEngine::ownDragReleased));
}

template <class V>
void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, V>& m) {
    for (auto it = m.begin(); it != m.end();) {
        if (it->second.clip.expired()) it = m.erase(it);
        else ++it;
    }
}

template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, Pickup>&);
template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, Lock>&);
template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, Hotspot>&);
template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, PadState>&);
template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, TilesState>&);
template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, StageTap>&);
template void EscapeEngine::forgetExpired(std::map<const rt::DisplayObject*, FirstTap>&);

}  // namespace engine

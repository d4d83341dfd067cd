// Dial locks and click-to-animate hotspots. Each armed lock and each armed hotspot keeps its
// own values, so a view may arm several of each and every one acts for its own clip.
#include "engine/escape_engine.h"

namespace engine {

using rt::Handler;
namespace ev = rt::events;

namespace {
const char* kDialTurn = "Esc_click";
}

// The map is keyed by raw address, which a later clip could reuse once the old one is destroyed.
// The weak pointer held in the entry settles whether it still belongs to this clip; a stale entry
// is erased and reported as not armed.
EscapeEngine::Lock* EscapeEngine::lockOf(const rt::MovieClip* clip) {
    auto it = locks_.find(clip);
    if (it == locks_.end()) return nullptr;
    auto held = it->second.clip.lock();
    if (!held || held.get() != clip) {
        locks_.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Being const, it leaves an expired entry in place and just reports it as not armed.
bool EscapeEngine::lockArmed(const rt::MovieClip* lockClip) const {
    auto it = locks_.find(lockClip);
    return it != locks_.end() && !it->second.clip.expired();
}

void EscapeEngine::openLock(rt::MovieClip* lockClip, int dials, const std::string& flagName, std::vector<int> answers,
                            const std::string& clueFlag, const std::string& label, const std::string& dialPrefix,
                            const std::string& soundName, rt::MovieClip* lockButton) {
    LockSpec spec;
    spec.clip = lockClip;
    spec.dials = dials;
    spec.flag = flagName;
    spec.answers = std::move(answers);
    if (!clueFlag.empty()) spec.clues.push_back(clueFlag);
    spec.openLabel = label;
    spec.dialPrefix = dialPrefix;
    spec.sound = soundName;
    spec.button = lockButton;
    openLock(spec);
}

// Arms one lock: its dials take clicks, and the map entry lets the click handlers find the answers
// again from the clip. Arming the same clip again replaces its entry.
void EscapeEngine::openLock(const LockSpec& spec) {
    if (!spec.clip) return;
    forgetExpired(locks_);
    spec.clip->stop();
    Lock lock;
    lock.clip = spec.clip->self<rt::MovieClip>();
    lock.spec = spec;
    // The stored copy drops its raw pointers so that nothing reads them after the clips are gone;
    // the weak pointers in the entry stand in for them.
    lock.spec.clip = nullptr;  // held weakly above
    lock.spec.button = nullptr;
    for (int k = 1; k <= spec.dials; ++k) {
        auto* dial = spec.clip->clip(spec.dialPrefix + std::to_string(k));
        if (!dial) continue;
        if (lockRules.resetDialsWhenArmed) dial->gotoAndStop(1);
        else dial->stop();
        dial->setButtonMode(true);
        dial->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::clk_fun));
    }
    if (spec.button) {
        spec.button->stop();
        spec.button->setButtonMode(true);
        spec.button->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::lockButtonClick));
        lock.button = spec.button->self<rt::MovieClip>();
        // A click on the button brings only the button, so this second map leads from it to its
        // lock clip.
        lockButtons_[spec.button] = lock.clip;
    }
    locks_[spec.clip] = std::move(lock);
}

void EscapeEngine::clk_fun(rt::MouseEvent& e) {
    auto* dial = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!dial) return;
    dial->nextFrame();
    playsound(kDialTurn);
    // The last frame is never a resting place: a dial of 11 frames goes from 10 to 11 and at once
    // to 1, so its turns show 1 to 10 and an answer of 11 could not be dialled.
    if (dial->currentFrame() == dial->totalFrames()) dial->gotoAndStop(1);
    auto* lockClip = dynamic_cast<rt::MovieClip*>(dial->parent());
    Lock* lock = lockClip ? lockOf(lockClip) : nullptr;
    // With a live button the turn alone tests nothing; the combination waits for the button press.
    if (lock && lock->button.expired()) checkfun_open(lockClip);
}

void EscapeEngine::lockButtonClick(rt::MouseEvent& e) {
    auto it = lockButtons_.find(e.currentTargetObject());
    if (it == lockButtons_.end()) return;
    // The shared pointer taken here outlives the map entry, which a successful check erases while
    // it runs.
    if (auto lockClip = it->second.lock()) checkfun_open(lockClip.get());
}

// Tests dials against answers by position: for answers 3, 1, 4 the second dial must stand on frame
// 1. A missing dial or a dial without an answer fails the test. A failure changes nothing, so the
// lock stays armed for another try.
bool EscapeEngine::checkfun_open(rt::MovieClip* lockClip) {
    Lock* lock = lockClip ? lockOf(lockClip) : nullptr;
    if (!lock) return false;
    const LockSpec& spec = lock->spec;
    for (int k = 1; k <= spec.dials; ++k) {
        auto* dial = lockClip->clip(spec.dialPrefix + std::to_string(k));
        if (!dial || k > static_cast<int>(spec.answers.size()) ||
            dial->currentFrame() != spec.answers[static_cast<std::size_t>(k - 1)])
            return false;
    }
    // Right dials with an unset clue do not open the lock, and setting the clue later does not
    // test again; the next turn or button press does.
    for (auto& clue : spec.clues)
        if (!clue.empty() && !flag(clue)) return false;
    // Disarming erases the map entry that `lock` and `spec` point into, so the opening works from
    // a copy.
    Lock opened = *lock;
    disarmLock(opened);
    openLockNow(std::move(opened));
    return true;
}

// Undoes the arming, so further clicks on the dials or button cannot open the lock twice.
// Listeners are removed with the same object and method pair they were added with.
void EscapeEngine::disarmLock(Lock& lock) {
    auto clip = lock.clip.lock();
    if (clip) {
        for (int k = 1; k <= lock.spec.dials; ++k) {
            auto* dial = clip->clip(lock.spec.dialPrefix + std::to_string(k));
            if (!dial) continue;
            dial->setButtonMode(false);
            dial->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::clk_fun));
        }
    }
    if (auto button = lock.button.lock()) {
        button->setButtonMode(false);
        button->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::lockButtonClick));
        lockButtons_.erase(button.get());
    }
    locks_.erase(clip.get());
}

void EscapeEngine::openLockNow(Lock lock) {
    auto clip = lock.clip.lock();
    if (!clip) return;
    playsound(lock.spec.sound);
    enablefalse();
    // The flag is set before the clip moves, so code run by the open label already finds the lock
    // solved.
    setFlag(lock.spec.flag);
    onLockOpened(*clip);
    auto button = lock.button.lock();
    if (lockRules.buttonToFrame2 && button) button->gotoAndStop(2);
    std::string label = lock.spec.openLabel;
    if (lockRules.openDelayMs <= 0) {
        clip->gotoAndPlay(label);
        return;
    }
    // The delayed step holds the clip weakly: it neither keeps a removed clip alive nor plays one
    // that is gone.
    std::weak_ptr<rt::MovieClip> weak = clip;
    later(lockRules.openDelayMs, clip.get(), [weak, label] {
        if (auto c = weak.lock()) c->gotoAndPlay(label);
    });
}

// Runs with the lock's flag already set and before the open label plays, whether or not the
// opening is delayed.
void EscapeEngine::onLockOpened(rt::MovieClip&) { dropSpent(spentOnLockOpen); }

// ---- click-to-animate hotspots -----------------------------------------------------------

bool EscapeEngine::hotspotArmed(const rt::MovieClip* clip) const {
    auto it = hotspots_.find(clip);
    return it != hotspots_.end() && !it->second.clip.expired();
}

// Arms a hotspot for a single click. The clip that plays may differ from the one clicked; with
// `played` null they are the same.
void EscapeEngine::Click_Movefun(rt::MovieClip* clip, const std::string& flagName, const std::string& label,
                                 const std::string& soundName, rt::MovieClip* played) {
    if (!clip) return;
    forgetExpired(hotspots_);
    Hotspot h;
    h.clip = clip->self<rt::MovieClip>();
    h.played = (played ? played : clip)->self<rt::MovieClip>();
    h.flag = flagName;
    h.label = label;
    h.sound = soundName;
    hotspots_[clip] = std::move(h);
    clip->setButtonMode(true);
    clip->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::Movieclip_clk_fun));
}

void EscapeEngine::Movieclip_clk_fun(rt::MouseEvent& e) {
    auto* clip = e.currentTargetObject();
    auto it = hotspots_.find(clip);
    if (it == hotspots_.end()) return;
    // Copied out before the erase, which destroys the entry. Erasing first also means a repeated
    // click finds nothing and has no effect.
    Hotspot h = it->second;
    hotspots_.erase(it);
    enablefalse();
    playsound(h.sound);
    setFlag(h.flag);
    clip->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::Movieclip_clk_fun));
    clip->setButtonMode(false);
    if (auto played = h.played.lock()) played->gotoAndPlay(h.label);
}

}  // namespace engine

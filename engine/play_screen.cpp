// The play screen: the heads-up display wired at "game", the start of play, the one-second
// play timer, the level's own pause, the home button and the teardown of play.
#include "engine/escape_engine.h"

#include "engine/play_time.h"
#include "engine/scroll_bar.h"
#include "engine/sound_panel.h"
#include "engine/sounds.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"

namespace engine {

using rt::Handler;
namespace ev = rt::events;

// The display is wired before startgame runs, so the button handlers are in place when the first
// view shows. startgame and interaction use gameMc without a test of their own and rely on the one
// here.
void EscapeEngine::gameHandler() {
    if (!gameMc) return;
    if (auto* pause = artClip("pauseMc")) pause->stop();
    gameMc->setField(fields::sount, true);
    wireDisplay();
    startgame();
}

void EscapeEngine::wireDisplay() {
    // Returns the clip, or null when the art has none of that name, so each button is wired only
    // where it exists.
    auto toFrameOne = [this](const char* name) {
        auto* c = artClip(name);
        if (c) {
            c->gotoAndStop(1);
            c->setButtonMode(true);
        }
        return c;
    };
    toFrameOne("mcNewGameInfo");
    if (auto* mute = toFrameOne("btnMute")) mute->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::soundActions));
    toFrameOne("pausebut");
    if (auto* home = gameMc->find("Home_btn")) {
        home->setButtonMode(true);
        home->addEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::Homeclickfun));
    }
    if (auto* walk = toFrameOne("WalkThroughMc"))
        walk->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::WalkThroughfun));
    if (auto* comment = artClip("commentMc")) {
        comment->setVisible(false);
        comment->gotoAndStop(1);
    }
    if (auto* more = gameMc->find("mcMoreGames")) {
        more->setButtonMode(true);
        more->addEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::moregameclickfun));
    }
}

// State left from an earlier run of play is cleared first, so "downbtn" and "closeBtn" find no way
// back until a view records one. The first view is shown only after the timer, the inventory, the
// click listener and the level's onPlayStarted step are done.
void EscapeEngine::startgame() {
    finishing_ = false;
    ScrollbarContentExampleView();
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    // Both settings must be on before the panel is built, because its init calls Soundinit, which
    // starts the music only if bgsoundon is true.
    bgsoundon = true;
    effctsound = true;
    replaceSoundPanel();
    inventaryitemcount = kSlots;
    interaction();
    hideinventary();
    inerwindowfun();
    gameMc->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::zoomFun));
    onPlayStarted();
    show(currentlabel);
    gameMc->setButtonMode(false);
}

// Level 3 asks for "Esc_soundBg3". A null result is accepted by replaceSoundPanel, which then
// leaves play without a panel.
std::shared_ptr<SoundPanel> EscapeEngine::makeSoundPanel() {
    return std::make_shared<SoundPanel>("Esc_soundBg" + std::to_string(levelNumber_));
}

// A new panel at each start of play; the one before is taken off the art clip first, so
// panels do not pile up and an old one never answers the panel clip's buttons.
void EscapeEngine::replaceSoundPanel() {
    dropSoundPanel();
    soundmc = makeSoundPanel();
    if (!soundmc) return;
    gameMc->addChild(soundmc);
    soundmc->init(artClip("_soundmc"), self<EscapeEngine>());
}

// dispose comes first, while the panel can still reach its clips to take its listeners off and
// stop the music. With no panel the call does nothing.
void EscapeEngine::dropSoundPanel() {
    if (!soundmc) return;
    soundmc->dispose();
    if (auto* p = soundmc->parent()) p->removeChild(soundmc.get());
    soundmc.reset();
}

void EscapeEngine::interaction() {
    auto* r = rt::Runtime::current();
    stopPlayTimer();  // one play interval per level, however play was entered
    if (r) {
        // The interval holds the engine only weakly, so it does not keep it alive, and a tick that
        // comes after the engine is gone does nothing.
        std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
        id = r->setInterval([weak] {
            if (auto self = weak.lock()) self->timerfun();
        }, 1000);
    }
    if (!saved()) setText("timeText", "0:0");
    if (auto* mute = artClip("btnMute")) {
        mute->setButtonMode(true);
        mute->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::soundActions));
    }
    if (auto* pause = gameMc->find("pausebut"))
        pause->addEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::pauseGame));
}

// An id of 0 means no interval is running, so repeated calls do nothing more. interaction relies
// on this when it stops a timer that may never have started.
void EscapeEngine::stopPlayTimer() {
    if (!id) return;
    if (auto* r = rt::Runtime::current()) r->clearInterval(id);
    id = 0;
}

void EscapeEngine::resumeMusic() {
    if (soundmc) soundmc->Soundinit();
}

// A pause leaves the interval running and only makes its ticks return early, so paused seconds are
// not counted. At the largest 32-bit value the count stays put instead of overflowing. Each
// counted second is also stored under "timeCount".
void EscapeEngine::timerfun() {
    if (pausevar) return;
    if (timeCount < std::numeric_limits<std::int32_t>::max()) ++timeCount;
    store("timeCount", timeCount);
    showTime();
}

void EscapeEngine::showTime() { setText("timeText", playTimeText(timeCount)); }

// Setting pausevar is what halts the clock; the interval itself goes on.
void EscapeEngine::pauseGame(rt::MouseEvent&) {
    pausevar = true;
    auto* pause = artClip("pauseMc");
    if (pause) pause->gotoAndStop(2);
    sounds::stopAll();
    // The lookup follows the move to frame 2, so it sees the children which that frame shows.
    if (auto* resume = pause ? pause->find("MC") : nullptr)
        resume->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::resetpause));
}

// The listener takes itself off, since pauseGame adds it anew at each pause. soundreset then
// clears pausevar, and the clock counts again from the next tick.
void EscapeEngine::resetpause(rt::MouseEvent& e) {
    if (e.currentTarget) e.currentTarget->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::resetpause));
    if (auto* pause = artClip("pauseMc")) pause->gotoAndStop(1);
    soundreset();
}

// pauseGame stopped all sounds, so the music has to be started again here; Soundinit does so only
// if bgsoundon is still true.
void EscapeEngine::soundreset() {
    pausevar = false;
    if (soundmc) soundmc->Soundinit();
}

// The button switches no sound off: it opens the panel that SoundPanel::init left hidden.
void EscapeEngine::soundActions(rt::MouseEvent&) {
    if (auto* panel = gameMc->find("_soundmc")) panel->setVisible(true);
}

// The rules run and the save is made before removel, which cancels pending work. The parent is
// told last, once play is torn down.
void EscapeEngine::Homeclickfun(rt::MouseEvent&) {
    if (finishing_) return;
    runRulesNow();  // what the player's last moves decided is in the file
    save();  // a failed write is reported; leaving goes on
    gameMc->setField(fields::removegame, true);
    removel();
    if (auto* host = dynamic_cast<LevelParent*>(parent())) host->rootcallfunction();
}

// Ends whatever could still act on the level after play: sounds, the timer, pending steps, a
// flight, drags and the input listeners.
void EscapeEngine::removel() {
    sounds::stopAll();
    stopPlayTimer();
    cancelPending();
    endFlight(false);
    abandonDrags();
    // Bounded by kSlots as well as by the item count, so a count above the number of slots never
    // asks for a slot past the last.
    for (int n = 1; n <= inventaryitemcount && n <= kSlots; ++n)
        if (auto* s = slot(n)) s->removeEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::downFun));
    if (gameMc) {
        if (auto* mute = gameMc->find("btnMute"))
            mute->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::soundActions));
        if (auto* pause = gameMc->find("pausebut"))
            pause->removeEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::pauseGame));
        gameMc->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::zoomFun));
    }
    // The release listeners sit on the stage remembered in inputStage_. If that stage is already
    // gone, there is nothing to take them off.
    if (auto s = inputStage_.lock()) {
        s->removeEventListener(ev::MouseUp, Handler::member(this, &EscapeEngine::upFun));
        s->removeEventListener(ev::MouseLeave, Handler::member(this, &EscapeEngine::upFun1));
    }
    // Nothing that was to switch input on again is left to run.
    enabletrue();
}

void EscapeEngine::WalkThroughfun(rt::MouseEvent&) {
    if (finishing_) return;
    if (auto* shell = dynamic_cast<LevelShell*>(root())) shell->WalkThroughfun(levelNumber_);
}

void EscapeEngine::moregameclickfun(rt::MouseEvent&) {
    if (finishing_) return;
    if (auto* shell = dynamic_cast<LevelShell*>(root())) shell->rFun();
}

}  // namespace engine

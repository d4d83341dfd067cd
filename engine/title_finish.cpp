// The frames "add", "start" (title), "inst" (instructions) and "cong" (finish), and the
// closing pattern that leads a level's last animation to "cong".
#include "engine/escape_engine.h"

#include "engine/play_time.h"
#include "engine/sounds.h"
#include "platform/runtime/runtime.h"

namespace engine {

namespace {
// Arming and disarming both ask here, because a listener comes off only under the event type it
// was added with.
const char* pressEvent(bool onClick) { return onClick ? rt::events::Click : rt::events::MouseDown; }
}  // namespace

void EscapeEngine::addHandler() { show("start"); }

void EscapeEngine::startHandler() {
    if (auto* play = artClip("btnPlay")) play->addFrameScript(play->totalFrames(), script(&EscapeEngine::stopbtnPlay));
    auto* cont = artClip("btnContinue");
    // Without a saved game the continue button is hidden and gets no script, so this pass never
    // arms it.
    if (saved()) {
        sharedfun();
        if (cont) {
            cont->setVisible(true);
            cont->addFrameScript(cont->totalFrames(), script(&EscapeEngine::stopbtnContinue));
        }
    } else if (cont) {
        cont->setVisible(false);
    }
    // With the rule off the clip isn't even looked up, and stays as the art has it.
    if (auto* more = playRules.moreGamesOnTitle ? artClip("mcMoreGames") : nullptr) {
        more->setButtonMode(true);
        more->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &EscapeEngine::moregameclickfun));
    }
}

void EscapeEngine::instHandler() {
    if (auto* back = artClip("backbtn")) back->addFrameScript(back->totalFrames(), script(&EscapeEngine::stopbackbtn));
}

// A title button takes presses only once its intro has reached its last frame.
void EscapeEngine::armTitleButton(rt::MovieClip* button, void (EscapeEngine::*onPress)(rt::MouseEvent&), bool stopIt) {
    if (!button) return;
    if (stopIt) button->stop();
    // A press on a nested child then counts as a press on the button itself.
    button->setMouseChildren(false);
    button->setButtonMode(true);
    button->addEventListener(pressEvent(playRules.titleButtonsOnClick), rt::Handler::member(this, onPress));
}

void EscapeEngine::disarmTitleButton(rt::MouseEvent& e, void (EscapeEngine::*onPress)(rt::MouseEvent&)) {
    // Runs first in each title handler, before the frame changes, so a second press can't start
    // the same step again.
    if (auto* b = e.currentTarget)
        b->removeEventListener(pressEvent(playRules.titleButtonsOnClick), rt::Handler::member(this, onPress));
}

void EscapeEngine::stopbtnPlay() { armTitleButton(artClip("btnPlay"), &EscapeEngine::btnPlayclickfun, true); }
// Passes false, so unlike the other two buttons this one isn't stopped on its last frame.
void EscapeEngine::stopbtnContinue() {
    armTitleButton(artClip("btnContinue"), &EscapeEngine::btnContinueclickfun, false);
}
void EscapeEngine::stopbackbtn() { armTitleButton(artClip("backbtn"), &EscapeEngine::backbtnclickfun, true); }

void EscapeEngine::btnPlayclickfun(rt::MouseEvent& e) {
    disarmTitleButton(e, &EscapeEngine::btnPlayclickfun);
    resets();
    clearStore();  // the file keeps the old game until the next save point
    show("inst");
}

// Goes straight to "game" and keeps the stored state, where Play resets and clears it first.
void EscapeEngine::btnContinueclickfun(rt::MouseEvent& e) {
    disarmTitleButton(e, &EscapeEngine::btnContinueclickfun);
    show("game");
}

void EscapeEngine::backbtnclickfun(rt::MouseEvent& e) {
    disarmTitleButton(e, &EscapeEngine::backbtnclickfun);
    show("game");
}

void EscapeEngine::finishLevel(int waitMs) {
    enabletrue();
    removel();
    clearStore();
    // From here the level is won: no heads-up button may leave it before "cong" records it.
    finishing_ = true;
    // A wait of 0 or less shows "cong" within this call; with 1500 the call returns first, and
    // `finishing_` stays true until `congHandler` clears it.
    if (waitMs <= 0) {
        show("cong");
        return;
    }
    later(waitMs, [this] { show("cong"); });
}

void EscapeEngine::congHandler() {
    finishing_ = false;
    // Null when the root is no `LevelShell`, and the rating check is then skipped. Otherwise it
    // runs once, before or after the host is told, as `ratingBeforeReturn` says.
    auto* shell = dynamic_cast<LevelShell*>(root());
    if (shell && playRules.ratingBeforeReturn) shell->checkRFun();
    if (auto* host = dynamic_cast<LevelParent*>(parent())) host->rootcallfunction();
    if (shell && !playRules.ratingBeforeReturn) shell->checkRFun();
    if (gameMc) gameMc->setField(fields::sount, false);
    enabletrue();
    auto* again = artClip("playagnbtn");
    if (again) again->setButtonMode(true);
    // Written ahead of `resets`, so the score shows the time as it stood on arrival, whatever the
    // reset does to `timeCount`.
    setText("score", scoreText(timeCount));
    sounds::stopAll();
    resets();
    clearStore();
    // Unlike Play on the title, this saves right after clearing, so the file doesn't keep the old
    // game until a later save point.
    save();
    if (again) again->addEventListener(rt::events::Click, rt::Handler::member(this, &EscapeEngine::playagnfn));
    if (auto* home = artClip("Homebtn"))
        home->addEventListener(rt::events::Click, rt::Handler::member(this, &EscapeEngine::Homeplayfun));
    if (playRules.saveAgainAtFinish) save();
}

// Repeats the reset, clear and save done on arrival, then returns to the title rather than
// straight into play.
void EscapeEngine::playagnfn(rt::MouseEvent&) {
    resets();
    clearStore();
    save();
    show("start");
}

void EscapeEngine::Homeplayfun(rt::MouseEvent& e) {
    // Set before the host is called, so the field already reads true when `rootcallfunction` runs.
    if (gameMc) gameMc->setField(fields::removegame, true);
    // With this rule on, the state is saved before the host takes over, and the button gives up
    // its listener after one click.
    if (playRules.homeOnFinishSaves) {
        save();
        if (e.currentTarget)
            e.currentTarget->removeEventListener(rt::events::Click,
                                                 rt::Handler::member(this, &EscapeEngine::Homeplayfun));
    }
    if (auto* host = dynamic_cast<LevelParent*>(parent())) host->rootcallfunction();
}

}  // namespace engine

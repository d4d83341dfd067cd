// The pause popup over a running level (idle, deactivation, an ad screen) and the timed
// save of the running level.
#include "platform/runtime/runtime.h"
#include "platform/sound/sound.h"
#include "shell/game_shell.h"
#include "shell/links.h"

namespace shell {

bool GameShell::levelShown() const {
    auto level = currentGameMc.lock();
    // A clip can still be alive after leaving the display, so a parent is required as well.
    return level && level->parent();
}

void GameShell::saveRunningLevel() {
    auto level = currentGameMc.lock();
    if (!level) return;
    auto* running = dynamic_cast<RunningLevel*>(level->field(fields::classInstance).object().get());
    if (running) running->saveData();
    else rt::trace::line("shell: the shown level has no classInstance to save");
}

void GameShell::userIdele() { popMcFun(); }

void GameShell::popMcFun() { deActivate(); }

// Every way into the pause ends here and may come twice, for example idle and then deactivation.
// continueFun() is the counterpart that clears pausevar.
void GameShell::deActivate() {
    if (!levelShown()) return;
    rt::SoundSystem::instance().stopAll();
    if (popupmc) {
        popupmc->setVisible(true);
        popupmc->gotoAndStop(2);
        // Looked up after the jump, since frame 2 may hold another button than the one given a
        // listener at start-up.
        if (auto* c = popupmc->getChildByName("continu"))
            c->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::continueFun));
    }
    saveRunningLevel();
    if (auto level = currentGameMc.lock()) level->setField(fields::pausevar, true);
}

void GameShell::continueFun() {
    // Hidden before the level check, so a popup still closes when its level has gone.
    if (popupmc) popupmc->setVisible(false);
    if (!levelShown()) return;
    // levelShown() has just confirmed both the clip and its parent, so neither is tested again.
    auto level = currentGameMc.lock();
    if (auto* selection = dynamic_cast<LevelSelectionLink*>(level->parent())) selection->soundreset();
    level->setField(fields::pausevar, false);
}

void GameShell::saveTimerProcess() {
    if (levelShown()) saveRunningLevel();
}

void GameShell::onScreenPresented() { deActivate(); }

void GameShell::onScreenDismissed() { continueFun(); }

}  // namespace shell

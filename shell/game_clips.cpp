// The menu's three game tiles, their lock pictures and the way back from a game clip.
#include <string>

#include "shell/constants.h"
#include "shell/game_shell.h"

namespace shell {

namespace {
// An open tile's lock picture shows frame 2 and is hidden; a locked one shows frame 1.
void showLock(rt::MovieClip* tile, bool open) {
    // A missing tile or lock picture is passed over.
    rt::MovieClip* lock = tile ? tile->clip("lock1") : nullptr;
    if (!lock) return;
    if (open) {
        lock->gotoAndStop(2);
        lock->setVisible(false);
    } else {
        lock->gotoAndStop(1);
    }
}
}  // namespace

void GameShell::initilizeGame() {
    updateGameState();
    addGameSelectListener();
}

void GameShell::updateGameState() {
    // Finishing Kestrin alone opens tile 2, but tile 3 also needs Tamsel finished. Either opened
    // flag unlocks its own tile whatever has been completed.
    showLock(clip("mcGame2"), isTamselOpened || isKestrinCompleted);
    showLock(clip("mcGame3"), isPorrickOpened || (isKestrinCompleted && isTamselCompleted));
}

// With their children off, the tiles take a press as a whole. Only mcGame1 gets a listener.
void GameShell::addGameSelectListener() {
    for (const char* name : {"mcGame1", "mcGame2", "mcGame3"})
        if (rt::MovieClip* tile = clip(name)) tile->setMouseChildren(false);
    if (rt::MovieClip* tile = clip("mcGame1")) {
        tile->setButtonMode(true);
        tile->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::selectGame));
    }
}

void GameShell::selectGame(rt::MouseEvent& e) {
    rt::DisplayObject* tile = e.currentTargetObject();
    if (!tile) return;
    const std::string& name = tile->name();
    // The digit follows the six letters of "mcGame", so "mcGame1" gives '1' - '0' = 1. Only one
    // digit is read, and 0 is refused because it stands for no choice.
    if (name.size() < 7 || name[6] < '1' || name[6] > '9') return;
    selectedGameId = name[6] - '0';
    if (selectedGameId == 1)
        if (rt::MovieClip* game = clip("game1")) game->gotoAndStop(2);
}

// Puts the chosen game's clip back on frame 1, then rewrites the coin text there. Before any
// choice it does nothing.
void GameShell::VisFun() {
    if (selectedGameId == 0) return;
    rt::MovieClip* game = clip("game" + std::to_string(selectedGameId));
    if (!game) return;
    game->gotoAndStop(1);
    CoinFun();
}

// The member is set before updateGameState(), which reads it to redraw the locks; the stored flag
// keeps the result.
void GameShell::KestrinFin() {
    isKestrinCompleted = true;
    storeFlag(keys::isKestrinCompleted, true);
    storeData1();
    updateGameState();
}

void GameShell::TamselFin() {
    isTamselCompleted = true;
    storeFlag(keys::isTamselCompleted, true);
    storeData1();
    updateGameState();
}

}  // namespace shell

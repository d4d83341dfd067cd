// The panels that take coins: the walkthrough panel (the first opening of a level's
// walkthrough page) and the level-unlock panel (a locked level opened early).
#include "platform/net/browser.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"
#include "shell/constants.h"
#include "shell/game_shell.h"
#include "shell/tree.h"

namespace shell {

// Opens a panel in the form the balance allows: frame 1 when it covers the price, frame 2 when it
// does not. A balance equal to the price is enough.
void GameShell::showPayingPanel(PayingPanel& p, int price) {
    if (!p.clip) return;
    p.clip->setVisible(true);
    p.enough = totalCoins >= price;
    p.clip->gotoAndStop(p.enough ? 1 : 2);
    // Taken again after the frame jump, because the new frame may hold other instances than those
    // found earlier. The balance is written last so that it lands in the field now on show.
    p.txtCoins = child<rt::TextField>(p.clip.get(), "txtCoins");
    p.btnConfirm = child(p.clip.get(), "btnConfirm");
    p.btnClose = child(p.clip.get(), "btnClose");
    if (auto t = p.txtCoins.lock()) t->setText(std::to_string(totalCoins));
}

// ---- walkthrough -----------------------------------------------------------------------

void GameShell::WalkThroughfun(int level) {
    if (level < 1 || level > kLevels) {
        rt::trace::line("shell: no walkthrough for level " + std::to_string(level));
        return;
    }
    // Set before the choice below, because both the direct opening and the later purchase read the
    // level from this member.
    walkthorughNum = level;
    // A level whose page has been opened before is free; any other goes through the paying panel.
    if (walkthroughEnabled(level)) gotoWalkthroughPage();
    else deductWalkthroughCoins();
}

void GameShell::deductWalkthroughCoins() {
    showPayingPanel(walkthrough_, REQUIRED_WALKTHROUGH_COINS);
    // The listener sits on the panel, not on its buttons, and the handler tells them apart by the
    // event's target. It therefore keeps working when a frame change swaps the buttons.
    if (walkthrough_.clip)
        walkthrough_.clip->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::mcWalkthroughAction));
}

void GameShell::updateWalkthroughPanel() { deductWalkthroughCoins(); }

void GameShell::mcWalkthroughAction(rt::MouseEvent& e) {
    rt::DisplayObject* pressed = e.targetObject();
    if (!pressed || !walkthrough_.clip) return;
    if (walkthrough_.clip->getChildByName("btnConfirm") == pressed) {
        // The balance is checked again: another panel may have spent coins meanwhile.
        if (walkthrough_.enough && totalCoins >= REQUIRED_WALKTHROUGH_COINS) {
            deductCoinsWalkthrough();
        } else {
            // Too few coins: the panel gives way to the earn-coins panel, and the constant tells
            // earnCoins() which purchase sent the player there.
            walkthrough_.clip->setVisible(false);
            earnCoins(ENABLE_WALKTHROUGH_COINS);
        }
    } else if (same(pressed, walkthrough_.btnClose)) {
        walkthrough_.clip->setVisible(false);
    }
}

void GameShell::deductCoinsWalkthrough() {
    // The page opens first: a walkthrough the browser cannot show costs nothing.
    if (!gotoWalkthroughPage()) return;
    addCoins(-REQUIRED_WALKTHROUGH_COINS);
    // gotoWalkthroughPage() has already stored the level's flag; this second write carries the
    // lowered balance.
    storeData1();
    if (auto t = walkthrough_.txtCoins.lock()) t->setText(std::to_string(totalCoins));
    walkthrough_.clip->setVisible(false);
}

bool GameShell::gotoWalkthroughPage() {
    int n = walkthorughNum;
    // The range test comes first, so the browser is never handed an entry that does not exist. It
    // also covers the time before the menu frame, when the list is still empty.
    if (n < 1 || n >= static_cast<int>(arrWalkthroughUrl.size()) || !rt::Browser::open(arrWalkthroughUrl[n])) {
        rt::trace::line("shell: the walkthrough page of level " + std::to_string(n) + " did not open");
        // Said on screen too: without it the press looks lost (nothing was charged).
        if (auto* notice = getChildByName("mcPageNotice")) notice->setVisible(true);
        return false;
    }
    // Marked only once the browser has started, so a failed opening leaves the level unpaid. The
    // array ends at index 60, so the address list must not reach beyond that level.
    isWalkthroughEnabled[n] = true;
    storeFlag(keys::walkthrough(n), true);
    storeData1();
    return true;
}

// ---- level unlock ----------------------------------------------------------------------

void GameShell::levelUnlockFun(bool paid, std::function<void(bool)> callback) {
    (void)paid;  // the level selection always asks for the paying form
    // Kept until the player decides: closing the panel answers false, a completed payment true. A
    // new request replaces the callback of the previous one.
    funSuccess_mcLevelSection = std::move(callback);
    enoughCoinsAvailble_levelSelection();
}

void GameShell::enoughCoinsAvailble_levelSelection() {
    showPayingPanel(levelSection_, REQUIRED_LEVEL_UNLOCK_COINS);
    if (!levelSection_.clip) return;
    if (auto* on = levelSection_.clip->getChildByName("mc_Indication1")) on->setVisible(true);
    if (auto* off = levelSection_.clip->getChildByName("mc_Indication2")) off->setVisible(false);
    levelSection_.clip->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::mcLevelSectionAction));
}

void GameShell::mcLevelSectionAction(rt::MouseEvent& e) {
    rt::DisplayObject* pressed = e.targetObject();
    if (!pressed || !levelSection_.clip) return;
    if (levelSection_.clip->getChildByName("btnConfirm") == pressed) {
        if (levelSection_.enough && totalCoins >= REQUIRED_LEVEL_UNLOCK_COINS) {
            deductCoins_LevelSection();
        } else {
            levelSection_.clip->setVisible(false);
            earnCoins(LEVEL_ENTRY_EARN_COINS);
        }
    } else if (same(pressed, levelSection_.btnClose)) {
        levelSection_.clip->setVisible(false);
        // Called through a copy, because the callback may ask for another unlock, which would
        // overwrite the member while it is still running.
        auto callback = funSuccess_mcLevelSection;
        if (callback) callback(false);
    }
}

void GameShell::deductCoins_LevelSection() {
    // The coins are taken, the file written and the panel hidden before the callback runs, so the
    // level selection already finds the reduced balance when it asks coinBalance().
    addCoins(-REQUIRED_LEVEL_UNLOCK_COINS);
    storeData1();
    if (auto t = levelSection_.txtCoins.lock()) t->setText(std::to_string(totalCoins));
    levelSection_.clip->setVisible(false);
    auto callback = funSuccess_mcLevelSection;
    if (callback) callback(true);
}

}  // namespace shell

// The coin balance, its texts and the earn-coins panel: its tiles, the dispatch of a press
// and the return to a paying panel once the balance suffices.
#include "platform/net/browser.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"
#include "shell/constants.h"
#include "shell/game_shell.h"
#include "shell/tree.h"

namespace shell {

// Guards the texts that are updated only while the shell stands on this frame.
bool GameShell::onMenu() const { return currentFrameLabel() == "Levels"; }

void GameShell::onEarnFun() { earnCoins(JUST_EARN_COINS); }

// The state is kept for checkYouHaveEnoughCoins(), which uses it to choose where the player
// returns. The tiles are refreshed before the panel starts to listen for presses.
void GameShell::earnCoins(int state) {
    selectedState = state;
    showCoinsPanel(true);
    checkALLOffers();
    addEarnCoinPanel();
    updateCoins();
}

// Hiding also drops the press listener, but showing does not add it: a caller that opens the panel
// must call addEarnCoinPanel() as well, as earnCoins() does.
void GameShell::showCoinsPanel(bool show) {
    if (!earn_.clip) return;
    earn_.clip->setVisible(show);
    if (!show)
        earn_.clip->removeEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::earnCoinsActivity));
}

void GameShell::addEarnCoinPanel() {
    if (earn_.clip)
        earn_.clip->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::earnCoinsActivity));
}

// The balance is stored wherever the shell stands; only the two texts depend on being on the menu.
// Call this after each change of totalCoins, or the stored value falls behind.
void GameShell::updateCoins() {
    if (onMenu())
        if (auto t = earn_.txtCoins.lock()) t->setText(std::to_string(totalCoins));
    sharedobj3->set(keys::tcoin, totalCoins);
    storeData1();
    CoinFun();
}

void GameShell::CoinFun() {
    if (!onMenu()) return;
    if (auto t = child<rt::TextField>(this, "game1.txtCoins")) t->setText(std::to_string(totalCoins));
}

// With its children off, a tile is itself the target of a press. The test for its button in
// earnCoinsActivity() then fails, which is how a waiting share tile is switched off.
void GameShell::setTileInput(rt::MovieClip* tile, bool childrenTakePointer) {
    if (tile) tile->setMouseChildren(childrenTakePointer);
}

void GameShell::checkALLOffers() {
    // A gift being opened keeps its tile: the opening pays once, at the end of its
    // animation, whatever refreshes the tiles meanwhile.
    if (auto* gift = earn_.mcGiftBox.get(); gift && !giftOpening_) {
        if (isGiftBoxAvaiable) {
            gift->gotoAndStop(1);
            setTileInput(gift, true);
        } else {
            // Frame 2 is the waiting form. The check is started again here, so opening the panel
            // is enough to notice that the gift has become due.
            gift->gotoAndStop(2);
            checkGiftBoxEnable();
        }
    }
    if (auto* invite = earn_.mcTwitterShare.get()) {
        invite->gotoAndStop(1);
        setTileInput(invite, true);
    }
    if (auto* share = earn_.mcFBShare.get()) {
        if (isFacebookAvaiable) {
            share->gotoAndStop(1);
            setTileInput(share, true);
        } else {
            share->gotoAndStop(2);
            setTileInput(share, false);
            gettimeFbTimeShare();
        }
    }
    if (auto* second = earn_.mcGoogleShare.get()) {
        second->gotoAndStop(1);
        setTileInput(second, true);
    }
}

// One listener on the whole panel serves all tiles. The target is the innermost object pressed, so
// it is compared with each tile's named button, and the first match decides.
void GameShell::earnCoinsActivity(rt::MouseEvent& e) {
    rt::DisplayObject* pressed = e.targetObject();
    if (!pressed) return;
    auto onTile = [pressed](const rt::MovieClipPtr& tile, const char* button) {
        return tile && tile->getChildByName(button) == pressed;
    };
    if (onTile(earn_.mcGiftBox, "btnGiftBox")) {
        if (isGiftBoxAvaiable) {
            doGiftBoxAction();
        } else {
            // The notice answers at once, while the check runs again in case the gift has become
            // due since the tiles were drawn.
            if (auto* notice = earn_.clip->getChildByName("mcGiftNotFound")) notice->setVisible(true);
            checkGiftBoxEnable();
        }
    } else if (onTile(earn_.mcFBShare, "btnFBShare")) {
        if (isFacebookAvaiable) postFun();
    } else if (onTile(earn_.mcTwitterShare, "btnTwitterShare") || onTile(earn_.mcGoogleShare, "btnGoogleShare")) {
        // The invite and second share tiles pay nothing.
    } else if (same(pressed, earn_.mcWatchVideo)) {
        displayIncentivizedAd();
    } else if (same(pressed, earn_.btnGetPromoCode)) {
        doPromoCodeAction();
    } else if (same(pressed, earn_.btnClose)) {
        // The panel closes first; the state it was opened with then decides whether a paying panel
        // takes over.
        showCoinsPanel(false);
        checkYouHaveEnoughCoins();
    }
}

// Meeting the price exactly is enough: 25 coins lead on to the walkthrough and 24 do not; for a
// level the limit is 100. Too few coins change no panel here. The balance is written out first, so
// the store is up to date before the paying panel acts.
void GameShell::checkYouHaveEnoughCoins() {
    updateCoins();
    switch (selectedState) {
        case JUST_EARN_COINS:
            updateCoins();
            break;
        case ENABLE_WALKTHROUGH_COINS:
            if (auto t = walkthrough_.txtCoins.lock()) t->setText(std::to_string(totalCoins));
            if (totalCoins >= REQUIRED_WALKTHROUGH_COINS) {
                updateWalkthroughPanel();
                showCoinsPanel(false);
            }
            break;
        case LEVEL_ENTRY_EARN_COINS:
            if (totalCoins >= REQUIRED_LEVEL_UNLOCK_COINS) {
                enoughCoinsAvailble_levelSelection();
                showCoinsPanel(false);
            }
            break;
        default:
            break;
    }
}

void GameShell::doPromoCodeAction() {
    if (!rt::Browser::open(kPromotionUrl)) rt::trace::line("shell: the promotion page did not open");
}

}  // namespace shell

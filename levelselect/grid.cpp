// kestrin_35: the grid of levels, its pages, the locks, the choice of a level, the entry
// check and the unlock for coins.
#include <algorithm>

#include "levelselect/kestrin_35.h"
#include "levelselect/links.h"
#include "platform/runtime/runtime.h"

namespace levelselect {

namespace {

std::string iconName(int level) { return "a" + std::to_string(level); }

// Takes null, so a caller can pass the result of a clip lookup unchecked.
rt::MovieClip* lockOf(rt::MovieClip* icon) { return icon ? icon->clip("mcLock") : nullptr; }

}  // namespace

// The range test comes first because it guards the array index: 0 or 17 gives false without a
// read.
bool kestrin_35::levelOpen(int level) const { return isLevel(level) && isWaitingTimeRemove_level[level]; }

// The big icon's frame number is the level number: on frame 5 it stands for level 5. A frame above
// 16, or no icon, gives 0.
int kestrin_35::levelShownByIcon() const {
    rt::MovieClip* icon = selectedIcon();
    if (!icon) return 0;
    int level = icon->currentFrame();
    return isLevel(level) ? level : 0;
}

void kestrin_35::selectGame() {
    rt::MovieClip* page = grid();
    if (!page) return;
    for (int n = 1; n <= kLevels; ++n) {
        rt::MovieClip* icon = page->clip(iconName(n));
        // An icon that the current page does not hold is skipped.
        if (!icon) continue;
        icon->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &kestrin_35::gameSelected));
        icon->stop();
        // gameSelected() reads this id back to learn which level was pressed.
        icon->setField("id", n);
        if (auto* lock = lockOf(icon)) lock->stop();
    }
    initGameSelectionMenu();
}

void kestrin_35::initGameSelectionMenu() {
    rt::MovieClip* page = grid();
    if (!page) return;
    for (int n = 1; n <= kLevels; ++n) {
        rt::MovieClip* lock = lockOf(page->clip(iconName(n)));
        if (!lock) continue;
        lock->stop();
        if (levelOpen(n)) {
            lock->setVisible(false);
        } else {
            lock->gotoAndStop(2);
            lock->setVisible(true);
        }
    }
}

void kestrin_35::gameSelected(rt::MouseEvent& e) {
    auto* icon = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    // A target that is not a movie clip gives level 0, which the next test refuses.
    int level = icon ? icon->field("id").toInt() : 0;
    if (!isLevel(level)) return;
    if (auto* bpanel = clip("bpanel")) {
        rt::MovieClip* page = grid();
        // Page frames 1 to 6 use panel frame 1; from 7 on, or with no page, it is frame 2.
        bpanel->gotoAndStop(page && page->currentFrame() < 7 ? 1 : 2);
    }
    rt::MovieClip* shown = selectedIcon();
    if (!shown) return;
    // The frame must change before the calls below, since levelShownByIcon() and
    // checkLevelStatus() take the level from it.
    shown->gotoAndStop(level);
    if (auto* mc = shown->clip("mc")) mc->stop();
    if (SelectionShell* shell = shellLink()) shell->setChosenLevel(levelShownByIcon());
    checkLevelStatus();
}

// Sets the lock state that checkGameEntryStatus() later reads: hidden lets the player in, visible
// on frame 2 leads to the unlock request. An icon showing no level counts as locked.
void kestrin_35::checkLevelStatus() {
    rt::MovieClip* lock = selectedLock();
    if (!lock) return;
    if (levelOpen(levelShownByIcon())) {
        lock->setVisible(false);
        lock->gotoAndStop(1);
    } else {
        lock->setVisible(true);
        lock->gotoAndStop(2);
    }
}

void kestrin_35::funNavigate(rt::MouseEvent& e) {
    rt::MovieClip* page = grid();
    rt::DisplayObject* arrow = e.currentTargetObject();
    if (!page || !arrow) return;
    if (arrow->name() == "L1") {
        // Clamped to the first page; the arrow disappears on reaching it, while the opposite arrow
        // comes back.
        page->gotoAndStop(std::max(1, page->currentFrame() - 1));
        if (page->currentFrame() == 1) setShown("L1", false);
        setShown("L2", true);
    } else if (arrow->name() == "L2") {
        page->gotoAndStop(std::min(page->totalFrames(), page->currentFrame() + 1));
        if (page->currentFrame() == page->totalFrames()) setShown("L2", false);
        setShown("L1", true);
    }
    // The new page frame may hold other icons, so they are wired and their locks drawn again.
    selectGame();
}

void kestrin_35::checkGameEntryStatus(rt::MouseEvent&) {
    rt::MovieClip* lock = selectedLock();
    if (!lock || !lock->visible()) {
        showStatus(Status::LoadGame);
        loadGame();
        return;
    }
    if (lock->currentFrame() != 2) return;
    SelectionShell* shell = shellLink();
    if (shell) {
        shell->setChosenLevel(levelShownByIcon());
        // The reply may come after this clip is gone; the weak pointer then makes it a no-op and
        // does not keep the clip alive.
        std::weak_ptr<kestrin_35> weak = self<kestrin_35>();
        shell->levelUnlockFun(true, [weak](bool paid) {
            if (auto s = weak.lock()) s->callBackFun(paid);
        });
    }
    showStatus(Status::Wait);
}

void kestrin_35::callBackFun(bool paid) {
    int level = levelShownByIcon();
    if (paid && isLevel(level)) {
        sharedobj2->set(keys::numLevelPlaying, level);
        // The flag is set and stored before the redraws, because both decide through levelOpen(),
        // which reads it.
        isWaitingTimeRemove_level[level] = true;
        sharedobj2->set(keys::waitingRemoved(level), true);
        storeData();
        initGameSelectionMenu();
        checkLevelStatus();
        loadGame();
    }
    // Runs for a refused payment too, so the coin display is refreshed either way.
    updateCoins();
}

void kestrin_35::onEarnFun(rt::MouseEvent&) {
    if (SelectionShell* shell = shellLink()) shell->earnCoins(0);
}

}  // namespace levelselect

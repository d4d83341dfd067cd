// kestrin_35: the shown level's call home, its removal, the completion text, the shell's
// resume after its pause popup, the coin text and the grid's Home button.
#include "engine/links.h"
#include "levelselect/kestrin_35.h"
#include "levelselect/links.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/sound.h"

namespace levelselect {

// Null when no level is shown: removeLevel clears str, levelOfStr then gives 0, so callers must
// test the result.
std::shared_ptr<rt::MovieClip> kestrin_35::shownArtClip() const {
    int level = levelOfStr();
    return level ? Temp_gamearr[level] : nullptr;
}

// Follows the art's own link to its level object, so it gives null once forgetLoadedLevels has
// removed that field, even while levelObjects still holds the object.
engine::RunningLevel* kestrin_35::runningLevelOf(const rt::MovieClip& art) {
    return dynamic_cast<engine::RunningLevel*>(art.field(engine::fields::classInstance).object().get());
}

engine::RunningLevel* kestrin_35::runningLevel(int level) const {
    if (!isLevel(level)) return nullptr;
    return dynamic_cast<engine::RunningLevel*>(levelObjects[static_cast<std::size_t>(level)].get());
}

void kestrin_35::rootcallfunction() {
    SelectionShell* shell = shellLink();
    // Saving goes by the shell's clip, which does not depend on str or Temp_gamearr, and comes
    // before the steps below that may remove the level.
    if (auto current = shell ? shell->shownLevel() : nullptr)
        if (auto* level = runningLevelOf(*current)) level->saveData();
    setShown("mcHider", false);
    updateCoins();
    auto art = shownArtClip();
    if (!art) return;
    // The label must be read before removeLevel, which moves the art to "start".
    if (art->currentLabel() == "cong") levelComplete();
    if (art->field(engine::fields::removegame).toBool()) {
        // The art keeps its fields for the next entry, so a request left set would remove the
        // level again at its next call home.
        art->setField(engine::fields::removegame, false);
        removeLevel();
    }
}

void kestrin_35::removeLevel() {
    // Both are taken first, because str and Temp_gamearr are cleared below. With no level shown
    // they are 0 and null, and the remaining steps still run.
    int level = levelOfStr();
    auto art = shownArtClip();
    if (auto* running = runningLevel(level)) running->stopPlayTimer();
    if (art) {
        art->gotoAndStop("start");
        rt::SoundSystem::instance().stopAll();
        art->setField(engine::fields::pausevar, false);
        art->setField(engine::fields::sount, false);
        art->setMouseEnabled(true);
        art->setMouseChildren(true);
    } else {
        rt::SoundSystem::instance().stopAll();
    }
    for (int n = 1; n <= kLevels; ++n)
        if (auto& shown = Temp_gamearr[n]; shown && shown->parent() == this) removeChild(shown.get());
    Temp_gamearr.fill(nullptr);
    str.clear();
    if (popupmc && popupmc->parent()) popupmc->parent()->removeChild(popupmc.get());
    setShown("loadimg", false);
    // This comes last because giveBackLevel leaves an art clip alone while it has a parent.
    // Main_gamearr still holds the art for the next entry.
    giveBackLevel(level);
}

void kestrin_35::levelComplete() {
    showStatus(Status::LevelComplete);
    setShown("mcHider", false);
}

void kestrin_35::soundreset() {
    auto art = shownArtClip();
    if (!art || !art->field(engine::fields::sount).toBool()) return;
    auto* level = runningLevelOf(*art);
    rt::MovieClip* pause = art->clip("pauseMc");
    if (pause && pause->currentFrame() != 1) {
        // The level's own pause panel is open: it stays paused until the player closes it.
        if (level) level->keepPaused();
        return;
    }
    art->setField(engine::fields::pausevar, false);
    if (level) level->resumeMusic();
}

void kestrin_35::updateCoins() {
    if (SelectionShell* shell = shellLink()) setText("txtCoins", std::to_string(shell->coinBalance()));
}

void kestrin_35::onclickHome(rt::MouseEvent&) {
    if (SelectionShell* shell = shellLink()) shell->VisFun();
}

}  // namespace levelselect

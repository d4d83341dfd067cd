// kestrin_35: construction, the four frame scripts, the progress file and the small helpers
// the other files share.
#include "levelselect/kestrin_35.h"

#include "levelselect/links.h"
#include "levelselect/progress.h"
#include "platform/movie/loader.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/storage/storage.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/timer.h"
#include "platform/net/url_loader.h"

namespace levelselect {

kestrin_35::kestrin_35() { resetProgress(); }

kestrin_35::~kestrin_35() {
    // The runtime keeps a running timer alive; it must not call into a gone selection.
    if (timer) timer->stop();
    for (auto& l : timeLoaders_) l->close();
    if (loader) loader->close();
}

void kestrin_35::constructed() {
    addFrameScript(1, [this] { onSelectionStartFrame(); });
    addFrameScript(2, [this] { onLevelsFrame(); });
    addFrameScript(3, [this] { onGridFrame(); });
    addFrameScript(4, [this] { onSelectionLastFrame(); });
}

// ---- shared helpers ----------------------------------------------------------------------

SelectionShell* kestrin_35::shellLink() const { return dynamic_cast<SelectionShell*>(root()); }

rt::MovieClip* kestrin_35::loadPanel() const {
    auto* top = dynamic_cast<rt::Container*>(root());
    return top ? top->clip("mcLoadMC") : nullptr;
}

void kestrin_35::setText(const std::string& path, const std::string& value) {
    if (auto* t = text(path)) t->setText(value);
}

void kestrin_35::showStatus(Status status) {
    SelectionShell* shell = shellLink();
    setText("txtInfo", statusText(status, shell ? shell->language() : kLanguageLabels[0]));
}

void kestrin_35::setShown(const std::string& path, bool shown) {
    if (auto* o = find(path)) o->setVisible(shown);
}

void kestrin_35::setPanelShown(const std::string& child, bool shown) {
    rt::MovieClip* panel = loadPanel();
    if (!panel) return;
    if (child.empty()) panel->setVisible(shown);
    else if (auto* o = panel->find(child)) o->setVisible(shown);
}

void kestrin_35::wire(const std::string& path, const char* type, rt::Handler h) {
    if (auto* o = find(path)) o->addEventListener(type, std::move(h));
    else rt::trace::line(std::string(kClassName) + ": the art has no \"" + path + "\"");
}

// ---- frame 1: start-up -------------------------------------------------------------------

void kestrin_35::resetProgress() {
    isAllWaitingTimeRemoved = true;
    isWaitingTimeRemove_level.fill(true);
    isWaitingTimeRemove_level[0] = false;
    isAllreadyEnter_level.fill(false);
    numTotalLevels = kLevels;
    numLevelCompleted = kLevels;
    numLevelPlaying = kLevels;
    numLevelEndTime = 0;
}

void kestrin_35::onSelectionStartFrame() {
    stop();
    if (auto* s = stage()) s->setScaleMode(rt::Stage::ScaleMode::ExactFit);
    resetProgress();
    // The original's store also held an operation under "clear"; an operation cannot be
    // written to a file, and nothing read it, so the store holds data only.
    sharedobj2 = amf3::makeObject();
    sharedobj2->set(keys::data, amf3::makeObject());
    readProgressFile();
    gotoAndStop(3);
}

void kestrin_35::readProgressFile() {
    SelectionShell* shell = shellLink();
    rt::Storage* storage = shell ? shell->privateStorage() : nullptr;
    if (!storage) {
        progressFileState = "no storage";
        return;
    }
    rt::Storage::ReadResult r = storage->read(kProgressFile);
    if (r.state != rt::Storage::ReadResult::Ok) {
        // No file, or one that does not read: the start-up values stand and nothing is
        // written (a later write keeps an unreadable file aside first).
        progressFileState = r.state == rt::Storage::ReadResult::Missing ? "missing" : "corrupt";
        if (r.state != rt::Storage::ReadResult::Missing)
            rt::trace::line(std::string(kClassName) + ": progress file unreadable: " + r.error);
        return;
    }
    progressFileState = "ok";
    sharedobj2 = r.data;
    if (sharedobj2->has(keys::numLevelPlaying)) {
        retriveDatas();
    } else {
        // A file from before the level counters: open the first level and write it back.
        sharedobj2->set(keys::numLevelPlaying, 1);
        storeData();
    }
}

void kestrin_35::retriveDatas() {
    const amf3::Object& s = *sharedobj2;
    numLevelEndTime = storedSeconds(s.value(keys::endTime));
    numLevelPlaying = storedPlaying(s.value(keys::numLevelPlaying));
    numLevelCompleted = storedCompleted(s.value(keys::numLevelCompleted));
    // A present key can only open: no stored value closes a level or clears a flag.
    if (s.has(keys::isAllWaitingTimeRemoved)) isAllWaitingTimeRemoved = true;
    for (int n = 1; n <= kLevels; ++n) {
        if (s.has(keys::waitingRemoved(n))) isWaitingTimeRemove_level[n] = true;
        if (s.has(keys::alreadyEntered(n))) isAllreadyEnter_level[n] = storedFlag(s.value(keys::alreadyEntered(n)));
    }
    if (numLevelCompleted == numTotalLevels)
        if (SelectionShell* shell = shellLink()) shell->KestrinFin();
}

void kestrin_35::storeData() {
    SelectionShell* shell = shellLink();
    rt::Storage* storage = shell ? shell->privateStorage() : nullptr;
    if (!storage || !sharedobj2) return;
    if (!storage->write(kProgressFile, sharedobj2))
        rt::trace::line(std::string(kClassName) + ": progress file not written: " + storage->lastError());
}

// ---- frame 2: the forward to the grid ----------------------------------------------------

void kestrin_35::onLevelsFrame() {
    if (auto* s = stage()) s->setScaleMode(rt::Stage::ScaleMode::ExactFit);
    stop();
    gotoAndStop("Levels");
}

// ---- frame 3: the grid -------------------------------------------------------------------

void kestrin_35::resetTables() {
    _gameMc[0] = "";
    for (int n = 1; n <= kLevels; ++n) _gameMc[n] = "Escape" + std::to_string(n);
    forgetLoadedLevels();
    Main_gamearr.fill(nullptr);
    Temp_gamearr.fill(nullptr);
}

void kestrin_35::onGridFrame() {
    wire("earnbtn", rt::events::MouseDown, rt::Handler::member(this, &kestrin_35::onEarnFun));
    stop();
    setShown("loadimg", false);
    if (auto* bpanel = clip("bpanel")) bpanel->gotoAndStop(1);

    SelectionShell* shell = shellLink();
    srcUrl = shell ? shell->movieBaseAddress() : "";
    popupmc = shell ? shell->pausePopup() : nullptr;
    resetTables();

    setPanelShown("refresBtn", false);
    setPanelShown("txtInfo1", false);

    if (auto* g = grid()) g->stop();
    if (auto* icon = selectedIcon()) icon->stop();
    if (auto* mc = clip("icon_clip2.mc")) mc->stop();
    if (auto* lock = selectedLock()) lock->setVisible(false);

    wire("L1", rt::events::MouseDown, rt::Handler::member(this, &kestrin_35::funNavigate));
    wire("L2", rt::events::MouseDown, rt::Handler::member(this, &kestrin_35::funNavigate));
    setShown("L1", false);
    wire("icon_clip2", rt::events::MouseDown, rt::Handler::member(this, &kestrin_35::checkGameEntryStatus));

    selectGame();
    isCheckingTime = true;
    startWaitingTimeListner();
    totalWaitTime = kTotalWaitMinutes;
    selectedLevel = 1;
    updateCoins();
    wire("Homebtn", rt::events::MouseDown, rt::Handler::member(this, &kestrin_35::onclickHome));
}

void kestrin_35::onSelectionLastFrame() { stop(); }

}  // namespace levelselect

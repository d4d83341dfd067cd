// The shell file "16newQuarvel.conf": defaults, the start-up read, the first-run grant and
// the whole-object writes.
#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "platform/storage/stored_value.h"
#include "shell/constants.h"
#include "shell/environment.h"
#include "shell/game_shell.h"
#include "shell/gift_rules.h"

namespace shell {

namespace {

amf3::ObjectPtr freshStore() {
    auto o = amf3::makeObject();
    o->set(keys::data, amf3::makeObject());
    return o;
}

// A present flag key sets its field: true only for the Boolean true, so a paid walkthrough
// or a completed game never opens by text or a number in the file.
void readFlag(const amf3::Object& store, const std::string& key, bool& field) {
    if (store.has(key)) field = rt::storedBool(store.value(key));
}

// A stored time: whole seconds of a clock; anything else leaves "no value" where the field
// has one.
void readTime(const amf3::Object& store, const char* key, std::optional<std::int64_t>& field) {
    if (!store.has(key)) return;
    field = storedSeconds(store.value(key));
}

}  // namespace

void GameShell::setShellDefaults() {
    totalCoins = 0;
    isWalkthroughEnabled.fill(false);
    selectedState = 0;
    isGiftBoxAvaiable = true;
    isFacebookAvaiable = true;
    isTwitterAvaiable = true;
    isGoogleAvaiable = true;
    isCoinAdded = false;
}

void GameShell::readShellFile() {
    sharedobj3 = freshStore();
    file_.reset();
    rt::Storage* storage = appStorage();
    if (!storage) {
        shellFileState = "no storage";
        return;
    }
    file_ = rt::SharedObject::getLocal(*storage, kShellFile);
    if (!file_) {
        shellFileState = "refused";
        return;
    }
    if (file_->loadState() != rt::Storage::ReadResult::Ok) {
        // No file or one that does not read: the fresh object stands (the storage keeps a
        // corrupt file aside before it is overwritten).
        shellFileState = file_->loadState() == rt::Storage::ReadResult::Missing ? "missing" : "corrupt";
        if (shellFileState == "corrupt") rt::trace::line("shell file unreadable: " + file_->loadError());
        file_->setData(sharedobj3);
        return;
    }
    sharedobj3 = file_->data();
    if (sharedobj3->has(keys::tcoin)) {
        shellFileState = "read";
        retriveDatas1();
    } else {
        shellFileState = "no coins";
        storeData1();
    }
}

void GameShell::grantFirstRunCoins() {
    if (isCoinAdded || sharedobj3->has(keys::isCoinAdded)) return;
    isCoinAdded = true;
    sharedobj3->set(keys::isCoinAdded, true);
    addCoins(FIRST_RUN_COINS);
    sharedobj3->set(keys::tcoin, totalCoins);
    storeData1();
}

bool GameShell::storeData1() {
    sharedobj3->set(keys::tcoin, totalCoins);
    if (!file_) return false;
    if (file_->data() != sharedobj3) file_->setData(sharedobj3);
    // A failed write keeps the values in memory; the next write stores them.
    if (!file_->flush()) {
        rt::trace::line("shell file not written");
        return false;
    }
    ++shellFileWrites;
    return true;
}

void GameShell::saveFailed(const std::string& file, const std::string& error) {
    rt::trace::tell("saving " + file + " failed: " + error + " (the game goes on and saves again at the next chance)");
    showSaveNotice();
}

void GameShell::showSaveNotice() {
    auto* notice = onMenu() ? clip("mcSaveNotice") : nullptr;
    if (!notice) {
        saveNoticeDue = true;
        return;
    }
    saveNoticeDue = false;
    // The notice hides itself when its first script runs; a go-to runs that script now, so
    // a notice shown as the menu first appears stays shown.
    notice->gotoAndStop(1);
    notice->setVisible(true);
}

void GameShell::retriveDatas1() {
    const amf3::Object& s = *sharedobj3;
    readTime(s, keys::lastFbShare, lastFbShare);
    readTime(s, keys::lastFbInvite, lastFbInvite);
    totalCoins = std::clamp(rt::storedWhole<std::int32_t>(s.value(keys::tcoin)).value_or(0), 0, MAX_COINS);
    if (s.has(keys::numLastGiftOpenTime))
        numLastGiftOpenTime = storedSeconds(s.value(keys::numLastGiftOpenTime)).value_or(0);
    readFlag(s, keys::isTwitterAvaiable, isTwitterAvaiable);
    readFlag(s, keys::isFacebookAvaiable, isFacebookAvaiable);
    readFlag(s, keys::isGiftBoxAvaiable, isGiftBoxAvaiable);
    for (int n = 1; n <= kWalkthroughFlags; ++n) readFlag(s, keys::walkthrough(n), isWalkthroughEnabled[n]);
    readFlag(s, keys::isKestrinCompleted, isKestrinCompleted);
    readFlag(s, keys::isTamselCompleted, isTamselCompleted);
    readFlag(s, keys::isTamselOpened, isTamselOpened);
    readFlag(s, keys::isPorrickOpened, isPorrickOpened);
    updateCoins();
}

void GameShell::clean1() { sharedobj3->set(keys::data, amf3::makeObject()); }

void GameShell::storeFlag(const std::string& key, bool value) { sharedobj3->set(key, value); }

void GameShell::storeSeconds(const std::string& key, std::int64_t seconds) {
    sharedobj3->set(key, static_cast<double>(seconds));
}

bool GameShell::walkthroughEnabled(int level) const {
    return level >= 1 && level <= kWalkthroughFlags && isWalkthroughEnabled[level];
}

void GameShell::addCoins(std::int64_t amount) {
    // A gain past the most a balance holds stops there rather than growing without end.
    std::int64_t sum = static_cast<std::int64_t>(totalCoins) + amount;
    totalCoins = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, MAX_COINS));
}

}  // namespace shell

// GameShell: construction and the four frame scripts of the main timeline.
#include "shell/game_shell.h"

#include <algorithm>

#include "platform/services/app.h"
#include "platform/net/endpoints.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/timer.h"
#include "platform/storage/storage.h"
#include "shell/constants.h"
#include "shell/environment.h"
#include "shell/links.h"
#include "shell/tree.h"

namespace shell {

GameShell::GameShell() = default;

GameShell::~GameShell() {
    // The runtime keeps a running timer alive; this one must not outlive its shell.
    if (saveProgressTimer) saveProgressTimer->stop();
}

void GameShell::constructed() {
    addFrameScript(1, [this] { onStartFrame(); });
    addFrameScript(2, [this] { onTitleFrame(); });
    addFrameScript(3, [this] { onMenuFrame(); });
    addFrameScript(4, [this] { onLastFrame(); });
}

// Null comes back for a null object, for an object outside a tree and for a root of another class,
// because dynamic_cast passes a null root through. Callers such as languageOf() have to test the
// result.
GameShell* GameShell::of(const rt::DisplayObject* anyInTree) {
    return anyInTree ? dynamic_cast<GameShell*>(anyInTree->root()) : nullptr;
}

std::string GameShell::languageOf(const rt::DisplayObject* anyInTree) {
    GameShell* s = of(anyInTree);
    return s ? s->languge : kDefaultLanguage;
}

// Looked up on each call instead of being kept, as each frame may hold a different clip.
// startanim() and stopanim() do nothing when the result is null.
rt::MovieClip* GameShell::loaderAnim() const { return clip("LoaderAnim"); }

rt::Storage* GameShell::privateStorage() const { return appStorage(); }

// The shell:: qualifier is needed: a plain serverBase() here would find this member function and
// call itself without end.
std::string GameShell::serverBase() const { return shell::serverBase(); }

// Runs once the first frame is entered. The order matters in the second half: defaults, then the
// trouble callback, then the file read, then the first-run grant, so stored values replace
// defaults and the grant sees what the file held.
void GameShell::onStartFrame() {
    stopanim();  // hidden, and its spinner still until it is shown: a hidden turning spinner costs every frame
    rt::ServiceIds ids = serviceIds();
    banerads = ids.bannerUnit;
    videoads = ids.interstitialUnit;
    Rewaredvideoads = ids.rewardedVideoUnit;
    a_startFun();
    stop();
    languge = kDefaultLanguage;
    // std::copy checks no bounds, so languageLabels() may hold at most the 18 entries of
    // LanguageArray, and both calls must return the same container.
    std::copy(languageLabels().begin(), languageLabels().end(), LanguageArray.begin());
    if (auto* s = stage()) s->setScaleMode(rt::Stage::ScaleMode::ExactFit);
    // The level selection reads this through movieBaseAddress(), so it has to be set before a
    // level movie is requested.
    srcUrl = rt::endpoints::movieBaseUrl(serverBase());

    rt::App& app = rt::App::instance();
    app.setIdleThreshold(kIdleSeconds);
    app.addEventListener(rt::events::UserIdle, rt::Handler::member(this, &GameShell::userIdele));
    auto popup = rt::MovieSet::instance().instantiate("popupMc1");
    // The shared movie set is asked first and the shell's own movie second. With neither, popupmc
    // stays null and the pause code works without a popup.
    if (!popup)
        if (auto m = movie()) popup = m->instantiate("popupMc1");
    // An instance that is no MovieClip becomes null in this cast and is treated like a missing
    // one.
    popupmc = std::dynamic_pointer_cast<rt::MovieClip>(popup);
    if (popupmc) popupmc->setVisible(false);
    else rt::trace::line("shell: no library clip \"popupMc1\"");
    // Idle time and deactivation both end in deActivate(), which returns at once while no level is
    // shown, so listening from start-up on is harmless.
    app.addEventListener(rt::events::Deactivate, rt::Handler::member(this, &GameShell::deActivate));
    if (popupmc)
        if (auto* c = popupmc->getChildByName("continu"))
            c->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::continueFun));

    // Started before there is any level to save: saveTimerProcess() checks levelShown() on every
    // tick.
    saveProgressTimer = rt::Timer::create(kSaveProgressMs, 0);
    saveProgressTimer->addEventListener(rt::events::Timer, rt::Handler::member(this, &GameShell::saveTimerProcess));
    saveProgressTimer->start();

    if (auto& rating = rt::services().rating; rating && rating->isSupported()) {
        rating->create("", kRateTitle, kRateMessage);
        rating->setAutoPrompt(false);
    }
    setShellDefaults();
    if (rt::Storage* storage = appStorage()) {
        // The callback holds only a weak reference. A strong one would let the storage keep the
        // shell alive, and a bare this could dangle once the shell is gone.
        std::weak_ptr<GameShell> weak = self<GameShell>();
        storage->onWriteTrouble([weak](const std::string& file, const std::string& error) {
            if (auto shell = weak.lock()) shell->saveFailed(file, error);
        });
    }
    readShellFile();
    grantFirstRunCoins();
    _urlStr = kStorePageUrl;
    startPush();
    start_facebook();
    _image_url = serverBase() + kSharePicturePath;
}

void GameShell::onTitleFrame() {
    if (auto* s = stage()) s->setScaleMode(rt::Stage::ScaleMode::ExactFit);
    stop();
    if (auto* c = getChildByName("Titlecontinue")) {
        c->addEventListener(rt::events::Click, rt::Handler::member(this, &GameShell::Titlecontinuefun));
        c->setButtonMode(true);
    }
}

// "Levels" labels frame 3, so this jump is what leads to onMenuFrame().
void GameShell::Titlecontinuefun() { gotoAndStop("Levels"); }

// Sets up the menu's state afresh on entry. Panel handles are reset before they are looked up, so
// a panel the frame lacks leaves null handles, not those of an earlier visit.
void GameShell::onMenuFrame() {
    offlineseverTime = kOfflineServerTime;
    isCheckingTime = false;
    isGiftOpenTime = false;
    // Kept in minutes, whereas server times are seconds: htmlLoaded() multiplies by 60 before
    // comparing, so 10 minutes would count as 600 seconds.
    totalWaitTime = kTotalWaitMinutes;
    takeEarnPanel();
    GetId = 0;

    walkthrough_ = {};
    walkthrough_.clip = child<rt::MovieClip>(this, "mcWalkthrough");
    if (walkthrough_.clip) {
        walkthrough_.txtCoins = child<rt::TextField>(walkthrough_.clip.get(), "txtCoins");
        walkthrough_.btnConfirm = child(walkthrough_.clip.get(), "btnConfirm");
        walkthrough_.btnClose = child(walkthrough_.clip.get(), "btnClose");
        walkthrough_.clip->setVisible(false);
    }
    // One entry more than there are levels, so that a level number is its own index: level 7 uses
    // entry 7, and entry 0 stays empty.
    arrWalkthroughUrl.assign(kLevels + 1, "");
    for (int n = 1; n <= kLevels; ++n)
        arrWalkthroughUrl[n] = kWalkthroughUrlPrefix + std::to_string(n) + kWalkthroughUrlSuffix;
    // Level 1 counts as the selected one until the level selection calls setChosenLevel().
    currentGameMc1 = 1;
    if (auto* skip = getChildByName("mcSkipPuzzle")) skip->setVisible(false);
    if (auto* earnbtn = getChildByName("earnbtn"))
        earnbtn->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &GameShell::onEarnFun));
    initilizeGame();

    levelSection_ = {};
    levelSection_.clip = child<rt::MovieClip>(this, "mcLevelSection");
    if (levelSection_.clip) {
        levelSection_.txtCoins = child<rt::TextField>(levelSection_.clip.get(), "txtCoins");
        levelSection_.btnConfirm = child(levelSection_.clip.get(), "btnConfirm");
        levelSection_.clip->setVisible(false);
    }
    if (auto* load = getChildByName("mcLoadMC")) load->setVisible(false);
    if (auto* games = getChildByName("mcGameSelection")) games->setVisible(false);
    gameSelectionEnough_ = false;
    if (auto* t = text("txtCoins")) t->setText(std::to_string(totalCoins));
    // A save that failed before the menu (the first-run coins at start-up) is shown now.
    if (saveNoticeDue) showSaveNotice();
}

void GameShell::onLastFrame() { stop(); }

void GameShell::takeEarnPanel() {
    // Cleared first, so after the early return below the handles are null, which the gift code
    // tests before it touches the box.
    earn_ = {};
    earn_.clip = child<rt::MovieClip>(this, "mcEarnCoins");
    rt::MovieClip* panel = earn_.clip.get();
    if (!panel) {
        rt::trace::line("shell: the menu has no \"mcEarnCoins\"");
        return;
    }
    earn_.txtCoins = child<rt::TextField>(panel, "txtCoins");
    earn_.btnClose = child(panel, "btnClose");
    earn_.mcGiftBox = child<rt::MovieClip>(panel, "mcGiftBox");
    earn_.mcFBShare = child<rt::MovieClip>(panel, "mcFBShare");
    earn_.mcTwitterShare = child<rt::MovieClip>(panel, "mcTwitterShare");
    earn_.mcGoogleShare = child<rt::MovieClip>(panel, "mcGoogleShare");
    earn_.mcWatchVideo = child(panel, "mcWatchVideo");
    earn_.btnGetPromoCode = child(panel, "btnGetPromoCode");
    // The dotted path reaches a button nested inside the mcGiftBox clip, while the plain names
    // above are direct children of the panel.
    earn_.btnGiftBox = child(panel, "mcGiftBox.btnGiftBox");
    earn_.btnFBShare = child(panel, "mcFBShare.btnFBShare");
    earn_.btnTwitterShare = child(panel, "mcTwitterShare.btnTwitterShare");
}

void GameShell::loadCall() {
    // The cast turns a missing child and a child of another class into the same null, so both end
    // in the trace line.
    auto* selection = dynamic_cast<LevelSelectionLink*>(getChildByName("game1"));
    if (selection) selection->lod();
    else rt::trace::line("shell: loadCall without a level selection");
}

}  // namespace shell

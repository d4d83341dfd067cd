// GameShell: the main clip of the main movie and the root of the display tree. It owns the
// coin balance, the shell flags and their file, the panels of the menu, the pause popup and
// the calls into the device services.
//
// Its timeline has four frames: start-up (1), the title "Title" (2), the menu "Levels" (3)
// and a last frame nothing reaches (4). The members keep the names the level selection,
// the levels and the art know them by.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/links.h"
#include "levelselect/links.h"
#include "platform/storage/amf3.h"
#include "platform/runtime/event.h"
#include "platform/runtime/movie_clip.h"

namespace rt {
class SharedObject;
class Storage;
class TextField;
class Timer;
class UrlLoader;
}  // namespace rt

namespace shell {

class GameShell : public rt::MovieClip, public engine::LevelShell, public levelselect::SelectionShell {
public:
    GameShell();
    ~GameShell() override;
    void constructed() override;

    // The shell at the root of the tree an object is in (null when it is not in one).
    static GameShell* of(const rt::DisplayObject* anyInTree);
    // The language label the language clips show, "english" outside a shell.
    static std::string languageOf(const rt::DisplayObject* anyInTree);

    // ---- what the level selection asks of the shell ---------------------------------
    int coinBalance() const override { return totalCoins; }
    std::string movieBaseAddress() const override { return srcUrl; }
    std::shared_ptr<rt::MovieClip> pausePopup() const override { return popupmc; }
    void setShownLevel(const std::shared_ptr<rt::MovieClip>& artClip) override { currentGameMc = artClip; }
    std::shared_ptr<rt::MovieClip> shownLevel() const override { return currentGameMc.lock(); }
    void setChosenLevel(int level) override { currentGameMc1 = level; }
    rt::Storage* privateStorage() const override;
    std::string serverBase() const override;
    std::string language() const override { return languge; }

    // ---- start-up and the main frames ------------------------------------------------
    void onStartFrame();
    void onTitleFrame();
    void onMenuFrame();
    void onLastFrame();
    void Titlecontinuefun();
    // The packaged loading bar reached its frame 41: the level selection loads the movie.
    void loadCall();

    std::string languge = "english";
    std::array<std::string, 18> LanguageArray{};
    std::string srcUrl;  // download base address of level movies
    rt::MovieClipPtr popupmc;
    std::shared_ptr<rt::Timer> saveProgressTimer;
    std::string banerads, videoads, Rewaredvideoads;
    std::string _urlStr;     // the app's store page
    std::string _image_url;  // the share picture
    std::vector<std::string> arrWalkthroughUrl;

    // ---- the shell file --------------------------------------------------------------
    std::int32_t totalCoins = 0;
    bool isCoinAdded = false;
    std::int64_t numLastGiftOpenTime = 0;
    bool isGiftBoxAvaiable = true;
    bool isFacebookAvaiable = true;
    bool isTwitterAvaiable = true;
    bool isGoogleAvaiable = true;
    std::optional<std::int64_t> lastFbShare;  // no value until a share check records one
    std::optional<std::int64_t> lastFbInvite;
    // isWalkthroughEnabled_level_id_N for N = 1..60 (index 0 unused).
    std::array<bool, 61> isWalkthroughEnabled{};
    bool isKestrinCompleted = false;
    bool isTamselCompleted = false;
    bool isTamselOpened = false;
    bool isPorrickOpened = false;
    std::int32_t selectedState = 0;
    amf3::ObjectPtr sharedobj3;  // the store object, written whole

    void setShellDefaults();
    // Start-up steps 15 and 16: the read over a fresh store object, then the grant.
    void readShellFile();
    void grantFirstRunCoins();
    // Writes the store object whole, "tcoin" refreshed from the balance; false when the
    // write failed (the values in memory stand and the next write stores them).
    bool storeData1();
    void retriveDatas1();
    void clean1();
    // Sets a field's key in the store object (the caller writes the file).
    void storeFlag(const std::string& key, bool value);
    void storeSeconds(const std::string& key, std::int64_t seconds);
    bool walkthroughEnabled(int level) const;
    // How the file read went at start-up, and the writes that reached the disk this run
    // (for the trace and tests).
    std::string shellFileState;
    int shellFileWrites = 0;

    // ---- saves that fail -------------------------------------------------------------
    // The storage tells the first failed save of any file since saving last worked: it is
    // said once on standard error and once on screen by the save notice `mcSaveNotice`.
    void saveFailed(const std::string& file, const std::string& error);
    // Shows the save notice; before the menu frame (which holds it) it shows when the menu
    // does (`saveNoticeDue`).
    void showSaveNotice();
    bool saveNoticeDue = false;

    // ---- coin balance and the earn-coins panel -------------------------------------
    void earnCoins(int state = 0) override;
    void onEarnFun();
    void showCoinsPanel(bool show);
    void addEarnCoinPanel();
    void updateCoins();
    void CoinFun();
    void checkALLOffers();
    void earnCoinsActivity(rt::MouseEvent& e);
    void checkYouHaveEnoughCoins();
    void doPromoCodeAction();
    void addCoins(std::int64_t amount);
    // The shell stands on its menu frame.
    bool onMenu() const;

    // ---- the gift box and server time ------------------------------------------------
    std::int64_t numCurrentTime = 0;
    std::int64_t totalWaitTime = 0;  // minutes; set by the menu frame
    std::int64_t offlineseverTime = 0;
    bool isCheckingTime = false;
    bool isGiftOpenTime = false;
    int randNo1 = 0;
    int GetId = 0;

    void gettime();
    void checkGiftBoxEnable();
    void getGiftOpenTime();
    void htmlLoaded();
    void timeloadingError();
    void doGiftBoxAction();
    void openGift();
    void boxcoiFin();
    void FinboxFun();
    void getCoinFromGiftBox(int amount);
    void giftAvailable();
    void serverNotConnecting();
    void startanim();
    void stopanim();
    // A gift's opening animation is playing (from the draw to its payment).
    bool giftOpening() const { return giftOpening_; }

    // ---- share and video rewards ----------------------------------------------------
    void postFun();
    void postFun1();
    void doFacebookAction();
    void FBShareSuccess();
    void gettimeFbTimeShare();
    void htmlLoaded1();
    void displayIncentivizedAd();
    void onRewardedVideoRewarded();
    void doWatchVideoAction();
    void WatchVideoSuccess();

    // ---- coin-paying panels ---------------------------------------------------------
    int walkthorughNum = 0;
    std::function<void(bool)> funSuccess_mcLevelSection;

    void WalkThroughfun(int level) override;
    void deductWalkthroughCoins();
    void updateWalkthroughPanel();
    void mcWalkthroughAction(rt::MouseEvent& e);
    void deductCoinsWalkthrough();
    // Opens the walkthrough page of `walkthorughNum`; true when the browser was started.
    bool gotoWalkthroughPage();
    void levelUnlockFun(bool paid, std::function<void(bool)> callback) override;
    void enoughCoinsAvailble_levelSelection();
    void mcLevelSectionAction(rt::MouseEvent& e);
    void deductCoins_LevelSection();

    // ---- the menu's game clips ------------------------------------------------------
    int selectedGameId = 0;
    void initilizeGame();
    void updateGameState();
    void addGameSelectListener();
    void selectGame(rt::MouseEvent& e);
    void VisFun() override;
    void KestrinFin() override;
    void TamselFin();

    // ---- pause popup, idle and the save timer ---------------------------------------
    // The art clip of the level last shown, and the selected level (the level selection
    // sets both).
    std::weak_ptr<rt::MovieClip> currentGameMc;
    int currentGameMc1 = 0;
    // A level is shown: currentGameMc is set and on the display.
    bool levelShown() const;
    void userIdele();
    void popMcFun();
    void deActivate();
    void continueFun();
    void saveTimerProcess();
    void onScreenPresented();
    void onScreenDismissed();

    // ---- advertising, push, social network, rating ----------------------------------
    void a_startFun();
    void funCalGoogleVideo() override;
    void startPush();
    void start_facebook();
    void createfacefook();
    void Ratingfun1();
    void rFun() override;
    void rateusfunction();
    void checkRFun() override;
    void onTokenRegistered(rt::Event& e);
    void onRegFailed(rt::Event& e);
    void onAlertDismissed(rt::Event& e);
    void onNotification(rt::Event& e);
    void onFacebookEvent1();
    void onFacebookEvent();
    void log(const std::string& text);

private:
    // A panel that sells something for coins (the walkthrough and level-unlock panels).
    struct PayingPanel {
        rt::MovieClipPtr clip;
        std::weak_ptr<rt::TextField> txtCoins;
        std::weak_ptr<rt::DisplayObject> btnConfirm;
        std::weak_ptr<rt::DisplayObject> btnClose;
        bool enough = false;
    };
    // The earn-coins panel's children, taken once by the menu frame.
    struct EarnPanel {
        rt::MovieClipPtr clip;
        std::weak_ptr<rt::TextField> txtCoins;
        std::weak_ptr<rt::DisplayObject> btnClose;
        rt::MovieClipPtr mcGiftBox, mcFBShare, mcTwitterShare, mcGoogleShare;
        std::weak_ptr<rt::DisplayObject> mcWatchVideo, btnGetPromoCode;
        std::weak_ptr<rt::DisplayObject> btnGiftBox, btnFBShare, btnTwitterShare;
    };

    void takeEarnPanel();
    void showPayingPanel(PayingPanel& p, int price);
    void payWalkthrough();
    rt::MovieClip* loaderAnim() const;
    void setTileInput(rt::MovieClip* tile, bool childrenTakePointer);
    void saveRunningLevel();
    std::shared_ptr<rt::UrlLoader> makeTimeLoader(void (GameShell::*onReply)(), void (GameShell::*onError)());

    EarnPanel earn_;
    PayingPanel walkthrough_;
    PayingPanel levelSection_;
    bool gameSelectionEnough_ = false;
    bool giftOpening_ = false;
    std::shared_ptr<rt::SharedObject> file_;
    std::shared_ptr<rt::UrlLoader> timeLoader_;   // the gift's request slot
    std::shared_ptr<rt::UrlLoader> shareLoader_;  // the share check's slot
};

}  // namespace shell

// kestrin_35: the level selection, game clip 1 (`game1`) on the shell's menu frame. It shows
// the paged grid of sixteen levels with their locks, keeps the progress file, loads a level's
// movie (from the package or the content server), creates and binds the level object, shows
// the level above the grid and takes the player back when the level calls home.
//
// Its timeline has four frames: start-up (1), the forward to the grid (2), the grid (3,
// labelled "Levels") and a last frame nothing reaches (4). The members keep the names the
// shell, the levels and the art know them by.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/links.h"
#include "levelselect/constants.h"
#include "levelselect/links.h"
#include "levelselect/status_texts.h"
#include "platform/storage/amf3.h"
#include "platform/runtime/event.h"
#include "platform/runtime/movie_clip.h"

namespace rt {
class HttpClient;
class Loader;
class TextField;
class Timer;
class UrlLoader;
}  // namespace rt

namespace levelselect {

class SelectionShell;

class kestrin_35 : public rt::MovieClip, public LevelSelectionLink, public engine::LevelParent {
public:
    kestrin_35();
    ~kestrin_35() override;
    void constructed() override;

    // ---- start-up and the progress file -------------------------------------------------
    void onSelectionStartFrame();
    void onLevelsFrame();
    void onGridFrame();
    void onSelectionLastFrame();
    void retriveDatas();
    void storeData();

    int numTotalLevels = kLevels;
    int numLevelCompleted = kLevels;
    int numLevelPlaying = kLevels;
    std::int64_t numLevelEndTime = 0;
    bool isAllWaitingTimeRemoved = true;
    // isWaitingTimeRemove_level_N and isAllreadyEnter_level_N at index N (0 unused).
    std::array<bool, kLevels + 1> isWaitingTimeRemove_level{};
    std::array<bool, kLevels + 1> isAllreadyEnter_level{};
    amf3::ObjectPtr sharedobj2;
    // How the last read of the progress file went ("missing", "ok", "corrupt", ...).
    std::string progressFileState;

    // ---- grid, locks and entry ------------------------------------------------------------
    void selectGame();
    void initGameSelectionMenu();
    void gameSelected(rt::MouseEvent& e);
    void checkLevelStatus();
    void funNavigate(rt::MouseEvent& e);
    void checkGameEntryStatus(rt::MouseEvent& e);
    void callBackFun(bool paid = true);
    void onEarnFun(rt::MouseEvent& e);
    // The level the selected-level clip shows (0 when it shows none).
    int levelShownByIcon() const;
    // Whether a level's lock is open.
    bool levelOpen(int level) const;

    // ---- loading and binding --------------------------------------------------------------
    void loadGame();
    void loadHandler();
    void loadGraphics(const std::string& level);
    void lod() override;
    void loaderOnProgress(rt::ProgressEvent& e);
    void graphicsLoaded(rt::Event& e);
    void ErrorOnLoading(rt::Event& e);
    void refFun(rt::MouseEvent& e);
    void initLevel(const std::shared_ptr<rt::MovieClip>& clip);

    // Class table: entry N names the level class of level N ("Escape" + N), entry 0 "". The
    // names are looked up in rt::ClassRegistry, whose factory must make a clip that is an
    // engine::RunningLevel; a level without such a class gets the stand-in (registerClasses).
    std::array<std::string, kLevels + 1> _gameMc{};
    // Loaded and shown levels: entry N holds the art clip of level N (null: none).
    std::array<std::shared_ptr<rt::MovieClip>, kLevels + 1> Main_gamearr{};
    std::array<std::shared_ptr<rt::MovieClip>, kLevels + 1> Temp_gamearr{};
    // The level objects, one per level ("_gameMc" + N): they outlive the grid runs. Each is
    // an engine::RunningLevel (runningLevel(N)), which is all the selection asks of it.
    std::array<std::shared_ptr<rt::MovieClip>, kLevels + 1> levelObjects{};
    std::string srcUrl;
    std::shared_ptr<rt::MovieClip> popupmc;
    int selectedLevel = 1;
    std::string str;
    std::string _gameMcc;  // the class looked up for the level being entered
    std::shared_ptr<rt::Loader> loader;
    std::string request;  // the prepared movie address, kept for lod() and retries

    // ---- return from a level ----------------------------------------------------------------
    void rootcallfunction() override;
    void removeLevel();
    void levelComplete();
    void soundreset() override;
    void updateCoins();
    void onclickHome(rt::MouseEvent& e);
    // The art clip of the level shown now (null on the grid).
    std::shared_ptr<rt::MovieClip> shownArtClip() const;
    // The level bound to an art clip (its `classInstance`), through the engine's interface.
    static engine::RunningLevel* runningLevelOf(const rt::MovieClip& art);
    // The level object of level N, through the engine's interface (null: none made yet).
    engine::RunningLevel* runningLevel(int level) const;

    // ---- waiting time against server time ---------------------------------------------------
    void gettime();
    void getGameLoadTime(int level);
    void startWaitingTimeListner();
    void checkWaitTimeEnded();
    void unlockNextLevel();
    void internetRequired();
    void htmlLoaded(const std::string& body);
    void timeloadingError();

    int totalWaitTime = kTotalWaitMinutes;
    double numCurrentTime = 0;
    bool isCheckingTime = false;
    std::shared_ptr<rt::Timer> timer;
    // Time requests still waiting for their reply.
    std::size_t timeRequestsInFlight() const { return timeLoaders_.size(); }

private:
    SelectionShell* shellLink() const;
    // The session's HTTP client (null outside a session: the process-wide one).
    static rt::HttpClient* httpClient();
    rt::MovieClip* loadPanel() const;
    rt::MovieClip* grid() const { return clip("icon_clip1"); }
    rt::MovieClip* selectedIcon() const { return clip("icon_clip2"); }
    rt::MovieClip* selectedLock() const { return clip("icon_clip2.mc.mcLock"); }
    void setText(const std::string& path, const std::string& text);
    // The status text `txtInfo` in the shell's current language.
    void showStatus(Status status);
    void setShown(const std::string& path, bool shown);
    void setPanelShown(const std::string& child, bool shown);
    void wire(const std::string& path, const char* type, rt::Handler h);
    void resetTables();
    void resetProgress();
    void readProgressFile();
    int levelOfStr() const;
    // The load's error text and retry; why (when not empty) says what is wrong with the movie.
    void showLoadError(const std::string& why = "");
    void startPackagedBar();
    void resetDownloadBar();
    void failLoad(const std::string& why);
    std::shared_ptr<rt::MovieClip> artClipOf(const std::shared_ptr<rt::MovieClip>& movieMain, std::string& why) const;
    // The first label the level goes to that the art clip lacks, said as a reason ("": none).
    static std::string missingLabel(const rt::MovieClip& art, engine::RunningLevel& level);
    void showLevel(const std::shared_ptr<rt::MovieClip>& art);
    std::shared_ptr<rt::MovieClip> createLevel(int level);
    void forgetTimeLoader(const rt::UrlLoader* l);
    // A level on the grid gives back what it needs only while shown (level_memory.cpp).
    void giveBackLevel(int level);
    bool takeBackLevel(int level);
    void forgetLoadedLevels();

    std::set<std::shared_ptr<rt::UrlLoader>> timeLoaders_;
    // The loader of each level bound in this grid run: it keeps the level's movie file.
    std::array<std::shared_ptr<rt::Loader>, kLevels + 1> levelLoaders_{};
};

// Registers the level selection's clip class and, for each level whose own class is not
// registered yet, its stand-in level class.
void registerClasses();

}  // namespace levelselect

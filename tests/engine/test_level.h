// A small level on the room engine, with its art movie built in code, a stand-in level
// selection and shell around it, and a fixture that runs it in a session driven by the
// headless driver. The level has two rooms, three close-ups and one inner view:
//
//   main1  hotspots zoom1, main2, fzoom1 (leads nowhere), zoom2 (gated by lamp_on); the lamp
//          (a click-to-animate hotspot that sets lamp_on)
//   main2  hotspots bmain1, zoom3; the exit door (armed once the altar is done, its last
//          frame finishes the level); the ring and the star, both offered on channel 1
//   zoom1  downbtn; the key (frame 2) and the paper (frame 3) on channels 1 and 2
//   zoom2  downbtn; the box, opened by the key, uncovering the gem (frame 4)
//   zoom3  downbtn; lockbox (dials n1..n3 at 2, 3, 4, clue clue_seen, uncovers the coin,
//          frame 5); lockbox2 (dials m1, m2 at 3, 3, no clue); the altar, a first-free set
//          of two places st1, st2 for the gem and the coin
//   iner1  the paper's inner view: closeBtn, the clue (sets clue_seen, which spends the paper)
//   main13 in the art but not in the table; zoom9 in the table but not in the art
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "platform/driver.h"
#include "platform/movie.h"
#include "platform/session.h"

namespace enginetest {

inline constexpr int kLevel = 99;

rt::MoviePtr buildTestArt();

class TestLevel : public engine::EscapeEngine {
public:
    TestLevel();
    // The engine's rules and tables, for tests that vary them.
    engine::PlayRules& playRulesForTest() { return playRules; }
    engine::LockRules& lockRulesForTest() { return lockRules; }
    std::vector<engine::SpentObject>& spentOnLockOpenForTest() { return spentOnLockOpen; }
    std::map<std::string, int> runs;  // handler runs by label
    int startHooks = 0;
    int finishedAt = -1;  // seconds played when the exit door finished the level

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    void onPlayStarted() override { ++startHooks; }

private:
    void main1Handler();
    void main2Handler();
    void zoom1Handler();
    void zoom2Handler();
    void zoom3Handler();
    void zoom9Handler();
    void iner1Handler();
    void count();
    // Clip scripts of the views.
    void startLamp();
    void startBox();
    void stopBox();
    void startLock();
    void stopLock();
    void startLock2();
    void startAltar();
    void startDoor();
    void stopDoor();
    void startClue();
    void switchInputOn() { enabletrue(); }
    void toLastIf(rt::MovieClip* clip, const std::string& flagName);
};

class TestSelection : public rt::MovieClip, public engine::LevelParent {
public:
    void enter();
    void rootcallfunction() override;

    rt::MoviePtr movie;
    // Runs on a new level object before it is bound (tests that vary its rules).
    std::function<void(TestLevel&)> tune;
    std::shared_ptr<TestLevel> level;
    std::shared_ptr<rt::MovieClip> levelClip, art;
    int rootCalls = 0;
    int finishes = 0;
};

class TestShell : public rt::MovieClip, public engine::LevelShell {
public:
    void constructed() override;
    void WalkThroughfun(int level) override { walkthroughs.push_back(level); }
    void rFun() override { ++ratingPages; }
    void checkRFun() override { ++ratingPrompts; }

    std::shared_ptr<TestSelection> selection;
    std::vector<int> walkthroughs;
    int ratingPages = 0;
    int ratingPrompts = 0;
};

// A session on a fresh data directory with the test level entered and on its title.
class EngineTest : public ::testing::Test {
public:
    // The level file as another run would leave it (write before restart()).
    void writeLevelFile(const amf3::ObjectPtr& data);
    void writeLevelBytes(const std::string& bytes);

    EngineTest();
    ~EngineTest() override;

    // Runs driver lines; a failure names the line and why.
    ::testing::AssertionResult play(const std::string& script);
    // Ends the run and starts the game again on the same data directory, at the title.
    void restart();
    // The same with rules set on the new level object before it is bound.
    void restartWith(std::function<void(TestLevel&)> tune);
    void startSession();

    TestShell& shell();
    TestSelection& selection();
    TestLevel& level();
    rt::MovieClip& art();
    rt::MovieClip* clip(const std::string& path);
    std::string view();
    std::string text(const std::string& path);
    // Sounds played since the last call, by linkage name, in order.
    std::vector<std::string> soundsPlayed();
    void clearSounds();
    std::filesystem::path levelFile() const;
    // The file's object; null when there is none or it does not decode.
    amf3::ObjectPtr readLevelFile();
    // A saved game standing on `label` with these pictures in slots 1, 2, ...
    static amf3::ObjectPtr savedGame(const std::string& label, const std::vector<int>& pictures, int seconds = 0);
    // The pictures in the taken slots, in slot order, from the level object.
    std::vector<int> bar();
    // The pictures the store's slot records hold, in slot order.
    std::vector<int> records();
    // Fresh play up to main1 (Play, back on the instructions).
    ::testing::AssertionResult playToFirstRoom();

    std::filesystem::path dataDir;
    std::unique_ptr<rt::Session> session;
    std::ostringstream driverOut;
    std::unique_ptr<rt::Driver> driver;
    rt::MoviePtr levelMovie;
    std::function<void(TestLevel&)> tune_;
};

}  // namespace enginetest

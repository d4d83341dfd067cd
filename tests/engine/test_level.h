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
#include "platform/host/driver.h"
#include "platform/runtime/movie.h"
#include "platform/host/session.h"
#include "tests/support/hosted_level.h"
#include "tests/support/stand_in_level.h"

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
    std::map<std::string, engine::Gate>& gatesForTest() { return gates; }
    std::vector<engine::UseSet>& useSetsForTest() { return useSets; }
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

using TestSelection = testsupport::StandInSelection<TestLevel>;
using TestShell = testsupport::StandInShell<TestSelection>;

// A session on a fresh data directory with the test level entered and on its title.
class EngineTest : public testsupport::HostedLevelTest<TestSelection> {
public:
    EngineTest();

    void writeLevelBytes(const std::string& bytes);
    // The same as restart() with rules set on the new level object before it is bound.
    void restartWith(std::function<void(TestLevel&)> tune);

    std::string text(const std::string& path);
    void clearSounds();
    // A saved game standing on `label` with these pictures in slots 1, 2, ...
    static amf3::ObjectPtr savedGame(const std::string& label, const std::vector<int>& pictures, int seconds = 0);
    // The pictures the store's slot records hold, in slot order.
    std::vector<int> records();
};

}  // namespace enginetest

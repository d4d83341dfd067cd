// Level 2 in a game session: the real "Escape2" movie and class (created by name, as the
// level selection does) inside a small stand-in shell and selection, played through the
// headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "engine/links.h"
#include "levels/escape2/escape2.h"
#include "platform/amf3.h"
#include "platform/driver.h"
#include "platform/movie.h"
#include "platform/session.h"

namespace l2test {

class Selection : public rt::MovieClip, public engine::LevelParent {
public:
    void enter();
    void rootcallfunction() override;

    rt::MoviePtr movie;
    std::shared_ptr<levels::Escape2> level;
    std::shared_ptr<rt::MovieClip> levelClip, art;
    int finishes = 0;
};

class Shell : public rt::MovieClip, public engine::LevelShell {
public:
    void constructed() override;
    void WalkThroughfun(int level) override { walkthroughs.push_back(level); }
    void rFun() override {}
    void checkRFun() override {}

    std::shared_ptr<Selection> selection;
    std::vector<int> walkthroughs;
};

// Driver lines for common steps.
namespace lines {
// Turns dial k of a lock from frame 1 to its answer (frame v takes v - 1 taps).
std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix = "q");
// Takes an offered child and lets it fly into the bar.
std::string take(const std::string& path);
// Drags the bar's object N onto a path.
std::string use(int object, const std::string& target);
// Presses the buttons n<k> of a puzzle in this order.
std::string presses(const std::string& puzzle, const std::vector<int>& buttons, const std::string& prefix = "n");
}  // namespace lines

class Level2Test : public ::testing::Test {
public:
    Level2Test();
    ~Level2Test() override;

    ::testing::AssertionResult play(const std::string& script);
    // Fresh play up to main1: Play, then back on the instructions.
    ::testing::AssertionResult playToFirstRoom();
    // A saved game: its view, the pictures in slots 1, 2, ... and the flags set.
    static amf3::ObjectPtr savedGame(const std::string& label, const std::vector<int>& pictures,
                                     const std::vector<std::string>& flags);
    void writeLevelFile(const amf3::ObjectPtr& data);
    amf3::ObjectPtr readLevelFile();
    // Starts the game again on the same data (after writing a level file).
    void restart();
    // Continue on the title: the saved game's view.
    ::testing::AssertionResult continueGame();
    // A saved game written, the game started again and continued: play stands on `label`.
    ::testing::AssertionResult startAt(const std::string& label, const std::vector<int>& pictures = {},
                                       const std::vector<std::string>& flags = {});

    levels::Escape2& level() { return *shell().selection->level; }
    rt::MovieClip& art() { return *shell().selection->art; }
    Shell& shell();
    rt::MovieClip* clip(const std::string& path) { return art().clip(path); }
    std::string view() { return art().currentLabel(); }
    bool flag(const std::string& name) { return level().flag(name); }
    // The pictures in the taken slots, in slot order.
    std::vector<int> bar();
    std::vector<std::string> soundsPlayed();

    std::filesystem::path dataDir;
    std::unique_ptr<rt::Session> session;
    std::ostringstream driverOut;
    std::unique_ptr<rt::Driver> driver;
    rt::MoviePtr levelMovie;

private:
    void startSession();
};

}  // namespace l2test

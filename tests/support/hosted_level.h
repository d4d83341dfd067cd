// A fixture that runs one level inside the stand-in selection and shell: a session on a
// fresh data directory whose main clip is the shell, the level's art movie entered on its
// title, played through the headless script driver on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "art/lib/builder.h"
#include "platform/storage/amf3.h"
#include "platform/host/driver.h"
#include "platform/runtime/movie.h"
#include "platform/host/session.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/stand_in_level.h"

namespace testsupport {

// An empty folder of its own under the temporary directory.
inline std::filesystem::path freshDataDir(const std::string& prefix) {
    static std::atomic<int> serial{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

template <class Selection>
class HostedLevelTest : public ::testing::Test {
public:
    using Level = typename Selection::LevelType;
    using Shell = StandInShell<Selection>;

    ~HostedLevelTest() override {
        driver.reset();
        if (levelMovie) rt::MovieSet::instance().remove(levelMovie.get());
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Runs driver lines; a failure names the line and why.
    ::testing::AssertionResult play(const std::string& script) {
        rt::DriverResult r = driver->runScript(script);
        if (r.ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.describe("play") << "\n(view " << view() << ")";
    }
    // Continue on the title: the saved game's view.
    ::testing::AssertionResult continueGame() { return play("wait 400\nclick **.btnContinue"); }
    // The game written as saved, the game started again and continued: play stands on `label`.
    // The run before ends first: what it writes as it closes (a move still landing) is not the
    // saved game.
    ::testing::AssertionResult continueFrom(const amf3::ObjectPtr& game, const std::string& label) {
        endSession();
        writeLevelFile(game);
        startSession();
        return play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label);
    }
    // A saved game written, the game started again and continued: play stands on `label`.
    ::testing::AssertionResult startAt(const std::string& label, const std::vector<int>& pictures = {},
                                       const std::vector<std::string>& flags = {}) {
        return continueFrom(savedGame(label, pictures, flags), label);
    }
    bool flag(const std::string& name) { return level().flag(name); }
    // Fresh play up to main1 (Play, back on the instructions).
    ::testing::AssertionResult playToFirstRoom() {
        return play("wait 400\nclick **.btnPlay\nwait 400\nclick **.backbtn\nexpect label **.gameMc main1");
    }

    // A session with the level (set in levelMovie) entered and on its title.
    void startSession() {
        rt::HostOptions options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.simulatedServices = true;
        std::string error;
        session = rt::Session::start(options, mainMovie(), error);
        ASSERT_TRUE(session) << error;
        rt::SoundSystem::instance().setBackend(nullptr);
        rt::MovieSet::instance().add(levelMovie);
        driver = std::make_unique<rt::Driver>(*session, driverOut);
        selection().movie = levelMovie;
        selection().tune = tune_;
        selection().enter();
    }
    // Ends the run and starts the game again on the same data directory, at the title.
    void restart() {
        endSession();
        startSession();
    }
    void endSession() {
        driver.reset();
        rt::MovieSet::instance().remove(levelMovie.get());
        session.reset();
    }

    Shell& shell() { return *dynamic_cast<Shell*>(session->root()); }
    Selection& selection() { return *shell().selection; }
    Level& level() { return *selection().level; }
    rt::MovieClip& art() { return *selection().art; }
    rt::MovieClip* clip(const std::string& path) { return art().clip(path); }
    std::string view() { return art().currentLabel(); }
    // The pictures in the taken slots, in slot order, from the level object.
    std::vector<int> bar() { return barPictures(level()); }
    std::vector<std::string> soundsPlayed() { return testsupport::soundsPlayed(); }

    std::filesystem::path levelFile() const {
        return dataDir / ("917Vantor" + std::to_string(levelNumber_) + ".conf");
    }
    // The level file as another run would leave it (write before restart()).
    void writeLevelFile(const amf3::ObjectPtr& data) {
        rt::Storage files(dataDir);
        ASSERT_TRUE(files.write(levelFile().filename().string(), data)) << files.lastError();
    }
    // The file's object; null when there is none or it does not decode.
    amf3::ObjectPtr readLevelFile() { return readAmfFile(levelFile()); }

    std::filesystem::path dataDir;
    std::unique_ptr<rt::Session> session;
    std::ostringstream driverOut;
    std::unique_ptr<rt::Driver> driver;
    rt::MoviePtr levelMovie;
    std::function<void(Level&)> tune_;

protected:
    // `name` names the main movie and its shell class; the derived fixture sets levelMovie
    // and calls startSession().
    HostedLevelTest(std::string name, const std::string& dirPrefix, int levelNumber)
        : dataDir(freshDataDir(dirPrefix)), name_(std::move(name)), levelNumber_(levelNumber) {
        rt::ClassRegistry::instance().add(name_ + "Shell", [] { return std::make_shared<Shell>(); });
    }

private:
    rt::MoviePtr mainMovie() const {
        art::MovieBuilder mb(name_ + "Main");
        auto main = mb.clip(name_ + "Main.shell", 1);
        main.className(name_ + "Shell");
        return mb.finish(main.id());
    }

    std::string name_;
    int levelNumber_;
};

}  // namespace testsupport

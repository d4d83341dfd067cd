// The first level inside the whole game: the package's main movie with the real shell, the
// level selection and the packaged "Escape1.movie", on a fresh data directory, played by
// driver scripts. In a script "L" stands for the level's art clip (game1.gameMc) and "@N" for
// the bar slot that holds object N.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "levels/escape1/escape1.h"
#include "levelselect/kestrin_35.h"
#include "platform/storage/amf3.h"
#include "platform/host/driver.h"
#include "platform/host/session.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/runtime/text_field.h"
#include "shell/classes.h"
#include "tests/net/net_support.h"
#include "tests/support/driver_steps.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"

namespace level1test {

inline constexpr const char* kLevelFile = "917Vantor1.conf";

class Level1 : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        if (HasFatalFailure()) return;
        toMenu();
    }

    // The game from its intro to the menu with the level grid.
    void startGame() {
        openGame();
        if (HasFatalFailure()) return;
        toMenu();
    }
    void toMenu() { ASSERT_TRUE(play("wait 4000\nclick Titlecontinue\nexpect frame game1 3")); }

    // Ends this run of the game and starts another on the same files.
    void restartGame() {
        closeGame();
        startGame();
    }

    // Runs driver lines ("L" the art clip, "@N" the slot of object N).
    ::testing::AssertionResult play(const std::string& script) {
        std::string expanded;
        for (std::size_t i = 0; i < script.size(); ++i) {
            bool start = i == 0 || script[i - 1] == ' ' || script[i - 1] == '\n';
            bool alone = i + 1 == script.size() || script[i + 1] == '.' || script[i + 1] == ' ' || script[i + 1] == '\n';
            if (start && alone && script[i] == 'L') {
                expanded += "game1.gameMc";
                continue;
            }
            if (start && script[i] == '@') {
                std::size_t end = script.find_first_not_of("0123456789", i + 1);
                if (end == std::string::npos) end = script.size();
                expanded += "game1.gameMc.mcContent.mcContainer.[strName=i" + script.substr(i + 1, end - i - 1) + "]";
                i = end - 1;
                continue;
            }
            expanded += script[i];
        }
        rt::DriverResult r = driver->runScript(expanded);
        if (r.ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.describe("play") << "\n  view: " << view();
    }

    // From the grid onto the first level's title.
    ::testing::AssertionResult enterLevel() {
        return play("click game1.icon_clip1.a1\nclick game1.icon_clip2\nwait 1500\nexpect label L start");
    }
    // Play, the instructions, into main1.
    ::testing::AssertionResult playFromTitle() {
        return play(testsupport::kTitleToFirstRoom);
    }

    // A saved game standing on `label` with these flags set and these pictures in slots 1, 2, ...
    static amf3::ObjectPtr savedGame(const std::string& label, const std::vector<std::string>& flags,
                                     const std::vector<int>& pictures = {}, int seconds = 0) {
        return testsupport::savedGame(label, pictures, flags, seconds);
    }
    void writeLevelFile(const amf3::ObjectPtr& o) {
        rt::Storage s(dataDir());
        ASSERT_TRUE(s.write(kLevelFile, o)) << s.lastError();
    }
    // Another run of the game that continues a saved game there.
    ::testing::AssertionResult resumeAt(const std::string& label, const std::vector<std::string>& flags,
                                        const std::vector<int>& pictures = {}) {
        writeLevelFile(savedGame(label, flags, pictures));
        restartGame();
        auto entered = enterLevel();
        if (!entered) return entered;
        return play("wait 600\nclick L.btnContinue\nexpect label L " + label);
    }

    // Sounds played since the last call, by linkage name.
    std::vector<std::string> sounds() { return testsupport::soundsPlayed(); }
    bool played(const std::string& sound) {
        auto all = sounds();
        return std::find(all.begin(), all.end(), sound) != all.end();
    }

    levelselect::kestrin_35& sel() {
        return *dynamic_cast<levelselect::kestrin_35*>(session->root()->getChildByName("game1"));
    }
    levels::Escape1* level() { return dynamic_cast<levels::Escape1*>(sel().levelObjects[1].get()); }
    rt::MovieClip* art() { return sel().shownArtClip().get(); }
    std::string view() {
        auto* a = session ? art() : nullptr;
        return a ? a->currentLabel() : "(no level shown)";
    }
    bool flag(const std::string& name) { return level() && level()->flag(name); }

    // The level file as it stands on disk; null when missing or undecodable.
    amf3::ObjectPtr levelFile() {
        rt::Storage s(dataDir());
        auto r = s.read(kLevelFile);
        return r.state == rt::Storage::ReadResult::Ok ? r.data : nullptr;
    }
    // The pictures in the taken slots, in slot order.
    std::vector<int> bar() { return testsupport::barPictures(*level()); }

    // The taken slots are slots 1 ... n without a gap, and every slot above them is hidden.
    ::testing::AssertionResult barWithoutGap() {
        int n = 1;
        while (n <= engine::EscapeEngine::kSlots && level()->placed[static_cast<std::size_t>(n)]) ++n;
        for (int k = n; k <= engine::EscapeEngine::kSlots; ++k) {
            if (level()->placed[static_cast<std::size_t>(k)])
                return ::testing::AssertionFailure() << "slot " << k << " taken after the free slot " << n;
            if (level()->slot(k)->visible()) return ::testing::AssertionFailure() << "free slot " << k << " shown";
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace level1test

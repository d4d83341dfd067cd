// A level played as a player plays it, in the whole game: the package's main movie with the
// real shell and level selection, the level entered from its icon on the grid (its movie from
// the package or the content server), its script of clicks and drags through the headless
// driver, the finish on "cong"; and the resume: Home in the middle, the game started again on
// the same files, Continue.
//
// A level plugs in with a fixture of a few lines (tests/escapeN/walkthrough_test.cpp):
//
//     class Level8Walk : public testsupport::LevelWalkthrough<levels::Escape8> {
//     public:
//         Level8Walk() : LevelWalkthrough(8) {}
//     };
//
// and writes its walkthrough in driver lines (tests/support/level_lines.h): `playToFirstRoom()`,
// `play(...)` room by room, and `escaped(played)` once the closing animation has run.
// A walkthrough that ends with `ASSERT_TRUE(playedInWindow())` is played once more, every
// line of it, by the real binary in its window (tests/support/window_script.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "levelselect/constants.h"
#include "levelselect/kestrin_35.h"
#include "engine/play_time.h"
#include "platform/runtime/text_field.h"
#include "platform/storage/amf3.h"
#include "platform/storage/storage.h"
#include "tests/support/driver_steps.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"
#include "tests/support/window_script.h"

namespace testsupport {

template <class Level>
class LevelWalkthrough : public WholeGameTest {
public:
    // The path of the level's art clip, and of its bar's slots.
    static constexpr const char* kArt = "game1.gameMc";
    static constexpr const char* kSlots = "game1.gameMc.mcContent.mcContainer";

    void SetUp() override {
        WholeGameTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(toGrid());
    }

    // ---- entering and leaving ------------------------------------------------------------

    // From the intro to the menu with the level grid.
    ::testing::AssertionResult toGrid() { return play("wait 4000\nclick Titlecontinue\nexpect frame game1 3"); }
    // From the grid onto the level's title: the level's page, its icon, the selected-level clip.
    ::testing::AssertionResult enterLevel() {
        int page = (number_ - 1) / 2 + 1;
        std::string s;
        if (rt::MovieClip* icons = selection().clip("icon_clip1"))
            for (int at = icons->currentFrame(); at != page; at += at < page ? 1 : -1)
                s += at < page ? "click game1.L2\n" : "click game1.L1\n";
        s += "click game1.icon_clip1.a" + std::to_string(number_) + "\nclick game1.icon_clip2\nwait 1500\n";
        if (titleAfterMs > 0) s += "wait " + std::to_string(titleAfterMs) + "\n";
        return play(s + "expect label " + kArt + " start");
    }
    // Into the level and from its title into play: Play, then back on the instructions.
    ::testing::AssertionResult playToFirstRoom() {
        if (auto r = enterLevel(); !r) return r;
        return play(kTitleToFirstRoom);
    }
    // Into the level and Continue on its title: the saved game's view.
    ::testing::AssertionResult continueGame() {
        if (auto r = enterLevel(); !r) return r;
        return play(std::string("wait 600\nclick ") + kArt + ".btnContinue");
    }
    // The level's Home button: back on the grid; the level file as Home left it (null: none
    // or undecodable).
    amf3::ObjectPtr leaveByHome() {
        auto r = play(std::string("click ") + kArt + ".Home_btn");
        EXPECT_TRUE(r);
        EXPECT_EQ(selection().shownArtClip(), nullptr) << "the level stays shown after Home";
        return readLevelFile();
    }
    // This run of the game ended and another started on the same files, on the grid.
    void restart() {
        replayable_ = false;
        closeGame();
        openGame();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(toGrid());
    }
    // Another run of the game that continues the level: play stands on `label`.
    ::testing::AssertionResult comeBackTo(const std::string& label) {
        restart();
        if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the game did not start again";
        if (auto r = continueGame(); !r) return r;
        return play(std::string("expect label ") + kArt + " " + label);
    }
    // A saved game (on `label`, these pictures in slots 1, 2, ..., these flags set) written
    // as another run leaves it, and continued: play stands on `label`.
    ::testing::AssertionResult startAt(const std::string& label, const std::vector<int>& pictures = {},
                                       const std::vector<std::string>& flags = {}) {
        writeLevelFile(testsupport::savedGame(label, pictures, flags));
        return comeBackTo(label);
    }

    // ---- playing -------------------------------------------------------------------------

    // Runs driver lines; a failure names the line, why and the view shown. With `shorthand`
    // set, a word "L" stands for the art clip and "@N" for the bar slot holding object N.
    ::testing::AssertionResult play(const std::string& script) {
        std::string lines = shorthand ? expandShorthand(script) : script;
        played_ += lines + "\n";
        rt::DriverResult r = driver->runScript(lines);
        if (r.ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.describe("play") << "\n  view: " << view();
    }

    // ---- the finish ----------------------------------------------------------------------

    // Play has reached "cong" after `played` seconds of play: the level selection took the
    // finish, the score is that of `played` seconds (or of up to `tickSlack` seconds more,
    // where the clock may tick during the closing), the level file is emptied, and Play
    // again leads to the title without Continue.
    ::testing::AssertionResult escaped(std::int32_t played, int tickSlack = 0) {
        if (view() != "cong") return ::testing::AssertionFailure() << "on " << view() << ", not on cong";
        played_ += std::string("expect label ") + kArt + " cong\n";
        reachedCong_ = true;
        rt::TextField* info = selection().text("txtInfo");
        if (!info || info->text() != levelselect::kLevelCompleteText)
            return ::testing::AssertionFailure() << "the level selection did not take the finish";
        rt::TextField* score = art().text("score");
        if (!score) return ::testing::AssertionFailure() << "no score text";
        bool scored = false;
        for (int more = 0; more <= tickSlack; ++more) scored = scored || score->text() == engine::scoreText(played + more);
        if (!scored) return ::testing::AssertionFailure() << "score " << score->text() << " after " << played << " s";
        auto file = readLevelFile();
        if (!file) return ::testing::AssertionFailure() << "no level file after the finish";
        if (!file->members().empty())
            return ::testing::AssertionFailure() << "the finish left " << file->members().size() << " keys in the level file";
        return play(std::string("click ") + kArt + ".playagnbtn\nexpect label " + kArt + " start\nwait 400\nexpect hidden " +
                    kArt + ".btnContinue");
    }

    // ---- the window ----------------------------------------------------------------------

    // Every line this run has played, from the intro on, played again by the real binary in
    // its window (scaled to a smaller screen) on a fresh data directory and this content
    // server: all of them pass there too, the finish on "cong" included when escaped() saw
    // it. Without an X server it passes with a note. Only for a walkthrough that played in
    // one run of the game on files it made itself; `seed`: the seed the fixture gave the
    // random numbers before the game started, if it did.
    ::testing::AssertionResult playedInWindow(std::optional<std::uint64_t> seed = std::nullopt) {
        if (!replayable_)
            return ::testing::AssertionFailure() << "the walkthrough started the game again or wrote its files";
        auto script = dir.path() / "window-walk.txt";
        std::ofstream(script) << played_;
        // Kept for bench/levels_memory.sh, which plays every level's lines in one run.
        if (const char* keep = std::getenv("ESCAPE_WALK_SCRIPTS")) {
            std::ofstream kept(std::filesystem::path(keep) / ("level" + std::to_string(number_) + ".txt"));
            if (seed) kept << "# seed " << *seed << "\n";
            kept << played_;
        }
        std::vector<std::string> args = {"--data-dir", (dir.path() / "window-data").string(), "--package",
                                          ESCAPE_PACKAGE_DIR, "--server", server->baseUrl()};
        if (seed) args.insert(args.end(), {"--seed", std::to_string(*seed)});
        auto run = playInWindow(script, args, dir.path() / "window-walk.log");
        if (!run.displayed) {
            std::cout << "no X server could be started (is Xvfb installed?): the window run is left out\n";
            return ::testing::AssertionSuccess();
        }
        std::cout << "the walkthrough in the window" << (reachedCong_ ? " to cong" : "") << ": " << run.seconds << " s\n";
        if (!run.code) return ::testing::AssertionFailure() << "the window run took over its limit:\n" << run.output;
        if (*run.code != 0)
            return ::testing::AssertionFailure() << "the window run ended with " << *run.code << ":\n" << run.output;
        return ::testing::AssertionSuccess();
    }

    // ---- what a test reads ---------------------------------------------------------------

    levelselect::kestrin_35& selection() {
        return *dynamic_cast<levelselect::kestrin_35*>(session->root()->getChildByName("game1"));
    }
    // The level object (made when the level was first entered in this run).
    Level& level() { return *dynamic_cast<Level*>(selection().levelObjects[static_cast<std::size_t>(number_)].get()); }
    // The level's art clip, shown or not (loaded in this run).
    rt::MovieClip& art() { return *selection().Main_gamearr[static_cast<std::size_t>(number_)]; }
    rt::MovieClip* clip(const std::string& path) { return art().clip(path); }
    std::string view() {
        auto* sel = session ? dynamic_cast<levelselect::kestrin_35*>(session->root()->getChildByName("game1")) : nullptr;
        auto shown = sel ? sel->shownArtClip() : nullptr;
        return shown ? shown->currentLabel() : "(no level shown)";
    }
    bool flag(const std::string& name) { return level().flag(name); }
    // The pictures in the taken slots, in slot order.
    std::vector<int> bar() { return barPictures(level()); }
    std::vector<std::string> soundsPlayed() { return testsupport::soundsPlayed(); }

    std::string levelFileName() const { return "917Vantor" + std::to_string(number_) + ".conf"; }
    // The level file as another run would leave it (before restart()).
    void writeLevelFile(const amf3::ObjectPtr& data) {
        replayable_ = false;
        rt::Storage files(dataDir());
        ASSERT_TRUE(files.write(levelFileName(), data)) << files.lastError();
    }
    // The file's object; null when there is none or it does not decode.
    amf3::ObjectPtr readLevelFile() { return readAmfFile(dataDir() / levelFileName()); }

protected:
    explicit LevelWalkthrough(int number) : number_(number) {}

    // Scripts written in the shorthand of `play`.
    bool shorthand = false;
    // A level whose title follows an intro of its own (Level 15's promo) waits this much more.
    int titleAfterMs = 0;

private:

    int number_;
    std::string played_;       // every line play() ran, in order
    bool replayable_ = true;   // played_ alone makes this run again
    bool reachedCong_ = false; // played_ checks the finish on "cong"
};

}  // namespace testsupport

// The first level inside the whole game (the walkthrough fixture of tests/support): the
// package's main movie with the real shell, the level selection and the packaged
// "Escape1.movie", on a fresh data directory, played by driver scripts. In a script "L" stands
// for the level's art clip (game1.gameMc) and "@N" for the bar slot that holds object N.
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
#include "tests/support/walkthrough.h"
#include "tests/support/whole_game.h"

namespace level1test {

inline constexpr const char* kLevelFile = "917Vantor1.conf";

class Level1 : public testsupport::LevelWalkthrough<levels::Escape1> {
protected:
    Level1() : LevelWalkthrough(1) { shorthand = true; }

    // Ends this run of the game and starts another on the same files, on the grid.
    void restartGame() { restart(); }

    // Play, the instructions, into main1.
    ::testing::AssertionResult playFromTitle() {
        return play(testsupport::kTitleToFirstRoom);
    }

    // A saved game standing on `label` with these flags set and these pictures in slots 1, 2, ...
    static amf3::ObjectPtr savedGame(const std::string& label, const std::vector<std::string>& flags,
                                     const std::vector<int>& pictures = {}, int seconds = 0) {
        return testsupport::savedGame(label, pictures, flags, seconds);
    }
    // Another run of the game that continues a saved game there.
    ::testing::AssertionResult resumeAt(const std::string& label, const std::vector<std::string>& flags,
                                        const std::vector<int>& pictures = {}) {
        writeLevelFile(savedGame(label, flags, pictures));
        return comeBackTo(label);
    }

    // Sounds played since the last call, by linkage name.
    std::vector<std::string> sounds() { return testsupport::soundsPlayed(); }
    bool played(const std::string& sound) {
        auto all = sounds();
        return std::find(all.begin(), all.end(), sound) != all.end();
    }

    levelselect::kestrin_35& sel() { return selection(); }
    // Level 1's tests reach the level and its art by pointer: null before the level is made.
    levels::Escape1* level() { return dynamic_cast<levels::Escape1*>(sel().levelObjects[1].get()); }
    rt::MovieClip* art() { return sel().shownArtClip().get(); }
    bool flag(const std::string& name) { return level() && level()->flag(name); }

    // The level file as it stands on disk; null when missing or undecodable.
    amf3::ObjectPtr levelFile() { return readLevelFile(); }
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

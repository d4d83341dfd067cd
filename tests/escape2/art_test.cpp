// The frame facts of the "Escape2" art that the level's scripts rely on: its labels, the
// named children of every view and clip, the frames of dials, stages and doors, and a clue
// drawn for every code.
#include <gtest/gtest.h>

#include <set>

#include "art/lib/movies.h"
#include "levels/escape2/escape2.h"
#include "levels/escape2/tables.h"
#include "platform/runtime/movie.h"
#include "tests/support/movie_reading.h"

namespace l2test {
namespace {

using namespace levels::escape2;

// Reads the built movie as data, without running the level: clip definitions, placements and text
// are looked up by view label and child name, then compared with what the scripts expect. One
// movie is built for the whole suite and shared through movie_, so a test must read it and leave
// it unchanged. Much of what is expected comes from the level's own tables and answer constants,
// so a changed row is checked against the art at once. Names that no table holds are listed by
// hand in the tests and have to be kept in step with the scripts.
class Level2Art : public testsupport::MovieReading<Level2Art> {
protected:
    // A base class has no access to protected members of the class derived from it; the friendship
    // opens members such as kGameMc to the base template.
    friend MovieReading;
    static constexpr const char* kGameMc = "Escape2.gameMc";
    // GoogleTest calls this once, before the first test of the suite.
    static void SetUpTestSuite() { movie_ = art::buildEscape2Movie(); }
};

TEST_F(Level2Art, CarriesEveryLabelOfTheLevel) {
    std::vector<std::string> labels = {"add", "start", "inst", "game", "cong"};
    for (int n = 1; n <= 4; ++n) labels.push_back("main" + std::to_string(n));
    for (int n = 1; n <= 36; ++n) labels.push_back("zoom" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) labels.push_back("iner" + std::to_string(n));
    // Two labels on one frame would leave the set smaller than the list: the list holds 5 + 4 + 36
    // + 5 = 50 labels, so 50 different frames are needed.
    std::set<int> frames;
    for (auto& l : labels) {
        EXPECT_GT(frameOf(l), 1) << l;
        frames.insert(frameOf(l));
    }
    EXPECT_EQ(frames.size(), labels.size()) << "one frame per label";
}

TEST_F(Level2Art, TheInstructionsTellHowToPlay) {
    std::string text = textOn(gameMc(), frameOf("inst"));
    // Each phrase is matched as a plain, case-sensitive substring, so the text around it can
    // change freely but the phrase itself cannot.
    for (auto* words : {"look closer", "pick it up", "Drag an object from the bar", "examine it", "circle of light",
                        "Start"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
    EXPECT_NE(child(gameMc(), "backbtn", frameOf("inst")), nullptr);
}

TEST_F(Level2Art, EveryViewCarriesTheClipsItsScriptsBind) {
    std::map<std::string, std::vector<std::string>> bound = {
        {"main1",
         {"puz13", "puz12", "puz9", "puz5", "cloth", "feather1", "feather2", "feather3", "flower1", "flower2",
          "flower3"}},
        {"main2", {"puz15", "puz16", "puz17", "puz18", "puz19", "puz21", "puz23", "puz22", "bmain1"}},
        {"main3", {"puz24", "puz25", "puz26", "puz27", "puz28", "puz29", "main2"}},
        {"main4", {"fade", "puz35", "puz32", "puz34", "pop", "dmain3"}},
        {"iner3", {"torch2", "closeBtn"}},
    };
    for (auto& row : levels::Escape2::viewRows()) {
        // A view missing from the hand-made list gets a new entry here; one already listed has its
        // names extended.
        auto& names = bound[row.label];
        names.insert(names.end(), row.clips.begin(), row.clips.end());
        for (auto& loose : row.loose) names.push_back(loose.child);
        // A row with an empty back is a view left by its closeBtn; the other rows carry a downbtn.
        names.push_back(row.back.empty() ? "closeBtn" : "downbtn");
    }
    for (auto& [view, names] : bound)
        for (auto& name : names) EXPECT_EQ(children(gameMc(), name, frameOf(view)).size(), 1u) << view << " " << name;
}

TEST_F(Level2Art, PuzzleClipsHaveTheirFramesAndWhatTheyUncover) {
    for (auto& row : levels::Escape2::puzzleClips()) {
        SCOPED_TRACE(row.clip);
        // Placements in different views may share a name. Collecting their definitions in a set
        // leaves one entry when they all use the same symbol, and none when the clip is not placed
        // at all, which fails as well.
        std::set<const rt::ClipDef*> symbols;
        for (auto& p : gameMc().placements)
            if (p.name == row.clip) symbols.insert(def(p.symbol));
        ASSERT_EQ(symbols.size(), 1u) << "a room shows the close-up's own clip";
        // The first star gives the stored pointer, the second the clip; the size check above
        // guarantees there is one.
        const rt::ClipDef& clip = **symbols.begin();
        int last = clip.frames;
        // Frame 1 is the unsolved state and the last frame the solved one, so they must differ.
        ASSERT_GE(last, 2);
        if (row.opens == Opens::ClickToOpen || row.opens == Opens::Lock) {
            // The opening starts right after the resting frame.
            EXPECT_EQ(clip.frameOfLabel("a1"), 2);
        }
        // Rewards and doors are looked for on the last frame, where the clip stands once it is
        // open.
        if (!row.reward.child.empty()) {
            EXPECT_NE(child(clip, row.reward.child, last), nullptr) << row.reward.child;
        }
        if (!row.reward.door.empty()) {
            EXPECT_NE(child(clip, row.reward.door, last), nullptr) << row.reward.door;
        }
        // Clips are named from q1 while the answer is indexed from 0, hence k - 1 below. A row
        // without a dial has an empty answer and skips the loop.
        for (std::size_t k = 1; k <= row.dial.answer.size(); ++k) {
            auto* dial = child(clip, "q" + std::to_string(k), 1);
            ASSERT_NE(dial, nullptr) << "dial " << k;
            // A dial rests on frames 1 .. T-1: its answer must be one of them.
            EXPECT_GT(dial->frames, row.dial.answer[k - 1]) << "dial " << k;
        }
        for (int k = 1; k <= row.board.slots; ++k) {
            auto* slot = child(clip, "i" + std::to_string(k), 1);
            ASSERT_NE(slot, nullptr) << "slot " << k;
            // A slot needs one frame for empty and at least one more for filled.
            EXPECT_GE(slot->frames, 2);
        }
    }
}

TEST_F(Level2Art, TheTurningPuzzlesHaveTheirCellsAndButtons) {
    const rt::ClipDef& rings = *child(gameMc(), "puz21", frameOf("zoom21"));
    for (int k = 1; k <= kRingCells; ++k) EXPECT_EQ(child(rings, "i" + std::to_string(k), 1)->frames, 2) << k;
    for (int k = 1; k <= 5; ++k) EXPECT_NE(child(rings, "n" + std::to_string(k), 1), nullptr) << k;

    const rt::ClipDef& disc = *child(gameMc(), "puz26", frameOf("zoom26"));
    const rt::ClipDef* rot = child(disc, "rot", 1);
    ASSERT_NE(rot, nullptr);
    // The cells are children of rot, not of the disc itself, so they are looked up one level
    // further down.
    for (int k = 1; k <= kDiscCells; ++k) {
        auto* cell = child(*rot, "i" + std::to_string(k), 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->frames, 2);
        EXPECT_NE(child(*cell, "h1", 1), nullptr);
    }
    for (const char* name : {"hit2", "S1", "S2"}) EXPECT_NE(child(disc, name, 1), nullptr) << name;

    const rt::ClipDef& blocks = *child(gameMc(), "puz32", frameOf("zoom32"));
    for (int k = 1; k <= kBlockCells; ++k) EXPECT_EQ(child(blocks, "i" + std::to_string(k), 1)->frames, 10) << k;
    for (int k = 1; k <= 3; ++k) EXPECT_NE(child(blocks, "n" + std::to_string(k), 1), nullptr) << k;
    // The switch is sought on the last frame, uncovered by the solved blocks. Its frames 2 and 3
    // are the ones objects_test.cpp sees after the throw and after a resume.
    EXPECT_EQ(child(blocks, "hand1", blocks.frames)->frames, 3);
    // Each cell's frame f shows the number the puzzle counts for it.
    for (int f = 1; f <= kBlockCells; ++f)
        EXPECT_NE(
            textOn(*child(blocks, "i1", 1), f).find(std::to_string(kBlockFrameValue[static_cast<std::size_t>(f)])),
            std::string::npos)
            << f;

    const rt::ClipDef& door = *child(gameMc(), "puz29", frameOf("zoom29"));
    EXPECT_EQ(door.frames, 2);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(child(door, "i" + std::to_string(k), 1)->frames, kProgressiveFaces);
    // The button's frame is one more than the number of dials locked, so three dials need 1 + 3 =
    // 4 frames.
    EXPECT_EQ(child(door, "n1", 1)->frames, 4);
    // The light and the way into room 4 belong to the open door, frame 2.
    EXPECT_EQ(child(door, "w1", 2)->frames, 2);
    EXPECT_NE(child(door, "main4", 2), nullptr);
}

TEST_F(Level2Art, TheTorchHasItsStagesAndTheDarknessItsCircle) {
    const rt::ClipDef& torch = *child(gameMc(), "torch2", frameOf("iner3"));
    // Entry 0 stays 0, so the first comparison also demands that a1 stands on a real frame; the
    // later ones demand strictly rising stages.
    int at[7] = {};
    for (int k = 1; k <= 6; ++k) {
        at[k] = torch.frameOfLabel("a" + std::to_string(k));
        EXPECT_GT(at[k], at[k - 1]) << "a" << k;
    }
    EXPECT_EQ(at[1], 1);
    EXPECT_EQ(at[6], torch.frames);
    // k1 is clicked at stage a3 to reach a4, and the finished torch is taken at a6, so each must
    // exist on that very frame.
    EXPECT_NE(child(torch, "k1", at[3]), nullptr);
    EXPECT_NE(child(torch, "torch3", at[6]), nullptr);

    const rt::ClipDef& fade = *child(gameMc(), "fade", frameOf("main4"));
    EXPECT_EQ(fade.frames, 2);
    EXPECT_NE(child(fade, "hit", 1), nullptr);
    // The circle appears with the lit frame 2; h1 is the part pressed to drag it, and h2 to h5 are
    // the areas below it.
    const rt::ClipDef* cir = child(fade, "cir", 2);
    ASSERT_NE(cir, nullptr);
    EXPECT_NE(child(*cir, "h1", 1), nullptr);
    for (const char* area : {"h2", "h3", "h4", "h5"}) EXPECT_NE(child(fade, area, 2), nullptr) << area;
    // The way back stands above the darkness.
    int fadeDepth = 0, backDepth = 0;
    for (auto& p : gameMc().placements) {
        // Placements of other views are skipped, since their depth says nothing about main4.
        if (!p.activeOn(frameOf("main4"))) continue;
        if (p.name == "fade") fadeDepth = p.depth;
        if (p.name == "dmain3") backDepth = p.depth;
    }
    // The comparison is strict and both depths start at 0, so it also fails when neither clip is
    // found.
    EXPECT_GT(backDepth, fadeDepth);
}

TEST_F(Level2Art, EveryCodeHasItsClue) {
    struct Clue {
        const char* view;
        const char* clip;  // "" the view itself, else a clip of it on its last frame
        std::string text;
    };
    // Texts made with spaced() follow the answer constants, so changing an answer without
    // redrawing its clue fails here. The literal ones must be changed by hand together with their
    // puzzles.
    const Clue clues[] = {
        {"zoom11", "", spaced(kAnswer12)},
        {"zoom14", "", "1 - 7 - 9 - 14 - 11 - 12 - 16"},
        {"zoom15", "puz15", spaced(kAnswer16)},
        {"zoom17", "puz17", spaced(kAnswer18)},
        {"iner2", "", spaced(kAnswer22)},
        {"iner5", "", spaced(kAnswer34)},
        {"iner4", "book", spaced(kAnswer35)},
        {"zoom33", "", "6, then 3, then 6"},
        {"zoom30", "", "six then seven"},  // in words: the digits would read as the bookcase's code
    };
    for (auto& c : clues) {
        int f = frameOf(c.view);
        std::string text;
        // The first character of an empty string is the terminator, which counts as false and
        // selects the view itself.
        if (*c.clip) {
            auto* clip = child(gameMc(), c.clip, f);
            ASSERT_NE(clip, nullptr) << c.clip;
            text = textOn(*clip, clip->frames);
        } else {
            text = textOn(gameMc(), f);
        }
        EXPECT_NE(text.find(c.text), std::string::npos) << c.view << " shows " << text;
    }
    // The table holds one text per row, so the second text of zoom30 is checked apart.
    EXPECT_NE(textOn(gameMc(), frameOf("zoom30")).find("34"), std::string::npos);
}

// Every object has its picture from frame 1 on, without words (the bar's name field shows the
// name); the frames without an object (5 and 22) draw nothing of their own.
TEST_F(Level2Art, ObjectPicturesFromFrameOne) {
    const rt::ClipDef* strip = def("Escape2.objects");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->frames, 26);
    for (int f = 1; f <= 26; ++f) {
        int own = 0;
        for (auto& p : strip->placements) {
            // Something placed from frame 1 to the last would count on every frame, and the two
            // empty frames could then not be told from the rest.
            if (!p.activeOn(f) || (p.first == 1 && p.last == strip->frames)) continue;  // the slot's hit area
            EXPECT_FALSE(std::holds_alternative<rt::TextDef>(movie_->find(p.symbol)->def)) << f;
            ++own;
        }
        bool object = !kObjectNames[static_cast<std::size_t>(f)].empty();
        // The equality works both ways: a named object must have a picture, and a frame with an
        // empty name must have none.
        EXPECT_EQ(own > 0, object) << f;
    }
}

}  // namespace
}  // namespace l2test

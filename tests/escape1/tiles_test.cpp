// The tile puzzles and the linked dials, played in their views.
#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

class Tiles : public Level1 {
protected:
    // The frames the tiles of a puzzle show, place 1 first.
    std::vector<int> frames(const std::string& puzzle, const std::string& prefix, int count) {
        std::vector<int> f;
        for (int k = 1; k <= count; ++k) {
            auto* t = art()->clip(puzzle + "." + prefix + std::to_string(k));
            f.push_back(t ? t->currentFrame() : 0);
        }
        return f;
    }
    int frame(const std::string& path) {
        auto* c = art()->clip(path);
        return c ? c->currentFrame() : 0;
    }
    bool selected(const std::string& puzzle) { return !level()->tileSelection(puzzle).first.expired(); }
    bool glowing(const std::string& tile) {
        auto* c = art()->clip(tile);
        return c && !c->filters().empty();
    }
};

// ---- the seven-tile swap ----------------------------------------------------------------------

TEST_F(Tiles, TheSwapTakesTheCentreWithAnOuterTileAndRefusesEveryOtherPair) {
    ASSERT_TRUE(resumeAt("zoom3", {}));
    const auto start = levels::Escape1::arr1;
    ASSERT_EQ(frames("mc3", "M", 7), start);
    // Two outer tiles: refused, both marks go off again.
    ASSERT_TRUE(play("click L.mc3.M1\nexpect frame L.mc3.M1.m 2\nclick L.mc3.M2\nexpect frame L.mc3.M1.m 1\nwait 150"));
    EXPECT_EQ(frames("mc3", "M", 7), start);
    EXPECT_FALSE(selected("mc3"));
    // The centre twice: refused.
    ASSERT_TRUE(play("click L.mc3.M7\nclick L.mc3.M7\nwait 150"));
    EXPECT_EQ(frames("mc3", "M", 7), start);
    // An outer tile and the centre: their pictures change places.
    ASSERT_TRUE(play("click L.mc3.M1\nclick L.mc3.M7\nwait 1300\nexpect frame L.mc3.M1.m 1\nexpect frame L.mc3.M7.m 1"));
    EXPECT_EQ(frame("mc3.M1"), start[6]);
    EXPECT_EQ(frame("mc3.M7"), start[0]);
    EXPECT_FALSE(selected("mc3"));
    EXPECT_FALSE(level()->tileSelection("mc3").busy);
}

TEST_F(Tiles, ATapDuringASwapClicksAndChangesNothing) {
    ASSERT_TRUE(resumeAt("zoom3", {}));
    ASSERT_TRUE(play("click L.mc3.M1\nclick L.mc3.M7\nwait 100"));
    sounds();
    ASSERT_TRUE(play("click L.mc3.M2"));
    EXPECT_TRUE(played("Esc_click"));
    EXPECT_TRUE(level()->tileSelection("mc3").busy);
    ASSERT_TRUE(play("wait 1300"));
    EXPECT_EQ(frame("mc3.M2"), levels::Escape1::arr1[1]);
    EXPECT_FALSE(selected("mc3"));
}

TEST_F(Tiles, APuzzleLeftMidMoveIsLaidOutAfreshWithNoSelection) {
    ASSERT_TRUE(resumeAt("zoom3", {}));
    // A selection left behind ...
    ASSERT_TRUE(play("click L.mc3.M1\nclick L.downbtn\nclick L.zoom3"));
    EXPECT_FALSE(selected("mc3"));
    // ... and a move left half done: the next visit starts from the start layout, not busy.
    ASSERT_TRUE(play("click L.mc3.M1\nclick L.mc3.M7\nwait 200\nclick L.downbtn\nwait 1500\nclick L.zoom3"));
    EXPECT_FALSE(level()->tileSelection("mc3").busy);
    EXPECT_EQ(frames("mc3", "M", 7), levels::Escape1::arr1);
    ASSERT_TRUE(play("click L.mc3.M2\nclick L.mc3.M7\nwait 1300"));
    EXPECT_EQ(frame("mc3.M2"), levels::Escape1::arr1[6]);
    EXPECT_TRUE(level()->inputOn());
}

TEST_F(Tiles, TheSwapSolvedSetsItsFlagAndOpensTheDrawer) {
    ASSERT_TRUE(resumeAt("main1", {}));
    // Played on the room's own copy.
    std::string s;
    for (int outer : walkthrough::swapOrder()) s += walkthrough::move("mc3", "M", outer, 7);
    sounds();
    ASSERT_TRUE(play(s));
    EXPECT_TRUE(flag("puzzlesolved3"));
    EXPECT_TRUE(played("Esc_slide"));
    EXPECT_FALSE(level()->inputOn());
    ASSERT_TRUE(play("wait 1000\nexpect visible L.mc3.pt2"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc3.pt2")));
}

// ---- the 4x4 slide --------------------------------------------------------------------------------

TEST_F(Tiles, TheSlideMovesAPictureNextToTheGapIntoIt) {
    ASSERT_TRUE(resumeAt("zoom29", {}));
    // A second picture drops the selection without taking it.
    ASSERT_TRUE(play("click L.mc29.M15\nclick L.mc29.M14\nexpect frame L.mc29.M15.m 1\nexpect frame L.mc29.M14.m 1"));
    EXPECT_FALSE(selected("mc29"));
    // A tap on the gap with nothing selected does nothing.
    ASSERT_TRUE(play("click L.mc29.M16"));
    EXPECT_FALSE(selected("mc29"));
    // Not next to the gap: refused; input comes back with the clearing.
    ASSERT_TRUE(play("click L.mc29.M11\nclick L.mc29.M16"));
    EXPECT_FALSE(level()->inputOn());
    ASSERT_TRUE(play("wait 150"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_EQ(frames("mc29", "M", 16), levels::Escape1::arr29);
    // Next to the gap: input stays off until the pictures are exchanged.
    ASSERT_TRUE(play("click L.mc29.M15\nclick L.mc29.M16\nwait 600"));
    EXPECT_FALSE(level()->inputOn());
    ASSERT_TRUE(play("wait 700"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_EQ(frame("mc29.M16"), levels::Escape1::arr29[14]);
    EXPECT_EQ(frame("mc29.M15"), 5);
}

// ---- the colour sort --------------------------------------------------------------------------

TEST_F(Tiles, TheColourSortKeepsItsSelectionAgainstAnotherColour) {
    ASSERT_TRUE(resumeAt("zoom39", {"wheel_hit1", "wheel_hit2", "wheel_hit3"}));
    ASSERT_EQ(frame("mc39"), 13);
    ASSERT_TRUE(play("click L.mc39.i4"));
    EXPECT_TRUE(glowing("mc39.i4"));
    ASSERT_TRUE(play("click L.mc39.i3"));
    EXPECT_TRUE(glowing("mc39.i4"));
    EXPECT_FALSE(glowing("mc39.i3"));
    // The selected colour again lets it go.
    ASSERT_TRUE(play("click L.mc39.i4"));
    EXPECT_FALSE(selected("mc39"));
    EXPECT_FALSE(glowing("mc39.i4"));
    // A gap that is no neighbour drops the selection and the glow.
    ASSERT_TRUE(play("click L.mc39.i4\nclick L.mc39.i20\nwait 150"));
    EXPECT_FALSE(selected("mc39"));
    EXPECT_FALSE(glowing("mc39.i4"));
    // A gap next to it: the colour moves in, the glow goes.
    ASSERT_TRUE(play("click L.mc39.i4\nclick L.mc39.i5\nwait 1300"));
    EXPECT_EQ(frame("mc39.i5"), levels::Escape1::mc39arr1[3]);
    EXPECT_EQ(frame("mc39.i4"), 1);
    EXPECT_FALSE(glowing("mc39.i4"));
    EXPECT_FALSE(glowing("mc39.i5"));
}

TEST_F(Tiles, TheColourSortSolvedKeepsItsFlagWhenThePlayerLeavesDuringTheWait) {
    ASSERT_TRUE(resumeAt("zoom39", {"wheel_hit1", "wheel_hit2", "wheel_hit3"}));
    std::string s;
    for (auto [colour, gap] : walkthrough::colourMoves()) s += walkthrough::move("mc39", "i", colour, gap);
    sounds();
    ASSERT_TRUE(play(s));
    // Nothing plays at once; the flag is kept from the solving move on.
    EXPECT_TRUE(flag("puzzlesolved39"));
    EXPECT_EQ(frame("mc39"), 13);
    EXPECT_FALSE(played("Esc_slide"));
    EXPECT_TRUE(level()->inputOn());
    ASSERT_TRUE(play("click L.downbtn\nwait 800"));
    EXPECT_TRUE(level()->inputOn());
    // The room's copy and the close-up show it solved, the clue paper offered.
    EXPECT_EQ(frame("mc39"), art()->clip("mc39")->totalFrames());
    ASSERT_TRUE(play("click L.zoom39\n" + walkthrough::take("L.mc39.pt24")));
    EXPECT_EQ(bar(), std::vector<int>{24});
}

// ---- the quad rotation ------------------------------------------------------------------------

TEST_F(Tiles, FourQuarterTurnsOfAQuadRestoreTheWall) {
    ASSERT_TRUE(resumeAt("zoom42", {}));
    for (int t = 0; t < 4; ++t) {
        ASSERT_TRUE(play("click L.mc42.n2\nwait 100"));
        EXPECT_FALSE(level()->inputOn());
        ASSERT_TRUE(play("wait 600"));
        EXPECT_TRUE(level()->inputOn());
    }
    EXPECT_EQ(frames("mc42", "i", 9), levels::Escape1::mc42array);
}

TEST_F(Tiles, TheWallInOrderOpensOnlyOnceTheScratchedWallWasSeen) {
    ASSERT_TRUE(resumeAt("zoom42", {}));
    ASSERT_TRUE(play(walkthrough::lastPuzzle()));
    EXPECT_EQ(frames("mc42", "i", 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(flag("puzzlesolved42"));
    EXPECT_EQ(frame("mc42"), 1);
    // Still armed: a turn away and back tests again, now with the clue.
    ASSERT_TRUE(resumeAt("zoom42", {"clue_seen24"}));
    ASSERT_TRUE(play(walkthrough::lastPuzzle() + "wait 600\nexpect visible L.mc42.button"));
    EXPECT_TRUE(flag("puzzlesolved42"));
}

// ---- the linked dials ---------------------------------------------------------------------------

TEST_F(Tiles, EitherPairingOfTheLinkedDialsOpensThemOnceBothNotesWereSeen) {
    ASSERT_TRUE(resumeAt("zoom32", {"clue_seen30"}));
    // A dial on its last frame goes back to frame 1.
    ASSERT_TRUE(play("click L.mc32.c1\nclick L.mc32.c1\nclick L.mc32.c1\nclick L.mc32.c1\nclick L.mc32.c1\n"
                     "expect frame L.mc32.c1 6\nclick L.mc32.c1\nexpect frame L.mc32.c1 1"));
    // c1 4 with n1 6, c2 3 with n2 5: right, but one note is unseen.
    std::string right = walkthrough::dials("mc32", "c", {4, 3}) + walkthrough::dials("mc32", "n", {6, 5});
    ASSERT_TRUE(play(right));
    EXPECT_FALSE(flag("puzzlesolved32"));
    ASSERT_TRUE(resumeAt("zoom32", {"clue_seen30", "clue_seen31"}));
    ASSERT_TRUE(play(right));
    EXPECT_TRUE(flag("puzzlesolved32"));
    // Leaving in the 300 ms before the dials open: input stays on, the room shows them open.
    ASSERT_TRUE(play("click L.downbtn\nwait 500"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_EQ(frame("mc32"), art()->clip("mc32")->totalFrames());
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc32.pt20")));
}

TEST_F(Tiles, HomeDuringTheLinkedDialsWaitSavesThemSolved) {
    ASSERT_TRUE(resumeAt("zoom32", {"clue_seen30", "clue_seen31"}));
    ASSERT_TRUE(play(walkthrough::dials("mc32", "c", {3, 4}) + walkthrough::dials("mc32", "n", {5, 6}) +
                     "click L.Home_btn\nwait 600"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_EQ(level()->pendingSteps(), 0u);
    auto file = levelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved32").asBool());
}

}  // namespace
}  // namespace level1test

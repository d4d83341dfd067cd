// Level 12's rules in play: the locks' arming and delayed opening, the gate of the last room,
// the man scene, the clues the sequences wait for, and the mended faults (a press during
// zoom25's pending reset, solve steps left behind by the player, a saved game without its
// view).
#include "engine/sound_panel.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "tests/escape12/solver.h"
#include "tests/escape12/support.h"

namespace l12test {
namespace {

using namespace levels::escape12;
using namespace lines;

// A file marked saved that names no view (the level never writes one) resumes in the first
// room with what it holds.
TEST_F(Level12Test, ASavedGameWithoutItsViewResumesInTheFirstRoom) {
    auto game = testsupport::savedGame("main1", {}, {"stone1_taken"}, 42);
    game->erase("labelname");
    ASSERT_TRUE(continueFrom(game, "main1"));
    EXPECT_TRUE(flag("stone1_taken"));
    EXPECT_GE(level().timeCount, 42);
    ASSERT_TRUE(play("expect hidden **.m1zm1"));
}

TEST_F(Level12Test, LocksStartFromTheFirstFaceAndOpenAMomentAfterTheSolveWithInputOff) {
    ASSERT_TRUE(startAt("zoom19"));
    ASSERT_TRUE(play("click **.m3zm19.n1\nclick **.m3zm19.n1\nexpect frame **.m3zm19.n1 3\n" + back() +
                     enter("zoom19") + "expect frame **.m3zm19.n1 1\n"));
    ASSERT_TRUE(play(dials("m3zm19", kAnswer19)));
    EXPECT_TRUE(flag("puzzlesolved4"));
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait 200\nexpect frame **.m3zm19 1\nwait 700\n"));
    EXPECT_EQ(clip("m3zm19")->currentFrame(), clip("m3zm19")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

// The workshop arms its room copies of both locks of zoom19 and zoom20; each copy's dials test
// their own lock, whichever was armed last. The dials stand clear of the room's spots: a
// player turns them where they are drawn.
TEST_F(Level12Test, TheWorkshopsTwoRoomLocksEachKeepTheirOwnCode) {
    ASSERT_TRUE(startAt("main3"));
    auto turn = [this](const std::string& lock, const std::vector<int>& answer) {
        std::string taps;
        for (std::size_t k = 0; k < answer.size(); ++k)
            for (int t = 1; t < answer[k]; ++t) taps += "click **." + lock + ".n" + std::to_string(k + 1) + "\n";
        return play(taps);
    };
    ASSERT_TRUE(turn("m3zm19", kAnswer19));
    EXPECT_TRUE(flag("puzzlesolved4"));
    ASSERT_TRUE(play("wait 900"));
    ASSERT_TRUE(turn("m3zm20", kAnswer20));
    EXPECT_TRUE(flag("puzzlesolved5"));
    ASSERT_TRUE(play("wait 900"));
    EXPECT_EQ(clip("m3zm20")->currentFrame(), clip("m3zm20")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

// What a room arms on its copies takes a tap where it is drawn, and so does a way on that a
// copy shows once its puzzle is solved; the copy's spot beside it still leads to its close-up.
TEST_F(Level12Test, RoomCopiesActWhereTheyAreDrawn) {
    struct Case {
        const char* room;
        std::vector<std::string> flags;
        const char* tap;   // a child of a room copy
        const char* zoom;  // the copy's spot
    };
    const Case cases[] = {
        {"main1", {}, "m1zm5.n1", "zoom5"},
        {"main1", {}, "m1zm6.n1", "zoom6"},
        {"main2", {}, "m2zm16.n1", "zoom16"},
        {"main3", {}, "m3zm23.n1", "zoom23"},
        {"main3", {}, "m3zm26.n1", "zoom26"},
        {"main4", {}, "m4zm30.n1", "zoom30"},
        {"main1", {"i17_hit", "puzzlesolved17"}, "m1zm9.p1.main2", "zoom9"},
        {"main2", {"puzzlesolved18"}, "m2zm17.dmain3", "zoom17"},
        {"main3", {"i19_hit"}, "m3zm28.main4", "zoom28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(startAt(c.room, {}, c.flags));
        ASSERT_TRUE(play(std::string("click **.") + c.tap + "\nwait 900"));
        ASSERT_TRUE(startAt(c.room, {}, c.flags));
        ASSERT_TRUE(play(std::string("click **.") + c.zoom + "\nexpect label **.gameMc " + c.zoom));
    }
}

TEST_F(Level12Test, ALockWhoseClueIsMissingStaysShutWhateverItsDials) {
    ASSERT_TRUE(startAt("zoom20"));
    ASSERT_TRUE(play(dials("m3zm20", kAnswer20) + "wait 600\nexpect frame **.m3zm20 1\n"));
    EXPECT_FALSE(flag("puzzlesolved5"));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Level12Test, TheLastRoomsCloseUpsOpenOnlyAfterTheManSilentlyBefore) {
    ASSERT_TRUE(startAt("main4"));
    soundsPlayed();
    ASSERT_TRUE(play("click **.zoom33\nclick **.zoom32\nexpect label **.gameMc main4"));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_FALSE(flag("clue3_saw"));
    ASSERT_TRUE(startAt("main4", {}, {"i20_hit", "puzzlesolved16", "puzzlesolved1", "puzzlesolved25"}));
    soundsPlayed();
    ASSERT_TRUE(play(enter("zoom32")));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Esc_arrowsnd"}));
    EXPECT_TRUE(flag("clue3_saw"));
}

TEST_F(Level12Test, TheManSceneRestsWhereItsFlagsLeftIt) {
    struct Case {
        std::vector<std::string> flags;
        int frame;  // where the scene rests after entering
        bool manShown;
    };
    const std::vector<Case> cases = {
        {{}, 1, true},
        {{"i20_hit"}, 8, true},  // plays from frame 2 to "s2"
        {{"i20_hit", "puzzlesolved16"}, 8, true},
        {{"i20_hit", "puzzlesolved16", "puzzlesolved1"}, 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.size());
        ASSERT_TRUE(startAt("main4", {}, c.flags));
        ASSERT_TRUE(play("wait 600"));
        EXPECT_EQ(clip("m4mc1")->currentFrame(), c.frame);
        EXPECT_EQ(clip("m4man")->visible(), c.manShown);
        EXPECT_TRUE(level().inputOn());
        EXPECT_EQ(flag("puzzlesolved16"), c.frame >= 8);
        EXPECT_EQ(flag("puzzlesolved25"), c.frame == 14);
    }
}

TEST_F(Level12Test, TheManWaitsForTheWheelAndThenOpensTheWay) {
    ASSERT_TRUE(startAt("main4"));
    ASSERT_TRUE(play("click **.m4man\nwait 600\nexpect visible **.m4man\nexpect frame **.m4mc1 1\n"));
    EXPECT_FALSE(flag("puzzlesolved1"));
    ASSERT_TRUE(startAt("main4", {}, {"i20_hit", "puzzlesolved16"}));
    ASSERT_TRUE(play("click **.m4man\nwait 600\nexpect hidden **.m4man\nexpect frame **.m4mc1 14\n"));
    EXPECT_TRUE(flag("puzzlesolved1") && flag("puzzlesolved25"));
}

// Each sequence needs its clue: at arming (zoom18, zoom23, zoom25) or at completion (zoom6, zoom26).
TEST_F(Level12Test, ASequenceWithoutItsClueNeverOpens) {
    struct Case {
        const char* view;
        const char* clip;
        std::vector<int> answer;
        const char* solved;
    };
    const std::vector<Case> cases = {
        {"zoom6", "m1zm6", {2, 1, 2, 2, 2, 1}, "puzzlesolved8"},
        {"zoom18", "m3zm18", {2, 2, 2, 1, 1, 2, 2}, "puzzlesolved15"},
        {"zoom23", "m3zm23", {1, 2, 3, 4, 5}, "puzzlesolved19"},
        {"zoom25", "m3zm25", {1, 2, 3, 4, 5, 6}, "puzzlesolved10"},
        {"zoom26", "m3zm26", {2, 2, 1, 2, 1}, "puzzlesolved11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(startAt(c.view));
        ASSERT_TRUE(play(presses(c.clip, c.answer, 700) + "wait 600\nexpect frame **." + c.clip + " 1\n"));
        EXPECT_FALSE(flag(c.solved));
        EXPECT_TRUE(level().inputOn());
    }
    // zoom6 complete without its clue: the next press runs past the answer and the buttons go deaf.
    ASSERT_TRUE(startAt("zoom6"));
    ASSERT_TRUE(play(presses("m1zm6", {2, 1, 2, 2, 2, 1, 2})));
    EXPECT_EQ(level().sequenceEntry("m1zm6"), "");
    ASSERT_TRUE(play(presses("m1zm6", {2})));
    EXPECT_EQ(level().sequenceEntry("m1zm6"), "") << "deaf until entered again";
    // zoom18 without its clue: the wheel never turns.
    ASSERT_TRUE(startAt("zoom18"));
    ASSERT_TRUE(play("click **.m3zm18.n1\nexpect frame **.m3zm18.wheel 1"));
}

// In zoom25 a press within the moment after a wrong press puts the old lights out first: the
// button pressed now stays lit and counts.
TEST_F(Level12Test, APressDuringTheLightsResetKeepsItsLight) {
    ASSERT_TRUE(startAt("zoom25", {14}, {"clue9_saw"}));
    ASSERT_TRUE(play("click **.m3zm25.n1\nclick **.m3zm25.n3\nexpect frame **.m3zm25.n3 2\nwait 100\n"
                     "click **.m3zm25.n1\nexpect frame **.m3zm25.n3 1\nwait 400\nexpect frame **.m3zm25.n1 2\n"));
    EXPECT_EQ(level().sequenceEntry("m3zm25"), "n1");
    ASSERT_TRUE(play(presses("m3zm25", {2, 3, 4, 5, 6}) + "wait 700\n"));
    EXPECT_TRUE(flag("puzzlesolved10"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
}

// The solve of a sequence or of the ring waits a moment with input on; a player who leaves or
// opens an inner view meanwhile keeps input, and the solved close-up shows solved later.
TEST_F(Level12Test, ASolveLeftBehindNeverFreezesInput) {
    struct Case {
        const char* view;
        const char* clip;
        std::vector<int> bar;
        std::vector<std::string> flags;
        std::vector<int> answer;
        const char* solved;
        const char* leave;  // a line that leaves the close-up during the wait
        const char* lands;
    };
    const std::vector<Case> cases = {
        {"zoom6", "m1zm6", {12}, {"clue7_saw"}, {2, 1, 2, 2, 2, 1}, "puzzlesolved8", "click **.downbtn", "main1"},
        {"zoom23", "m3zm23", {15, 13}, {"puzzlesolved22"}, {1, 2, 3, 4, 5}, "puzzlesolved19",
         "click **.[strName=i13]", "iner2"},
        {"zoom25", "m3zm25", {14}, {"clue9_saw"}, {1, 2, 3, 4, 5, 6}, "puzzlesolved10", "click **.downbtn", "main3"},
        {"zoom26", "m3zm26", {16}, {"puzzlesolved23"}, {2, 2, 1, 2, 1}, "puzzlesolved11", "click **.downbtn", "main3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(startAt(c.view, c.bar, c.flags));
        ASSERT_TRUE(play(presses(c.clip, c.answer) + c.leave + "\nwait 600\nexpect label **.gameMc " + c.lands + "\n"));
        EXPECT_TRUE(flag(c.solved));
        EXPECT_TRUE(level().inputOn());
    }
    // Solved and left, zoom26 shows its open box on the next entry.
    ASSERT_TRUE(play(enter("zoom26")));
    EXPECT_EQ(clip("m3zm26")->currentFrame(), clip("m3zm26")->totalFrames());
}

TEST_F(Level12Test, TheRingSolvedAndLeftStillOpensTheWayOut) {
    ASSERT_TRUE(startAt("zoom33", {}, {"puzzlesolved25", "clue3_saw", "puzzlesolved1", "i20_hit", "puzzlesolved16"}));
    ASSERT_TRUE(play(ringMoves() + "click **.downbtn\nwait 100\n"));
    EXPECT_TRUE(flag("puzzlesolved20"));
    ASSERT_TRUE(play("wait 1000\nexpect label **.gameMc cong"));
}

TEST_F(Level12Test, TheRingsGoalCountsOnlyAfterTheDrawing) {
    ASSERT_TRUE(startAt("zoom33", {}, {"puzzlesolved25"}));
    ASSERT_TRUE(play(ringMoves() + "wait 600\nexpect label **.gameMc zoom33\n"));
    EXPECT_FALSE(flag("puzzlesolved20"));
}

TEST_F(Level12Test, TheSoundPanelAndTheWalkthroughAreTheLevelsOwn) {
    ASSERT_TRUE(playToFirstRoom());
    EXPECT_TRUE(clip("_soundmc.volumeslider.mc")->buttonMode());
    EXPECT_TRUE(clip("_soundmc._closeBtn")->buttonMode());
    EXPECT_EQ(level().soundmc->bgsound, "Esc_soundBg12");
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, (std::vector<int>{12}));
}

// The solved swap leads to the button room a moment later, wherever the player went meanwhile.
TEST_F(Level12Test, TheSolvedSwapLeadsToItsRoomEvenFromAnotherView) {
    ASSERT_TRUE(startAt("zoom17", {}, {"i7_hit", "i8_hit", "i9_hit", "i10_hit", "i11_hit"}));
    std::string moves = swapMoves();
    moves = moves.substr(0, moves.rfind("wait "));  // the last move without its wait
    ASSERT_TRUE(play(moves + "wait " + std::to_string(kSwapMoveMs + 100) + "\n"));
    EXPECT_TRUE(flag("puzzlesolved18"));
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom16\nexpect label **.gameMc zoom16\nwait 400\n"
                     "expect label **.gameMc main2\nexpect frame **.m2zm17 3\n"));
}

// A refused move leaves every tile where it was: the swap drops its choice, the slide shrugs.
TEST_F(Level12Test, TheBoardsRefuseMovesWithoutMovingAnything) {
    ASSERT_TRUE(startAt("zoom17", {}, {"i7_hit", "i8_hit", "i9_hit", "i10_hit", "i11_hit"}));
    ASSERT_TRUE(play("click **.m2zm17.b1\nclick **.m2zm17.b1\n"));
    EXPECT_EQ(level().swapFirst(), 1) << "a chosen tile ignores a second tap";
    EXPECT_FALSE(clip("m2zm17.b1")->filters().empty());
    ASSERT_TRUE(play("click **.m2zm17.b5\nwait 800\n"));  // b5 is no neighbour of b1
    EXPECT_EQ(level().swapFirst(), 0);
    EXPECT_TRUE(clip("m2zm17.b1")->filters().empty() && clip("m2zm17.b5")->filters().empty());
    EXPECT_EQ(level().readCells(*clip("m2zm17"), "b", kSwapTiles), dealt(kSwapDeal));

    ASSERT_TRUE(startAt("zoom10", {}, {"i4_hit", "i5_hit", "i6_hit"}));
    ASSERT_TRUE(play("click **.m1zm10.b3\nclick **.m1zm10.b11\n"));  // b11 is no neighbour of b3
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait 150\n"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_EQ(level().slideChosen(), 0);
    EXPECT_EQ(level().readCells(*clip("m1zm10"), "b", kSlideCells), dealt(kSlideDeal));
    ASSERT_TRUE(play("click **.m1zm10.b3\nclick **.m1zm10.b1\nwait 1200\nexpect frame **.m1zm10.b1 2\nexpect frame **.m1zm10.b3 4\n"));
}


// A board entered with some of its objects delivered shows exactly those, in its close-up and in
// the room's copy; the rest can still be dropped.
TEST_F(Level12Test, BoardsShowTheObjectsDeliveredSoFar) {
    struct Case {
        const char* view;
        std::vector<std::string> flags;
        std::vector<std::pair<std::string, bool>> places;  // path, shown
    };
    const std::vector<Case> cases = {
        {"zoom17", {"i7_hit", "i9_hit"}, {{"m2zm17.a1", true}, {"m2zm17.a2", false}, {"m2zm17.a3", true}, {"m2zm17.a5", false}}},
        {"main2", {"i7_hit", "i9_hit"}, {{"m2zm17.a1", true}, {"m2zm17.a2", false}, {"m2zm17.a3", true}}},
        {"zoom10", {"i4_hit"}, {{"m1zm10.a1", false}, {"m1zm10.a2", false}, {"m1zm10.a3", true}}},
        {"zoom9", {"i17_hit", "i5_hit"}, {{"m1zm9.p1.a1", true}, {"m1zm9.p1.a2", false}, {"m1zm9.p1.a3", false}}},
        {"main1", {"i17_hit", "i5_hit"}, {{"m1zm9.p1.a1", true}, {"m1zm9.p1.a2", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(startAt(c.view, {}, c.flags));
        ASSERT_TRUE(play("wait 100"));
        for (const auto& [path, shown] : c.places) {
            auto* place = clip(path);
            ASSERT_NE(place, nullptr) << path;
            EXPECT_EQ(place->visible(), shown) << path;
        }
    }
    ASSERT_TRUE(startAt("zoom17", {8, 10}, {"i7_hit", "i9_hit", "i11_hit"}));
    ASSERT_TRUE(play(use(8, "m2zm17") + "expect visible **.m2zm17.a2\nexpect frame **.m2zm17 1\n" + use(10, "m2zm17") +
                     "expect frame **.m2zm17 2\n"));
}

// A room offers every object its close-ups' clips hold at once; each tap collects its own.
// (The room's copies lie under their spots, so the taps go to the objects directly.)
TEST_F(Level12Test, ARoomsOffersEachCollectTheObjectTapped) {
    ASSERT_TRUE(startAt("main2", {}, {"puzzlesolved3", "puzzlesolved12"}));
    for (const char* path : {"m2zm16.mc", "m2zm11.mc"}) {
        rt::MouseEvent tap(rt::events::Click);
        clip(path)->dispatchEvent(tap);
        ASSERT_TRUE(play("wait 2000"));
    }
    ASSERT_TRUE(play(take("m2mc1")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::pinkButton, pictures::yellowButton, pictures::blueButton}));
    EXPECT_TRUE(flag("pinkbutton_taken") && flag("yellow_button") && flag("bluebutton_taken"));
    EXPECT_FALSE(flag("greenbutton_taken"));
}

}  // namespace
}  // namespace l12test

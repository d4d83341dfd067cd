// Level 14's rules in the running game, each from a saved game: the gates of zoom11 and zoom12,
// the lock checked by its button, the boards' timing, the magnifier, the sequence's check
// button, the spent objects, the names in the bar and the inner views' close.
#include "platform/runtime/text_field.h"
#include "tests/escape14/support.h"

namespace l14test {
namespace {

using namespace levels::escape14;
using namespace lines;

// ---- navigation ------------------------------------------------------------------------------

TEST_F(Level14Test, TheChoiceOpensZoom11AndClosesZoom12UntilTheChestIsOpen) {
    struct Case {
        std::vector<std::string> flags;
        bool zoom11, zoom12;
    };
    const Case cases[] = {
        {{}, false, true},
        {{"puzzlesolved3"}, true, false},
        {{"puzzlesolved3", "num2_corrected"}, false, false},
        {{"num2_corrected"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.empty() ? "fresh" : c.flags.back());
        ASSERT_TRUE(startAt("main3", {}, c.flags));
        ASSERT_TRUE(play("click **.zoom11\nexpect label **.gameMc " + std::string(c.zoom11 ? "zoom11" : "main3")));
        if (c.zoom11) {
            ASSERT_TRUE(play(back()));
        }
        ASSERT_TRUE(play("click **.zoom12\nexpect label **.gameMc " + std::string(c.zoom12 ? "zoom12" : "main3")));
    }
}

// ---- zoom7: the lock button ---------------------------------------------------------------------

TEST_F(Level14Test, TheHallSafeOpensOnlyByItsButtonWithTheDialsRightAndTheClueSeen) {
    ASSERT_TRUE(startAt("zoom7"));
    // Right dials without the clue: the button changes nothing.
    ASSERT_TRUE(play(dials("m2zm7", kAnswer7) + "click **.lock1\nwait 600\nexpect frame **.m2zm7 1\nexpect frame **.lock1 1"));
    EXPECT_FALSE(flag("num9_corrected"));

    ASSERT_TRUE(startAt("zoom7", {}, {"clue1_saw"}));
    // The right dials alone open nothing; one dial off, the button does nothing either.
    std::vector<int> oneOff = kAnswer7;
    oneOff[3] -= 1;
    ASSERT_TRUE(play(dials("m2zm7", oneOff) + "wait 400\nexpect frame **.m2zm7 1\nclick **.lock1\nwait 400\n"
                                              "expect frame **.m2zm7 1\nexpect frame **.lock1 1"));
    EXPECT_FALSE(flag("num9_corrected"));
    // The last dial right, then the button: it shows frame 2 at once, the safe opens 300 ms later.
    ASSERT_TRUE(play("click **.m2zm7.n4\nwait 400\nexpect frame **.m2zm7 1\nclick **.lock1\n"
                     "expect frame **.lock1 2\nwait 200\nexpect frame **.m2zm7 1\nwait 400\n"
                     "expect label **.gameMc main2\nexpect frame **.m2zm7 2"));
    EXPECT_TRUE(flag("num9_corrected"));
}

// ---- zoom17: the pair swap ----------------------------------------------------------------------

TEST_F(Level14Test, TheSwapIsSolvedOnlyAfterTheClueAndItsOpeningStaysWithTheBoard) {
    auto solve = [] {
        std::string s;
        for (int k = 1; k <= 8; ++k) s += swap(k, 17 - k);
        return s;
    };
    // Ordered before the clue: still playable, nothing opens.
    ASSERT_TRUE(startAt("zoom17"));
    ASSERT_TRUE(play(solve() + "wait 700\nexpect label **.gameMc zoom17\nexpect frame **.m4zm17.n1 1"));
    EXPECT_FALSE(flag("num6_corrected"));
    // A picked tile tapped again stays picked and swaps nothing.
    ASSERT_TRUE(play("click **.m4zm17.n1\nclick **.m4zm17.n1\nwait 800\nexpect frame **.m4zm17.n1 1"));
    EXPECT_EQ(level().swapPicked(), 1);

    // With the clue seen, the last swap solves; leaving at once keeps the player where he went.
    ASSERT_TRUE(startAt("zoom17", {}, {"clue2_saw"}));
    std::string s;
    for (int k = 1; k <= 7; ++k) s += swap(k, 17 - k);
    ASSERT_TRUE(play(s + "click **.m4zm17.n8\nclick **.m4zm17.n9\nwait 750\nclick **.downbtn\nwait 600\n"
                         "expect label **.gameMc main4"));
    EXPECT_TRUE(flag("num6_corrected"));
    ASSERT_TRUE(play("click **.zoom17\nexpect label **.gameMc zoom18"));
}

// ---- zoom21: the peg board ----------------------------------------------------------------------

TEST_F(Level14Test, PegReset) {
    ASSERT_TRUE(startAt("zoom21"));
    // A pick, then the reset: fifteen pegs, cell 4 empty, nothing picked.
    ASSERT_TRUE(play(peg(6, 4) + "click **.puz10.i3\nclick **._reset\nexpect frame **.puz10.i4 2\n"
                                 "expect frame **.puz10.i6 1\nexpect frame **.puz10.i5 1"));
    EXPECT_EQ(level().pegPicked(), 0);
    // A reset while a jump is under way waits for nothing: it is ignored and the jump lands.
    ASSERT_TRUE(play("click **.puz10.i12\nclick **.puz10.i4\nclick **._reset\nwait 700\n"
                     "expect frame **.puz10.i4 1\nexpect frame **.puz10.i8 2\nexpect frame **.puz10.i12 2"));
    EXPECT_FALSE(level().pegBusy());
}

TEST_F(Level14Test, AJumpOfAnEarlierVisitTouchesNothingOfTheNext) {
    ASSERT_TRUE(startAt("zoom21"));
    // The jump starts, the player leaves and comes back before it lands.
    ASSERT_TRUE(play("click **.puz10.i12\nclick **.puz10.i4\nclick **.downbtn\nclick **.zoom21\n"
                     "expect label **.gameMc zoom21\nclick **.puz10.i6\nwait 700\n"
                     "expect frame **.puz10.i4 2\nexpect frame **.puz10.i8 1\nexpect frame **.puz10.i12 1"));
    // The new visit's pick stands, and its own jump works.
    EXPECT_EQ(level().pegPicked(), 6);
    ASSERT_TRUE(play("click **.puz10.i4\nwait 700\nexpect frame **.puz10.i4 1\nexpect frame **.puz10.i5 2"));
}

TEST_F(Level14Test, ThePickGlowsWhiteInAGameResumedPastTheSwap) {
    ASSERT_TRUE(startAt("zoom21", {}, {"clue2_saw", "num6_corrected"}));
    ASSERT_TRUE(play("click **.puz10.i12"));
    auto* cell = clip("puz10.i12");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->filters().size(), 1u);
    EXPECT_EQ(cell->filters()[0].color, 0xFFFFFFu);
    EXPECT_TRUE(cell->filters()[0].inner);
}

// ---- the magnifier and zoom37 -------------------------------------------------------------------

TEST_F(Level14Test, TheMagnifierComesBackUntilTheSequenceIsSolved) {
    ASSERT_TRUE(startAt("zoom36", {pictures::magnifier}, {"magnifier_taken"}));
    // The box still closed: the magnifier is refused.
    ASSERT_TRUE(play(use(pictures::magnifier, "m7zm36", 2000)));
    EXPECT_FALSE(flag("i14_hit1"));
    ASSERT_TRUE(play("click **.m7zm36\nwait 400\nexpect frame **.m7zm36 2\n" + use(pictures::magnifier, "m7zm36", 2000) +
                     "expect frame **.m7zm36 50\nexpect visible **.[strName=i14]"));
    EXPECT_TRUE(flag("i14_hit1"));
    // Used twice on zoom34, it is back each time.
    ASSERT_TRUE(play(back() + enter(34) + use(pictures::magnifier, "m7zm34", 2000) +
                     use(pictures::magnifier, "m7zm34", 2000) + "expect visible **.[strName=i14]"));
    EXPECT_TRUE(flag("i14_hit"));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::magnifier}));
}

TEST_F(Level14Test, WhatTheMagnifierShowsStaysUntilThePlayerLeaves) {
    struct Case {
        int zoom;
        std::string spot;
        std::vector<std::string> flags;
        int ready, shown;  // the spot's frame before the magnifier and once it has passed
    };
    const Case cases[] = {
        {34, "m7zm34", {"magnifier_taken"}, 1, 48},
        {36, "m7zm36", {"magnifier_taken", "puzzlesolved4"}, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spot);
        ASSERT_TRUE(startAt("zoom" + std::to_string(c.zoom), {pictures::magnifier}, c.flags));
        const std::string frame = "expect frame **." + c.spot + " ";
        ASSERT_TRUE(play(frame + std::to_string(c.ready) + "\n" + use(pictures::magnifier, c.spot, 2000) + frame +
                         std::to_string(c.shown) + "\nwait 10000\n" + frame + std::to_string(c.shown) +
                         "\nexpect visible **.[strName=i14]"));
        // A new visit finds the spot ready for the magnifier again.
        ASSERT_TRUE(play(back() + enter(c.zoom) + frame + std::to_string(c.ready)));
    }
}

TEST_F(Level14Test, TheCheckButtonWaitsForTheMagnifierAndTheSolveStaysWithTheDial) {
    // Without the magnifier's look at zoom36 the check is inert for the whole visit.
    ASSERT_TRUE(startAt("zoom37", {pictures::magnifier}, {"magnifier_taken"}));
    ASSERT_TRUE(play("click **.m10zm37.n1\nclick **.m10zm37.n1\nclick **.m10zm37.n1\nclick **.m10zm37.b1\n"
                     "expect frame **.m10zm37.l1 1\nexpect frame **.m10zm37.m 1"));
    EXPECT_EQ(level().sequenceDone(), 0);

    ASSERT_TRUE(startAt("zoom37", {pictures::magnifier}, {"magnifier_taken", "i14_hit1"}));
    // A wrong check counts nothing; the right one lights the lamps; a turn puts them out.
    ASSERT_TRUE(play("click **.m10zm37.n1\nclick **.m10zm37.b1\nexpect frame **.m10zm37.l1 1\n"
                     "click **.m10zm37.n1\nclick **.m10zm37.n1\nclick **.m10zm37.b1\nexpect frame **.m10zm37.l1 2\n"
                     "expect frame **.m10zm37.m 10\nclick **.m10zm37.n1\nexpect frame **.m10zm37.l4 1\n"
                     "expect frame **.m10zm37.m 10"));
    EXPECT_EQ(level().sequenceDone(), 1);
    // The whole sequence again in a new visit; leaving at once, the solve does not follow.
    ASSERT_TRUE(play(back() + enter(37) + sequence() + "click **.downbtn\nwait 600\nexpect label **.gameMc main10"));
    EXPECT_TRUE(flag("num7_corrected"));
    EXPECT_TRUE(bar().empty());
    ASSERT_TRUE(play("click **.zoom37\nexpect label **.gameMc zoom38"));
}

// ---- objects in the bar ------------------------------------------------------------------------

TEST_F(Level14Test, SpentMedicineAndHeartLeaveTheBarWhenPlayStarts) {
    ASSERT_TRUE(startAt("main6", {pictures::medicine, pictures::heart, pictures::filledInjection, pictures::rod},
                        {"liquid_taken", "heart_taken", "injection2_taken", "rod_taken", "i11_hit"}));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::heart, pictures::filledInjection, pictures::rod}));
    ASSERT_TRUE(startAt("main6", {pictures::medicine, pictures::heart, pictures::treatedHeart},
                        {"liquid_taken", "heart_taken", "heart2_taken", "injection2_taken"}));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::treatedHeart}));
}

TEST_F(Level14Test, ClosingTheMedicineKeepsItUntilTheFilledInjectionIsTaken) {
    ASSERT_TRUE(startAt("main6", {pictures::medicine, pictures::injection, pictures::rod},
                        {"liquid_taken", "injuction1_taken", "rod_taken"}));
    ASSERT_TRUE(play(examine(pictures::medicine, "iner1") + use(pictures::injection, "iner1mc", 600) +
                     closeView("main6")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::medicine, pictures::rod}));
    ASSERT_TRUE(play(examine(pictures::medicine, "iner1") + "expect frame **.iner1mc 6\n" + take("iner1mc.mc") +
                     closeView("main6")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::rod, pictures::filledInjection}));
}

TEST_F(Level14Test, TheNameShowsWhileThePointerIsOverASlot) {
    ASSERT_TRUE(startAt("main1", {pictures::rod}, {"rod_taken"}));
    ASSERT_TRUE(play("move **.[strName=i19]\nexpect text **.txtObject rod\nmove **.zoom16\nexpect text **.txtObject "));
    // A press beside the bar released over a slot leaves the name the pointer shows.
    ASSERT_TRUE(play("press **.zoom16\nmove **.[strName=i19]\nrelease\nexpect text **.txtObject rod"));
}

TEST_F(Level14Test, AnInnerViewShownWithNothingExaminedStaysAndShowsNoSlot) {
    ASSERT_TRUE(startAt("main1", {pictures::rod}, {"rod_taken"}));
    level().show("iner4");
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc iner4\nexpect visible **.[strName=i19]"));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::rod}));
}

// ---- rooms and their close-ups ----------------------------------------------------------------------

TEST_F(Level14Test, EveryObjectTheHallOffersIsTakenOnceInAnyOrder) {
    ASSERT_TRUE(startAt("main2", {}, {"i16_hit", "puzzlesolved5", "puzzlesolved6"}));
    ASSERT_TRUE(play(take("m2zm3.mc2") + take("m2zm25.mc") + take("m2zm3.mc") + take("m2zm4.mc") + take("m2zm3.mc1")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::piece3, pictures::button2, pictures::piece1, pictures::button1,
                                       pictures::piece2}));
    // Back in the room, nothing is offered twice.
    ASSERT_TRUE(play(enter(3) + back() + "expect hidden **.m2zm3.mc\nexpect hidden **.m2zm4.mc"));
    EXPECT_EQ(bar().size(), 5u);
}

TEST_F(Level14Test, AnyPieceFillsTheFirstSocketAndTheLastCarriesIntoTheChamber) {
    ASSERT_TRUE(startAt("zoom9", {pictures::piece3, pictures::piece1, pictures::piece2},
                        {"piece1_taken", "piece2_taken", "piece3_taken"}));
    ASSERT_TRUE(play(use(pictures::piece3, "m3zm9") + "expect frame **.m3zm9.a1 4\nexpect frame **.m3zm9.a2 1"));
    EXPECT_TRUE(flag("i2_hit") && !flag("i3_hit"));
    ASSERT_TRUE(play(use(pictures::piece1, "m3zm9")));
    // Both sockets full: the last piece fits only zoom10, and there carries the player on.
    ASSERT_TRUE(play(use(pictures::piece2, "m3zm9")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::piece2}));
    ASSERT_TRUE(play(back() + enter(10) + use(pictures::piece2, "m3zm10") + "expect label **.gameMc main3\n"
                     "expect frame **.m3zm12 6\nclick **.zoom9\nexpect label **.gameMc main3"));
}

// The box the pieces opened stands open in its close-up as in the room, its inside lit once the
// hatch's right button was found.
TEST_F(Level14Test, TheBoxThePiecesOpenedStandsOpenInItsCloseUpToo) {
    ASSERT_TRUE(startAt("main3", {}, {"i2_hit", "i3_hit", "i4_hit"}));
    ASSERT_TRUE(play("expect frame **.m3zm12 6\n" + enter(12) + "expect frame **.m3zm12 6\nexpect frame **.m3zm12.a1 1"));
    ASSERT_TRUE(startAt("main3", {}, {"i2_hit", "i3_hit", "i4_hit", "puzzlesolved2"}));
    ASSERT_TRUE(play(enter(12) + "expect frame **.m3zm12 6\nexpect frame **.m3zm12.a1 2"));
}

TEST_F(Level14Test, TheCrownLeavesWhenItsLockOpensAndTheKeyWaits) {
    ASSERT_TRUE(startAt("zoom41", {pictures::rod, pictures::crown}, {"rod_taken", "crown_taken", "clue8_saw"}));
    ASSERT_TRUE(play(dials("m9zm41", kAnswer41) + "wait 600\n" + back()));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::rod}));
    ASSERT_TRUE(play(enter(41) + "expect visible **.m9zm41.mc\n" + take("m9zm41.mc")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::rod, pictures::key1}));
}

// ---- the mummy ---------------------------------------------------------------------------------

TEST_F(Level14Test, TheMummyStandsWhereItsFlagsLeftIt) {
    // The heart before the sword is refused; the sword moves it on to "s2" with input on.
    ASSERT_TRUE(startAt("main3", {pictures::treatedHeart, pictures::sword}, {"heart2_taken", "sword_taken"}));
    ASSERT_TRUE(play(use(pictures::treatedHeart, "mummy") + "expect frame **.mummy 1\nexpect frame **.mummy.num 1"));
    EXPECT_FALSE(flag("i20_hit"));
    ASSERT_TRUE(play(use(pictures::sword, "mummy", 600) + "expect label **.mummy s2"));
    EXPECT_TRUE(level().inputOn());
    // Entering main3 after the sword shows it on "s2" at once, the number lit after the choice.
    ASSERT_TRUE(startAt("main3", {}, {"i15_hit", "puzzlesolved3"}));
    ASSERT_TRUE(play("expect label **.mummy s2\nexpect frame **.mummy.num 2"));
    EXPECT_TRUE(level().inputOn());
    // A game saved between the heart's drop and the end of its animation ends as main3 shows.
    ASSERT_TRUE(continueFrom(testsupport::savedGame("main3", {}, {"i15_hit", "i20_hit"}), "cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
}

// ---- iner8: the keypad, reached only by the art ------------------------------------------------------

TEST_F(Level14Test, TheKeypadTakesKeysOneToFourOnceItsClueIsSeen) {
    struct Case {
        std::vector<int> keys;
        bool solved;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, true}, {{1, 1, 2, 3, 4}, false}, {{1, 1, 1, 2, 3, 4}, true}, {{2, 1, 2, 3, 4}, true},
        {{5, 1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(startAt("main3", {}, {"clue3_saw"}));
        level().show("iner8");
        ASSERT_TRUE(play(testsupport::lines::presses("**.mobile", "n", c.keys)));
        EXPECT_EQ(flag("num12_corrected"), c.solved) << ::testing::PrintToString(c.keys);
    }
    ASSERT_TRUE(startAt("main3"));
    level().show("iner8");
    ASSERT_TRUE(play(testsupport::lines::presses("**.mobile", "n", {1, 2, 3, 4}) + "expect frame **.mobile 1"));
    EXPECT_FALSE(flag("num12_corrected"));
}

}  // namespace
}  // namespace l14test

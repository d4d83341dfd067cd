// Level 9's rules in play, each on a small saved game: the clue of the red safe, the gate of
// the solved board, the sequence left in its last moment, a resume with no way back
// recorded, the pairs across showings and games, and the colour board's two stages.
#include <algorithm>

#include "levels/escape9/tables.h"
#include "tests/escape9/support.h"

namespace l9test {
namespace {

using namespace levels::escape9;
using namespace lines;

// Gives the flags button_hit1 up to the last slot's, in slot order, so a caller can drop the last
// with pop_back to leave one slot free. It does not include "albtn_hit"; tests that want the board
// already at its colour stage add that themselves.
std::vector<std::string> allButtonsIn() {
    std::vector<std::string> f;
    for (int k = 1; k <= kButtonSlots; ++k) f.push_back("button_hit" + std::to_string(k));
    return f;
}

TEST_F(Level9Test, PlaysItsOwnMusicAndAsksForItsOwnWalkthrough) {
    EXPECT_EQ(level().fileName(), "917Vantor9.conf");
    soundsPlayed();
    ASSERT_TRUE(playToFirstRoom());
    auto sounds = soundsPlayed();
    // Only the presence of the level's own track is tested, so other sounds played on the way in
    // do not matter.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Esc_soundBg9"), sounds.end());
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{9});
}

// ---- clues and navigation ------------------------------------------------------------------------

TEST_F(Level9Test, TheRedSafeOpensOnlyOnceBothHalvesOfItsCodeWereSeen) {
    ASSERT_TRUE(startAt("zoom4", {}, {"puzzlesolved17"}));
    // With only puzzlesolved17 set, even the correct dials must be refused: the view stays zoom4
    // and puzzlesolved3 stays unset.
    ASSERT_TRUE(play(dials("puzz4", kLocks[1].answer) + "wait 400\nexpect label **.gameMc zoom4"));
    EXPECT_FALSE(flag("puzzlesolved3"));
    // zoom1 seen after zoom17 gives the clue.
    ASSERT_TRUE(play(back() + go(1) + enter(1) + back() + go(2) + enter(4)));
    EXPECT_TRUE(flag("puzzlesolved38"));
    // The same answer now works, and the view changes to main2 without a click, which is why this
    // wait is longer than the one for the refused attempt.
    ASSERT_TRUE(play(dials("puzz4", kLocks[1].answer) + "wait 600\nexpect label **.gameMc main2"));
    EXPECT_TRUE(flag("puzzlesolved3") && flag("puzzlesolved4"));
    // Back in the close-up the safe stays open and nobody is carried off again.
    ASSERT_TRUE(play(enter(4) + "wait 400\nexpect label **.gameMc zoom4"));
}

TEST_F(Level9Test, TheSolvedBoardsCloseUpNoLongerOpensButStillSounds) {
    ASSERT_TRUE(startAt("main6", {}, {"puzzlesolved25", "puzzlesolved22"}));
    soundsPlayed();
    // The click is refused rather than ignored: the room stays main6, yet the arrow sound still
    // plays.
    ASSERT_TRUE(play("click **.zoom14\nwait 100\nexpect label **.gameMc main6"));
    auto sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Esc_arrowsnd"), sounds.end());
    // The solved board's passage leads to the hidden room.
    ASSERT_TRUE(play("click **.puzz14.main8\nexpect label **.gameMc main8"));
}

TEST_F(Level9Test, TheHallsDoorShowsAHandShutAndOpen) {
    // The first case has no flags, the second has the key used and the door's move already done.
    // In both the player must still be in main1 after the short wait, with the door acting as a
    // button.
    const std::vector<std::string> cases[] = {{}, {std::string(kKeyUsed), std::string(kDoorMoved)}};
    for (const auto& flags : cases) {
        SCOPED_TRACE(flags.empty() ? "shut" : "open");
        ASSERT_TRUE(startAt("main1", {}, flags));
        ASSERT_TRUE(play("wait 100\nexpect label **.gameMc main1"));
        EXPECT_TRUE(clip("doorMc")->buttonMode());
    }
}

TEST_F(Level9Test, DownbtnInAResumedCloseUpWithNoRoomRecordedLeadsToTheHall) {
    // A game started straight in zoom33 has passed through no room, and the back view listed for
    // zoom33 is empty, so nothing fills the gap. backView then falls back to main1.
    ASSERT_TRUE(startAt("zoom33"));
    ASSERT_TRUE(play(back() + "expect label **.gameMc main1"));
}

TEST_F(Level9Test, LeavingTheSequenceWithinItsLastMomentLeavesInputOn) {
    ASSERT_TRUE(startAt("zoom16", {}, {"puzzlesolved13"}));
    // The fourth press completes the answer and back() follows with no wait between, so the rest
    // of the solve runs while main8 is showing. It must still set its flag and give input back
    // there.
    ASSERT_TRUE(play(taps("puzz16", {"n4", "n1", "n6", "n10"}) + back() + "expect label **.gameMc main8\nwait 400"));
    EXPECT_TRUE(flag("puzzlesolved16"));
    EXPECT_TRUE(level().inputOn());
    // The room's copy shows the panel open; the close-up offers its button.
    ASSERT_TRUE(play("expect frame **.puzz16 6\n" + enter(16) + take("puzz16.mc")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::blue1}));
}

// ---- the pairs -----------------------------------------------------------------------------------

TEST_F(Level9Test, AHalfEnteredPairCarriesOverWithinAGameAndNotIntoAFreshOne) {
    ASSERT_TRUE(startAt("zoom3"));
    // r1 is tapped before leaving the close-up and i8 after returning. Frame 3 on r1 shows that
    // the two were judged as one pair.
    ASSERT_TRUE(play(taps("puzz3", {"r1"}) + back() + enter(3) + taps("puzz3", {"i8"}) + "expect frame **.puzz3.r1 3"));
    ASSERT_TRUE(play(taps("puzz3", {"r2"}) + "click **.Home_btn"));
    EXPECT_EQ(level().pairEntered(), "r2");
    // A new game must forget the half pair. If "r2" were kept, the single tap on i1 below would
    // complete the second pair and r2 would leave frame 1.
    selection().enter();
    ASSERT_TRUE(playToFirstRoom());
    EXPECT_EQ(level().pairEntered(), "");
    ASSERT_TRUE(play(go(2) + enter(3) + taps("puzz3", {"i1"}) + "expect frame **.puzz3.r2 1"));
}

TEST_F(Level9Test, ThePairsOpenTheBoxOnlyOnceTheCluePaperWasReadAndTakeThePaper) {
    ASSERT_TRUE(startAt("zoom3", {pictures::green1, pictures::cluePaper, pictures::pink1}));
    std::vector<std::string> all = {"r1", "i8", "r2", "i1", "r3", "i14", "r4", "i4"};
    // Before the paper is read all four pairs are matched, as r4 at frame 3 shows, but the box
    // stays at frame 1. After the visit to iner1 r1 is back at frame 1, so all eight taps have to
    // be made again.
    ASSERT_TRUE(play(taps("puzz3", all) + "wait 600\nexpect frame **.puzz3 1\nexpect frame **.puzz3.r4 3"));
    EXPECT_FALSE(flag("puzzlesolved33"));
    // Read, the paper leaves the bar at the solve and the gap closes.
    ASSERT_TRUE(play("click **.[strName=i11]\nexpect label **.gameMc iner1\nclick **.closeBtn\nexpect label **.gameMc zoom3\n"
                     "expect frame **.puzz3.r1 1\n" + taps("puzz3", all) + "wait 800\n" + take("puzz3.mc")));
    EXPECT_TRUE(flag("puzzlesolved33") && flag("brownkey"));
    // The paper started between the two buttons, so this order proves that they closed up and that
    // the key was added at the end.
    EXPECT_EQ(bar(), (std::vector<int>{pictures::green1, pictures::pink1, pictures::key}));
}

// ---- the colour board ----------------------------------------------------------------------------

TEST_F(Level9Test, ButtonsFillTheirColoursSlotsOnlyInTheCloseUp) {
    ASSERT_TRUE(startAt("main11", {pictures::blue2, pictures::blue1, pictures::key}));
    ASSERT_TRUE(play(use(pictures::blue2, "puzz19")));
    EXPECT_FALSE(flag("button_hit1"));  // the room's copy takes nothing
    // The key is offered first and must stay in the bar. blue2 then fills b1 and blue1 fills b2,
    // because a slot is chosen by colour and first free place, not by the button's number.
    ASSERT_TRUE(play(enter(19) + use(pictures::key, "puzz19") + use(pictures::blue2, "puzz19") +
                     "expect frame **.puzz19.b1 6\nexpect frame **.puzz19.b2 1\n" + use(pictures::blue1, "puzz19") +
                     "expect frame **.puzz19.b2 6"));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::key}));
}

TEST_F(Level9Test, TheNinthButtonWhoseFillIsCutShortStillLeavesInputOnAtTheBoard) {
    std::vector<std::string> eight = allButtonsIn();
    eight.pop_back();
    ASSERT_TRUE(startAt("zoom19", {pictures::pink4}, eight));
    ASSERT_TRUE(play("drag **.[strName=i" + std::to_string(pictures::pink4) + "] **.puzz19"));
    // A fill slower than the board's move on: it never reaches its end.
    clip("puzz19.p4")->stop();
    // The flag is set by the drop itself, so it does not depend on the fill reaching its end.
    // Input is off from here until the board moves on.
    EXPECT_TRUE(flag("albtn_hit"));
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait " + std::to_string(kBoardMoveOnMs + 100) + "\nexpect frame **.puzz19 2"));
    EXPECT_TRUE(level().inputOn());
    // A real move proves that the board takes taps again: the colour of i2 goes to i6, and i2
    // becomes empty, frame 4.
    ASSERT_TRUE(play("click **.puzz19.i2\nclick **.puzz19.i6\nwait 1200\nexpect frame **.puzz19.i6 1\nexpect frame **.puzz19.i2 4"));
}

TEST_F(Level9Test, TapsDuringAMoveOrACancelOnlyClick) {
    std::vector<std::string> flags = allButtonsIn();
    flags.push_back("albtn_hit");
    ASSERT_TRUE(startAt("zoom19", {}, flags));
    // i4 and i7 are tapped while i2 glides to i6, so i7 must stay empty at frame 4. The glide and
    // hold take 500 ms each and the goal test comes 100 ms later, 1100 ms in all, which the 1200
    // ms wait covers.
    ASSERT_TRUE(play("expect frame **.puzz19 2\nclick **.puzz19.i2\nclick **.puzz19.i6\nclick **.puzz19.i4\nclick **.puzz19.i7\n"
                     "wait 1200\nexpect frame **.puzz19.i6 1\nexpect frame **.puzz19.i7 4"));
    // A cancel holds the board for a moment too.
    ASSERT_TRUE(play("click **.puzz19.i4\nclick **.puzz19.i13\nclick **.puzz19.i4\nclick **.puzz19.i7\nwait 1200\n"
                     "expect frame **.puzz19.i7 4\nexpect frame **.puzz19.i4 1"));
}

TEST_F(Level9Test, TheBoardSolvedInTheWayOutOpensTheFinalDoorThere) {
    std::vector<std::string> flags = allButtonsIn();
    flags.push_back("albtn_hit");
    ASSERT_TRUE(startAt("main11", {}, flags));
    // Here the moves are made on the room's copy of the board, which takes colour moves although
    // it accepts no buttons. The player is still in main11 after 600 ms and reaches cong within
    // the next second.
    ASSERT_TRUE(play("expect frame **.puzz19 2\n" + colourMoves("puzz19", colourSolution()) +
                     "wait 600\nexpect label **.gameMc main11\nwait 1000\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
}

TEST_F(Level9Test, LeavingTheFinalDoorHalfOpenEndsTheLevelOnTheNextVisit) {
    std::vector<std::string> flags = allButtonsIn();
    for (const char* f : {"albtn_hit", "puzzlesolved26"}) flags.push_back(f);
    ASSERT_TRUE(startAt("main10", {}, flags));
    // The player leaves 100 ms after entering main11. The full second spent in main10 shows that
    // the door's ending does not fire from another room; only the next stay in main11 runs it
    // through.
    ASSERT_TRUE(play("click **.main11\nwait 100\nclick **.main10\nwait 1000\nexpect label **.gameMc main10"));
    ASSERT_TRUE(play("click **.main11\nwait 1000\nexpect label **.gameMc cong"));
}

}  // namespace
}  // namespace l9test

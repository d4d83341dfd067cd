// Level 10's rules in play, each on a small saved game: an inner view left by Home, the
// balance, the sequence, the locks and their clues, the two steps of the sealed box, the
// boards, the spent containers, the title and the way out.
#include <optional>

#include "levels/escape10/tables.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "tests/escape10/support.h"

namespace l10test {
namespace {

using namespace levels::escape10;
using namespace lines;

// Matches whole names exactly, so a sound that merely contains the name is not counted.
int countOf(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

// A path with no text field gives back a marker holding that path, so a failed comparison names
// the field instead of dereferencing null.
std::string text(rt::MovieClip& art, const std::string& path) {
    auto* t = art.text(path);
    return t ? t->text() : "<missing " + path + ">";
}

// ---- resuming ---------------------------------------------------------------------------------

TEST_F(Level10Test, AGameLeftInAnInnerViewResumesInTheViewItWasOpenedFrom) {
    // The save stands in zoom4 with object 7 in the bar. Examining it opens iner1, and Home is
    // pressed there; after the restart, Continue must land in zoom4, not in the inner view.
    ASSERT_TRUE(startAt("zoom4", {7}, {"puzzlesolved4", "obj7_taken"}));
    ASSERT_TRUE(play(examine(7, "iner1") + "click **.Home_btn"));
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom4"));
    EXPECT_EQ(bar(), (std::vector<int>{7}));
}

// ---- the hall ----------------------------------------------------------------------------------

TEST_F(Level10Test, TheHallKeepsTheHouseInStepOutOfSightAndLeadsOnlyThroughItsDoors) {
    // Flag numbers and clip numbers differ: puzzlesolved7 belongs to puz12, which shows its opened
    // state by resting on its last frame. The hall's hidden copy has to follow the saved flags as
    // well.
    ASSERT_TRUE(startAt("main1", {}, {"puzzlesolved7", "obj15_taken", "puzzlesolved1"}));
    EXPECT_EQ(clip("puz12")->currentFrame(), clip("puz12")->totalFrames()) << "the opened safe";
    // The things stand in their rooms: the hall's copies show nowhere and take no press.
    ASSERT_TRUE(play("expect hidden **.puz12\nexpect hidden **.puz1.obj2"));
    // Here play() is expected to fail, because a hidden copy can't be clicked. The flags and the
    // view are then checked too, so a press that got through without being reported would still
    // show.
    EXPECT_FALSE(play("click **.puz1.obj2"));
    EXPECT_FALSE(play("click **.puz2"));
    EXPECT_FALSE(flag("obj2_taken"));
    EXPECT_FALSE(flag("puzzlesolved2"));
    EXPECT_EQ(view(), "main1");
    // Entering room 3 at the end proves that the refused presses left the hall's own doors
    // working.
    ASSERT_TRUE(play(room(3)));
}

// The second object of a tap clip, once taken, is drawn hidden and offered no more: in its
// close-up, in the rooms that show the same clip, and in the inner view of the clay.
TEST_F(Level10Test, ATakenSecondObjectOfATapClipIsNotOfferedAgain) {
    // One saved game and one place where the same object clip appears. The reach lines are empty
    // where the saved view already shows the copy; only the clay's row has to open an inner view
    // first.
    struct Copy {
        const char* view;
        std::vector<int> bar;
        std::vector<std::string> flags;
        std::string reach;  // lines from the saved view to where the copy shows
        const char* object;  // the copy, drawn hidden and not armed
    } copies[] = {
        {"zoom1", {}, {"puzzlesolved1", "obj2_taken"}, "", "puz1.obj2"},
        {"zoom2", {}, {"puzzlesolved2", "obj4_taken"}, "", "puz2.obj4"},
        {"zoom3", {}, {"puzzlesolved3", "obj6_taken"}, "", "puz3.obj6"},
        {"main1", {}, {"puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "obj2_taken", "obj4_taken", "obj6_taken"},
         "", "puz2.obj4"},
        {"main3", {}, {"puzzlesolved1", "obj2_taken"}, "", "puz1.obj2"},
        {"main7", {}, {"puzzlesolved3", "obj6_taken"}, "", "puz3.obj6"},
        {"zoom25", {25}, {"puzzlesolved19", "obj25_taken", "obj29_taken"}, examine(25, "iner6"), "battery.obj29"},
    };
    // Every row starts a fresh saved game, so flags from one copy can't hide a fault in the next.
    for (auto& c : copies) {
        SCOPED_TRACE(std::string(c.view) + " " + c.object);
        ASSERT_TRUE(startAt(c.view, c.bar, c.flags));
        ASSERT_TRUE(play(c.reach + "expect hidden **." + c.object));
        // The clip has to exist even while hidden. Hidden and not armed are checked separately,
        // because an invisible object that was still armed could be collected a second time.
        auto* object = clip(c.object);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(level().pickupArmed(object));
    }
}

// ---- the balance --------------------------------------------------------------------------------

TEST_F(Level10Test, OnlyTheReleasedWeightLandsAndAReleaseWithoutAWeightCountsNothing) {
    // The second argument of weigh picks the pan: true is left, false is right. Weight n has a
    // left image dw(n) and a right image dw(n + 10), so weight 2 on the right shows at dw12. Frame
    // 1 of an image shows the weight and frame 2 is empty.
    ASSERT_TRUE(startAt("zoom21"));
    ASSERT_TRUE(play(weigh(1, true) + "expect hidden **.puz20.w1\nexpect frame **.puz20.dw1 1"));
    ASSERT_TRUE(play(weigh(2, false) + "expect frame **.puz20.dw12 1\nexpect frame **.puz20.dw2 2"));
    // Weight 1 is worth 53 and weight 2 is worth 5, so each total shows one value and neither
    // weight has been counted on both sides.
    EXPECT_EQ(text(art(), "puz20.ltxt"), "53");
    EXPECT_EQ(text(art(), "puz20.rtxt"), "5");
    // A weight dropped beside both pans goes home; a release with no weight moves nothing.
    ASSERT_TRUE(play("drag **.puz20.w3 **.downbtn\nexpect visible **.puz20.w3\nclick **.puz20\nclick **.puz20.w4"));
    // The totals are read from the rules' state as well as from the text fields, so a stray
    // release that changed the sums without redrawing them would be caught.
    EXPECT_EQ(level().balance().left, 53);
    EXPECT_EQ(level().balance().right, 5);
    // The table counts from zero, so index 2 is weight 3, the one dropped beside the pans.
    const auto& home = kWeights[2];
    EXPECT_DOUBLE_EQ(clip("puz20.w3")->x(), home.homeX);
    EXPECT_DOUBLE_EQ(clip("puz20.w3")->y(), home.homeY);
    // Taken off the right pan: the weight is home again and the total falls.
    ASSERT_TRUE(play("click **.puz20.dw12\nexpect frame **.puz20.dw12 2\nexpect visible **.puz20.w2"));
    // Taking weight 2 off brings the right total from 5 to 0, while the left pan keeps its 53.
    EXPECT_EQ(text(art(), "puz20.rtxt"), "0");
    EXPECT_EQ(level().balance().left, 53);
}

// Weights 1, 3 and 5 go left and the other seven go right, which is the solving split of 77
// against 95. The flag is set as soon as the last weight lands, before the opening has finished.
TEST_F(Level10Test, TheBalanceOpensOnceWithOneSoundEvenIfAWeightIsTakenOffAndPutBack) {
    ASSERT_TRUE(startAt("zoom21"));
    std::string s;
    for (int w = 1; w <= 10; ++w) s += weigh(w, w == 1 || w == 3 || w == 5);
    ASSERT_TRUE(play(s));
    EXPECT_TRUE(flag("puzzlesolved26"));
    soundsPlayed();
    // Lifting weight 1 drops the left pan from 77 to 24, and putting it back makes 77 again while
    // the opening is still pending. That second balance must not start another opening, so a
    // single slide sound is expected over the whole wait.
    ASSERT_TRUE(play("click **.puz20.dw1\n" + weigh(1, true) + "wait 1000"));
    EXPECT_EQ(countOf(soundsPlayed(), "Esc_slide"), 1);
    ASSERT_TRUE(play("expect visible **.puz20.obj21"));
    // Input has to be back on once the object shows, or the player could not pick it up.
    EXPECT_TRUE(level().inputOn());
}

// One weight is put on each pan before leaving, so both sides have something to clear. The emptied
// state is checked first in main7 and again after returning to the close-up.
TEST_F(Level10Test, EveryViewOfTheBalanceStartsWithEmptyPans) {
    ASSERT_TRUE(startAt("zoom21"));
    ASSERT_TRUE(play(weigh(1, true) + weigh(6, false) + back() + "expect label **.gameMc main7"));
    // The cellar's copy of the balance starts empty too, so no weight is refused there.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(level().balance().on[static_cast<std::size_t>(n)], Pan::Home) << n;
    EXPECT_EQ(level().balance().left, 0);
    // After re-entry the state and the art must agree: weight 1 is visible at home, and the images
    // of both weights used earlier, dw1 on the left and dw16 on the right, are on their empty
    // frame.
    ASSERT_TRUE(play(enter(21) + "expect visible **.puz20.w1\nexpect frame **.puz20.dw1 2\nexpect frame **.puz20.dw16 2"));
    // Weight 1 was on the left before and now goes to the right. It is accepted and counts its 53
    // there, which would fail if the earlier visit still held it on a pan.
    ASSERT_TRUE(play(weigh(1, false) + "expect frame **.puz20.dw11 1"));
    EXPECT_EQ(text(art(), "puz20.rtxt"), "53");
}

// ---- the sequence -------------------------------------------------------------------------------

TEST_F(Level10Test, TheSequenceOpensOnlyOnceThePaperPiecesAreJoined) {
    // The first attempt enters the right order without i27_hit, the flag for the joined paper
    // pieces. The handle N11 then does nothing, and the five correct presses remain as a full
    // entry.
    ASSERT_TRUE(startAt("zoom10", {11}));
    ASSERT_TRUE(play(presses({6, 3, 8, 5, 4}) + "wait 200\n" + tap("puz10.N11")));
    EXPECT_FALSE(flag("puzzlesolved24"));
    EXPECT_EQ(level().st10(), "N6N3N8N5N4") << "the entry stays full";
    // The flag is set directly instead of joining the pieces in their inner view, so the full
    // entry from the first attempt is still in place when the clue arrives.
    level().setFlag("i27_hit");
    // The next press empties the full entry; a wrong press does not start the next attempt.
    ASSERT_TRUE(play(presses({1})));
    EXPECT_EQ(level().st10(), "");
    // 6 and 3 are right and the second 6 is wrong, so the entry is emptied. That 6 is not kept as
    // a new first press, although 6 begins the order, and both lit buttons return to frame 1.
    ASSERT_TRUE(play(presses({6, 3, 6}) + "expect frame **.puz10.N6 1\nexpect frame **.puz10.N3 1"));
    EXPECT_EQ(level().st10(), "");
    // A pressed button shows frame 2 and falls back to frame 1 by itself, here within 150
    // milliseconds.
    ASSERT_TRUE(play(presses({6, 3, 8, 5, 4}) + "expect frame **.puz10.N4 2\nwait 150\nexpect frame **.puz10.N4 1"));
    // One more press after the opening entry does not undo it: the tap on the handle still ends
    // with puzzlesolved24 set.
    ASSERT_TRUE(play(presses({1}) + tap("puz10.N11")));
    EXPECT_TRUE(flag("puzzlesolved24"));
    EXPECT_EQ(bar(), (std::vector<int>{})) << "the paper piece leaves with the handle";
    ASSERT_TRUE(play("wait 400\nexpect visible **.puz10.obj13"));
}

// ---- locks, the sealed box ----------------------------------------------------------------------

TEST_F(Level10Test, TheSafeWaitsForTheCdAndOpensOnTheNextTurnThatLeavesItsCode) {
    // Dialling the right code before the CD has been examined leaves puzzlesolved7 unset.
    // Examining object 14 sets puzzlesolved17, which the lock needs.
    ASSERT_TRUE(startAt("zoom12", {14}));
    ASSERT_TRUE(play(dials("puz12", kLocks[0].answer) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved7"));
    // Coming back from the inner view puts the dials on frame 1 again, so the code has to be
    // dialled a second time and the puzzle can't open merely because the CD was viewed.
    ASSERT_TRUE(play(examine(14, "iner4") + close() + "expect label **.gameMc zoom12\nexpect frame **.puz12.q1 1"));
    EXPECT_TRUE(flag("puzzlesolved17"));
    ASSERT_TRUE(play(dials("puz12", kLocks[0].answer) + "wait 600\nexpect visible **.puz12.obj15"));
    EXPECT_TRUE(flag("puzzlesolved7"));
    EXPECT_EQ(bar(), (std::vector<int>{})) << "the CD leaves the bar";
}

// The box opens in a fixed order: puzzlesolved25 first, then object 18 moves it to a2, then object
// 13 moves it to a3.
TEST_F(Level10Test, TheSealedBoxTakesTheLighterOnlyOnceTheHatchIsOpenAndThenTheBrokenKey) {
    ASSERT_TRUE(startAt("zoom18", {18, 13}));
    // Both objects are tried while puzzlesolved25 is missing. Neither may set its flag or move the
    // clip from frame 1.
    ASSERT_TRUE(play(use(13, "puz18") + use(18, "puz18") + "expect frame **.puz18 1"));
    EXPECT_FALSE(flag("i18_hit") || flag("i13_hit"));
    level().setFlag("puzzlesolved25");
    ASSERT_TRUE(play(use(18, "puz18") + "expect label **.puz18 a2"));
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play(use(13, "puz18") + "expect label **.puz18 a3\nexpect visible **.puz18.obj19"));
    // Leaving and returning must restore a3 from the saved flags and arm obj19 again, or an object
    // not yet taken would be lost to the player.
    ASSERT_TRUE(play(back() + enter(18) + "expect label **.puz18 a3"));
    EXPECT_TRUE(level().pickupArmed(clip("puz18.obj19")));
}

// Each row breaks one condition of a valid drop: the part of the clip that is hit, the view it
// happens in, or the object used.
TEST_F(Level10Test, ADropActsOnlyOnItsTargetsPartInItsCloseUp) {
    struct Case {
        const char* name;
        const char* view;
        int object;
        const char* target;
        const char* flag;
    } cases[] = {
        {"TheGrateBesideItsLooseBar", "zoom8", 10, "puz8", "i10_hit"},
        {"TheCellarsCopyOfTheGreyChest", "main7", 8, "puz6", "i8_hit"},
        {"TheWrongKey", "zoom6", 17, "puz6", "i8_hit"},
    };
    // A refused drop must have no cost: the flag stays unset, the object is still in the bar and
    // input is on, so the player can go on at once.
    for (const auto& c : cases) {
        ASSERT_TRUE(startAt(c.view, {c.object})) << c.name;
        ASSERT_TRUE(play(use(c.object, c.target))) << c.name;
        EXPECT_FALSE(flag(c.flag)) << c.name;
        EXPECT_EQ(bar(), (std::vector<int>{c.object})) << c.name;
        EXPECT_TRUE(level().inputOn()) << c.name;
    }
}

// ---- boards ---------------------------------------------------------------------------------------

TEST_F(Level10Test, EachBallFillsItsOwnSocketAndTheSixthOpensTheBoardWithInputOn) {
    // Sockets are fixed per ball and their numbers differ from the balls' numbers: ball 3 belongs
    // to i1, ball 4 to i6 and ball 5 to i4. Since ball_hit4 is already set, ball 5 is the one that
    // finds its socket taken.
    ASSERT_TRUE(startAt("zoom5", {1, 2, 3, 4, 5, 6, 7}, {"ball_hit4"}));
    ASSERT_TRUE(play("expect visible **.puz5.i4\nexpect hidden **.puz5.i1"));
    ASSERT_TRUE(play(use(3, "puz5") + "expect visible **.puz5.i1\nexpect hidden **.puz5.i2"));
    EXPECT_TRUE(flag("ball_hit1"));
    ASSERT_TRUE(play(use(5, "puz5")));
    EXPECT_EQ(bar(), (std::vector<int>{1, 2, 4, 5, 6, 7})) << "ball 5's socket is taken";
    // With i4 filled at the start and i1 by ball 3, these three balls bring the board to five of
    // six, leaving i6 for ball 4.
    for (int ball : {1, 2, 6}) ASSERT_TRUE(play(use(ball, "puz5", 0)));
    soundsPlayed();
    // Completion is recorded at the drop, while the clip still stands on frame 1; the opening
    // plays afterwards. Input must not stay off in between.
    ASSERT_TRUE(play(use(4, "puz5", 0) + "expect frame **.puz5 1"));
    EXPECT_TRUE(flag("puzzlesolved5"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_EQ(countOf(soundsPlayed(), "Esc_slide"), 1);
    ASSERT_TRUE(play("wait 600\nexpect visible **.puz5.obj8"));
    EXPECT_EQ(bar(), (std::vector<int>{5})) << "the clue paper leaves with the board open";
}

// The view is left straight after the completing drop, before the opening has been seen. The
// solved flag alone must bring the board up on its last frame with obj8 showing.
TEST_F(Level10Test, ABoardCompletedJustBeforeLeavingShowsOpenedOnTheNextVisit) {
    ASSERT_TRUE(startAt("zoom5", {4}, {"ball_hit1", "ball_hit2", "ball_hit3", "ball_hit4", "ball_hit5"}));
    ASSERT_TRUE(play(use(4, "puz5", 0) + back() + "wait 400\nexpect label **.gameMc main3"));
    EXPECT_TRUE(flag("puzzlesolved5"));
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play(enter(5) + "expect visible **.puz5.obj8"));
    EXPECT_EQ(clip("puz5")->currentFrame(), clip("puz5")->totalFrames());
}

// Piece 29 goes in first and fills i1, since the pieces take the first free place. The second
// piece sets puzzlesolved28 and stops the clip on frame 2; the later tap is what sets
// puzzlesolved23 and brings out obj30.
TEST_F(Level10Test, TheGlassWaitsOnItsMiddleFrameUntilPressedOnEveryVisit) {
    ASSERT_TRUE(startAt("zoom26", {26, 29, 28}, {"puzzlesolved14", "obj26_taken", "obj28_taken", "obj29_taken"}));
    ASSERT_TRUE(play(examine(26, "iner7") + use(29, "glass") + "expect visible **.glass.i1\nexpect hidden **.glass.i2"));
    ASSERT_TRUE(play(use(28, "glass") + "wait 300\nexpect frame **.glass 2"));
    EXPECT_TRUE(flag("puzzlesolved28"));
    // Reopening the inner view must come back to frame 2 with the hotspot armed, otherwise a
    // player who closed it there could not finish.
    ASSERT_TRUE(play(close() + examine(26, "iner7") + "expect frame **.glass 2"));
    EXPECT_TRUE(level().hotspotArmed(clip("glass")));
    ASSERT_TRUE(play(tap("glass") + "expect visible **.glass.obj30"));
    EXPECT_TRUE(flag("puzzlesolved23"));
}

// Two places are filled from the save, so diamond 21 takes the third and completes the box. Box 24
// stays in the bar until the object inside it has been taken.
TEST_F(Level10Test, TheDiamondBoxShowsThePlacedDiamondsAndTheThirdCompletesIt) {
    ASSERT_TRUE(startAt("zoom25", {24, 21}, {"diamond_hit1", "diamond_hit2"}));
    ASSERT_TRUE(play(examine(24, "iner8") + "expect visible **.box.i1\nexpect visible **.box.i2\nexpect hidden **.box.i3"));
    ASSERT_TRUE(play(use(21, "box") + "wait 600\nexpect visible **.box.obj25"));
    EXPECT_TRUE(flag("diamond_hit3") && flag("puzzlesolved21"));
    ASSERT_TRUE(play(take("box.obj25") + close() + "expect label **.gameMc zoom25"));
    EXPECT_EQ(bar(), (std::vector<int>{25})) << "box 24 leaves once box 25 is out";
}

// ---- spent containers ---------------------------------------------------------------------------

TEST_F(Level10Test, SpentContainersLeaveTheBarWhenPlayStarts) {
    // Object 27 came out of 12 and object 30 out of 26, so both containers go, while 27 and 8 keep
    // their order. In the second save only one of the two clay pieces is out, so box 25 remains.
    ASSERT_TRUE(startAt("main6", {12, 27, 26, 8}, {"obj27_taken", "obj30_taken"}));
    EXPECT_EQ(bar(), (std::vector<int>{27, 8}));
    ASSERT_TRUE(startAt("main6", {25, 28}, {"obj28_taken"}));
    EXPECT_EQ(bar(), (std::vector<int>{25, 28})) << "box 25 stays until both clay pieces are out";
}

// ---- the title and the way out -------------------------------------------------------------------

TEST_F(Level10Test, TheTitleFishRestsOnItsLastFrameAndTheWalkthroughAsksForLevel10) {
    // No saved game is started, so the test begins on the title. The wait gives the fish time to
    // reach its last frame, where it must stop instead of looping.
    ASSERT_TRUE(play("wait 1500"));
    auto* fish = clip("fishMc");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->currentFrame(), fish->totalFrames());
    EXPECT_FALSE(fish->isPlaying());
    ASSERT_TRUE(play("click **.btnPlay\nwait 400\nclick **.backbtn\nclick **.main4\nclick **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, (std::vector<int>{10}));
    EXPECT_NE(clip("_tween1"), nullptr) << "the flight clip of this level";
    ASSERT_NE(clip("_soundmc._closeBtn"), nullptr);
    EXPECT_TRUE(clip("_soundmc._closeBtn")->buttonMode());
}

// With i30_hit and i20_hit both saved, the ending runs without any press. It has to be recorded
// exactly once, and the level's stored flags are gone afterwards.
TEST_F(Level10Test, AGameSavedWithTheClayUsedGoesStraightToTheEnding) {
    ASSERT_TRUE(startAt("zoom22", {}, {"i30_hit", "i20_hit"}));
    ASSERT_TRUE(play("wait 400\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
    ASSERT_TRUE(play("expect file 917Vantor10.conf i30_hit undefined"));
}

// The way out has played and the store is emptied: Home in the pause before "cong" takes no
// press, and the escape is recorded.
TEST_F(Level10Test, HomeDuringTheEndingsPauseStillFinishes) {
    // The offsets, in milliseconds, spread the Home press over the pause between the end of the
    // way out and the change to "cong".
    for (int at : {0, 50, 100}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(startAt("zoom27", {30}));
        ASSERT_TRUE(play(use(30, "puz27", 450) + "expect frame **.puz27 12"));
        if (at) {
            ASSERT_TRUE(play("wait " + std::to_string(at)));
        }
        // The press has to fall before "cong" appears; without this check a shorter pause would
        // let the test pass without trying the case.
        ASSERT_NE(view(), "cong");
        ASSERT_TRUE(play("click **.Home_btn\nwait 600"));
        EXPECT_EQ(shell().selection->finishes, 1);
        EXPECT_EQ(view(), "cong");
        EXPECT_TRUE(readLevelFile()->empty());
    }
}

// ---- room copies -------------------------------------------------------------------------------

// The highest point where a room's copy is drawn on its present frame (an open lid's top edge).
std::optional<rt::Point> topOf(rt::MovieClip& copy) {
    // A copy that is off the stage has no place to tap, so the result is empty.
    rt::Stage* stage = copy.stage();
    if (!stage) return std::nullopt;
    rt::Rect area = copy.bounds(stage);
    constexpr int kSteps = 24;
    // The 24 steps give 23 inner rows and columns, leaving out the edges of the bounds. Rows run
    // from the top down and the first hit returns, so the point is the leftmost hit in the highest
    // row that meets the drawing. For bounds 240 high, the rows lie 10 apart.
    for (int j = 1; j < kSteps; ++j)
        for (int i = 1; i < kSteps; ++i) {
            rt::Point at{area.x + area.width * i / kSteps, area.y + area.height * j / kSteps};
            // The bounds may include empty corners, so each point is tested against the drawn
            // shape, in the copy's own coordinates.
            if (copy.pick(copy.globalToLocal(at)).kind != rt::Pick::Kind::Miss) return at;
        }
    return std::nullopt;
}

// A chest opened stands taller in its room than shut: a tap on its open lid still leads to its
// close-up.
TEST_F(Level10Test, ATapOnAnOpenedCopysLidLeadsToItsCloseUp) {
    ASSERT_TRUE(startAt("main7", {}, {"i8_hit"}));
    ASSERT_TRUE(play("wait 500"));
    auto* chest = clip("puz6");
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->currentFrame(), chest->totalFrames());
    // The point is searched for after the chest has reached its last frame, because the bounds
    // depend on the frame shown.
    auto at = topOf(*chest);
    ASSERT_TRUE(at);
    // The pointer is driven directly at the found point, so the press lands on the lid's top edge
    // and not wherever a click line would aim.
    session->pointerMove(at->x, at->y);
    session->pointerDown(at->x, at->y);
    session->pointerUp(at->x, at->y);
    ASSERT_TRUE(play("expect label **.gameMc zoom6"));
}

}  // namespace
}  // namespace l10test

// Level 16 in play, each rule in the smallest saved game that shows it: the title's click
// buttons, number locks that wait for every clue of their list (three armed together in the
// greenhouse), which drop counts where, the two boards and their pause, the two-row swap and
// its clue, and the ending of a game saved after the last key reached the parrot.
#include "levels/escape16/tables.h"
#include "tests/escape16/support.h"

namespace l16test {
namespace {

using namespace levels::escape16;
using namespace lines;

TEST_F(Level16Test, TitleButtonsAnswerAClickNotAPress) {
    ASSERT_TRUE(play("wait 400\nexpect hidden **.btnContinue\npress **.btnPlay"));
    session->pointerMove(50, 700);
    session->pointerUp(50, 700);
    EXPECT_EQ(view(), "start");
    ASSERT_TRUE(play("click **.btnPlay\nexpect label **.gameMc inst\nwait 400\nclick **.backbtn\nexpect label **.gameMc main1"));
}

struct LockCase {
    const char* what;
    const char* lock;
    const char* closeUp;
    std::vector<std::string> clues;
    bool opens;
};

class Level16Lock : public Level16Test, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Level16Lock, OpensOnItsCodeOnlyWithEveryClueOfItsList) {
    const auto& c = GetParam();
    ASSERT_TRUE(startAt(c.closeUp, {}, c.clues));
    const NumberLock* lock = nullptr;
    for (const auto& l : kLocks)
        if (l.clip == c.lock) lock = &l;
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(play(dials(c.lock) + "wait 400"));
    EXPECT_EQ(flag(std::string(lock->flag)), c.opens) << c.what;
    EXPECT_EQ(level().lockArmed(clip(c.lock)), !c.opens) << c.what;
    if (!c.opens) return;
    // Open, its dials are dead: a tap turns nothing.
    EXPECT_EQ(clip(c.lock)->currentFrame(), clip(c.lock)->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip(std::string(c.lock) + ".oc")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level16Lock,
    ::testing::Values(LockCase{"three clues of four", "numlock2", "zoom15", {"Clue2_Saw", "Clue3_Saw", "Clue5_Saw"}, false},
                      LockCase{"all four, in any order", "numlock2", "zoom15",
                               {"Clue5_Saw", "Clue2_Saw", "Clue4_Saw", "Clue3_Saw"}, true},
                      LockCase{"the watered plant's code before the plant", "numlock1", "zoom10", {}, false},
                      LockCase{"and after it", "numlock1", "zoom10", {"Clue1_Saw"}, true},
                      LockCase{"eight dials", "numlock3", "zoom21", {"Clue6_Saw"}, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Level16Test, ACodeSetBeforeTheLastClueOpensOnlyAtTheNextTurnAfterIt) {
    ASSERT_TRUE(startAt("zoom15", {}, {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"}));
    ASSERT_TRUE(play(dials("numlock2") + "wait 400"));
    EXPECT_FALSE(flag("num2_Corrected"));
    // The last clue is seen; the lock is built again from its first frames on return.
    ASSERT_TRUE(play(back() + go("main1") + enter(14) + back() + go("main2") + enter(15) + "expect frame **.numlock2.N1 1"));
    EXPECT_FALSE(flag("num2_Corrected"));
    ASSERT_TRUE(play(dials("numlock2") + "wait 400"));
    EXPECT_TRUE(flag("num2_Corrected"));
}

// The greenhouse arms three locks at once, each on its own dials and clue list.
TEST_F(Level16Test, TheGreenhouseLocksEachOpenOnTheirOwnDials) {
    ASSERT_TRUE(startAt("main2", {}, {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw", "Clue6_Saw", "Clue7_Saw"}));
    for (const char* lock : {"numlock2", "numlock3", "numlock4"}) EXPECT_TRUE(level().lockArmed(clip(lock))) << lock;
    ASSERT_TRUE(play(dials("numlock3") + "wait 400"));
    EXPECT_TRUE(flag("num3_Corrected"));
    EXPECT_FALSE(flag("num2_Corrected"));
    EXPECT_FALSE(flag("num4_Corrected"));
    EXPECT_TRUE(level().lockArmed(clip("numlock2")));
    EXPECT_TRUE(level().lockArmed(clip("numlock4")));
    ASSERT_TRUE(play(dials("numlock4") + "wait 400"));
    EXPECT_TRUE(flag("num4_Corrected"));
    EXPECT_FALSE(flag("num2_Corrected"));
}

struct DropCase {
    const char* what;
    const char* view;
    std::vector<std::string> flags;
    int object;
    const char* target;
    const char* sets;  // "" nothing
};

class Level16Drop : public Level16Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level16Drop, CountsOnlyWhereAndWhenItsRowSays) {
    const auto& c = GetParam();
    ASSERT_TRUE(startAt(c.view, {c.object}, c.flags));
    ASSERT_TRUE(play(use(c.object, c.target)));
    if (std::string(c.sets).empty()) {
        EXPECT_EQ(bar(), (std::vector<int>{c.object})) << c.what << ": the object goes back to its slot";
        return;
    }
    EXPECT_TRUE(flag(c.sets)) << c.what;
    EXPECT_TRUE(bar().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level16Drop,
    ::testing::Values(DropCase{"key 17 opens the garden door", "zoom26", {}, pictures::key2, "door1.mc", "key_hit1"},
                      DropCase{"key 16 does not", "zoom26", {}, pictures::key1, "door1.mc", ""},
                      DropCase{"key 16 opens the cellar door", "zoom29", {}, pictures::key1, "door2.mc", "key_hit2"},
                      DropCase{"a wood on the path in the garden does nothing", "main1", {}, 2, "woodpath", ""},
                      DropCase{"any wood starts the path", "zoom4", {}, 3, "woodpath", "wood_hit1"},
                      DropCase{"the ladder counts in the greenhouse", "main2", {}, pictures::ladder, "parrot", "ladder_hit1"},
                      DropCase{"not in the parrot's close-up", "zoom33", {}, pictures::ladder, "parrot", ""},
                      DropCase{"the last key waits for the ladder", "zoom33", {}, pictures::key3, "parrot", ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Level16Test, TheLogTakesTheMushroomsInAnyOrderEachInItsPlaceAndOpensAfterItsPause) {
    ASSERT_TRUE(startAt("zoom22", {14, 11, 13, 12}));
    for (int m : {14, 11, 13}) ASSERT_TRUE(play(use(m, "mushroomwood")));
    EXPECT_TRUE(clip("mushroomwood.i1")->visible());
    EXPECT_FALSE(clip("mushroomwood.i2")->visible());
    EXPECT_TRUE(clip("mushroomwood.i3")->visible());
    EXPECT_TRUE(clip("mushroomwood.i4")->visible());
    EXPECT_FALSE(flag("mushroomsolved"));
    ASSERT_TRUE(play(testsupport::lines::use("**.", 12, "**.mushroomwood", 0)));
    EXPECT_TRUE(flag("mushroomsolved"));
    EXPECT_EQ(clip("mushroomwood")->currentFrame(), 1);
    ASSERT_TRUE(play("wait 800"));
    EXPECT_EQ(clip("mushroomwood")->currentFrame(), clip("mushroomwood")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("mushroomwood.oc")));
}

TEST_F(Level16Test, ABoardBuiltAgainShowsExactlyThePiecesPlaced) {
    ASSERT_TRUE(startAt("zoom32", {}, {"statue_hit2", "statue_hit6"}));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(clip("door3.i" + std::to_string(k))->visible(), k == 2 || k == 6) << "piece " << k;
}

// Home inside the board's pause: the pause belongs to the board's view, so nothing is left
// switched off, and the board stands solved on the next visit.
TEST_F(Level16Test, HomeInsideTheBoardsPauseLeavesInputOnAndTheBoardSolved) {
    ASSERT_TRUE(startAt("zoom22", {11}, {"mushroom_hit2", "mushroom_hit3", "mushroom_hit4"}));
    ASSERT_TRUE(play(testsupport::lines::use("**.", 11, "**.mushroomwood", 0) + "click **.Home_btn"));
    EXPECT_TRUE(flag("mushroomsolved"));
    EXPECT_EQ(level().pendingSteps(), 0u);
    EXPECT_TRUE(level().inputOn());
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom22"));
    EXPECT_EQ(clip("mushroomwood")->currentFrame(), clip("mushroomwood")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Level16Test, TheSwapOpensOnlyOnceTheScrollWasRead) {
    ASSERT_TRUE(startAt("zoom25", {pictures::scroll}));
    ASSERT_TRUE(play(swapToTarget() + "wait 800"));
    EXPECT_FALSE(flag("puzzle_solved1"));
    EXPECT_EQ(clip("puzzle1")->currentFrame(), 1);
    // Read, and back: the board starts again from its start layout.
    ASSERT_TRUE(play("click **.[strName=i23]\nexpect label **.gameMc iner1\nclick **.scroll2\nwait 400\nclick **.closeBtn\n"
                     "expect label **.gameMc zoom25\nexpect frame **.puzzle1.n1 5"));
    EXPECT_TRUE(flag("Clue9_Saw"));
    ASSERT_TRUE(play(swapToTarget() + "wait 800"));
    EXPECT_TRUE(flag("puzzle_solved1"));
    EXPECT_TRUE(bar().empty()) << "the scroll leaves the bar";
    EXPECT_TRUE(level().pickupArmed(clip("puzzle1.oc")));
}

// From the win to the board's play no tap lands: input goes off with the win and comes on again
// on the board's second-to-last frame.
TEST_F(Level16Test, TheWonSwapTakesNoTapUntilItsBoardPlays) {
    ASSERT_TRUE(startAt("zoom25", {pictures::scroll}, {"Clue9_Saw"}));
    std::string moves = swapToTarget();
    moves.erase(moves.rfind("wait 400\n"));  // the last swap lands 300 ms after its second pick
    ASSERT_TRUE(play(moves + "wait 350"));
    EXPECT_TRUE(flag("puzzle_solved1"));
    EXPECT_EQ(clip("puzzle1")->currentFrame(), 1) << "the board waits before it plays";
    EXPECT_FALSE(level().inputOn());
    EXPECT_FALSE(play("click **.downbtn")) << "nothing takes a tap in the wait";
    ASSERT_TRUE(play("wait 600"));
    EXPECT_EQ(clip("puzzle1")->currentFrame(), clip("puzzle1")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Level16Test, APieceNeverChangesRows) {
    ASSERT_TRUE(startAt("zoom25", {}, {"Clue9_Saw"}));
    ASSERT_TRUE(play("click **.puzzle1.n5\nexpect frame **.puzzle1.n5.m 2\nclick **.puzzle1.s5\nwait 400\n"
                     "expect frame **.puzzle1.n5 1\nexpect frame **.puzzle1.s5 5\nexpect frame **.puzzle1.n5.m 1"));
    ASSERT_TRUE(play("click **.puzzle1.n5\nclick **.puzzle1.n1\nwait 400\nexpect frame **.puzzle1.n1 1\nexpect frame **.puzzle1.n5 5"));
}

// A game saved once the last key reached the parrot ends as soon as the parrot shows again.
TEST_F(Level16Test, AGameSavedAfterTheLastKeyEndsOnTheParrotsNextShowing) {
    for (const char* view : {"zoom33", "main2"}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(startAt(view, {}, {"ladder_hit1", "key_hit3"}));
        ASSERT_TRUE(play("wait 600\nexpect label **.gameMc cong"));
        EXPECT_EQ(shell().selection->finishes, 1);
        restart();
    }
}

// The parrot's last frame empties the store; Home in the pause before "cong" takes no press.
TEST_F(Level16Test, HomeInThePauseAfterTheParrotStillFinishes) {
    for (int at : {0, 200, levels::escape16::kCongDelayMs - 20}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(startAt("zoom33", {}, {"ladder_hit1", "key_hit3"}));
        if (at) {
            ASSERT_TRUE(play("wait " + std::to_string(at)));
        }
        ASSERT_NE(view(), "cong");
        ASSERT_TRUE(play("click **.Home_btn\nwait 600"));
        EXPECT_EQ(view(), "cong");
        EXPECT_EQ(shell().selection->finishes, 1);
        EXPECT_TRUE(readLevelFile()->empty());
    }
}

TEST_F(Level16Test, TheInnerViewIsNotTheResumeView) {
    ASSERT_TRUE(startAt("main2", {pictures::scroll}));
    ASSERT_TRUE(play("click **.[strName=i23]\nexpect label **.gameMc iner1\nclick **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "main2");
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc main2\nexpect visible **.[strName=i23]"));
}

}  // namespace
}  // namespace l16test

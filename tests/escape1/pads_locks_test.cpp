// The pads pressed in order and the dial locks, played in their views.
#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

using walkthrough::dials;
using walkthrough::pad;

int frameOf(rt::MovieClip* c) { return c ? c->currentFrame() : -1; }

// ---- pads ---------------------------------------------------------------------------------------

TEST_F(Level1, APadOpensThreeHundredMillisecondsAfterItsLastRightPress) {
    ASSERT_TRUE(resumeAt("zoom10", {"clue_seen8", "clue_seen9"}));
    sounds();
    ASSERT_TRUE(play(pad("mc10", {1, 2, 3, 4})));
    EXPECT_TRUE(flag("puzzlesolved10"));
    EXPECT_TRUE(played("Esc_copen"));
    ASSERT_TRUE(play("wait 200"));
    EXPECT_EQ(frameOf(art()->clip("mc10")), 1);
    EXPECT_TRUE(level()->inputOn());
    ASSERT_TRUE(play("wait 150"));
    EXPECT_GT(frameOf(art()->clip("mc10")), 1);
    EXPECT_FALSE(level()->inputOn());
    ASSERT_TRUE(play("wait 500\nexpect visible L.mc10.pt7"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc10.pt7")));
    // The buttons are quiet once solved.
    EXPECT_EQ(level()->padProgress("mc10"), "n1n2n3n4");
}

// A button shows itself sunk only while held: released on it (the press counts) or dragged
// off it (it does not), it stands up again.
TEST_F(Level1, APadButtonLooksPressedWhileHeldDown) {
    ASSERT_TRUE(resumeAt("zoom10", {"clue_seen8", "clue_seen9"}));
    auto* n1 = art()->clip("mc10.n1");
    ASSERT_NE(n1, nullptr);
    ASSERT_TRUE(play("press L.mc10.n1"));
    EXPECT_EQ(n1->currentLabel(), "down");
    ASSERT_TRUE(play("release"));
    EXPECT_EQ(frameOf(n1), 1);
    EXPECT_EQ(level()->padProgress("mc10"), "n1");
    ASSERT_TRUE(play("press L.mc10.n2\nmove L.downbtn"));
    EXPECT_EQ(frameOf(art()->clip("mc10.n2")), 1);
    ASSERT_TRUE(play("release"));
    EXPECT_EQ(level()->padProgress("mc10"), "n1");
    ASSERT_TRUE(play(pad("mc10", {2, 3, 4}) + "wait 800\nclick L.downbtn\nclick L.zoom10"));
    EXPECT_TRUE(flag("puzzlesolved10"));
}

TEST_F(Level1, ACompleteOrderBeforeTheClueDoesNothingAndTheNextPressStartsOver) {
    ASSERT_TRUE(resumeAt("zoom34", {}));
    ASSERT_TRUE(play(pad("mc34", {1, 2, 4, 2, 1, 3})));
    EXPECT_FALSE(flag("puzzlesolved34"));
    EXPECT_EQ(level()->padProgress("mc34"), levels::Escape1::mc34strsz3);
    ASSERT_TRUE(play("click L.mc34.n1"));
    EXPECT_EQ(level()->padProgress("mc34"), "");
    // The clue seen, the whole order again.
    ASSERT_TRUE(play("click L.downbtn\nclick L.zoom33\nclick L.downbtn\nclick L.zoom34"));
    ASSERT_TRUE(play(pad("mc34", {1, 2, 4, 2, 1, 3})));
    EXPECT_TRUE(flag("puzzlesolved34"));
}

TEST_F(Level1, AnOrderBegunInTheRoomIsFinishedInTheCloseUp) {
    ASSERT_TRUE(resumeAt("main1", {"clue_seen8", "clue_seen9"}));
    ASSERT_TRUE(play(pad("mc10", {1, 2})));
    EXPECT_EQ(level()->padProgress("mc10"), "n1n2");
    ASSERT_TRUE(play("click L.zoom10\n" + pad("mc10", {3, 4})));
    EXPECT_TRUE(flag("puzzlesolved10"));
}

TEST_F(Level1, TheLongPadStartsEmptyAtEveryVisitTheOthersKeepTheirProgress) {
    ASSERT_TRUE(resumeAt("zoom12", {"clue_seen11"}));
    ASSERT_TRUE(play(pad("mc12", {1, 1, 1}) + "click L.downbtn\nclick L.zoom12"));
    EXPECT_EQ(level()->padProgress("mc12"), "");
    ASSERT_TRUE(play("click L.downbtn\nclick L.bmain1\n" + pad("mc10", {1, 2}) + "click L.zoom2\nclick L.downbtn"));
    EXPECT_EQ(level()->padProgress("mc10"), "n1n2");
}

TEST_F(Level1, AFreshGameEmptiesAHalfEnteredPad) {
    ASSERT_TRUE(resumeAt("main1", {"clue_seen8", "clue_seen9"}));
    ASSERT_TRUE(play(pad("mc10", {1, 2, 3})));
    ASSERT_TRUE(play("click L.Home_btn"));
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(playFromTitle());
    EXPECT_EQ(level()->padProgress("mc10"), "");
    // A fresh game has no clues either; the first press of the old order starts from nothing.
    ASSERT_TRUE(play(pad("mc10", {4})));
    EXPECT_EQ(level()->padProgress("mc10"), "");
}

TEST_F(Level1, LeavingThePadDuringItsWaitKeepsTheFlagAndLeavesInputOn) {
    ASSERT_TRUE(resumeAt("zoom12", {"clue_seen11"}));
    ASSERT_TRUE(play(pad("mc12", {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4}) + "click L.downbtn\nwait 600"));
    EXPECT_EQ(view(), "main2");
    EXPECT_TRUE(level()->inputOn());
    EXPECT_TRUE(flag("puzzlesolved12"));
    // The room's copy shows the pad open; its object is taken in the close-up.
    EXPECT_EQ(frameOf(art()->clip("mc12")), art()->clip("mc12")->totalFrames());
    EXPECT_FALSE(level()->pickupArmed(art()->clip("mc12.pt8")));
    ASSERT_TRUE(play("click L.zoom12\n" + walkthrough::take("L.mc12.pt8")));
    EXPECT_TRUE(flag("clue_taken12"));
}

TEST_F(Level1, HomeDuringThePadsWaitSavesTheSolvedPad) {
    ASSERT_TRUE(resumeAt("zoom22", {"clue_seeni4"}, {13}));
    ASSERT_TRUE(play(pad("mc22", {2, 3, 6, 5, 4, 1}) + "click L.Home_btn\nwait 600"));
    EXPECT_TRUE(level()->inputOn());
    auto file = levelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("puzzlesolved22").asBool());
    // The clue paper of the pad left the bar at the solve.
    EXPECT_EQ(file->value("inven1").asArray()->dense.size(), 0u);
}

// ---- dial locks ----------------------------------------------------------------------------------

TEST_F(Level1, RightDialsOpenALockOnlyOnceItsClueWasSeen) {
    ASSERT_TRUE(resumeAt("zoom16", {}));
    ASSERT_TRUE(play(dials("mc16", "N", {4, 3, 2, 1})));
    EXPECT_FALSE(flag("puzzlesolved16"));
    EXPECT_TRUE(level()->lockArmed(art()->clip("mc16")));
    EXPECT_TRUE(level()->inputOn());
    // Every visit starts the dials from the art's frames.
    ASSERT_TRUE(play("click L.downbtn\nclick L.zoom16\nexpect frame L.mc16.N1 1"));

    ASSERT_TRUE(resumeAt("zoom16", {"clue_seen15"}));
    sounds();
    ASSERT_TRUE(play(dials("mc16", "N", {4, 3, 2, 1})));
    EXPECT_TRUE(flag("puzzlesolved16"));
    EXPECT_TRUE(played("Esc_slide"));
    EXPECT_FALSE(level()->inputOn());
    ASSERT_TRUE(play("wait 600\nexpect visible L.mc16.pt10"));
    EXPECT_TRUE(level()->inputOn());
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc16.pt10")));
}

TEST_F(Level1, ADialFromItsLastValueTurnsBackToOne) {
    ASSERT_TRUE(resumeAt("zoom14", {}));
    std::string taps;
    for (int t = 0; t < 8; ++t) taps += "click L.mc14.n1\n";
    ASSERT_TRUE(play(taps + "expect frame L.mc14.n1 9\nclick L.mc14.n1\nexpect frame L.mc14.n1 1"));
}

TEST_F(Level1, TheCupboardsLockIsArmedOnlyOnceTheKeyOpenedIt) {
    ASSERT_TRUE(resumeAt("zoom27", {}));
    EXPECT_EQ(frameOf(art()->clip("mc27")), 1);
    EXPECT_FALSE(level()->lockArmed(art()->clip("mc27")));
    // In the room too the cupboard waits on its first frame.
    ASSERT_TRUE(play("click L.downbtn"));
    EXPECT_EQ(frameOf(art()->clip("mc27")), 1);

    ASSERT_TRUE(resumeAt("main3", {"cupbkey_hit"}));
    EXPECT_EQ(frameOf(art()->clip("mc27")), 21);
    EXPECT_TRUE(level()->lockArmed(art()->clip("mc27")));
    // The room's copy opens with the code alone (it needs no clue).
    ASSERT_TRUE(play(dials("mc27", "N", {5, 4, 6, 8}) + "wait 600"));
    EXPECT_TRUE(flag("puzzlesolved27"));
    EXPECT_EQ(frameOf(art()->clip("mc27")), art()->clip("mc27")->totalFrames());
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc27.pt19")));
}

TEST_F(Level1, ASolvedLockSeenAgainOffersItsRewardUntilTakenAndArmsNothing) {
    ASSERT_TRUE(resumeAt("zoom25", {"puzzlesolved25", "clue_takeni11"}, {16}));
    // The clue paper the lock used is gone at the start of play.
    EXPECT_TRUE(bar().empty());
    EXPECT_EQ(frameOf(art()->clip("mc25")), art()->clip("mc25")->totalFrames());
    EXPECT_FALSE(level()->lockArmed(art()->clip("mc25")));
    ASSERT_TRUE(play(walkthrough::take("L.mc25.pt17") + "click L.downbtn\nclick L.zoom25\nexpect hidden L.mc25.pt17"));
    EXPECT_EQ(bar(), std::vector<int>{17});
}

}  // namespace
}  // namespace level1test

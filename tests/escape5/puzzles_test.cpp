// Level 5's sets and puzzles as a player meets them: the tray and the feeding in mixed
// orders, the pad before and after its clue, the holders and their ways in, the fish food's
// inner view, the knobs of the two-stage clips, the exit.
#include <string>
#include <vector>

#include "levels/escape5/tables.h"
#include "tests/escape5/support.h"

namespace l5test {
namespace {

using namespace lines;

// Pictures 3 and 2 are both ants, and the tray fills its places in the order they arrive,
// whichever ant it is. The pot, tried first, must leave both the bar and the tray as they were.
TEST_F(Level5Test, TheTrayTakesAnyAntsPlaceByPlaceAndPlaysAMomentAfterTheThird) {
    ASSERT_TRUE(startAt("zoom7", {3, 2, 2, 12}));
    ASSERT_TRUE(play(use(12, "puz7") + use(3, "puz7")));
    EXPECT_TRUE(flag("ant_hit1"));
    EXPECT_EQ(bar(), (std::vector<int>{2, 2, 12})) << "the pot is refused";
    ASSERT_TRUE(play("expect frame **.puz7.clue 2\n" + use(2, "puz7") + "expect frame **.puz7.clue 3\n"));
    // The third drop is spelled out so that the tray can be checked a moment later. The puzzle
    // already counts as solved, but the clip still stands on frame 1; it plays after a short
    // delay.
    ASSERT_TRUE(play("drag **.[strName=i2] **.puz7\nwait 100\nexpect frame **.puz7 1\nexpect frame **.puz7.clue 3"));
    EXPECT_TRUE(flag("puzzlesolved52"));
    ASSERT_TRUE(play("wait 150\nwait 800"));
    EXPECT_EQ(clip("puz7")->currentFrame(), clip("puz7")->totalFrames());
    ASSERT_TRUE(play(take("puz7.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{12, 10}));
    EXPECT_TRUE(flag("ant2"));
}

TEST_F(Level5Test, TheManIsFedApplesAndCoinsInAnyMix) {
    // 17 and 10 are coins, the rest apples, with picture 5 there twice. He wants two coins and
    // five apples, so one apple is too many.
    ASSERT_TRUE(startAt("main3", {17, 9, 5, 10, 6, 7, 8, 5}));
    ASSERT_TRUE(play(use(17, "man2") + "expect frame **.man2.k1 2\nexpect frame **.man2.k2 1"));
    EXPECT_TRUE(flag("coin_hit1"));
    for (int apple : {9, 5}) ASSERT_TRUE(play(use(apple, "man2")));
    // The counters run one frame ahead of what was given: two apples show frame 3 of k2, and the
    // second coin shows frame 3 of k1.
    ASSERT_TRUE(play("expect frame **.man2.k2 3\n" + use(10, "man2") + "expect frame **.man2.k1 3"));
    for (int apple : {6, 7}) ASSERT_TRUE(play(use(apple, "man2")));
    // Four apples and both coins are not enough. The fifth apple solves it, and no coin has to
    // come last.
    EXPECT_FALSE(flag("puzzlesolved54"));
    ASSERT_TRUE(play(use(8, "man2") + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved54"));
    EXPECT_EQ(clip("man2")->currentFrame(), levels::escape5::kMan2Frames);
    EXPECT_EQ(bar(), (std::vector<int>{5})) << "a sixth apple is left over";
    // The spare apple is offered once more after he is satisfied and has to stay in the bar, next
    // to the object he gives, 19.
    ASSERT_TRUE(play(use(5, "man2") + take("man2.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{5, 19}));
}

TEST_F(Level5Test, AResumeShowsWhatTheManWasGiven) {
    // Nothing but the flags is stored, so the frames must be worked out from them: three apples
    // put k2 on frame 4, one coin puts k1 on frame 2.
    ASSERT_TRUE(startAt("main3", {}, {"apple_hit1", "apple_hit2", "apple_hit3", "coin_hit1"}));
    ASSERT_TRUE(play("expect frame **.man2.k2 4\nexpect frame **.man2.k1 2\nexpect frame **.man2 1"));
    for (int k = 1; k <= 7; ++k) {
        auto* item = clip("man2.i" + std::to_string(k));
        ASSERT_NE(item, nullptr);
        // Items 1 to 5 are the apples and 6 and 7 the coins. Three apples and one coin therefore
        // mean items 1, 2, 3 and 6 on their last frame.
        bool given = k <= 3 || k == 6;
        EXPECT_EQ(item->currentFrame(), given ? item->totalFrames() : 1) << "item " << k;
    }
}

TEST_F(Level5Test, ThePadOpensOnlyOnceItsOrderWasSeen) {
    std::string presses;
    for (int b : levels::escape5::kPadOrder) presses += "click **.puz13.N" + std::to_string(b) + "\n";
    // Without puzzlesolved24, the flag for having seen the clue, even the right order does
    // nothing, and the pressed buttons stay down. The next press clears the whole pad, its own
    // button included, and empties st13.
    ASSERT_TRUE(startAt("zoom13"));
    ASSERT_TRUE(play(presses + "expect label **.gameMc zoom13\nexpect frame **.puz13.N16 2"));
    EXPECT_FALSE(flag("puzzlesolved13"));
    ASSERT_TRUE(play("click **.puz13.N2\nexpect frame **.puz13.N16 1\nexpect frame **.puz13.N2 1"));
    EXPECT_EQ(level().st13, "");

    // The same presses with the clue seen: the pad is solved and the view moves to the holder,
    // which waits on frame 2.
    ASSERT_TRUE(startAt("zoom13", {}, {"puzzlesolved24"}));
    ASSERT_TRUE(play(presses + "expect label **.gameMc zoom14\nexpect frame **.puz14 2"));
    EXPECT_TRUE(flag("puzzlesolved13"));
    // The pad being solved does not open the holder. As it has not been tapped yet, leaving and
    // returning finds it on frame 2 again, still ready for the tap.
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom14\nexpect frame **.puz14 2"));
    EXPECT_TRUE(level().hotspotArmed(clip("puz14"))) << "each visit waits for its own tap";
}

TEST_F(Level5Test, AHolderClickedThroughItsChildLeadsOnAndStaysShut) {
    ASSERT_TRUE(startAt("zoom14"));
    // While its pad is unsolved the holder takes no tap of its own. The click goes to the child
    // zoom13, which must lead on without locking input or marking the holder as opened.
    EXPECT_FALSE(level().hotspotArmed(clip("puz14")));
    ASSERT_TRUE(play("click **.puz14.zoom13\nexpect label **.gameMc zoom13"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_FALSE(flag("puzzlesolved14"));
    // Here the lock behind the holder is already solved, so the visit begins on frame 2, where the
    // child zoom25 no longer exists and the tap opens the holder itself.
    ASSERT_TRUE(startAt("zoom26", {}, {"puzzlesolved26"}));
    ASSERT_TRUE(play("expect frame **.puz26 2"));
    EXPECT_EQ(clip("puz26.zoom25"), nullptr) << "the way in is gone once the holder waits for its tap";
    ASSERT_TRUE(play("click **.puz26\nwait 400\n" + take("puz26.obj25")));
    EXPECT_EQ(bar(), (std::vector<int>{1}));
}

TEST_F(Level5Test, TheFishFoodLeavesTheBarAtCloseAndAtStartOnceCut) {
    // The packet is picture 15. With its content and the packet itself both marked as taken it has
    // no further use, so the start of play drops it from the saved bar.
    ASSERT_TRUE(startAt("zoom33", {15, 2}, {"obj44_taken", "obj27_taken"}));
    EXPECT_EQ(bar(), (std::vector<int>{2})) << "gone at the start of play";

    ASSERT_TRUE(startAt("main1", {15, 14}));
    // Object 14 is used up in cutting the packet, which yields 18. The packet must keep its slot
    // while its inner view is open and leaves the bar when that view is closed.
    ASSERT_TRUE(play("click **.[strName=i15]\nexpect label **.gameMc iner1\n" + use(14, "food") + take("food.obj44")));
    EXPECT_EQ(bar(), (std::vector<int>{15, 18})) << "the packet's slot waits hidden";
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main1"));
    EXPECT_EQ(bar(), (std::vector<int>{18})) << "the packet stays away";
    EXPECT_EQ(level().sharedobj->value("labelname").asString(), "main1") << "the inner view is never a resume point";
}

// A two-stage clip waits for its knob until the knob opened it; from then on it shows open, in
// its close-up and in the room, as a holder does once tapped open.
TEST_F(Level5Test, TwoStageClipsAndHoldersStayOpenOnceOpened) {
    // The lock flag alone brings the clip to frame 2. Leaving and coming back must not carry it
    // further: the knob k1 still has to be clicked.
    ASSERT_TRUE(startAt("zoom36", {}, {"puzzlesolved45"}));
    ASSERT_TRUE(play("expect frame **.puz36 2\nclick **.downbtn\nclick **.zoom36\nexpect frame **.puz36 2"));
    ASSERT_TRUE(play("click **.puz36.k1\nwait 400\n" + take("puz36.obj34")));
    ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main4"));
    EXPECT_EQ(clip("puz36")->currentFrame(), clip("puz36")->totalFrames()) << "the room shows it open";
    ASSERT_TRUE(play("click **.zoom36"));
    EXPECT_EQ(clip("puz36")->currentFrame(), clip("puz36")->totalFrames());
    EXPECT_FALSE(clip("puz36.obj34")->visible()) << "a bug taken stays taken";

    // The number in a flag is not always that of the clip it opens: puzzlesolved28 opens puz29,
    // and puzzlesolved26 belongs to the lock puz25. Look the pair up before adding a case.
    ASSERT_TRUE(startAt("main3", {}, {"puzzlesolved19", "puzzlesolved51"}));
    EXPECT_EQ(clip("puz20")->currentFrame(), clip("puz20")->totalFrames()) << "the knob box opened by its knob";
    ASSERT_TRUE(startAt("main2", {}, {"puzzlesolved13", "puzzlesolved14"}));
    EXPECT_EQ(clip("puz14")->currentFrame(), clip("puz14")->totalFrames()) << "the keypad cupboard tapped open";
    ASSERT_TRUE(startAt("main4", {}, {"puzzlesolved28"}));
    EXPECT_EQ(clip("puz29")->currentFrame(), clip("puz29")->totalFrames()) << "the first cup lock, solved";
    EXPECT_EQ(clip("puz30")->currentFrame(), 1) << "the second cup lock, not yet";
}

TEST_F(Level5Test, TheLocksOpenWithTheirCluesOnly) {
    ASSERT_TRUE(startAt("zoom25"));
    // A wrong code of the right length: the view stays and the flag stays down.
    ASSERT_TRUE(play(dials("puz25", {2, 1, 3, 2}) + "wait 400\nexpect label **.gameMc zoom25"));
    EXPECT_FALSE(flag("puzzlesolved26"));
    // A game saved in the close-up of a lock that is already solved. Resuming there has to lead on
    // to zoom33, with the cup open and its object ready to take. The file is written before
    // restart() so that the new run finds it.
    writeLevelFile(testsupport::savedGame("zoom29", {}, {"puzzlesolved28"}));
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom33"));
    EXPECT_EQ(clip("cup1")->currentFrame(), clip("cup1")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("cup1.obj27")));
}

TEST_F(Level5Test, TheExitEndsTheLevelAMomentAfterItOpens) {
    ASSERT_TRUE(startAt("zoom32", {20}));
    // The drop opens the exit, but the score follows after a delay: not yet at 100, surely by 500.
    // The finish must be reported exactly once.
    ASSERT_TRUE(play("drag **.[strName=i20] **.puz32\nwait 100"));
    EXPECT_NE(view(), "cong");
    ASSERT_TRUE(play("wait 400\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
}

// Home in the moment between the open exit and the score takes no press: the escape is
// scored and recorded all the same.
TEST_F(Level5Test, HomeJustAfterTheExitOpensStillFinishes) {
    // Home is clicked 250, 350 and 450 after the drop, all of them after the clip has reached its
    // last frame and before "cong". The two assertions ahead of the click make sure that the
    // moment was really met.
    for (int at : {0, 100, 200}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(startAt("zoom32", {20}));
        ASSERT_TRUE(play("drag **.[strName=i20] **.puz32\nwait " + std::to_string(250 + at)));
        ASSERT_EQ(clip("puz32")->currentFrame(), clip("puz32")->totalFrames());
        ASSERT_NE(view(), "cong");
        ASSERT_TRUE(play("click **.Home_btn\nwait 1000"));
        EXPECT_EQ(view(), "cong");
        EXPECT_EQ(shell().selection->finishes, 1);
        // A finished level leaves nothing to resume. Had Home saved the game here, the file would
        // not be empty.
        EXPECT_TRUE(readLevelFile()->empty());
    }
}

TEST_F(Level5Test, AGameSavedWithTheExitOpeningEndsAtOnceOnResume) {
    // The key is already spent, as the bar is empty, and the exit is marked as used. If the resume
    // did not finish the level by itself, the player would have nothing left to open it with.
    writeLevelFile(testsupport::savedGame("zoom32", {}, {"i46_hit"}));
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("wait 400\nexpect label **.gameMc cong"));
}

// A room shows its close-ups' clips and binds each copy for itself: every object of the
// room's open cups and drawer is offered with its own picture and flag at once.
TEST_F(Level5Test, RoomCopiesOfferEachOfTheirOwnObjects) {
    // Several clips with several objects are open at once in this room. Had the copies shared one
    // binding, a tap could give another object's picture or set another object's flag.
    ASSERT_TRUE(startAt("main4", {}, {"puzzlesolved28", "puzzlesolved29", "i36_hit", "obj29_taken"}));
    for (const char* offered : {"cup1.obj27", "cup1.obj28", "cup2.obj31", "puz28.obj26", "puz28.obj30"})
        EXPECT_TRUE(level().pickupArmed(clip(offered))) << offered;
    EXPECT_FALSE(clip("cup1.obj29")->visible()) << "taken stays taken";
    ASSERT_TRUE(play("click **.zoom33"));
    // Taken in the close-up, obj31 gives a bug, picture 1, and obj27 the food packet, picture 15.
    // The order in the bar follows the order of the taps.
    ASSERT_TRUE(play(lines::take("cup2.obj31") + lines::take("cup1.obj27")));
    EXPECT_EQ(bar(), (std::vector<int>{1, 15})) << "each tap gave its own object";
    EXPECT_TRUE(flag("obj31_taken"));
    EXPECT_TRUE(flag("obj27_taken"));
}

// The level's number has to reach its music, the walkthrough request sent to the shell and the
// name of its save file. A level set up with a wrong number would show in one of these.
TEST_F(Level5Test, WalkthroughAndMusicAreLevelFives) {
    soundsPlayed();
    ASSERT_TRUE(playToFirstRoom());
    auto sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Esc_soundBg5"), sounds.end());
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{5});
    EXPECT_EQ(level().fileName(), "917Vantor5.conf");
}

}  // namespace
}  // namespace l5test

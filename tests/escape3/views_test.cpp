// Level 3's views and objects: the silent way to "zoom16", the further name of "zoom22", the
// hearts of "iner2", what a press on the bar does inside an inner view, and the boards'
// order of slots.
#include "levels/escape3/sound_panel.h"
#include "tests/escape3/support.h"

namespace l3test {
namespace {

TEST_F(Level3Test, TheWayBehindTheWallSafeOpensWithItsLockAndMakesNoSound) {
    ASSERT_TRUE(startAt("main2"));
    EXPECT_FALSE(clip("m2zm16")->visible());
    // The result is dropped on purpose: sounds from entering the room must not count in the
    // comparison after the click.
    soundsPlayed();
    ASSERT_TRUE(play("click **.gameMc.zoom16\nexpect label **.gameMc main2"));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{}));

    // The same room with the lock's flag already set: the clip now shows and the same click,
    // refused above, leads into the close-up.
    ASSERT_TRUE(startAt("main2", {}, {"puzzlesolved11"}));
    EXPECT_TRUE(clip("m2zm16")->visible());
    soundsPlayed();
    ASSERT_TRUE(play("click **.gameMc.zoom16\nexpect label **.gameMc zoom16"));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{}));
    ASSERT_TRUE(play(lines::take("m2zm16") + "click **.downbtn\nexpect label **.gameMc main2"));
    // Once the object is taken, the room's copy has to go as well, although the flag that revealed
    // it is still set.
    EXPECT_FALSE(clip("m2zm16")->visible());
}

TEST_F(Level3Test, BackViewsAndTheFurtherNameOfTheHooks) {
    const std::pair<const char*, const char*> backs[] = {{"zoom13", "main1"}, {"zoom27", "main3"}, {"zoom38", "main4"},
                                                         {"zoom33", "main5"}};
    // Starting directly in the close-up means that the room reached comes from the view's own way
    // back, not from a room visited before it.
    for (auto& [zoom, room] : backs) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(startAt(zoom));
        ASSERT_TRUE(play(std::string("click **.downbtn\nexpect label **.gameMc ") + room));
    }
    ASSERT_TRUE(startAt("zoom21"));
    // The hotspot's name and the label it leads to differ here, so the usual step of clicking a
    // zoom name and expecting the same label would not fit.
    ASSERT_TRUE(play("click **.zoom21A\nexpect label **.gameMc zoom22"));
}

TEST_F(Level3Test, TheHeartsShowWhatIsTakenAndTogetherGiveTheCoinBoxsClue) {
    // With heart8 alone, a2 shows and a1 stays hidden, so the picture depends on the taken flags
    // and not just on the object pressed.
    ASSERT_TRUE(startAt("main4", {18}, {"heart8_taken"}));
    ASSERT_TRUE(play("click **.[strName=i18]\nexpect label **.gameMc iner2\nexpect visible **.iner2mc.a2\n"
                     "expect hidden **.iner2mc.a1"));
    // Opening the inner view is not enough for the clue; one heart is still missing.
    EXPECT_FALSE(flag("clue1_saw"));
    // Pressing another examined object meanwhile neither drags it nor opens anything.
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main4"));
    ASSERT_TRUE(startAt("main4", {18, 19, 13}, {"heart8_taken", "heart9_taken", "remote_taken"}));
    // Object 13 has an inner view of its own, iner1 in the walkthrough, so staying on iner2 shows
    // that the press was ignored.
    ASSERT_TRUE(play("click **.[strName=i19]\nexpect label **.gameMc iner2\nexpect visible **.iner2mc.a1\n"
                     "expect visible **.iner2mc.a2\nclick **.[strName=i13]\nexpect label **.gameMc iner2"));
    EXPECT_TRUE(flag("clue1_saw"));
    // Object 19 must still be in the bar after the view closes; examining does not use it up.
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main4\nexpect visible **.[strName=i19]"));
    EXPECT_EQ(level().stored("labelname").asString(), "main4") << "an inner view is never the view to resume";
}

TEST_F(Level3Test, StarsFillTheBoardInSlotOrderAndTheCodeShowsAfterTheThird) {
    // The bar starts as 3, 1, 2 so that the order of use differs from the stars' numbers.
    ASSERT_TRUE(startAt("zoom4", {3, 1, 2}, {"star1_taken", "star2_taken", "star3_taken"}));
    ASSERT_TRUE(play(lines::use(3, "m1zm4")));
    // The flag counts slots, not stars: star 3 is dropped first, fills a1 and sets i1_hit, while
    // i3_hit waits for the third drop.
    EXPECT_TRUE(flag("i1_hit"));
    EXPECT_FALSE(flag("i3_hit"));
    EXPECT_EQ(clip("m1zm4.a1")->currentFrame(), clip("m1zm4.a1")->totalFrames());
    // A drop beside the board puts the star back.
    ASSERT_TRUE(play("drag **.[strName=i1] **.downbtn\nwait 400"));
    EXPECT_EQ(bar(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(play(lines::use(1, "m1zm4")));
    // Two of three slots are filled, so the code's clip must still rest on its first frame.
    EXPECT_EQ(clip("m1zm4.B1")->currentFrame(), 1);
    // The wait of 50 ms stops the clock between two events: the slot's flag is set at the drop,
    // but the code starts at 100 ms. The 400 ms that follow let it play to its last frame.
    ASSERT_TRUE(play("drag **.[strName=i2] **.m1zm4\nwait 50"));
    EXPECT_TRUE(flag("i3_hit"));
    EXPECT_EQ(clip("m1zm4.B1")->currentFrame(), 1) << "the code waits 100 ms";
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("m1zm4.B1")->currentFrame(), clip("m1zm4.B1")->totalFrames());
    EXPECT_EQ(bar(), (std::vector<int>{}));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Level3Test, AFrameGoesOnlyOntoAFreeHook) {
    ASSERT_TRUE(startAt("zoom22", {14, 15}, {"frame1_taken", "frame2_taken"}));
    // The flag follows the hook, not the frame: hook a1 gives i14_hit and a3 gives i16_hit, so
    // frame 15 on a3 sets i16_hit.
    ASSERT_TRUE(play(lines::use(15, "gameMc.a3")));
    EXPECT_TRUE(flag("i16_hit"));
    EXPECT_FALSE(flag("i14_hit"));
    ASSERT_TRUE(play(lines::use(14, "gameMc.a3")));
    EXPECT_EQ(bar(), (std::vector<int>{14})) << "a filled hook takes nothing";
    // A drop on something that is no hook must also return the frame to the bar.
    ASSERT_TRUE(play("drag **.[strName=i14] **.downbtn\nwait 400"));
    EXPECT_EQ(bar(), (std::vector<int>{14}));
    ASSERT_TRUE(play(lines::use(14, "gameMc.a1")));
    EXPECT_TRUE(flag("i14_hit"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
}

TEST_F(Level3Test, EitherSymbolBoardTakesAnySymbol) {
    ASSERT_TRUE(startAt("zoom38", {9, 5}, {"symbol5_taken", "symbol1_taken"}));
    // Object 5 goes to the other board in the walkthrough, yet here it fills the second slot.
    // Slots count in order of dropping, so 9 then 5 sets i9_hit and i10_hit.
    ASSERT_TRUE(play(lines::use(9, "m4zm38") + lines::use(5, "m4zm38")));
    EXPECT_TRUE(flag("i9_hit"));
    EXPECT_TRUE(flag("i10_hit"));
    // Two symbols do not finish the board; the walkthrough needs four.
    EXPECT_FALSE(flag("puzzlesolved22"));
    // A star is no symbol.
    ASSERT_TRUE(startAt("zoom24", {1}, {"star1_taken"}));
    ASSERT_TRUE(play(lines::use(1, "m2zm24")));
    EXPECT_EQ(bar(), (std::vector<int>{1}));
}

}  // namespace
}  // namespace l3test

namespace l3test {
namespace {

// Once the way out has been seen open, entering it goes on to the boy at once, and the boy
// ends the level.
TEST_F(Level3Test, TheWayOutOpensOncePerGame) {
    // No tap follows: the flag alone must carry the level from room 6 to its end within the
    // second.
    ASSERT_TRUE(startAt("main6", {}, {"puzzlesolved26"}));
    ASSERT_TRUE(play("wait 1000\nexpect label **.gameMc cong"));
    // The way out's close-up entered again (only room 6 leads there; the test goes at once).
    ASSERT_TRUE(startAt("zoom24", {}, {"puzzlesolved26"}));
    level().show("zoom39");
    EXPECT_EQ(view(), "main6") << "straight on, without playing the door again";
    ASSERT_TRUE(play("wait 1000\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
}

}  // namespace
}  // namespace l3test

namespace l3test {
namespace {

TEST_F(Level3Test, ItsSoundPanelLoopsItsOwnMusicAndItsCloseButtonShowsNoHand) {
    ASSERT_TRUE(playToFirstRoom());
    // The cast checks that the level built its own panel class; the null check must come first
    // because the lines below read through the pointer.
    auto* panel = dynamic_cast<levels::EscapesoundMc3*>(level().soundmc.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->bgsound, "Esc_soundBg3");
    // The panel's buttons are held weakly, so the pointer is locked and kept in a local while it
    // is examined.
    auto close = panel->_closeBtn.lock();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->buttonMode());
    EXPECT_TRUE(panel->bgsoundBtn.lock()->buttonMode());
    EXPECT_TRUE(panel->effectsoundBtn.lock()->buttonMode());
}

}  // namespace
}  // namespace l3test

// The play screen: the play timer and its text, the level's own pause, the heads-up
// buttons, the home button and what leaving play switches off.
#include "tests/engine/test_level.h"

#include "engine/play_time.h"
#include "engine/sound_panel.h"

namespace enginetest {
namespace {

// Covers the running play screen: the second counter and its text, the level's own pause, the
// buttons around the view, and the shutdown when play ends. Tests move simulated time with waits
// and then read the level's fields, the texts and the sound list. Several leave play and enter it
// again, since a timer or listener wired twice would show as a count that is too high. The last
// test follows delayed steps, which must give input back even when they are dropped.
TEST(PlayTime, MinutesAndSecondsWithoutACapOnMinutes) {
    struct Case {
        std::int64_t seconds;
        // Minutes are never turned into hours: 5999 is 99 * 60 + 59, and one second more gives
        // 100:00, where the text simply grows a digit.
        const char* text;
    } cases[] = {{0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {5999, "99:59"}, {6000, "100:00"}};
    for (auto& c : cases) EXPECT_EQ(engine::playTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(EngineTest, AFreshGameShowsZeroUntilItsFirstSecond) {
    ASSERT_TRUE(playToFirstRoom());
    EXPECT_EQ(text("timeText"), "0:0");
    ASSERT_TRUE(play("wait 1000"));
    EXPECT_EQ(text("timeText"), "00:01");
    // The count is stored along with the tick, without leaving play first.
    EXPECT_EQ(level().stored("timeCount").asInt(), 1);
}

TEST_F(EngineTest, AContinuedGameCountsOnFromItsSavedTime) {
    // 65 saved seconds and one more make 66, shown as 01:06.
    writeLevelFile(savedGame("main1", {}, 65));
    restart();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    EXPECT_EQ(text("timeText"), "0:0") << "the art's own text until the first second";
    ASSERT_TRUE(play("wait 1000"));
    EXPECT_EQ(text("timeText"), "01:06");
}

TEST_F(EngineTest, OwnPauseStopsTheCountAndResumesOnce) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("wait 2000\nclick **.pausebut\nexpect frame **.pauseMc 2"));
    // The panel covers the button; a second press that got through would change nothing.
    rt::MouseEvent again(rt::events::MouseDown);
    // Calls the handler directly, since a click could not reach the covered button.
    level().pauseGame(again);
    EXPECT_TRUE(level().pausevar);
    ASSERT_TRUE(play("wait 3000"));
    // Two seconds were counted before the pause; the three spent in it add none.
    EXPECT_EQ(level().timeCount, 2);
    clearSounds();
    ASSERT_TRUE(play("click **.pauseMc.MC\nexpect frame **.pauseMc 1"));
    EXPECT_FALSE(level().pausevar);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_soundBg99"}) << "the music starts again";
    ASSERT_TRUE(play("wait 1000"));
    // 3 and not 4: although the pause was asked for twice, resuming starts a single count.
    EXPECT_EQ(level().timeCount, 3);
}

TEST_F(EngineTest, TheArtClipsPauseFieldDoesNotStopTheCount) {
    ASSERT_TRUE(playToFirstRoom());
    // Two fields share this name, one on the level and one on the art clip. Only the level's own
    // stops the timer.
    art().setField("pausevar", true);  // the shell's popup writes this one
    ASSERT_TRUE(play("wait 2000"));
    EXPECT_EQ(level().timeCount, 2);
}

TEST_F(EngineTest, HeadsUpButtonsCallTheShell) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.WalkThroughMc\nclick **.mcMoreGames\nexpect label **.gameMc main1"));
    // Comparing the whole list also proves that the shell was called just once.
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{kLevel});
    EXPECT_EQ(shell().ratingPages, 1);
    EXPECT_TRUE(art().field("sount").toBool());
    EXPECT_FALSE(clip("commentMc")->visible());
    ASSERT_TRUE(play("click **.btnMute\nexpect visible **._soundmc"));
}

TEST_F(EngineTest, HomeSavesAndSwitchesPlayOff) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nwait 1500\nclick **.Home_btn"));
    EXPECT_EQ(selection().rootCalls, 1);
    // Home writes the view being shown, so the later Continue lands in zoom1.
    EXPECT_EQ(readLevelFile()->value("labelname").asString(), "zoom1");
    EXPECT_FALSE(level().playTimerRunning());
    EXPECT_EQ(level().pendingSteps(), 0u);
    EXPECT_FALSE(art().onStage());
    int seconds = level().timeCount;
    // Moves the clock on by 5,000,000 microseconds, five seconds, with the art off the stage. A
    // timer left running would raise the count.
    session->advanceTo(session->nowUs() + 5'000'000);
    EXPECT_EQ(level().timeCount, seconds);
    // The next entry wires everything again, once.
    selection().enter();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc zoom1\nwait 1000"));
    // The count goes on from the value at Home. A second timer left over from the first entry
    // would make it seconds + 2.
    EXPECT_EQ(level().timeCount, seconds + 1);
}

TEST_F(EngineTest, MusicAndEffectsComeBackOnAtEveryStartOfPlay) {
    ASSERT_TRUE(playToFirstRoom());
    // Set on the level directly, past the sound panel, to show that the start of play itself
    // switches both back on.
    level().bgsoundon = false;
    level().effctsound = false;
    level().volumse = 0.5;
    ASSERT_TRUE(play("click **.Home_btn"));
    selection().enter();
    clearSounds();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    EXPECT_TRUE(level().bgsoundon);
    EXPECT_TRUE(level().effctsound);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_soundBg99"});
}

TEST_F(EngineTest, EffectsOffPlayNothing) {
    ASSERT_TRUE(playToFirstRoom());
    level().effctsound = false;
    clearSounds();
    // Names asked for directly are silenced as well as those a real pick-up plays below.
    for (auto* name : {"Esc_arrowsnd", "Esc_itemcollect", "Esc_click", "Esc_slide"}) level().playsound(name);
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 2000"));
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(EngineTest, DelayedStepsAreDroppedWithTheirViewAndLeaveInputOn) {
    ASSERT_TRUE(playToFirstRoom());
    int ran = 0;
    // Input goes off as it would before a delayed step that is meant to turn it on again. Dropping
    // the step must not leave it off.
    level().enablefalse();
    level().later(500, clip("lamp"), [&] { ++ran; });
    // The lamp belongs to main1, so the change of view takes away the clip the step is tied to
    // before its 500 ms are up.
    level().show("main2");
    ASSERT_TRUE(play("wait 600"));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(level().inputOn());
    // One that finds its clip still shown runs.
    level().later(200, clip("exitdoor"), [&] { ++ran; });
    ASSERT_TRUE(play("wait 300"));
    EXPECT_EQ(ran, 1);
    // Leaving play cancels every pending step.
    level().enablefalse();
    // One step tied to a clip that is still shown and one tied to none: removel() must cancel
    // both.
    level().later(200, clip("exitdoor"), [&] { ++ran; });
    level().later(200, [&] { ++ran; });
    level().removel();
    ASSERT_TRUE(play("wait 300"));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(level().inputOn());
    // So does the art clip leaving the stage.
    level().enablefalse();
    level().later(200, [&] { ++ran; });
    // Takes the art clip off without calling removel(); the outcome must be the same, with the
    // timer stopped too.
    selection().removeChild(selection().levelClip.get());
    ASSERT_TRUE(play("wait 300"));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(level().inputOn());
    EXPECT_FALSE(level().playTimerRunning());
}

}  // namespace
}  // namespace enginetest

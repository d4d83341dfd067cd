// Dial locks and click-to-animate hotspots.
#include "tests/engine/test_level.h"

namespace enginetest {
namespace {

// Drives the dial locks and click-to-animate hotspots of the test level by scripted taps and
// checks the flags, sounds, frames and input state that follow. Most lock tests enter zoom3
// through a saved game, because flags put in the save are already set when play starts. From there
// a test taps dials and reads the level between taps. Timing matters: checks made right after a
// tap see the lock or hotspot in mid-action with input off, and checks after a wait see it
// finished.
class Locks : public EngineTest {
protected:
    // Returns void because ASSERT_TRUE needs that, and a failed assertion leaves only this helper.
    // The flags go into the save before restart(), so the level meets them when it enters the
    // view, not as a later change.
    void continueIn(const std::string& label, std::vector<std::string> flags = {}) {
        auto saved = savedGame(label, {});
        for (auto& f : flags) saved->set(f, true);
        writeLevelFile(saved);
        restart();
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label));
    }
    // Taps a dial `times` times.
    ::testing::AssertionResult turn(const std::string& dial, int times) {
        // One script line per tap, run in a single play() call; zero taps give an empty script.
        std::string lines;
        for (int i = 0; i < times; ++i) lines += "click **." + dial + "\n";
        // Handing the result back lets the caller assert on it and stop its own test body.
        return play(lines);
    }
    int frameOf(const std::string& path) { return clip(path)->currentFrame(); }
};

TEST_F(Locks, ADialCyclesThroughAllButItsLastFrame) {
    continueIn("zoom3");
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(turn("lockbox.n1", 1));
        seen.push_back(frameOf("lockbox.n1"));
    }
    // From frame 1, eight taps reach frame 9 and the ninth wraps to 1, so the frame after 9 is
    // never shown by tapping.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

TEST_F(Locks, OpensOnTheTurnThatCompletesTheCode) {
    continueIn("zoom3", {"clue_seen"});
    // The code is 2, 3, 4 and a dial starts on frame 1, so a digit d takes d - 1 taps. Here the
    // dials stand at 2, 3 and 3, one tap short on the third.
    ASSERT_TRUE(turn("lockbox.n1", 1));
    ASSERT_TRUE(turn("lockbox.n2", 2));
    ASSERT_TRUE(turn("lockbox.n3", 2));
    EXPECT_FALSE(level().flag("puzzlesolved1"));
    auto n1 = clip("lockbox.n1")->self<rt::MovieClip>();  // the dials leave with frame 1
    // Empties the sound list so that the comparison below holds only what the completing tap
    // plays.
    clearSounds();
    ASSERT_TRUE(turn("lockbox.n3", 1));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Esc_click", "Esc_slide"}));
    EXPECT_TRUE(level().flag("puzzlesolved1"));
    // Checked before any wait: the flag is set and stored at the tap itself, not at the end of the
    // opening animation.
    EXPECT_TRUE(level().stored("puzzlesolved1").asBool());
    EXPECT_FALSE(level().inputOn());
    EXPECT_FALSE(level().lockArmed(clip("lockbox")));
    EXPECT_FALSE(n1->buttonMode());
    EXPECT_FALSE(n1->hasEventListener(rt::events::Click));
    // Input was off while the lock opened; once the animation has run, the object inside shows and
    // input is back.
    ASSERT_TRUE(play("wait 300\nexpect visible **.lockbox.obj5"));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Locks, ARightCodeWaitsForItsClue) {
    continueIn("zoom3");
    ASSERT_TRUE(turn("lockbox.n1", 1));
    ASSERT_TRUE(turn("lockbox.n2", 2));
    // The dials now read 2, 3, 4, but clue_seen is clear, so the lock stays shut and armed.
    ASSERT_TRUE(turn("lockbox.n3", 3));
    EXPECT_FALSE(level().flag("puzzlesolved1"));
    EXPECT_TRUE(level().lockArmed(clip("lockbox")));
    // Setting the flag opens nothing by itself; the code is judged when a dial turns.
    level().setFlag("clue_seen");
    // Eight taps from 4 go 5, 6, 7, 8, 9, 1, 2, 3, which leaves the dial one short. The ninth tap
    // brings it back to 4 and is the first turn judged with both the code and the clue right.
    ASSERT_TRUE(turn("lockbox.n3", 8));
    EXPECT_FALSE(level().flag("puzzlesolved1"));
    ASSERT_TRUE(turn("lockbox.n3", 1));  // all right again: the lock opens
    EXPECT_TRUE(level().flag("puzzlesolved1"));
}

// Both locks of zoom3 are armed; each dial checks its own lock.
TEST_F(Locks, EveryArmedLockChecksItsOwnDials) {
    continueIn("zoom3", {"clue_seen"});
    // Two taps on both dials give 3, 3, the whole code of the second lock; the first lock's dials
    // are untouched and its flag must stay clear.
    ASSERT_TRUE(turn("lockbox2.m1", 2));
    ASSERT_TRUE(turn("lockbox2.m2", 2));
    EXPECT_TRUE(level().flag("lock2_open"));
    EXPECT_FALSE(level().flag("puzzlesolved1"));
    // An opening lock holds input off, so the other lock's dials are tapped only after the
    // animation has had time to end.
    ASSERT_TRUE(play("wait 300"));
    ASSERT_TRUE(turn("lockbox.n1", 1));
    ASSERT_TRUE(turn("lockbox.n2", 2));
    ASSERT_TRUE(turn("lockbox.n3", 3));
    EXPECT_TRUE(level().flag("puzzlesolved1"));
}

TEST_F(Locks, ASolvedLockShowsItsEndStateAndIsNotArmed) {
    continueIn("zoom3", {"puzzlesolved1"});
    // The lock jumps to its last frame on entry instead of playing its opening, so input is on at
    // once and the object can be taken.
    EXPECT_EQ(frameOf("lockbox"), clip("lockbox")->totalFrames());
    EXPECT_FALSE(level().lockArmed(clip("lockbox")));
    EXPECT_TRUE(level().pickupArmed(clip("lockbox.obj5")));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Locks, AHalfSetLockStartsAgainOnTheNextVisit) {
    continueIn("zoom3");
    ASSERT_TRUE(turn("lockbox.n1", 4));
    ASSERT_TRUE(play("click **.downbtn\nclick **.zoom3"));
    // Four taps had left the dial on 5. Leaving the view loses that; only a solved lock is
    // remembered, through its flag.
    EXPECT_EQ(frameOf("lockbox.n1"), 1);
}

TEST_F(Locks, ALockButtonChecksOnlyWhenTapped) {
    continueIn("zoom3");
    engine::EscapeEngine::LockSpec spec;
    spec.clip = clip("lockbox2");
    spec.dials = 2;
    spec.flag = "lock2_open";
    spec.answers = {3, 3};
    spec.dialPrefix = "m";
    // With a button given, the code is judged at a tap on this clip instead of at the turn of a
    // dial.
    spec.button = clip("altar");
    // The view has already armed this lock with the same code. This call must replace that arming,
    // or the turn that completes 3, 3 below would open the lock without the button.
    level().openLock(spec);
    ASSERT_TRUE(turn("lockbox2.m1", 2));
    // Leaves the dials at 3, 2.
    ASSERT_TRUE(turn("lockbox2.m2", 1));
    ASSERT_TRUE(play("click **.altar"));
    EXPECT_FALSE(level().flag("lock2_open")) << "a wrong dial: the button does nothing";
    ASSERT_TRUE(turn("lockbox2.m2", 1));
    EXPECT_FALSE(level().flag("lock2_open")) << "a right code waits for the button";
    ASSERT_TRUE(play("click **.altar"));
    EXPECT_TRUE(level().flag("lock2_open"));
    EXPECT_FALSE(clip("altar")->buttonMode());
}

TEST_F(Locks, LevelRulesDelayTheOpeningAndResetTheDials) {
    auto saved = savedGame("zoom3", {});
    saved->set("clue_seen", true);
    writeLevelFile(saved);
    // The rules have to be set on the new level before play begins, so this test builds its save
    // by hand and uses restartWith() in place of continueIn().
    restartWith([](TestLevel& l) {
        l.lockRulesForTest().openDelayMs = 300;
        l.lockRulesForTest().resetDialsWhenArmed = true;
        l.lockRulesForTest().buttonToFrame2 = true;
    });
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    // Puts the dial on frame 5, so that the reset by the second arming can be seen.
    ASSERT_TRUE(turn("lockbox.n1", 4));
    level().openLock(clip("lockbox"), 3, "puzzlesolved1", {2, 3, 4}, "clue_seen", "a1", "n", "Esc_slide");
    EXPECT_EQ(frameOf("lockbox.n1"), 1) << "armed again: dials back on frame 1";
    ASSERT_TRUE(turn("lockbox.n1", 1));
    ASSERT_TRUE(turn("lockbox.n2", 2));
    ASSERT_TRUE(turn("lockbox.n3", 3));
    // The flag is set and input goes off at the completing tap; the 300 ms delay holds back only
    // the animation.
    EXPECT_TRUE(level().flag("puzzlesolved1"));
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait 250"));
    EXPECT_EQ(frameOf("lockbox"), 1) << "the open label waits";
    // About 350 ms have passed in all, beyond the 300 ms delay, so the lock has left frame 1.
    ASSERT_TRUE(play("wait 100"));
    EXPECT_GT(frameOf("lockbox"), 1);
    ASSERT_TRUE(play("wait 300"));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Locks, AHotspotPlaysOnceAndStoresItsFlag) {
    ASSERT_TRUE(playToFirstRoom());
    clearSounds();
    ASSERT_TRUE(play("click **.lamp"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_click"});
    EXPECT_TRUE(level().stored("lamp_on").asBool());
    EXPECT_FALSE(level().inputOn());
    EXPECT_FALSE(level().hotspotArmed(clip("lamp")));
    ASSERT_TRUE(play("wait 300"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_EQ(frameOf("lamp"), clip("lamp")->totalFrames());
    ASSERT_TRUE(play("click **.lamp"));
    // No clearSounds() comes after the first tap: reading the list above has already emptied it,
    // so this sees only the second tap, which must be silent.
    EXPECT_TRUE(soundsPlayed().empty());
}

// A second hotspot armed while the lamp waits: each acts for its own clip.
TEST_F(Locks, EveryArmedHotspotActsForItsOwnClip) {
    ASSERT_TRUE(playToFirstRoom());
    level().Click_Movefun(clip("fzoom1"), "other_flag", "a1", "");
    ASSERT_TRUE(play("click **.lamp\nwait 300"));
    EXPECT_TRUE(level().flag("lamp_on"));
    EXPECT_FALSE(level().flag("other_flag"));
    EXPECT_TRUE(level().hotspotArmed(clip("fzoom1")));
}

TEST_F(Locks, AHotspotMayPlayAnotherClip) {
    ASSERT_TRUE(playToFirstRoom());
    level().Click_Movefun(clip("fzoom1"), "fz_flag", "a1", "", clip("lamp"));
    ASSERT_TRUE(play("click **.fzoom1"));
    // Read without a wait, while the lamp is still moving. The tapped clip stays on frame 1, yet
    // the flag and the disarming belong to it and not to the clip that plays.
    EXPECT_TRUE(clip("lamp")->isPlaying());
    EXPECT_EQ(clip("fzoom1")->currentFrame(), 1);
    EXPECT_TRUE(level().flag("fz_flag"));
    EXPECT_FALSE(level().hotspotArmed(clip("fzoom1")));
}

}  // namespace
}  // namespace enginetest

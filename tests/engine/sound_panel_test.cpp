// The sound panel: music and effects switches, the volume slider and the level's music.
#include "tests/engine/test_level.h"

#include "engine/sound_panel.h"
#include "platform/sound/sound.h"

namespace enginetest {
namespace {

using Call = rt::RecordingBackend::Call;

// Works the sound panel by clicks and knob drags and compares the level's sound settings with the
// calls that reach the recording backend. The fixture enters the first room and opens the panel,
// so a test starts with the music playing and both switches on. Tests usually empty the call log
// just before the action under test. Settings live on the level, while the panel shows and changes
// them, so they are also checked after a new start of play has built another panel.
class Panel : public EngineTest {
protected:
    // A failed assertion here makes the framework skip the test body, so no test runs on a panel
    // that did not open.
    void SetUp() override {
        ASSERT_TRUE(playToFirstRoom());
        ASSERT_TRUE(play("click **.btnMute\nexpect visible **._soundmc"));
    }
    // Reading also empties the log: the next call returns only what came after this one. Without a
    // recording backend the list is empty.
    std::vector<Call> calls() {
        auto* rec = rt::SoundSystem::instance().recording();
        auto c = rec ? rec->calls() : std::vector<Call>{};
        if (rec) rec->clear();
        return c;
    }
    // An empty name counts the calls of that kind whatever sound they were for.
    static int count(const std::vector<Call>& calls, Call::Kind kind, const std::string& name = "") {
        int n = 0;
        for (auto& c : calls) n += c.kind == kind && (name.empty() || c.name == name);
        return n;
    }
    rt::MovieClip* knob() { return clip("_soundmc.volumeslider.mc"); }
    // Drags the knob to a stage x and lets go somewhere else entirely.
    void slideTo(double stageX) {
        ASSERT_TRUE(play("press **.volumeslider.mc"));
        // Only x steers the knob. The moves need not stay on the track, so callers may pass
        // positions beyond its ends.
        session->pointerMove(stageX, 300);
        session->pointerUp(stageX, 780);  // below the panel
        ASSERT_TRUE(play("wait 50"));
    }
    // The left end of the track in stage coordinates; adding n to it aims at knob position n.
    double sliderLeft() { return clip("_soundmc.volumeslider")->localToGlobal({0, 0}).x; }
};

TEST_F(Panel, StartsWithMusicAndEffectsOnAndTheKnobAtTheVolume) {
    EXPECT_EQ(clip("_soundmc.bgsoundBtn")->currentFrame(), 1);
    EXPECT_EQ(clip("_soundmc.musicMc")->currentFrame(), 1);
    EXPECT_EQ(clip("_soundmc.effectsoundBtn")->currentFrame(), 1);
    // 200 is the right end of the track and stands for volume 1.
    EXPECT_EQ(knob()->x(), 200);
    auto music = level().soundmc->mySoundChanel;
    // Asserted, not expected, because the next checks read through it.
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name(), "Esc_soundBg99");
    EXPECT_EQ(music->plays(), rt::kLoopForever);
}

TEST_F(Panel, TheCloseButtonShowsAHandOnlyWhereThePanelClassSaysSo) {
    // The art draws it as a button; the engine's panel takes the hand away.
    EXPECT_FALSE(clip("_soundmc._closeBtn")->buttonMode());
    EXPECT_FALSE(knob()->buttonMode()) << "the knob's hand is the panel class's too";
    EXPECT_TRUE(clip("_soundmc.bgsoundBtn")->buttonMode());
}

TEST_F(Panel, TheKnobSetsTheVolumeInStepsOfTheTrack) {
    // 300 to the left of the track, so the knob is held at 0.
    slideTo(sliderLeft() - 300);
    EXPECT_EQ(knob()->x(), 0);
    EXPECT_EQ(level().volumse, 0);
    EXPECT_EQ(level().soundmc->mySoundChanel->volume(), 0);
    EXPECT_FALSE(level().soundmc->dragging) << "a release anywhere ends the drag";
    // Called only to empty the log, so that the drag's own calls are not counted below.
    calls();
    level().playsound("Esc_click");
    auto c = calls();
    ASSERT_EQ(count(c, Call::Kind::Play, "Esc_click"), 1);
    // At volume 0 the effect is still played and logged, just with no loudness; this differs from
    // the effects switch, which plays nothing.
    EXPECT_EQ(c.back().volume, 0) << "effects play silently at volume 0";
    slideTo(sliderLeft() + 500);
    EXPECT_EQ(knob()->x(), 200);
    EXPECT_EQ(level().volumse, 1);
    // The knob stops at whole positions: 73.4 becomes 73, and 73 / 200 is a volume of 0.365.
    slideTo(sliderLeft() + 73.4);
    EXPECT_DOUBLE_EQ(level().volumse, 73.0 / 200);
}

TEST_F(Panel, MusicOffStopsEverySoundAndOnRestartsItFromItsStart) {
    // Any value other than the default 1 will do; it shows that the restarted music takes the
    // level's volume.
    level().volumse = 0.25;
    calls();
    ASSERT_TRUE(play("click **.bgsoundBtn"));
    auto off = calls();
    EXPECT_EQ(count(off, Call::Kind::StopAll), 1);
    EXPECT_EQ(clip("_soundmc.musicMc")->currentFrame(), 2);
    EXPECT_FALSE(level().bgsoundon);
    ASSERT_TRUE(play("click **.bgsoundBtn"));
    auto on = calls();
    ASSERT_EQ(count(on, Call::Kind::Play, "Esc_soundBg99"), 1);
    for (auto& c : on)
        if (c.kind == Call::Kind::Play) {
            // A start at 0 means the music begins afresh instead of going on from where it was
            // stopped.
            EXPECT_EQ(c.startMs, 0);
            EXPECT_EQ(c.volume, 0.25);
        }
    EXPECT_EQ(clip("_soundmc.bgsoundBtn")->currentFrame(), 1);
}

TEST_F(Panel, EffectsOffSilenceTheNextPickUpButNotTheMusic) {
    ASSERT_TRUE(play("click **.effectsoundBtn\nexpect frame **.effectMc 2\nclick **._closeBtn\nexpect hidden **._soundmc"));
    EXPECT_FALSE(level().effctsound);
    calls();
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 2000"));
    auto c = calls();
    EXPECT_EQ(count(c, Call::Kind::Play), 0);
    // Neither a play nor a stop in the log: the effects switch leaves the running music alone.
    EXPECT_EQ(count(c, Call::Kind::Stop), 0);
    EXPECT_TRUE(level().soundmc->mySoundChanel->playing());
}

TEST_F(Panel, ResumingFromPauseWithMusicOffStartsNoMusic) {
    ASSERT_TRUE(play("click **.bgsoundBtn\nclick **._closeBtn\nclick **.pausebut"));
    calls();
    ASSERT_TRUE(play("click **.pauseMc.MC"));
    // Resuming normally starts the music again; here the switch set before the pause has to win.
    EXPECT_EQ(count(calls(), Call::Kind::Play), 0);
    EXPECT_EQ(clip("_soundmc.bgsoundBtn")->currentFrame(), 2);
}

TEST_F(Panel, ANewStartOfPlayKeepsTheVolumeAndSwitchesBothOn) {
    // Knob position 100 of 200 gives volume 0.5, which must outlive leaving and re-entering play
    // while the two switches do not.
    slideTo(sliderLeft() + 100);
    ASSERT_TRUE(play("click **.bgsoundBtn\nclick **.effectsoundBtn\nclick **._closeBtn\nclick **.Home_btn"));
    selection().enter();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    EXPECT_EQ(knob()->x(), 100);
    EXPECT_EQ(level().volumse, 0.5);
    EXPECT_TRUE(level().bgsoundon);
    EXPECT_TRUE(level().effctsound);
    EXPECT_EQ(clip("_soundmc.bgsoundBtn")->currentFrame(), 1);
    EXPECT_EQ(level().soundmc->mySoundChanel->volume(), 0.5);
    EXPECT_FALSE(clip("_soundmc")->visible());
}

TEST_F(Panel, AReplacedPanelNoLongerAnswersTheButtons) {
    // Keeps hold of the first panel, so that it can be compared and questioned after startgame()
    // has put another in its place.
    auto old = level().soundmc;
    level().startgame();
    ASSERT_NE(level().soundmc, old);
    EXPECT_FALSE(old->parent());
    ASSERT_TRUE(play("click **.btnMute\nclick **.effectsoundBtn"));
    // If the old panel still listened, both would flip the setting and it would end up on again.
    EXPECT_FALSE(level().effctsound) << "one flip, by the new panel only";
}

}  // namespace
}  // namespace enginetest

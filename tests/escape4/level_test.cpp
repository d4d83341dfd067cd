// Level 4's own data on the engine: its file, music, walkthrough and sound panel; what a
// saved game brings back; the spent objects leaving the bar at a lock's opening, at the start
// of play and at the close of an inner view.
#include <algorithm>

#include "platform/runtime/text_field.h"
#include "tests/escape4/support.h"

namespace l4test {
namespace {

using namespace levels::escape4::pictures;

TEST_F(Level4Test, StartsFreshAndSavesUnderItsOwnFile) {
    EXPECT_EQ(level().fileName(), "917Vantor4.conf");
    soundsPlayed();
    ASSERT_TRUE(playToFirstRoom());
    auto sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Esc_soundBg4"), sounds.end());
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{4});
    auto* close = clip("_soundmc._closeBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->buttonMode());
    ASSERT_TRUE(play("click **.zoom3\nclick **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom3");
    EXPECT_TRUE(file->value("puzzlesolved3").asBool());
    EXPECT_TRUE(file->value("puzzlesolved4").isUndefined());  // only flags that were set
}

TEST_F(Level4Test, AFileWithOnlyTheCircuitSolvedRestoresJustThat) {
    ASSERT_TRUE(startAt("zoom17", {}, {"puzzlesolved13"}));
    EXPECT_TRUE(flag("puzzlesolved13"));
    for (const char* other : {"puzzlesolved12", "puzzlesolved1", "toy_taken2", "egg_Move", "key_hitv"})
        EXPECT_FALSE(flag(other)) << other;
    // The cover still opens with a tap, and behind it the circuit is done.
    ASSERT_TRUE(play("click **.zm17_mc\nwait 400\nexpect frame **.zm17_mc 9"));
    EXPECT_TRUE(level().pickupArmed(clip("zm17_mc.oc")));
}

TEST_F(Level4Test, PlayClearsASavedGameBeforeTheFirstRoom) {
    writeLevelFile(testsupport::savedGame("zoom5", {egg}, {"puzzlesolved1", "wheel_hit1"}));
    restart();
    ASSERT_TRUE(playToFirstRoom());
    EXPECT_FALSE(flag("puzzlesolved1"));
    EXPECT_FALSE(flag("wheel_hit1"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
}

// Home in the egg's inner view right after taking its wheel: the next start resumes in the
// view the egg was opened from, without the emptied egg.
TEST_F(Level4Test, ResumesWithoutTheEggWhoseWheelWasTaken) {
    ASSERT_TRUE(startAt("zoom4", {wheel1, egg}, {"puzzlesolved1", "puzzlesolved3", "puzzlesolved4", "wheel_taken1",
                                                 "egg_taken1"}));
    ASSERT_TRUE(play("click **.[strName=i2]\nexpect label **.gameMc iner1\nclick **.in1_mc\nwait 400\n"
                     "click **.in1_mc.oc\nwait 2000\nclick **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->value("wheel_taken3").asBool());
    EXPECT_TRUE(file->value("egg_Move").asBool());

    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom4\nexpect frame **.zm4_mc " +
                     std::to_string(clip("zm4_mc")->totalFrames())));
    EXPECT_EQ(bar(), (std::vector<int>{wheel1, wheel3}));
    for (const char* f : {"puzzlesolved4", "wheel_taken3", "egg_Move", "egg_taken1"}) EXPECT_TRUE(flag(f)) << f;
    ASSERT_TRUE(play("click **.Home_btn"));
    file = readLevelFile();
    EXPECT_TRUE(file->value("inven3").asArray()->dense.empty()) << "the egg is gone from the file too";
}

// ---- spent objects -----------------------------------------------------------------------------

TEST_F(Level4Test, AnOpenedLockTakesItsCluePaperBeforeItOpens) {
    ASSERT_TRUE(startAt("zoom8", {paper6, paper11, paper15}, {"puzzlesolved20", "paper_taken1"}));
    ASSERT_TRUE(play(lines::dials("zm8_mc", levels::escape4::kLockZm8.answer)));
    EXPECT_TRUE(flag("puzzlesolved7"));
    EXPECT_LT(clip("zm8_mc")->currentFrame(), clip("zm8_mc")->totalFrames()) << "still opening";
    EXPECT_EQ(bar(), (std::vector<int>{paper11, paper15}));
    // A later lock takes only its own paper.
    ASSERT_TRUE(startAt("zoom16", {paper11, paper15, paper19}, {"puzzlesolved23", "puzzlesolved7"}));
    ASSERT_TRUE(play(lines::dials("zm16_mc", levels::escape4::kLockZm16.answer)));
    EXPECT_EQ(bar(), (std::vector<int>{paper15, paper19}));
}

TEST_F(Level4Test, EmptiedContainersLeaveAtTheStartOfPlay) {
    ASSERT_TRUE(startAt("main1", {egg, box, sponge, scroll}, {"wheel_taken3", "sponge_taken1"}));
    EXPECT_EQ(bar(), (std::vector<int>{sponge, scroll}));
}

// The sponge's knob taken and the view closed: the sponge shows for a moment and leaves; the
// knife, cut twice, is gone once; nothing else moves out of the bar.
TEST_F(Level4Test, ClosingTheSpongeAfterItsKnobTakesTheSpongeAndTheKnifeOnly) {
    ASSERT_TRUE(startAt("main2", {knife, sponge, scroll, lever}, {"knife_hit1", "knife_taken1"}));
    ASSERT_TRUE(play(lines::examine(sponge, "iner5") + lines::use(knife, "in5_mc")));
    ASSERT_TRUE(play("wait 600\nclick **.in5_mc.oc\nwait 2000"));
    EXPECT_EQ(bar(), (std::vector<int>{sponge, scroll, lever, knob}));
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main2"));
    EXPECT_EQ(bar(), (std::vector<int>{scroll, lever, knob}));
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(level().slot(n)->visible()) << n;
}

}  // namespace
}  // namespace l4test

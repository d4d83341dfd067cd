// What the first level remembers: its file keys, a game left by Home and continued in another
// run (in this process and in a new process of the game), and the saves that fall mid-flight.
#include <cstdlib>
#include <fstream>
#include <set>

#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

std::set<std::string> setFlags(levels::Escape1& l) {
    std::set<std::string> set;
    for (auto& f : levels::Escape1::flagNames())
        if (l.flag(f)) set.insert(f);
    return set;
}

TEST(Level1State, OneHundredAndOneFlagsEachUnderItsOwnName) {
    const auto& names = levels::Escape1::flagNames();
    EXPECT_EQ(names.size(), 101u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 101u);
    EXPECT_EQ(levels::Escape1::objects().size(), 30u);
}

TEST_F(Level1, AFreshGameHoldsOnlyTheKeysSetSoFar) {
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(playFromTitle());
    ASSERT_TRUE(play("click L.zoom1\n" + walkthrough::take("L.pt1")));
    std::set<std::string> keys;
    for (auto& k : level()->sharedobj->keys()) keys.insert(k);
    std::set<std::string> expected = {"saved", "labelname", "timeCount", "branch_taken"};
    for (int n = 1; n <= 34; ++n) expected.insert("inven" + std::to_string(n));
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(level()->stored("labelname").asString(), "zoom1");
}

TEST_F(Level1, HomeMidLevelThenAnotherRunContinuesInTheSameViewWithTheSameBarAndFlags) {
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(playFromTitle());
    // Part of the first room: a sling shot made, one stone used, the tiles solved.
    std::string s = walkthrough::room1();
    s = s.substr(0, s.find("drag @4 L.mc6"));
    ASSERT_TRUE(play(s + "drag @4 L.mc6\nwait 800\nclick L.zoom8\nclick L.downbtn\nclick L.zoom10"));
    const std::string viewBefore = view();
    const auto barBefore = bar();
    const auto flagsBefore = setFlags(*level());
    const auto seconds = level()->timeCount;
    ASSERT_FALSE(barBefore.empty());
    ASSERT_TRUE(play("click L.Home_btn\nexpect missing game1.gameMc"));

    restartGame();
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(play("wait 600\nexpect visible L.btnContinue\nclick L.btnContinue"));
    EXPECT_EQ(view(), viewBefore);
    EXPECT_EQ(bar(), barBefore);
    EXPECT_EQ(setFlags(*level()), flagsBefore);
    EXPECT_EQ(level()->timeCount, seconds);
    // The views rebuild from the flags: the iron still lies under the hook, offered in main1.
    ASSERT_TRUE(play("click L.downbtn\nexpect label L main1"));
    ASSERT_TRUE(art()->clip("mc6"));
    EXPECT_EQ(art()->clip("mc6")->currentFrame(), art()->clip("mc6")->totalFrames());
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc6.pt5")));
    // Flags that nothing sets never reach the file.
    auto file = levelFile();
    ASSERT_TRUE(file);
    for (auto* f : {"pillow_click", "whhel_taken34", "key_taken13", "lever_taken", "puzzlesolved24"})
        EXPECT_FALSE(file->has(f)) << f;
}

TEST_F(Level1, AnInnerViewResumesInTheViewItWasOpenedFromWithItsObjectInTheBar) {
    ASSERT_TRUE(resumeAt("zoom5", {"wood_taken"}, {2}));
    ASSERT_TRUE(play("click @2\nexpect label L iner1\nexpect hidden @2\nclick L.Home_btn"));
    restartGame();
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(play("wait 600\nclick L.btnContinue\nexpect label L zoom5\nexpect visible @2"));
}

TEST_F(Level1, ASaveDuringAPickupsFlightStoresNeitherItsFlagNorItsSlot) {
    ASSERT_TRUE(resumeAt("zoom4", {}));
    ASSERT_TRUE(play("click L.pt3\nwait 300\nevent deactivate\nevent activate\nwait 2000"));
    EXPECT_TRUE(flag("rope_taken"));
    auto file = levelFile();
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->has("rope_taken"));
    EXPECT_EQ(file->value("inven1").asArray()->dense.size(), 0u);
    // Another run offers the rope again.
    restartGame();
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(play("wait 600\nclick L.btnContinue\nexpect label L zoom4\nexpect visible L.pt3"));
    EXPECT_TRUE(level()->pickupArmed(art()->clip("pt3")));
}

TEST_F(Level1, AResumeTakesSpentObjectsOutOfTheBarBeforeTheFirstView) {
    // The clue paper of the box lock, the mobile of the chest, the stick of the sling shot.
    ASSERT_TRUE(resumeAt("main2", {"puzzlesolved14", "puzzlesolved18", "sling_taken"}, {2, 8, 9, 11, 27}));
    EXPECT_EQ(bar(), (std::vector<int>{9, 27}));
}

// ---- a new process of the game ------------------------------------------------------------------

class Level1Process : public Level1 {
protected:
    void SetUp() override {
        Level1::SetUp();
        driver.reset();
        session.reset();
    }
};

TEST_F(Level1Process, HomeInOneProcessContinueInTheNext) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    const std::string intro =
        "wait 4000\nclick Titlecontinue\nclick game1.icon_clip1.a1\nclick game1.icon_clip2\nwait 1500\nwait 600\n";
    std::string out;
    ASSERT_TRUE(escape(intro + "click game1.gameMc.btnPlay\nwait 600\nclick game1.gameMc.backbtn\n"
                               "click game1.gameMc.zoom1\nclick game1.gameMc.pt1\nwait 2000\nclick game1.gameMc.downbtn\n"
                               "click game1.gameMc.zoom9\nclick game1.gameMc.Home_btn\n",
                       out))
        << out;
    ASSERT_TRUE(escape(intro + "click game1.gameMc.btnContinue\n"
                               "expect label game1.gameMc zoom9\n"
                               "expect visible game1.gameMc.mcContent.mcContainer.[strName=i1]\n"
                               "expect file 917Vantor1.conf branch_taken true\n"
                               "expect file 917Vantor1.conf clue_seen9 true\n"
                               "expect file 917Vantor1.conf labelname zoom9\n",
                       out))
        << out;
}

}  // namespace
}  // namespace level1test

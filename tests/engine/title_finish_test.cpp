// The title, the instructions and the finish frame.
#include "tests/engine/test_level.h"

#include "engine/play_time.h"
#include "platform/runtime/runtime.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, TitleButtonsTakeOnePressOnlyAfterTheirIntro) {
    ASSERT_TRUE(play("press **.btnPlay\nrelease"));
    EXPECT_EQ(view(), "start") << "a press during the intro does nothing";
    ASSERT_TRUE(play("wait 400\npress **.btnPlay\nexpect label **.gameMc inst"));
    EXPECT_FALSE(clip("btnPlay")) << "the button left with its frame";
    ASSERT_TRUE(play("release\npress **.backbtn\nrelease\nexpect label **.gameMc inst"));
    ASSERT_TRUE(play("wait 400\nclick **.backbtn\nexpect label **.gameMc main1"));
}

TEST_F(EngineTest, ContinueShowsOnlyForASavedGameAndKeepsPlaying) {
    ASSERT_TRUE(play("wait 400\nexpect hidden **.btnContinue"));
    writeLevelFile(savedGame("main2", {}, 61));
    restart();
    ASSERT_TRUE(play("wait 400\nexpect visible **.btnContinue"));
    EXPECT_TRUE(clip("btnContinue")->isPlaying()) << "Continue keeps its animation";
    ASSERT_TRUE(play("click **.btnContinue\nexpect label **.gameMc main2"));
    EXPECT_EQ(level().timeCount, 61);
}

TEST_F(EngineTest, ClickRuleForTitleButtons) {
    restartWith([](TestLevel& l) { l.playRulesForTest().titleButtonsOnClick = true; });
    // A press released elsewhere does nothing; a click goes on.
    ASSERT_TRUE(play("wait 400\npress **.btnPlay"));
    session->pointerMove(50, 700);
    session->pointerUp(50, 700);
    EXPECT_EQ(view(), "start");
    ASSERT_TRUE(play("click **.btnPlay\nexpect label **.gameMc inst"));
}

TEST(Score, IsAMillionOverTheSecondsRoundedHalfUp) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{400, "2500"}, {1600, "625"}, {3200, "313"}, {3, "333333"}, {1, "1000000"}, {0, "Infinity"},
                 {2000001, "0"}};
    for (auto& c : cases) EXPECT_EQ(engine::scoreText(c.seconds), c.text) << c.seconds;
}

TEST_F(EngineTest, FinishUnderASecondScoresInfinity) {
    ASSERT_TRUE(playToFirstRoom());
    level().finishLevel();
    EXPECT_EQ(view(), "cong");
    EXPECT_EQ(text("score"), "Infinity");
}

TEST_F(EngineTest, FinishClearsTheLevelInMemoryAndInTheFile) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 2500"));
    level().finishLevel(300);
    ASSERT_TRUE(play("wait 400\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().ratingPrompts, 1);
    EXPECT_EQ(selection().rootCalls, 1);
    EXPECT_EQ(selection().finishes, 1);
    EXPECT_FALSE(level().playTimerRunning());
    EXPECT_FALSE(art().field("sount").toBool());
    EXPECT_TRUE(level().inputOn());
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->empty());
    // Home leaves through the level selection; the title shows no Continue after a restart.
    ASSERT_TRUE(play("click **.Homebtn"));
    EXPECT_EQ(selection().rootCalls, 2);
    EXPECT_FALSE(art().onStage());
    restart();
    ASSERT_TRUE(play("wait 400\nexpect hidden **.btnContinue"));
}

TEST_F(EngineTest, PlayAgainLeadsToExactlyOnePlayInterval) {
    ASSERT_TRUE(playToFirstRoom());
    level().finishLevel();
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nexpect hidden **.btnContinue"));
    EXPECT_TRUE(readLevelFile()->empty());
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("wait 3000"));
    EXPECT_EQ(level().timeCount, 3);
}

TEST_F(EngineTest, StrayGoToGameStartsNoSecondInterval) {
    ASSERT_TRUE(playToFirstRoom());
    art().gotoAndStop("start");
    art().gotoAndStop("game");
    ASSERT_TRUE(play("wait 2000"));
    EXPECT_EQ(level().timeCount, 2);
}

}  // namespace
}  // namespace enginetest

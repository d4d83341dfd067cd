// The title, the instructions and the finish frame.
#include "tests/engine/test_level.h"

#include <set>
#include <typeinfo>

#include "engine/play_time.h"
#include "engine/scroll_bar.h"
#include "engine/sound_panel.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"

namespace enginetest {
namespace {

// The buttons act on the press itself here, so the label changes before any release. The back
// button on the instructions is tried too early as well, and has to ignore that press.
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
    // The file was written behind the running level's back, and a new level object has to read it
    // before Continue can show.
    restart();
    ASSERT_TRUE(play("wait 400\nexpect visible **.btnContinue"));
    EXPECT_TRUE(clip("btnContinue")->isPlaying()) << "Continue keeps its animation";
    ASSERT_TRUE(play("click **.btnContinue\nexpect label **.gameMc main2"));
    // The clock goes on from the saved 61 seconds and does not start again at 0.
    EXPECT_EQ(level().timeCount, 61);
}

TEST_F(EngineTest, ClickRuleForTitleButtons) {
    // With this rule a press alone is not enough: the release has to land on the button too.
    restartWith([](TestLevel& l) { l.playRulesForTest().titleButtonsOnClick = true; });
    // A press released elsewhere does nothing; a click goes on.
    ASSERT_TRUE(play("wait 400\npress **.btnPlay"));
    // The pointer is moved off the button before the release, so the press doesn't become a click.
    session->pointerMove(50, 700);
    session->pointerUp(50, 700);
    EXPECT_EQ(view(), "start");
    ASSERT_TRUE(play("click **.btnPlay\nexpect label **.gameMc inst"));
}

// 1000000 / 3200 is 312.5 and gives 313, while 1000000 / 3 gives 333333. At 2000001 seconds the
// quotient is just under one half and rounds to 0. Zero seconds gives the text Infinity instead of
// a division error.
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
    // Called without a delay, the finish is complete when the call returns, so no wait is needed
    // before the checks.
    level().finishLevel();
    EXPECT_EQ(view(), "cong");
    EXPECT_EQ(text("score"), "Infinity");
}

TEST_F(EngineTest, FinishClearsTheLevelInMemoryAndInTheFile) {
    ASSERT_TRUE(playToFirstRoom());
    // The key is taken first, so that the store and the file hold something for the finish to
    // clear.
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
    // The file is still there and readable, but holds no values.
    EXPECT_TRUE(file->empty());
    // Home leaves through the level selection; the title shows no Continue after a restart.
    ASSERT_TRUE(play("click **.Homebtn"));
    // The finish made the first root call and Home makes the second.
    EXPECT_EQ(selection().rootCalls, 2);
    EXPECT_FALSE(art().onStage());
    restart();
    ASSERT_TRUE(play("wait 400\nexpect hidden **.btnContinue"));
}

// From the step that empties the store until "cong", no heads-up button leaves or interrupts
// the won level: the finish completes as if nothing had been pressed.
TEST_F(EngineTest, TheHeadsUpButtonsTakeNoPressDuringTheFinish) {
    struct Press {
        const char* line;
    } presses[] = {{"press **.Home_btn\nrelease"}, {"click **.Home_btn"}, {"click **.WalkThroughMc"},
                   {"press **.mcMoreGames\nrelease"}, {"press **.pausebut\nrelease"}, {"click **.btnMute"}};
    // Right at the start, halfway, and 10 ms before the 300 ms delay runs out.
    int moments[] = {0, 150, 290};
    for (auto& p : presses)
        for (int at : moments) {
            SCOPED_TRACE(std::string(p.line) + " at " + std::to_string(at) + " ms");
            // Each of the 18 combinations starts a new session, so the counts checked below begin
            // at zero.
            restart();
            ASSERT_TRUE(playToFirstRoom());
            // Two seconds of play give the score of 500000 checked below, 1000000 / 2.
            ASSERT_TRUE(play("wait 2000"));
            level().finishLevel(300);
            ASSERT_TRUE(level().finishing());
            // At moment 0 there is no wait at all, so the press follows directly on the call that
            // started the finish.
            if (at) {
                ASSERT_TRUE(play("wait " + std::to_string(at)));
            }
            ASSERT_TRUE(play(p.line));
            // Brings the total to 310 ms whatever the moment: after 150 ms it waits another 160,
            // after 290 another 20. A press that held up the finish would miss the label.
            ASSERT_TRUE(play("wait " + std::to_string(310 - at) + "\nexpect label **.gameMc cong"));
            EXPECT_FALSE(level().finishing());
            EXPECT_EQ(selection().finishes, 1);
            EXPECT_EQ(selection().rootCalls, 1);
            EXPECT_EQ(shell().ratingPrompts, 1);
            EXPECT_TRUE(shell().walkthroughs.empty());
            EXPECT_EQ(shell().ratingPages, 0);
            EXPECT_EQ(text("score"), "500000");
            EXPECT_TRUE(readLevelFile()->empty());
            // Home on the finish frame still leaves.
            ASSERT_TRUE(play("click **.Homebtn"));
            EXPECT_EQ(selection().rootCalls, 2);
        }
}

// Home before the store is emptied still leaves with the game saved; the next play's
// heads-up buttons answer again after a finish.
TEST_F(EngineTest, HomeAnswersBeforeTheFinishAndInThePlayAfterIt) {
    ASSERT_TRUE(playToFirstRoom());
    level().finishLevel();
    ASSERT_TRUE(play("click **.playagnbtn"));
    ASSERT_TRUE(playToFirstRoom());
    // The mark that blocks the buttons during a finish has to be gone in the next play, or Home
    // and the walkthrough would stay dead.
    EXPECT_FALSE(level().finishing());
    ASSERT_TRUE(play("click **.WalkThroughMc\npress **.Home_btn\nrelease"));
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{kLevel});
    EXPECT_FALSE(art().onStage());
    // Leaving through Home is not a finish, so the count stays at the one from the first play.
    EXPECT_EQ(selection().finishes, 1);
}

// The finish tells the level selection first and asks for the rating prompt second, unless the
// level's rule puts the prompt first.
TEST_F(EngineTest, TheFinishAsksForTheRatingBeforeOrAfterItReports) {
    for (bool ratingFirst : {false, true}) {
        SCOPED_TRACE(ratingFirst);
        restartWith([ratingFirst](TestLevel& l) { l.playRulesForTest().ratingBeforeReturn = ratingFirst; });
        // Starts at -1, so a report that never came can't pass for one that came before the
        // prompt.
        int promptsAtReport = -1;
        // Takes the prompt count at the moment of the report: 1 if the prompt came first, 0 if it
        // comes afterwards.
        selection().onRootCall = [this, &promptsAtReport] { promptsAtReport = shell().ratingPrompts; };
        ASSERT_TRUE(playToFirstRoom());
        level().finishLevel();
        EXPECT_EQ(view(), "cong");
        EXPECT_EQ(promptsAtReport, ratingFirst ? 1 : 0);
        EXPECT_EQ(shell().ratingPrompts, 1);
        // The hook refers to a variable local to this pass of the loop, so it must be removed
        // before that variable goes away.
        selection().onRootCall = {};
    }
}

TEST_F(EngineTest, PlayAgainLeadsToExactlyOnePlayInterval) {
    ASSERT_TRUE(playToFirstRoom());
    level().finishLevel();
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start\nexpect hidden **.btnContinue"));
    EXPECT_TRUE(readLevelFile()->empty());
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("wait 3000"));
    // A timer left over from the first play would count along with the new one and reach 6.
    EXPECT_EQ(level().timeCount, 3);
}

// The heads-up objects of the play screen, and the engine's own bar and panel, that a player
// would see now (drawn on the stage, themselves and every ancestor visible).
std::vector<std::string> playScreenShown(rt::DisplayObject& o) {
    // Matched by exact instance name, so a heads-up object that is renamed in the art has to be
    // renamed here too, or the check no longer sees it.
    static const std::set<std::string> hud = {"pauseMc", "mcNewGameInfo", "btnMute",  "pausebut",    "WalkThroughMc",
                                              "Home_btn", "commentMc",    "mcMoreGames", "timeText", "txtObject",
                                              "_soundmc", "_mcScrollbar", "mcContent",   "_tween"};
    std::vector<std::string> shown;
    // The bar and the panel are recognised by type, since they may carry no name.
    bool ours = hud.count(o.name()) || dynamic_cast<engine::ScrollBar*>(&o) || dynamic_cast<engine::SoundPanel*>(&o);
    // An object without width has nothing to see and doesn't count as shown.
    bool drawn = o.onStage() && o.bounds(o.stage()).width > 0;
    // Climbs from the object to the root and stops at the first hidden one, because a visible
    // child of a hidden parent is not seen.
    for (const rt::DisplayObject* p = &o; p && drawn; p = p->parent()) drawn = p->visible();
    if (ours && drawn) shown.push_back(o.name().empty() ? "(the engine's " + std::string(typeid(o).name()) + ")" : o.name());
    // Children are searched even if this object is not one of the listed ones, so a match deep
    // inside another container is found.
    if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) {
            auto more = playScreenShown(*c->childAt(i));
            shown.insert(shown.end(), more.begin(), more.end());
        }
    return shown;
}

TEST_F(EngineTest, NothingOfThePlayScreenShowsOnTheTitleInstructionsOrFinish) {
    using Names = std::vector<std::string>;
    ASSERT_TRUE(playToFirstRoom());
    // Guards the empty lists expected further down: if the search found nothing even in a room,
    // they would prove nothing.
    ASSERT_FALSE(playScreenShown(art()).empty()) << "the check sees the play screen where it is";
    ASSERT_TRUE(play("expect visible **.thumb"));
    // Home, and back in: the title, then the instructions.
    ASSERT_TRUE(play("click **.Home_btn"));
    // Goes back in without restart(), so anything the first play left on show would still be
    // there.
    selection().enter();
    ASSERT_TRUE(play("wait 400\nexpect label **.gameMc start"));
    EXPECT_EQ(playScreenShown(art()), Names{}) << "start";
    ASSERT_TRUE(play("click **.btnPlay\nexpect label **.gameMc inst"));
    EXPECT_EQ(playScreenShown(art()), Names{}) << "inst";
    ASSERT_TRUE(play("wait 400\nclick **.backbtn\nexpect label **.gameMc main1\nexpect visible **.thumb"));
    // The finish, and Play again from it.
    level().finishLevel();
    EXPECT_EQ(playScreenShown(art()), Names{}) << "cong";
    ASSERT_TRUE(play("click **.playagnbtn\nexpect label **.gameMc start"));
    EXPECT_EQ(playScreenShown(art()), Names{}) << "start after Play again";
}

TEST_F(EngineTest, StrayGoToGameStartsNoSecondInterval) {
    ASSERT_TRUE(playToFirstRoom());
    // Jumping to the title and back enters the game frame a second time while the play timer is
    // already running. Two timers would count 4 in the two seconds below.
    art().gotoAndStop("start");
    art().gotoAndStop("game");
    ASSERT_TRUE(play("wait 2000"));
    EXPECT_EQ(level().timeCount, 2);
}

}  // namespace
}  // namespace enginetest

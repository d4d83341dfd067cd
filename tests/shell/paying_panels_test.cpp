// The walkthrough and level-unlock panels: payment, the hand-off to the earn-coins panel
// and the level selection's callback.
#include "platform/net/browser.h"
#include "tests/shell/support.h"

namespace shelltest {
namespace {

class Walkthrough : public ShellTest {};

// Confirming takes 25 coins (30 becomes 5), opens the page and writes both the new balance and the
// level's flag to the file. The second call finds that flag and goes straight to the browser.
TEST_F(Walkthrough, PaidOnceThenOpensAtOnce) {
    writeSave(30);
    startOnMenu();
    game().WalkThroughfun(5);
    run("expect visible mcWalkthrough\nexpect frame mcWalkthrough 1\nexpect text mcWalkthrough.txtCoins 30\n"
        "click mcWalkthrough.btnConfirm\nexpect hidden mcWalkthrough\nexpect text mcWalkthrough.txtCoins 5");
    EXPECT_EQ(game().totalCoins, 5);
    ASSERT_EQ(rt::Browser::opened().size(), 1u);
    EXPECT_EQ(rt::Browser::opened()[0], game().arrWalkthroughUrl[5]);
    auto file = readFile();
    EXPECT_EQ(file->value("tcoin"), amf3::Value(5));
    EXPECT_EQ(file->value("isWalkthroughEnabled_level_id_5"), amf3::Value(true));
    // Paid for: the page again, no panel, no charge (and so after a restart).
    game().WalkThroughfun(5);
    run("expect hidden mcWalkthrough");
    EXPECT_EQ(rt::Browser::opened().size(), 2u);
    // start() destroys the old session before it opens the next on the same data folder, so the
    // flag can only come back from the file. The browser's list begins afresh too: it held two
    // openings before and holds one, not three, afterwards.
    start();
    toMenu();
    game().WalkThroughfun(5);
    run("expect hidden mcWalkthrough");
    EXPECT_EQ(game().totalCoins, 5);
    EXPECT_EQ(rt::Browser::opened().size(), 1u);
}

// With 20 coins against a price of 25 the panel opens on frame 2, where the confirm button leads
// to mcEarnCoins and takes nothing.
TEST_F(Walkthrough, TooFewCoinsHandsOverToTheEarnPanel) {
    writeSave(20);
    startOnMenu();
    game().WalkThroughfun(5);
    run("expect frame mcWalkthrough 2\nclick mcWalkthrough.btnConfirm\nexpect hidden mcWalkthrough\n"
        "expect visible mcEarnCoins");
    // The hand-over leaves 5 here; the level unlock's hand-over below leaves 2.
    EXPECT_EQ(game().selectedState, 5);
    EXPECT_EQ(game().totalCoins, 20);
    EXPECT_TRUE(rt::Browser::opened().empty());
}

// The 30 coins would cover the price, so only the close button keeps the balance and the flag as
// they were.
TEST_F(Walkthrough, CloseChargesNothing) {
    writeSave(30);
    startOnMenu();
    game().WalkThroughfun(3);
    run("click mcWalkthrough.btnClose\nexpect hidden mcWalkthrough\nexpect hidden mcEarnCoins");
    EXPECT_EQ(game().totalCoins, 30);
    EXPECT_FALSE(game().walkthroughEnabled(3));
    EXPECT_TRUE(rt::Browser::opened().empty());
}

TEST_F(Walkthrough, APageThatCannotOpenCostsNothingAndIsSaidOnScreen) {
    writeSave(30);
    startOnMenu();
    run("expect hidden mcPageNotice");
    game().arrWalkthroughUrl[5] = "no address";  // the browser refuses it
    game().WalkThroughfun(5);
    run("click mcWalkthrough.btnConfirm\nexpect visible mcWalkthrough\nexpect visible mcPageNotice");
    EXPECT_EQ(game().totalCoins, 30);
    EXPECT_FALSE(game().walkthroughEnabled(5));
    // The file is checked as well as the fields: a flag written there would open the page without
    // payment after the next start.
    EXPECT_FALSE(readFile()->get("isWalkthroughEnabled_level_id_5"));
    // The notice closes and leaves the panel for another try.
    run("click mcPageNotice.btnClose\nexpect hidden mcPageNotice\nexpect visible mcWalkthrough");
}

// The flag comes from the save, so no panel is shown that could report the failure and the notice
// has to do it alone. The flag survives, so another try costs nothing.
TEST_F(Walkthrough, APaidPageThatCannotOpenIsSaidOnScreen) {
    writeSave(30, {{"isWalkthroughEnabled_level_id_5", true}});
    startOnMenu();
    game().arrWalkthroughUrl[5] = "no address";
    game().WalkThroughfun(5);
    run("expect hidden mcWalkthrough\nexpect visible mcPageNotice");
    EXPECT_EQ(game().totalCoins, 30);
    EXPECT_TRUE(game().walkthroughEnabled(5));
}

TEST_F(Walkthrough, LevelNumbersOutsideTheGameAreIgnored) {
    writeSave(30);
    startOnMenu();
    // Two numbers lie below the levels and two above. With 30 coins an accepted number would show
    // the panel, so a hidden one means the number was refused, not that the coins were short.
    for (int level : {0, -3, 17, 60}) game().WalkThroughfun(level);
    run("expect hidden mcWalkthrough");
    EXPECT_TRUE(rt::Browser::opened().empty());
}

// ---- level unlock ------------------------------------------------------------------------

class LevelUnlock : public ShellTest {
protected:
    // Records what holds inside the callback itself. Checks made after the click could not tell an
    // answer given too early from one given after the coins were written and the panel hidden.
    void open() {
        game().levelUnlockFun(true, [this](bool paid) {
            answers.push_back(paid);
            // The contract: paid only once the coins are taken, written and the panel hidden.
            panelHiddenAtAnswer = !game().clip("mcLevelSection")->visible();
            fileCoinsAtAnswer = readFile()->value("tcoin").asInt();
        });
    }
    std::vector<bool> answers;
    bool panelHiddenAtAnswer = false;
    // A payment cannot leave -1 in the file, so a callback that never ran fails the check for 0.
    int fileCoinsAtAnswer = -1;
};

// The boundary case: a balance equal to the price of 100 must count as enough and end at 0.
TEST_F(LevelUnlock, ExactlyThePricePays) {
    writeSave(100);
    startOnMenu();
    open();
    run("expect frame mcLevelSection 1\nexpect visible mcLevelSection.mc_Indication1\n"
        "expect hidden mcLevelSection.mc_Indication2\nexpect text mcLevelSection.txtCoins 100\n"
        "click mcLevelSection.btnConfirm");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(panelHiddenAtAnswer);
    EXPECT_EQ(fileCoinsAtAnswer, 0);
    EXPECT_EQ(game().totalCoins, 0);
}

TEST_F(LevelUnlock, CloseAnswersFalse) {
    writeSave(150);
    startOnMenu();
    open();
    run("click mcLevelSection.btnClose\nexpect hidden mcLevelSection");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(game().totalCoins, 150);
}

// One reward adds 10 coins, so 40 becomes 50, still short of 100. The unlock panel stays away and
// closing the earn panel gives no answer, not even false: a caller must not wait for one.
TEST_F(LevelUnlock, ShortOfThePriceTheEarnPanelNeverAnswers) {
    writeSave(40);
    startOnMenu();
    open();
    run("expect frame mcLevelSection 2\nclick mcLevelSection.btnConfirm\nexpect hidden mcLevelSection\n"
        "expect visible mcEarnCoins\n"
        "click mcEarnCoins.mcWatchVideo\nad present\nad reward\nad dismiss\n"
        "click mcEarnCoins.btnClose\nexpect hidden mcLevelSection\nexpect hidden mcEarnCoins");
    EXPECT_EQ(game().selectedState, 2);
    EXPECT_EQ(game().totalCoins, 50);
    EXPECT_TRUE(answers.empty());
}

// The reward lifts 95 to 105, which reaches the price, so the unlock panel returns by itself on
// frame 1. The callback has to survive the hand-over for the confirm to answer true, and 5 coins
// remain.
TEST_F(LevelUnlock, ReachingThePriceBringsThePanelBackWithItsCallback) {
    writeSave(95);
    startOnMenu();
    open();
    run("click mcLevelSection.btnConfirm\nclick mcEarnCoins.mcWatchVideo\nad present\nad reward\nad dismiss\n"
        "expect visible mcLevelSection\nexpect frame mcLevelSection 1\nexpect hidden mcEarnCoins\n"
        "click mcLevelSection.btnConfirm");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(game().totalCoins, 5);
}

TEST_F(LevelUnlock, ANewOpeningReplacesTheCallback) {
    writeSave(150);
    startOnMenu();
    bool first = false;
    // Sets its variable whatever the answer is, so the check also shows that a replaced callback
    // is dropped without being told false.
    game().levelUnlockFun(true, [&first](bool) { first = true; });
    open();
    run("click mcLevelSection.btnConfirm");
    EXPECT_FALSE(first);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The unlock leaves 10 of the 110 coins. The walkthrough panel still stands on frame 1, chosen
// when 25 were at hand, so its confirm must compare again: relying on the frame would give 10 - 25
// = -15.
TEST_F(LevelUnlock, TheBalanceNeverGoesBelowZero) {
    // Both panels shown with enough coins for either, then both confirmed.
    writeSave(110);
    startOnMenu();
    game().WalkThroughfun(2);
    open();
    run("expect frame mcWalkthrough 1\nclick mcLevelSection.btnConfirm\nclick mcWalkthrough.btnConfirm\n"
        "expect visible mcEarnCoins");
    EXPECT_EQ(game().totalCoins, 10);
    EXPECT_TRUE(rt::Browser::opened().empty());
}

}  // namespace
}  // namespace shelltest

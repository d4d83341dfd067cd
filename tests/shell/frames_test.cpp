// Start-up, the intro, the title with the language choice, and the menu frame.
#include "levelselect/status_texts.h"
#include "platform/services/app.h"
#include "platform/net/browser.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/timer.h"
#include "tests/shell/support.h"

namespace shelltest {
namespace {

// Tests start the shell with start() or startOnMenu(), drive it with newline-separated script
// lines passed to run(), and read the shell's public fields through game(). The script lines check
// what is on the display, while the EXPECT macros check state that has no picture, such as the
// service log, timers and arrays.
class Frames : public ShellTest {};

// Joins service and call name in the order logged and drops the arguments, so one vector
// comparison covers both the set of calls and their order.
std::vector<std::string> callNames(const rt::ServiceLog& log) {
    std::vector<std::string> names;
    for (auto& c : log.calls()) names.push_back(c.service + "." + c.call);
    return names;
}

TEST_F(Frames, StartUpSetsUpServicesTimersAndFields) {
    start();
    shell::GameShell& g = game();
    const rt::ServiceLog& log = *services().log;
    // The whole list is compared, so an extra, missing or reordered call fails. The banner's unit
    // id has to be set before the banner is shown.
    EXPECT_EQ(callNames(log), (std::vector<std::string>{"ads.init", "ads.setBannerUnitId", "ads.showBanner",
                                                        "rating.create", "rating.setAutoPrompt", "push.init",
                                                        "social.init"}));
    EXPECT_EQ(log.last("ads", "init")->args, std::vector<std::string>{g.banerads});
    EXPECT_EQ(log.last("ads", "showBanner")->args, (std::vector<std::string>{"smart", "left", "top"}));
    EXPECT_EQ(log.last("rating", "create")->args,
              (std::vector<std::string>{"", "Rate This App", "If you like this app, Please rate it 5 stars!"}));
    EXPECT_EQ(log.last("push", "init")->args.size(), 3u);
    EXPECT_EQ(log.last("social", "init")->args.at(1), "");
    EXPECT_FALSE(services().rating->autoPrompt);

    EXPECT_EQ(g.srcUrl, server->baseUrl() + "/android/Quarvel16/");
    EXPECT_EQ(g._image_url, server->baseUrl() + "/android/Quarvel16/1.jpg");
    EXPECT_EQ(g.languge, "english");
    // The array counts from 1 with a blank at index 0, so a button's number is its index:
    // mcLanguage.l4 picks entry 4, french.
    EXPECT_EQ(g.LanguageArray[0], "");
    EXPECT_EQ(g.LanguageArray[4], "french");
    EXPECT_EQ(g.LanguageArray[17], "vietnamese");
    ASSERT_TRUE(g.popupmc);
    EXPECT_FALSE(g.popupmc->visible());
    // The popup is created at start-up but stays off the display list until a level is shown and
    // adds it.
    EXPECT_EQ(g.popupmc->parent(), nullptr);
    ASSERT_TRUE(g.saveProgressTimer);
    EXPECT_TRUE(g.saveProgressTimer->running());
    EXPECT_EQ(g.saveProgressTimer->delay(), 30000);
    // A repeat count of 0 means the timer has no last tick; with a delay of 30000 ms it goes on
    // firing every 30 seconds.
    EXPECT_EQ(g.saveProgressTimer->repeatCount(), 0);
    EXPECT_EQ(rt::App::instance().idleThreshold(), 40);
    EXPECT_EQ(session->runtime().stage().scaleMode(), rt::Stage::ScaleMode::ExactFit);
    run("expect hidden LoaderAnim\nexpect frame root 1");
}

TEST_F(Frames, IntroPlaysItsFramesThenShowsTheTitle) {
    start();
    // 113 frames at 30 a second.
    run("wait 3700\nexpect frame root 1\nexpect exists intro");
    // 113 / 30 is about 3767 ms, so the 3700 ms above end just before the title and these 100 ms
    // cross into it. Frame 2 is a language button's chosen look, so l1, english, starts chosen.
    run("wait 100\nexpect label root Title\nexpect missing intro\nexpect visible Titlecontinue\n"
        "expect frame Titlecontinue 1\nexpect frame mcLanguage.l1 2\nexpect frame mcLanguage.l2 1");
    run("wait 2000\nexpect label root Title");  // the title waits for the player
}

TEST_F(Frames, ChoosingALanguage) {
    start();
    toTitle();
    // One press changes three clips: the new button goes to frame 2, the old one back to frame 1,
    // and Titlecontinue to the frame with the button's number, here 4.
    run("click mcLanguage.l4\n"
        "expect frame mcLanguage.l4 2\nexpect frame mcLanguage.l1 1\nexpect frame Titlecontinue 4\n"
        // A caption already on screen keeps its language.
        "expect label mcLanguage.txtChoose english");
    EXPECT_EQ(game().languge, "french");
    // The chosen button again: nothing changes.
    run("click mcLanguage.l4\nexpect frame mcLanguage.l4 2\nexpect frame Titlecontinue 4");
    EXPECT_EQ(game().languge, "french");
    // A second choice shows that the button to clear is the last one chosen, l4, and not just the
    // l1 of start-up.
    run("click mcLanguage.l13");
    EXPECT_EQ(game().languge, "russian");
    run("expect frame mcLanguage.l4 1\nexpect frame Titlecontinue 13");
    // Clips that first appear on the menu show the language chosen.
    run("click Titlecontinue\nexpect label root Levels\n"
        "expect label mcEarnCoins.mcGiftNotFound.txt russian\n"
        "expect label mcEarnCoins.mcSeverNotConnect.dtxt1 russian\n"
        "expect label mcEarnCoins.mcSeverNotConnect.reconnectBtn.words russian");
    // So do the panels' messages, their buttons and the notices.
    run("expect label mcWalkthrough.txtOffer russian\nexpect label mcWalkthrough.btnConfirm.words russian\n"
        "expect label mcLevelSection.mc_Indication2.words russian\nexpect label mcTipNotice.txtMessage russian\n"
        "expect label mcUpdateNotice.goStoreBtn.words russian\nexpect label mcLoadMC.txtInfo1 russian\n"
        "expect label mcLoadMC.refresBtn.words russian\nexpect label mcEarnCoins.mcFBShare.btnFBShare.words russian\n"
        "expect label mcEarnCoins.mcWatchVideo.words russian\nexpect label mcEarnCoins.txtTitle russian");
    // The game tiles, their locks and the grid's locks and loading picture.
    run("expect label mcGame1.txtName russian\nexpect label mcGame3.txtName russian\n"
        "expect label mcGame2.lock1.words russian");
    // The tile is pressed first because these clips sit inside game1 and are checked on its Levels
    // frame.
    run("click mcGame1\nexpect label game1 Levels\n"
        "expect label game1.icon_clip1.a1.mcLock.words russian\nexpect label game1.icon_clip2.mc.mcLock.words russian\n"
        "expect label game1.loadimg.words russian");
    // What the grid writes follows the language too.
    run("click game1.icon_clip2");
    // The expected words come from statusText itself, so this checks which language is used and
    // does not break when the wording changes.
    run("expect text game1.txtInfo " + levelselect::statusText(levelselect::Status::LoadGame, "russian"));
}

TEST_F(Frames, ClosingTheLanguagePanelKeepsTheChoice) {
    start();
    toTitle();
    // Leaving by mcClose is a different way out from Titlecontinue, and must not undo the choice
    // of entry 5.
    run("click mcLanguage.l5\nclick mcLanguage.mcClose\nexpect hidden mcLanguage\nexpect frame Titlecontinue 5");
    EXPECT_EQ(game().languge, "german");
}

TEST_F(Frames, ANewStartIsInEnglish) {
    start();
    toTitle();
    run("click mcLanguage.l4");
    // The second start reuses this test's data directory, so a language kept in the save would
    // show up here.
    start();
    toTitle();
    EXPECT_EQ(game().languge, "english");
    run("expect frame mcLanguage.l1 2\nexpect frame mcLanguage.l4 1\nexpect frame Titlecontinue 1");
}

TEST_F(Frames, MenuFrameHidesItsPanelsAndShowsTheBalance) {
    // The save has to exist before the shell starts. 75 differs from a new player's 50, so the
    // text can't pass by showing the default.
    writeSave(75);
    startOnMenu();
    run("expect text txtCoins 75\n"
        "expect hidden mcEarnCoins\nexpect hidden mcWalkthrough\nexpect hidden mcSkipPuzzle\n"
        "expect hidden mcLevelSection\nexpect hidden mcGameSelection\nexpect hidden mcLoadMC\n"
        "expect hidden LoaderAnim\nexpect visible earnbtn\nexpect visible mcGame1");
    shell::GameShell& g = game();
    EXPECT_EQ(g.currentGameMc1, 1);
    EXPECT_EQ(g.totalWaitTime, 1440);
    EXPECT_EQ(g.offlineseverTime, 1505194314);
    // 17 entries serve the numbers 1 to 16, with index 0 left blank, so that a number is used as
    // the index without subtracting 1.
    ASSERT_EQ(g.arrWalkthroughUrl.size(), 17u);
    EXPECT_EQ(g.arrWalkthroughUrl[0], "");
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(rt::Browser::isWebAddress(g.arrWalkthroughUrl[n])) << n;
    // Catches a table filled with one address throughout, which the loop above would accept.
    EXPECT_NE(g.arrWalkthroughUrl[1], g.arrWalkthroughUrl[2]);
}

TEST_F(Frames, MenuCoinTextIsWrittenOnce) {
    startOnMenu();
    run("click mcGame1\nexpect label game1 Levels");
    // Called once game1 is on its Levels frame, so that its own coin text is there to receive the
    // new balance.
    game().earnCoins(0);
    // The reward adds 10 to the starting 50. The panel's and game1's texts follow it to 60, while
    // the menu's txtCoins keeps the 50 written when the menu appeared.
    run("click mcEarnCoins.mcWatchVideo\nad present\nad reward\nad dismiss\n"
        "expect text mcEarnCoins.txtCoins 60\nexpect text game1.txtCoins 60\nexpect text txtCoins 50");
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// A file that can't be opened gives an empty string and no error, so the caller has to check for
// that.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(Frames, FirstRunScript) {
    start();
    std::string script = readText(std::filesystem::path(ESCAPE_SOURCE_DIR) / "tests/shell/scripts/first_run.txt");
    // An empty script would run no steps and the test would pass without checking anything.
    ASSERT_FALSE(script.empty());
    run(script);
}

TEST_F(Frames, StaticArtAndUnshownNotices) {
    start();
    toTitle();
    run("expect hidden mcInfoPanel");
    // With both switches off, neither the picture nor anything inside it takes the mouse. The
    // menu's art below differs: its children stay enabled, so clips within it can still be
    // pressed.
    EXPECT_FALSE(game().clip("mcTitleArt")->mouseEnabled());
    EXPECT_FALSE(game().clip("mcTitleArt")->mouseChildren());
    run("click Titlecontinue\nexpect hidden mcTipNotice");
    EXPECT_FALSE(game().clip("mcMenuArt")->mouseEnabled());
    EXPECT_TRUE(game().clip("mcMenuArt")->mouseChildren());
}

}  // namespace
}  // namespace shelltest

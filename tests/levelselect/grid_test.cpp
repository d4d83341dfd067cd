// The grid: choosing a level, the pages and their arrows, the background's two looks, the
// locks of a waiting level, the entry check and the unlock for coins.
#include "tests/levelselect/support.h"

namespace {

using lstest::SelectionTest;
namespace keys = levelselect::keys;

// The frame number of icon_clip2 is the chosen level: a2 puts it on frame 2, a1 back on frame 1.
// The cover still hidden and the loader still null show that no entry has begun.
TEST_F(SelectionTest, PressingAnIconOnlyChooses) {
    start();
    run("click game1.icon_clip1.a2");
    run("expect frame game1.icon_clip2 2");
    EXPECT_EQ(shell().chosen, 2);
    run("expect hidden game1.mcHider");
    EXPECT_EQ(sel()->loader, nullptr) << "nothing loads until the selected-level clip is pressed";
    run("click game1.icon_clip1.a1");
    EXPECT_EQ(shell().chosen, 1);
    run("expect frame game1.icon_clip2 1");
}

// A page holds two levels, so page 1 has a1 and a2 (hence no a3), page 2 has a3 and a4, and page 8
// ends with a16. An arrow that leads past either end is hidden.
TEST_F(SelectionTest, PagesAndArrows) {
    start();
    run("expect hidden game1.L1");
    run("expect visible game1.L2");
    run("expect missing game1.icon_clip1.a3");
    run("click game1.L2");
    run("expect frame game1.icon_clip1 2");
    run("expect visible game1.L1");
    // The icons of the new page answer presses.
    run("click game1.icon_clip1.a4");
    EXPECT_EQ(shell().chosen, 4);
    run("click game1.L1");
    run("expect frame game1.icon_clip1 1");
    run("expect hidden game1.L1");
    // Seven presses, counted by the page they lead to, go from page 1 to page 8.
    for (int page = 2; page <= 8; ++page) run("click game1.L2");
    run("expect frame game1.icon_clip1 8");
    run("expect hidden game1.L2");
    run("click game1.icon_clip1.a16");
    run("expect frame game1.icon_clip2 16");
}

// Turning to page 7, where a13 lies, leaves the background on frame 1; pressing a13 changes it.
// The way back goes through page 6 and a press on a11.
TEST_F(SelectionTest, BackgroundChangesLookOnlyOnAnIconPress) {
    start();
    run("expect frame game1.bpanel 1");
    for (int page = 2; page <= 7; ++page) run("click game1.L2");
    run("expect frame game1.bpanel 1");
    run("click game1.icon_clip1.a13");
    run("expect frame game1.bpanel 2");
    run("click game1.L1");
    run("click game1.icon_clip1.a11");
    run("expect frame game1.bpanel 1");
}

// No icon is pressed first, so this pins the default: level 1 is taken as the selected level and
// its art is what appears.
TEST_F(SelectionTest, EnteringBeforeAnyChoiceEntersLevelOne) {
    start();
    run("click game1.icon_clip2");
    run("expect text game1.txtInfo load game");
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    EXPECT_EQ(sel()->selectedLevel, 1);
    EXPECT_EQ(shownArt(), sel()->Main_gamearr[1]);
}

// A level whose waiting flag is not set: the locks show, the entry opens the unlock panel.
class WaitingLevel : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        start();
        // The flag is cleared before page 2 opens and a3 is pressed, so both the page and the
        // selected-level clip meet a level that is already waiting.
        sel()->isWaitingTimeRemove_level[3] = false;
        run("click game1.L2");
        run("click game1.icon_clip1.a3");
    }
};

// Level 4 shares the page but keeps its flag, so the lock must follow the level and not the page;
// choosing a4 also takes the lock off the selected-level clip.
TEST_F(WaitingLevel, LocksShowInTheGridAndOnTheSelectedLevel) {
    run("expect visible game1.icon_clip1.a3.mcLock");
    run("expect frame game1.icon_clip1.a3.mcLock 2");
    run("expect hidden game1.icon_clip1.a4.mcLock");
    run("expect visible game1.icon_clip2.mc.mcLock");
    run("expect frame game1.icon_clip2.mc.mcLock 2");
    run("click game1.icon_clip1.a4");
    run("expect hidden game1.icon_clip2.mc.mcLock");
}

TEST_F(WaitingLevel, EntryOpensTheUnlockPanelAndPayingEnters) {
    // Pressing a3 has already set this to 3; the reset to 0 proves that the entry itself hands the
    // level to the shell.
    shell().chosen = 0;
    run("click game1.icon_clip2");
    EXPECT_EQ(shell().count("levelUnlockFun(true)"), 1);
    EXPECT_EQ(shell().chosen, 3);
    run("expect text game1.txtInfo " + std::string(levelselect::kWaitText));
    EXPECT_EQ(sel()->loader, nullptr);
    ASSERT_TRUE(shell().unlockCallback);

    // The test plays the panel's part: it sets the coins left after paying, then reports the
    // payment with true. The 20 in the text field therefore comes from the shell's count.
    shell().coins = 20;
    shell().unlockCallback(true);
    auto stored = readProgress();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(keys::numLevelPlaying).asInt(), 3);
    EXPECT_TRUE(stored->value(keys::waitingRemoved(3)).asBool());
    // The file gets 3, the level just paid for, while the member keeps 16, so the two may differ
    // after an unlock.
    EXPECT_EQ(sel()->numLevelPlaying, 16) << "the member does not change";
    run("expect hidden game1.icon_clip1.a3.mcLock");
    run("expect hidden game1.icon_clip2.mc.mcLock");
    run("expect text game1.txtCoins 20");
    // No second press on the selected-level clip is made; the callback alone must start the load.
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    EXPECT_EQ(shownArt(), sel()->Main_gamearr[3]);
}

// The callback with false must neither load nor write: a progress file here would mean a refused
// unlock was stored.
TEST_F(WaitingLevel, ClosingThePanelOnlyRefreshesTheCoins) {
    run("click game1.icon_clip2");
    shell().coins = 40;
    shell().unlockCallback(false);
    run("expect text game1.txtCoins 40");
    run("expect visible game1.icon_clip2.mc.mcLock");
    EXPECT_EQ(sel()->loader, nullptr);
    EXPECT_FALSE(std::filesystem::exists(progressPath()));
}

TEST_F(SelectionTest, EarnButtonOpensThePlainEarnPanel) {
    start();
    run("click game1.earnbtn");
    EXPECT_EQ(shell().count("earnCoins(0)"), 1);
}

TEST_F(SelectionTest, RepeatedGridRunsWireEachHandlerOnce) {
    start();
    // Home runs the grid frame again. If handlers piled up, one press on the earn button after
    // these runs would count more than once.
    for (int i = 0; i < 3; ++i) run("click game1.Homebtn");
    run("click game1.earnbtn");
    EXPECT_EQ(shell().count("earnCoins(0)"), 1);
    run("click game1.Homebtn");
    // Three presses in the loop and one after it make four; a doubled Home handler would give
    // more.
    EXPECT_EQ(shell().count("VisFun"), 4);
}

// An icon that carries no level number (art or code that went wrong) chooses nothing.
TEST_F(SelectionTest, IconWithoutALevelNumberChoosesNothing) {
    start();
    // The number comes from the icon's id field, not from its name: a2 with 99, outside the levels
    // 1 to 16, is ignored.
    sel()->clip("icon_clip1.a2")->setField("id", 99);
    run("click game1.icon_clip1.a2");
    run("expect frame game1.icon_clip2 1");
    EXPECT_EQ(shell().chosen, 0);
}

}  // namespace

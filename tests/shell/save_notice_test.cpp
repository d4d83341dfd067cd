// Saves that fail (a data folder that cannot be made, one that goes away): said once on
// standard error and once on screen, in the player's language; the game goes on and saves at
// the next chance, and a gift's coins that could not be kept are said too.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/shell/support.h"
#include "tests/support/driver_steps.h"

namespace shelltest {
namespace {

class SaveNotice : public ShellTest {
protected:
    // A plain file where the data folder should be: no folder can be made there.
    void blockDataFolder() {
        std::filesystem::remove_all(dataDir());
        std::ofstream(dataDir()) << "not a folder";
    }
    void unblockDataFolder() { std::filesystem::remove(dataDir()); }
    static int linesSaying(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(SaveNotice, AFolderThatCannotBeMadeIsSaidOnceAndTheGameGoesOn) {
    blockDataFolder();
    ::testing::internal::CaptureStderr();
    start();
    // The first-run coins could not be written; the notice waits for the menu, which holds it.
    EXPECT_EQ(game().totalCoins, 50);
    toTitle();
    run("click mcLanguage.l4\nclick Titlecontinue\nexpect label root Levels");
    run("expect visible mcSaveNotice\nexpect label mcSaveNotice.txtMessage french");
    run("click mcSaveNotice.btnClose\nexpect hidden mcSaveNotice");
    // More saves fail the same way: nothing more is said.
    run("click earnbtn\nclick mcEarnCoins.btnClose\nexpect hidden mcSaveNotice");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesSaying(err, "escape: saving "), 1) << err;
    EXPECT_NE(err.find("escape: saving 16newQuarvel.conf failed: " + dataDir().string()), std::string::npos) << err;

    // Once the folder can be made, the next save writes what is in memory.
    unblockDataFolder();
    run("click earnbtn\nclick mcEarnCoins.btnClose");
    ASSERT_TRUE(readFile());
    EXPECT_EQ(readFile()->value("tcoin"), amf3::Value(50));
    EXPECT_EQ(readFile()->value("isCoinAdded"), amf3::Value(true));

    // Saving worked again, so a new failure is said again.
    ::testing::internal::CaptureStderr();
    blockDataFolder();
    run("click earnbtn\nclick mcEarnCoins.btnClose\nexpect visible mcSaveNotice");
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesSaying(err, "escape: saving "), 1) << err;
}

// The level's timed save fails while the level is shown: the notice comes up over it, and
// the level plays on.
TEST_F(SaveNotice, ALevelSaveThatFailsIsSaidOverTheLevel) {
    startOnMenu();
    run("click game1.icon_clip2\nwait 1500");
    run(testsupport::kTitleToFirstRoom);
    ::testing::internal::CaptureStderr();
    blockDataFolder();
    run("wait 31000\nexpect visible mcSaveNotice\nexpect label game1.gameMc main1");
    run("click mcSaveNotice.btnClose\nwait 31000\nexpect hidden mcSaveNotice");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesSaying(err, "escape: saving "), 1) << err;
    EXPECT_NE(err.find("escape: saving 917Vantor1.conf failed"), std::string::npos) << err;
    run("click game1.gameMc.Home_btn\nexpect missing game1.gameMc");
}

TEST_F(SaveNotice, GiftCoinsThatCannotBeKeptAreSaid) {
    startOnMenu();
    run("click earnbtn\nexpect frame mcEarnCoins.mcGiftBox 1\nclick mcEarnCoins.mcGiftBox.btnGiftBox");
    // The opening time is written; then the disk goes away before the coins are paid.
    ::testing::internal::CaptureStderr();
    blockDataFolder();
    run("wait 2000\nclick mcEarnCoins.btnClose\nexpect visible mcSaveNotice\nclick mcSaveNotice.btnClose");
    run("wait 4000\nexpect hidden mcEarnCoins\nexpect visible mcSaveNotice");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesSaying(err, "escape: saving "), 1) << err;
    EXPECT_EQ(game().totalCoins, 50 + game().randNo1);
}

}  // namespace
}  // namespace shelltest

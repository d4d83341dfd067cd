// Level 10 left by Home in one process of the game and continued in the next: the real game
// binary, headless, its level movie downloaded from the content server.
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"

namespace l10test {
namespace {

class Level10Process : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        closeGame();
    }
};

TEST_F(Level10Process, HomeAtTheSafeThenContinueInTheNextProcessShowsItsDialsBackOnFrameOne) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    rt::Storage files(dataDir());
    ASSERT_TRUE(files.write("917Vantor10.conf",
                            testsupport::savedGame("zoom12", {9, 14}, {"puzzlesolved6", "obj9_taken", "obj14_taken"})));
    const std::string L = "game1.gameMc";
    // Level 10 is on the fifth page of the grid.
    const std::string intro = "wait 4000\nclick Titlecontinue\nclick game1.L2\nclick game1.L2\nclick game1.L2\n"
                              "click game1.L2\nclick game1.icon_clip1.a10\nclick game1.icon_clip2\nwait 1500\n"
                              "wait 600\nclick " + L + ".btnContinue\nexpect label " + L + " zoom12\n";
    std::string out;
    ASSERT_TRUE(escape(intro + "click " + L + ".puz12.q1\nclick " + L + ".puz12.q3\nexpect frame " + L +
                           ".puz12.q1 2\nclick " + L + ".Home_btn\n",
                       out))
        << out;
    ASSERT_TRUE(escape(intro + "expect frame " + L + ".puz12.q1 1\nexpect frame " + L + ".puz12.q3 1\n" +
                           "expect exists " + L + ".mcContent.mcContainer.[strName=i14]\n"
                           "expect file 917Vantor10.conf puzzlesolved6 true\n"
                           "expect file 917Vantor10.conf puzzlesolved7 undefined\n",
                       out))
        << out;
}

}  // namespace
}  // namespace l10test

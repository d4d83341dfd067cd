// Level 12 left by Home in the workshop in one process of the game and continued in the next:
// the real game binary, headless, its level movie downloaded from the content server.
#include <string>

#include "levels/escape12/tables.h"
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/level_lines.h"
#include "tests/support/whole_game.h"

namespace l12test {
namespace {

class Level12Process : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        closeGame();
    }
};

TEST_F(Level12Process, HomeInTheWorkshopThenContinueInTheNextProcess) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    rt::Storage files(dataDir());
    ASSERT_TRUE(files.write("917Vantor12.conf", testsupport::savedGame("main3", {13, 19}, {"puzzlesolved18", "clue8_saw"})));
    const std::string L = "game1.gameMc";
    // Level 12 stands on the sixth page of the grid.
    std::string intro = "wait 4000\nclick Titlecontinue\n";
    for (int page = 2; page <= 6; ++page) intro += "click game1.L2\n";
    intro += "click game1.icon_clip1.a12\nclick game1.icon_clip2\nwait 1500\nwait 600\nclick " + L + ".btnContinue\n";
    std::string out;
    ASSERT_TRUE(escape(intro + "expect label " + L + " main3\nclick " + L + ".zoom19\n" +
                           testsupport::lines::dials(L + ".m3zm19", "n", levels::escape12::kAnswer19) +
                           "wait 900\nclick " + L + ".downbtn\nexpect label " + L + " main3\nclick " + L + ".Home_btn\n",
                       out))
        << out;
    ASSERT_TRUE(escape(intro + "expect label " + L + " main3\nexpect frame " + L + ".m3zm19 6\n" +
                           "expect exists " + L + ".mcContent.mcContainer.[strName=i13]\n"
                           "expect exists " + L + ".mcContent.mcContainer.[strName=i19]\n"
                           "expect file 917Vantor12.conf puzzlesolved4 true\n"
                           "expect file 917Vantor12.conf puzzlesolved18 true\n"
                           "expect file 917Vantor12.conf labelname main3\n",
                       out))
        << out;
}

}  // namespace
}  // namespace l12test

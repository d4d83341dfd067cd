// Level 3 left by Home in one process of the game and continued in the next: the real game
// binary, headless, its level movie downloaded from the content server.
#include <cstdlib>
#include <fstream>

#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"

namespace l3test {
namespace {

class Level3Process : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        closeGame();
    }
};

TEST_F(Level3Process, HomeAfterTheBoardMovedThePlayerThenContinueInTheNextProcess) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    // Four symbols in the bar before the symbol board of room 2.
    rt::Storage files(dataDir());
    ASSERT_TRUE(files.write("917Vantor3.conf",
                            testsupport::savedGame("zoom24", {5, 6, 7, 8},
                                                   {"symbol1_taken", "symbol2_taken", "symbol3_taken", "symbol4_taken"})));
    const std::string L = "game1.gameMc";
    const std::string intro = "wait 4000\nclick Titlecontinue\nclick game1.L2\nclick game1.icon_clip1.a3\n"
                              "click game1.icon_clip2\nwait 1500\nwait 600\nclick " + L + ".btnContinue\n";
    std::string drops;
    for (int symbol : {5, 6, 7, 8})
        drops += "drag " + L + ".mcContent.mcContainer.[strName=i" + std::to_string(symbol) + "] " + L + ".m2zm24\nwait 400\n";
    std::string out;
    ASSERT_TRUE(escape(intro + "expect label " + L + " zoom24\n" + drops + "wait 400\nexpect label " + L +
                           " main2\nclick " + L + ".Home_btn\n",
                       out))
        << out;
    ASSERT_TRUE(escape(intro + "expect label " + L + " main2\nexpect frame " + L + ".m2leader 6\n" +
                           "expect missing " + L + ".mcContent.mcContainer.[strName=i5]\n"
                           "expect file 917Vantor3.conf i8_hit true\n"
                           "expect file 917Vantor3.conf puzzlesolved12 true\n"
                           "expect file 917Vantor3.conf puzzlesolved27 true\n"
                           "click " + L + ".zoom24\nwait 400\nexpect label " + L + " zoom24\n",
                       out))
        << out;
}

}  // namespace
}  // namespace l3test

// Level 9 left by Home after the hall's door carried the player on, in one process of the
// game, and continued in the next: the real game binary, headless, its level movie
// downloaded from the content server.
#include <cstdlib>

#include "levels/escape9/tables.h"
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"

namespace l9test {
namespace {

using namespace levels::escape9;

class Level9Process : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        closeGame();
    }
};

TEST_F(Level9Process, HomeAfterTheDoorMovedThePlayerThenContinueInTheNextProcess) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    // The key and a blue button in the bar, the first blue slot of the colour board filled.
    rt::Storage files(dataDir());
    ASSERT_TRUE(files.write(std::string(kLevelFile),
                            testsupport::savedGame("main1", {pictures::blue2, pictures::key},
                                                   {"brownkey", "bluebtn2", "bluebtn1", "button_hit1", "puzzlesolved33"})));
    const std::string L = "game1.gameMc";
    std::string intro = "wait 4000\nclick Titlecontinue\n";
    for (int page = 1; page < 5; ++page) intro += "click game1.L2\n";  // two levels a page
    intro += "click game1.icon_clip1.a9\nclick game1.icon_clip2\nwait 1500\nwait 600\nclick " + L + ".btnContinue\n";
    std::string out;
    ASSERT_TRUE(escape(intro + "expect label " + L + " main1\ndrag " + L + ".mcContent.mcContainer.[strName=i10] " + L +
                           ".doorMc\nwait 800\nexpect label " + L + " main3\nclick " + L + ".main1\nexpect label " + L +
                           " main1\nclick " + L + ".Home_btn\n",
                       out))
        << out;
    ASSERT_TRUE(escape(intro + "expect label " + L + " main1\nexpect frame " + L + ".doorMc 6\nwait 800\nexpect label " + L +
                           " main1\n"
                           "expect file 917Vantor9.conf puzzlesolved27 true\n"
                           "expect file 917Vantor9.conf key_hit true\n"
                           "expect missing " + L + ".mcContent.mcContainer.[strName=i10]\n"
                           "expect exists " + L + ".mcContent.mcContainer.[strName=i2]\n"
                           "click " + L + ".main12\nclick " + L + ".main11\nclick " + L + ".zoom19\nexpect label " + L +
                           " zoom19\nexpect frame " + L + ".puzz19.b1 6\nexpect frame " + L + ".puzz19.b2 1\n",
                       out))
        << out;
}

}  // namespace
}  // namespace l9test

// Level 13 left by Home in one process of the game with the flower pot half fed, and continued
// in the next: the real game binary, headless, its level movie downloaded from the content
// server.
#include <filesystem>

#include "levelselect/constants.h"
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"

namespace l13test {
namespace {

class Level13Process : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        closeGame();
    }
};

TEST_F(Level13Process, HomeWithThePotHalfFedThenContinueInTheNextProcess) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    rt::Storage files(dataDir());
    auto progress = amf3::makeObject();
    progress->set(levelselect::keys::waitingRemoved(13), true);
    ASSERT_TRUE(files.write(levelselect::kProgressFile, progress));
    // The pot's pieces, the seeds and the water in the bar; the packet, spent, still recorded.
    ASSERT_TRUE(files.write("917Vantor13.conf",
                            testsupport::savedGame("main1", {1, 2, 3, 4, 7, 8, 6},
                                                   {"obj1_taken", "obj2_taken", "obj3_taken", "obj4_taken",
                                                    "obj6_taken", "obj7_taken", "obj8_taken"})));
    const std::string L = "game1.gameMc";
    const std::string bar = L + ".mcContent.mcContainer.";
    std::string intro = "wait 4000\nclick Titlecontinue\n";
    for (int page = 1; page < 7; ++page) intro += "click game1.L2\n";
    intro += "click game1.icon_clip1.a13\nclick game1.icon_clip2\nwait 1500\nwait 600\nclick " + L + ".btnContinue\n" +
             "expect label " + L + " main1\nexpect missing " + bar + "[strName=i7]\n";
    std::string out;
    ASSERT_TRUE(escape(intro + "click " + bar + "[strName=i1]\nexpect label " + L + " iner1\nexpect frame " + L +
                           ".in1_mc 2\ndrag " + bar + "[strName=i8] " + L + ".in1_mc\nwait 2800\nexpect frame " + L +
                           ".in1_mc 77\nclick " + L + ".Home_btn\n",
                       out))
        << out;
    ASSERT_TRUE(escape(intro + "expect file 917Vantor13.conf labelname main1\n"
                               "expect file 917Vantor13.conf obj8_hit true\n"
                               "expect file 917Vantor13.conf puzzlesolved2 true\n"
                               "expect missing " + bar + "[strName=i8]\n"
                               "click " + bar + "[strName=i2]\nexpect label " + L + " iner1\nexpect frame " + L +
                           ".in1_mc 77\ndrag " + bar + "[strName=i6] " + L + ".in1_mc\nwait 600\nexpect frame " + L +
                           ".in1_mc 84\n",
                       out))
        << out;
}

}  // namespace
}  // namespace l13test

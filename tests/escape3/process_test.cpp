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
    // Runs the game binary headless on a script; true when every line passed.
    bool escape(const std::string& script, std::string& output) {
        auto file = dir.path() / "script.txt";
        std::ofstream(file) << script;
        auto log = dir.path() / "run.log";
        std::string cmd = std::string("'") + ESCAPE_BINARY_DIR + "/escape' --headless --script '" + file.string() +
                          "' --data-dir '" + dataDir().string() + "' --package '" + ESCAPE_PACKAGE_DIR +
                          "' --server '" + server->baseUrl() + "' > '" + log.string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(log);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status == 0;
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

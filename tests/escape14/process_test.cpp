// Level 14 left by Home in one process of the game right after the magnifier's first use, and
// continued in the next: the real game binary, headless, its level movie downloaded from the
// content server.
#include <filesystem>

#include "levels/escape14/tables.h"
#include "levelselect/constants.h"
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/support/whole_game.h"

namespace l14test {
namespace {

using namespace levels::escape14;

class Level14Process : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        // The test starts the game itself through escape, so the fixture's own game is closed
        // before the storage files are written.
        closeGame();
    }
};

TEST_F(Level14Process, HomeAfterTheMagnifiersFirstUseThenContinueInTheNextProcess) {
    if (!std::filesystem::exists(std::filesystem::path(ESCAPE_BINARY_DIR) / "escape")) GTEST_SKIP() << "no game binary";
    rt::Storage files(dataDir());
    auto progress = amf3::makeObject();
    progress->set(levelselect::keys::waitingRemoved(kLevel), true);
    ASSERT_TRUE(files.write(levelselect::kProgressFile, progress));
    // The magnifier just taken in the lens room, the rod and the filled injection beside it.
    ASSERT_TRUE(files.write("917Vantor14.conf",
                            testsupport::savedGame("zoom34", {pictures::rod, pictures::filledInjection, pictures::magnifier},
                                                   {"rod_taken", "injection2_taken", "magnifier_taken", "puzzlesolved7",
                                                    "i11_hit", "num9_corrected"})));
    const std::string L = "game1.gameMc";
    const std::string bar = L + ".mcContent.mcContainer.";
    // Both runs replay this intro, since each starts from the title; the loop clicks L2 six times,
    // for pages 1 to 6.
    std::string intro = "wait 4000\nclick Titlecontinue\n";
    for (int page = 1; page < 7; ++page) intro += "click game1.L2\n";
    intro += "click game1.icon_clip1.a14\nclick game1.icon_clip2\nwait 1500\nwait 600\nclick " + L + ".btnContinue\n";
    std::string out;
    // The first run resumes in zoom34 and drags i14 onto m7zm34. The item must still be in the bar
    // two seconds later, because the second run looks for it there. Home is clicked from main7, so
    // that is the room to be saved.
    ASSERT_TRUE(escape(intro + "expect label " + L + " zoom34\ndrag " + bar + "[strName=i14] " + L +
                           ".m7zm34\nwait 2000\nexpect visible " + bar + "[strName=i14]\nclick " + L +
                           ".downbtn\nexpect label " + L + " main7\nclick " + L + ".Home_btn\n",
                       out))
        << out;
    std::string dial;
    // Each dial is taken to start at 1, so an answer of 4 needs three clicks and an answer of 1
    // none. Clip names count from n1 while k counts from 0.
    for (std::size_t k = 0; k < kAnswer32.size(); ++k)
        for (int t = 1; t < kAnswer32[k]; ++t) dial += "click " + L + ".m7zm32.n" + std::to_string(k + 1) + "\n";
    // The seeded file said zoom34 and had no i14_hit, so main7 and a true i14_hit can only come
    // from what the first run saved. Dialling kAnswer32 then shows that the resumed level still
    // plays on.
    ASSERT_TRUE(escape(intro + "expect label " + L + " main7\n"
                               "expect file 917Vantor14.conf labelname main7\n"
                               "expect file 917Vantor14.conf i14_hit true\n"
                               "expect visible " + bar + "[strName=i14]\nexpect visible " + bar + "[strName=i19]\n"
                               "expect visible " + bar + "[strName=i12]\n"
                               "click " + L + ".zoom32\nexpect label " + L + " zoom32\n" + dial +
                           "wait 600\nexpect label " + L + " zoom31\n",
                       out))
        << out;
}

}  // namespace
}  // namespace l14test

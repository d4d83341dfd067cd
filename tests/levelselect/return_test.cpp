// The way back from a level: its Home button during play, the finish with its completion
// text and the finish screen's Home, the shell's resume after its pause popup (soundreset),
// and the coin text.
#include "levels/escape3/escape3.h"
#include "levels/registry.h"
#include "levelselect/stand_in_level.h"
#include "tests/levelselect/support.h"
#include "tests/support/level_file.h"

namespace {

using lstest::SelectionTest;

class Return : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        start();
        shell().coins = 75;
        run("click game1.L2");
        run("click game1.icon_clip1.a3");
        run("click game1.icon_clip2");
        ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
        art = shownArt();
        level = std::dynamic_pointer_cast<engine::EscapeEngine>(sel()->levelObjects[3]);
    }
    void play() { script(testsupport::kTitleToFirstRoom); }
    std::filesystem::path levelFile() const { return dataDir() / "917Vantor3.conf"; }
    std::vector<std::string> musicPlays() {
        std::vector<std::string> names;
        for (auto& c : rt::SoundSystem::instance().recording()->calls())
            if (c.kind == rt::RecordingBackend::Call::Kind::Play && c.name.rfind("Esc_soundBg", 0) == 0)
                names.push_back(c.name);
        return names;
    }

    std::shared_ptr<rt::MovieClip> art;
    std::shared_ptr<engine::EscapeEngine> level;
};

TEST_F(Return, HomeDuringPlaySavesAndRemovesTheLevel) {
    play();
    run("wait 2500");
    ASSERT_GT(level->timeCount, 0);
    run("click game1.gameMc.Home_btn");
    // The level file holds the game as it stood.
    rt::Storage storage(dataDir());
    auto saved = storage.read("917Vantor3.conf");
    ASSERT_EQ(saved.state, rt::Storage::ReadResult::Ok);
    EXPECT_EQ(saved.data->value("timeCount").asInt(), level->timeCount);
    EXPECT_EQ(saved.data->value("saved").asString(), "saved");

    EXPECT_FALSE(onDisplay(art.get()));
    EXPECT_EQ(shell().popup->parent(), nullptr) << "the popup goes with the level";
    EXPECT_TRUE(onDisplay(level.get()));
    EXPECT_EQ(sel()->Main_gamearr[3], art) << "kept for this grid run";
    EXPECT_EQ(sel()->str, "");
    EXPECT_EQ(shell().shownLevel(), art) << "the shell still names the removed clip";
    EXPECT_FALSE(level->playTimerRunning());
    EXPECT_FALSE(art->field("removegame").toBool());
    EXPECT_FALSE(art->field("sount").toBool());
    EXPECT_TRUE(art->mouseEnabled() && art->mouseChildren());
    EXPECT_EQ(art->currentLabel(), "start");
    run("expect hidden game1.mcHider");
    run("expect hidden game1.loadimg");
    run("expect text game1.txtCoins 75");
    run("expect text game1.txtInfo load game");
    // The grid answers again.
    run("click game1.icon_clip1.a4");
    EXPECT_EQ(shell().chosen, 4);
    EXPECT_FALSE(std::filesystem::exists(progressPath())) << "no progress is recorded";
}

TEST_F(Return, EnteringAgainStartsFromAddWithTheSameObject) {
    play();
    run("click game1.gameMc.Home_btn");
    run("click game1.icon_clip2");
    EXPECT_EQ(shownArt(), art);
    EXPECT_EQ(sel()->levelObjects[3], level);
    run("expect label game1.gameMc start");
    run("expect visible game1.gameMc.btnContinue");
    EXPECT_FALSE(art->field("pausevar").toBool());
}

// The finish of a level whose own class and movie are in play, as a player meets it: Level 3,
// saved once its way out had opened, ends as soon as play shows its last room again (the boy
// leads the player out). The class table makes the real Level 3 for this test alone, so what
// other tests registered before it does not matter, and the stand-in comes back after it.
class ReturnAtTheEnd : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        if (HasFatalFailure()) return;
        const levels::LevelEntry* entry = levels::registered(3);
        ASSERT_NE(entry, nullptr);
        rt::ClassRegistry::instance().add("Escape3", [make = entry->make] { return make(); });
        std::filesystem::copy_file(std::filesystem::path(ESCAPE_SERVER_MOVIES_DIR) / rt::endpoints::movieFileName(3),
                                   serverDir() / rt::endpoints::movieFileName(3),
                                   std::filesystem::copy_options::overwrite_existing);
        rt::Storage files(dataDir());
        ASSERT_TRUE(files.write(levelFile().filename().string(),
                                testsupport::savedGame("main6", {}, {"puzzlesolved26"}, 40)));
        start();
        run("click game1.L2");
        run("click game1.icon_clip1.a3");
        run("click game1.icon_clip2");
        ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
        art = shownArt();
    }
    void TearDown() override {
        SelectionTest::TearDown();
        rt::ClassRegistry::instance().add("Escape3", [] { return levelselect::makeStandInLevel(3); });
    }
    std::filesystem::path levelFile() const { return dataDir() / "917Vantor3.conf"; }

    std::shared_ptr<rt::MovieClip> art;
};

TEST_F(ReturnAtTheEnd, FinishShowsTheCompletionTextAndHomeLeaves) {
    ASSERT_TRUE(dynamic_cast<levels::Escape3*>(sel()->levelObjects[3].get())) << "the level's own class";
    shell().coins = 90;
    script(R"(
        wait 600
        click game1.gameMc.btnContinue
        wait 3000
        expect label game1.gameMc cong
    )");
    run("expect text game1.txtInfo levelComplete");
    run("expect hidden game1.mcHider");
    run("expect text game1.txtCoins 90");
    EXPECT_TRUE(onDisplay(art.get())) << "the level stays on its finish frame";
    EXPECT_EQ(shell().count("checkRFun"), 1);

    run("click game1.gameMc.Homebtn");
    EXPECT_FALSE(onDisplay(art.get()));
    run("expect text game1.txtInfo levelComplete");
    EXPECT_FALSE(std::filesystem::exists(progressPath()));
    EXPECT_EQ(sel()->numLevelCompleted, 16);
    // The finished level's file holds an empty game.
    rt::Storage storage(dataDir());
    auto saved = storage.read("917Vantor3.conf");
    ASSERT_EQ(saved.state, rt::Storage::ReadResult::Ok);
    EXPECT_FALSE(saved.data->has("saved"));
}

TEST_F(Return, SoundResetRestartsTheMusicWhenTheLevelPanelIsClosed) {
    play();
    art->setField("pausevar", true);
    rt::SoundSystem::instance().recording()->clear();
    sel()->soundreset();
    EXPECT_FALSE(art->field("pausevar").toBool());
    EXPECT_EQ(musicPlays(), std::vector<std::string>{"Esc_soundBg3"});
    EXPECT_FALSE(level->pausevar);
}

TEST_F(Return, SoundResetKeepsALevelPausedByItsOwnPanel) {
    play();
    run("click game1.gameMc.pausebut");
    run("expect frame game1.gameMc.pauseMc 2");
    level->pausevar = false;  // as if the shell's popup had come up over the open panel
    rt::SoundSystem::instance().recording()->clear();
    art->setField("pausevar", true);
    sel()->soundreset();
    EXPECT_TRUE(level->pausevar);
    EXPECT_TRUE(musicPlays().empty());
    EXPECT_TRUE(art->field("pausevar").toBool());
    int seconds = level->timeCount;
    run("wait 3000");
    EXPECT_EQ(level->timeCount, seconds) << "the play time stands still";
}

TEST_F(Return, SoundResetOnTheTitleDoesNothing) {
    run("expect label game1.gameMc start");
    art->setField("pausevar", true);
    rt::SoundSystem::instance().recording()->clear();
    sel()->soundreset();
    EXPECT_TRUE(art->field("pausevar").toBool());
    EXPECT_TRUE(musicPlays().empty());
}

TEST_F(Return, CallsWithNoLevelShownChangeNothing) {
    play();
    run("click game1.gameMc.Home_btn");
    sel()->rootcallfunction();
    sel()->soundreset();
    sel()->removeLevel();
    EXPECT_FALSE(onDisplay(art.get()));
    run("click game1.icon_clip1.a4");
    EXPECT_EQ(shell().chosen, 4);
}

}  // namespace

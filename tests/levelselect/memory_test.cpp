// What a level leaves behind on the grid: its movie, its sounds and its art's instances are
// given back when the player is on the grid again, and built again from the kept movie file
// on the next entry, which resumes the game as a reuse in the same grid run does.
#include "levelselect/stand_in_level.h"
#include "tests/levelselect/support.h"

namespace {

using lstest::SelectionTest;

// What the process holds, as the runtime counts it.
struct Held {
    std::size_t objects = 0;  // live display objects
    std::size_t movies = 0;   // movies in the movie set
    std::size_t soundBytes = 0;
};

Held held() {
    return {rt::DisplayObject::liveCount(), rt::MovieSet::instance().movies().size(),
            rt::SoundSystem::instance().cachedBytes()};
}

class LevelMemory : public SelectionTest {
protected:
    // What stays of a level on the grid: its art clip (the record in Main_gamearr) and its
    // level object.
    static constexpr std::size_t kRecordObjects = 2;

    void SetUp() override {
        SelectionTest::SetUp();
        // The stand-in plays every level here, whatever classes earlier tests of this process
        // registered, and their movies are gone.
        for (int n = 1; n <= levelselect::kLevels; ++n)
            rt::ClassRegistry::instance().add("Escape" + std::to_string(n), [n] { return levelselect::makeStandInLevel(n); });
        rt::MovieSet::instance().clear();
        start();
    }
    void enter(int level) {
        int page = (level - 1) / 2 + 1;
        for (int turns = 0; turns < 8 && sel()->clip("icon_clip1")->currentFrame() != page; ++turns)
            run(sel()->clip("icon_clip1")->currentFrame() < page ? "click game1.L2" : "click game1.L1");
        ASSERT_EQ(sel()->clip("icon_clip1")->currentFrame(), page);
        run("click game1.icon_clip1.a" + std::to_string(level));
        run("click game1.icon_clip2");
        ASSERT_TRUE(until([&] { return shownArt() && shownArt() == sel()->Temp_gamearr[level]; })) << "level " << level;
    }
    // Play into both rooms and the desk, then Home from the hall.
    void playAndLeave() {
        script(testsupport::kTitleToFirstRoom +
               "click game1.gameMc.zoom1\nexpect label game1.gameMc zoom1\nwait 600\n"
               "click game1.gameMc.downbtn\nexpect label game1.gameMc main1\n"
               "click game1.gameMc.main2\nexpect label game1.gameMc main2\nwait 1000\n"
               "click game1.gameMc.Home_btn\n");
        ASSERT_EQ(shownArt(), nullptr);
    }
    engine::EscapeEngine* level(int n) { return dynamic_cast<engine::EscapeEngine*>(sel()->levelObjects[n].get()); }
};

TEST_F(LevelMemory, TheGridAfterEachLevelHoldsWhatItHeldBefore) {
    frames(2);
    Held before = held();
    int played = 0;
    for (int n : {1, 3, 4, 2, 7, 16}) {
        SCOPED_TRACE("level " + std::to_string(n));
        enter(n);
        ASSERT_GT(held().movies, before.movies) << "the level's movie is loaded while it is shown";
        playAndLeave();
        ++played;
        Held now = held();
        EXPECT_EQ(now.movies, before.movies);
        EXPECT_EQ(now.soundBytes, before.soundBytes) << "the level's rendered sounds went with its movie";
        EXPECT_EQ(now.objects, before.objects + kRecordObjects * played);
        auto& art = sel()->Main_gamearr[n];
        ASSERT_TRUE(art) << "the record stays for this grid run";
        EXPECT_TRUE(art->released());
        EXPECT_EQ(art->numChildren(), 0);
        EXPECT_EQ(art->currentLabel(), "start");
    }
}

TEST_F(LevelMemory, ALevelGivenBackIsBuiltAgainAtOnceAndResumesItsGame) {
    enter(3);
    auto art = shownArt();
    auto obj = sel()->levelObjects[3];
    playAndLeave();
    level(3)->volumse = 0.25;  // a value the level keeps in memory only
    ASSERT_TRUE(art->released());

    int requests = server->requestCount();
    int ads = shell().count("funCalGoogleVideo");
    run("click game1.icon_clip2");
    EXPECT_EQ(shownArt(), art) << "shown at once: the same art clip";
    EXPECT_FALSE(art->released());
    EXPECT_EQ(sel()->levelObjects[3], obj);
    EXPECT_EQ(art->field("classInstance").object(), obj);
    EXPECT_EQ(server->requestCount(), requests) << "built from the kept file, not fetched";
    EXPECT_EQ(shell().count("funCalGoogleVideo"), ads);
    run("expect hidden mcLoadMC");
    EXPECT_EQ(held().movies, 2u) << "the main movie and the level's";
    script("expect label game1.gameMc start\nwait 600\nexpect visible game1.gameMc.btnContinue\n"
           "click game1.gameMc.btnContinue\nexpect label game1.gameMc main2\n");
    EXPECT_EQ(level(3)->volumse, 0.25) << "the level object was not made again";

    // Given back and taken back again as often as the player comes and goes.
    for (int round = 0; round < 3; ++round) {
        script("click game1.gameMc.main1\nexpect label game1.gameMc main1\nclick game1.gameMc.Home_btn\n");
        EXPECT_TRUE(art->released());
        EXPECT_EQ(held().movies, 1u);
        run("click game1.icon_clip2");
        script("wait 600\nclick game1.gameMc.btnContinue\nexpect label game1.gameMc main1\n"
               "click game1.gameMc.main2\nexpect label game1.gameMc main2\n");
    }
    EXPECT_EQ(server->requestCount(), requests);
}

// A kept file that does not read back as the level played (gone, changed) loads the level as
// on its first entry: the loading panel, its error and retry, a new level object reading the
// level file the way back wrote.
TEST_F(LevelMemory, AKeptFileThatCannotBeReadAgainLoadsTheLevelAgain) {
    enter(1);
    auto oldObj = sel()->levelObjects[1];
    playAndLeave();
    nettest::writeFile(packageDir() / "Escape1.movie", "{ not a movie any more");
    run("click game1.icon_clip2");
    EXPECT_EQ(sel()->Main_gamearr[1], nullptr) << "the record is forgotten";
    ASSERT_TRUE(until([&] {
        auto* retry = panel()->getChildByName("refresBtn");
        return retry && retry->visible();
    }));
    EXPECT_EQ(shownArt(), nullptr);

    nettest::writeFile(packageDir() / "Escape1.movie", lstest::levelMovieBytes(1));
    run("click mcLoadMC.refresBtn");
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    EXPECT_NE(sel()->levelObjects[1], oldObj);
    script("expect label game1.gameMc start\nwait 600\nclick game1.gameMc.btnContinue\n"
           "expect label game1.gameMc main2\n");
}

}  // namespace

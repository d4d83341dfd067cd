// The level selection inside the whole game: the package's main movie with the real shell,
// the packaged level movies and the content server's, played by driver scripts from the
// title to the levels and back.
#include <fstream>
#include <iterator>

#include "platform/movie/movie_file.h"
#include "platform/net/endpoints.h"
#include "shell/classes.h"
#include "shell/game_shell.h"
#include "platform/storage/storage.h"
#include "tests/support/level_file.h"
#include "tests/levelselect/support.h"
#include "tests/support/driver_steps.h"
#include "tests/support/whole_game.h"

namespace {

class Game : public testsupport::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        if (HasFatalFailure()) return;
        // The intro, then the title's continue: the menu with the grid.
        script("wait 4000\nclick Titlecontinue\nexpect frame game1 3");
    }
    void run(const std::string& line) { testsupport::runLine(*driver, line); }
    void script(const std::string& lines) { testsupport::runScript(*driver, lines); }
    shell::GameShell& gameShell() { return *dynamic_cast<shell::GameShell*>(session->root()); }
    levelselect::kestrin_35& sel() { return *dynamic_cast<levelselect::kestrin_35*>(session->root()->getChildByName("game1")); }

    // From the title of the level shown into its first room.
    void play() { script(testsupport::kTitleToFirstRoom); }
};

TEST_F(Game, EveryLevelOpensAndHomeReturnsToTheGrid) {
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        run("click game1.icon_clip1.a" + std::to_string(level));
        run("click game1.icon_clip2");
        if (level <= 2) run("expect visible mcLoadMC.LoaderBar1");
        run("wait 1500");
        run("expect label game1.gameMc start");
        run("expect hidden mcLoadMC");
        EXPECT_EQ(gameShell().currentGameMc1, level);
        EXPECT_EQ(gameShell().currentGameMc.lock(), sel().Temp_gamearr[level]);
        play();
        if (level == 11) run("wait 1200");  // its intro keeps every button off until it ends
        run("click game1.gameMc.Home_btn");
        run("expect missing game1.gameMc");
        run("expect hidden game1.mcHider");
        if (level % 2 == 0 && level < 16) run("click game1.L2");
    }
}

TEST_F(Game, FinishShowsTheCompletionTextAndTheFinishHomeLeaves) {
    // Level 16, saved once its last key reached the parrot, ends as soon as play shows the
    // parrot again; it stands on the last page.
    rt::Storage files(dir.path() / "data");
    ASSERT_TRUE(files.write("917Vantor16.conf", testsupport::savedGame("zoom33", {}, {"ladder_hit1", "key_hit3"}, 40)));
    for (int page = 1; page < 8; ++page) run("click game1.L2");
    run("click game1.icon_clip1.a16");
    run("click game1.icon_clip2");
    run("wait 1500");
    script(R"(
        wait 400
        click game1.gameMc.btnContinue
        wait 1000
        expect label game1.gameMc cong
        expect text game1.gameMc.score 25000
        expect text game1.txtInfo levelComplete
        click game1.gameMc.Homebtn
        expect missing game1.gameMc
        expect text game1.txtInfo levelComplete
        expect hidden game1.mcHider
    )");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / levelselect::kProgressFile));
}

// A waiting level (the start-up values never make one, so the test closes its lock) opened
// early through the shell's level-unlock panel.
class Unlock : public Game {
protected:
    void SetUp() override {
        Game::SetUp();
        sel().isWaitingTimeRemove_level[2] = false;
        run("click game1.icon_clip1.a2");
        run("expect visible game1.icon_clip2.mc.mcLock");
    }
};

TEST_F(Unlock, EnoughCoinsPayAndEnter) {
    gameShell().totalCoins = 130;
    run("click game1.icon_clip2");
    run("expect visible mcLevelSection");
    run("expect frame mcLevelSection 1");
    run("click mcLevelSection.btnConfirm");
    EXPECT_EQ(gameShell().totalCoins, 30);
    run("expect text game1.txtCoins 30");
    run("expect file KS1_4981sdsds.conf numLevelPlaying 2");
    run("expect file KS1_4981sdsds.conf isWaitingTimeRemove_level_2 true");
    run("wait 1500");
    run("expect label game1.gameMc start");
}

TEST_F(Unlock, TooFewCoinsOpenTheEarnPanelAndLoadNothing) {
    gameShell().totalCoins = 40;
    run("click game1.icon_clip2");
    run("expect frame mcLevelSection 2");
    run("click mcLevelSection.btnConfirm");
    run("expect hidden mcLevelSection");
    run("expect visible mcEarnCoins");
    EXPECT_EQ(gameShell().totalCoins, 40);
    run("expect missing game1.gameMc");
    EXPECT_EQ(sel().loader, nullptr);
}

TEST_F(Unlock, ClosingThePanelRefreshesTheCoinsOnly) {
    gameShell().totalCoins = 130;
    run("click game1.icon_clip2");
    gameShell().totalCoins = 125;
    run("click mcLevelSection.btnClose");
    run("expect text game1.txtCoins 125");
    run("expect visible game1.icon_clip2.mc.mcLock");
    EXPECT_EQ(sel().loader, nullptr);
}

TEST_F(Game, PausePopupResumeRestartsMusicUnlessTheLevelPanelIsOpen) {
    run("click game1.icon_clip2");
    run("wait 1500");
    play();
    auto level = std::dynamic_pointer_cast<engine::EscapeEngine>(sel().levelObjects[1]);
    auto* rec = rt::SoundSystem::instance().recording();
    ASSERT_TRUE(rec);
    auto musicStarts = [&] {
        int n = 0;
        for (auto& c : rec->calls()) n += c.kind == rt::RecordingBackend::Call::Kind::Play && c.name == "Esc_soundBg1";
        return n;
    };
    // The popup over the level, then continue: the music starts again.
    run("event deactivate");
    run("event activate");
    run("expect visible game1.*.continu");
    rec->clear();
    run("click game1.*.continu");
    EXPECT_EQ(musicStarts(), 1);
    EXPECT_FALSE(level->pausevar);

    // With the level's own pause panel open, the level stays paused and silent.
    run("click game1.gameMc.pausebut");
    level->pausevar = false;
    run("event deactivate");
    run("event activate");
    rec->clear();
    run("click game1.*.continu");
    EXPECT_EQ(musicStarts(), 0);
    EXPECT_TRUE(level->pausevar);
}

TEST_F(Game, InterstitialOverTheFirstEntryBringsThePopup) {
    run("click game1.L2");
    run("click game1.icon_clip1.a3");
    run("click game1.icon_clip2");
    run("expect label game1.gameMc start");
    EXPECT_EQ(session->simulatedServices()->log->count("ads", "showInterstitial"), 1);
    run("ad present");
    run("expect visible game1.*.continu");
    EXPECT_TRUE(sel().shownArtClip()->field("pausevar").toBool());
    run("ad dismiss");
    run("expect hidden game1.*.continu");
    EXPECT_FALSE(sel().shownArtClip()->field("pausevar").toBool());
    // A second entry in the same grid run asks for no interstitial.
    play();
    run("click game1.gameMc.Home_btn");
    run("click game1.icon_clip2");
    EXPECT_EQ(session->simulatedServices()->log->count("ads", "showInterstitial"), 1);
}

TEST_F(Game, AfterHomeNoPauseAndNoSave) {
    run("click game1.icon_clip2");
    run("wait 1500");
    play();
    run("click game1.gameMc.Home_btn");
    auto file = dir.path() / "data" / "917Vantor1.conf";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    run("event deactivate");
    run("event activate");
    run("wait 31000");
    EXPECT_FALSE(std::filesystem::exists(file)) << "no level is shown: nothing saves it";
    run("expect missing game1.*.continu");
}

TEST_F(Game, TileThenGridHomeRebuildsTheGrid) {
    run("click game1.icon_clip2");
    run("wait 1500");
    play();
    run("click game1.gameMc.Home_btn");
    // Before any menu game was chosen, the grid's Home does nothing.
    run("click game1.Homebtn");
    EXPECT_TRUE(sel().Main_gamearr[1]);
    run("click mcGame1");
    EXPECT_FALSE(sel().Main_gamearr[1]) << "the tile sends the clip through its frame 2";
    run("click game1.icon_clip2");
    run("wait 1500");
    run("expect label game1.gameMc start");
    play();
    run("click game1.gameMc.Home_btn");
    run("click game1.Homebtn");
    EXPECT_EQ(gameShell().selectedGameId, 1);
    EXPECT_FALSE(sel().Main_gamearr[1]);
    EXPECT_EQ(sel().currentFrame(), 3);
}

// The levels served from a folder of the test's own: the built movies, one replaced by a
// movie that is not that level's.
struct WrongMovie {
    const char* name;
    int level;
    std::function<std::string()> bytes;
    const char* reason;  // what the loading panel says
    friend void PrintTo(const WrongMovie& w, std::ostream* os) { *os << w.name; }
};

std::string builtMovie(int level) {
    std::ifstream in(std::filesystem::path(ESCAPE_SERVER_MOVIES_DIR) / rt::endpoints::movieFileName(level));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string builtMovieWithoutLabel(int level, const std::string& label) {
    std::string error;
    auto movie = rt::readMovieFile(std::filesystem::path(ESCAPE_SERVER_MOVIES_DIR) / rt::endpoints::movieFileName(level),
                                   error);
    EXPECT_TRUE(movie) << error;
    if (!movie) return "";
    for (auto& [id, symbol] : movie->symbols)
        if (auto* clip = std::get_if<rt::ClipDef>(&symbol->def))
            std::erase_if(clip->labels, [&](const auto& l) { return l.second == label; });
    return rt::writeMovie(*movie);
}

class WrongMovies : public Game, public ::testing::WithParamInterface<WrongMovie> {
protected:
    WrongMovies() {
        std::filesystem::copy(ESCAPE_SERVER_MOVIES_DIR, served());
        moviesDir = served();
    }
    std::filesystem::path served() const { return dir.path() / "movies"; }
    std::filesystem::path servedFile(int level) const { return served() / rt::endpoints::movieFileName(level); }
    void enter(int level) {
        for (int page = 1; page < (level + 1) / 2; ++page) run("click game1.L2");
        run("click game1.icon_clip1.a" + std::to_string(level));
        run("click game1.icon_clip2");
    }
    std::string loadPanelText(const char* name) { return session->root()->clip("mcLoadMC")->text(name)->text(); }
};

// Level 5's movie under level 3's or level 15's name once played as level 3 (Level 3's code
// on Level 5's art) or left level 15 on "add" for ever with Home covered; a level's own movie
// without a label its class goes to did the same. Each is refused when it loads: the error
// panel says what is wrong, and its retry loads the right movie once the server has it.
TEST_P(WrongMovies, AreRefusedWithTheReasonAndTheRetryLoadsTheLevel) {
    const WrongMovie& w = GetParam();
    nettest::writeFile(servedFile(w.level), w.bytes());
    enter(w.level);
    run("wait 1500");
    run("expect visible mcLoadMC.refresBtn");
    run("expect visible mcLoadMC.txtInfo1");
    EXPECT_EQ(loadPanelText("txtInfo"), w.reason);
    run("expect missing game1.gameMc");
    EXPECT_EQ(sel().levelObjects[w.level], nullptr);

    nettest::writeFile(servedFile(w.level), builtMovie(w.level));
    run("click mcLoadMC.refresBtn");
    run("wait 1500");
    run("expect hidden mcLoadMC");
    run("expect label game1.gameMc start");
    play();
    run("click game1.gameMc.Home_btn");
    run("expect missing game1.gameMc");
    run("expect hidden game1.mcHider");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WrongMovies,
    ::testing::Values(WrongMovie{"Level5AsLevel3", 3, [] { return builtMovie(5); },
                                 "the movie is \"Escape5\", not \"Escape3\""},
                      WrongMovie{"Level5AsLevel15", 15, [] { return builtMovie(5); },
                                 "the movie is \"Escape5\", not \"Escape15\""},
                      WrongMovie{"Level15WithoutItsPromo", 15, [] { return builtMovieWithoutLabel(15, "promo"); },
                                 "the art clip has no label \"promo\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

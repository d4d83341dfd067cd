// The built movies: every movie of the table is on disk where the game looks for it, reads
// back, and a level movie carries what the room engine expects of its art clip.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "levels/registry.h"
#include "art/lib/pieces.h"
#include "platform/net/endpoints.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/movie_limits.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace {

// Holds the built movie files and the art library that makes them to the contract the game relies
// on. The table tests compare the files on disk with what the reader, the writer and a fresh build
// give. The level tests then put a movie's main clip on a stage and walk its labelled frames,
// looking children up by path. The process-wide MovieSet is shared state, so a test that registers
// a movie there clears it before and after. The last tests build small movies from single pieces
// and need no file on disk.
std::filesystem::path builtFile(const art::MovieEntry& e) {
    return std::filesystem::path(e.destination == art::Destination::Package ? ESCAPE_BINARY_DIR "/package"
                                                                            : ESCAPE_SERVER_MOVIES_DIR) /
           e.file;
}

// Binary mode keeps the bytes as they are on disk, which the byte-for-byte comparisons need. A
// file that can't be opened gives an empty string, so the comparison fails instead of the helper.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BuiltMovies, EveryMovieIsWhereTheGameLooksAndReadsBack) {
    std::set<std::string> files;
    for (auto& e : art::movieTable(levels::levelMovies())) files.insert(e.file);
    EXPECT_TRUE(files.count("Main.movie"));
    // The names come from movieFileName, so the table can't drift from the naming function.
    for (int level = 1; level <= 16; ++level) EXPECT_TRUE(files.count(rt::endpoints::movieFileName(level))) << level;

    for (auto& e : art::movieTable(levels::levelMovies())) {
        SCOPED_TRACE(e.file);
        // Only the main movie and levels 1 and 2 ship in the package; any other table entry must
        // be marked for the server. Moving a level between the two means changing this line as
        // well.
        bool packaged = e.file == "Main.movie" || e.file == "Escape1.movie" || e.file == "Escape2.movie";
        EXPECT_EQ(e.destination, packaged ? art::Destination::Package : art::Destination::Server);
        std::string error;
        auto movie = rt::readMovieFile(builtFile(e), error);
        ASSERT_TRUE(movie) << error;
        // Writing the movie just read must give the same bytes, so a field that the reader drops
        // or alters shows up here.
        EXPECT_EQ(rt::writeMovie(*movie), readAll(builtFile(e))) << "the file reads back to every field it holds";
        EXPECT_TRUE(movie->check().empty());
        EXPECT_EQ(movie->width, 1280);
        EXPECT_EQ(movie->height, 800);
        EXPECT_EQ(movie->frameRate, 30);
        EXPECT_EQ(movie->name + ".movie", e.file);
        // The limits on hostile movies leave the game's own art ten times the room it needs.
        rt::MovieCost cost = rt::measure(*movie);
        EXPECT_LT(cost.displayObjects * 10, rt::kMaxDisplayObjects);
        // Nesting has the narrower margin: it must stay under a quarter of its limit, while the
        // other three costs stay under a tenth.
        EXPECT_LT(cost.nesting * 4, rt::kMaxClipNesting);
        EXPECT_LT(cost.soundSeconds * 10, rt::kMaxMovieSoundSeconds);
        EXPECT_LT(cost.soundBytes * 10, rt::kMaxMovieSoundBytes);
    }
}

// Two builds in one process must give equal bytes, so a build can't depend on a clock or on an
// unstable iteration order. The comparison with the disk then fails when the art code changed but
// the movie files were not built again.
TEST(BuiltMovies, BuildingIsDeterministic) {
    for (auto& e : art::movieTable(levels::levelMovies())) {
        SCOPED_TRACE(e.file);
        std::string once = rt::writeMovie(*e.build());
        EXPECT_EQ(rt::writeMovie(*e.build()), once);
        EXPECT_EQ(readAll(builtFile(e)), once) << "the file on disk is the current build";
    }
}

TEST(BuiltMovies, MainMoviePlaceholderHasTheShellFrames) {
    auto movie = art::buildMainMovie();
    // A symbol's definition is a variant; get_if gives null when the main symbol is not a clip,
    // and the assertion below stops the test before the pointer is used.
    auto* main = std::get_if<rt::ClipDef>(&movie->find(movie->mainSymbol)->def);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->className, "GameShell");
    EXPECT_EQ(main->frames, 4);
    EXPECT_EQ(main->frameOfLabel("Title"), 2);
    EXPECT_EQ(main->frameOfLabel("Levels"), 3);
}

// ---- the level contract --------------------------------------------------------------------

class LevelMovie : public ::testing::TestWithParam<int> {
protected:
    // Reads the level's movie from disk and puts its main clip on the stage. Googletest's fatal
    // assertions can't be used in a constructor, so a failed read is only recorded here; gameMc
    // then stays null and the test's first assertion stops it.
    LevelMovie() : runtime(1280, 800, 30) {
        runtime.setCatchUp(true);
        std::string error;
        for (auto& entry : art::movieTable(levels::levelMovies()))
            if (entry.file == rt::endpoints::movieFileName(GetParam())) movie = rt::readMovieFile(builtFile(entry), error);
        EXPECT_TRUE(movie) << error;
        // Drops whatever an earlier test left in the shared set, so that this level's movie is the
        // one registered.
        rt::MovieSet::instance().clear();
        if (!movie) return;
        rt::MovieSet::instance().add(movie);
        main = movie->instantiateClip(movie->mainSymbol);
        runtime.stage().addChild(main);
        if (auto* art = main->clip("gamecontainer.gameMc")) gameMc = art->self<rt::MovieClip>();
    }
    ~LevelMovie() override { rt::MovieSet::instance().clear(); }

    // Gives null both when the path leads nowhere and when it leads to another type, so asserting
    // on the result checks presence and type together. The lookup sees the frame gameMc is on, so
    // go to the right label first.
    rt::MovieClip* clip(const std::string& path) const { return dynamic_cast<rt::MovieClip*>(gameMc->find(path)); }
    rt::TextField* text(const std::string& path) const { return dynamic_cast<rt::TextField*>(gameMc->find(path)); }

    // Declared first and therefore destroyed last: the clips below are released while the runtime
    // and its stage still exist.
    rt::Runtime runtime;
    rt::MoviePtr movie;
    rt::MovieClipPtr main;
    rt::MovieClipPtr gameMc;
};

TEST_P(LevelMovie, CarriesTheLabelsAndNamedChildrenOfTheEngine) {
    ASSERT_TRUE(gameMc);
    EXPECT_EQ(movie->name, "Escape" + std::to_string(GetParam()));
    for (const char* label : {"add", "start", "inst", "game", "main1", "cong"})
        EXPECT_GT(gameMc->frameOfLabel(label), 1) << label << " (frame 1 stays free)";
    // The clip rests on frame 1, which must carry no label of its own.
    EXPECT_EQ(gameMc->currentFrameLabel(), "");

    gameMc->gotoAndStop("start");
    for (const char* name : {"btnPlay", "btnContinue"}) {
        ASSERT_TRUE(clip(name)) << name;
        EXPECT_GE(clip(name)->totalFrames(), 1);
    }
    gameMc->gotoAndStop("inst");
    ASSERT_TRUE(clip("backbtn"));

    // The flight clip is the one the level's engine flies ("_tween" for a stand-in).
    std::string flight = "_tween";
    // A level without a registered entry keeps the default name. For a registered one, a level
    // object is made just to ask which clip it flies.
    if (const auto* entry = levels::registered(GetParam())) flight = entry->make()->flightClipName();
    const std::string hud[] = {"pauseMc", "mcNewGameInfo", "btnMute", "pausebut", "WalkThroughMc", "Home_btn",
                               "commentMc", "mcMoreGames", "_soundmc", "_mcScrollbar", "mcContent.mcContainer", flight};
    gameMc->gotoAndStop("game");
    // Filled in the order of hud, so index i means the same clip in both; the view loop below
    // depends on that.
    std::vector<rt::DisplayObject*> atGame;
    for (const std::string& name : hud) {
        ASSERT_TRUE(clip(name)) << name;
        atGame.push_back(clip(name));
    }
    ASSERT_TRUE(text("timeText"));
    ASSERT_TRUE(text("txtObject"));
    for (int n = 1; n <= 34; ++n) ASSERT_TRUE(clip("mcContent.mcContainer.i" + std::to_string(n))) << n;
    for (const char* name : {"bgsoundBtn", "musicMc", "effectsoundBtn", "effectMc"})
        EXPECT_GE(clip(std::string("_soundmc.") + name)->totalFrames(), 2) << name;
    ASSERT_TRUE(clip("_soundmc.volumeslider.mc"));
    EXPECT_EQ(clip("_soundmc.volumeslider.mc")->x(), 0) << "the knob is authored at the left end";
    ASSERT_TRUE(clip("_soundmc._closeBtn"));
    // value_or turns a missing clip window into an empty rectangle, so the comparison fails
    // cleanly where reading an empty optional would not.
    EXPECT_EQ(clip("mcContent")->clipRect().value_or(rt::Rect{}), (rt::Rect{0, 0, 120, 800})) << "the bar's window is 800 px high";

    auto* pause = clip("pauseMc");
    EXPECT_FALSE(pause->find("MC")) << "frame 1 is the closed panel";
    pause->gotoAndStop(2);
    EXPECT_TRUE(pause->find("MC"));

    // The heads-up set stays the same objects through every view.
    int views = 0;
    for (auto& [frame, view] : gameMc->labels()) {
        // rfind with position 0 is a prefix test: labels such as main1 and zoom1 pass, while
        // start, inst, game and cong are skipped.
        if (view.rfind("main", 0) != 0 && view.rfind("zoom", 0) != 0 && view.rfind("iner", 0) != 0) continue;
        ++views;
        gameMc->gotoAndStop(view);
        ASSERT_EQ(gameMc->currentFrameLabel(), view);
        // Addresses are compared, not names: a clip created anew for a view would still be found
        // by its name, but would have lost the state and listeners set on the old one.
        for (size_t i = 0; i < std::size(hud); ++i) EXPECT_EQ(clip(hud[i]), atGame[i]) << hud[i] << " in " << view;
    }
    // Without a matching label the loop above would check nothing and still pass.
    EXPECT_GE(views, 1);

    gameMc->gotoAndStop("cong");
    EXPECT_TRUE(clip("playagnbtn"));
    EXPECT_TRUE(clip("Homebtn"));
    EXPECT_TRUE(text("score"));
    EXPECT_FALSE(clip("pauseMc")) << "the heads-up set ends with the views";

    for (std::string sound : {"Esc_arrowsnd", "Esc_itemcollect", "Esc_click"}) EXPECT_TRUE(movie->sound(sound)) << sound;
    // The background sound carries the level's number, as in Esc_soundBg3 for level 3; the three
    // effect names are the same in all levels.
    EXPECT_TRUE(movie->sound("Esc_soundBg" + std::to_string(GetParam())));
}

// Range leaves out its end, so this runs levels 1 to 16.
INSTANTIATE_TEST_SUITE_P(Levels, LevelMovie, ::testing::Range(1, 17));

// A click on a hotspot is taken by the hotspot itself, so navigation sees its name.
TEST(PlaceholderLevel, HotspotsAreTheTargetsOfTheirClicks) {
    rt::Runtime runtime(1280, 800, 30);
    auto movie = art::buildEscapePlaceholder(3);
    rt::MovieSet::instance().clear();
    rt::MovieSet::instance().add(movie);
    auto main = movie->instantiateClip(movie->mainSymbol);
    // The hit test below goes through the runtime's stage, so the clip has to be on it first.
    runtime.stage().addChild(main);
    auto* gameMc = main->clip("gamecontainer.gameMc");
    ASSERT_TRUE(gameMc);
    struct Case {
        const char* view;
        const char* hotspot;
    };
    for (Case c : {Case{"main1", "zoom1"}, Case{"main1", "main2"}, Case{"main2", "main1"}, Case{"zoom1", "downbtn"}}) {
        SCOPED_TRACE(c.hotspot);
        gameMc->gotoAndStop(c.view);
        auto* spot = gameMc->find(c.hotspot);
        ASSERT_TRUE(spot);
        // Bounds are taken in stage coordinates, the ones targetAt expects. A hotspot at x 100
        // with width 60 is probed at x 130.
        rt::Rect r = spot->bounds(&runtime.stage());
        auto* target = runtime.targetAt(r.x + r.width / 2, r.y + r.height / 2);
        ASSERT_TRUE(target);
        // A label or picture inside the hotspot that took the click itself, or a neighbour lying
        // over its centre, would come back under another name.
        EXPECT_EQ(target->name(), c.hotspot);
        EXPECT_TRUE(target->buttonMode());
    }
    rt::MovieSet::instance().clear();
}

// ---- pieces ---------------------------------------------------------------------------------

std::string captionOf(rt::MovieClip& clip) {
    std::string out;
    // Joins the text of the direct children only, in child order; text inside nested clips is not
    // seen.
    for (auto& c : clip.children())
        if (auto* t = dynamic_cast<rt::TextField*>(c.get())) out += t->text();
    return out;
}

TEST(ArtPieces, FramesShowWhatTheyStandFor) {
    rt::Runtime runtime(1280, 800, 30);
    art::MovieBuilder mb("Pieces");
    // Frames count from 1 but digits from 0, so frame 8 shows 7.
    auto dial = art::digitDial(mb, "dial", 10);
    // Only picture 3 is given a name, so frame 3 reads "i3 key" and frame 5 falls back to its
    // number alone.
    auto strip = art::objectStrip(mb, "strip", 5, {{3, "key"}});
    auto root = mb.clip("root", 1);
    // Three dials named n1 to n3 start at x 100 and stand 90 apart, which puts n3 at 280.
    art::dialRow(root, dial, "n", 3, 100, 50, 90);
    auto movie = mb.finish("root");

    auto d = movie->instantiateClip(dial);
    EXPECT_EQ(d->totalFrames(), 10);
    EXPECT_EQ(captionOf(*d), "0");
    d->gotoAndStop(8);
    EXPECT_EQ(captionOf(*d), "7");

    auto s = movie->instantiateClip(strip);
    EXPECT_EQ(s->numChildren(), 0) << "frame 1 is the empty picture";
    s->gotoAndStop(3);
    EXPECT_EQ(captionOf(*s), "i3 key");
    s->gotoAndStop(5);
    EXPECT_EQ(captionOf(*s), "i5");

    auto r = movie->instantiateClip("root");
    auto* n3 = dynamic_cast<rt::MovieClip*>(r->find("n3"));
    ASSERT_TRUE(n3);
    EXPECT_EQ(n3->x(), 100 + 2 * 90);
    EXPECT_EQ(n3->y(), 50);
    EXPECT_EQ(n3->totalFrames(), 10);
    EXPECT_TRUE(n3->buttonMode());
}

TEST(ArtPieces, AnOpeningRestsOnItsFirstFramePlaysFromA1AndStopsOpen) {
    rt::Runtime runtime(1280, 800, 30);
    runtime.setCatchUp(true);
    art::MovieBuilder mb("Pieces");
    auto id = art::opening(mb, "drawer", 6).id();
    auto movie = mb.finish(id);
    auto clip = movie->instantiateClip(id);
    runtime.stage().addChild(clip);
    // A clip that did not stop itself would have left frame 1 after these steps.
    for (int i = 0; i < 3; ++i) runtime.stepFrame();
    EXPECT_EQ(clip->currentFrame(), 1) << "stopped on its start frame";
    EXPECT_EQ(clip->frameOfLabel("a1"), 2);
    clip->gotoAndPlay("a1");
    // From a1 on frame 2 to frame 6 takes four steps; the surplus would carry a clip that doesn't
    // stop past its end.
    for (int i = 0; i < 10; ++i) runtime.stepFrame();
    EXPECT_EQ(clip->currentFrame(), 6) << "stopped open on its last frame";
}

TEST(ArtPieces, AnAuthoringMistakeIsCaughtAtBuildTime) {
    art::MovieBuilder mb("Broken");
    auto root = mb.clip("root", 2);
    // Neither the unknown symbol nor the label on frame 5 of a two-frame clip is expected to throw
    // here; finish reports them, so symbols may be placed before they are defined.
    root.place("missing").name("ghost");
    root.label(5, "beyond");
    EXPECT_THROW(mb.finish("root"), std::logic_error);
    // A second clip under an id already taken is refused at once, without waiting for finish.
    EXPECT_THROW(mb.clip("root"), std::logic_error);
}

}  // namespace

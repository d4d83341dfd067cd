// Loading a level: the packaged bar and its frame 41, a download with its percentage, refused,
// broken, unusable and hung downloads with the retry, and the bind and reuse of a level
// within one grid run.
#include "levelselect/stand_in_level.h"
#include "tests/levelselect/support.h"

namespace {

using escape_server::Fault;
using lstest::SelectionTest;

// A level the selection knows only by the engine's interface: it records what it is asked.
class InterfaceLevel : public rt::MovieClip, public engine::RunningLevel {
public:
    // Keeps what the selection passes in, so a test can compare it with the shown art and the
    // session's root.
    void init(const std::shared_ptr<rt::MovieClip>& a, rt::DisplayObject* r) override {
        art = a;
        root = r;
    }
    void saveData() override { ++saves; }
    void stopPlayTimer() override { ++timerStops; }
    // Left empty because no test here counts pauses or music; only saves and timer stops are
    // checked.
    void keepPaused() override {}
    void resumeMusic() override {}
    std::shared_ptr<rt::MovieClip> art;
    // A plain pointer that owns nothing, unlike the art, which the level holds by a shared
    // pointer.
    rt::DisplayObject* root = nullptr;
    int saves = 0;
    int timerStops = 0;
};

// Level 3's class replaced for one test; the stand-in comes back after it.
class Level3Class {
public:
    // Adding a factory under a name already registered must replace the former one. Declare the
    // object before the level is entered, since the class is made during the load.
    explicit Level3Class(rt::ClassRegistry::Factory f) { rt::ClassRegistry::instance().add("Escape3", std::move(f)); }
    ~Level3Class() {
        rt::ClassRegistry::instance().add("Escape3", [] { return levelselect::makeStandInLevel(3); });
    }
};

// The grid is already started when a test begins, with nothing chosen and no load under way.
class Loading : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        start();
    }
    // Chooses a level on its page and presses the selected-level clip.
    void enter(int level) {
        // Two levels lie on a page: level 3 gives (3 - 1) / 2 + 1 = 2 and level 16 gives 15 / 2 +
        // 1 = 8. One loop below pages forward and the other back, so a test may call this from
        // whatever page the grid is on.
        int page = (level - 1) / 2 + 1;
        while (sel()->clip("icon_clip1")->currentFrame() < page) run("click game1.L2");
        while (sel()->clip("icon_clip1")->currentFrame() > page) run("click game1.L1");
        run("click game1.icon_clip1.a" + std::to_string(level));
        run("click game1.icon_clip2");
    }
    // The null test comes first because an empty array entry would otherwise equal a missing art
    // clip and count as shown.
    bool shown(int level) { return shownArt() && shownArt() == sel()->Temp_gamearr[level]; }
    bool errorShown() {
        // The button is looked up anew at each call and may be absent, which counts as no error.
        auto* retry = panel()->getChildByName("refresBtn");
        return retry && retry->visible();
    }
    // The level's own Home button during play: Play, the instructions' back, then Home.
    void leaveFromPlay() {
        script(testsupport::kTitleToFirstRoom + "click game1.gameMc.Home_btn\n");
    }
    rt::TextField* panelText(const char* name) { return panel()->text(name); }
};

// A packaged level is not read at once: the entry makes the loader and starts the bar, and the
// bar's arrival at frame 41 starts the load. The percentage bar and its text belong to downloads
// and stay hidden.
TEST_F(Loading, PackagedLevelLoadsWhenTheBarReachesFrame41) {
    run("press game1.icon_clip2");
    run("release");
    run("expect visible game1.mcHider");
    run("expect visible game1.loadimg");
    run("expect visible mcLoadMC");
    run("expect visible mcLoadMC.LoaderBar1");
    run("expect hidden mcLoadMC.LoaderBar");
    run("expect hidden mcLoadMC.txtInfo");
    EXPECT_EQ(shell().count("funCalGoogleVideo"), 1);
    auto* bar = panel()->clip("LoaderBar1");
    ASSERT_TRUE(sel()->loader);
    // The bar plays from frame 2; the load waits for frame 41.
    while (bar->currentFrame() < 40) {
        EXPECT_FALSE(sel()->loader->loading()) << "at bar frame " << bar->currentFrame();
        frames(1);
    }
    // The bar now stands on frame 40, the last one at which nothing may be loading; the next frame
    // is the boundary.
    EXPECT_FALSE(sel()->loader->loading());
    frames(1);
    EXPECT_EQ(bar->currentFrame(), 41);
    // A packaged file may be finished within the same frame, so either state proves that the load
    // has started.
    EXPECT_TRUE(sel()->loader->loading() || shownArt());
    ASSERT_TRUE(until([&] { return shown(1); }));
    run("expect hidden mcLoadMC");
    run("expect hidden game1.loadimg");
}

TEST_F(Loading, ShownLevelLiesAboveTheGridWithThePopupOnTop) {
    enter(1);
    ASSERT_TRUE(until([&] { return shown(1); }));
    auto art = shownArt();
    auto obj = std::dynamic_pointer_cast<engine::EscapeEngine>(sel()->levelObjects[1]);
    ASSERT_TRUE(obj);
    // The level object and its art point at each other: gameMc leads to the art, and the art's
    // classInstance leads back to the object.
    EXPECT_EQ(obj->gameMc, art);
    EXPECT_EQ(art->field("classInstance").object(), obj);
    EXPECT_FALSE(art->field("pausevar").toBool());
    // The type is checked as well, because a field that was not set could also read as false.
    EXPECT_TRUE(art->field("pausevar").isBool());
    EXPECT_EQ(shell().shownLevel(), art);
    EXPECT_EQ(obj->parent(), sel());
    int artAt = sel()->childIndex(art.get());
    // Art below the cover would be hidden and cut off from presses, so its index must be higher.
    EXPECT_GT(artAt, sel()->childIndex(sel()->getChildByName("mcHider")));
    // The popup has to be the last child with the art directly beneath it; anything put in above
    // the popup could cover its continue button.
    EXPECT_EQ(sel()->childIndex(shell().popup.get()), sel()->numChildren() - 1);
    EXPECT_EQ(sel()->childIndex(shell().popup.get()), artAt + 1);
    EXPECT_DOUBLE_EQ(shell().popup->x(), 395.35);
    EXPECT_DOUBLE_EQ(shell().popup->y(), 246.85);
    // "add" led to the title.
    run("expect label game1.gameMc start");
}

TEST_F(Loading, DownloadShowsItsPercentage) {
    // The body stops after its first part, so the bar shows a step between 1 and 100.
    std::size_t size = lstest::levelMovieBytes(3).size();
    // Half the body arrives before the pause, so the text settles at 50% and the bar, whose frame
    // follows the percentage, at frame 50.
    server->setFault({Fault::Kind::Pause, 0, 404, size / 2});
    enter(3);
    run("expect visible mcLoadMC.LoaderBar");
    run("expect visible mcLoadMC.txtInfo");
    run("expect hidden mcLoadMC.LoaderBar1");
    EXPECT_TRUE(sel()->loader->loading()) << "a download starts at once";
    ASSERT_TRUE(until([&] { return panelText("txtInfo")->text() == "50%"; }));
    EXPECT_EQ(panel()->clip("LoaderBar")->currentFrame(), 50);
    run("expect visible mcLoadMC");
    server->resume();
    ASSERT_TRUE(until([&] { return shown(3); }));
    run("expect hidden mcLoadMC");
    // The bar is rewound for the next load while the text keeps its last value, so a hidden panel
    // can still hold 100%.
    EXPECT_EQ(panel()->clip("LoaderBar")->currentFrame(), 1);
    EXPECT_EQ(panelText("txtInfo")->text(), "100%");
}

TEST_F(Loading, DownloadOfUnknownSizeKeepsItsBarWithinRange) {
    // Pausing with none of the body sent keeps the load open while the test hands in a progress
    // event of its own.
    server->setFault({Fault::Kind::Pause, 0, 404, 0});
    enter(3);
    rt::ProgressEvent e(rt::events::Progress);
    e.bytesLoaded = 5e6;
    // With a total of 0 no percentage can be worked out, so the handler has to count kilobytes
    // instead: 5000000 / 1024 is 4882, shown as "4882 KB".
    e.bytesTotal = 0;
    sel()->loaderOnProgress(e);
    int frame = panel()->clip("LoaderBar")->currentFrame();
    EXPECT_GE(frame, 1);
    EXPECT_LE(frame, 99);
    EXPECT_EQ(panelText("txtInfo")->text(), std::to_string(5000000 / 1024) + " KB");
    EXPECT_TRUE(panel()->visible()) << "only completion ends a download of unknown size";
    server->resume();
    ASSERT_TRUE(until([&] { return shown(3); }));
}

// One way for a download to go wrong. The arrange function gets both the server, to set a fault on
// its answers, and the folder it serves, to replace the movie file.
struct BadDownload {
    const char* name;
    std::function<void(escape_server::ContentServer&, const std::filesystem::path& movies)> arrange;
    // What the panel says is wrong with a movie that is not the level's ("" for a download
    // that failed: the error text says it).
    const char* reason = "";
    // Lets a failing case be printed by its name, since the struct holds a function that has no
    // readable form.
    friend void PrintTo(const BadDownload& b, std::ostream* os) { *os << b.name; }
};

class BadDownloads : public Loading, public ::testing::WithParamInterface<BadDownload> {};

TEST_P(BadDownloads, ShowTheErrorAndRetrySucceeds) {
    // The fault must be in place before the entry, because a download starts as soon as the level
    // is entered.
    GetParam().arrange(*server, serverDir());
    enter(3);
    ASSERT_TRUE(until([&] { return errorShown(); }));
    run("expect visible mcLoadMC");
    run("expect visible mcLoadMC.txtInfo1");
    EXPECT_EQ(panelText("txtInfo1")->text(), "The level could not be loaded. Check the connection and retry.");
    EXPECT_EQ(panelText("txtInfo")->text(), GetParam().reason) << "no percentage of the failed load";
    EXPECT_EQ(panel()->clip("LoaderBar")->currentFrame(), 1);
    // The cover stays up after a failure, so the grid cannot be used while the retry is offered.
    run("expect visible game1.mcHider");
    EXPECT_EQ(shownArt(), nullptr);
    EXPECT_EQ(sel()->levelObjects[3], nullptr) << "nothing is bound from a bad movie";

    // A retry that fails again shows the text and the button again.
    int before = server->requestCount();
    // The request count is read before the press; its growth shows that the retry really asked the
    // server again and did not just repeat the old error.
    run("click mcLoadMC.refresBtn");
    EXPECT_GT(server->requestCount(), before);
    ASSERT_TRUE(until([&] { return errorShown(); }));

    // The same address, once it serves the movie.
    server->clearFault();
    // A case spoils either the server's answers or the served file, so both are put right here;
    // restoring the one that was not touched does no harm.
    nettest::writeFile(serverDir() / "Escape3.movie", lstest::levelMovieBytes(3));
    run("click mcLoadMC.refresBtn");
    run("expect hidden mcLoadMC.refresBtn");
    run("expect hidden mcLoadMC.txtInfo1");
    ASSERT_TRUE(until([&] { return shown(3); }));
    run("expect hidden mcLoadMC");
    run("expect label game1.gameMc start");
}

// Builds level 3's movie with one thing missing. The word "gameMc" takes away the art clip's name;
// any other word is taken as a label to remove.
rt::MoviePtr movieWithout(const std::string& what) {
    auto m = art::buildEscapePlaceholder(3);
    // A reference into the movie's own symbol, so renaming its placements changes the movie that
    // is returned.
    auto& main = std::get<rt::ClipDef>(m->symbols.at(m->mainSymbol)->def);
    if (what == "gameMc") {
        // Every placement of the main clip is renamed. The art is still in the movie, but a search
        // for it by name finds nothing.
        for (auto& p : main.placements) p.name = "somethingElse";
        return m;
    }
    // Take one label off the art clip.
    for (auto& [id, s] : m->symbols) {
        auto* c = std::get_if<rt::ClipDef>(&s->def);
        if (!c) continue;
        // The label goes from whichever clips carry it. A word that no clip has as a label would
        // leave the movie whole, and the case would then load without an error.
        std::erase_if(c->labels, [&](auto& l) { return l.second == what; });
    }
    return m;
}

// A level whose main clip would expand to ten million display objects: eight clips, each
// placing the next ten times.
rt::MoviePtr explodingLevel() {
    auto m = art::buildEscapePlaceholder(3);
    for (int i = 0; i < 8; ++i) {
        rt::ClipDef clip;
        // The last clip, fan7, stays empty and ends the chain; without the i < 7 test it would
        // place a fan8 that is not defined. From fan0 to fan6 seven steps multiply by ten, so 70
        // placements in the file stand for 10^7 copies of fan7.
        for (int n = 0; i < 7 && n < 10; ++n) {
            rt::Placement p;
            p.depth = n;
            p.symbol = "fan" + std::to_string(i + 1);
            clip.placements.push_back(p);
        }
        m->add("fan" + std::to_string(i), clip);
    }
    rt::Placement top;
    top.depth = 1000000;  // above the level's own art
    top.symbol = "fan0";
    // Hung on the main clip, so the whole chain belongs to what the level would show.
    std::get<rt::ClipDef>(m->symbols.at(m->mainSymbol)->def).placements.push_back(top);
    return m;
}

// The cases without a reason expect an empty txtInfo; the others name the first thing found wrong
// with a movie that could be read. The case name becomes part of the test name, so it must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadDownloads,
    ::testing::Values(
        BadDownload{"Refused", [](auto& server, auto&) { server.setFault({Fault::Kind::Status, 0, 404}); }},
        BadDownload{"ServerError", [](auto& server, auto&) { server.setFault({Fault::Kind::Status, 0, 500}); }},
        BadDownload{"NotAMovie", [](auto& server, auto&) { server.setFault({Fault::Kind::Garbage}); }},
        BadDownload{"Truncated", [](auto& server, auto&) { server.setFault({Fault::Kind::Truncated}); }},
        BadDownload{"NoArtClip",
                    [](auto&, auto& movies) {
                        nettest::writeFile(movies / "Escape3.movie", rt::writeMovie(*movieWithout("gameMc")));
                    },
                    "the movie has no clip gamecontainer.gameMc"},
        BadDownload{"NoCongLabel",
                    [](auto&, auto& movies) {
                        nettest::writeFile(movies / "Escape3.movie", rt::writeMovie(*movieWithout("cong")));
                    },
                    "the art clip has no label \"cong\""},
        BadDownload{"AnotherLevelsMovie",
                    [](auto&, auto& movies) { nettest::writeFile(movies / "Escape3.movie", lstest::levelMovieBytes(5)); },
                    "the movie is \"Escape5\", not \"Escape3\""},
        BadDownload{"AnotherLevelsArt",
                    [](auto&, auto& movies) {
                        // Its own name, but it shows level 5's timeline.
                        auto m = art::buildEscapePlaceholder(5);
                        // With the right name the movie passes the name check that stops the case
                        // above, so the check on the timeline it shows has to catch it.
                        m->name = "Escape3";
                        nettest::writeFile(movies / "Escape3.movie", rt::writeMovie(*m));
                    },
                    "the movie shows \"Escape5.timeline\", not \"Escape3.timeline\""},
        BadDownload{"PastAMovieLimit",
                    [](auto&, auto& movies) {
                        // The file can be written, but the movie is refused for its size once
                        // expanded. No reason is given for this case, so the panel shows just the
                        // general error text.
                        nettest::writeFile(movies / "Escape3.movie", rt::writeMovie(*explodingLevel()));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 5's movie served as Escape3.movie is refused before it joins the movies in play: on the
// grid, level 5's own movie was given back with its record kept, and no stray "Escape5" stands in
// for it when level 5 is entered again.
TEST_F(Loading, AnotherLevelsMovieLeavesThatLevelsOwnMovieInPlace) {
    // Level 5 is entered and left first, so that it has a level object which the refused movie
    // could disturb.
    enter(5);
    ASSERT_TRUE(until([&] { return shown(5); }));
    leaveFromPlay();
    auto isLevel5 = [](const rt::MoviePtr& m) { return m->name == "Escape5"; };
    // A reference to the live list, so the count below sees the movies as they stand after the
    // failed load.
    auto& movies = rt::MovieSet::instance().movies();
    ASSERT_NE(sel()->levelObjects[5], nullptr);

    nettest::writeFile(serverDir() / "Escape3.movie", lstest::levelMovieBytes(5));
    enter(3);
    ASSERT_TRUE(until([&] { return errorShown(); }));
    // Zero covers both: level 5's own movie was released on leaving, and the refused one was not
    // added.
    EXPECT_EQ(std::count_if(movies.begin(), movies.end(), isLevel5), 0);
    EXPECT_EQ(sel()->levelObjects[3], nullptr);
    // The refusal must leave level 5's object from the first visit alone, although the movie
    // carried level 5's name.
    EXPECT_NE(sel()->levelObjects[5], nullptr);
}

// A server that does not answer gives no error by itself, so the panel first shows none; the
// time-out has to lead to the same retry as a refused download.
TEST_F(Loading, HungDownloadEndsInTheErrorPathAfterTheTimeOut) {
    server->setFault({Fault::Kind::Hang});
    enter(3);
    EXPECT_FALSE(errorShown());
    // The platform's time-out runs on the game clock.
    run("wait 21000");
    ASSERT_TRUE(until([&] { return errorShown(); }));
    run("expect visible game1.mcHider");
    server->clearFault();
    server->resume();
    run("click mcLoadMC.refresBtn");
    ASSERT_TRUE(until([&] { return shown(3); }));
}

TEST_F(Loading, FailedPackagedLoadRetriesTheSameFile) {
    // Removing the file from the package makes the load fail without the server. It is put back
    // before the retry, which must read the same path again.
    std::filesystem::remove(packageDir() / "Escape2.movie");
    enter(2);
    ASSERT_TRUE(until([&] { return errorShown(); }));
    nettest::writeFile(packageDir() / "Escape2.movie", lstest::levelMovieBytes(2));
    run("click mcLoadMC.refresBtn");
    ASSERT_TRUE(until([&] { return shown(2); }));
}

TEST_F(Loading, SameLevelTwiceInAGridRunIsShownFromMemory) {
    enter(3);
    ASSERT_TRUE(until([&] { return shown(3); }));
    // Holding the art and the object keeps them alive, so equal pointers later mean the same
    // objects and not new ones at a reused address.
    auto art = shownArt();
    auto obj = sel()->levelObjects[3];
    leaveFromPlay();
    EXPECT_EQ(shownArt(), nullptr);
    EXPECT_FALSE(onDisplay(art.get()));
    EXPECT_TRUE(onDisplay(obj.get())) << "the level object stays the selection's child";

    // Both counters are read after leaving, so any request or ad call beyond them would come from
    // the second entry.
    int requests = server->requestCount();
    int ads = shell().count("funCalGoogleVideo");
    run("click game1.icon_clip2");
    // Checked straight after the press, without until: a level kept in memory needs no load and
    // must appear in the same step.
    EXPECT_TRUE(shown(3)) << "shown at once";
    EXPECT_EQ(shownArt(), art);
    EXPECT_EQ(sel()->levelObjects[3], obj);
    EXPECT_EQ(server->requestCount(), requests);
    EXPECT_EQ(shell().count("funCalGoogleVideo"), ads);
    run("expect hidden mcLoadMC");
    EXPECT_EQ(shell().shownLevel(), art);
    run("expect label game1.gameMc start");
    EXPECT_EQ(sel()->childIndex(shell().popup.get()), sel()->numChildren() - 1);
}

TEST_F(Loading, AfterAGridRebuildTheLevelLoadsAgainWithANewObject) {
    enter(3);
    ASSERT_TRUE(until([&] { return shown(3); }));
    // The old art and object are held so that their addresses cannot be reused, which makes the
    // inequalities at the end reliable.
    auto oldArt = shownArt();
    auto oldObj = sel()->levelObjects[3];
    leaveFromPlay();
    run("click game1.Homebtn");  // the grid frame runs again
    // The rebuild empties the record of loaded art but leaves the level object, so the entry below
    // has to load the movie again.
    EXPECT_EQ(sel()->Main_gamearr[3], nullptr);
    EXPECT_TRUE(onDisplay(oldObj.get())) << "replaced only when level 3 is bound again";

    int requests = server->requestCount();
    enter(3);
    ASSERT_TRUE(until([&] { return shown(3); }));
    EXPECT_GT(server->requestCount(), requests);
    // One call for the first load and one for the load after the rebuild.
    EXPECT_EQ(shell().count("funCalGoogleVideo"), 2);
    EXPECT_NE(sel()->levelObjects[3], oldObj);
    EXPECT_NE(shownArt(), oldArt);
    // Binding the new object must take the old one off the display, or two objects for level 3
    // would run side by side.
    EXPECT_FALSE(onDisplay(oldObj.get()));
    EXPECT_TRUE(onDisplay(sel()->levelObjects[3].get()));
}

TEST_F(Loading, TheLevelIsMadeBoundAndTakenOffThroughItsInterface) {
    // Declared before the entry, because the factory is asked for the level's object while the
    // load is being bound.
    Level3Class made([] { return std::make_shared<InterfaceLevel>(); });
    enter(3);
    ASSERT_TRUE(until([&] { return shown(3); }));
    auto art = shownArt();
    auto* level = dynamic_cast<InterfaceLevel*>(sel()->levelObjects[3].get());
    ASSERT_NE(level, nullptr) << "a level that is no room engine is still the level";
    EXPECT_EQ(level->art, art);
    EXPECT_EQ(level->root, session->root());
    EXPECT_TRUE(onDisplay(level));
    EXPECT_EQ(art->field("classInstance").object().get(), level);
    // The selection finds the level through the interface, so a class that is no EscapeEngine must
    // come back here too.
    EXPECT_EQ(sel()->runningLevel(3), level);

    // This level has no Home button of its own, so the test sets the flag and makes the call that
    // takes a level off.
    art->setField("removegame", true);
    sel()->rootcallfunction();
    // Exactly one save and one timer stop: leaving must neither skip these calls nor repeat them.
    EXPECT_EQ(level->saves, 1);
    EXPECT_EQ(level->timerStops, 1);
    EXPECT_EQ(shownArt(), nullptr);
}

TEST_F(Loading, AClassThatIsNoLevelGetsTheStandIn) {
    // A plain clip can be put on the display but lacks the level interface, so it could not be
    // started, saved or stopped as a level.
    Level3Class made([] { return std::make_shared<rt::MovieClip>(); });
    enter(3);
    ASSERT_TRUE(until([&] { return shown(3); }));
    auto* level = dynamic_cast<levelselect::StandInLevel*>(sel()->levelObjects[3].get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameMc, shownArt());
    EXPECT_EQ(sel()->runningLevel(3), level);
    script(testsupport::kTitleToFirstRoom);
}

TEST_F(Loading, CoverKeepsTheGridFromASecondEntry) {
    // The hung download keeps the load unfinished, and so the cover up, for as long as the test
    // needs it.
    server->setFault({Fault::Kind::Hang});
    enter(3);
    // The driver is called directly because this step is meant to fail; its result is examined
    // here. The message must name mcHider, so that the press failed because of the cover and not
    // for another reason, such as L1 being hidden.
    auto r = driver->runLine("click game1.L1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("mcHider"), std::string::npos) << r.message;
    server->clearFault();
    server->resume();
}

}  // namespace

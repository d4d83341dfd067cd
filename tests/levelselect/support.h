// A game session for the level selection's tests: a small main movie whose main clip is a
// stand-in shell (it records what the selection asks of the shell), the selection's own art
// as `game1`, the loading panel as `mcLoadMC`, placeholder level movies in a package folder
// and behind a content server on loopback, and storage in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "art/movies/levelselect.h"
#include "engine/escape_engine.h"
#include "engine/links.h"
#include "levelselect/kestrin_35.h"
#include "levelselect/links.h"
#include "levelselect/stand_in_level.h"
#include "platform/host/driver.h"
#include "platform/net/endpoints.h"
#include "platform/movie/loader.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"
#include "platform/host/session.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/timer.h"
#include "platform/net/url_loader.h"
#include "shell/links.h"
#include "tests/net/net_support.h"
#include "tests/support/driver_steps.h"

namespace lstest {

// The shell as the level selection sees it, recording the calls it gets.
class FakeShell : public rt::MovieClip, public levelselect::SelectionShell, public engine::LevelShell {
public:
    int coins = 0;
    int chosen = 0;
    // Like the shell's selectedGameId: 0 until the menu's first game was chosen.
    int selectedGameId = 1;
    std::vector<std::string> calls;
    std::function<void(bool)> unlockCallback;
    std::shared_ptr<rt::MovieClip> popup;
    std::weak_ptr<rt::MovieClip> shown;
    // Where the time is asked, when not the session's server.
    std::string timeServer;
    std::string languge = "english";

    void constructed() override {
        if (auto m = movie()) popup = m->instantiateClip("popupMc1");
        if (popup) popup->setVisible(false);
    }

    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
    levelselect::kestrin_35* selection() const { return dynamic_cast<levelselect::kestrin_35*>(getChildByName("game1")); }

    int coinBalance() const override { return coins; }
    std::string language() const override { return languge; }
    std::string movieBaseAddress() const override {
        auto* s = rt::Session::current();
        return s ? rt::endpoints::movieBaseUrl(s->serverUrl()) : "";
    }
    std::shared_ptr<rt::MovieClip> pausePopup() const override { return popup; }
    void setShownLevel(const std::shared_ptr<rt::MovieClip>& art) override { shown = art; }
    std::shared_ptr<rt::MovieClip> shownLevel() const override { return shown.lock(); }
    void setChosenLevel(int level) override { chosen = level; }
    void earnCoins(int state) override { calls.push_back("earnCoins(" + std::to_string(state) + ")"); }
    void KestrinFin() override { calls.push_back("KestrinFin"); }
    void levelUnlockFun(bool paid, std::function<void(bool)> callback) override {
        calls.push_back(paid ? "levelUnlockFun(true)" : "levelUnlockFun(false)");
        unlockCallback = std::move(callback);
    }
    void VisFun() override {
        calls.push_back("VisFun");
        if (selectedGameId == 0) return;
        if (auto* g = clip("game1")) g->gotoAndStop(1);
    }
    void funCalGoogleVideo() override { calls.push_back("funCalGoogleVideo"); }
    rt::Storage* privateStorage() const override {
        auto* s = rt::Session::current();
        return s ? &s->storage() : nullptr;
    }
    std::string serverBase() const override {
        if (!timeServer.empty()) return timeServer;
        auto* s = rt::Session::current();
        return s ? s->serverUrl() : "";
    }
    void WalkThroughfun(int) override {}
    void rFun() override {}
    void checkRFun() override { calls.push_back("checkRFun"); }
};

// The packaged bar as the shell has it, calling the selection's lod() at its frame 41.
class TestPackagedBar : public rt::MovieClip {
public:
    void constructed() override {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(41, [this] {
            stop();
            if (auto* top = dynamic_cast<rt::Container*>(root()))
                if (auto* link = dynamic_cast<shell::LevelSelectionLink*>(top->getChildByName("game1"))) link->lod();
        });
    }
};

inline void registerTestClasses() {
    auto& r = rt::ClassRegistry::instance();
    r.add("FakeShell", [] { return std::make_shared<FakeShell>(); });
    r.add("PackagedLoadBar", [] { return std::make_shared<TestPackagedBar>(); });
    levelselect::registerClasses();
}

inline rt::MoviePtr testMainMovie() {
    art::MovieBuilder mb("Main");
    std::string selection = art::addLevelSelection(mb);
    std::string panel = art::addLevelLoadPanel(mb);
    auto popup = mb.clip("popupMc1", 3);
    popup.stopOnEveryFrame();
    art::addButton(popup, "continu", {0, 0, 200, 80}, "continue");
    auto main = mb.clip("FakeMain", 1);
    main.className("FakeShell");
    main.place(selection).name("game1");
    main.place(panel).name("mcLoadMC").at(art::kLoadPanelX, art::kLoadPanelY).hidden();
    return mb.finish(main.id());
}

// The placeholder movie of a level, written once per test run.
inline const std::string& levelMovieBytes(int level) {
    static std::map<int, std::string> bytes;
    auto& b = bytes[level];
    if (b.empty()) b = rt::writeMovie(*art::buildEscapePlaceholder(level));
    return b;
}

// The session and its surroundings. Each test starts with no files at all.
class SelectionTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kServerTime = 1'700'000'000;

    void SetUp() override {
        // The placeholder movies are the stand-in's: a level's own class, which a whole-game
        // test in this binary registers, would refuse them for the labels it goes to. A test
        // that wants a level's own class registers it after this.
        for (int n = 1; n <= 16; ++n)
            rt::ClassRegistry::instance().add("Escape" + std::to_string(n), [n] { return levelselect::makeStandInLevel(n); });
        std::filesystem::create_directories(packageDir());
        std::filesystem::create_directories(serverDir());
        for (int n = 1; n <= 16; ++n)
            nettest::writeFile((n <= 2 ? packageDir() : serverDir()) / rt::endpoints::movieFileName(n),
                               levelMovieBytes(n));
        escape_server::ContentServer::Config c;
        c.moviesDir = serverDir();
        c.clock = [this] { return serverTime.load(); };
        server = std::make_unique<escape_server::ContentServer>(c);
        ASSERT_TRUE(server->start());
        rt::Loader::setPackageDir(packageDir());
    }

    void TearDown() override {
        driver.reset();
        session.reset();
        rt::UrlLoader::setClient(nullptr);
        rt::Loader::setPackageDir(ESCAPE_PACKAGE_DIR);
        rt::SoundSystem::instance().stopAll();
        server.reset();
    }

    std::filesystem::path packageDir() const { return dir.path() / "package"; }
    std::filesystem::path serverDir() const { return dir.path() / "server"; }
    std::filesystem::path dataDir() const { return dir.path() / "data"; }
    std::filesystem::path progressPath() const { return dataDir() / levelselect::kProgressFile; }

    // Writes the progress file before the game starts.
    void writeProgress(const amf3::ObjectPtr& o) {
        rt::Storage s(dataDir());
        ASSERT_TRUE(s.write(levelselect::kProgressFile, o));
    }
    amf3::ObjectPtr readProgress() {
        rt::Storage s(dataDir());
        auto r = s.read(levelselect::kProgressFile);
        return r.state == rt::Storage::ReadResult::Ok ? r.data : nullptr;
    }

    // Starts the game: the main clip on the stage and its first frame shown, which brings
    // the selection to its grid.
    void start() {
        rt::HostOptions o;
        o.headless = true;
        o.dataDir = dataDir().string();
        o.serverUrl = server->baseUrl();
        o.packageDir = packageDir().string();
        rt::Session::setClassRegistrar(registerTestClasses);
        std::string error;
        session = rt::Session::start(o, testMainMovie(), error);
        ASSERT_TRUE(session) << error;
        rt::UrlLoader::setClient(&session->http());
        driver = std::make_unique<rt::Driver>(*session, out);
        ASSERT_NE(sel(), nullptr);
        ASSERT_EQ(sel()->currentFrame(), 3);
    }

    FakeShell& shell() { return *dynamic_cast<FakeShell*>(session->root()); }
    levelselect::kestrin_35* sel() { return shell().selection(); }
    rt::MovieClip* panel() { return session->root()->clip("mcLoadMC"); }
    rt::Runtime& runtime() { return session->runtime(); }

    // One driver line; fails the test with the driver's message.
    void run(const std::string& line) { testsupport::runLine(*driver, line); }
    void script(const std::string& lines) { testsupport::runScript(*driver, lines); }

    // Frames on the virtual clock, delivering network events between them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session->http().pump(0);
            runtime().stepFrame();
        }
    }
    // Real-time bounded wait for the network, one frame at a time.
    bool until(const std::function<bool()>& done, int boundMs = 5000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            session->http().pump(5);
            runtime().stepFrame();
        }
        return true;
    }

    // The art clip of the level shown, as the selection has it.
    std::shared_ptr<rt::MovieClip> shownArt() { return sel()->shownArtClip(); }
    bool onDisplay(const rt::DisplayObject* o) { return o && o->parent() == sel(); }

    nettest::TempDir dir;
    std::unique_ptr<escape_server::ContentServer> server;
    std::atomic<std::int64_t> serverTime{kServerTime};
    std::unique_ptr<rt::Session> session;
    std::ostringstream out;
    std::unique_ptr<rt::Driver> driver;
};

}  // namespace lstest

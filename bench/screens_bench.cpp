// The level screens as the player sees them, in the whole game (the package's main movie, the
// real shell and the built level movies, Levels 3 to 16 downloaded from our content server on
// loopback), every room and close-up of all 16 levels:
//
//   FrameOfView/<movie>/<label>       a whole redraw of the view, warm
//   FirstFrameOfView/<movie>/<label>  entering the view (from another, drawn warm) and drawing
//                                     its first frame, cold: a renderer that has never drawn
//                                     it, so none of its figures or texts is kept
//   ChangedFrame/<movie>/<label>      a frame in which only the play clock's text changed
//   StageComposite                    one stage-sized ARGB picture painted onto another: the
//                                     floor every whole redraw pays
//   FirstEntryOfDownloadedLevel       from the click that starts a level's download (Level 3,
//                                     from our content server on loopback) to its first frame
//                                     drawn, in a game that has not had it yet; wall time
//
// Targets: FrameOfView <= 3x StageComposite, FirstFrameOfView <= 6x, ChangedFrame <= 0.2x,
// FirstEntryOfDownloadedLevel <= 15 ms.
// The views are found when the program starts (registerScreenBenchmarks), so the game is
// opened once per level before the benchmarks run; labels that only record where to resume
// (entering them shows another view) are left out. A filter that names levels ("Escape7/";
// spell each one, a pattern such as "Escape1[0-6]" is not understood) opens only those, and one
// that names no frame, view or level (StageComposite, FirstEntryOfDownloadedLevel) opens none,
// so a profiler need not open all 16 first.
//
// Each family runs a fixed small amount per view (the first frame's untimed set-up is heavy):
// all three over all 16 levels (about 660 views) take about two and a half minutes
// single-threaded.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levelselect/kestrin_35.h"
#include "platform/host/driver.h"
#include "platform/runtime/movie_clip.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/host/session.h"
#include "platform/sound/sound.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "server/content_server.h"
#include "shell/classes.h"

namespace {

constexpr int kLevels = 16;

// From the title to the level's first room, as the player goes: two levels a page on the
// selection's grid, Level 15 after its promo, Level 11's intro left to play on in its first room.
std::string openingScript(int level) {
    std::string n = std::to_string(level), s = "wait 4000\nclick Titlecontinue\nexpect frame game1 3\n";
    for (int page = 1; page < (level + 1) / 2; ++page) s += "click game1.L2\n";
    s += "click game1.icon_clip1.a" + n + "\nclick game1.icon_clip2\nwait 1500\n";
    if (level == 15) s += "wait 1500\n";
    return s + "expect label game1.gameMc start\n"
               "wait 600\nclick game1.gameMc.btnPlay\nwait 600\nclick game1.gameMc.backbtn\n"
               "expect label game1.gameMc main1\n";
}

// One level of the game on its first room, with a picture to draw into.
class LevelScreens {
public:
    explicit LevelScreens(int level) : level_(level) {
        dataDir_ = std::filesystem::temp_directory_path() / ("escape-bench-screens-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        escape_server::ContentServer::Config c;
        c.moviesDir = ESCAPE_BINARY_DIR "/server-movies";
        c.clock = [] { return std::int64_t{1'700'000'000}; };
        server_ = std::make_unique<escape_server::ContentServer>(c);
        if (!server_->start(&error)) return;
        rt::HostOptions o;
        o.headless = true;
        o.simulatedServices = true;
        o.dataDir = dataDir_.string();
        o.serverUrl = server_->baseUrl();
        o.packageDir = ESCAPE_BINARY_DIR "/package";
        rt::Session::setClassRegistrar(shell::registerGameClasses);
        session_ = rt::Session::open(o, error);
        if (!session_) return;
        rt::SoundSystem::instance().setBackend(nullptr);
        driver_ = std::make_unique<rt::Driver>(*session_, out_);
        std::string n = std::to_string(level);
        auto r = driver_->runScript(openingScript(level));
        if (!r.ok) {
            error = r.describe("level " + n);
            return;
        }
        auto& sel = *dynamic_cast<levelselect::kestrin_35*>(session_->root()->getChildByName("game1"));
        engine_ = std::dynamic_pointer_cast<engine::EscapeEngine>(sel.levelObjects[static_cast<std::size_t>(level)]);
        art_ = sel.shownArtClip();
        movie_ = "Escape" + n;
        rt::Stage& stage = session_->runtime().stage();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(stage.stageWidth()),
                                              static_cast<int>(stage.stageHeight()));
        cr_ = cairo_create(surface_);
        // Labels that only record where to resume land on another view when entered: they
        // are not views of their own, and measuring them would measure that other view.
        for (const std::string& v : engine_->roomsAndCloseUps()) {
            enter(v);
            if (label() == v) views.push_back(v);
        }
    }
    ~LevelScreens() {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        renderer_.reset();
        driver_.reset();
        session_.reset();
        rt::SoundSystem::instance().stopAll();
        server_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    bool ok() const { return art_ && cr_; }
    int level() const { return level_; }
    const std::string& movie() const { return movie_; }

    // Goes to the view and lets its first second play (flights, fades), then draws it once.
    void enter(const std::string& label) {
        goTo(label);
        settle();
    }
    void goTo(const std::string& label) { art_->gotoAndStop(label); }
    void settle() {
        session_->runtime().advanceBy(1'000'000);
        drawChanges();
    }
    void drawWhole() {
        renderer_->draw(stage(), cr_);
        cairo_surface_flush(surface_);
    }
    void drawChanges() {
        renderer_->drawChanges(stage(), cr_, 1, 1, session_->runtime().takeChanges());
        cairo_surface_flush(surface_);
    }
    // Forgets every picture and layout kept: what comes next is drawn as never seen.
    void forgetDrawings() { renderer_ = std::make_unique<rt::Renderer>(); }
    // The play clock's field in the view, null when the view shows none.
    rt::TextField* clock() { return findText(*session_->root(), "timeText"); }
    std::string label() const { return art_->currentLabel(); }

    std::vector<std::string> views;
    std::string error;

private:
    rt::Stage& stage() { return session_->runtime().stage(); }
    static rt::TextField* findText(rt::DisplayObject& o, const std::string& name) {
        if (auto* t = dynamic_cast<rt::TextField*>(&o)) return t->name() == name && t->onStage() ? t : nullptr;
        if (auto* c = dynamic_cast<rt::Container*>(&o)) {
            if (!c->visible()) return nullptr;
            for (auto& child : c->children())
                if (auto* t = findText(*child, name)) return t;
        }
        return nullptr;
    }

    int level_;
    std::string movie_;
    std::filesystem::path dataDir_;
    std::unique_ptr<escape_server::ContentServer> server_;
    std::unique_ptr<rt::Session> session_;
    std::ostringstream out_;
    std::unique_ptr<rt::Driver> driver_;
    std::shared_ptr<engine::EscapeEngine> engine_;
    std::shared_ptr<rt::MovieClip> art_;
    std::unique_ptr<rt::Renderer> renderer_ = std::make_unique<rt::Renderer>();
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// The game is open on one level at a time (one runtime, one sound system).
std::unique_ptr<LevelScreens> g_open;

LevelScreens* open(int level) {
    if (!g_open || g_open->level() != level) {
        g_open.reset();
        g_open = std::make_unique<LevelScreens>(level);
    }
    return g_open->ok() ? g_open.get() : nullptr;
}

// The timed steps are functions of their own, so a profiler can count just them
// (valgrind --tool=callgrind --toggle-collect='*timedFirstFrame*').
[[gnu::noinline]] void timedWholeFrame(LevelScreens& s) { s.drawWhole(); }
[[gnu::noinline]] void timedFirstFrame(LevelScreens& s, const std::string& label) {
    s.goTo(label);  // the view's handler runs, its clips are made
    s.drawChanges();
}
[[gnu::noinline]] void timedChangedFrame(LevelScreens& s, rt::TextField& clock, int seconds) {
    clock.setText(std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60));
    s.drawChanges();
}

void frameOfView(benchmark::State& state, int level, std::string label) {
    LevelScreens* s = open(level);
    if (!s) return state.SkipWithError("the level did not open");
    s->enter(label);
    for (auto _ : state) {
        timedWholeFrame(*s);
        benchmark::ClobberMemory();
    }
}

// Minor page faults of this process so far.
long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Each time from another view drawn warm (twice, so all its pictures are made) by a renderer
// that has never drawn this one: nothing of the view is kept from an earlier round, as when
// the player first walks in.
void firstFrameOfView(benchmark::State& state, int level, std::string label) {
    LevelScreens* s = open(level);
    if (!s) return state.SkipWithError("the level did not open");
    const std::string away = label == s->views.front() ? s->views.back() : s->views.front();
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s->forgetDrawings();
        s->enter(away);
        s->drawChanges();
        s->drawWhole();
        s->drawChanges();
        long before = minorFaults();
        state.ResumeTiming();
        timedFirstFrame(*s, label);
        benchmark::ClobberMemory();
        state.PauseTiming();
        faults += minorFaults() - before;
        state.ResumeTiming();
    }
    // Fresh memory costs the kernel a fault per page touched: wall time no instruction count shows.
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    if (s->label() != label) state.SkipWithError(("entering it showed " + s->label()).c_str());
}

void changedFrame(benchmark::State& state, int level, std::string label) {
    LevelScreens* s = open(level);
    if (!s) return state.SkipWithError("the level did not open");
    s->enter(label);
    rt::TextField* clock = s->clock();
    if (!clock) return state.SkipWithError("no play clock in this view");
    s->drawChanges();
    int seconds = 0;
    for (auto _ : state) {
        timedChangedFrame(*s, *clock, ++seconds);
        benchmark::ClobberMemory();
    }
}

void BM_StageComposite(benchmark::State& state) {
    const int w = static_cast<int>(rt::Session::kDefaultWidth), h = static_cast<int>(rt::Session::kDefaultHeight);
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    {
        // An opaque room background, as a cached stage-sized layer would hold.
        cairo_t* c = cairo_create(layer);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.3, 0.4);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.5, 0.3);
        cairo_set_source(c, g);
        cairo_paint(c);
        cairo_pattern_destroy(g);
        cairo_destroy(c);
    }
    cairo_t* cr = cairo_create(picture);
    for (auto _ : state) {
        cairo_set_source_surface(cr, layer, 0, 0);
        cairo_paint(cr);
        cairo_surface_flush(picture);
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(picture);
    cairo_surface_destroy(layer);
}

// The game on the level selection's second page with Level 3 chosen, not yet loaded: a new
// game on a new data directory, so nothing of the level is kept from an earlier entry.
class BeforeDownload {
public:
    explicit BeforeDownload(escape_server::ContentServer& server) {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("escape-bench-entry-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        kept_ = rt::MovieSet::instance().movies();
        rt::HostOptions o;
        o.headless = true;
        o.simulatedServices = true;
        o.dataDir = dataDir_.string();
        o.serverUrl = server.baseUrl();
        o.packageDir = ESCAPE_BINARY_DIR "/package";
        rt::Session::setClassRegistrar(shell::registerGameClasses);
        session_ = rt::Session::open(o, error);
        if (!session_) return;
        rt::SoundSystem::instance().setBackend(nullptr);
        driver_ = std::make_unique<rt::Driver>(*session_, out_);
        auto r = driver_->runScript("wait 4000\nclick Titlecontinue\nexpect frame game1 3\nclick game1.L2\n"
                                    "click game1.icon_clip1.a3\n");
        if (!r.ok) {
            error = r.describe("level 3");
            return;
        }
        select_ = dynamic_cast<levelselect::kestrin_35*>(session_->root()->getChildByName("game1"));
        rt::Stage& stage = session_->runtime().stage();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(stage.stageWidth()),
                                              static_cast<int>(stage.stageHeight()));
        cr_ = cairo_create(surface_);
        renderer_.drawChanges(stage, cr_, 1, 1, session_->runtime().takeChanges());
    }
    ~BeforeDownload() {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        driver_.reset();
        session_.reset();
        rt::SoundSystem::instance().stopAll();
        // The level's movie outlives the game in the process's movie set; left there, the
        // next entry would first take out this copy, which a game entering it for the first
        // time does not do.
        auto& set = rt::MovieSet::instance();
        std::vector<rt::MoviePtr> added;
        for (auto& m : set.movies())
            if (std::find(kept_.begin(), kept_.end(), m) == kept_.end()) added.push_back(m);
        for (auto& m : added) set.remove(m.get());
        std::filesystem::remove_all(dataDir_);
    }
    bool ok() const { return select_ && cr_; }

    // The click, then frames (on the game's clock, as the window runs them) until the level
    // is shown, and that frame drawn. False when it did not come within five seconds.
    // (Kept out of line so that a profile can collect just this: --toggle-collect='*enter*'.)
    [[gnu::noinline]] bool enter() {
        if (!driver_->runLine("click game1.icon_clip2").ok) return false;
        rt::Runtime& runtime = session_->runtime();
        for (int frame = 0; frame < 150 && !select_->shownArtClip(); ++frame) {
            session_->advanceTo(runtime.nextFrameUs());
        }
        renderer_.drawChanges(runtime.stage(), cr_, 1, 1, runtime.takeChanges());
        cairo_surface_flush(surface_);
        return select_->shownArtClip() != nullptr;
    }

    std::string error;

private:
    static inline int runs_ = 0;
    std::filesystem::path dataDir_;
    std::vector<rt::MoviePtr> kept_;  // the movies of the process before this game opened
    std::unique_ptr<rt::Session> session_;
    std::ostringstream out_;
    std::unique_ptr<rt::Driver> driver_;
    levelselect::kestrin_35* select_ = nullptr;
    rt::Renderer renderer_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

void BM_FirstEntryOfDownloadedLevel(benchmark::State& state) {
    g_open.reset();  // one game at a time
    escape_server::ContentServer::Config c;
    c.moviesDir = ESCAPE_BINARY_DIR "/server-movies";
    c.clock = [] { return std::int64_t{1'700'000'000}; };
    escape_server::ContentServer server(c);
    std::string error;
    if (!server.start(&error)) return state.SkipWithError(("no content server: " + error).c_str());
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<BeforeDownload>(server);
        if (!game->ok()) return state.SkipWithError(("the level selection did not open: " + game->error).c_str());
        state.ResumeTiming();
        if (!game->enter()) return state.SkipWithError("Level 3 was not shown");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// The levels a filter names as "Escape<N>/" (or "Escape<N>" at its end), all of them when it
// names none, and none when it can only mean other benchmarks (it says nothing of a frame, a
// view or a level: the composite, the download, the other files' figures).
std::vector<int> levelsNamedIn(const std::string& filter) {
    std::vector<int> named;
    const bool screens = filter.empty() || filter == "." || filter == "all" ||
                         filter.find("Frame") != std::string::npos || filter.find("View") != std::string::npos ||
                         filter.find("Escape") != std::string::npos;
    if (!screens) return named;
    for (int level = 1; level <= kLevels; ++level) {
        const std::string m = "Escape" + std::to_string(level);
        for (std::size_t at = filter.find(m); at != std::string::npos; at = filter.find(m, at + 1)) {
            const std::size_t end = at + m.size();
            if (end == filter.size() || filter[end] == '/' || filter[end] == '$') {
                named.push_back(level);
                break;
            }
        }
    }
    if (named.empty())
        for (int level = 1; level <= kLevels; ++level) named.push_back(level);
    return named;
}

// How many times each view is measured: fixed, so a profiler's count divides by them, and
// small, as the first frame's rounds each draw another view twice in their set-up.
constexpr int kWholeFrames = 100;
constexpr int kChangedFrames = 1000;
constexpr int kFirstFrameRounds = 4;

}  // namespace

// Registers the composite and, for each built level, the three benchmarks of each of its
// rooms and close-ups. Levels that do not open are reported and left out.
void registerScreenBenchmarks() {
    benchmark::RegisterBenchmark("StageComposite", BM_StageComposite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstEntryOfDownloadedLevel", BM_FirstEntryOfDownloadedLevel)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    const std::vector<int> levels = levelsNamedIn(benchmark::GetBenchmarkFilter());
    for (int level : levels) {
        LevelScreens* s = open(level);
        if (!s) {
            std::fprintf(stderr, "screens of level %d left out: %s\n", level, g_open->error.c_str());
            continue;
        }
        std::string movie = s->movie();
        std::vector<std::string> views = s->views;
        for (auto& v : views) {
            std::string name = movie + "/" + v;
            benchmark::RegisterBenchmark(("FrameOfView/" + name).c_str(), frameOfView, level, v)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kWholeFrames);
            benchmark::RegisterBenchmark(("FirstFrameOfView/" + name).c_str(), firstFrameOfView, level, v)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kFirstFrameRounds);
            benchmark::RegisterBenchmark(("ChangedFrame/" + name).c_str(), changedFrame, level, v)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kChangedFrames);
        }
    }
}

void closeScreens() { g_open.reset(); }

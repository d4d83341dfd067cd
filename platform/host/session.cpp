/*
 * Starts one run of the game on a runtime, drives it and takes it down again. open() reads the
 * main movie from the package and hands it to start(), which builds the session and puts the main
 * clip on the stage; a failure in either gives null and a reason. From then on advanceTo() and the
 * pointer methods feed the runtime and the idle time kept in App. The registrar and the current
 * session are shared by the whole process, so a registrar counts only for sessions started after
 * it is set.
 */
#include "platform/host/session.h"

#include "platform/services/app.h"
#include "platform/net/browser.h"
#include "platform/net/endpoints.h"
#include "platform/movie/loader.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"
#include "platform/runtime/stage.h"

namespace rt {

namespace {
Session::ClassRegistrar g_registrar = nullptr;
Session* g_current = nullptr;

std::filesystem::path packageDirOf(const HostOptions& options) {
    return options.packageDir.empty() ? std::filesystem::path(ESCAPE_PACKAGE_DIR)
                                      : std::filesystem::path(options.packageDir);
}

// Zero, negative and NaN sizes all fail the test: a movie of width 0 gets a stage 1280 wide.
double orDefault(double v, double fallback) { return v > 0 ? v : fallback; }
}  // namespace

void Session::setClassRegistrar(ClassRegistrar registrar) { g_registrar = registrar; }

Session* Session::current() { return g_current; }

std::unique_ptr<Session> Session::open(const HostOptions& options, std::string& error) {
    auto path = packageDirOf(options) / kMainMovie;
    std::string why;
    MoviePtr movie = readMovieFile(path, why);
    if (!movie) {
        error = "cannot start: the main movie " + path.string() + " cannot be read: " + why;
        return nullptr;
    }
    return start(options, std::move(movie), error);
}

std::unique_ptr<Session> Session::start(const HostOptions& options, MoviePtr mainMovie, std::string& error) {
    if (!mainMovie) {
        error = "cannot start: no main movie";
        return nullptr;
    }
    std::unique_ptr<Session> s(new Session(options, std::move(mainMovie)));
    // Dropping the half-started session runs its destructor, which makes the earlier session
    // current again.
    if (!s->showMainClip(error)) return nullptr;
    return s;
}

Session::Session(const HostOptions& options, MoviePtr mainMovie)
    : options_(options), packageDir_(packageDirOf(options)), mainMovie_(std::move(mainMovie)) {
    // Current from here on, so code run during the start, the class registrar among it, can reach
    // this session through current().
    previous_ = g_current;
    g_current = this;
    if (options_.trace) trace::enable(true);
    if (options_.seed) seedRandom(*options_.seed);
    std::string serverError;
    serverUrl_ = endpoints::chooseServer(options_.serverUrl.empty() ? nullptr : options_.serverUrl.c_str(),
                                         &serverError);
    // A complaint about the server address is only traced; the start goes on with the address
    // chosen.
    if (!serverError.empty()) trace::line(serverError);

    runtime_ = std::make_unique<Runtime>(orDefault(mainMovie_->width, kDefaultWidth),
                                         orDefault(mainMovie_->height, kDefaultHeight),
                                         orDefault(mainMovie_->frameRate, kDefaultFrameRate));
    // The client's clock holds a bare pointer to the runtime, so the runtime must be made before
    // the client and outlive it; the destructor resets them in that order.
    Runtime* clock = runtime_.get();
    http_ = std::make_unique<HttpClient>([clock] { return clock->nowUs(); });
    // Level movies of the package are read from the same folder as the main movie.
    Loader::setPackageDir(packageDir_);
    storage_ = std::make_unique<Storage>(rt::storageDir(options_.dataDir));
    startServices();
    // Idle time counts from the start of this run.
    App::instance().activate();
    App::instance().input(runtime_->nowUs());
}

Session::~Session() {
    // Channels follow the runtime's clock: none may outlive it.
    SoundSystem::instance().stopAll();
    if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
    root_.reset();
    MovieSet::instance().remove(mainMovie_.get());
    // Replaced while simulated_ is still alive: members are destroyed only after this body.
    if (simulated_) setServices(Services::unsupported());
    if (options_.headless) Browser::useSystem();
    http_.reset();
    runtime_.reset();
    // If a later session has become current, the pointer is left to it.
    if (g_current == this) g_current = previous_;
}

void Session::startServices() {
    if (options_.simulatedServices) {
        simulated_ = SimulatedServices::make();
        simulated_->log->setTrace([](const std::string& line) { trace::line(line); });
        setServices(simulated_->services());
    }
    // A run without a window opens no pages; it records what it would have opened.
    if (options_.headless) {
        Browser::useRecorder();
        Browser::clearOpened();
    }
}

bool Session::showMainClip(std::string& error) {
    // Runs at the start of each session, not once per process, so the registrar must bear being
    // repeated. It comes before the clip is made, which needs the classes.
    if (g_registrar) g_registrar();
    const Symbol* main = mainMovie_->find(mainMovie_->mainSymbol);
    if (!main || !std::holds_alternative<ClipDef>(main->def)) {
        error = "cannot start: the main movie's main symbol \"" + mainMovie_->mainSymbol + "\" is not a clip";
        return false;
    }
    MovieSet::instance().add(mainMovie_);
    root_ = mainMovie_->instantiateClip(mainMovie_->mainSymbol);
    if (!root_) {
        error = "cannot start: the main symbol \"" + mainMovie_->mainSymbol + "\" could not be made";
        return false;
    }
    runtime_->stage().addChild(root_);
    return true;
}

void Session::advanceTo(std::int64_t t) {
    // Network events go first, so the frames run below already see them; App is told the time
    // last, once the runtime has moved.
    http_->pump(0);
    runtime_->advanceTo(t);
    App::instance().clock(runtime_->nowUs());
}

// Stamped with the runtime's clock, the same one advanceTo() passes to App, so the two times can
// be compared.
void Session::noteInput() { App::instance().input(runtime_->nowUs()); }

void Session::pointerMove(double x, double y) {
    noteInput();
    runtime_->pointerMove(x, y);
}

void Session::pointerDown(double x, double y) {
    noteInput();
    runtime_->pointerDown(x, y);
}

void Session::pointerUp(double x, double y) {
    noteInput();
    runtime_->pointerUp(x, y);
}

void Session::pointerLeave() { runtime_->pointerLeave();
}

}  // namespace rt

// One run of the game, as both hosts (the window and the headless driver) start it: the
// runtime sized by the main movie, the game's classes, the main clip on the stage, the HTTP
// client, the private storage and the services. A host only moves the clock (advanceTo)
// and forwards the pointer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/host.h"
#include "platform/net/http.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/storage/storage.h"

namespace rt {

class MovieClip;

class Session {
public:
    // The file of the main movie in the package directory.
    static constexpr const char* kMainMovie = "Main.movie";
    // The stage when the main movie does not give one.
    static constexpr double kDefaultWidth = 1280, kDefaultHeight = 800, kDefaultFrameRate = 30;

    // Registers the behaviour classes before any movie is shown. The platform does not know
    // the game's classes: the program (shell/main.cpp, tests) hands them in once.
    using ClassRegistrar = void (*)();
    static void setClassRegistrar(ClassRegistrar registrar);

    // Starts from the package's main movie. Null, with a one-line reason in `error`, when
    // the main movie is missing or unreadable or its main symbol is not a clip.
    static std::unique_ptr<Session> open(const HostOptions& options, std::string& error);
    // Starts on a movie already in memory (tests, tools); the same checks apply.
    static std::unique_ptr<Session> start(const HostOptions& options, MoviePtr mainMovie, std::string& error);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session running now (the latest started and not yet ended), or null.
    static Session* current();

    const HostOptions& options() const { return options_; }
    Runtime& runtime() { return *runtime_; }
    const MoviePtr& mainMovie() const { return mainMovie_; }
    // The main clip: the instance of the main movie's main symbol on the stage.
    MovieClip* root() const { return root_.get(); }
    HttpClient& http() { return *http_; }
    Storage& storage() { return *storage_; }
    const std::filesystem::path& storageDir() const { return storage_->dir(); }
    const std::filesystem::path& packageDir() const { return packageDir_; }
    // The game server's base address ("http://host:port").
    const std::string& serverUrl() const { return serverUrl_; }
    // The simulated services, when the options turned them on; null otherwise.
    SimulatedServices* simulatedServices() { return simulated_ ? &*simulated_ : nullptr; }

    // The clock: delivers network events, runs frames and timers due up to t and tells the
    // app how long the player has been away.
    void advanceTo(std::int64_t t);
    std::int64_t nowUs() const { return runtime_->nowUs(); }

    // Pointer input in stage coordinates; any of it counts as the player being present.
    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerLeave();

private:
    Session(const HostOptions& options, MoviePtr mainMovie);
    bool showMainClip(std::string& error);
    void startServices();
    void noteInput();

    HostOptions options_;
    std::filesystem::path packageDir_;
    std::string serverUrl_;
    MoviePtr mainMovie_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Storage> storage_;
    std::optional<SimulatedServices> simulated_;
    std::shared_ptr<MovieClip> root_;
    Session* previous_ = nullptr;
};

}  // namespace rt

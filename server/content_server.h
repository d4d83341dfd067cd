// Our content server: the stand-in for the maker's web server. Three routes:
//
//   GET /games/GetDate1.php?id=<ms>     the server's time in seconds, plain text
//   GET /Quarvel16/update.xml?<ms>      the update feed
//   GET /android/Quarvel16/EscapeN.movie the level movies, from the movie directory
//
// Anything else is 404. Only names matching ^Escape[0-9]{1,2}\.movie$ are looked up in the
// movie directory, and only files whose real path lies in it are served, so no request reaches
// another file. A request's head and body are bounded (server/bounded_http.h; a body past its
// limit is 413). The server listens on loopback unless told otherwise, and runs on threads of
// its own (the game's client does not).
//
// Tests start it in-process on an ephemeral port, fix its clock and make it misbehave
// with setFault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace escape_server {

struct Fault {
    enum class Kind {
        None,
        Delay,      // wait delayMs before answering normally
        Status,     // answer with `status` (404, 500 ...) and a short text body
        Garbage,    // 200 with a body that is none of the expected formats
        Truncated,  // announce the full length, send half the body, close the connection
        Pause,      // send the headers and the first pauseAfterBytes bytes, then wait for
                    // resume() (or stop) before sending the rest
        Hang,       // accept the request and answer nothing until resume() (then 503) or stop
    };
    Kind kind = Kind::None;
    int delayMs = 0;
    int status = 404;
    std::size_t pauseAfterBytes = 0;
};

class ContentServer {
public:
    struct Config {
        std::string bind = "127.0.0.1";
        int port = 0;  // 0 picks a free port; see port()
        std::filesystem::path moviesDir;
        // The feed's body is this file when set, else a generated feed with feedVersion.
        std::filesystem::path feedFile;
        std::string feedVersion = "1.0";
        // The time endpoint answers clock() + clockOffsetS; the clock defaults to the
        // system's in seconds since the epoch.
        std::function<std::int64_t()> clock;
        std::int64_t clockOffsetS = 0;
        // One line per request ("GET /path?query 200 123"); none when empty. Called on the
        // server's threads.
        std::function<void(const std::string&)> log;
    };

    explicit ContentServer(Config config);
    ~ContentServer();  // stops
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds and starts serving on a thread; false with *error set when the address or port
    // cannot be taken. Connections are accepted as soon as this returns.
    bool start(std::string* error = nullptr);
    // Ends every request (paused and hung ones too) and joins the threads.
    void stop();

    int port() const { return port_; }
    // "http://<bind>:<port>", the game's server setting.
    std::string baseUrl() const;

    // Thread-safe; applies to the requests that arrive from now on, on every route.
    void setFault(Fault fault);
    void clearFault() { setFault({}); }
    // Lets paused and hung requests go on (a paused body is sent in full, a hung request is
    // answered 503). Until the next setFault, later requests are not held either.
    void resume();
    void setClock(std::function<std::int64_t()> clock);
    int requestCount() const;
    // The requests of the update feed alone, counted as they arrive.
    int feedRequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

// The name check of the movie route: "Escape" and one or two digits and ".movie".
bool isMovieName(const std::string& name);

}  // namespace escape_server

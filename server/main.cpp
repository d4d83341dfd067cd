// escape-server: serves the server time, the update feed and the level movies on loopback.
//
//   escape-server [--port N] [--bind ADDR] [--movies DIR] [--feed FILE]
//                 [--feed-version V] [--clock-offset S]
//
// Prints "listening on <base address>" once it accepts connections, then one line per
// request. Ends on SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>

#include "platform/net/endpoints.h"
#include "server/content_server.h"

namespace {

// Turns the command line into a server configuration, starts the server, then parks the main
// thread until a stop signal arrives. The configuration is built in layers: built-in defaults,
// then options, then the log callback that main adds. Signals are blocked before the server
// starts, because starting it creates threads. Those threads and main both print to standard
// output, so they share one mutex. The exit status is 2 for a bad command line, 1 when the server
// cannot listen, and 0 after a signal or a help request.
void usage(std::ostream& out) {
    out << "usage: escape-server [--port N] [--bind ADDR] [--movies DIR] [--feed FILE]\n"
           "                     [--feed-version V] [--clock-offset S]\n"
           "  --port N          port to listen on (default "
        << rt::endpoints::kDefaultPort
        << "; 0 picks a free one)\n"
           "  --bind ADDR       address to listen on (default 127.0.0.1)\n"
           "  --movies DIR      directory of the level movies EscapeN.movie\n"
           "  --feed FILE       body of the update feed (default: a feed with --feed-version)\n"
           "  --feed-version V  the version the generated feed announces (default 1.0)\n"
           "  --clock-offset S  seconds added to the time the server reports\n";
}

// Accepts the text only if stoll consumed all of it: "80x" stops after 2 of 3 characters and gives
// nothing. Empty or out-of-range text makes stoll throw, which also ends as nothing.
std::optional<long long> readInteger(const std::string& text) {
    try {
        std::size_t used = 0;
        long long v = std::stoll(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

struct Args {
    escape_server::ContentServer::Config config;
    // Once false it stays false; a bad value does not end the parse, so one run can report several
    // mistakes.
    bool ok = true;
};

Args parse(int argc, char** argv) {
    Args a;
    a.config.port = rt::endpoints::kDefaultPort;
#ifdef ESCAPE_SERVER_MOVIES_DIR
    // Set before the loop so that --movies can replace it.
    a.config.moviesDir = ESCAPE_SERVER_MOVIES_DIR;
#endif
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (opt == "--help" || opt == "-h") {
            usage(std::cout);
            std::exit(0);
        }
        // Help is handled above because every other option takes a value.
        if (i + 1 >= argc) {
            std::cerr << "escape-server: " << opt << " needs a value\n";
            a.ok = false;
            break;
        }
        // Steps past the value, so the loop's own increment lands on the next option.
        std::string value = argv[++i];
        if (opt == "--port") {
            auto v = readInteger(value);
            // Checked while still a long long, so 70000 is refused before the narrowing to int.
            if (!v || *v < 0 || *v > 65535) {
                std::cerr << "escape-server: bad port " << value << "\n";
                a.ok = false;
            } else {
                a.config.port = static_cast<int>(*v);
            }
        } else if (opt == "--clock-offset") {
            auto v = readInteger(value);
            if (!v) {
                std::cerr << "escape-server: bad clock offset " << value << "\n";
                a.ok = false;
            } else {
                a.config.clockOffsetS = *v;
            }
        } else if (opt == "--bind") {
            a.config.bind = value;
        } else if (opt == "--movies") {
            a.config.moviesDir = value;
        } else if (opt == "--feed") {
            a.config.feedFile = value;
        } else if (opt == "--feed-version") {
            a.config.feedVersion = value;
        } else {
            std::cerr << "escape-server: unknown option " << opt << "\n";
            a.ok = false;
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    Args args = parse(argc, argv);
    if (!args.ok) {
        usage(std::cerr);
        return 2;
    }
    // Static storage lets the lambda use it without a capture.
    static std::mutex out;
    args.config.log = [](const std::string& line) {
        std::lock_guard lock(out);
        std::cout << line << std::endl;
    };
    if (args.config.bind != "127.0.0.1" && args.config.bind != "::1" && args.config.bind != "localhost") {
        std::cerr << "escape-server: listening on " << args.config.bind << ", not only on loopback\n";
    }

    // The server's threads inherit this mask, so the signals reach sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    escape_server::ContentServer server(args.config);
    std::string error;
    if (!server.start(&error)) {
        std::cerr << "escape-server: " << error << "\n";
        return 1;
    }
    {
        std::lock_guard lock(out);
        std::cout << "listening on " << server.baseUrl() << std::endl;
    }
    int signal = 0;
    // A signal that came during startup is still pending, so this returns at once.
    sigwait(&stopSignals, &signal);
    // Wakes held requests and joins the thread; the destructor's second stop then finds nothing to
    // join.
    server.stop();
    return 0;
}

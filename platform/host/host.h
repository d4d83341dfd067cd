// What both hosts (the window and the headless driver) share: the command-line options and
// the start of a game session on a runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class MovieClip;
class Runtime;

struct HostOptions {
    bool headless = false;
    std::string script;        // --script FILE ("-" for standard input); in the window without --headless
    std::string dataDir;       // --data-dir DIR; empty: the user's data directory
    std::string serverUrl;     // --server URL; empty: the default of platform/net/endpoints.h
    std::string packageDir;    // --package DIR; empty: the build's package directory
    std::optional<std::uint64_t> seed;  // --seed N
    bool trace = false;        // --trace: debug trace on standard error
    bool simulatedServices = false;  // --simulate-services (the driver turns it on)
    bool realTime = false;     // --real-time: a script in the window plays at the wall clock's pace
    bool help = false;         // --help: print hostUsage() and stop
};

// The option summary --help prints.
std::string hostUsage();

// Reads the options; on a bad command line returns nullopt and fills `error`.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error);

}  // namespace rt

// The headless host: the game without a window, played by a driver script on a virtual
// clock (docs/driver.md).
#pragma once

#include <string>

#include "platform/host/host.h"

namespace rt {

namespace exitcode {
inline constexpr int kOk = 0;
// A script line failed, or the game could not start (no readable main movie).
inline constexpr int kFailed = 1;
// A bad command line, or a script that cannot be read.
inline constexpr int kUsage = 2;
}  // namespace exitcode

class DriverHost;
class Session;

// Reads a script file, or standard input for "-"; false when it cannot be read.
bool readScript(const std::string& name, std::string& text);
// Plays the script on the session (through the host's pointer and frames, when given) and
// returns the exit code; a failing line goes to standard error as "SCRIPT:LINE: MESSAGE".
int playScript(Session& session, const std::string& script, const std::string& scriptName,
               DriverHost* host = nullptr);

// Runs options.script (a file, or "-" for standard input) on a session of the package's
// main movie, with the simulated services and a browser that only records. A failure
// goes to standard error as "SCRIPT:LINE: MESSAGE"; `print` goes to standard output.
int runHeadless(const HostOptions& options);

}  // namespace rt

/*
 * Plays a driver script against a session and turns the outcome into an exit code. runHeadless
 * reads the whole script before it opens a session, so an unreadable script ends with kUsage and
 * no game is started. playScript builds the driver on a session its caller owns.
 */
#include "platform/host/headless.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/host/driver.h"
#include "platform/host/session.h"

namespace rt {

bool readScript(const std::string& name, std::string& text) {
    if (name == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    // An empty file sets failbit on all, not on in, so it still counts as read and yields an empty
    // script.
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

int playScript(Session& session, const std::string& script, const std::string& scriptName, DriverHost* host) {
    Driver driver(session, std::cout, {}, host);
    DriverResult result = driver.runScript(script);
    // Flushed before the failure is reported, so printed output comes ahead of the error line.
    std::cout.flush();
    if (!result.ok) {
        std::cerr << result.describe(scriptName == "-" ? "stdin" : scriptName) << "\n";
        return exitcode::kFailed;
    }
    return exitcode::kOk;
}

int runHeadless(const HostOptions& given) {
    std::string script;
    if (!readScript(given.script, script)) {
        std::cerr << "escape: cannot read the script " << given.script << "\n";
        return exitcode::kUsage;
    }
    // Copied because given is const; both flags are forced on, whatever the command line said.
    HostOptions options = given;
    options.headless = true;
    options.simulatedServices = true;
    std::string error;
    auto session = Session::open(options, error);
    if (!session) {
        std::cerr << "escape: " << error << "\n";
        return exitcode::kFailed;
    }
    return playScript(*session, script, given.script);
}

}  // namespace rt

/*
 * Turns the command line into HostOptions, or into an error message and no options.
 * parseHostOptions walks the arguments from left to right, trying each one without an inline value
 * as a flag and then looking it up in the table of options that take a value. The setters in that
 * table check and store the value. Rules between options are checked after the loop, so the order
 * of the arguments does not matter to them.
 */
#include "platform/host/host.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/net/endpoints.h"

namespace rt {

std::string hostUsage() {
    return "usage: escape [options]\n"
           "  --headless            run without a window, driven by a script\n"
           "  --script FILE|-       play a driver script (in the window unless --headless; - reads standard input)\n"
           "  --data-dir DIR        the private storage directory (default: the user's data directory)\n"
           "  --server URL          the game server's address (http or https, no path)\n"
           "  --package DIR         the app package directory holding Main.movie\n"
           "  --seed N              seed of the random numbers\n"
           "  --trace               print the debug trace on standard error\n"
           "  --simulate-services   simulated ad, push, social and rating services\n"
           "  --real-time           a script in the window waits its waits out on the wall clock\n"
           "  --help                print this summary\n";
}

namespace {

// Accepts decimal digits only, over the whole text: "12x" stops at the x, so p != end rejects it.
// A sign, a leading space or a number beyond 64 bits is refused too.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

using Setter = std::function<bool(HostOptions&, const std::string&, std::string&)>;

// Options that take a value, and how each is stored.
const std::map<std::string, Setter>& valueOptions() {
    // Built once, on the first call. A setter that returns false must have filled in the error,
    // since the parser passes it on as it is. A repeated option overwrites the earlier value.
    static const std::map<std::string, Setter> options = {
        {"--script", [](HostOptions& o, const std::string& v, std::string&) { o.script = v; return true; }},
        {"--data-dir", [](HostOptions& o, const std::string& v, std::string&) { o.dataDir = v; return true; }},
        {"--package", [](HostOptions& o, const std::string& v, std::string&) { o.packageDir = v; return true; }},
        {"--server",
         [](HostOptions& o, const std::string& v, std::string& error) {
             auto base = endpoints::normaliseServer(v);
             if (!base) {
                 error = "--server needs an http or https address without a path, not \"" + v + "\"";
                 return false;
             }
             o.serverUrl = *base;
             return true;
         }},
        {"--seed",
         [](HostOptions& o, const std::string& v, std::string& error) {
             o.seed = parseSeed(v);
             if (!o.seed) error = "--seed needs a non-negative whole number, not \"" + v + "\"";
             return o.seed.has_value();
         }},
    };
    return options;
}

// Returns false with o unchanged when the name is not a flag; the parser relies on this to go on
// to the value table.
bool setFlag(HostOptions& o, const std::string& name) {
    if (name == "--headless") o.headless = true;
    else if (name == "--trace") o.trace = true;
    else if (name == "--simulate-services") o.simulatedServices = true;
    else if (name == "--real-time") o.realTime = true;
    else if (name == "--help" || name == "-h") o.help = true;
    else return false;
    return true;
}

bool checkCombination(const HostOptions& o, std::string& error) {
    // Help skips the rules below, so "--headless --help" parses without a script.
    if (o.help) return true;
    if (o.headless && o.script.empty()) {
        error = "--headless needs --script FILE (or - for standard input)";
        return false;
    }
    if (o.realTime && (o.script.empty() || o.headless)) {
        error = "--real-time paces a script in the window: it needs --script FILE without --headless";
        return false;
    }
    return true;
}

}  // namespace

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> inlineValue;  // --name=value
        // Splits at the first '=' only: "--data-dir=a=b" gives the name "--data-dir" and the value
        // "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (!inlineValue && setFlag(o, arg)) continue;
        auto it = valueOptions().find(arg);
        if (it == valueOptions().end()) {
            // Here setFlag serves to tell a known flag given a value, such as "--trace=1", from an
            // unknown name. It also sets the flag, which does not matter because o is dropped on
            // return.
            error = inlineValue && setFlag(o, arg) ? arg + " takes no value"
                                                   : "unknown option \"" + std::string(argv[i]) + "\"";
            return std::nullopt;
        }
        // "--data-dir --seed 3" lacks the directory rather than naming one "--seed".
        if (!inlineValue && (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0)) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Taking the next argument advances i, so the loop does not read it again as an option. A
        // lone "-" gets this far, which lets "--script -" work; a value that starts with "--" has
        // to be written inline.
        std::string value = inlineValue ? *inlineValue : argv[++i];
        // Catches both "--script=" and an empty argument after the name.
        if (value.empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (!it->second(o, value, error)) return std::nullopt;
    }
    if (!checkCombination(o, error)) return std::nullopt;
    return o;
}

}  // namespace rt

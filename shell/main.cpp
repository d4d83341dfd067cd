// The game's entry point: the window by default (playing a driver script with --script), the
// script driver without a window with --headless.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/host/headless.h"
#include "platform/host/host.h"
#include "platform/sdl/window_host.h"
#include "platform/host/session.h"
#include "platform/storage/storage.h"
#include "shell/classes.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = rt::parseHostOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "escape: %s (see escape --help)\n", error.c_str());
        return rt::exitcode::kUsage;
    }
    if (options->help) {
        std::fputs(rt::hostUsage().c_str(), stdout);
        // Where this run would keep the saved games, so a player can find them or start over.
        std::filesystem::path dir = rt::storageDir(options->dataDir);
        std::printf("saved games: %s\n", dir.empty() ? "none (no home directory; give --data-dir)" : dir.c_str());
        return rt::exitcode::kOk;
    }
    rt::Session::setClassRegistrar(shell::registerGameClasses);
    if (options->headless) return rt::runHeadless(*options);
    return rt::sdl::runWindow(*options);
}

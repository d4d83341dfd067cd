// artbuild: writes the movie files of the game from the art sources.
//
//   artbuild --package DIR --server DIR
//
// Each movie of the table is built, written and read back (a movie the game could not load
// fails the build). A file whose bytes did not change is left alone, so its time stamp
// keeps dependent steps from running again.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "art/lib/movies.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes through a temporary file and a rename, so a reader never sees half a movie.
bool writeIfChanged(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && readAll(file) == bytes) return true;
    auto temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

int buildAll(const std::filesystem::path& package, const std::filesystem::path& server) {
    int failures = 0;
    for (auto& entry : art::movieTable(levels::levelMovies())) {
        auto dir = entry.destination == art::Destination::Package ? package : server;
        auto file = dir / entry.file;
        try {
            rt::MoviePtr movie = entry.build();
            std::string bytes = rt::writeMovie(*movie);
            std::string error;
            if (!rt::readMovie(bytes, error)) {
                std::fprintf(stderr, "artbuild: %s does not read back: %s\n", entry.file.c_str(), error.c_str());
                ++failures;
                continue;
            }
            if (!writeIfChanged(file, bytes)) {
                std::fprintf(stderr, "artbuild: cannot write %s\n", file.string().c_str());
                ++failures;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "artbuild: %s: %s\n", entry.file.c_str(), e.what());
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path package, server;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--package") package = argv[i + 1];
        else if (a == "--server") server = argv[i + 1];
    }
    if (package.empty() || server.empty()) {
        std::fprintf(stderr, "usage: artbuild --package DIR --server DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(package, ec);
    std::filesystem::create_directories(server, ec);
    return buildAll(package, server) == 0 ? 0 : 1;
}

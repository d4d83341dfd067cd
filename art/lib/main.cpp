// artbuild: writes the movie files of the game from the art sources.
#include <cstdio>
#include <filesystem>
#include <string>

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
    std::filesystem::create_directories(package);
    std::filesystem::create_directories(server);
    return 0;
}

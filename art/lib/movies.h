// The movies of the game and where each goes: one entry per movie file, built by a function
// of art/movies/ (one source file per movie).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/movie.h"

namespace art {

enum class Destination {
    Package,  // shipped with the app: the main movie, levels 1 and 2
    Server,   // downloaded from the content server: levels 3 to 16
};

struct MovieEntry {
    std::string file;  // "Main.movie", "Escape1.movie", ...
    Destination destination;
    std::function<rt::MoviePtr()> build;
};

// Every movie file: the main movie, the given level movies (by level number, from the level
// registry) and a placeholder for every other level of the 16.
std::vector<MovieEntry> movieTable(const std::map<int, std::function<rt::MoviePtr()>>& levelMovies);

// ---- the movies (art/movies/) ------------------------------------------------------------------
rt::MoviePtr buildMainMovie();                  // main.cpp
rt::MoviePtr buildEscapePlaceholder(int level);  // escape_placeholder.cpp
rt::MoviePtr buildEscape1Movie();                // escape1.cpp
rt::MoviePtr buildEscape2Movie();               // escape2.cpp
rt::MoviePtr buildEscape6Movie();               // escape6.cpp
// Further levels' movies are named by their number only (levels/level_movie.h).

}  // namespace art

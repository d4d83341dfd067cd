// The levels written so far: each entry gives a level's number, how its class is made and
// how its art movie is built. The shell registers the classes from it ("Escape<N>") and the
// art build writes the movies from it, so a new level adds one line to levels/registry.cpp
// and touches no shell or art-library file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/level_movie.h"

namespace levels {

struct LevelEntry {
    int number = 0;
    std::function<std::shared_ptr<engine::EscapeEngine>()> make;
    std::function<rt::MoviePtr()> movie;
};

template <int N, class Level>
LevelEntry level() {
    return {N, [] { return std::make_shared<Level>(); }, [] { return art::levelMovie<N>(); }};
}

const std::vector<LevelEntry>& registry();
// The entry of a level (null when it is not written yet).
const LevelEntry* registered(int number);
// The art movies of the entries by level number (what the art build writes).
std::map<int, std::function<rt::MoviePtr()>> levelMovies();
// Registers the class "Escape<N>" of every entry with the class registry.
void registerLevelClasses();

}  // namespace levels

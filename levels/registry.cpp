#include "levels/registry.h"

#include "levels/escape1/escape1.h"
#include "levels/escape2/escape2.h"
#include "levels/escape8/escape8.h"

namespace levels {

const std::vector<LevelEntry>& registry() {
    static const std::vector<LevelEntry> table = {
        level<1, Escape1>(),
        level<2, Escape2>(),
        level<8, Escape8>(),
    };
    return table;
}

const LevelEntry* registered(int number) {
    for (const auto& e : registry())
        if (e.number == number) return &e;
    return nullptr;
}

std::map<int, std::function<rt::MoviePtr()>> levelMovies() {
    std::map<int, std::function<rt::MoviePtr()>> movies;
    for (const auto& e : registry()) movies[e.number] = e.movie;
    return movies;
}

void registerLevelClasses() {
    for (const auto& e : registry()) {
        auto make = e.make;
        rt::ClassRegistry::instance().add("Escape" + std::to_string(e.number), [make] { return make(); });
    }
}

}  // namespace levels

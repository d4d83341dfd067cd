/*
 * Keeps one table of levels and derives from it everything handed out here. A lookup scans it by
 * number, one function copies its movie builders into a map, and another registers its class
 * factories under "Escape" plus the number. Each number must therefore appear only once in the
 * table.
 */
#include "levels/registry.h"

#include "levels/escape1/escape1.h"
#include "levels/escape2/escape2.h"
#include "levels/escape3/escape3.h"
#include "levels/escape4/escape4.h"
#include "levels/escape5/escape5.h"
#include "levels/escape6/escape6.h"
#include "levels/escape7/escape7.h"
#include "levels/escape8/escape8.h"
#include "levels/escape9/escape9.h"
#include "levels/escape10/escape10.h"
#include "levels/escape11/escape11.h"
#include "levels/escape12/escape12.h"
#include "levels/escape13/escape13.h"
#include "levels/escape14/escape14.h"
#include "levels/escape15/escape15.h"
#include "levels/escape16/escape16.h"

namespace levels {

const std::vector<LevelEntry>& registry() {
    // Built on the first call and never changed afterwards, so the entry pointers given out by
    // registered() stay valid.
    static const std::vector<LevelEntry> table = {
        level<1, Escape1>(),
        level<2, Escape2>(),
        level<3, Escape3>(),
        level<4, Escape4>(),
        level<5, Escape5>(),
        level<6, Escape6>(),
        level<7, Escape7>(),
        level<8, Escape8>(),
        level<9, Escape9>(),
        level<10, Escape10>(),
        level<11, Escape11>(),
        level<12, Escape12>(),
        level<13, Escape13>(),
        level<14, Escape14>(),
        level<15, Escape15>(),
        level<16, Escape16>(),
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
    // Only the builders are copied; no movie is built until a caller invokes one.
    for (const auto& e : registry()) movies[e.number] = e.movie;
    return movies;
}

void registerLevelClasses() {
    for (const auto& e : registry()) {
        // The closure holds its own copy of the factory, so it does not refer to the loop
        // variable.
        auto make = e.make;
        rt::ClassRegistry::instance().add("Escape" + std::to_string(e.number), [make] { return make(); });
    }
}

}  // namespace levels

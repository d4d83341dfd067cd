// A level's art movie as the level registry builds it, built once per test run: every
// session shows a new instance of it.
#pragma once

#include <map>

#include "levels/registry.h"
#include "platform/runtime/movie.h"

namespace testsupport {

inline const rt::MoviePtr& builtLevelMovie(int number) {
    static std::map<int, rt::MoviePtr> built;
    rt::MoviePtr& movie = built[number];
    if (!movie) movie = levels::registered(number)->movie();
    return movie;
}

}  // namespace testsupport

// The art movie of a level by its number: art/movies/escapeN.cpp defines it for level N, and
// the level registry (levels/registry.cpp) names it beside the level's class.
#pragma once

#include "platform/movie.h"

namespace art {
template <int N>
rt::MoviePtr levelMovie();
}  // namespace art

// The game's random numbers: one seedable generator, so the headless driver and tests can
// replay a run (--seed N).
#pragma once

#include <cstdint>

namespace rt {

void seedRandom(std::uint64_t seed);
// A number in [0, 1), as the scripts' Math.random gives.
double random();

}  // namespace rt

/*
 * One 64-bit Mersenne Twister, seeded from the system at first use, feeds random(); reseeding
 * makes later draws repeatable.
 */
#include "platform/runtime/random.h"

#include <random>

namespace rt {

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}
}  // namespace

void seedRandom(std::uint64_t seed) { generator().seed(seed); }

double random() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

}  // namespace rt

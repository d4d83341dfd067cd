// The texts the play screen and the finish screen show for the seconds played.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Minutes and seconds, each with a leading zero below 10; minutes have no cap
// (65 -> "01:05", 6000 -> "100:00").
std::string playTimeText(std::int64_t seconds);

// The finish score: 1,000,000 / seconds to the nearest integer, halves up, no separators;
// 0 seconds give "Infinity".
std::string scoreText(std::int64_t seconds);

// The nearest integer, halves up (as the scripts' Math.round).
double roundHalfUp(double v);

}  // namespace engine

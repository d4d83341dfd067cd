/*
 * Answers the level's handlers on ball taps, full boards and the pot's resting frame, working only
 * from flag values they supply.
 */
#include "levels/escape13/rules.h"

#include <algorithm>

namespace levels::escape13 {

bool tapBall(Taps& taps, int k) {
    // A repeated tap returns false even with all balls tapped, so completion is reported once.
    if (k < 1 || k > kBalls || taps[static_cast<std::size_t>(k - 1)]) return false;
    taps[static_cast<std::size_t>(k - 1)] = true;
    return std::all_of(taps.begin(), taps.end(), [](bool t) { return t; });
}

bool boardFull(const Board& board, const IsSet& isSet) {
    return std::all_of(board.slots.begin(), board.slots.end(),
                       [&](const BoardSlot& s) { return isSet(used(s.picture)); });
}

bool potAssembles(const PotFlags& f) {
    return !f.complete && std::all_of(f.held.begin(), f.held.end(), [](bool h) { return h; });
}

int potResting(const PotFlags& f) {
    if (!f.complete && !potAssembles(f)) return pot::pieces;
    // Seeds are tested before the jar: jarIn without seedsIn still rests at whole.
    if (!f.seedsIn) return pot::whole;
    if (!f.jarIn) return pot::rest;
    return pot::frames;
}

}  // namespace levels::escape13

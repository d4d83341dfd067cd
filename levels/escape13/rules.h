// The rules of Level 13's puzzles on plain values, apart from the art: the four balls tapped
// on zoom34, the slot boards and the flower pot's resting state. The
// level applies them to its clips; the tests to tables.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "levels/escape13/tables.h"

namespace levels::escape13 {

using IsSet = std::function<bool(const std::string&)>;

// ---- the balls of zoom34 -------------------------------------------------------------------------
// Which balls have been tapped, ball 1 first.
using Taps = std::array<bool, kBalls>;
// A tap on ball k counts once. True only for the tap that makes all four tapped: that tap,
// and no later one, starts the final run.
bool tapBall(Taps& taps, int k);

// ---- slot boards ---------------------------------------------------------------------------------
// Every slot of the board filled.
bool boardFull(const Board& board, const IsSet& isSet);

// ---- the flower pot ------------------------------------------------------------------------------
struct PotFlags {
    std::array<bool, kPotPieces> held{};  // obj1_taken ... obj4_taken
    bool complete = false;                // puzzlesolved2
    bool seedsIn = false;                 // obj8_hit
    bool jarIn = false;                   // obj6_hit
};
// Whether examining a piece now puts the pot together: all four held, not yet together.
bool potAssembles(const PotFlags& f);
// The frame the pot comes to rest on when its view shows (pot::frames: finished).
int potResting(const PotFlags& f);

}  // namespace levels::escape13

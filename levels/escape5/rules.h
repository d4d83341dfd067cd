// The rules of Level 5's sets and its delivery on plain values, apart from the art: the
// places of the ant tray and of the feeding fill in order, the tallies show one more than
// given, and the man of "main5" takes the bugs only all together.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace levels::escape5 {

// The first free place (from 1) of a set filled strictly in order; 0 when all are taken.
int firstFree(const std::vector<bool>& filled);

// The frame of a tally (`k1` coins, `k2` apples of the fed man) for this many given.
inline int tallyFrame(int given) { return given + 1; }

// Whether the man takes the bug stack: every bug of the level, while he waits (frame 1) or
// has just begun his tap (frame 2).
bool takesBugs(int bugsCollected, int manFrame);

// How many bugs the set pick-up flags say have been collected.
int bugsCollected(const std::function<bool(std::string_view)>& isSet);

}  // namespace levels::escape5

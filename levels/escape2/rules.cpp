/*
 * Checks puzzle positions, given as plain frame numbers, against the goals and values of the
 * level's tables, and hands out the starting positions as fresh vectors. Nothing here keeps state
 * or touches a clip, so the clip rows use the tests directly and the dial script asks for its
 * stage again at each press.
 */
#include "levels/escape2/rules.h"

#include "levels/escape2/tables.h"

namespace levels::escape2 {

bool ringSolved(const Cells& frames) {
    for (int k = 1; k <= kRingCells; ++k)
        if (frames[static_cast<std::size_t>(k)] != kRingGoal[static_cast<std::size_t>(k)]) return false;
    return true;
}

Cells ringStart() { return Cells(kRingStart.begin(), kRingStart.end()); }

std::vector<int> blockSums(const Cells& frames) {
    std::vector<int> sums;
    for (auto& block : kBlockLists) {
        int sum = 0;
        for (int cell : block) {
            int f = frames[static_cast<std::size_t>(cell)];
            // A frame outside 1 to kBlockCells counts as 0, so it never indexes past the value
            // table.
            sum += f >= 1 && f <= kBlockCells ? kBlockFrameValue[static_cast<std::size_t>(f)] : 0;
        }
        sums.push_back(sum);
    }
    return sums;
}

bool blockSolved(const Cells& frames) {
    for (int s : blockSums(frames))
        if (s != kBlockSum) return false;
    return frames[9] == kBlockI9Frame && frames[10] == kBlockI10Frame;
}

Cells blockStart() { return Cells(kBlockStart.begin(), kBlockStart.end()); }

// The first wrong dial ends the count: right, wrong, right gives 1, not 2.
int progressiveStage(int dial1, int dial2, int dial3) {
    if (dial1 != kProgressiveAnswer[0]) return 0;
    if (dial2 != kProgressiveAnswer[1]) return 1;
    if (dial3 != kProgressiveAnswer[2]) return 2;
    return 3;
}

}  // namespace levels::escape2

// The shared puzzle rules on plain values: presses in order, turns along a cycle, neighbours,
// slides into the gap.
#include <gtest/gtest.h>

#include "engine/puzzle_rules.h"

namespace {

using engine::PressStep;

// Tests the puzzle rules as plain functions on strings and cell lists, with no level or stage.
// Callers own the state, either the progress string or the frames, and the functions change it in
// place and report what happened. Places count from 1 and slot 0 of a cell list is a filler, which
// frees 0 to mean that nothing moved.
TEST(PressInOrder, EachPressIsJudgedAtOnce) {
    struct Case {
        std::vector<std::string> presses;
        std::vector<PressStep> steps;
        std::string progressAfter;
    };
    // n1 occurs twice, so a press is judged by its position in the sequence and not just by
    // whether the answer contains it. An empty press counts as wrong, though it would agree with
    // any beginning.
    const std::string answer = "n1n2n1";
    const Case cases[] = {
        {{"n1", "n2", "n1"}, {PressStep::Right, PressStep::Right, PressStep::Complete}, "n1n2n1"},
        {{"n1", "n3"}, {PressStep::Right, PressStep::Wrong}, ""},
        {{"n2"}, {PressStep::Wrong}, ""},
        // a wrong press starts over: the next right first press counts again
        {{"n3", "n1", "n2"}, {PressStep::Wrong, PressStep::Right, PressStep::Right}, "n1n2"},
        // past a complete entry nothing agrees
        {{"n1", "n2", "n1", "n1"}, {PressStep::Right, PressStep::Right, PressStep::Complete, PressStep::Wrong}, ""},
        {{""}, {PressStep::Wrong}, ""},
    };
    for (const auto& c : cases) {
        // Starts empty for each case and is carried from press to press; a wrong press clears it.
        std::string progress;
        std::vector<PressStep> steps;
        for (const auto& p : c.presses) steps.push_back(engine::pressInOrder(progress, answer, p));
        EXPECT_EQ(steps, c.steps) << ::testing::PrintToString(c.presses);
        EXPECT_EQ(progress, c.progressAfter);
    }
}

TEST(TurnCycle, MovesEachFrameOnePlaceAlongAndWraps) {
    engine::Cells frames = {0, 10, 20, 30, 40};
    engine::turnCycle(frames, {1, 2, 4});
    // 10 moves from place 1 to 2, 20 from 2 to 4, and 40 from 4 wraps round to 1. Place 3 is not
    // in the cycle and keeps 30.
    EXPECT_EQ(frames, (engine::Cells{0, 40, 10, 30, 20}));
    for (int k = 0; k < 2; ++k) engine::turnCycle(frames, {1, 2, 4});
    EXPECT_EQ(frames, (engine::Cells{0, 10, 20, 30, 40})) << "three turns of a three-cycle return";
    // Place 9 lies beyond the cells, so the whole turn is refused and place 1 stays as it was too.
    engine::turnCycle(frames, {1, 9});
    EXPECT_EQ(frames, (engine::Cells{0, 10, 20, 30, 40})) << "a place outside the cells moves nothing";
}

TEST(GridNeighbours, LeftAboveRightBelow) {
    auto near = engine::gridNeighbours(4, 4);
    ASSERT_EQ(near.size(), 16u);
    // The outer list counts from 0 but its entries are places from 1: near[5] is place 6, with 5
    // left, 2 above, 7 right and 10 below.
    EXPECT_EQ(near[5], (std::vector<int>{5, 2, 7, 10}));
    EXPECT_EQ(near[0], (std::vector<int>{2, 5}));
    EXPECT_TRUE(engine::isNeighbour(near, 6, 10));
    // Place 4 ends the first row and 5 begins the second.
    EXPECT_FALSE(engine::isNeighbour(near, 4, 5)) << "rows do not wrap";
    // Places 0 and 17 are off the 4 by 4 grid and get false as an answer.
    EXPECT_FALSE(engine::isNeighbour(near, 0, 1));
    EXPECT_FALSE(engine::isNeighbour(near, 17, 1));
}

TEST(SlideIntoGap, OnlyANeighbourOfTheGapMoves) {
    auto near = engine::gridNeighbours(2, 2);
    engine::Cells frames = {0, 1, 2, 3, 9};  // the gap (frame 9) at place 4
    EXPECT_EQ(engine::slideIntoGap(frames, near, 1, 9), 0) << "place 1 is diagonal to the gap";
    // The result is the place the piece moved to, where the gap was; the gap takes over place 2.
    EXPECT_EQ(engine::slideIntoGap(frames, near, 2, 9), 4);
    EXPECT_EQ(frames, (engine::Cells{0, 1, 9, 3, 2}));
    EXPECT_EQ(engine::slideIntoGap(frames, near, 7, 9), 0);
}

}  // namespace

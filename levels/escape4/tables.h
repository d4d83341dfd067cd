// Level 4's fixed data: object names, what opens which inner view, the dial answers and the
// frames of each dial, the ball board with its sliding bars, the wire circuit and the delays
// of the level's steps. Plain data, so the rule tests and the art read the same tables as
// the level.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace levels::escape4 {

inline constexpr int kLevel = 4;

// ---- objects -------------------------------------------------------------------------------
// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",     "Wheel", "Egg",       "Wheel", "Key",    "Knife",     "CluePaper", "Box",       "Key",
    "Scroll", "Lever", "CluePaper", "Toy",  "Toy",    "Key",       "CluePaper", "Toy",       "Toy",
    "Pin",  "CluePaper", "Key",   "Wheel", "Sponge", "Knob"};
inline constexpr int kObjects = 23;

// Picture frames of the objects the level's steps name.
namespace pictures {
inline constexpr int wheel1 = 1, egg = 2, wheel2 = 3, key1 = 4, knife = 5, paper6 = 6, box = 7, key2 = 8,
                     scroll = 9, lever = 10, paper11 = 11, toy1 = 12, toy2 = 13, key3 = 14, paper15 = 15,
                     symbol1 = 16, symbol2 = 17, pin = 18, paper19 = 19, exitKey = 20, wheel3 = 21, sponge = 22,
                     knob = 23;
}

// Objects a press opens in an inner view, by inventory name.
inline const std::map<std::string, std::string> kExaminable = {
    {"i2", "iner1"},  {"i6", "iner2"},  {"i7", "iner4"},  {"i9", "iner6"},
    {"i11", "iner7"}, {"i15", "iner8"}, {"i19", "iner9"}, {"i22", "iner5"}};

// ---- dial locks ----------------------------------------------------------------------------
struct LockData {
    const char* clip;
    std::vector<int> answer;  // the frame each dial must show, dial n1 first
    int dialFrames;           // frames of each dial clip (it rests on 1 .. dialFrames - 1)
};
inline const LockData kLockZm2{"zm2_mc", {3, 1, 2}, 4};
inline const LockData kLockZm4{"zm4_mc", {1, 3, 2}, 4};
inline const LockData kLockZm8{"zm8_mc", {6, 9, 7}, 10};
inline const LockData kLockZm13{"zm13_mc", {1, 3, 5, 2}, 6};
inline const LockData kLockZm16{"zm16_mc", {4, 11, 6}, 12};
inline const LockData kLockZm22{"zm22_mc", {5, 4, 3, 2}, 6};
inline const LockData kLockZm26{"zm26_mc", {6, 5, 4, 3, 2, 1, 8, 7}, 9};
inline const std::vector<const LockData*> kLocks = {&kLockZm2,  &kLockZm4,  &kLockZm8, &kLockZm13,
                                                    &kLockZm16, &kLockZm22, &kLockZm26};

// ---- the ball board of zoom10 --------------------------------------------------------------
// Cells i1 ... i20: i1 ... i4 the corner pockets, i5 ... i20 the board in rows of four.
inline constexpr int kCells = 20;
inline constexpr int kBars = 5;
inline constexpr int kEmpty = 1;  // a cell's frame: 1 empty, 2 ... 5 the four balls

// Where each pocket opens onto the board.
inline constexpr std::array<int, 5> kPocketDoor = {0, 5, 8, 20, 17};

// Start frames of the cells (element 0 unused): every ball in a wrong pocket.
inline constexpr std::array<int, kCells + 1> kBoardStart = {0, 3, 5, 2, 4, 1, 1, 1, 1, 1, 1,
                                                            1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The solved pockets: i1 shows ball 2, i2 ball 3, i3 ball 4, i4 ball 5.
inline constexpr std::array<int, 5> kPocketGoal = {0, 2, 3, 4, 5};

// Start frames of bar1 ... bar5 (element 0 unused).
inline constexpr std::array<int, kBars + 1> kBarStart = {0, 2, 2, 3, 2, 2};
inline constexpr int kBlock = 5;
inline constexpr int kBlockPlaces = 10;  // frames of bar5; 2 and 5 are both the centre

// The board cells a bar lies over on each of its frames (a margin place covers one cell).
inline const std::array<std::vector<std::vector<int>>, kBars + 1> kBarCovers = {{
    {},
    {{}, {7, 8}, {6, 7}, {5, 6}, {5}},
    {{}, {8}, {8, 12}, {12, 16}, {16, 20}},
    {{}, {20}, {19, 20}, {18, 19}, {17, 18}},
    {{}, {17}, {13, 17}, {9, 13}, {5, 9}},
    {{},
     {9, 10, 13, 14},
     {10, 11, 14, 15},
     {11, 12, 15, 16},
     {6, 7, 10, 11},
     {10, 11, 14, 15},
     {14, 15, 18, 19},
     {15, 16, 19, 20},
     {13, 14, 17, 18},
     {5, 6, 9, 10},
     {7, 8, 11, 12}},
}};

// The ends of a bar a press may land on.
enum class BarEnd { L1, R1, T1, B1 };
inline constexpr std::array<std::string_view, 4> kBarEndNames = {"l1", "r1", "t1", "b1"};

// Another bar's frame that a step needs: on one of `frames` (on) or on none of them.
struct BarCondition {
    int bar;
    std::vector<int> frames;
    bool on;
};

// One step of a bar: from one of `from`, a press on `end` takes it to `to` when every cell
// of `empty` holds no ball and the other bars stand as `others` say.
struct BarStep {
    int bar;
    std::vector<int> from;
    BarEnd end;
    int to;
    std::vector<int> empty;
    std::vector<BarCondition> others;
};

inline const std::vector<BarStep> kBarSteps = {
    {1, {1}, BarEnd::L1, 2, {6}, {{5, {9}, false}}},
    {1, {2}, BarEnd::L1, 3, {5}, {{4, {4}, false}}},
    {1, {3}, BarEnd::L1, 4, {}, {}},
    {1, {2}, BarEnd::R1, 1, {8}, {{2, {1, 2}, false}}},
    {1, {3}, BarEnd::R1, 2, {7}, {{5, {10}, false}}},
    {1, {4}, BarEnd::R1, 3, {6}, {{5, {4}, false}}},
    {2, {2}, BarEnd::L1, 1, {}, {}},
    {2, {3}, BarEnd::L1, 2, {8}, {{1, {1}, false}}},
    {2, {4}, BarEnd::L1, 3, {12}, {{5, {10}, false}}},
    {2, {1}, BarEnd::R1, 2, {12}, {{5, {3}, false}}},
    {2, {2}, BarEnd::R1, 3, {16}, {{5, {7}, false}}},
    {2, {3}, BarEnd::R1, 4, {20}, {{3, {1, 2}, false}}},
    {3, {1}, BarEnd::L1, 2, {19}, {{5, {6}, false}}},
    {3, {2}, BarEnd::L1, 3, {18}, {{5, {8}, false}}},
    {3, {3}, BarEnd::L1, 4, {17}, {{4, {1, 2}, false}}},
    {3, {2}, BarEnd::R1, 1, {}, {}},
    {3, {3}, BarEnd::R1, 2, {20}, {{2, {4}, false}}},
    {3, {4}, BarEnd::R1, 3, {19}, {{5, {7}, false}}},
    {4, {1}, BarEnd::L1, 2, {13}, {{5, {1}, false}}},
    {4, {2}, BarEnd::L1, 3, {9}, {{5, {9}, false}}},
    {4, {3}, BarEnd::L1, 4, {5}, {{1, {3, 4}, false}}},
    {4, {2}, BarEnd::R1, 1, {}, {}},
    {4, {3}, BarEnd::R1, 2, {17}, {{3, {4}, false}}},
    {4, {4}, BarEnd::R1, 3, {13}, {{5, {8}, false}}},
    // The block: the centre links to the four middle places, each corner to one of them.
    {5, {1}, BarEnd::R1, 2, {11, 15}, {}},
    {5, {2, 5}, BarEnd::R1, 3, {12, 16}, {{2, {1}, true}}},
    {5, {4}, BarEnd::R1, 10, {8, 12}, {{2, {4}, true}, {1, {4}, true}}},
    {5, {8}, BarEnd::R1, 6, {15, 19}, {{3, {1}, true}}},
    {5, {2, 5}, BarEnd::L1, 1, {9, 13}, {{4, {1}, true}}},
    {5, {3}, BarEnd::L1, 2, {10, 14}, {}},
    {5, {10}, BarEnd::L1, 4, {6, 10}, {{1, {4}, true}}},
    {5, {6}, BarEnd::L1, 8, {13, 17}, {{4, {4}, true}}},
    {5, {2, 5}, BarEnd::T1, 4, {6, 7}, {{1, {4}, true}}},
    {5, {6}, BarEnd::T1, 5, {10, 11}, {}},
    {5, {7}, BarEnd::T1, 3, {11, 12}, {{2, {1}, true}}},
    {5, {1}, BarEnd::T1, 9, {5, 6}, {{1, {1}, true}}},
    {5, {4}, BarEnd::B1, 5, {14, 15}, {}},
    {5, {2, 5}, BarEnd::B1, 6, {18, 19}, {{3, {1}, true}}},
    {5, {3}, BarEnd::B1, 7, {19, 20}, {{3, {4}, true}}},
    {5, {9}, BarEnd::B1, 1, {13, 14}, {{4, {1}, true}}},
};

inline constexpr double kBallMoveMs = 500;   // each of the two tweens of a move
inline constexpr int kBallSettleMs = 100;    // after a move or a cancel, before input returns
inline constexpr int kBoardOpenDelayMs = 500;
inline constexpr int kBoardOpenFrom = 3;

// ---- the wire circuit of zoom17 -------------------------------------------------------------
inline constexpr int kWires = 6;
inline constexpr int kBulbs = 3;
// Bulb b lights when both its wires sit in its two sockets, in either order.
struct BulbPair {
    int wireA, wireB;
    int socketA, socketB;
};
inline constexpr std::array<BulbPair, kBulbs> kBulbPairs = {{{1, 4, 1, 2}, {2, 6, 3, 4}, {3, 5, 5, 6}}};
inline constexpr int kCircuitOpenDelayMs = 300;
inline constexpr int kCircuitWaitFrame = 4;
inline constexpr int kCircuitOpenFrom = 6;

// ---- the lever of zoom15 ---------------------------------------------------------------------
// Frames where the lever waits for the Lever, then for stages 1, 2 and 3.
inline constexpr std::array<int, 3> kLeverStageFrames = {8, 22, 35};

// ---- other frames and delays ---------------------------------------------------------------------
inline constexpr int kKnobBoxWaitFrame = 9;  // zm9_mc waits here with the knob in
inline constexpr int kSetPlayDelayMs = 500;
inline constexpr int kKnifeGoneDelayMs = 500;

}  // namespace levels::escape4

// Level 12's fixed data: object names and flags, the dial answers, the press orders, the linked
// dials' target, the three tile boards and the waits. Plain data, so the art and the rule tests
// read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape12 {

inline constexpr int kLevel = 12;

// ---- views: four rooms, close-ups zoom1 ... zoom34 but 12, 21 and 22, five inner views ----------
inline constexpr int kRooms = 4;
inline constexpr int kCloseUps = 34;
inline const std::vector<int> kMissingCloseUps = {12, 21, 22};
inline constexpr int kInnerViews = 5;

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",       "stone",  "stone",  "stone",      "ball",       "ball",       "ball",
    "button", "button", "button", "button",     "button",     "clue paper", "clue paper",
    "clue paper", "mask", "mask", "iron rod", "lever", "key", "wheel"};
inline constexpr int kObjects = 20;

// The taken flag of each object, by picture frame.
inline const std::vector<std::string_view> kTakenFlags = {
    "",
    "stone1_taken",     "stone2_taken",     "stone3_taken",         "greenball_taken",   "redball_taken",
    "blueball_taken",   "yellow_button",    "bluebutton_taken",     "lavanderbutton_taken", "greenbutton_taken",
    "pinkbutton_taken", "cluepaper1_taken", "cluepaper2_taken",     "cluepaper3_taken",  "mask1_taken",
    "mask2_taken",      "rod_taken",        "lever_taken",          "key_taken",         "wheel_taken"};

// Picture frames the level's steps name.
namespace pictures {
inline constexpr int stone1 = 1, stone2 = 2, stone3 = 3, greenBall = 4, redBall = 5, blueBall = 6, yellowButton = 7,
                     blueButton = 8, lavenderButton = 9, greenButton = 10, pinkButton = 11, cluePaper1 = 12,
                     cluePaper2 = 13, cluePaper3 = 14, mask1 = 15, mask2 = 16, rod = 17, lever = 18, key = 19,
                     wheel = 20;
}

// The objects examined in an inner view (object name, view), tested in this order.
struct Examined {
    std::string_view object, view;
};
inline const std::vector<Examined> kExamined = {
    {"i12", "iner1"}, {"i13", "iner2"}, {"i15", "iner3"}, {"i14", "iner4"}, {"i16", "iner5"}};

// ---- dial locks: the frame each dial must show, dial 1 first ----------------------------------------
inline const std::vector<int> kAnswer14 = {3, 2, 2, 1};
inline const std::vector<int> kAnswer16 = {3, 3, 4, 2};
inline const std::vector<int> kAnswer19 = {4, 2, 4};
inline const std::vector<int> kAnswer20 = {10, 3, 4, 6};
inline const std::vector<int> kAnswer27 = {3, 4, 2, 1};
inline const std::vector<int> kAnswer30 = {4, 3, 2, 3, 4};
// Every dial has this many frames (it rests on 1 ... kDialFrames - 1).
inline constexpr int kDialFrames = 11;
inline constexpr int kLockOpenDelayMs = 300;

// ---- the linked dials of zoom5: a tap on dial k turns k and the next (dial 3 turns 3 and 1) ---------
inline constexpr int kLinkedDials = 3;
inline constexpr int kLinkedFrames = 8;  // a dial rests on 1 ... 7
inline const std::vector<int> kLinkedTarget = {5, 5, 3};

// ---- click sequences: the buttons' names joined -----------------------------------------------------
inline constexpr std::string_view kOrder6 = "n2n1n2n2n2n1";
inline constexpr std::string_view kOrder18 = "n2n2n2n1n1n2n2";
inline constexpr std::string_view kOrder23 = "n1n2n3n4n5";
inline constexpr std::string_view kOrder25 = "n1n2n3n4n5n6";
inline constexpr std::string_view kOrder26 = "n2n2n1n2n1";
inline constexpr int kTwoButtons = 2, kTwelveButtons = 12;
inline constexpr int kSequenceSolveMs = 300, kLitResetMs = 300;
// The wheel of zoom18: n1 runs frames 2 ... kWheelTurnEnd, n2 the frames after it.
inline constexpr int kWheelTurnEnd = 16;
inline constexpr int kWheelFrames = 30;

// ---- the swap of zoom17: seven tiles, two neighbours trade places -----------------------------------
inline constexpr int kSwapTiles = 7;
inline const std::vector<int> kSwapDeal = {5, 3, 1, 2, 6, 7, 4};
inline const std::vector<int> kSwapGoal = {4, 7, 6, 1, 2, 5, 3};
inline const std::vector<std::vector<int>> kSwapNeighbours = {{3, 2}, {1, 4}, {1, 5, 4}, {2, 7, 3},
                                                              {3, 6}, {5, 7}, {6, 4}};
inline constexpr int kSwapMoveMs = 700, kSwapLeaveMs = 300;

// ---- the slide of zoom10: eleven cells, two empty (frame 4), three kinds of piece --------------------
inline constexpr int kSlideCells = 11;
inline constexpr int kSlideEmpty = 4;
inline const std::vector<int> kSlideDeal = {4, 1, 2, 1, 2, 3, 3, 3, 2, 1, 4};
inline const std::vector<int> kSlideGoal = {4, 3, 3, 3, 1, 1, 1, 2, 2, 2, 4};
inline const std::vector<std::vector<int>> kSlideNeighbours = {{3},       {3, 5},    {1, 4, 6, 2}, {7, 3},
                                                               {2, 8, 6}, {3, 5, 9, 7}, {4, 10, 6}, {5, 9},
                                                               {6, 8, 10, 11}, {7, 9}, {9}};
// A cell's scale in the puzzle (where its tweens end), a move's two steps and the pause after it.
inline constexpr double kSlideCellScale = 0.5;
inline constexpr int kSlideStepMs = 500, kSlideSettleMs = 100;

// ---- the ring of zoom33: seven cells, one empty (frame 7) --------------------------------------------
inline constexpr int kRingCells = 7;
inline constexpr int kRingEmpty = 7;
inline const std::vector<int> kRingDeal = {4, 7, 5, 6, 2, 3, 1};
inline const std::vector<int> kRingGoal = {1, 2, 3, 4, 5, 6, 7};
inline const std::vector<std::vector<int>> kRingNeighbours = {{2, 6, 7}, {1, 3}, {2, 4}, {3, 5},
                                                              {6, 4},    {1, 5}, {1}};
inline constexpr int kRingMoveMs = 500, kRingSolveMs = 200;

}  // namespace levels::escape12

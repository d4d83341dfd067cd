// Level 14's fixed data: object names and flags, dial answers, the rooms the close-ups return
// to, the pair-swap and peg boards, the dial sequence and the keypad. Plain data, so the art
// and the rule tests read the same tables as the level.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace levels::escape14 {

inline constexpr int kLevel = 14;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 10;
inline constexpr int kCloseUps = 42;
inline constexpr int kInnerViews = 9;  // iner4 ... iner9 are reached by no step of the level
inline constexpr int kShownInnerViews = 3;

// The room each close-up's way back leads to, zoom1 first.
inline const std::vector<std::string_view> kBacks = {
    "main1", "main1", "main2", "main2", "main2", "main3", "main2", "main2", "main3", "main3",   // zoom1 ... zoom10
    "main3", "main3", "main3", "main3", "main3", "main1", "main4", "main4", "main4", "main3",  // zoom11 ... zoom20
    "main5", "main5", "main3", "main3", "main2", "main6", "main6", "main6", "main6", "main3",  // zoom21 ... zoom30
    "main7", "main7", "main7", "main7", "main3", "main7", "main10", "main10", "main8", "main8",  // zoom31 ... zoom40
    "main9", "main9"};                                                                        // zoom41, zoom42

// ---- objects, by picture frame -----------------------------------------------------------------
inline constexpr int kObjects = 20;
inline const std::vector<std::string_view> kObjectNames = {
    "",      "crown", "piece",     "piece",     "piece",     "key",   "key",   "key",    "key",    "heart",  "shape",
    "injection", "injection", "medicine", "magnifier", "sword", "arrow", "button", "button", "rod", "heart"};
// The flag set when the object lands in the bar, by picture frame.
inline const std::vector<std::string_view> kTakenFlags = {
    "",           "crown_taken",      "piece1_taken",     "piece2_taken",    "piece3_taken",    "key1_taken",
    "key2_taken", "key3_taken",       "key4_taken",       "heart_taken",     "symbol_taken",    "injuction1_taken",
    "injection2_taken", "liquid_taken", "magnifier_taken", "sword_taken",   "arrow_taken",     "diamond1_taken",
    "diamond2_taken",   "rod_taken",    "heart2_taken"};

namespace pictures {
inline constexpr int crown = 1, piece1 = 2, piece2 = 3, piece3 = 4, key1 = 5, key2 = 6, key3 = 7, key4 = 8, heart = 9,
                     shape = 10, injection = 11, filledInjection = 12, medicine = 13, magnifier = 14, sword = 15,
                     arrow = 16, button1 = 17, button2 = 18, rod = 19, treatedHeart = 20;
}

// The objects examined in an inner view (object name, view); they are never dragged.
struct Examined {
    std::string_view object, view;
};
inline const std::vector<Examined> kExamined = {{"i13", "iner1"}, {"i9", "iner2"}, {"i1", "iner3"}};

// ---- dial locks: the frame each dial must show, dial 1 first -----------------------------------
inline const std::vector<int> kAnswer7 = {5, 2, 4, 3};     // zoom7, checked by its button
inline const std::vector<int> kAnswer13 = {2, 10, 3, 10};  // zoom13
inline const std::vector<int> kAnswer32 = {6, 5, 4, 2};    // zoom32
inline const std::vector<int> kAnswer41 = {4, 9, 7};       // zoom41
// Every lock dial has this many frames and rests on 1 ... kDialFrames - 1.
inline constexpr int kDialFrames = 11;
// A solved lock opens this long after the solve.
inline constexpr int kLockOpenDelayMs = 300;

// ---- zoom17: the pair swap ---------------------------------------------------------------------
inline constexpr int kSwapTiles = 16;
// Tile k shows frame 17 - k at the start and must show frame k.
inline std::vector<int> swapStart() {
    std::vector<int> f;
    for (int k = 1; k <= kSwapTiles; ++k) f.push_back(kSwapTiles + 1 - k);
    return f;
}
inline std::vector<int> swapGoal() {
    std::vector<int> f;
    for (int k = 1; k <= kSwapTiles; ++k) f.push_back(k);
    return f;
}
inline constexpr int kSwapMoveMs = 700;
inline constexpr int kSwapSolveMs = 500;

// ---- zoom21: the peg board ---------------------------------------------------------------------
// Cells 1 ... 16 in rows of 2, 4, 4, 4 and 2; frame 1 a peg, frame 2 a hole.
inline constexpr int kPegCells = 16;
inline constexpr int kPeg = 1, kHole = 2;
inline constexpr int kEmptyAtStart = 4;
inline constexpr int kHolesToWin = 14;
struct Jump {
    int from, over, to;
};
// Every legal jump: along a row or a column, over the cell between.
inline const std::vector<Jump> kJumps = {
    {1, 4, 8},    {8, 4, 1},    {4, 8, 12},   {12, 8, 4},   {8, 12, 15},  {15, 12, 8},  {2, 5, 9},
    {9, 5, 2},    {5, 9, 13},   {13, 9, 5},   {9, 13, 16},  {16, 13, 9},  {3, 7, 11},   {11, 7, 3},
    {6, 10, 14},  {14, 10, 6},  {3, 4, 5},    {5, 4, 3},    {4, 5, 6},    {6, 5, 4},    {7, 8, 9},
    {9, 8, 7},    {8, 9, 10},   {10, 9, 8},   {11, 12, 13}, {13, 12, 11}, {12, 13, 14}, {14, 13, 12}};
inline constexpr int kJumpMs = 500;
inline constexpr int kPegSettleMs = 100;

// ---- zoom37: the dial sequence -----------------------------------------------------------------
// The dial frame each of the nine checks accepts; step k shows progress frame 10 * k.
inline const std::vector<int> kSequence = {4, 13, 6, 16, 17, 2, 21, 19, 2};
inline constexpr int kSequenceDialFrames = 22;
inline constexpr int kProgressFrames = 90;
inline constexpr int kLamps = 4;
inline constexpr int kSequenceSolveMs = 300;

// ---- zoom15: the three buttons; the first is right -----------------------------------------------
inline constexpr int kChoiceButtons = 3;
inline constexpr int kRightChoice = 1;
inline constexpr int kChoiceMs = 300;

// ---- iner8: the keypad -------------------------------------------------------------------------
inline constexpr std::string_view kKeypadAnswer = "n1n2n3n4";
inline constexpr int kKeypadKeys = 9;

}  // namespace levels::escape14

// Level 2's fixed data: object names, dial answers, the button order of the sixteen-button
// pad, the ring and block lists with their start and goal frames, and the disc's turns.
// Plain data, so the rule tests read the same tables as the level.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace levels::escape2 {

inline constexpr int kLevel = 2;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 4;
inline constexpr int kCloseUps = 36;
inline constexpr int kInnerViews = 5;

// The names shown while an object is pressed, by picture frame (frames 5 and 22 hold none).
inline const std::vector<std::string_view> kObjectNames = {
    "",        "feather", "feather", "feather", "feather", "",      "mask",  "flower", "flower",
    "flower",  "mask",    "mask",    "symbol",  "hacksaw", "torch", "pipe",  "key",    "key",
    "battery", "battery", "wheel",   "bulb",    "",        "gold",  "torch", "book",   "clue paper"};

// Picture frames of the objects the level's steps name.
namespace pictures {
inline constexpr int emptyTorch = 14, pipe = 15, gold = 23, workingTorch = 24, book = 25, cluePaper = 26;
}

// ---- dial locks ----------------------------------------------------------------------------
// The frame each dial must show, dial 1 first.
inline const std::vector<int> kAnswer12 = {7, 5, 9, 8, 4};
inline const std::vector<int> kAnswer16 = {3, 1, 2, 4};
inline const std::vector<int> kAnswer18 = {7, 9, 3, 8};
inline const std::vector<int> kAnswer22 = {10, 2, 8, 9, 1};
inline const std::vector<int> kAnswer34 = {4, 5, 11, 6, 7};
inline const std::vector<int> kAnswer35 = {6, 9, 5, 8, 3};

// ---- the sixteen-button pad --------------------------------------------------------------------
inline constexpr int kPadButtons = 16;
// The names of the seven buttons to press, joined.
inline constexpr std::string_view kPadAnswer = "N1N7N9N14N11N12N16";

// ---- the progressive dials -------------------------------------------------------------------
inline constexpr int kProgressiveFaces = 6;
inline constexpr std::array<int, 3> kProgressiveAnswer = {6, 3, 6};
inline constexpr int kDoorWaitMs = 500;

// ---- the ring puzzle ---------------------------------------------------------------------------
inline constexpr int kRingCells = 25;
// Cells (1 .. 25) in list order; button k shifts list k - 1.
inline const std::vector<std::vector<int>> kRingLists = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    {13, 14, 15, 16, 17, 18, 19, 20},
    {21, 22, 23, 24},
    {12, 20, 24, 25, 22, 16, 6},
    {6, 16, 22, 25, 24, 20, 12},
};
// Start and goal frame of each cell; element 0 is unused.
inline constexpr std::array<int, kRingCells + 1> kRingStart = {0, 1, 2, 2, 1, 2, 1, 2, 2, 1, 2, 2, 2,
                                                               1, 2, 2, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2};
inline constexpr std::array<int, kRingCells + 1> kRingGoal = {0, 1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 2,
                                                              1, 2, 1, 2, 2, 2, 2, 2, 1, 2, 1, 2, 2};
inline constexpr int kRingPlayDelayMs = 300;

// ---- the turning disc --------------------------------------------------------------------------
inline constexpr int kDiscCells = 8;
inline constexpr double kDiscStepDegrees = 9;  // per displayed frame, counter-clockwise
inline constexpr int kTurnFramesS2 = 15;       // 135 degrees
inline constexpr int kTurnFramesS1 = 10;       // 90 degrees

// ---- the block-sum puzzle ----------------------------------------------------------------------
inline constexpr int kBlockCells = 10;
inline constexpr int kBlockSum = 34;
// Cells (1 .. 10) in list order; button k turns block k - 1. The same cells are summed.
inline const std::vector<std::vector<int>> kBlockLists = {
    {1, 2, 6, 5},
    {3, 4, 8, 7},
    {6, 7, 10, 9},
};
// Start frame of each cell, and the number each frame shows; element 0 is unused.
inline constexpr std::array<int, kBlockCells + 1> kBlockStart = {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
inline constexpr std::array<int, kBlockCells + 1> kBlockFrameValue = {0, 16, 2, 13, 3, 5, 11, 8, 10, 7, 6};
// Besides the sums, the bottom pair must stand so: i9 on frame 10, i10 on frame 9.
inline constexpr int kBlockI9Frame = 10, kBlockI10Frame = 9;
inline constexpr int kBlockPlayDelayMs = 300;

// ---- sets and the closing ----------------------------------------------------------------------
inline constexpr int kSetPlayDelayMs = 200;
inline constexpr int kClosingWaitMs = 700;

}  // namespace levels::escape2

// Level 8's fixed data: object names, dial answers, press orders, the cell fill's table, the
// three tile boards, the colour memory's colours and the spent-object table. Plain data, so
// the art and the rule tests read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape8 {

inline constexpr int kLevel = 8;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 4;
inline constexpr int kCloseUps = 36;
inline constexpr int kInnerViews = 4;

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",      "Symbol", "Symbol", "Symbol", "Key",   "Paper", "Clue Paper", "Money", "Key",  "Money", "Money",
    "Money", "Money",  "Clue Paper", "Glass", "Lever", "Glass", "Bell", "Bell",   "Bell", "Glass", "Key"};
inline constexpr int kObjects = 21;

// The taken flag of each object, by picture frame.
inline const std::vector<std::string_view> kTakenFlags = {
    "",           "symbol_taken1", "symbol_taken2", "symbol_taken3", "key_taken1",   "cal_paper",
    "plate_taken", "money_taken1", "key_taken2",    "money_taken2",  "money_taken3", "money_taken4",
    "money_taken5", "clue_paper",  "glass_taken1",  "lever_taken1",  "glass_taken2", "bell_taken1",
    "bell_taken2", "bell_taken3",  "glass_taken3",  "key_taken3"};

// Picture frames the level's steps name.
namespace pictures {
inline constexpr int paper = 5, cluePaper = 6, money1 = 7, key2 = 8, money2 = 9, money4 = 11, cluePaper2 = 13,
                     glass1 = 14, lever = 15, glass2 = 16, bell3 = 19, glass3 = 20, key3 = 21;
}

// The objects examined in an inner view (object name, view).
struct Examined {
    std::string_view object, view;
};
inline const std::vector<Examined> kExamined = {{"i5", "iner1"},  {"i6", "iner2"},  {"i13", "iner3"},
                                                {"i14", "iner4"}, {"i16", "iner4"}, {"i20", "iner4"}};

// Objects that leave the bar once the puzzle their clue served is solved (flag, pictures).
struct Spent {
    std::string_view flag;
    std::vector<int> frames;
};
inline const std::vector<Spent> kSpent = {
    {"puzzlesolved3", {pictures::paper}},
    {"puzzlesolved12", {pictures::cluePaper2}},
    {"puzzlesolved19", {pictures::glass1, pictures::glass2, pictures::glass3}},
};

// ---- dial locks: the frame each dial must show, dial 1 first -----------------------------------
inline const std::vector<int> kAnswer7 = {3, 4, 1, 4, 3, 3, 4, 3};
inline const std::vector<int> kAnswer9 = {3, 2, 1, 4};
inline const std::vector<int> kAnswer13 = {6, 4, 9, 10};
inline const std::vector<int> kAnswer16 = {3, 2, 4, 5, 1};
inline const std::vector<int> kAnswer19 = {4, 3, 1, 2, 5};
inline const std::vector<int> kAnswer22 = {2, 7, 5, 3};
inline const std::vector<int> kAnswer24 = {1, 3, 7, 5};
// The frames each lock's dials have (a dial rests on 1 ... frames - 1).
inline constexpr int kDialFrames7 = 5, kDialFrames9 = 5, kDialFrames13 = 11, kDialFrames16 = 6, kDialFrames19 = 6,
                     kDialFrames22 = 8, kDialFrames24 = 8;

// ---- press sequences: the buttons' names joined --------------------------------------------------
inline constexpr int kButtons8 = 16;
inline constexpr std::string_view kPressOrder8 = "n3n5n12n14";
inline constexpr int kButtons28 = 9;
inline constexpr std::string_view kPressOrder28 = "n9n1n5n3n7n8n6n2n4";
inline constexpr int kPressStepMs = 300;

// ---- the cell fill of zoom11 ---------------------------------------------------------------------
inline constexpr int kFillCells = 10;
inline constexpr int kFillPieces = 3;
// Cell frames: empty, full, the part of piece 3, the part of piece 1.
namespace cell {
inline constexpr int empty = 1, full = 2, part3 = 3, part1 = 4;
}
// The drop area of each piece inside a cell, piece 1 first.
inline const std::vector<std::string_view> kDropAreas = {"t1", "f1", "b1"};
inline constexpr int kFillSolveMs = 300;

// ---- the tile boards -----------------------------------------------------------------------------
// Neighbours of the 3 x 3 grid (zoom12 and zoom28), tile 1 first.
inline const std::vector<std::vector<int>> kGridNeighbours = {{2, 4},    {1, 3, 5},    {2, 6},
                                                              {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9},
                                                              {4, 8},    {7, 5, 9},    {6, 8}};
// Neighbours of the zoom20 board (rows of 3, 2, 3, 2, 3), tile 1 first.
inline const std::vector<std::vector<int>> kBoard20Neighbours = {
    {4}, {4, 5}, {5}, {1, 6, 2, 7}, {2, 3, 7, 8}, {4, 9}, {4, 5, 9, 10}, {5, 10}, {6, 7, 11, 12}, {7, 8, 12, 13},
    {9}, {9, 10}, {10}};
// Start layouts, tile 1 first (zoom28: tiles 2 to 8 only).
inline const std::vector<int> kStart12 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
inline const std::vector<int> kStart20 = {1, 13, 12, 2, 5, 3, 8, 9, 4, 10, 6, 11, 7};
inline constexpr int kFirstTile28 = 2, kLastTile28 = 8;
inline const std::vector<int> kStart28 = {9, 3, 4, 5, 6, 7, 1};  // tiles 2 ... 8
// Goals: the frame a tile must show (tile, frame); tiles not listed are free.
struct TileGoal {
    int tile, frame;
};
inline const std::vector<TileGoal> kGoal12 = {{2, 8}, {4, 6}, {5, 5}, {6, 4}, {8, 2}};
inline const std::vector<TileGoal> kGoal28 = {{2, 1}, {3, 6}, {4, 3}, {5, 5}, {6, 7}, {7, 4}, {8, 9}};
// zoom20: every tile k on frame k.
inline constexpr int kTiles20 = 13;
inline constexpr int kSolveMs12 = 500, kSolveMs20 = 200, kSolveMs28 = 200;
// An exchange: the two tiles cross, settle, and take each other's frames; the board takes the
// next tap (and tests its goal) a moment after.
inline constexpr int kSwapCrossMs = 500, kSwapSettleMs = 500, kSwapReleaseMs = 100;
inline constexpr double kSwapGlowBlur = 10;  // the picked tile's white glow

// ---- the colour memory of zoom14 -------------------------------------------------------------------
inline constexpr int kMemoryCells = 12;
inline constexpr int kColourFrames = 7;  // frame 1 blank, 2 ... 7 the six colours
inline const std::vector<int> kMemoryColours = {7, 2, 3, 7, 2, 3, 4, 6, 5, 4, 6, 5};
inline constexpr int kRightTapsNeeded = 2;
inline constexpr int kShowTickMs = 1000, kSwatchMs = 300, kWinTestMs = 300, kReplayMs = 1000;
inline constexpr std::string_view kWrongText = "wrong clicked Wrong Color";

// ---- the money stand of zoom17 ----------------------------------------------------------------------
inline constexpr int kMoneys = 5;
inline const std::vector<std::string_view> kMoneyObjects = {"i7", "i9", "i10", "i11", "i12"};

// ---- sets ---------------------------------------------------------------------------------------------
inline constexpr int kSetPlayDelayMs = 500;

}  // namespace levels::escape8

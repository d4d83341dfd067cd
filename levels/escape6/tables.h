// Level 6's fixed data: object names, the codes of its three dial locks, the orders of its
// two button panels, the three sliding boards, where the twenty coins lie and which room each
// close-up belongs to. Plain data, read by the level, its rule tests and its art (whose clues
// are drawn from these tables).
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape6 {

inline constexpr int kLevel = 6;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 6;
inline constexpr int kCloseUps = 23;
inline constexpr int kInnerViews = 4;

// The room "downbtn" leads back to, by close-up number (element 0 unused).
inline const std::vector<int> kRoomOfZoom = {0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 3,
                                             3, 3, 3, 3, 4, 4, 5, 5, 6, 6, 6};

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",    "coin",       "yellow ball",  "pink ball",  "orange ball", "brown ball", "spanner", "rings' paper",
    "five buttons' paper", "table lock's paper", "three buttons' paper", "key", "screwdriver", "crow bar", "button"};

namespace pictures {
inline constexpr int coin = 1, yellowBall = 2, pinkBall = 3, orangeBall = 4, brownBall = 5, spanner = 6,
                     cluePaper1 = 7, cluePaper2 = 8, cluePaper3 = 9, cluePaper4 = 10, key = 11,
                     screwdriver = 12, crowBar = 13, button = 14;
}
inline constexpr int kObjects = 14;

// ---- the coin stack ----------------------------------------------------------------------------
inline constexpr int kCoins = 20;  // the man takes the stack only whole
// The twenty coin flags (coin19 is never used).
inline const std::vector<std::string_view> kCoinFlags = {
    "coin1",  "coin2",  "coin3",  "coin4",  "coin5",  "coin6",  "coin7",  "coin8",  "coin9",  "coin10",
    "coin11", "coin12", "coin13", "coin14", "coin15", "coin16", "coin17", "coin18", "coin20", "coin21"};

// ---- dial locks: the frame each dial must show, dial 1 first ------------------------------------
inline const std::vector<int> kAnswer17 = {3, 5, 9, 8};
inline const std::vector<int> kAnswer18 = {7, 5, 4, 3, 6};
inline const std::vector<int> kAnswer21 = {4, 7, 10, 3, 6};
// Frames of each lock's dials: one more than the highest value they show (the last turns back).
inline constexpr int kDialFrames17 = 10, kDialFrames18 = 8, kDialFrames21 = 11;
// The close-ups whose digits, read in this order, give the code of zoom17.
inline const std::vector<int> kZoom17CluesInOrder = {6, 10, 11, 14};

// ---- button panels: the names pressed, joined -----------------------------------------------
inline constexpr std::string_view kOrder2 = "n5n1n5n4n2n3n2";  // five buttons n1 ... n5
inline constexpr int kButtons2 = 5;
inline constexpr std::string_view kOrder3 = "a3a1a3a1a2a1";  // three buttons a1 ... a3
inline constexpr int kButtons3 = 3;
inline constexpr int kPanelPlayDelayMs = 300;
inline constexpr int kPressFrames = 6;  // a zoom3 button's press animation (200 ms at 30 fps)

// ---- sliding boards: tile k is frame k, the gap is the board's last frame -----------------------
struct Board {
    int cells;
    std::vector<int> start, goal;           // frame shown by cell 1, 2, ...
    std::vector<std::vector<int>> neighbours;  // of cell 1, 2, ...
};
inline const Board kBoard3x3 = {9,
                                {8, 4, 7, 3, 9, 2, 6, 1, 5},
                                {1, 2, 3, 4, 9, 5, 6, 7, 8},
                                {{2, 4}, {1, 5, 3}, {2, 6}, {1, 7, 5}, {2, 4, 8, 6}, {3, 9, 5}, {4, 8}, {9, 7, 5}, {8, 6}}};
inline const Board kBoard4x4 = {16,
                                {1, 5, 4, 7, 14, 3, 2, 11, 8, 9, 12, 16, 10, 13, 15, 6},
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                {{2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8}, {1, 6, 9}, {2, 7, 10, 5}, {3, 6, 8, 11},
                                 {4, 7, 12}, {5, 13, 10}, {6, 9, 11, 14}, {10, 7, 12, 15}, {11, 8, 16}, {9, 14},
                                 {10, 13, 15}, {11, 14, 16}, {12, 15}}};
// Six places: each of 1, 4 and 5 touches each of 2, 3 and 6.
inline const Board kBoardSix = {6, {2, 4, 5, 3, 1, 6}, {5, 1, 4, 2, 3, 6},
                                {{2, 3, 6}, {1, 4, 5}, {1, 4, 5}, {2, 3, 6}, {3, 6, 2}, {1, 5, 4}}};
inline constexpr int kSolve3x3DelayMs = 500;
inline constexpr int kTileMoveMs = 500;  // a tile's way into the gap, the board closed to taps

// ---- coin boxes opened by a tap: open on frame 10, shut again on 11 ----------------------------
inline constexpr int kCoinBoxOpenFrame = 10, kCoinBoxFrames = 11, kCoinBoxShutMs = 300;

// ---- the exit ------------------------------------------------------------------------------------
inline constexpr int kExitWaitMs = 500;

}  // namespace levels::escape6

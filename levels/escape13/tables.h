// Level 13's fixed data: object names, dial answers, the rooms the close-ups return to, the
// examinable objects, the spent objects, the four slot boards and the flower pot's frames.
// Plain data, so the art and the rule tests read the same tables as the level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels::escape13 {

inline constexpr int kLevel = 13;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 4;
inline constexpr int kCloseUps = 36;
inline constexpr int kInnerViews = 5;

// The room each close-up's way back leads to, zoom1 first.
inline const std::vector<std::string_view> kBacks = {
    "main1", "main1", "main1", "main1", "main1", "main1", "main1", "main1", "main1",  // zoom1 ... zoom9
    "main1", "main1", "main1", "main1", "main2", "main1", "main2", "main2", "main2",  // zoom10 ... zoom18
    "main2", "main2", "main2", "main2", "main2", "main2", "main4", "main3", "main3",  // zoom19 ... zoom27
    "main4", "main3", "main4", "main3", "main4", "main3", "main2", "main3", "main1"};  // zoom28 ... zoom36

// ---- state flags: three numbered families ------------------------------------------------------
inline constexpr int kPuzzleFlags = 71;  // puzzlesolved1 ...
inline constexpr int kObjectFlags = 53;  // obj1_taken ..., obj1_hit ...
inline std::string solved(int n) { return "puzzlesolved" + std::to_string(n); }
inline std::string taken(int picture) { return "obj" + std::to_string(picture) + "_taken"; }
inline std::string used(int picture) { return "obj" + std::to_string(picture) + "_hit"; }

// ---- objects, by picture frame -----------------------------------------------------------------
inline const std::vector<std::string_view> kObjectNames = {
    "",       "Flower Pot", "Flower Pot", "Flower Pot", "Flower Pot", "Jar",     "Jar",    "Seeds",
    "Seeds",  "Diamond",    "Diamond",    "Crowbar",    "Diamond",    "Diamond", "Key",    "Button",
    "Button", "Button",     "Wheel",      "Wheel",      "Wheel",      "Key",     "CluePaper", "Knife",
    "Cigar",  "Ball",       "Ball",       "Ball",       "Ball",       "Money Bag", "Diamond"};
inline constexpr int kObjects = 29;  // frame 30 carries a name but no object

namespace pictures {
inline constexpr int jar1 = 5, jar2 = 6, seedPacket = 7, seeds = 8, crowbar = 11, key1 = 14, key2 = 21,
                     cluePaper = 22, knife = 23, cigar = 24, moneyBag = 29;
}

// The objects examined in an inner view (object name, view); they are never dragged.
struct Examined {
    std::string_view object, view;
};
inline const std::vector<Examined> kExamined = {{"i1", "iner1"},  {"i2", "iner1"},  {"i3", "iner1"},
                                                {"i4", "iner1"},  {"i22", "iner2"}, {"i24", "iner3"},
                                                {"i29", "iner4"}, {"i7", "iner5"}};

// Objects that leave the bar once spent, in the order they are swept. A lock opening sweeps
// only the first kSweptOnLockOpen of them.
struct Spent {
    std::string_view flag;
    int picture;
};
inline const std::vector<Spent> kSpent = {
    {"puzzlesolved20", pictures::cluePaper}, {"puzzlesolved22", pictures::cigar}, {"obj8_taken", pictures::seedPacket}};
inline constexpr std::size_t kSweptOnLockOpen = 2;

// ---- dial locks: the frame each dial must show, dial 1 first -----------------------------------
inline const std::vector<int> kAnswer1 = {4, 5, 7, 8};   // zoom7
inline const std::vector<int> kAnswer2 = {1, 3, 2, 4};   // zoom9
inline const std::vector<int> kAnswer17 = {3, 8, 7};     // zoom17
inline const std::vector<int> kAnswer23 = {4, 2, 3, 2};  // zoom23, on the board's frame 2
inline const std::vector<int> kAnswer26 = {8, 3, 5};     // zoom26
inline const std::vector<int> kAnswer27 = {3, 2, 1};     // zoom27
inline const std::vector<int> kAnswer29 = {3, 1, 2, 4};  // zoom29
inline const std::vector<int> kAnswer35 = {4, 3, 2, 1};  // zoom35
// Every dial has this many frames and rests on 1 ... kDialFrames - 1.
inline constexpr int kDialFrames = 10;

// ---- slot boards: each object fills its own slot n1 ... wherever it is dropped -----------------
struct BoardSlot {
    int picture;
    bool anywhere;  // taken over the whole board, not only its drop area "hit"
};
struct Board {
    std::string_view view, clip;
    int solvedFlag;  // puzzlesolved<N>, set by the drop that fills the last slot
    std::vector<BoardSlot> slots;  // slot n1 first
};
inline const std::vector<Board> kBoards = {
    {"zoom13", "zm13_mc", 11, {{9, false}, {10, false}, {12, false}, {13, false}}},
    {"zoom20", "zm20_mc", 15, {{15, false}, {16, true}, {17, true}}},
    {"zoom23", "zm23_mc", 16, {{18, false}, {19, true}, {20, true}}},
    {"zoom34", "zm34_mc", 24, {{25, false}, {26, false}, {27, false}, {28, false}}},
};
// A full board plays on this long after its last drop; the four balls' final run as long
// after the tap on the last ball.
inline constexpr int kBoardStepMs = 300;
// Ball k of zoom34, tapped, sets puzzlesolved<kFirstBallFlag + k - 1>.
inline constexpr int kBalls = 4;
inline constexpr int kFirstBallFlag = 26;
// The frames of zm34_mc: balls placed, balls to tap, the final run.
inline constexpr int kBallsTapFrame = 2, kBallsRunFrom = 3;
// The frame of zm23_mc where lock 4 waits.
inline constexpr int kLock4Frame = 2;

// ---- the flower pot of iner1 (in1_mc) -----------------------------------------------------------
namespace pot {
inline constexpr int pieces = 1;     // the four pieces n1 ... n4, each shown once held
inline constexpr int whole = 2;      // takes the seeds
inline constexpr int seedsFrom = 3;  // the seeds go in
inline constexpr int rest = 77;      // takes the jar
inline constexpr int jarFrom = 78;   // the water, then the flower
inline constexpr int frames = 84;    // the last frame: the finished pot
}  // namespace pot
inline constexpr int kPotPieces = 4;

}  // namespace levels::escape13

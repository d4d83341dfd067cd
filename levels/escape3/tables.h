// Level 3's fixed data: object names and where each is found, the dial locks with their
// answers and clues, the opening clips, the slot boards, the seven-node swap, the two-button
// sequence, the close-ups' back views and the views that show a clue. Plain data, so the
// level, its art and the rule tests read the same tables.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace levels::escape3 {

inline constexpr int kLevel = 3;
inline constexpr int kRooms = 6;      // main1 ... main6 carry content; main7 ... main12 only record
inline constexpr int kCloseUps = 39;  // zoom1 ... zoom39, without zoom15
inline constexpr int kMissingCloseUp = 15;
inline constexpr int kInnerViews = 5;

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",      "star",   "star",   "star",   "heart", "symbol", "symbol", "symbol",     "symbol",
    "Symbol", "symbol", "symbol", "symbol", "remote", "frame", "frame",  "frame",      "frame",
    "heart", "heart",  "coin",   "clue paper", "clue paper", "flask"};
inline constexpr int kObjects = 23;

// What each picture shows, for the art: the bar names several objects alike, their pictures
// tell them apart.
inline const std::vector<std::string_view> kObjectLooks = {
    "",           "red star",     "blue star",     "gold star",    "heart",        "moon symbol",
    "sun symbol", "key symbol",   "eye symbol",    "fish symbol",  "leaf symbol",  "bell symbol",
    "wave symbol", "remote",      "oak frame",     "silver frame", "gilt frame",   "black frame",
    "pink heart", "blue heart",   "coin",          "clue paper",   "torn paper",   "flask"};

// ---- pick-ups -----------------------------------------------------------------------------

// Where an object lies: a loose one in its close-up (and its room), or the child "mc" of a
// clip that first has to open.
struct Pickup {
    int picture;
    std::string_view flag;
    std::string_view view;  // the close-up it is taken in
    std::string_view clip;  // below the art clip
};

inline const std::vector<Pickup> kPickups = {
    {1, "star1_taken", "zoom1", "m1zm1"},           {2, "star2_taken", "zoom2", "m1zm2"},
    {3, "star3_taken", "zoom3", "m1zm3"},           {4, "heart_taken", "zoom5", "m1zm5.mc"},
    {5, "symbol1_taken", "zoom11", "m2zm11.mc"},    {6, "symbol2_taken", "zoom23", "m2zm23.mc"},
    {7, "symbol3_taken", "zoom12", "m2zm12"},       {8, "symbol4_taken", "zoom16", "m2zm16"},
    {9, "symbol5_taken", "zoom37", "m5zm37.mc"},    {10, "symbol6_taken", "zoom28", "m4zm28.mc"},
    {11, "symbol7_taken", "zoom30", "m4zm30.mc"},   {12, "symbol8_taken", "zoom33", "m5zm33.mc"},
    {13, "remote_taken", "zoom17", "m2zm17.mc"},    {14, "frame1_taken", "zoom18", "m3zm18.mc"},
    {15, "frame2_taken", "zoom21", "m2zm21"},       {16, "frame3_taken", "zoom19", "m3zm19.mc"},
    {17, "frame4_taken", "zoom20", "m3zm20.mc"},    {18, "heart8_taken", "zoom25", "m4zm25.mc"},
    {19, "heart9_taken", "zoom26", "m4zm26.mc"},    {20, "coin_taken", "zoom27", "m3zm27.mc"},
    {21, "cluepaper1_taken", "zoom32", "m4zm32.mc"}, {22, "cluepaper2_taken", "zoom35", "m5zm35.mc"},
    {23, "flask_taken", "zoom36", "m5zm36.mc"},
};

// Objects examined in an inner view instead of being dragged.
struct Examined {
    std::string_view object;  // the slot's strName
    std::string_view inner;
};
inline const std::vector<Examined> kExamined = {{"i13", "iner1"}, {"i18", "iner2"}, {"i19", "iner2"},
                                                {"i21", "iner3"}, {"i22", "iner4"}, {"i23", "iner5"}};

// ---- dial locks -----------------------------------------------------------------------------

// A lock's dials are its children n1 ... n<answer size>; each opens from "p1" with "Esc_slide".
struct Lock {
    std::string_view clip;
    std::string_view view;
    std::vector<int> answer;  // the frame each dial must show, dial 1 first
    std::string_view clue;    // the flag that must be set as well
    std::string_view flag;    // set when it opens
    int reward;               // the picture of its child "mc"
    std::vector<int> spent;   // pictures that leave the bar as it stands open
    bool tapFirst = false;    // frame 1 waits for a tap, the dials are on frame 2
};

inline const std::vector<Lock> kLocks = {
    {"m1zm5", "zoom5", {3, 4, 2, 5}, "i3_hit", "puzzlesolved1", 4, {}},
    {"m2zm11", "zoom11", {2, 3, 1, 4}, "puzzlesolved23", "puzzlesolved2", 5, {}},
    {"m3zm18", "zoom18", {9, 9, 9, 6, 9, 6}, "puzzlesolved17", "puzzlesolved25", 14, {13}},
    {"m2zm23", "zoom23", {7, 9, 6, 3}, "i17_hit", "puzzlesolved4", 6, {}},
    {"m3zm27", "zoom27", {10, 9}, "clue1_saw", "puzzlesolved5", 20, {18, 19}},
    {"m4zm32", "zoom32", {5, 1, 4, 3}, "clue8_saw", "puzzlesolved6", 21, {}},
    {"m5zm33", "zoom33", {3, 4, 3, 4, 3, 3, 3, 3}, "puzzlesolved18", "puzzlesolved7", 12, {21}},
    {"m5zm35", "zoom35", {3, 1, 1, 3}, "clue9_saw", "puzzlesolved8", 22, {}},
    {"m5zm36", "zoom36", {3, 3, 3, 3, 3, 3, 3, 3}, "puzzlesolved19", "puzzlesolved9", 23, {22}},
    {"m5zm37", "zoom37", {4, 3, 2, 1}, "puzzlesolved20", "puzzlesolved10", 9, {23}},
    {"m2zm14", "zoom14", {4, 3, 2, 1}, "clue6_saw", "puzzlesolved11", 0, {}, true},
};
inline constexpr std::string_view kOpenLabel = "p1";

// The frames of a lock's dials: a dial rests on frames 1 to T-1, so one more than its highest
// answer.
inline int dialFrames(const Lock& lock) {
    int most = 0;
    for (int v : lock.answer) most = v > most ? v : most;
    return most + 1;
}
inline constexpr std::string_view kDialPrefix = "n";

// ---- clips opened by one tap ------------------------------------------------------------------

struct Opening {
    std::string_view clip;
    std::string_view flag;
    int reward;  // the picture of its child "mc"; 0 none (the inner views show a clue)
};
inline const std::vector<Opening> kOpenings = {
    {"m2zm17", "puzzlesolved13", 13}, {"m3zm19", "puzzlesolved14", 16}, {"m4zm25", "puzzlesolved15", 18},
    {"m4zm26", "puzzlesolved16", 19}, {"iner1mc", "puzzlesolved17", 0}, {"iner3mc", "puzzlesolved18", 0},
    {"iner4mc", "puzzlesolved19", 0}, {"iner5mc", "puzzlesolved20", 0},
};

// ---- slot boards ----------------------------------------------------------------------------

// A board takes any of its objects into its first free slot; `clip` "" is the art clip itself.
struct Board {
    std::string_view view;
    std::string_view clip;        // the board (and the hit area, unless each slot is hit alone)
    std::vector<int> objects;     // the pictures it takes
    int firstFlag;                // slot k's use flag is "i" + (firstFlag + k - 1) + "_hit"
    int slots;
    bool slotHit;                 // the object must be dropped on the free slot itself
    std::string_view solvedFlag;  // set by the last slot ("" none)
    std::string_view room;        // where the last slot's end takes the player once ("" none)
    std::string_view ladderFlag;  // the ladder down in that room
};
inline const std::vector<Board> kBoards = {
    {"zoom4", "m1zm4", {1, 2, 3}, 1, 3, false, "", "", ""},
    {"zoom22", "", {14, 15, 16, 17}, 14, 4, true, "", "", ""},
    {"zoom24", "m2zm24", {5, 6, 7, 8, 9, 10, 11, 12}, 5, 4, false, "puzzlesolved12", "main2", "puzzlesolved27"},
    {"zoom38", "m4zm38", {5, 6, 7, 8, 9, 10, 11, 12}, 9, 4, false, "puzzlesolved22", "main4", "puzzlesolved28"},
};
// The star board's picture of the code, played a moment after the third star.
inline constexpr std::string_view kStarCode = "m1zm4.B1";
inline constexpr int kStarCodeDelayMs = 100;

// One object into one clip that then plays on (the clip is its own slot).
struct Socket {
    std::string_view view;
    std::string_view clip;
    int object;
    std::string_view flag;
    int reward;  // the picture of its child "mc" once played; 0 none
};
inline const std::vector<Socket> kSockets = {
    {"zoom6", "m1zm6", 4, "i4_hit", 0},
    {"zoom28", "m4zm28", 20, "i20_hit", 10},
};

// The ladders, by the board flag that brings each down and the flag set once it stands down.
struct Ladder {
    std::string_view clip;
    std::string_view boardFlag;
    std::string_view flag;
};
inline const std::vector<Ladder> kLadders = {{"m2leader", "puzzlesolved12", "puzzlesolved27"},
                                             {"m4leader", "puzzlesolved22", "puzzlesolved28"}};

// ---- the seven-node swap --------------------------------------------------------------------

inline constexpr int kSwapNodes = 7;
inline constexpr int kEmptyFrame = 1;
using SwapBoard = std::array<int, kSwapNodes + 1>;  // the frame of node k at [k]; [0] unused
inline constexpr SwapBoard kSwapStart = {0, 7, 6, 1, 4, 3, 2, 5};
inline constexpr SwapBoard kSwapGoal = {0, 2, 3, 1, 4, 5, 6, 7};
// Neighbours of each node; [0] unused.
inline const std::array<std::vector<int>, kSwapNodes + 1> kSwapNeighbours = {
    std::vector<int>{}, {2, 3, 4}, {1, 5, 3}, {2, 4, 1}, {1, 3, 7}, {6, 2}, {5, 7}, {6, 4}};
inline constexpr int kSwapShortest = 18;
inline constexpr double kSwapSlideSeconds = 0.5;
inline constexpr int kSwapCheckDelayMs = 600;
inline constexpr int kSwapOpenDelayMs = 200;

// ---- the two-button sequence ----------------------------------------------------------------

inline constexpr std::string_view kSequenceAnswer = "n1n2n2n1n2n1n2n1";
inline constexpr int kSequencePlayDelayMs = 300;

// ---- views ---------------------------------------------------------------------------------

// Where "downbtn" leads from each close-up, by close-up number; "" for zoom15.
inline constexpr std::array<std::string_view, kCloseUps + 1> kBackView = {
    "",      "main1", "main1", "main1", "main1", "main1", "main1", "main2", "main2", "main3",
    "main3", "main2", "main2", "main1", "main2", "",      "main2", "main2", "main3", "main3",
    "main3", "main2", "main2", "main2", "main2", "main4", "main4", "main3", "main4", "main4",
    "main4", "main4", "main4", "main5", "main5", "main5", "main5", "main5", "main4", "main6"};

// Close-ups whose visit sets a clue flag.
struct ClueView {
    std::string_view view;
    std::string_view flag;
};
inline const std::vector<ClueView> kClueViews = {
    {"zoom7", "clue2_saw"},  {"zoom8", "clue3_saw"},  {"zoom9", "clue4_saw"},  {"zoom10", "clue5_saw"},
    {"zoom13", "clue6_saw"}, {"zoom29", "clue7_saw"}, {"zoom31", "clue8_saw"}, {"zoom34", "clue9_saw"},
};
// Seen all four, "zoom11" grants its lock's clue.
inline const std::vector<std::string_view> kFourClues = {"clue2_saw", "clue3_saw", "clue4_saw", "clue5_saw"};

// The clips each room binds (its copies of its close-ups' clips).
struct RoomClips {
    std::string_view room;
    std::vector<std::string_view> clips;
};
inline const std::vector<RoomClips> kRoomClips = {
    {"main1", {"m1zm1", "m1zm2", "m1zm3", "m1zm4", "m1zm5", "m1zm6"}},
    {"main2", {"m2zm21", "m2zm12", "m2zm16", "m2leader", "m2zm11", "m2zm23", "m2zm17", "m2zm24"}},
    {"main3", {"m3zm18", "m3zm27", "m3zm19", "m3zm20"}},
    {"main4", {"m4leader", "m4zm25", "m4zm26", "m4zm28", "m4zm30", "m4zm32", "m4zm38"}},
    {"main5", {"m5zm33", "m5zm36", "m5zm37", "m5zm35"}},
    {"main6", {"boy"}},
};

}  // namespace levels::escape3

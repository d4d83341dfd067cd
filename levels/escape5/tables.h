// Level 5's fixed data: object names and pictures, the 32 bugs and where each hides, the
// pad's order, the dial answers, the tray and the feeding, and the view lists. Plain data,
// so the rule tests and the art read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape5 {

inline constexpr int kLevel = 5;

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",       "bug",        "ant",        "ant",            "ant",    "apple",     "apple",
    "apple",  "apple",      "apple",      "coin",           "gold key", "pot",     "pot with water",
    "cutter", "fish food",  "handle",     "silver coin",    "cut fish food", "brown key", "blue key"};
inline constexpr int kObjects = 20;

// Picture frames of the objects the level's steps name.
namespace pictures {
inline constexpr int bug = 1, ant = 2, ant2 = 3, ant3 = 4;
inline constexpr int apple1 = 5, apple2 = 6, apple3 = 7, apple4 = 8, apple5 = 9;
inline constexpr int coin = 10, doorKey = 11, pot = 12, potWithWater = 13, cutter = 14, fishFood = 15,
                     handle = 16, coin2 = 17, cutFishFood = 18, brownKey = 19, blueKey = 20;
}  // namespace pictures

// ---- the bugs --------------------------------------------------------------------------------
// Every bug gathers in one slot of the bar, which shows how many there are; the man of
// "main5" takes them only all together.
inline constexpr int kBugs = 32;

// Where one object lies: the view it is taken in, the clip it lies in ("" the view itself),
// the child that is taken, its picture and its pick-up flag. A room shows the same clips
// under the same names, so each clip's objects are offered there too.
struct Hiding {
    std::string_view view;
    std::string_view clip;
    std::string_view child;
    int picture;
    std::string_view taken;
};

inline const std::vector<Hiding> kHidings = {
    // the 32 bugs
    {"zoom2", "puz2", "obj2", 1, "obj_taken2"},      {"zoom3", "puz3", "obj3", 1, "obj_taken3"},
    {"zoom4", "puz4", "oc", 1, "obj4_taken"},        {"zoom5", "puz5", "obj5", 1, "obj5_taken"},
    {"zoom6", "puz6", "obj6", 1, "obj6_taken"},      {"zoom8", "puz8", "obj8", 1, "obj8_taken"},
    {"zoom9", "puz9", "obj9", 1, "obj9_taken"},      {"zoom10", "puz10", "obj10", 1, "obj10_taken"},
    {"zoom11", "puz11", "obj11", 1, "obj11_taken"},  {"zoom12", "puz12", "obj12", 1, "obj12_taken"},
    {"zoom12", "grass", "obj46", 1, "obj46_taken"},  {"zoom14", "puz14", "obj14", 1, "obj14_taken"},
    {"zoom15", "puz15", "obj16", 1, "obj16_taken"},  {"zoom16", "puz16", "oc", 1, "obj17_taken"},
    {"zoom17", "puz17", "obj18", 1, "obj18_taken"},  {"zoom18", "puz18", "obj19", 1, "obj19_taken"},
    {"zoom20", "puz20", "obj21", 1, "obj21_taken"},  {"zoom21", "puz21", "obj22", 1, "obj22_taken"},
    {"zoom22", "puz22", "obj23", 1, "obj23_taken"},  {"zoom23", "puz23", "obj24", 1, "obj24_taken"},
    {"zoom26", "puz26", "obj25", 1, "obj25_taken"},  {"zoom33", "cup1", "obj28", 1, "obj28_taken"},
    {"zoom33", "cup2", "obj31", 1, "obj31_taken"},   {"zoom35", "puz35", "obj33", 1, "obj33_taken"},
    {"zoom36", "puz36", "obj34", 1, "obj34_taken"},  {"zoom37", "puz37", "obj35", 1, "obj35_taken"},
    {"zoom38", "puz38", "oc", 1, "obj38_taken"},     {"zoom39", "puz39", "obj39", 1, "obj39_taken"},
    {"zoom40", "puz40", "obj40", 1, "obj40_taken"},  {"zoom41", "puz41", "obj41", 1, "obj41_taken"},
    {"zoom42", "puz42", "obj42", 1, "obj42_taken"},  {"zoom42", "stone", "oc", 1, "obj50_taken"},
    // everything else
    {"zoom1", "", "obj1", 2, "obj_taken1"},          {"zoom44", "", "ant1", 2, "ant1_taken"},
    {"zoom34", "", "obj32", 3, "obj32_taken"},       {"zoom42", "", "obj43", 17, "obj43_taken"},
    {"zoom14", "puz14", "obj15", 5, "obj15_taken"},  {"zoom28", "puz28", "obj26", 6, "obj26_taken"},
    {"zoom33", "cup1", "obj27", 15, "obj27_taken"},  {"zoom33", "cup1", "obj29", 7, "obj29_taken"},
    {"zoom28", "puz28", "obj30", 8, "obj30_taken"},  {"zoom37", "puz37", "obj36", 16, "obj36_taken"},
    {"zoom37", "puz37", "obj37", 9, "obj37_taken"},  {"zoom7", "puz7", "oc", 10, "ant2"},
    {"main1", "bird", "obj49", 11, "obj49_taken"},   {"zoom21", "puz21", "obj47", 12, "obj47_taken"},
    {"main2", "pool", "obj48", 13, "obj48_taken"},   {"zoom18", "puz18", "obj20", 14, "obj20_taken"},
    {"iner1", "food", "obj44", 18, "obj44_taken"},   {"main3", "man2", "oc", 19, "brownkey_taken"},
    {"main5", "man1", "oc", 20, "bluekey_taken"},
};

// ---- the clips a tap opens ---------------------------------------------------------------------
// Close-up N's clip puzN opens with a tap; its flag, its sound ("" none) and the frames it
// has (those shown open on frame 3 have three).
struct TapClip {
    int zoom;
    int solved;  // puzzlesolved<N>
    std::string_view sound;
    int frames;
};
inline constexpr int kOpenFrames = 8;
inline const std::vector<TapClip> kTapClips = {
    {2, 1, "", kOpenFrames},   {3, 2, "", kOpenFrames},   {4, 3, "", kOpenFrames},   {5, 4, "", kOpenFrames},
    {6, 5, "", kOpenFrames},   {8, 8, "", kOpenFrames},   {9, 9, "", kOpenFrames},   {10, 10, "", kOpenFrames},
    {11, 11, "", kOpenFrames}, {12, 12, "", kOpenFrames}, {15, 58, "Esc_slide", 3},  {16, 16, "", 3},
    {17, 17, "", 3},           {21, 21, "Esc_slide", kOpenFrames}, {22, 22, "", kOpenFrames},
    {23, 23, "", kOpenFrames}, {38, 38, "", 3},           {39, 40, "", kOpenFrames}, {40, 41, "", kOpenFrames},
    {41, 42, "", kOpenFrames}, {42, 43, "", kOpenFrames},
};

// Close-ups whose clip opens in two stages: a tap, then its knob k1; the knob plays on
// from this frame.
struct TwoStage {
    int zoom;
    int solved;
    int knobPlaysFrom;
};
inline const std::vector<TwoStage> kTwoStages = {{20, 19, 2}, {35, 44, 2}, {36, 45, 3}};

// ---- the pad of close-up 13 --------------------------------------------------------------------
inline constexpr int kPadButtons = 16;
// The buttons to press, joined: N2, N4, N9, N11, N13, N16.
inline constexpr std::string_view kPadAnswer = "N2N4N9N11N13N16";
inline const std::vector<int> kPadOrder = {2, 4, 9, 11, 13, 16};

// ---- dial locks --------------------------------------------------------------------------------
// The frame each dial q1 ... q4 must show, and the frames the art gives each dial.
struct DialLock {
    int zoom;
    int solved;
    std::vector<int> answer;
    std::string_view clue;
    int dialFrames;
};
inline const std::vector<DialLock> kLocks = {
    {25, 26, {2, 1, 3, 2}, "puzzlesolved25", 4},
    {29, 28, {8, 1, 3, 5}, "puzzlesolved18", 9},
    {30, 29, {4, 7, 9, 2}, "i44_hit", 10},
    {37, 37, {5, 2, 4, 3}, "puzzlesolved31", 6},
};

// ---- the ant tray and the feeding ------------------------------------------------------------
inline constexpr int kTrayPlaces = 3;
inline constexpr int kApples = 5, kCoins = 2;
inline constexpr int kSetPlayDelayMs = 200;
inline constexpr int kMan1Frames = 42, kMan1TapEnd = 41, kMan2Frames = 47;
inline constexpr int kClosingWaitMs = 300;

// ---- the views -------------------------------------------------------------------------------
inline constexpr int kRooms = 5, kCloseUps = 44;
// Where "downbtn" leads from close-up N (index N).
inline const std::vector<std::string_view> kBackOf = {
    "",      "main2", "main1", "main1", "main1", "main1", "main1", "main1", "main2", "main2",  // 0-9
    "main2", "main2", "main2", "zoom14", "main2", "main2", "main2", "main2", "main3", "main3",  // 10-19
    "main3", "main3", "main3", "main3", "main3", "zoom26", "main3", "main4", "main4", "main4",  // 20-29
    "main4", "main4", "main4", "main4", "main3", "main4", "main4", "main5", "main5", "main5",  // 30-39
    "main5", "main5", "main5", "main2", "main3"};                                              // 40-44

}  // namespace levels::escape5

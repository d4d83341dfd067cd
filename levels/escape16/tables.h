// Level 16's fixed data: the 63 flags, the 23 objects and where each is offered, the uses of
// the bar's objects, the five number locks with their clue lists, the two-row swap's layouts,
// the two boards, the wood path's stages and the views. Plain data, so the rule tests and the
// art read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape16 {

inline constexpr int kLevel = 16;
inline constexpr std::string_view kLevelFile = "917Vantor16.conf";

// ---- views: rooms main1 .. main3, close-ups zoom1 .. zoom35, the inner view iner1 -----------
inline constexpr int kRooms = 3;
inline constexpr int kCloseUps = 35;
inline constexpr std::string_view kInnerView = "iner1";

// The room each close-up records as its back view ("downbtn"), zoom1 first.
inline const std::vector<std::string_view> kBackViews = {
    "main2", "main2", "main2", "main1", "main1", "main2", "main1", "main1", "main2",  // zoom1 .. zoom9
    "main1", "main2", "main2", "main1", "main1", "main2", "main1", "main1", "main2",  // zoom10 .. zoom18
    "main1", "main1", "main2", "main2", "main2", "main2", "main2", "main1", "main3",  // zoom19 .. zoom27
    "main3", "main3", "main3", "main3", "main3", "main2", "main2", "main3",           // zoom28 .. zoom35
};

// ---- objects ---------------------------------------------------------------------------------
inline constexpr int kObjects = 23;
namespace pictures {
inline constexpr int wood1 = 1, wood2 = 2, wood3 = 3, spade = 4, statue1 = 5, ladder = 6, water = 7, statue2 = 8,
                     crowbar = 9, statue3 = 10, mushroom1 = 11, mushroom2 = 12, mushroom3 = 13, mushroom4 = 14,
                     statue4 = 15, key1 = 16, key2 = 17, stick = 18, statue5 = 19, statue6 = 20, statue7 = 21,
                     key3 = 22, scroll = 23;
}
// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",       "Wood",     "Wood",     "Wood",     "Spade",    "Statue", "Ladder", "Water",
    "Statue", "Crowbar",  "Statue",   "Mushroom", "Mushroom", "Mushroom", "Mushroom", "Statue",
    "Key",    "Key",      "Stick",    "Statue",   "Statue",   "Statue", "Key",    "Scroll"};

// Where each object is offered: the clip (the child "oc" of `holder` when one is named), the
// close-up, and the room that shows the same clip ("" none).
struct Offer {
    int picture;
    std::string_view flag, clip, holder, closeUp, room;
};
inline const std::vector<Offer> kOffers = {
    {pictures::wood1, "wood_taken1", "wood1", "", "zoom1", "main2"},
    {pictures::wood2, "wood_taken2", "wood2", "", "zoom2", "main2"},
    {pictures::wood3, "wood_taken3", "wood3", "", "zoom3", "main2"},
    {pictures::spade, "spade_taken1", "spade", "", "zoom5", "main1"},
    {pictures::statue1, "statue_taken1", "oc", "plant1", "zoom6", "main2"},
    {pictures::ladder, "ladder_taken1", "ladder1", "", "zoom7", "main1"},
    {pictures::water, "water_taken1", "water1", "", "zoom8", "main1"},
    {pictures::statue2, "statue_taken2", "oc", "numlock1", "zoom10", "main1"},
    {pictures::crowbar, "crowbar_taken1", "oc", "numlock2", "zoom15", "main2"},
    {pictures::statue3, "statue_taken3", "oc", "stone1", "zoom16", "main1"},
    {pictures::mushroom1, "mushroom_taken1", "mushroom1", "", "zoom17", "main1"},
    {pictures::mushroom2, "mushroom_taken2", "mushroom2", "", "zoom18", "main2"},
    {pictures::mushroom3, "mushroom_taken3", "mushroom3", "", "zoom19", "main1"},
    {pictures::mushroom4, "mushroom_taken4", "oc", "numlock3", "zoom21", "main2"},
    {pictures::statue4, "statue_taken4", "oc", "mushroomwood", "zoom22", "main2"},
    {pictures::key1, "key_taken1", "oc", "numlock4", "zoom24", "main2"},
    {pictures::key2, "key_taken2", "oc", "puzzle1", "zoom25", "main2"},
    {pictures::stick, "hook_taken1", "hook1", "", "zoom27", "main3"},
    {pictures::statue5, "statue_taken5", "statue1", "", "zoom35", "main3"},
    {pictures::statue6, "statue_taken6", "oc", "door2", "zoom29", "main3"},
    {pictures::statue7, "statue_taken7", "oc", "numlock5", "zoom31", "main3"},
    {pictures::key3, "key_taken3", "oc", "door3", "zoom32", "main3"},
    {pictures::scroll, "scroll_taken1", "scroll1", "", "zoom34", "main2"},
};
// Loose objects a room view neither stops nor offers (the close-ups do).
inline const std::vector<std::string_view> kNeverStopped = {"spade", "ladder1", "water1"};
// The stick used on plant3 brings statue1 out in main3; from then until it is taken it shows.
inline constexpr std::string_view kStatueShownBy = "hook_hit1";

// ---- the level's flags, in the order a resume reads them ----------------------------------------
inline const std::vector<std::string_view> kFlags = {
    // pick-ups
    "wood_taken1", "wood_taken2", "wood_taken3", "spade_taken1", "statue_taken1", "ladder_taken1",
    "water_taken1", "statue_taken2", "crowbar_taken1", "statue_taken3", "mushroom_taken1", "mushroom_taken2",
    "mushroom_taken3", "mushroom_taken4", "statue_taken4", "key_taken1", "key_taken2", "hook_taken1",
    "statue_taken5", "statue_taken6", "statue_taken7", "key_taken3", "scroll_taken1",
    // uses
    "wood_hit1", "wood_hit2", "wood_hit3", "spade_hit1", "water_hit1", "crowbar_hit1", "mushroom_hit1",
    "mushroom_hit2", "mushroom_hit3", "mushroom_hit4", "mushroomsolved", "key_hit1", "hook_hit1", "key_hit2",
    "statue_hit1", "statue_hit2", "statue_hit3", "statue_hit4", "statue_hit5", "statue_hit6", "statue_hit7",
    "statuesolved", "ladder_hit1", "key_hit3",
    // locks
    "num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected",
    // clues
    "Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw", "Clue6_Saw", "Clue7_Saw", "Clue8_Saw",
    "Clue9_Saw",
    // others
    "open_1", "puzzle_solved1"};

// ---- clue views: entering the close-up sets its flag ---------------------------------------------
struct ClueView {
    std::string_view view, flag;
};
inline const std::vector<ClueView> kClueViews = {
    {"zoom11", "Clue2_Saw"}, {"zoom12", "Clue3_Saw"}, {"zoom13", "Clue4_Saw"}, {"zoom14", "Clue5_Saw"},
    {"zoom20", "Clue6_Saw"}, {"zoom23", "Clue7_Saw"}, {"zoom30", "Clue8_Saw"},
};
// The watered plant2 and the unrolled scroll give the other two on their last frames.
inline constexpr std::string_view kWateredClue = "Clue1_Saw", kScrollClue = "Clue9_Saw";

// ---- number locks ---------------------------------------------------------------------------------
// A lock opens on a dial turn that leaves every dial on its answer once every clue of its list
// has been seen. Answers and clues from dial or clue 1 (no empty element 0 here).
struct NumberLock {
    std::string_view clip, closeUp, room;
    std::vector<int> answer;
    std::vector<std::string_view> clues;
    std::string_view flag;
    int gives;
};
inline constexpr std::string_view kDialPrefix = "N", kLockOpenLabel = "s2", kLockSound = "Esc_slide";
// Dials show frames 1 .. kDialFrames-1 (a turn off the last shown frame goes back to 1): each
// frame k shows the digit k.
inline constexpr int kDialFrames = 10;
inline const std::vector<NumberLock> kLocks = {
    {"numlock1", "zoom10", "main1", {2, 6, 7}, {"Clue1_Saw"}, "num1_Corrected", pictures::statue2},
    {"numlock2", "zoom15", "main2", {4, 2, 3, 5}, {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw"},
     "num2_Corrected", pictures::crowbar},
    {"numlock3", "zoom21", "main2", {2, 3, 4, 1, 2, 3, 4, 1}, {"Clue6_Saw"}, "num3_Corrected", pictures::mushroom4},
    {"numlock4", "zoom24", "main2", {3, 2, 3}, {"Clue7_Saw"}, "num4_Corrected", pictures::key1},
    {"numlock5", "zoom31", "main3", {6, 4, 7}, {"Clue8_Saw"}, "num5_Corrected", pictures::statue7},
};

// ---- uses of the bar's objects ------------------------------------------------------------------
// Where a dropped object counts: the view, the objects accepted, the target and the label it
// must stand on, the clip whose bounds meet the dragged slot ("" the target itself), the flag
// set (one per accepted object on a board, else one), and the effect.
enum class UseEffect {
    PlayFrom,    // the target plays from `to`, input off until its clip switches it on
    GotoAndStop, // the target goes to `to` and stops, input stays on
    PlayOn,      // the target plays from `to`, input stays on
    Board,       // the object's own piece shows, then the board test
};
struct Use {
    std::string_view view;
    std::vector<int> pictures;
    std::string_view target, label, bounds;
    std::vector<std::string_view> flags;
    UseEffect effect;
    std::string_view to;
};
inline const std::vector<Use> kUses = {
    {"zoom4", {1, 2, 3}, "woodpath", "s1", "", {"wood_hit1"}, UseEffect::PlayFrom, "s2"},
    {"zoom4", {1, 2, 3}, "woodpath", "s4", "", {"wood_hit2"}, UseEffect::PlayFrom, "s5"},
    {"zoom4", {1, 2, 3}, "woodpath", "s7", "", {"wood_hit3"}, UseEffect::PlayFrom, "s8"},
    {"zoom6", {pictures::spade}, "plant1", "s1", "", {"spade_hit1"}, UseEffect::PlayFrom, "s2"},
    {"zoom9", {pictures::water}, "plant2", "s1", "", {"water_hit1"}, UseEffect::PlayFrom, "s2"},
    {"zoom16", {pictures::crowbar}, "stone1", "s1", "", {"crowbar_hit1"}, UseEffect::PlayFrom, "s2"},
    {"zoom22", {11, 12, 13, 14}, "mushroomwood", "s1", "",
     {"mushroom_hit1", "mushroom_hit2", "mushroom_hit3", "mushroom_hit4"}, UseEffect::Board, ""},
    {"zoom26", {pictures::key2}, "door1", "s1", "mc", {"key_hit1"}, UseEffect::PlayFrom, "s2"},
    {"zoom28", {pictures::stick}, "plant3", "s1", "", {"hook_hit1"}, UseEffect::PlayFrom, "s2"},
    {"zoom29", {pictures::key1}, "door2", "s1", "mc", {"key_hit2"}, UseEffect::PlayFrom, "s2"},
    {"zoom32", {5, 8, 10, 15, 19, 20, 21}, "door3", "s1", "",
     {"statue_hit1", "statue_hit2", "statue_hit3", "statue_hit4", "statue_hit5", "statue_hit6", "statue_hit7"},
     UseEffect::Board, ""},
    {"main2", {pictures::ladder}, "parrot", "s1", "", {"ladder_hit1"}, UseEffect::GotoAndStop, "s2"},
    {"zoom33", {pictures::key3}, "parrot", "s2", "", {"key_hit3"}, UseEffect::PlayOn, "s3"},
};

// ---- the two boards that take several objects ---------------------------------------------------------
struct Board {
    std::string_view clip, hitPrefix, solved, closeUp, room;
    int pieces, gives;
};
inline const std::vector<Board> kBoards = {
    {"mushroomwood", "mushroom_hit", "mushroomsolved", "zoom22", "main2", 4, pictures::statue4},
    {"door3", "statue_hit", "statuesolved", "zoom32", "main3", 7, pictures::key3},
};
inline constexpr std::string_view kPiecePrefix = "i";  // the board's pieces i1 .. i<pieces>
inline constexpr int kBoardPlaysMs = 300;              // after the last piece

// ---- the wood path ---------------------------------------------------------------------------------
// The stages where the path waits for a wood, each with its flag: a set flag carries the path
// on to the next stage (the last to the path's last frame).
struct WoodStage {
    std::string_view waits, flag, switchesInputOn;
};
inline const std::vector<WoodStage> kWoodStages = {
    {"s1", "wood_hit1", "s3"}, {"s4", "wood_hit2", "s6"}, {"s7", "wood_hit3", "s9"}};
inline constexpr std::string_view kWoodPathEnd = "s10";

// ---- the two-row swap of zoom25 (puzzle1) -----------------------------------------------------------
// Frames 1 to 4 the pieces, 5 empty; cells from 1 (no element 0 here).
inline constexpr int kRowCells = 8;
inline constexpr int kEmptyCell = 5;
inline const std::vector<int> kRowNStart = {5, 5, 5, 5, 1, 2, 3, 4};
inline const std::vector<int> kRowSStart = {1, 2, 3, 4, 5, 5, 5, 5};
inline const std::vector<int> kRowNGoal = {3, 1, 2, 4, 5, 5, 5, 5};
inline const std::vector<int> kRowSGoal = {5, 5, 5, 5, 1, 3, 4, 2};
inline constexpr int kSwapFewestMoves = 8;
inline constexpr int kSwapDelayMs = 300;   // after the second pick
inline constexpr int kSwapSolvedMs = 300;  // the solved board plays

// ---- the ending ---------------------------------------------------------------------------------------
inline constexpr int kCongDelayMs = 400;

}  // namespace levels::escape16

// Level 15's fixed data: the 80 stored flags and the two kept in memory, the 28 objects and
// the views they are offered in, the uses of the bar's objects, the codes of its five dial
// locks, the layouts and neighbour tables of its boards (switch grid, one-stroke line, token
// maze, slide, swap), the press order of the sequence panel and the views. Plain data, so the
// rule tests and the art read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape15 {

inline constexpr int kLevel = 15;
inline constexpr std::string_view kLevelFile = "917Vantor15.conf";

// ---- views -----------------------------------------------------------------------------------
inline constexpr int kRooms = 5;
// The close-ups the level binds and the room each returns to ("downbtn"); zoom32 is the scene
// behind main4's gate and leaves the back view as it was. zoom6, zoom8, zoom12 and zoom24 do not
// exist in this level.
struct CloseUp {
    std::string_view label, back;
};
inline const std::vector<CloseUp> kCloseUps = {
    {"zoom1", "main1"},  {"zoom2", "main1"},  {"zoom3", "main1"},  {"zoom4", "main1"},  {"zoom5", "main1"},
    {"zoom7", "main1"},  {"zoom9", "main2"},  {"zoom10", "main2"}, {"zoom11", "main2"}, {"zoom13", "main3"},
    {"zoom14", "main3"}, {"zoom15", "main3"}, {"zoom16", "main3"}, {"zoom17", "main3"}, {"zoom18", "main3"},
    {"zoom19", "main3"}, {"zoom20", "main3"}, {"zoom21", "main3"}, {"zoom22", "main3"}, {"zoom23", "main3"},
    {"zoom25", "main3"}, {"zoom26", "main4"}, {"zoom27", "main4"}, {"zoom28", "main4"}, {"zoom29", "main4"},
    {"zoom30", "main4"}, {"zoom31", "main4"}, {"zoom32", ""},      {"zoom33", "main5"},
};
inline const std::vector<std::string_view> kMissingCloseUps = {"zoom6", "zoom8", "zoom12", "zoom24"};
inline const std::vector<int> kMissingCloseUpNumbers = {6, 8, 12, 24};
// The inner views the bar opens; iner6 ... iner12 are reached by nothing.
inline constexpr int kInnerViews = 5;
// The promo played before every title, and the frame label it sits on.
inline constexpr std::string_view kPromoLabel = "promo";
inline constexpr std::string_view kPromoClip = "promo";

// ---- objects ---------------------------------------------------------------------------------
inline constexpr int kObjects = 28;
namespace pictures {
inline constexpr int rod = 1, book = 2, box = 3, ball = 4, firePaper = 5, paper1 = 6, paper2 = 7, acid = 8,
                     stick = 9, yball = 10, gun = 11, diamond12 = 12, cluepaper1 = 13, cluepaper2 = 14, star = 15,
                     cluepaper3 = 16, cd = 17, password1 = 18, diamond19 = 19, diamond20 = 20, password2 = 21,
                     never = 22, diamond23 = 23, diamond24 = 24, diamond25 = 25, elgun = 26, key1 = 27, key2 = 28;
}
// The names shown while a slot is pressed or under the pointer, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",          "Ironrod",   "book",      "box",     "ball",     "fire paper",   "paper",    "paper",
    "acid bottle", "stick",   "ball",      "electric gun", "diamond", "cluepaper", "cluepaper", "star",
    "cluepaper", "cd",        "password",  "diamond", "diamond",  "password",     "748",      "diamond",
    "diamond",   "diamond",   "electric gun", "key",  "key"};

// Where each object is offered: its clip (a child of `holder` when one is named), its close-up,
// the room that shows the same clip ("" none) and its pick-up flag.
struct Offer {
    int picture;
    std::string_view flag, clip, holder, closeUp, room;
};
inline const std::vector<Offer> kOffers = {
    {pictures::rod, "rod_taken", "rod", "windows", "zoom1", "main1"},
    {pictures::book, "book_taken", "book", "", "zoom5", ""},
    {pictures::box, "puzz1_taken", "puzz2", "floors", "zoom2", "main1"},
    {pictures::ball, "ball_taken", "ball", "puzz1", "zoom3", "main1"},
    {pictures::firePaper, "fire_taken", "fire", "windows.w2", "zoom1", "main1"},
    {pictures::paper1, "paper1_taken", "paper1", "book", "iner1", ""},
    {pictures::paper2, "paper2_taken", "paper2", "book", "iner1", ""},
    {pictures::acid, "liquid_taken", "liquid", "puzz2", "iner2", ""},
    {pictures::stick, "stick_taken", "stick", "bucket", "zoom9", ""},
    {pictures::yball, "yball_taken", "yball", "", "zoom10", ""},
    {pictures::gun, "gun_taken", "gun", "puzz3", "zoom11", "main2"},
    {pictures::diamond12, "ball1_taken", "ball1", "puzz3", "zoom11", "main2"},
    {pictures::cluepaper1, "cluepaper1_taken", "cluepaper1", "cpuzz", "zoom15", "main3"},
    {pictures::cluepaper2, "cluepaper2_taken", "cluepaper2", "puzz16", "zoom16", "main3"},
    {pictures::star, "star_taken", "star", "", "zoom17", ""},
    {pictures::cluepaper3, "cluepaper3_taken", "cluepaper3", "starpuzz", "zoom18", "main3"},
    {pictures::cd, "cd_taken", "cd", "npuzz", "zoom19", "main3"},
    {pictures::password1, "password1_taken", "password1", "fpuzz", "zoom23", "main3"},
    {pictures::diamond19, "ball2_taken", "ball2", "fpuzz", "zoom23", "main3"},
    {pictures::diamond20, "ball3_taken", "ball3", "mov_mc", "zoom25", "main3"},
    {pictures::password2, "password2_taken", "password2", "mov_mc", "zoom25", "main3"},
    {pictures::diamond23, "ball4_taken", "ball4", "", "zoom26", ""},
    {pictures::diamond24, "ball5_taken", "ball5", "", "zoom27", ""},
    {pictures::diamond25, "ball6_taken", "ball6", "", "zoom28", ""},
    {pictures::elgun, "elgun_taken", "elgun", "rpuzz", "zoom29", "main4"},
    {pictures::key1, "key1_taken", "key1", "man3", "zoom30", "main4"},
    {pictures::key2, "key2_taken", "key2", "puzz33", "zoom33", "main5"},
};
// Loose objects that their rooms only hide once taken (the close-ups offer them).
struct RoomCopy {
    std::string_view room, child, flag;
};
inline const std::vector<RoomCopy> kRoomCopies = {
    {"main1", "book", "book_taken"},   {"main2", "balla", "yball_taken"}, {"main2", "stick", "stick_taken"},
    {"main3", "star", "star_taken"},   {"main4", "ball4", "ball4_taken"}, {"main4", "ball5", "ball5_taken"},
    {"main4", "ball6", "ball6_taken"},
};

// Objects examined in an inner view.
struct Examined {
    int picture;
    std::string_view view;
};
inline const std::vector<Examined> kExamined = {
    {pictures::book, "iner1"},       {pictures::box, "iner2"},       {pictures::cluepaper1, "iner3"},
    {pictures::cluepaper2, "iner3"}, {pictures::cluepaper3, "iner3"}, {pictures::password1, "iner4"},
    {pictures::password2, "iner5"},
};

// ---- uses of the bar's objects ------------------------------------------------------------------
// `held`: the slot is only hidden and stays taken (the rod, which serves twice).
struct Use {
    std::string_view view;
    int picture;
    std::string_view target;  // the clip that must stand on `frame` / `label`
    int frame;                // 0: `label` decides
    std::string_view label;
    std::string_view bounds;  // the clip tested against the dragged slot ("" the target)
    std::string_view flag;
    std::string_view played;  // the clip that plays ("" the target)
    int playFrame;            // 0: `playLabel`
    std::string_view playLabel;
    bool held = false;
    std::string_view needs = "";  // a flag that must be set
};
inline const std::vector<Use> kUses = {
    {"zoom2", pictures::rod, "floors", 1, "", "", "piece1_hit", "", 2, "", true},
    {"iner2", pictures::ball, "puzz2", 0, "s1", "", "i4_hit", "", 1, ""},
    {"zoom11", pictures::yball, "puzz3", 0, "s1", "", "i10_hit", "", 1, ""},
    {"zoom18", pictures::star, "starpuzz", 1, "", "", "i15_hit", "", 1, ""},
    {"zoom1", pictures::paper1, "windows.w2", 0, "s1", "", "piece3_hit", "", 0, "p1"},
    {"zoom1", pictures::rod, "windows.w2", 0, "s2", "", "paper1_hit", "", 0, "p2", true},
    {"zoom29", pictures::diamond12, "rpuzz", 0, "s1", "", "i12_hit", "rpuzz.b1", 2, ""},
    {"zoom29", pictures::diamond19, "rpuzz", 0, "s1", "", "i19_hit", "rpuzz.b4", 2, ""},
    {"zoom29", pictures::diamond20, "rpuzz", 0, "s1", "", "i20_hit", "rpuzz.b3", 2, ""},
    {"zoom29", pictures::diamond23, "rpuzz", 0, "s1", "", "i23_hit", "rpuzz.b2", 2, ""},
    {"zoom29", pictures::diamond24, "rpuzz", 0, "s1", "", "i24_hit", "rpuzz.b6", 2, ""},
    {"zoom29", pictures::diamond25, "rpuzz", 0, "s1", "", "i25_hit", "rpuzz.b5", 2, ""},
    {"zoom7", pictures::paper2, "gate1", 0, "s1", "", "i7_hit", "", 0, "p1"},
    {"zoom7", pictures::acid, "gate1", 0, "s2", "", "i8_hit", "", 0, "p2"},
    {"zoom7", pictures::firePaper, "gate1", 0, "s3", "gate1.f1", "i5_hit", "", 0, "p3"},
    {"main2", pictures::stick, "man1", 0, "s1", "", "i9_hit", "", 0, "p1"},
    {"zoom20", pictures::cd, "cpu", 1, "", "", "cd_hit", "", 2, ""},
    {"main3", pictures::gun, "man2", 1, "", "", "man2_hit", "", 2, ""},
    {"zoom30", pictures::elgun, "man3", 1, "", "", "man3_hit", "", 2, ""},
    {"zoom31", pictures::key1, "gate3", 1, "", "", "gate3_hit", "", 2, "", false, "cellno"},
    {"main5", pictures::key2, "gate4", 1, "", "", "gate4_hit", "", 2, ""},
};
// The sockets of the board, by socket number, and the diamond each takes.
inline const std::vector<int> kSocketDiamonds = {0, pictures::diamond12, pictures::diamond23, pictures::diamond20,
                                                 pictures::diamond19, pictures::diamond25, pictures::diamond24};

// ---- dial locks ------------------------------------------------------------------------------------
inline constexpr int kDialFrames = 13;  // a dial never rests on its last frame
struct Lock {
    std::string_view clip;     // "monitor1" for both monitor codes
    std::string_view prefix;
    std::vector<int> answer;   // dial k shows answer[k - 1]
    std::string_view flag;
    std::string_view clue;     // "" none
    std::string_view openLabel;
    std::string_view button;   // "" every turn checks
};
inline const std::vector<Lock> kLocks = {
    {"npuzz", "n", {4, 9, 12, 8}, "puzzlesolved12", "clue18_saw", "p1", ""},
    {"fpuzz", "f", {5, 5, 2, 3, 2, 1, 5, 1, 5, 3, 5, 5, 5, 6, 5, 1, 5, 6, 1, 4, 4, 3, 5, 3}, "puzzlesolved11",
     "clue20_saw", "p1", ""},
    {"rpuzz", "i", {5, 2, 5, 2, 5, 2}, "puzzlesolved29", "", "p1", ""},
    {"monitor1", "n", {3, 4, 5, 4, 2, 3, 5}, "puzzlesolved21", "clue13_saw", "p1", "okbtn"},
    {"monitor1", "m", {3, 4, 5, 4, 2, 5, 3}, "puzzlesolved40", "clue15_saw", "p3", "ok1btn"},
};
inline constexpr std::string_view kLockSound = "Esc_slide";

// ---- the monitor's stages: the button or lock of each, the flag it sets ---------------------------
struct MonitorStage {
    std::string_view label, flag, button;  // button "" a lock stage or the last
    std::string_view needs;                // the stage's button works only once this is set
    bool buttonMode = true;                // the hand cursor over the button
    int spentAfter = 0;                    // picture leaving the bar when the stage is passed
};
inline const std::vector<MonitorStage> kMonitorStages = {
    {"s1", "monitor1_hit", "b1", "", true, 0},
    {"s2", "puzzlesolved21", "", "", true, pictures::password1},
    {"s3", "sbtn_hit", "sbtn", "cd_hit", true, 0},
    {"s4", "jacobtn_hit", "jacobtn", "", false, 0},
    {"s5", "ccbtn_hit", "ccbtn", "", false, 0},
    {"s6", "puzzlesolved40", "", "", true, pictures::password2},
    {"s7", "cellno", "", "", true, 0},
};

// ---- the switch grid of zoom3 --------------------------------------------------------------------
inline constexpr int kSwitches = 36;
inline const std::vector<int> kSwitchesOn = {6, 8, 16, 21, 29, 31};
inline constexpr int kGridColumns = 6;

// ---- the one-stroke line of iner2 ----------------------------------------------------------------
inline constexpr int kStrokeNodes = 13;
inline constexpr int kStrokeEdges = 18;
inline constexpr int kPenStart = 4;
// The nodes each node may move to, from node 1.
inline const std::vector<std::vector<int>> kStrokeNeighbours = {
    {2, 4}, {3, 1}, {2, 4}, {1, 3, 5, 6, 7, 8, 9}, {4, 10}, {4, 10}, {4, 10},
    {4, 10}, {4, 10}, {5, 6, 7, 8, 9, 11, 13}, {10, 12}, {11, 13}, {10, 12}};
// The two nodes of each edge, from edge 1.
struct Edge {
    int a, b;
};
inline const std::vector<Edge> kStrokeEdgeNodes = {
    {1, 2}, {2, 3}, {1, 4}, {3, 4}, {4, 5},  {4, 6},  {4, 7},   {4, 8},   {4, 9},
    {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 11}, {10, 13}, {11, 12}, {12, 13}};

// ---- the token maze of zoom18 --------------------------------------------------------------------
inline constexpr int kTokenNodes = 10;
inline constexpr int kTokenGoal = 10;
// The node each direction button (1 ... 4) leads to from each node, from node 1; 0 none. From
// node 8 direction 4 names node 8 itself, so there is no way back to node 7.
inline const std::vector<std::vector<int>> kTokenMoves = {
    {0, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 2, 4}, {0, 0, 3, 5}, {6, 0, 4, 0},
    {0, 5, 7, 0}, {0, 0, 8, 6}, {0, 0, 9, 8}, {0, 0, 10, 8}, {0, 0, 0, 9}};
inline constexpr int kTokenSolvedDelayMs = 400;

// ---- the thirteen-cell slide of zoom25 -----------------------------------------------------------
inline constexpr int kSlideCells = 13;
inline constexpr int kSlideGap = 1;  // the frame of the empty cell
inline const std::vector<int> kSlideStart = {2, 3, 3, 2, 2, 2, 1, 3, 2, 3, 2, 2, 2};
inline const std::vector<int> kSlideGoal = {3, 3, 3, 3, 1, 2, 2, 2, 2, 2, 2, 2, 2};
inline const std::vector<std::vector<int>> kSlideNeighbours = {
    {6, 7}, {8, 9}, {10, 11}, {12, 13}, {6, 7, 8, 9, 10, 11, 12, 13}, {1, 5, 7, 13}, {1, 5, 6, 8},
    {2, 5, 7, 9}, {2, 5, 8, 10}, {3, 5, 9, 11}, {3, 5, 10, 12}, {4, 5, 11, 13}, {4, 5, 12, 6}};

// ---- the thirteen-cell swap of zoom33 ------------------------------------------------------------
inline constexpr int kSwapCells = 13;
inline constexpr int kSwapEmpty = 1;
inline const std::vector<int> kSwapStart = {8, 9, 7, 6, 1, 1, 1, 1, 1, 3, 2, 5, 4};
inline const std::vector<int> kSwapGoal = {2, 3, 4, 5, 1, 1, 1, 1, 1, 6, 7, 8, 9};
inline const std::vector<std::vector<int>> kSwapNeighbours = {
    {6, 5}, {7, 6}, {8, 7}, {8, 9}, {1, 10}, {1, 10, 2, 11}, {2, 11, 3, 12},
    {3, 12, 4, 13}, {4, 13}, {5, 6}, {6, 7}, {8, 7}, {8, 9}};
inline constexpr int kSwapSolvedDelayMs = 500;

// ---- the sequence panel of zoom15 ----------------------------------------------------------------
inline constexpr int kSequenceButtons = 10;
inline constexpr std::string_view kSequenceAnswer = "c1c3c5c6c8";
inline constexpr int kSequenceSolvedDelayMs = 300;

// ---- the drag maze of zoom11 ---------------------------------------------------------------------
inline constexpr double kKnobHomeX = 30.2, kKnobHomeY = 28.75;
inline constexpr int kCheckpoints = 4;
inline constexpr int kWalls = 4;

// ---- the ball track of zoom16 --------------------------------------------------------------------
inline constexpr int kTrackSolvedDelayMs = 300;

// ---- the level's flags -----------------------------------------------------------------------------
// Stored in the level file: the 80 keys.
inline const std::vector<std::string_view> kFlags = {
    // pick-ups
    "rod_taken", "book_taken", "puzz1_taken", "ball_taken", "fire_taken", "paper1_taken", "paper2_taken",
    "liquid_taken", "stick_taken", "yball_taken", "gun_taken", "ball1_taken", "cluepaper1_taken",
    "cluepaper2_taken", "star_taken", "cluepaper3_taken", "cd_taken", "password1_taken", "ball2_taken",
    "ball3_taken", "password2_taken", "ball4_taken", "ball5_taken", "ball6_taken", "elgun_taken", "key1_taken",
    "key2_taken",
    // uses
    "piece1_hit", "piece3_hit", "paper1_hit", "i4_hit", "i10_hit", "i15_hit", "i12_hit", "i23_hit", "i20_hit",
    "i19_hit", "i25_hit", "i24_hit", "i7_hit", "i8_hit", "i5_hit", "i9_hit", "cd_hit", "man2_hit", "man3_hit",
    "gate3_hit", "gate4_hit",
    // puzzles, buttons and stages
    "book_hit", "puzzcheckfun", "puzzlesolved4", "puzzlesolved3", "puzzcheckfun4", "puzzlesolved17",
    "monitor1_hit", "puzzlesolved21", "sbtn_hit", "jacobtn_hit", "ccbtn_hit", "puzzlesolved40", "cellno",
    "puzzlesolved22", "puzzlesolved12", "puzzlesolved11", "puzzlesolved29", "puzzlesolved6", "puzzlesolved33",
    "puzzlesolved10", "gate2_hit",
    // clues
    "clue1_saw", "clue10_saw", "clue13_saw", "clue15_saw", "clue18_saw",
    // the unreached inner views' own
    "puzzcheckfun3", "ironball_taken", "bucket1_hit", "clue4_taken", "clue8_saw", "clue12_saw"};
// Kept in the level object only: the promo seen, and the second monitor read (set again on every
// showing of the solved monitor, so a resumed game finds it once main3 or zoom22 shows).
inline constexpr std::string_view kPromoSeen = "puzzlesolved60";
inline constexpr std::string_view kMonitorClue = "clue20_saw";
inline const std::vector<std::string_view> kMemoryFlags = {kPromoSeen, kMonitorClue};

// ---- clue views: entering the view sets its flag -------------------------------------------------
struct ClueView {
    std::string_view view, flag;
};
inline const std::vector<ClueView> kClueViews = {
    {"zoom4", "clue1_saw"}, {"zoom14", "clue10_saw"}, {"iner4", "clue13_saw"}, {"iner5", "clue15_saw"}};
// iner3 sets its clue only when all three clue papers have been taken.
inline constexpr std::string_view kPapersClue = "clue18_saw";
inline const std::vector<std::string_view> kPapersTaken = {"cluepaper1_taken", "cluepaper2_taken",
                                                           "cluepaper3_taken"};

}  // namespace levels::escape15

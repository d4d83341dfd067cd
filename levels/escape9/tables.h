// Level 9's fixed data: object names, the five dial answers, the tap clips, the board slots of
// the coloured buttons, the pairs of the clue paper, the four-button sequence and the two
// boards (the sliding tokens of zoom14, the colour rows of zoom19). Plain data, so the rule
// tests and the art read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape9 {

inline constexpr int kLevel = 9;
inline constexpr std::string_view kLevelFile = "917Vantor9.conf";

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 12;
inline constexpr int kCloseUps = 36;
inline constexpr int kInnerViews = 1;  // the clue paper

// Where "downbtn" leads from each close-up, zoom1 first; "" keeps the back view set last.
inline const std::vector<std::string_view> kBackViews = {
    "main1", "main1", "main2",  "main2", "main2", "main2", "main3", "main3", "main4",  // zoom1 .. zoom9
    "main4", "main5", "main5",  "main6", "main6", "main7", "main8", "main10", "main11",  // zoom10 .. zoom18
    "main11", "main2", "main2", "main2", "main2", "main3", "main3", "main3", "main3",  // zoom19 .. zoom27
    "main3", "main3", "main4",  "main4", "main4", "",      "main4", "main4", "main4",  // zoom28 .. zoom36
};
// With no back view recorded (a resume straight into zoom33) "downbtn" leads to the first
// room, so nobody is stranded.
inline constexpr std::string_view kFallbackView = "main1";

// ---- objects ---------------------------------------------------------------------------------
// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "", "Blue button", "Blue button", "Green button", "Green button", "Green button", "Pink button", "Pink button",
    "Pink button", "Pink button", "Key", "Clue Paper"};
inline constexpr int kObjects = 11;

namespace pictures {
inline constexpr int blue1 = 1, blue2 = 2, green1 = 3, green2 = 4, green3 = 5, pink1 = 6, pink2 = 7,
                     pink3 = 8, pink4 = 9, key = 10, cluePaper = 11;
}

// The flag each object's pick-up sets, by picture frame.
inline const std::vector<std::string_view> kObjectFlags = {
    "",         "bluebtn1", "bluebtn2", "greenbtn1", "greenbtn2", "greenbtn3",
    "pinkbtn1", "pinkbtn2", "pinkbtn3", "pinkbtn4",  "brownkey",  "cluepaper"};

// ---- the level's flags, in the order a resume reads them ----------------------------------------
inline constexpr int kNumberedFlags = 71;  // puzzlesolved1 .. puzzlesolved71
inline const std::vector<std::string_view> kNamedFlags = {
    "bluebtn1",    "bluebtn2",    "greenbtn1",   "greenbtn2",   "greenbtn3",   "pinkbtn1",
    "pinkbtn2",    "pinkbtn3",    "pinkbtn4",    "cluepaper",   "brownkey",    "button_hit1",
    "button_hit2", "button_hit3", "button_hit4", "button_hit5", "button_hit6", "button_hit7",
    "button_hit8", "button_hit9", "albtn_hit",   "clue_statue", "statue_solved", "key_hit",
    "clue_seeni1"};

// ---- dial locks ----------------------------------------------------------------------------
// A lock: its clip, views, dial prefix, the frame each dial must show (dial 1 first), its
// solved flag, its clue flag ("" none), the view whose entry (or whose animation) gives the
// clue, the fewest frames a dial needs, and the one-shot move after it opens.
struct DialLock {
    std::string_view clip, view;
    std::vector<int> answer;
    std::string_view flag, clue, clueView;
    int dialFrames;
    std::string_view moveFlag, moveTo;  // "" no move
};
inline constexpr std::string_view kDialPrefix = "n";
inline const std::vector<DialLock> kLocks = {
    {"statue", "main9", {2, 5, 7, 5, 8}, "statue_solved", "clue_statue", "main4", 9, "", ""},
    {"puzz4", "zoom4", {7, 3, 5, 8}, "puzzlesolved3", "puzzlesolved38", "zoom17", 9, "puzzlesolved4", "main2"},
    {"puzz7", "zoom7", {8, 8, 8, 8}, "puzzlesolved9", "", "zoom7", 9, "", ""},
    {"puzz9", "zoom9", {2, 4, 6, 11}, "puzzlesolved10", "puzzlesolved8", "zoom6", 12, "puzzlesolved11", "main4"},
    {"puzz18", "zoom18", {6, 4, 2, 7}, "puzzlesolved18", "puzzlesolved14", "zoom13", 8, "puzzlesolved19",
     "main11"},
};

// ---- clips opened by a tap (played from "a1") ------------------------------------------------------
struct TapClip {
    std::string_view clip, room, closeUp, flag;
    int gives;  // 0 none
};
inline const std::vector<TapClip> kTapClips = {
    {"puzz2", "main1", "zoom2", "puzzlesolved2", pictures::green1},
    {"puzz5", "main2", "zoom5", "puzzlesolved6", 0},
    {"puzz8", "main3", "zoom8", "puzzlesolved31", pictures::pink2},
    {"puzz11", "main5", "zoom11", "puzzlesolved35", pictures::pink3},
};
inline constexpr std::string_view kTapLabel = "a1";

// ---- clue views ------------------------------------------------------------------------------------
inline constexpr std::string_view kSeenZoom1 = "puzzlesolved1", kSeenZoom17 = "puzzlesolved17",
                                  kBothSeen = "puzzlesolved38";

// ---- the colour board's slots on zoom19 (puzz19, frame 1) ------------------------------------------
struct Slot {
    std::string_view clip, flag;
};
struct ColourSlots {
    std::vector<int> buttons;  // picture frames of that colour
    std::vector<Slot> slots;   // filled first to last
};
inline const std::vector<ColourSlots> kColourSlots = {
    {{pictures::blue1, pictures::blue2}, {{"b1", "button_hit1"}, {"b2", "button_hit2"}}},
    {{pictures::green1, pictures::green2, pictures::green3},
     {{"g1", "button_hit3"}, {"g2", "button_hit4"}, {"g3", "button_hit5"}}},
    {{pictures::pink1, pictures::pink2, pictures::pink3, pictures::pink4},
     {{"p1", "button_hit6"}, {"p2", "button_hit7"}, {"p3", "button_hit8"}, {"p4", "button_hit9"}}},
};
inline constexpr int kButtonSlots = 9;
inline constexpr int kBoardMoveOnMs = 500;  // the ninth button in: the swap board follows
inline constexpr int kSlotFrames = 11;      // slot clips and the flying clip

// ---- the pair matching of zoom3 ----------------------------------------------------------------------
inline const std::vector<std::string_view> kPairs = {"r1i8", "r2i1", "r3i14", "r4i4"};
inline constexpr int kPairCards = 20;  // i1 .. i20
inline constexpr int kMatchedFrame = 3;
inline constexpr int kPairOpenMs = 300;

// ---- the button sequence of zoom16 -----------------------------------------------------------------
inline constexpr int kSequenceButtons = 12;
inline constexpr std::string_view kSequence = "n4n1n6n10";
inline constexpr std::string_view kSequenceClue = "puzzlesolved13";  // seen in zoom12
inline constexpr int kSequenceOpenMs = 300;

// ---- the sliding board of zoom14 (puzz14) -------------------------------------------------------------
// Frame 1 empty, 2 to 5 the four tokens. Where a token standing in a cell may step (read in
// that direction only: 26 may step to 22, 22 not to 26).
inline constexpr int kSlideCells = 29;
inline const std::vector<std::vector<int>> kSlideSteps = {
    {15},             {7},              {19},             {27},             {6, 10},
    {5, 7, 11},       {2, 6, 8, 12},    {7, 9, 13},       {8, 14},          {5, 15, 11},
    {10, 6, 16, 12},  {11, 13, 7, 17},  {12, 14, 18, 8},  {13, 9, 19},      {1, 16, 10, 20},
    {15, 17, 11, 21}, {16, 18, 12, 22}, {17, 19, 13, 23}, {18, 3, 14, 24},  {25, 21, 15},
    {20, 22, 16, 26}, {21, 23, 17, 27}, {22, 24, 18, 28}, {23, 19, 29},     {20, 26},
    {25, 21, 22, 27}, {26, 22, 4, 28},  {27, 23, 29},     {28, 24},
};
struct Token {
    int cell, frame;
};
inline const std::vector<Token> kSlideStart = {{12, 5}, {16, 4}, {18, 2}, {22, 3}};
inline const std::vector<Token> kSlideGoal = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
inline constexpr int kSlideFewestSteps = 20;
inline const std::vector<std::string_view> kTokenChildren = {"", "", "a", "b", "c", "d1"};  // by frame

// ---- the colour swap board of zoom19 (puzz19, frame 2) ----------------------------------------------
// Frames 1 to 3 the three colours, 4 empty. Three rows of five joined by two columns.
inline constexpr int kColourCells = 19;
inline constexpr int kColourEmpty = 4;
inline const std::vector<int> kColourStart = {1, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3};
inline const std::vector<int> kColourGoal = {2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3, 4, 4, 1, 1, 1, 1, 1};
inline const std::vector<std::vector<int>> kColourNeighbours = {
    {2},         {1, 6, 3}, {2, 4},   {3, 5, 7}, {4},   {2, 9},    {4, 11},   {9},     {6, 8, 10, 13}, {9, 11},
    {7, 10, 12, 14}, {11},  {9, 16},  {11, 18},  {16},  {15, 13, 17}, {16, 18}, {17, 14, 19}, {18},
};
inline constexpr int kColourMoveMs = 500;     // each of the move's two tween stages
inline constexpr int kColourSettleMs = 100;   // after a move or a cancel
inline constexpr int kColourSolvedMs = 500;   // the solved picture follows
inline constexpr int kBoardFrames = 3;        // puzz19: slots, swap board, solved

// ---- the doors and the way out ------------------------------------------------------------------------
inline constexpr std::string_view kKeyUsed = "key_hit", kDoorMoved = "puzzlesolved27";
inline constexpr int kDoorMoveMs = 300;
inline constexpr std::string_view kSlideSolved = "puzzlesolved25", kSlideMoved = "puzzlesolved22";
inline constexpr std::string_view kColourSolved = "puzzlesolved26", kFinalDoorPlayed = "puzzlesolved37";

}  // namespace levels::escape9

// Level 10's fixed data: object names, the inner view of each examinable object, the back view
// of every close-up, the three dial locks, the ten-button sequence, the balance's weights, the
// single uses, the three boards and the rules that take spent containers out of the bar. Plain
// data, so the rule tests and the art read the same tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape10 {

inline constexpr int kLevel = 10;
inline constexpr std::string_view kLevelFile = "917Vantor10.conf";

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 7;  // main1 is the hub; every other room returns to it
inline constexpr int kCloseUps = 27;
inline constexpr int kInnerViews = 8;
inline constexpr std::string_view kHub = "main1";

// Where "downbtn" leads from each close-up, zoom1 first.
inline const std::vector<std::string_view> kBackViews = {
    "main3", "main3", "main7", "main3", "main3", "main7", "main2", "main4", "main6",   // zoom1 .. zoom9
    "main4", "main6", "main4", "main7", "main5", "main4", "zoom15", "main6", "main4",  // zoom10 .. zoom18
    "main7", "main5", "main7", "main2", "main6", "main4", "main2", "main4", "main2",   // zoom19 .. zoom27
};

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",           "ball",        "ball",      "ball",       "ball",    "ball",        "ball",
    "cluepaper",  "key",         "diamond",   "broom stick", "paper piece", "dustbin", "broken key",
    "CD",         "diamond",     "hammer",    "key",        "lighter", "key",         "remote",
    "diamond",    "key",         "water bottle", "box",     "box",     "glass",       "paper piece",
    "clay piece", "clay piece",  "clay"};
inline constexpr int kObjects = 30;

// Picture frames of the objects the level's steps name.
namespace pictures {
inline constexpr int ball1 = 1, ball2 = 2, ball3 = 3, ball4 = 4, ball5 = 5, ball6 = 6, cluePaper = 7, key8 = 8,
                     diamond9 = 9, broomStick = 10, paperPiece11 = 11, dustbin = 12, brokenKey = 13, cd = 14,
                     diamond15 = 15, hammer = 16, key17 = 17, lighter = 18, key19 = 19, remote = 20,
                     diamond21 = 21, key22 = 22, waterBottle = 23, box24 = 24, box25 = 25, glass = 26,
                     paperPiece27 = 27, clayPiece28 = 28, clayPiece29 = 29, clay = 30;
}

// Objects looked at rather than dragged: pressing one in the bar opens its inner view.
struct Examinable {
    int picture;
    std::string_view innerView;
};
inline const std::vector<Examinable> kExaminable = {
    {pictures::cluePaper, "iner1"}, {pictures::dustbin, "iner2"},     {pictures::paperPiece11, "iner3"},
    {pictures::cd, "iner4"},        {pictures::waterBottle, "iner5"}, {pictures::box25, "iner6"},
    {pictures::glass, "iner7"},     {pictures::box24, "iner8"},
};

// ---- dial locks (dial prefix "q", open label "a1", "Esc_slide", no lock button) -----------------
// A lock: its clip, view, the frame each dial must show (dial 1 first), its solved flag, the
// clue flag that must be set, the view that shows the clue, and the object its open clip offers.
struct DialLock {
    std::string_view clip, view;
    std::vector<int> answer;
    std::string_view flag, clue, clueView;
    int gives;
    int spends;  // the object that leaves the bar when the open lock reaches its last frame (0 none)
};
inline const std::vector<DialLock> kLocks = {
    {"puz12", "zoom12", {10, 7, 5}, "puzzlesolved7", "puzzlesolved17", "iner4", pictures::diamond15, pictures::cd},
    {"puz23", "zoom23", {2, 4, 1, 3}, "puzzlesolved11", "i20_hit", "zoom22", pictures::key22, 0},
    {"puz25", "zoom25", {7, 6, 5, 4, 3}, "puzzlesolved12", "puzzlesolved18", "iner5", pictures::box24,
     pictures::waterBottle},
};
inline constexpr std::string_view kDialPrefix = "q";
inline constexpr int kDialFrames = 11;  // every dial of the art: more frames than any answer

// ---- clips opened by a tap (label "a1", "Esc_slide") ------------------------------------------------
struct TapClip {
    std::string_view clip, view, flag;
    std::vector<int> gives;  // objects inside, offered at the last frame
};
inline const std::vector<TapClip> kTapClips = {
    {"puz1", "zoom1", "puzzlesolved1", {pictures::ball1, pictures::ball2}},
    {"puz2", "zoom2", "puzzlesolved2", {pictures::ball3, pictures::ball4}},
    {"puz3", "zoom3", "puzzlesolved3", {pictures::ball5, pictures::ball6}},
    {"puz4", "zoom4", "puzzlesolved4", {pictures::cluePaper}},
    {"puz11", "zoom11", "puzzlesolved6", {pictures::cd}},
    {"puz13", "zoom13", "puzzlesolved9", {pictures::hammer}},
    {"puz16", "zoom16", "puzzlesolved25", {}},
    {"puz17", "zoom17", "puzzlesolved10", {pictures::lighter}},
    {"puz26", "zoom26", "puzzlesolved14", {pictures::glass}},
    {"paper", "iner1", "puzzlesolved15", {}},
    {"bucket", "iner2", "puzzlesolved16", {pictures::paperPiece27}},
    {"bottle", "iner5", "puzzlesolved18", {}},
    {"battery", "iner6", "puzzlesolved19", {pictures::clayPiece28, pictures::clayPiece29}},
};

// ---- the ten-button sequence of zoom10 ---------------------------------------------------------------
inline constexpr int kSequenceButtons = 10;  // N1 .. N10; N11 opens once the sequence is right
inline constexpr std::string_view kSequence = "N6N3N8N5N4";
inline constexpr std::string_view kSequenceClue = "i27_hit";  // the paper pieces joined in iner3
inline constexpr std::string_view kSequenceSolved = "puzzlesolved24";
inline constexpr int kButtonResetMs = 100;

// ---- the balance of zoom21 ------------------------------------------------------------------------
struct Weight {
    int value;
    double homeX, homeY;  // in puz20's coordinates
};
// Weight n is w<n>; its image on the left pan is dw<n>, on the right pan dw<n + 10>.
inline const std::vector<Weight> kWeights = {
    {53, -221.4, 153.3}, {5, -183.4, 163.1}, {6, -158.9, 166.7}, {2, -139.6, 169.4}, {18, -116.3, 161.8},
    {48, 110.3, 154.3},  {3, 163.7, 170.3},  {7, 184.3, 165.9},  {16, 210.1, 160.3}, {14, 237.45, 162.4},
};
inline constexpr int kLeftTarget = 77;
inline constexpr int kRightTarget = 95;
inline constexpr std::string_view kBalanceSolved = "puzzlesolved26";
inline constexpr int kBalanceOpenMs = 300;

// ---- single uses --------------------------------------------------------------------------------
// In `view`, `object` dropped on `target` (hit-tested: `hitPart` of it when given) standing on
// frame 1 (or at the label `stage`), with `needs` set, sets `flag`; the target then plays on.
struct UseRow {
    std::string_view view;
    int object;
    std::string_view target, hitPart, stage, needs, flag;
};
inline const std::vector<UseRow> kUses = {
    {"zoom6", pictures::key8, "puz6", "", "", "", "i8_hit"},
    {"zoom8", pictures::broomStick, "puz8", "hit1", "", "", "i10_hit"},
    {"zoom14", pictures::hammer, "puz14", "", "", "", "i16_hit"},
    {"zoom15", pictures::key17, "puz15", "", "", "", "i17_hit"},
    {"zoom19", pictures::key19, "puz19", "", "", "", "i19_hit"},
    {"zoom22", pictures::remote, "puz22", "", "", "", "i20_hit"},
    {"zoom24", pictures::key22, "puz24", "", "", "", "i22_hit"},
    {"zoom27", pictures::clay, "puz27", "", "", "", "i30_hit"},
    {"iner3", pictures::paperPiece27, "paper1", "", "", "", "i27_hit"},
    // zoom18 in two steps: the lighter once puz16 is open, then the broken key at "a2".
    {"zoom18", pictures::lighter, "puz18", "", "", "puzzlesolved25", "i18_hit"},
    {"zoom18", pictures::brokenKey, "puz18", "", "a2", "", "i13_hit"},
};

// ---- boards that take several objects ------------------------------------------------------------
// A board: its clip and view, the flag of each sub-slot i1, i2, ..., the objects it takes, and
// whether each object has a fixed sub-slot (`fixedSlots[k]` is the sub-slot of objects[k]) or
// fills the first free one. Complete when every sub-flag is set; it plays 200 ms later.
struct Board {
    std::string_view clip, view;
    std::vector<std::string_view> slotFlags;
    std::vector<int> objects;
    std::vector<int> fixedSlots;  // empty: first free sub-slot
    std::string_view solved;
};
inline const std::vector<Board> kBoards = {
    {"puz5",
     "zoom5",
     {"ball_hit1", "ball_hit2", "ball_hit3", "ball_hit4", "ball_hit5", "ball_hit6"},
     {pictures::ball3, pictures::ball1, pictures::ball2, pictures::ball5, pictures::ball6, pictures::ball4},
     {1, 2, 3, 4, 5, 6},
     "puzzlesolved5"},
    {"glass", "iner7", {"piece_hit1", "piece_hit2"}, {pictures::clayPiece28, pictures::clayPiece29}, {},
     "puzzlesolved28"},
    {"box",
     "iner8",
     {"diamond_hit1", "diamond_hit2", "diamond_hit3"},
     {pictures::diamond9, pictures::diamond15, pictures::diamond21},
     {},
     "puzzlesolved21"},
};
inline constexpr int kBoardPlayDelayMs = 200;

// ---- spent containers ------------------------------------------------------------------------------
// At the start of play and on every "closeBtn", in this order: once all of `emptiedBy` are
// taken, `container` leaves the bar.
struct SpentRule {
    std::vector<int> emptiedBy;
    int container;
};
inline const std::vector<SpentRule> kSpentRules = {
    {{pictures::clayPiece28, pictures::clayPiece29}, pictures::box25},
    {{pictures::clay}, pictures::glass},
    {{pictures::paperPiece27}, pictures::dustbin},
    {{pictures::box25}, pictures::box24},
};

// ---- the way out -------------------------------------------------------------------------------
inline constexpr std::string_view kEscapeUse = "i30_hit";
inline constexpr int kCongWaitMs = 300;

}  // namespace levels::escape10

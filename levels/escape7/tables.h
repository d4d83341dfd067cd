// Level 7's fixed data: object names, dial answers, the button order of the nine-button
// board, the back view of every close-up, the tap clips and the drop table of its three
// boards and its screwdriver device. Plain data, so the rule tests and the art read the same
// tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape7 {

inline constexpr int kLevel = 7;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 4;
inline constexpr int kCloseUps = 36;
inline constexpr int kInnerViews = 4;

// Where "downbtn" leads from each close-up, zoom1 first; "" keeps the back view set last.
inline const std::vector<std::string_view> kBackViews = {
    "main3", "main3", "main3", "main3", "main3", "main3", "main2", "main3", "main2",  // zoom1 .. zoom9
    "main4", "main3", "main4", "main2", "main2", "main2", "main1", "main1", "main3",  // zoom10 .. zoom18
    "main4", "main4", "main3", "main3", "main1", "main1", "main1", "main3", "main3",  // zoom19 .. zoom27
    "main3", "main3", "main4", "main4", "main4", "",      "main4", "main4", "main4",  // zoom28 .. zoom36
};
// With no back view recorded (a resume straight into a close-up that sets none) "downbtn"
// leads to the first room, so nobody is stranded.
inline constexpr std::string_view kFallbackView = "main1";

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",           "green battery", "screw driver",    "blue battery",    "probe",        "pillar",
    "hammer",     "metal bar",     "fence",           "red thread",      "blue thread",  "star symbol",
    "diamond symbol", "triangle symbol", "green thread", "yellow thread", "conductor"};
inline constexpr int kObjects = 16;

// Picture frames of the objects the level's steps name.
namespace pictures {
inline constexpr int battery1 = 1, screwdriver = 2, battery2 = 3, probe = 4, pillar = 5, hammer = 6,
                     metalBar = 7, fence = 8, thread1 = 9, thread2 = 10, symbol1 = 11, symbol2 = 12, symbol3 = 13,
                     thread3 = 14, thread4 = 15, conductor = 16;
}

// ---- dial locks ----------------------------------------------------------------------------
// A lock: its clip, view, dial prefix, the frame each dial must show (dial 1 first), its
// solved flag, the clue flag that must be set, the clue view that sets it, and the objects
// its open clip offers (child "obj" + picture).
struct DialLock {
    std::string_view clip, view, prefix;
    std::vector<int> answer;
    std::string_view flag, clue, clueView;
    std::vector<int> gives;
};
inline const std::vector<DialLock> kLocks = {
    {"puzz2", "zoom2", "n", {3, 6}, "puzzlesolved2", "puzzlesolved1", "zoom1", {pictures::battery1}},
    {"puz4", "zoom4", "q", {4, 5, 2, 3, 3, 2}, "puzzlesolved20", "puzzlesolved3", "zoom3", {}},
    {"puz7", "zoom7", "q", {5, 4, 6, 2, 3}, "puzzlesolved6", "puzzlesolved4", "zoom6", {pictures::battery2}},
    {"puz10", "zoom10", "q", {1, 2, 1, 2, 1, 2}, "puzzlesolved9", "puzzlesolved8", "zoom9", {pictures::pillar}},
    {"puz18", "zoom18", "q", {3, 1, 4, 1, 4, 1, 1, 1, 1}, "puzzlesolved14", "puzzlesolved8", "zoom9",
     {pictures::thread1, pictures::thread2}},
};

// ---- clips opened by a tap -------------------------------------------------------------------
struct TapClip {
    std::string_view clip, view, flag;
    int gives;
};
inline const std::vector<TapClip> kTapClips = {
    {"puz8", "zoom8", "puzzlesolved7", pictures::probe},
    {"puz13", "zoom13", "puzzlesolved12", pictures::metalBar},
    {"puz15", "zoom15", "puzzlesolved13", pictures::conductor},
    {"puz20", "zoom20", "puzzlesolved16", pictures::symbol2},
    {"puz21", "zoom21", "puzzlesolved17", pictures::symbol3},
};

// ---- the nine-button board of zoom12 ------------------------------------------------------------
inline constexpr int kSequenceButtons = 9;
// The names of the five buttons to press, joined.
inline constexpr std::string_view kSequence = "N3N7N5N9N1";
inline constexpr std::string_view kSequenceClue = "puzzlesolved10";  // seen in zoom11

// ---- the screwdriver device of zoom16 -----------------------------------------------------------
inline constexpr int kDeviceAfterScrewdriver = 139;  // the screwdriver's animation stops here
inline constexpr int kDeviceArmed = 140;             // the battery is in: k1 armed
inline constexpr int kDeviceThrown = 141;            // k1 thrown
inline constexpr std::string_view kDeviceSwitchLabel = "a2";  // k1's animation, k2 on the last frame

// ---- the staged board of zoom23 ---------------------------------------------------------------
// Its stages, and the flag whose setting carries the board from each to the next.
struct BoardStage {
    std::string_view label, passedWith;
};
inline const std::vector<BoardStage> kBoardStages = {
    {"a1", "i7_hit"}, {"a2", "i6_hit"}, {"a3", "i9_hit"}, {"a4", "i10_hit"},
    {"a5", "i14_hit"}, {"a6", "i15_hit"}, {"a7", ""}, {"a8", ""},
};
// The four threads are one kind: each fills the next stage, whichever it is.
inline const std::vector<std::string_view> kThreads = {"i9", "i10", "i14", "i15"};

// ---- drops -----------------------------------------------------------------------------------
// One row of the drop table: in `view`, one of `objects` on `target` standing on its frame 1
// (or the label `stage`), with `needs` set, sets `flag` and moves the target on.
struct DropRow {
    std::string_view view;
    std::vector<std::string_view> objects;
    std::string_view target;
    std::string_view stage;  // "" frame 1
    std::string_view flag;
    std::string_view needs;  // "" none
    std::string_view place;  // the child that shows the dropped object ("" the target plays)
    std::string_view goTo;   // the stage the target goes to and stops ("" it plays)
};
inline const std::vector<DropRow> kDrops = {
    {"zoom22", {"i11"}, "puz22", "", "symbol_hit1", "", "i1", ""},
    {"zoom22", {"i12"}, "puz22", "", "symbol_hit2", "", "i2", ""},
    {"zoom22", {"i13"}, "puz22", "", "symbol_hit3", "", "i3", ""},
    {"zoom16", {"i2"}, "puz16", "", "i2_hit", "", "", ""},
    {"zoom23", {"i7"}, "puz23", "", "i7_hit", "", "", ""},
    {"zoom23", {"i6"}, "puz23", "a2", "i6_hit", "", "", ""},
    {"zoom23", kThreads, "puz23", "a3", "i9_hit", "", "", "a4"},
    {"zoom23", kThreads, "puz23", "a4", "i10_hit", "", "", "a5"},
    {"zoom23", kThreads, "puz23", "a5", "i14_hit", "", "", "a6"},
    {"zoom23", kThreads, "puz23", "a6", "i15_hit", "", "", "a7"},
    {"zoom24", {"i5"}, "puz24", "", "i5_hit", "", "i1", ""},
    {"zoom24", {"i3"}, "puz24", "", "i3_hit", "i2_hit", "i2", ""},
    {"zoom24", {"i16"}, "puz24", "", "i16_hit", "i3_hit", "i3", ""},
    {"zoom24", {"i4"}, "puz24", "", "i4_hit", "", "i4", ""},
    {"zoom24", {"i1"}, "puz24", "", "i1_hit", "", "i5", ""},
    {"zoom24", {"i8"}, "puz24", "", "i8_hit", "", "i6", ""},
};

// The symbols of zoom22 and the parts of zoom24, place 1 first; all set completes the board.
inline const std::vector<std::string_view> kSymbolFlags = {"symbol_hit1", "symbol_hit2", "symbol_hit3"};
inline const std::vector<std::string_view> kPartFlags = {"i5_hit", "i3_hit", "i16_hit", "i4_hit", "i1_hit", "i8_hit"};
inline constexpr std::string_view kSymbolsSolved = "puzzlesolved18";
inline constexpr std::string_view kPartsSolved = "puzzlesolved25";
inline constexpr int kBoardPlayDelayMs = 200;

// ---- the way out -------------------------------------------------------------------------------
inline constexpr std::string_view kFirstSwitch = "puzzlesolved26";
inline constexpr std::string_view kSecondSwitch = "puzzlesolved27";
inline constexpr std::string_view kExitPlayed = "puzzlesolved28";
inline constexpr int kCongWaitMs = 200;

}  // namespace levels::escape7

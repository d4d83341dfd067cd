// Level 11's fixed data: object names, dial answers, the memory game's cards, the row swap's
// boards, the knob sweep, the staged clips and the drop table, and the sources the bar gives
// up once their products are taken. Plain data, so the rule tests and the art read the same
// tables as the level.
#pragma once

#include <string_view>
#include <vector>

namespace levels::escape11 {

inline constexpr int kLevel = 11;
inline constexpr std::string_view kLevelFile = "917Vantor11.conf";
inline constexpr int kSlots = 34;

// ---- views: rooms main1 ..., close-ups zoom1 ..., inner views iner1 ... ------------------------
inline constexpr int kRooms = 4;  // main5 .. main12 only record themselves
inline constexpr int kCloseUps = 44;
inline constexpr int kInnerViews = 5;
inline constexpr std::string_view kFirstView = "main1";
inline constexpr std::string_view kWayOut = "zoom33";  // shown in main1

// The room each close-up's way back leads to, zoom1 first.
inline const std::vector<std::string_view> kBacks = {
    "main2", "main2", "main2", "main2", "main2", "main2", "main2", "main1", "main1", "main2",  // 1-10
    "main2", "main2", "main2", "main2", "main3", "main4", "main3", "main4", "main4", "main3",  // 11-20
    "main3", "main3", "main4", "main3", "main3", "main4", "main3", "main4", "main4", "main4",  // 21-30
    "main3", "main4", "main1", "main1", "main4", "main2", "main4", "main4", "main4", "main4",  // 31-40
    "main4", "main2", "main4", "main4"};                                                     // 41-44

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",          "Cutter", "Wire",   "ScrewDriver", "Battery wire", "Battery wire", "Battery wire",
    "Battery wire", "Symbol", "Symbol", "Knife",    "Symbol",       "Key",          "Symbol",
    "Funnel",    "Hammer", "Iron Rod", "Saw",       "Can",          "Battery",      "Battery",
    "wire",      "Fuse",   "Rod",    "Can",         "Stone",        "CluePaper",    "Can",
    "Fuse",      "Funnel"};
inline constexpr int kObjects = 29;

// Picture frames of the objects the level's steps name.
namespace pictures {
inline constexpr int cutter = 1, wire = 2, screwdriver = 3, bwire4 = 4, bwire5 = 5, bwire6 = 6, bwire7 = 7,
                     symbol8 = 8, symbol9 = 9, knife = 10, symbol11 = 11, key = 12, symbol13 = 13,
                     funnel14 = 14, hammer = 15, ironRod = 16, saw = 17, can18 = 18, battery19 = 19,
                     battery20 = 20, cutWire = 21, fuse22 = 22, rod = 23, can24 = 24, stone = 25,
                     cluePaper = 26, can27 = 27, fuse28 = 28, funnel29 = 29;
}

// Objects that open an inner view when pressed, and the view each opens.
struct Examinable {
    int picture;
    std::string_view view;
};
inline const std::vector<Examinable> kExaminables = {
    {pictures::wire, "iner1"},    {pictures::fuse22, "iner2"},    {pictures::ironRod, "iner3"},
    {pictures::can18, "iner4"},   {pictures::cluePaper, "iner5"},
};

// ---- dial locks ----------------------------------------------------------------------------
// A lock: its clip, view, the frame each dial ("n1" ...) must show, its solved flag, the
// clue flag that must be set and the view (or animation) that sets it.
struct DialLock {
    std::string_view clip, view;
    std::vector<int> answer;
    std::string_view flag, clue, clueView;
};
inline const std::vector<DialLock> kLocks = {
    {"mc2", "zoom2", {4, 6, 3}, "puzzlesolved2", "puzzlesolved1", "zoom1"},
    {"mc7", "zoom7", {3, 1, 2, 4}, "puzzlesolved7", "puzzlesolved6", "zoom6"},
    {"mc15", "zoom15", {4, 3, 1, 2}, "puzzlesolved15", "puzzlesolved46", "zoom11"},  // the end of mc11
    {"mc22", "zoom22", {2, 1, 4, 3}, "puzzlesolved22", "puzzlesolved21", "zoom21"},
};
inline constexpr int kDialFrames = 7;  // more frames than any answer

// ---- the memory game of zoom16 --------------------------------------------------------------
inline constexpr int kPairs = 8;  // cards "N1".."N8" pair with "S1".."S8"
inline constexpr int kCardDown = 1, kCardUp = 2, kCardMatched = 3;
inline constexpr int kCardCheckMs = 1000;
inline constexpr int kCardWinMs = 1000;

// ---- the row swap of zoom26 -------------------------------------------------------------------
inline constexpr int kTiles = 12;  // rows of three: 1-3, 4-6, 7-9, 10-12
inline const std::vector<int> kTileStart = {1, 3, 2, 2, 3, 1, 2, 1, 3, 1, 3, 2};
inline const std::vector<int> kTileTarget = {3, 2, 1, 3, 1, 2, 3, 2, 1, 2, 3, 1};
// Each tile's neighbours, tile 1 first: its left and right in its row.
inline const std::vector<std::vector<int>> kTileNeighbours = {
    {2}, {1, 3}, {2}, {5}, {4, 6}, {5}, {8}, {7, 9}, {8}, {11}, {10, 12}, {11}};
inline constexpr int kSwapTweenMs = 500;  // each of the two phases
inline constexpr int kSwapRestMs = 100;
inline constexpr int kSwapOpenMs = 500;

// ---- the knob sweep of zoom31 -----------------------------------------------------------------
inline constexpr int kLamps = 4;        // q1 .. q4 light at knob positions 1 .. 4 in order
inline constexpr int kKnobFrames = 5;   // the art's knob; the sweep needs 5 or more
inline constexpr int kSweepOpenMs = 300;

// ---- staged clips --------------------------------------------------------------------------
// A staged clip's labels in order, and the flag whose setting carries it past each.
struct Stage {
    std::string_view label, passedWith;
};
inline const std::vector<Stage> kMc30Stages = {
    {"b1", "ironrod_hit"}, {"b2", "hammer_hit"}, {"b3", "can_hit"}, {"b4", ""}};
inline const std::vector<Stage> kMc32Stages = {
    {"f1", "battery_hit"}, {"f2", "bwire_hit1"}, {"f3", "bwire_hit2"},
    {"f4", "rwire_hit1"},  {"f5", "rwire_hit2"}, {"f6", ""}};
inline const std::vector<Stage> kMc33Stages = {
    {"p1", "puzzlesolved33"}, {"p2", "btry_hit33"}, {"p3", "funnel_hit33"}, {"p4", "fuel_hit33"}, {"p5", ""}};
inline const std::vector<Stage> kMc5Stages = {{"s1", "screwdiver_hit5"}, {"s2", "cutter_hit5"}};
inline constexpr int kMc5CutterFrame = 75;  // "s2": the ScrewDriver's animation stops here

// ---- drops -----------------------------------------------------------------------------------
// One row of the drop table: in `view`, one of `objects` on `target` standing on its frame 1
// (or at the label `stage`), with `needs` set, sets `flag`; the target (or its child
// `plays`) plays from `from` ("" frame 2). A `kept` slot stays taken, only hidden.
struct DropRow {
    std::string_view view;
    std::vector<int> objects;
    std::string_view target;
    std::string_view stage;  // "" frame 1
    std::string_view flag;
    std::string_view needs;  // "" none
    std::string_view plays;  // "" the target itself
    bool kept;
};
using namespace pictures;
inline const std::vector<DropRow> kDrops = {
    {"zoom3", {stone}, "mc3", "", "stone_hit", "", "", false},
    {"zoom5", {screwdriver}, "mc5", "s1", "screwdiver_hit5", "", "", false},
    {"zoom5", {cutter}, "mc5", "s2", "cutter_hit5", "", "", true},
    {"zoom7", {fuse28}, "mc7", "w1", "fuse_hit7", "cutter_hit5", "", false},
    {"zoom20", {knife}, "mc20", "", "knife_hit", "", "", false},
    {"zoom23", {key}, "mc23", "", "key_hit", "", "", false},
    {"zoom30", {rod}, "mc30", "b1", "ironrod_hit", "", "", false},
    {"zoom30", {hammer}, "mc30", "b2", "hammer_hit", "", "", false},
    {"zoom30", {can24}, "mc30", "b3", "can_hit", "", "", false},
    {"zoom32", {battery19}, "mc32", "f1", "battery_hit", "", "", false},
    {"zoom32", {bwire4, bwire5}, "mc32", "f2", "bwire_hit1", "", "", false},
    {"zoom32", {bwire4, bwire5}, "mc32", "f3", "bwire_hit2", "", "", false},
    {"zoom32", {bwire6, bwire7}, "mc32", "f4", "rwire_hit1", "", "", false},
    {"zoom32", {bwire6, bwire7}, "mc32", "f5", "rwire_hit2", "", "", false},
    {"iner1", {cutter}, "mci1", "", "wire_hit", "", "", true},
    {"iner2", {cutWire}, "mci2", "", "fuse_hit", "", "", false},
    {"iner3", {saw}, "mci3", "", "saw_hit", "", "", false},
    {"zoom24", {symbol8}, "mc24", "", "symbol_hit1", "", "st1", false},
    {"zoom24", {symbol9}, "mc24", "", "symbol_hit2", "", "st2", false},
    {"zoom24", {symbol11}, "mc24", "", "symbol_hit3", "", "st3", false},
    {"zoom24", {symbol13}, "mc24", "", "symbol_hit4", "", "st4", false},
    {"iner4", {funnel14}, "mci4", "", "funnel_hit", "", "", false},
    {"zoom33", {battery20}, "mc33", "p2", "btry_hit33", "", "", false},
    {"zoom33", {funnel29}, "mc33", "p3", "funnel_hit33", "", "", false},
    {"zoom33", {can27}, "mc33", "p4", "fuel_hit33", "", "", false},
};
inline const std::vector<std::string_view> kSymbolFlags = {"symbol_hit1", "symbol_hit2", "symbol_hit3",
                                                           "symbol_hit4"};
inline constexpr int kSymbolsOpenMs = 500;

// ---- spent sources -------------------------------------------------------------------------
// Once a product is taken its source leaves the bar; checked at game start in this order.
struct Consumption {
    int source, product;
    std::string_view view;
};
inline const std::vector<Consumption> kConsumptions = {
    {fuse22, fuse28, "iner2"}, {wire, cutWire, "iner1"}, {ironRod, rod, "iner3"}, {can18, can24, "iner4"}};

// ---- one-shot moves --------------------------------------------------------------------------
inline constexpr int kMc7ToZoom10Ms = 200, kMc10ToZoom11Ms = 200, kMc11ToMain2Ms = 200;
inline constexpr int kMc13ToMain2Ms = 300, kMc14ToMain3Ms = 500;
inline constexpr int kCongWaitMs = 400;

}  // namespace levels::escape11

// The rules of Level 11 on its tables, apart from the art: the drop table (stages, the first
// match only, the wire pairs), the staged clips reached from the flags, the Cutter rule, the
// spent sources, the memory game, the row swap and the knob sweep, each game with the
// showing number that keeps a late step of an earlier visit out of a later one.
#include "levels/escape11/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace l11test {
namespace {

using namespace levels::escape11;

// The set is copied into the returned function, so the answer is a snapshot: a flag inserted into
// the caller's set afterwards is not seen until flagsOf is called again.
IsSet flagsOf(const std::set<std::string>& on) {
    return [on](std::string_view f) { return on.count(std::string(f)) > 0; };
}

// ---- the drop table ----------------------------------------------------------------------------

struct DropCase {
    const char* what;
    const char* view;
    int object;
    int frame;
    const char* label;
    // The flags already on before the drop; the case passes only when exactly this state gives the
    // row that sets expects.
    std::set<std::string> flags;
    const char* sets;  // "" no row takes it
};

class Level11Drops : public ::testing::TestWithParam<DropCase> {};

// Asks dropFor for the one row that takes the object with this view, frame, label and set of
// flags. An empty sets expects a null row, otherwise the row found must carry the named flag.
TEST_P(Level11Drops, TheTableTakesOnlyTheRightObjectInTheRightState) {
    const auto& c = GetParam();
    const DropRow* row = dropFor(c.view, c.object, c.frame, c.label, flagsOf(c.flags));
    if (std::string(c.sets).empty())
        EXPECT_EQ(row, nullptr) << c.what;
    else {
        // An ASSERT rather than an EXPECT, because the next line reads through row and a null must
        // end the case here.
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(row->flag, c.sets) << c.what;
    }
}

using namespace pictures;
const std::set<std::string> kBattery = {"battery_hit"};

// Many cases differ from a neighbour in one thing, so a failure points to the condition that
// broke: the Stone is taken in zoom3 at frame 1, but not at frame 4 and not in zoom20. The
// generated names use the index, as the texts in what hold spaces, which a gtest name may not;
// what is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Table, Level11Drops,
    ::testing::Values(
        DropCase{"the Stone on mc3", "zoom3", stone, 1, "", {}, "stone_hit"},
        DropCase{"the Stone once mc3 has moved", "zoom3", stone, 4, "", {}, ""},
        DropCase{"the Stone elsewhere", "zoom20", stone, 1, "", {}, ""},
        DropCase{"the Cutter at s1", "zoom5", cutter, 1, "s1", {}, ""},
        DropCase{"the ScrewDriver at s1", "zoom5", screwdriver, 1, "s1", {}, "screwdiver_hit5"},
        DropCase{"the Cutter at s2", "zoom5", cutter, kMc5CutterFrame, "s2", {"screwdiver_hit5"}, "cutter_hit5"},
        DropCase{"the Fuse before the cut", "zoom7", fuse28, 3, "w1", {}, ""},
        DropCase{"the Fuse after the cut", "zoom7", fuse28, 3, "w1", {"cutter_hit5"}, "fuse_hit7"},
        DropCase{"the unrepaired Fuse", "zoom7", fuse22, 3, "w1", {"cutter_hit5"}, ""},
        DropCase{"the Hammer before the Rod", "zoom30", hammer, 1, "b1", {}, ""},
        DropCase{"the Hammer at b2", "zoom30", hammer, 20, "b2", {"ironrod_hit"}, "hammer_hit"},
        DropCase{"the Battery at f1", "zoom32", battery19, 2, "f1", {}, "battery_hit"},
        DropCase{"wire 5 first at f2", "zoom32", bwire5, 10, "f2", kBattery, "bwire_hit1"},
        DropCase{"wire 4 second at f3", "zoom32", bwire4, 20, "f3", {"battery_hit", "bwire_hit1"}, "bwire_hit2"},
        DropCase{"a wire of the other pair at f2", "zoom32", bwire6, 10, "f2", kBattery, ""},
        DropCase{"wire 7 at f4", "zoom32", bwire7, 30, "f4",
                 {"battery_hit", "bwire_hit1", "bwire_hit2"}, "rwire_hit1"},
        DropCase{"a red wire at f3", "zoom32", bwire6, 20, "f3", {"battery_hit", "bwire_hit1"}, ""},
        DropCase{"the Battery 20 before mc33's click", "zoom33", battery20, 1, "p1", {}, ""},
        DropCase{"the Battery 20 at p2", "zoom33", battery20, 10, "p2", {"puzzlesolved33"}, "btry_hit33"},
        DropCase{"the Can 27 at p3", "zoom33", can27, 20, "p3", {"puzzlesolved33", "btry_hit33"}, ""},
        DropCase{"each symbol to its holder", "zoom24", symbol11, 1, "", {"symbol_hit1"}, "symbol_hit3"},
        DropCase{"a symbol placed twice", "zoom24", symbol8, 1, "", {"symbol_hit1"}, ""},
        DropCase{"the Cutter on the Wire", "iner1", cutter, 1, "", {}, "wire_hit"},
        DropCase{"the Funnel 29 on the Can", "iner4", funnel29, 1, "", {}, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// One release is one use: the wire that filled f2 is not also counted for f3, which would
// strand its partner.
TEST(Level11Drops, OneDropFillsOneStageOfMc32) {
    std::set<std::string> on = {"battery_hit"};
    const DropRow* row = dropFor("zoom32", bwire4, 10, "f2", flagsOf(on));
    ASSERT_NE(row, nullptr);
    // Sets the flag the drop earned, as the game would, before asking for the stage again; both
    // calls below build a new flagsOf because the earlier one still holds only battery_hit.
    on.insert(std::string(row->flag));
    EXPECT_EQ(stageOf(kMc32Stages, flagsOf(on)), "f3");
    EXPECT_NE(dropFor("zoom32", bwire5, 20, "f3", flagsOf(on)), nullptr) << "the partner still has its stage";
}

// Object numbers start at 1, so the names need one entry more than kObjects for the highest number
// to be a valid index. The row count is fixed here too: adding or removing a drop row means
// changing it along with the table.
TEST(Level11Drops, EveryRowNamesAnObjectOfTheLevel) {
    for (const auto& row : kDrops)
        for (int object : row.objects) EXPECT_TRUE(object >= 1 && object <= kObjects) << row.flag;
    EXPECT_EQ(kDrops.size(), 25u);
    EXPECT_EQ(kObjectNames.size(), static_cast<size_t>(kObjects) + 1);
}

// ---- staged clips ------------------------------------------------------------------------------

struct StageCase {
    const std::vector<Stage>* stages;
    std::set<std::string> flags;
    const char* stage;
};

class Level11Stages : public ::testing::TestWithParam<StageCase> {};

// Nothing but the flags goes in, so a clip shown again after a leave or a resume can find its
// stage without any memory of its own.
TEST_P(Level11Stages, AClipRebuildsItsStageFromTheFlags) {
    EXPECT_EQ(stageOf(*GetParam().stages, flagsOf(GetParam().flags)), GetParam().stage);
}

// Stages count in order from the first. With ironrod_hit, hammer_hit and can_hit on, mc30 has
// passed three stages and stands at b4, while hammer_hit alone leaves it at b1, because the first
// stage is still open.
INSTANTIATE_TEST_SUITE_P(
    Table, Level11Stages,
    ::testing::Values(StageCase{&kMc30Stages, {}, "b1"}, StageCase{&kMc30Stages, {"ironrod_hit"}, "b2"},
                      StageCase{&kMc30Stages, {"ironrod_hit", "hammer_hit", "can_hit"}, "b4"},
                      StageCase{&kMc30Stages, {"hammer_hit"}, "b1"},
                      StageCase{&kMc32Stages, {"battery_hit", "bwire_hit1", "bwire_hit2", "rwire_hit1"}, "f5"},
                      StageCase{&kMc33Stages, {}, "p1"}, StageCase{&kMc33Stages, {"puzzlesolved33"}, "p2"},
                      StageCase{&kMc33Stages, {"puzzlesolved33", "btry_hit33", "funnel_hit33", "fuel_hit33"}, "p5"},
                      StageCase{&kMc5Stages, {"screwdiver_hit5"}, "s2"}));

// ---- the Cutter and the spent sources -------------------------------------------------------------

TEST(Level11Bar, TheCutterLeavesOnlyAfterBothCuts) {
    // The Cutter has two uses, on the Wire and in mc5. Each flag is tried alone, so a rule that
    // looked at just one of them would take the tool away while it is still needed.
    EXPECT_FALSE(cutterLeavesBar(flagsOf({})));
    EXPECT_FALSE(cutterLeavesBar(flagsOf({"wire_hit"})));
    EXPECT_FALSE(cutterLeavesBar(flagsOf({"cutter_hit5"})));
    EXPECT_TRUE(cutterLeavesBar(flagsOf({"wire_hit", "cutter_hit5"})));
}

// The callback is asked about products and the answer lists their sources: fuse28 spends fuse22,
// cutWire spends wire and rod spends ironRod. Vectors are compared, so the order of the result
// counts as well.
TEST(Level11Bar, ASourceLeavesOnceItsProductIsTaken) {
    std::set<int> taken = {rod, fuse28, cutWire};
    auto spent = spentSources([&](int p) { return taken.count(p) > 0; });
    EXPECT_EQ(spent, (std::vector<int>{fuse22, wire, ironRod}));
    EXPECT_TRUE(spentSources([](int) { return false; }).empty());
}

// ---- the memory game -----------------------------------------------------------------------------

constexpr int N(int k) { return k; }
// The second card of pair k lies kPairs further on: with eight pairs, N(3) is card 3 and S(3) is
// card 11.
constexpr int S(int k) { return kPairs + k; }

// A try takes three steps: two clicks, then a check given the current showing number, which judges
// the two open cards. The second half uses cards 4 and 13, of pairs 4 and 5, and the pair found
// before must still count after that mismatch.
TEST(Level11Memory, APairStaysOpenAMismatchTurnsBack) {
    MemoryGame game;
    game.start();
    EXPECT_EQ(game.click(N(3)), MemoryGame::Click::TurnedUp);
    EXPECT_EQ(game.click(S(3)), MemoryGame::Click::SecondUp);
    EXPECT_EQ(game.check(game.showing()), MemoryGame::Check::Pair);
    EXPECT_EQ(game.frameOf(N(3)), kCardMatched);
    EXPECT_EQ(game.frameOf(S(3)), kCardMatched);
    EXPECT_EQ(game.click(N(3)), MemoryGame::Click::Ignored) << "a matched card";

    game.click(N(3 + 1));
    game.click(S(3 + 2));
    EXPECT_EQ(game.check(game.showing()), MemoryGame::Check::Mismatch);
    EXPECT_EQ(game.frameOf(N(4)), kCardDown);
    EXPECT_EQ(game.frameOf(S(5)), kCardDown);
    EXPECT_EQ(game.pairs(), 1);
}

TEST(Level11Memory, OneCardTwiceTurnsItBackAndAThirdWaits) {
    MemoryGame game;
    game.start();
    game.click(N(1));
    EXPECT_EQ(game.click(N(1)), MemoryGame::Click::TurnedBack);
    EXPECT_EQ(game.frameOf(N(1)), kCardDown);
    // Zero means that no card is open, so the next click starts a new try instead of completing
    // one.
    EXPECT_EQ(game.first(), 0);

    game.click(N(1));
    // Two cards are up and no check has run yet; until it does, a further click must leave its
    // card face down.
    game.click(S(2));
    EXPECT_EQ(game.click(N(5)), MemoryGame::Click::Ignored) << "a third card during the check";
    EXPECT_EQ(game.frameOf(N(5)), kCardDown);
}

TEST(Level11Memory, EightPairsWin) {
    MemoryGame game;
    game.start();
    // Starts as a value that cannot pass the final test, so the win has to come from the loop.
    // Here the S card is clicked first, which shows that either half of a pair may open the try.
    MemoryGame::Check last = MemoryGame::Check::Stale;
    for (int k = 1; k <= kPairs; ++k) {
        game.click(S(k));
        game.click(N(k));
        last = game.check(game.showing());
    }
    EXPECT_EQ(last, MemoryGame::Check::Won);
}

// A check still pending when the player leaves counts no pair in the next visit.
TEST(Level11Memory, ACheckOfAnEarlierShowingCountsNothing) {
    MemoryGame game;
    game.start();
    game.click(N(2));
    game.click(S(2));
    int earlier = game.showing();
    // The new start makes the number kept above out of date, while the cards of pair 6 give the
    // late check something it could wrongly judge.
    game.start();
    game.click(N(6));
    game.click(S(6));
    EXPECT_EQ(game.check(earlier), MemoryGame::Check::Stale);
    EXPECT_EQ(game.pairs(), 0);
    EXPECT_EQ(game.frameOf(N(6)), kCardUp) << "the new showing's try is left alone";
    EXPECT_EQ(game.check(game.showing()), MemoryGame::Check::Pair);
}

// ---- the row swap --------------------------------------------------------------------------------

TEST(Level11RowSwap, NeighboursExchangeOthersCancel) {
    RowSwap board;
    board.start();
    EXPECT_EQ(board.select(1), RowSwap::Select::First);
    EXPECT_EQ(board.select(2), RowSwap::Select::Exchange);
    EXPECT_EQ(board.select(5), RowSwap::Select::Ignored) << "a click during the move";
    board.settle(board.showing());
    // Tiles count from 1 and kTileStart from 0. The first row starts as 1 3 2, so after the
    // exchange tile 1 holds 3 and tile 2 holds 1.
    EXPECT_EQ(board.valueOf(1), kTileStart[1]);
    EXPECT_EQ(board.valueOf(2), kTileStart[0]);

    struct Cancel {
        int first, second;
    };
    // Three ways not to be neighbours: 3 and 4 follow each other in number but lie in different
    // rows, 1 and 3 share a row with a tile between them, and 6 is chosen twice.
    for (auto c : {Cancel{3, 4}, Cancel{1, 3}, Cancel{6, 6}}) {
        RowSwap b;
        b.start();
        b.select(c.first);
        EXPECT_EQ(b.select(c.second), RowSwap::Select::Cancel) << c.first << " then " << c.second;
        // A cancel is settled like an exchange, after which both values are unchanged and the next
        // click counts as a first one.
        b.settle(b.showing());
        EXPECT_EQ(b.valueOf(c.first), kTileStart[c.first - 1]);
        EXPECT_EQ(b.valueOf(c.second), kTileStart[c.second - 1]);
        EXPECT_EQ(b.select(c.second), RowSwap::Select::First) << "the board takes a new selection";
    }
}

TEST(Level11RowSwap, ExchangesInsideEachRowReachTheTarget) {
    RowSwap board;
    board.start();
    EXPECT_FALSE(board.solved());
    // Rows: 1 3 2 -> 3 2 1, 2 3 1 -> 3 1 2, 2 1 3 -> 3 2 1, 1 3 2 -> 2 3 1.
    const std::vector<std::pair<int, int>> moves = {
        {1, 2}, {2, 3}, {4, 5}, {5, 6}, {8, 9}, {7, 8}, {10, 11}, {11, 12}, {10, 11}};
    // Overwritten by each settle, so it ends with the answer to the last move. Every exchange is
    // settled before the next select, which would be ignored during a move. The last row goes 1 3
    // 2, 3 1 2, 3 2 1, 2 3 1.
    bool done = false;
    for (auto [a, b] : moves) {
        board.select(a);
        board.select(b);
        done = board.settle(board.showing());
    }
    for (int k = 1; k <= kTiles; ++k) EXPECT_EQ(board.valueOf(k), kTileTarget[k - 1]) << "tile " << k;
    EXPECT_TRUE(done);
    EXPECT_EQ(board.select(1), RowSwap::Select::Ignored) << "a solved board";
}

TEST(Level11RowSwap, AMoveOfAnEarlierShowingTouchesNothing) {
    RowSwap board;
    board.start();
    board.select(1);
    board.select(2);
    // Taken while the exchange of tiles 1 and 2 is still under way. After the restart, settling
    // with this number must neither swap the values nor report a solved board, and the new showing
    // must accept a first selection.
    int earlier = board.showing();
    board.start();
    EXPECT_FALSE(board.settle(earlier));
    EXPECT_EQ(board.valueOf(1), kTileStart[0]);
    EXPECT_FALSE(board.moving());
    EXPECT_EQ(board.select(4), RowSwap::Select::First);
}

// ---- the knob sweep ------------------------------------------------------------------------------

TEST(Level11Sweep, SevenClicksFromAFreshKnobLightTheLampsInOrder) {
    // Built with 5, the knob runs through positions 1 to 4 and wraps. Clicks one to three reach 2,
    // 3 and 4 while lamp 1 is dark and light nothing; the fourth reaches 1, and from there each
    // click lights the next lamp.
    KnobSweep sweep(5);
    sweep.start();
    const std::vector<int> positions = {2, 3, 4, 1, 2, 3, 4};
    const std::vector<int> lit = {0, 0, 0, 1, 2, 3, 4};
    for (size_t i = 0; i < positions.size(); ++i) {
        bool done = sweep.click();
        EXPECT_EQ(sweep.knob(), positions[i]) << "click " << i + 1;
        EXPECT_EQ(sweep.litCount(), lit[i]) << "click " << i + 1;
        // Done is reported by the seventh click alone, the one that lights the fourth lamp.
        EXPECT_EQ(done, i + 1 == positions.size());
    }
}

TEST(Level11Sweep, OutOfOrderPositionsLightNothingAndAVisitStartsDark) {
    KnobSweep sweep(7);
    sweep.start(3);
    sweep.click();  // 4 before lamp 1
    EXPECT_EQ(sweep.litCount(), 0);
    sweep.click();
    sweep.click();
    sweep.click();  // 5, 6, wraps to 1
    EXPECT_EQ(sweep.knob(), 1);
    EXPECT_TRUE(sweep.lit(1));
    // Starting again from the knob's present position keeps the knob where it was left but puts
    // out the lamp lit before.
    sweep.start(sweep.knob());
    EXPECT_EQ(sweep.litCount(), 0);
}

// ---- locks -------------------------------------------------------------------------------------

TEST(Level11Locks, EveryDialHasMoreFramesThanItsAnswer) {
    // The comparison is strict, so an answer equal to kDialFrames fails too. The loop covers each
    // lock in the table, including one added later.
    for (const auto& lock : kLocks)
        for (int frame : lock.answer) EXPECT_LT(frame, kDialFrames) << lock.clip;
}

}  // namespace
}  // namespace l11test

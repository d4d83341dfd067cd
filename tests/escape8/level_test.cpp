// Level 8's rules in play, each on a small saved game: the spent objects at their three
// points, the drop gates, the locks' clues, the press sequences, the boards, the memory and
// the way out.
#include "levels/escape8/tables.h"
#include "platform/runtime/text_field.h"
#include "tests/escape8/support.h"

namespace l8test {
namespace {

using namespace levels::escape8;
using namespace lines;

// ---- spent objects -----------------------------------------------------------------------------

TEST_F(Level8Test, OpeningTheFirstLockTakesThePaperOutAndClosesTheGap) {
    // Object 5 stands second of four here. Opening the lock sets puzzlesolved3 and takes 5 away,
    // and the objects behind it move up in the order they had.
    ASSERT_TRUE(startAt("zoom7", {8, 5, 9, 10}, {"puzzlesolved21"}));
    ASSERT_TRUE(play(dials("zm7_mc", kAnswer7) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved3"));
    EXPECT_EQ(bar(), (std::vector<int>{8, 9, 10}));
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    // The saved list counts its objects from 1: 8 is at index 1, and 9 at index 2, where 5 stood
    // before the gap closed.
    EXPECT_EQ(file->value("inven2").asArray()->dense.at(2).asInt(), 9);
}

TEST_F(Level8Test, ASpentObjectStillRecordedLeavesTheBarWhenPlayStarts) {
    // The save is made to disagree with itself: puzzlesolved19 says the glasses 14, 16 and 20 are
    // spent, yet all three are listed. Starting play must settle this without a tap, and leave 7
    // and 13 in their order.
    ASSERT_TRUE(startAt("main2", {14, 7, 16, 20, 13}, {"puzzlesolved19"}));
    EXPECT_EQ(bar(), (std::vector<int>{7, 13}));
}

TEST_F(Level8Test, ClosingAnInnerViewAppliesTheSpentTable) {
    ASSERT_TRUE(startAt("main2", {7, 14}));
    // A tap on object 14 in the bar opens its inner view. That is one glass seen, and
    // puzzlesolved24 stays unset until all three have been.
    ASSERT_TRUE(play("click **.[strName=i14]\nexpect label **.gameMc iner4\nexpect hidden **.n2"));
    EXPECT_FALSE(flag("puzzlesolved24"));  // one glass of three
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main2"));
    EXPECT_EQ(bar(), (std::vector<int>{7, 14}));
    ASSERT_TRUE(play("click **.[strName=i14]\nexpect label **.gameMc iner4"));
    // The flag is set by hand while the inner view is open, so the close that follows has to apply
    // it. The first close, without the flag, left both objects in the bar, which shows that
    // closing alone spends nothing.
    level().setFlag("puzzlesolved19");
    ASSERT_TRUE(play("click **.closeBtn\nexpect label **.gameMc main2"));
    EXPECT_EQ(bar(), (std::vector<int>{7}));
}

// ---- drops -------------------------------------------------------------------------------------

TEST_F(Level8Test, DropsActOnlyInTheirCloseUpOnTheRightFrame) {
    ASSERT_TRUE(startAt("main1", {1, 8}));
    ASSERT_TRUE(play(use(1, "zm4_mc")));  // the room's copy takes nothing
    EXPECT_FALSE(flag("symbol_hit1"));
    // The walk to zoom11 meets the other refusal: this is the right close-up, but its clip is on
    // the wrong frame for object 8. A refused object stays in the bar, so both are still there at
    // the end.
    ASSERT_TRUE(play("click **.main4\nclick **.main3\nclick **.zoom11\n" + use(8, "zm11_mc")));
    EXPECT_FALSE(flag("key_hit2"));  // the cells are not filled
    EXPECT_EQ(bar(), (std::vector<int>{1, 8}));
}

TEST_F(Level8Test, EachSymbolFillsItsOwnPlaceAndTheThirdOpensThePanel) {
    ASSERT_TRUE(startAt("zoom4", {1, 2, 3}));
    // Symbol 1 fills n2 and symbol 2 fills n1. Frame 3 is a filled place and frame 1 an empty one,
    // so n1 must still read 1 after the first drop.
    ASSERT_TRUE(play(use(1, "zm4_mc") + "expect frame **.zm4_mc.n2 3\nexpect frame **.zm4_mc.n1 1"));
    ASSERT_TRUE(play(use(2, "zm4_mc") + "expect frame **.zm4_mc.n1 3"));
    ASSERT_TRUE(play(use(3, "zm4_mc")));
    EXPECT_TRUE(flag("puzzlesolved1"));
    // The flag is already set while the clip still stands on frame 1. The open panel, oc, is
    // looked for only after a further wait, so code that needs the solve must read the flag and
    // not the picture.
    ASSERT_TRUE(play("expect frame **.zm4_mc 1\nwait 600\nexpect visible **.zm4_mc.oc"));
}

// ---- locks and sequences --------------------------------------------------------------------------

TEST_F(Level8Test, ALockWaitsForItsClue) {
    ASSERT_TRUE(startAt("zoom9"));
    // The dials stand on the right answer here, but puzzlesolved4, the lock's clue, is not set, so
    // the lock stays shut.
    ASSERT_TRUE(play(dials("zm9_mc", kAnswer9) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved5"));
    level().setFlag("puzzlesolved4");
    // One dial turned through all its frames once leaves the answer standing again.
    std::string round;
    // The loop makes kDialFrames9 - 1 taps, because a dial does not rest on its last frame. With
    // 11 frames, for example, ten taps would bring it round to where it began.
    for (int t = 1; t < kDialFrames9; ++t) round += "click **.zm9_mc.n1\n";
    ASSERT_TRUE(play(round + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved5"));
}

TEST_F(Level8Test, TheFirstSequenceKeepsItsEntryThroughAGameAndNotPastPlay) {
    ASSERT_TRUE(startAt("zoom8", {6}, {"puzzlesolved22"}));
    // The full sequence is 3, 5, 12, 14. Its first half is pressed, the view is left and entered
    // again, and the entry must still read as the button names run together.
    ASSERT_TRUE(play(presses("zm8_mc", {3, 5}) + "click **.downbtn\nclick **.zoom8\n"));
    EXPECT_EQ(level().zm8_mcstz3, "n3n5");
    ASSERT_TRUE(play(presses("zm8_mc", {12, 14}) + "wait 400\nexpect frame **.zm8_mc 2"));
    EXPECT_TRUE(flag("puzzlesolved4"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    // resets() must empty the entry, or half a sequence from one game would count in the next.
    level().resets();
    EXPECT_EQ(level().zm8_mcstz3, "");
}

TEST_F(Level8Test, TheSecondSequenceNeedsAllThreeGlassesSeen) {
    ASSERT_TRUE(startAt("zoom28", {14, 16, 20}));
    // The order is right but puzzlesolved24 is not set, so the clip stays on frame 1 and the
    // glasses stay in the bar.
    ASSERT_TRUE(play(presses("zm28_mc", {9, 1, 5, 3, 7, 8, 6, 2, 4}) + "wait 400\nexpect frame **.zm28_mc 1"));
    EXPECT_FALSE(flag("puzzlesolved19"));
    level().setFlag("puzzlesolved24");
    // One press of 1 comes between the refused entry and the full sequence. The sequence still has
    // to be accepted, so neither the old entry nor the stray press may spoil it.
    ASSERT_TRUE(play(presses("zm28_mc", {1}) + presses("zm28_mc", {9, 1, 5, 3, 7, 8, 6, 2, 4})));
    EXPECT_TRUE(flag("puzzlesolved19"));
    EXPECT_EQ(bar(), (std::vector<int>{}));  // the glasses leave at once
    ASSERT_TRUE(play("wait 400\nexpect frame **.zm28_mc 2"));
}

// ---- boards --------------------------------------------------------------------------------------

TEST_F(Level8Test, TheKeyBoardHasNoCornersAndSwapsOnlyItsTiles) {
    ASSERT_TRUE(startAt("zoom28", {}, {"puzzlesolved19"}));
    ASSERT_TRUE(play("expect frame **.zm28_mc 2\nexpect frame **.zm28_mc.i2 9\nexpect frame **.zm28_mc.i8 1"));
    // A refused pair drops the pick: the next tap picks anew.
    ASSERT_TRUE(play(swaps("zm28_mc", {{2, 6}, {2, 3}}) + "expect frame **.zm28_mc.i2 3\nexpect frame **.zm28_mc.i3 9"));
    EXPECT_EQ(level().pickedTile("zm28_mc"), 0);
}

// An exchange: the picked tile glows white; the two cross in half a second and settle for another
// half, and only then show each other's pictures; the board takes no tap until 100 ms later,
// while the rest of the view stays live.
TEST_F(Level8Test, AnExchangeTakesItsTimeWhileItsBoardTakesNoTap) {
    struct Case {
        const char* view;
        const char* board;
        std::vector<std::string> flags;
        int a, b;  // neighbours
    };
    // Each pair must be neighbours on its own board, or the exchange would be refused and nothing
    // would move. The zoom28 board shows its tiles only once puzzlesolved19 is set, so that case
    // starts with the flag.
    const Case cases[] = {
        {"zoom12", "zm12_mc", {}, 1, 2},
        {"zoom20", "zm20_mc", {}, 1, 4},
        {"zoom28", "zm28_mc", {"puzzlesolved19"}, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(startAt(c.view, {}, c.flags));
        const std::string board = c.board, a = board + ".i" + std::to_string(c.a), b = board + ".i" + std::to_string(c.b);
        // The pictures are noted before the first tap, since the later checks compare against
        // them: unchanged while the tiles settle, crossed over afterwards.
        const int frameA = clip(a)->currentFrame(), frameB = clip(b)->currentFrame();
        auto closed = [&] { return !clip(board)->mouseEnabled() && !clip(board)->mouseChildren(); };
        ASSERT_TRUE(play("click **." + a));
        ASSERT_EQ(clip(a)->filters().size(), 1u) << "the picked tile glows";
        EXPECT_EQ(clip(a)->filters()[0].color, 0xFFFFFFu);
        EXPECT_EQ(clip(a)->filters()[0].blurX, kSwapGlowBlur);
        // Going by the waits alone, the checks fall at 250, 900, 1050 and 1150 ms after the second
        // tap. The tiles cross until 500 and settle until 1000, and the board opens at 1100, so
        // each check lies inside a different phase.
        ASSERT_TRUE(play("click **." + b + "\nwait 250"));
        EXPECT_TRUE(closed());
        EXPECT_TRUE(level().inputOn()) << "only the board is closed";
        EXPECT_FALSE(play("click **." + a)) << "no tap lands on the board meanwhile";
        EXPECT_EQ(clip(a)->filters().size(), 1u);
        ASSERT_TRUE(play("wait 650"));
        EXPECT_EQ(clip(a)->currentFrame(), frameA) << "still settling";
        ASSERT_TRUE(play("wait 150"));
        EXPECT_EQ(clip(a)->currentFrame(), frameB);
        EXPECT_EQ(clip(b)->currentFrame(), frameA);
        EXPECT_TRUE(clip(a)->filters().empty());
        EXPECT_TRUE(closed()) << "closed a moment longer";
        ASSERT_TRUE(play("wait 100"));
        EXPECT_FALSE(closed());
        ASSERT_TRUE(play("click **." + a));
        EXPECT_EQ(level().pickedTile(c.board), c.a);
    }
}

TEST_F(Level8Test, TheBoardSolvedJustBeforeLeavingStaysSolved) {
    ASSERT_TRUE(startAt("zoom12"));
    // Places 2, 4, 5, 6 and 8 decide this board and the corners are free. The goal still names a
    // tile for each corner, because swapsToGoal needs a definite tile for every place it settles.
    auto moves = swapsToGoal(start12(), {0, 1, 8, 3, 6, 5, 4, 7, 2, 9}, kGridNeighbours);
    // The view is left with no wait beyond the one swaps adds after each pair, and the flag is
    // read at once. Coming back must then show the solved frame 2.
    ASSERT_TRUE(play(swaps("zm12_mc", moves) + "click **.downbtn"));
    EXPECT_TRUE(flag("puzzlesolved7"));
    ASSERT_TRUE(play("wait 600\nclick **.zoom12\nexpect frame **.zm12_mc 2"));
}

TEST_F(Level8Test, TheTileDrawingMustBeSeenBeforeTheThirteenTilesSolve) {
    ASSERT_TRUE(startAt("zoom20"));
    Cells goal(kTiles20 + 1, 0);
    for (int k = 1; k <= kTiles20; ++k) goal[static_cast<std::size_t>(k)] = k;
    // Tile k belongs on place k. The exchanges reach that order, but with puzzlesolved32 unset the
    // board does not count as solved.
    auto moves = swapsToGoal(start20(), goal, kBoard20Neighbours);
    ASSERT_TRUE(play(swaps("zm20_mc", moves) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved13"));
    level().setFlag("puzzlesolved32");
    // The board stayed armed: one pair there and back solves it.
    auto [a, b] = moves.back();
    // The first exchange breaks the finished order and the second restores it, so the board is
    // judged again with the flag now set. The last move is reused because its two places are known
    // to be neighbours.
    ASSERT_TRUE(play(swaps("zm20_mc", {{a, b}, {a, b}}) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved13"));
}

// ---- the colour memory -----------------------------------------------------------------------------

struct MemoryTest : Level8Test {
    // The cells holding the colour asked for, once the show has ended.
    std::vector<int> rightCells() {
        // Index k is the cell's own number, counted from 1. The result depends on the shuffle, so
        // it must be read again after each new show.
        std::vector<int> cells;
        for (int k = 1; k <= kMemoryCells; ++k)
            if (level().shownColours()[static_cast<std::size_t>(k)] == level().selectedColorFrame) cells.push_back(k);
        return cells;
    }
    std::string tap(int cell) { return "click **.zm14_mc.i" + std::to_string(cell) + "\n"; }
};

TEST_F(MemoryTest, ARightCellTappedTwiceWinsOnce) {
    ASSERT_TRUE(startAt("zoom14"));
    ASSERT_TRUE(play("wait 12400"));
    ASSERT_TRUE(level().memoryAnswering());
    auto right = rightCells();
    // Each colour lies on two cells. The test taps only the first of them, twice, because the win
    // rule counts right taps and not different cells.
    ASSERT_EQ(right.size(), 2u);
    ASSERT_TRUE(play(tap(right[0]) + tap(right[0]) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved9"));
    ASSERT_TRUE(play("expect frame **.zm14_mc 2\nexpect visible **.zm14_mc.oc"));
}

TEST_F(MemoryTest, AWrongTapShowsTheSameOrderAgain) {
    ASSERT_TRUE(startAt("zoom14"));
    ASSERT_TRUE(play("wait 12400"));
    auto order = level().ar;
    int wrong = 0;
    for (int k = 1; k <= kMemoryCells && !wrong; ++k)
        if (level().shownColours()[static_cast<std::size_t>(k)] != level().selectedColorFrame) wrong = k;
    // With two right cells among twelve, the search above finds a wrong one by the third cell at
    // the latest. The tap must end the answering at once, so that no further tap is judged before
    // the replay.
    ASSERT_TRUE(play(tap(wrong)));
    EXPECT_EQ(art().clip("zm14_mc")->text("txt")->text(), std::string(kWrongText));
    EXPECT_FALSE(level().memoryAnswering());
    ASSERT_TRUE(play("wait 1000\nwait 1100"));
    EXPECT_EQ(level().ar, order);
    EXPECT_EQ(level().no, 0);  // the replay's first step
}

TEST_F(MemoryTest, TheTwelfthCellIsNeverShownButCounts) {
    ASSERT_TRUE(startAt("zoom14"));
    // The order is fixed before the first step, so its last cell can be noted now. At 11500 ms
    // that cell must still be on frame 1, and a second later it must hold the last colour of Arr
    // without having been shown.
    int last = level().ar.back();
    ASSERT_TRUE(play("wait 11500"));
    EXPECT_EQ(art().clip("zm14_mc")->clip("i" + std::to_string(last))->currentFrame(), 1);
    ASSERT_TRUE(play("wait 1000"));
    EXPECT_EQ(level().shownColours()[static_cast<std::size_t>(last)], level().Arr.back());
}

TEST_F(MemoryTest, LeavingBeforeTheShowStopsItAndANewEntryStartsAfresh) {
    ASSERT_TRUE(startAt("zoom14"));
    ASSERT_TRUE(play("wait 500\nclick **.downbtn\nwait 5000"));
    // no is -1 until the first step and 0 after it. A show still running in the room would have
    // moved it within these five seconds.
    EXPECT_EQ(level().no, -1);  // no step ran on the room
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play("click **.zoom14\nwait 1500"));
    EXPECT_EQ(level().no, 0);
}

// The parlour's copy of the board shows it as it was left: at rest with no cell lit when the
// player walks away after a wrong tap (the show starts afresh on the next entry), solved once won.
TEST_F(MemoryTest, TheParlourShowsTheBoardAsItWasLeft) {
    // The clip is looked up anew on each call, because the room has its own copy under the same
    // name. A failed ASSERT in here leaves only the lambda, not the test.
    auto expectAtRest = [this] {
        auto* board = art().clip("zm14_mc");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->currentFrame(), 1);
        for (int k = 1; k <= kMemoryCells; ++k) EXPECT_EQ(board->clip("i" + std::to_string(k))->currentFrame(), 1) << k;
    };
    ASSERT_TRUE(startAt("zoom14"));
    ASSERT_TRUE(play("wait 12400"));
    int wrong = 0;
    for (int k = 1; k <= kMemoryCells && !wrong; ++k)
        if (level().shownColours()[static_cast<std::size_t>(k)] != level().selectedColorFrame) wrong = k;
    ASSERT_TRUE(play(tap(wrong) + "click **.downbtn\nwait 1500\nexpect label **.gameMc main2"));
    expectAtRest();
    ASSERT_TRUE(play("click **.zoom14\nwait 12400"));
    auto right = rightCells();
    ASSERT_EQ(right.size(), 2u);
    ASSERT_TRUE(play(tap(right[0]) + tap(right[0]) + "wait 400\nclick **.downbtn\nwait 300"));
    ASSERT_TRUE(play("expect label **.gameMc main2\nexpect frame **.zm14_mc 2\nexpect visible **.zm14_mc.oc"));
}

// ---- the way out -------------------------------------------------------------------------------------

TEST_F(Level8Test, TheExitPlaysOnlyOnceTheKeyHasTurned) {
    ASSERT_TRUE(startAt("zoom30"));
    // The wait is twice the one that suffices below with key_hit3 set, so an exit that was merely
    // slow would be caught.
    ASSERT_TRUE(play("wait 2000\nexpect label **.gameMc zoom30\nexpect frame **.zm30_mc 1"));
    ASSERT_TRUE(startAt("zoom30", {}, {"key_hit3"}));
    ASSERT_TRUE(play("wait 1000\nexpect label **.gameMc cong"));
}

TEST_F(Level8Test, TheStandTakesAnyMoneyInTurn) {
    ASSERT_TRUE(startAt("zoom17", {12, 7, 11, 9, 10}));
    for (int k = 1; k <= 4; ++k) {
        // The bar is read anew each turn because the money just used has left it: 12, 7, 11 and 9
        // go in turn. Only 10 remains for the fifth stage, which opens the stand.
        ASSERT_TRUE(play(use(bar().front(), "zm17_mc")));
        EXPECT_TRUE(flag("money_hit" + std::to_string(k)));
    }
    ASSERT_TRUE(play("expect frame **.zm17_mc 5\n" + use(10, "zm17_mc") + "wait 600\nexpect visible **.zm17_mc.oc"));
}

}  // namespace
}  // namespace l8test

// The rules of Level 10 on its tables, apart from the art: the hub's navigation, the single
// uses and the two-step mechanism, the three boards, the spent containers, the ten-button
// sequence and the balance's pans.
#include "levels/escape10/rules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "levels/escape10/tables.h"

namespace l10test {
namespace {

using namespace levels::escape10;

// The set is captured by value, because the returned predicate outlives the temporary sets that
// callers pass in. The view is turned into a string for the lookup, as this set's ordering takes
// only strings.
IsSet flagsOf(const std::set<std::string>& on) {
    return [on](std::string_view f) { return on.count(std::string(f)) > 0; };
}

// ---- navigation --------------------------------------------------------------------------------

struct NavCase {
    // One hotspot name and where it leads. The view is empty for moves that name no target, such
    // as Back and CloseInner, and for names that lead nowhere.
    const char* name;
    Move move;
    const char* view;
};

class Level10Navigation : public ::testing::TestWithParam<NavCase> {};

// Move and view are compared together, so a refused name must also leave the view empty.
TEST_P(Level10Navigation, EachHotspotLeadsToItsView) {
    const auto& c = GetParam();
    Where w = navigate(c.name);
    EXPECT_EQ(w.move, c.move) << c.name;
    EXPECT_EQ(w.view, c.view) << c.name;
}

// The rows pair names that work with near misses. A b or d in front of a room name is accepted, so
// bmain1 leads to main1, but fzoom3 leads nowhere. zoom21A is a special case that goes to zoom22,
// and zoomx checks a name without a number.
INSTANTIATE_TEST_SUITE_P(Table, Level10Navigation,
                         ::testing::Values(NavCase{"downbtn", Move::Back, ""},
                                           NavCase{"closeBtn", Move::CloseInner, ""},
                                           NavCase{"main7", Move::ToView, "main7"},
                                           NavCase{"main8", Move::None, ""},
                                           NavCase{"bmain1", Move::ToView, "main1"},
                                           NavCase{"dmain3", Move::ToView, "main3"},
                                           NavCase{"zoom21A", Move::ToView, "zoom22"},
                                           NavCase{"zoom16", Move::ToView, "zoom16"},
                                           NavCase{"fzoom3", Move::None, ""},
                                           NavCase{"zoom28", Move::None, ""},
                                           NavCase{"zoomx", Move::None, ""},
                                           NavCase{"puz5", Move::None, ""}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The loop starts at 2 because main1 is the hub itself and has no view to go back to. Close-ups
// return to their room, as zoom20 does to main5, except zoom16, which goes back to another
// close-up. Inner views give an empty name.
TEST(Level10Navigation, EveryRoomReturnsToTheHubAndZoom16ToZoom15) {
    for (int k = 2; k <= kRooms; ++k) EXPECT_EQ(backViewOf("main" + std::to_string(k)), kHub);
    EXPECT_EQ(backViewOf("main1"), "");
    EXPECT_EQ(backViewOf("zoom16"), "zoom15");
    EXPECT_EQ(backViewOf("zoom20"), "main5");
    EXPECT_EQ(backViewOf("zoom21"), "main7");
    EXPECT_EQ(backViewOf("iner3"), "");
}

// Views are gathered in a set, so two objects that opened the same one would count once. An empty
// name marks an object without an inner view, such as key 8.
TEST(Level10Navigation, EightObjectsOpenInnerViewsAndTheRestAreDragged) {
    std::set<std::string> views;
    for (int k = 1; k <= kObjects; ++k)
        if (auto v = innerViewOf(k); !v.empty()) views.insert(std::string(v));
    EXPECT_EQ(views.size(), static_cast<size_t>(kInnerViews));
    EXPECT_EQ(innerViewOf(pictures::box24), "iner8");
    EXPECT_EQ(innerViewOf(pictures::key8), "");
}

// ---- single uses ---------------------------------------------------------------------------------

struct UseCase {
    // One drop to look up: the view, the object, the target clip's frame and label, and the flags
    // already set. The last field is the flag the matching row must set.
    const char* what;
    const char* view;
    int object;
    int frame;
    const char* label;
    std::set<std::string> flags;
    const char* sets;  // "" nothing takes it
};

class Level10Uses : public ::testing::TestWithParam<UseCase> {};

// The lookup answers with a row or null. The null check is fatal in the second branch, because the
// row's flag is read right after it.
TEST_P(Level10Uses, TheTableTakesOnlyTheRightObjectInTheRightState) {
    const auto& c = GetParam();
    const UseRow* row = useFor(c.view, c.object, c.frame, c.label, flagsOf(c.flags));
    if (std::string(c.sets).empty())
        EXPECT_EQ(row, nullptr) << c.what;
    else {
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(row->flag, c.sets) << c.what;
    }
}

// Most accepted drops sit beside the same drop with one condition changed. The broken key shows
// all its conditions: refused on frame 1 even with puzzlesolved25, taken at label a2, and refused
// at a2 once i13_hit is set.
INSTANTIATE_TEST_SUITE_P(
    Table, Level10Uses,
    ::testing::Values(
        UseCase{"key 8 on puz6", "zoom6", pictures::key8, 1, "", {}, "i8_hit"},
        UseCase{"key 8 once puz6 has moved", "zoom6", pictures::key8, 2, "", {}, ""},
        UseCase{"key 8 in another view", "zoom15", pictures::key8, 1, "", {}, ""},
        UseCase{"the broom stick aims at hit1", "zoom8", pictures::broomStick, 1, "", {}, "i10_hit"},
        UseCase{"the lighter before puz16 is open", "zoom18", pictures::lighter, 1, "", {}, ""},
        UseCase{"the lighter after puz16", "zoom18", pictures::lighter, 1, "", {"puzzlesolved25"}, "i18_hit"},
        UseCase{"the broken key on frame 1", "zoom18", pictures::brokenKey, 1, "", {"puzzlesolved25"}, ""},
        UseCase{"the broken key at a2", "zoom18", pictures::brokenKey, 40, "a2", {"i18_hit", "puzzlesolved25"},
                "i13_hit"},
        UseCase{"the broken key twice", "zoom18", pictures::brokenKey, 40, "a2", {"i13_hit"}, ""},
        UseCase{"the clay is the way out", "zoom27", pictures::clay, 1, "", {}, "i30_hit"},
        UseCase{"the paper piece joins the other", "iner3", pictures::paperPiece27, 1, "", {}, "i27_hit"},
        UseCase{"the paper piece once joined", "iner3", pictures::paperPiece27, 2, "", {}, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- boards ------------------------------------------------------------------------------------------

struct BoardCase {
    // One piece dropped on a board. The slot is the place it should fill, counted from 1, and the
    // last field tells whether that drop finishes the board.
    const char* what;
    const char* view;
    int object;
    std::set<std::string> flags;
    int slot;  // 0 not taken
    bool completes;
};

class Level10Boards : public ::testing::TestWithParam<BoardCase> {};

// The frame is fixed at 1, the state in which a board still takes pieces; a board that has moved
// on is tested separately below.
TEST_P(Level10Boards, EachPieceFillsItsSubSlot) {
    const auto& c = GetParam();
    BoardDrop d = boardDropFor(c.view, c.object, 1, flagsOf(c.flags));
    EXPECT_EQ(d.slot, c.slot) << c.what;
    EXPECT_EQ(d.completes, c.completes) << c.what;
}

// Balls have fixed sockets, so ball 1 is refused when ball_hit2 is set even though other sockets
// are free. Clay pieces and diamonds take the first free place instead. Completion depends on the
// number filled and not on the slot: with 1, 2, 3, 5 and 6 set, ball 5 finishes the board by
// filling 4.
INSTANTIATE_TEST_SUITE_P(
    Table, Level10Boards,
    ::testing::Values(
        BoardCase{"ball 3 to its fixed i1", "zoom5", pictures::ball3, {}, 1, false},
        BoardCase{"ball 4 to i6", "zoom5", pictures::ball4, {}, 6, false},
        BoardCase{"a ball already placed", "zoom5", pictures::ball1, {"ball_hit2"}, 0, false},
        BoardCase{"the sixth ball in any order",
                  "zoom5",
                  pictures::ball5,
                  {"ball_hit1", "ball_hit2", "ball_hit3", "ball_hit5", "ball_hit6"},
                  4,
                  true},
        BoardCase{"a clay piece to the first free place", "iner7", pictures::clayPiece29, {}, 1, false},
        BoardCase{"the second clay piece completes", "iner7", pictures::clayPiece28, {"piece_hit1"}, 2, true},
        BoardCase{"the third diamond fills i3", "iner8", pictures::diamond9, {"diamond_hit1", "diamond_hit2"}, 3,
                  true},
        BoardCase{"a diamond on the balls", "zoom5", pictures::diamond9, {}, 0, false},
        BoardCase{"a board already solved", "iner8", pictures::diamond21, {"puzzlesolved21"}, 0, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Ball 3's socket is free and no flag is set, so frame 2 alone is the reason for the refusal,
// which shows as a null board.
TEST(Level10Boards, ABoardThatHasPlayedTakesNothing) {
    EXPECT_EQ(boardDropFor("zoom5", pictures::ball3, 2, flagsOf({})).board, nullptr);
}

// Box 25 holds two clay pieces and is spent only when both are out. The other containers depend on
// one object each: the glass on the clay, the dustbin on paper piece 27 and box 24 on box 25.
TEST(Level10SpentContainers, AContainerLeavesOnlyOnceEverythingInsideIsTaken) {
    auto takenOf = [](std::set<int> on) { return [on](int k) { return on.count(k) > 0; }; };
    EXPECT_EQ(spentContainers(takenOf({pictures::clayPiece28})), std::vector<int>{});
    EXPECT_EQ(spentContainers(takenOf({pictures::clayPiece28, pictures::clayPiece29})),
              std::vector<int>{pictures::box25});
    // The results are compared as vectors, so the order of the containers is checked along with
    // their presence.
    EXPECT_EQ(spentContainers(takenOf({pictures::clayPiece28, pictures::clayPiece29, pictures::clay,
                                       pictures::paperPiece27, pictures::box25})),
              (std::vector<int>{pictures::box25, pictures::glass, pictures::dustbin, pictures::box24}));
}

// ---- the ten-button sequence -----------------------------------------------------------------------

struct SequenceCase {
    // A run of presses with or without the clue. Only the result of the last press is compared,
    // together with the entry left behind it.
    const char* what;
    std::vector<std::string> presses;
    bool clue;
    Press last;
    const char* entry;  // after the last press
};

class Level10Sequence : public ::testing::TestWithParam<SequenceCase> {};

// The same entry string is passed to every press, which is how the sequence remembers its
// progress; sequencePress appends to it or empties it.
TEST_P(Level10Sequence, OnlyTheLastCharacterOfEachPressIsJudged) {
    const auto& c = GetParam();
    std::string entry;
    Press p = Press::Wrong;
    for (const auto& name : c.presses) p = sequencePress(entry, name, c.clue);
    EXPECT_EQ(p, c.last) << c.what;
    EXPECT_EQ(entry, c.entry) << c.what;
}

// Without the clue the fifth correct press gives Right instead of Opens, and the entry stays full.
// In the longer run, N6 N3 N6 ends in a wrong press that empties the entry, and the five presses
// after it then open from the start. A repeated N6 is wrong as well, since N3 is due.
INSTANTIATE_TEST_SUITE_P(
    Table, Level10Sequence,
    ::testing::Values(
        SequenceCase{"the order opens with the clue", {"N6", "N3", "N8", "N5", "N4"}, true, Press::Opens, "N6N3N8N5N4"},
        SequenceCase{"without the clue it stays full", {"N6", "N3", "N8", "N5", "N4"}, false, Press::Right,
                     "N6N3N8N5N4"},
        SequenceCase{"a press after a full entry empties it", {"N6", "N3", "N8", "N5", "N4", "N6"}, false,
                     Press::Wrong, ""},
        SequenceCase{"a wrong press does not start again", {"N6", "N3", "N6", "N6", "N3", "N8", "N5", "N4"}, true,
                     Press::Opens, "N6N3N8N5N4"},
        SequenceCase{"N10 first", {"N10"}, true, Press::Wrong, ""},
        SequenceCase{"N10 after a right press", {"N6", "N10"}, true, Press::Wrong, ""},
        SequenceCase{"the same button twice", {"N6", "N6"}, true, Press::Wrong, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- the balance ------------------------------------------------------------------------------------

TEST(Level10Balance, TheTenWeightsAddUpToBothTargets) {
    // All ten weights add up to 172, which is 77 for the left and 95 for the right. With every
    // weight placed, a correct left pan therefore means a correct right pan too.
    int sum = std::accumulate(kWeights.begin(), kWeights.end(), 0, [](int s, const Weight& w) { return s + w.value; });
    EXPECT_EQ(sum, kLeftTarget + kRightTarget);
}

// The two booleans tell which pans the released weight touches, and the last field is the pan that
// must take it.
struct DropCase {
    const char* what;
    bool left, right;
    Pan lands;
};

class Level10BalanceDrop : public ::testing::TestWithParam<DropCase> {};

// Weight 1 is worth 53. Both totals are checked, so a drop touching both pans can't add the value
// twice.
TEST_P(Level10BalanceDrop, TheReleasedWeightLandsOnOnePanOrGoesHome) {
    const auto& c = GetParam();
    Balance b;
    EXPECT_EQ(dropWeight(b, 1, c.left, c.right), c.lands) << c.what;
    EXPECT_EQ(b.left, c.lands == Pan::Left ? 53 : 0) << c.what;
    EXPECT_EQ(b.right, c.lands == Pan::Right ? 53 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, Level10BalanceDrop,
                         ::testing::Values(DropCase{"one target: left", true, false, Pan::Left},
                                           DropCase{"one target: right", false, true, Pan::Right},
                                           DropCase{"both: the left pan takes it", true, true, Pan::Left},
                                           DropCase{"none: home", false, false, Pan::Home}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The old drop examined every weight against the pans and counted the released weight's value
// for each one touching: only the released weight may land, and only once.
TEST(Level10BalanceDrop, OnlyTheReleasedWeightLandsAndNoReleaseWithoutAWeightCounts) {
    // Weight 2 is worth 5. The second drop names the other pan, but the weight stays on the left
    // and that pan is returned, so the totals remain 5 and 0.
    Balance b;
    dropWeight(b, 2, true, false);
    EXPECT_EQ(dropWeight(b, 2, false, true), Pan::Left);  // already on a pan: not counted again
    EXPECT_EQ(dropWeight(b, 0, true, true), Pan::Home);   // a release with nothing dragged
    EXPECT_EQ(b.left, 5);
    EXPECT_EQ(b.right, 0);
}

// takeOff is given the number of a pan image, 1 to 10 for the left and 11 to 20 for the right, and
// returns the weight that came off, or 0 for none. Weight 6 on the right is image 16. Image 6 is
// empty, a second tap on 16 finds nothing, and 21 is beyond the last image.
TEST(Level10Balance, TakingAWeightOffLowersItsPanAndSendsItHome) {
    Balance b;
    dropWeight(b, 6, false, true);
    EXPECT_EQ(takeOff(b, 6), 0);  // its left image shows nothing
    EXPECT_EQ(takeOff(b, 16), 6);
    EXPECT_EQ(b.right, 0);
    EXPECT_EQ(b.on[6], Pan::Home);
    EXPECT_EQ(takeOff(b, 16), 0);
    EXPECT_EQ(takeOff(b, 21), 0);
}

// Puts all ten weights on the pans: those in the set go left and the rest go right. Exactly one of
// the two flags is true for each weight, so none stays at home.
Balance loaded(const std::set<int>& left) {
    Balance b;
    for (int n = 1; n <= 10; ++n) dropWeight(b, n, left.count(n) > 0, left.count(n) == 0);
    return b;
}

// The full load gives 77 against 95 and opens. The second argument of opensNow tells whether the
// puzzle is already solved.
TEST(Level10Balance, SolvedOnlyWithAllTenWeightsOnThePans) {
    Balance b = loaded({1, 3, 5});
    EXPECT_EQ(b.left, 77);
    EXPECT_EQ(b.right, 95);
    EXPECT_TRUE(opensNow(b, false));

    // 77 on the left with a weight left at home never solves.
    Balance partial;
    // Weights 1, 3 and 5 reach the left target, while the right gets 2, 4, 6, 7, 8 and 9. Weight
    // 10 stays home, so the left total alone must not count as balanced.
    for (int n : {1, 3, 5}) dropWeight(partial, n, true, false);
    for (int n = 2; n <= 9; ++n)
        if (n != 3 && n != 5) dropWeight(partial, n, false, true);
    EXPECT_EQ(partial.left, 77);
    EXPECT_FALSE(balanced(partial));
}

// Taking a weight off and putting it back within the opening's wait must not open the
// balance a second time.
TEST(Level10Balance, TheSolveTestActsOnlyWhileUnsolved) {
    // Taking off weight 1 lowers the left pan to 24, and dropping it again restores 77. The pans
    // are then balanced once more, which is why opensNow also needs the solved state: balanced
    // looks at the pans alone.
    Balance b = loaded({1, 3, 5});
    ASSERT_TRUE(opensNow(b, false));
    takeOff(b, 1);
    dropWeight(b, 1, true, false);
    EXPECT_TRUE(balanced(b));
    EXPECT_FALSE(opensNow(b, true));
}

}  // namespace
}  // namespace l10test

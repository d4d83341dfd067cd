// Level 8 from its title to "cong" by what a player does, under a fixed seed (the colour
// memory answered from its show), and a save and resume with moneys on the stand.
#include <map>

#include "levels/escape8/tables.h"
#include "platform/runtime/random.h"
#include "tests/escape8/support.h"
#include "tests/support/walkthrough.h"

namespace l8test {
namespace {

using namespace levels::escape8;
using namespace lines;

// Level 8 in the whole game, entered from the grid, under a fixed seed.
class Level8Walk : public testsupport::LevelWalkthrough<levels::Escape8> {
public:
    Level8Walk() : LevelWalkthrough(8) { rt::seedRandom(8); }

    // Watches the colour memory's show from the entry of "zoom14" and taps the two cells of
    // the colour asked for.
    ::testing::AssertionResult answerMemory() {
        std::map<int, int> seen;  // cell -> colour shown
        auto* board = clip("zm14_mc");
        if (!board) return ::testing::AssertionFailure() << "no memory board";
        // Half a second into each step of the show.
        if (auto r = play("wait 1500"); !r) return r;
        for (int tick = 1; tick < kMemoryCells; ++tick) {
            if (tick > 1)
                if (auto r = play("wait 1000"); !r) return r;
            for (int k = 1; k <= kMemoryCells; ++k)
                if (auto* c = board->clip("i" + std::to_string(k)); c && c->currentFrame() > 1) seen[k] = c->currentFrame();
        }
        if (auto r = play("wait 1000"); !r) return r;
        // The twelfth cell is never shown: it holds the colour shown only once.
        std::map<int, int> counts;
        for (auto [cell, colour] : seen) ++counts[colour];
        for (int k = 1; k <= kMemoryCells; ++k)
            if (!seen.count(k))
                for (auto [colour, n] : counts)
                    if (n == 1) seen[k] = colour;
        int wanted = board->clip("color")->currentFrame();
        std::string taps;
        for (auto [cell, colour] : seen)
            if (colour == wanted) taps += "click **.zm14_mc.i" + std::to_string(cell) + "\n";
        return play(taps + "wait 400");
    }
};

Cells cellsFrom(int first, const std::vector<int>& frames, int size) {
    Cells c(static_cast<std::size_t>(size + 1), 0);
    for (std::size_t k = 0; k < frames.size(); ++k) c[static_cast<std::size_t>(first) + k] = frames[k];
    return c;
}

std::string loose(int zoom, const std::string& clip) {
    return "click **.zoom" + std::to_string(zoom) + "\n" + take(clip) + "click **.downbtn\n";
}
std::string go(int room) { return "click **.main" + std::to_string(room) + "\nexpect label **.gameMc main" + std::to_string(room) + "\n"; }
std::string enter(int zoom) { return "click **.zoom" + std::to_string(zoom) + "\n"; }
std::string back() { return "click **.downbtn\n"; }
std::string examine(int picture, const std::string& inner) {
    return "click **.[strName=i" + std::to_string(picture) + "]\nexpect label **.gameMc " + inner + "\n";
}

std::string room1Start() {
    std::string s = loose(1, "zm1_mc") + loose(2, "zm2_mc") + loose(3, "zm3_mc");
    s += enter(4) + use(1, "zm4_mc") + use(2, "zm4_mc") + use(3, "zm4_mc") + "wait 1000\n" + take("zm4_mc.oc") + back();
    s += enter(5) + use(4, "zm5_mc") + "wait 400\nexpect frame **.zm5_mc 6\n" + back();
    s += loose(10, "zm10_mc");
    return s;
}

std::string cellFill() {
    std::string s = enter(11);
    for (int k = 1; k <= kFillCells; ++k) s += "drag **.zm11_mc.i2 **.zm11_mc.clip" + std::to_string(k) + ".f1\n";
    s += "wait 400\nexpect frame **.zm11_mc 2\n" + use(8, "zm11_mc") + "wait 400\n" + take("zm11_mc.oc") + back();
    return s;
}

std::string board(int zoom, const std::string& clip, const Cells& start, const Cells& goal,
                  const std::vector<std::vector<int>>& nb) {
    return enter(zoom) + swaps(clip, swapsToGoal(start, goal, nb)) + "wait 800\n";
}

TEST_F(Level8Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(room1Start()));
    EXPECT_EQ(bar(), (std::vector<int>{8}));
    // The workshop: the paper, its clue, the cells and the first board.
    ASSERT_TRUE(play(go(2) + go(3) + enter(6) + "click **.zm6_mc\nwait 400\n" + take("zm6_mc.oc")));
    ASSERT_TRUE(play(examine(5, "iner1") + "click **.in1_mc\nwait 400\nclick **.closeBtn\nexpect label **.gameMc zoom6\n" + back()));
    EXPECT_TRUE(flag("puzzlesolved21"));
    ASSERT_TRUE(play(cellFill()));
    EXPECT_EQ(bar(), (std::vector<int>{5, 9}));
    ASSERT_TRUE(play(board(12, "zm12_mc", start12(), {0, 1, 8, 3, 6, 5, 4, 7, 2, 9}, kGridNeighbours) +
                     "expect frame **.zm12_mc 2\n" + back()));
    EXPECT_TRUE(flag("puzzlesolved7"));
    // The parlour: the first lock takes the paper, its clue paper opens the buttons' order.
    ASSERT_TRUE(play(go(2) + enter(7) + dials("zm7_mc", kAnswer7) + "wait 400\n" + take("zm7_mc.oc") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{9, 6}));
    ASSERT_TRUE(play(examine(6, "iner2") + "click **.closeBtn\n" + go(3) + enter(8) +
                     presses("zm8_mc", {3, 5, 12, 14}) + "wait 400\nexpect frame **.zm8_mc 2\n" + back()));
    EXPECT_EQ(bar(), (std::vector<int>{9}));
    ASSERT_TRUE(play(enter(15) + back() + go(2) + enter(31) + back()));
    ASSERT_TRUE(play(enter(9) + dials("zm9_mc", kAnswer9) + "wait 400\n" + take("zm9_mc.oc") + back()));
    ASSERT_TRUE(play(enter(13) + dials("zm13_mc", kAnswer13) + "wait 400\n" + take("zm13_mc.oc") + back()));
    ASSERT_TRUE(play(enter(16) + dials("zm16_mc", kAnswer16) + "wait 400\n" + take("zm16_mc.oc") + back()));
    ASSERT_TRUE(play(enter(14)));
    ASSERT_TRUE(answerMemory());
    ASSERT_TRUE(flag("puzzlesolved9"));
    ASSERT_TRUE(play(take("zm14_mc.oc") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{9, 7, 10, 12, 11}));
    // The stand takes the five moneys; its clue paper opens the blue chest.
    std::string stand = go(3) + go(4) + enter(17);
    for (int money : {9, 7, 10, 12, 11}) stand += use(money, "zm17_mc");
    ASSERT_TRUE(play(stand + "wait 600\n" + take("zm17_mc.oc") + examine(13, "iner3") + "click **.closeBtn\n" + back()));
    ASSERT_TRUE(play(enter(23) + back() + go(3) + enter(19) + dials("zm19_mc", kAnswer19) + "wait 400\n" +
                     take("zm19_mc.oc") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{14}));
    // The thirteen tiles after their drawing, the lever, the green chest.
    ASSERT_TRUE(play(enter(32) + back() + go(2)));
    Cells goal20(kTiles20 + 1, 0);
    for (int k = 1; k <= kTiles20; ++k) goal20[static_cast<std::size_t>(k)] = k;
    ASSERT_TRUE(play(board(20, "zm20_mc", start20(), goal20, kBoard20Neighbours) + take("zm20_mc.oc") + back()));
    ASSERT_TRUE(play(go(3) + enter(21) + use(15, "zm21_mc") + "wait 400\nclick **.zoom21A\nexpect label **.gameMc zoom22\n" +
                     dials("zm22_mc", kAnswer22) + "wait 400\n" + take("zm22_mc.oc") + back()));
    // The bells.
    ASSERT_TRUE(play(go(3) + loose(26, "zm26_mc") + go(2) + go(1) + enter(24) + dials("zm24_mc", kAnswer24) + "wait 400\n" +
                     take("zm24_mc.oc") + back() + go(2) + enter(25) + "click **.zm25_mc\nwait 400\n" +
                     take("zm25_mc.oc") + back()));
    ASSERT_TRUE(play(enter(27) + use(17, "zm27_mc") + use(18, "zm27_mc") + use(19, "zm27_mc") + "wait 1000\n" +
                     take("zm27_mc.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{14, 16, 20}));
    ASSERT_TRUE(play(examine(20, "iner4") + "click **.closeBtn\n" + back()));
    EXPECT_TRUE(flag("puzzlesolved24"));
    // The nine buttons take the glasses; the board gives the key of the way out.
    ASSERT_TRUE(play(enter(28) + presses("zm28_mc", {9, 1, 5, 3, 7, 8, 6, 2, 4}) + "wait 400\nexpect frame **.zm28_mc 2\n"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    Cells start28 = cellsFrom(kFirstTile28, kStart28, 9), goal28(10, 0);
    for (auto g : kGoal28) goal28[static_cast<std::size_t>(g.tile)] = g.frame;
    ASSERT_TRUE(play(swaps("zm28_mc", swapsToGoal(start28, goal28, kGridNeighbours)) + "wait 800\n" + take("zm28_mc.oc") + back()));
    ASSERT_TRUE(play(go(3) + go(4) + enter(18) + testsupport::lines::use("**.", 21, "**.zm18_mc", 300) + "expect label **.gameMc zoom30\n"));
    std::int32_t played = level().timeCount;
    ASSERT_TRUE(play("wait 1000"));
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow(8));
}

TEST_F(Level8Walk, ResumesWithMoneysOnTheStand) {
    ASSERT_TRUE(startAt("zoom17", {7, 9, 10}));
    ASSERT_TRUE(play(use(7, "zm17_mc") + use(9, "zm17_mc") + "expect frame **.zm17_mc 3"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom17");
    EXPECT_TRUE(file->value("money_hit2").asBool());

    ASSERT_TRUE(comeBackTo("zoom17"));
    ASSERT_TRUE(play("expect frame **.zm17_mc 3"));
    EXPECT_TRUE(flag("money_hit1") && flag("money_hit2") && !flag("money_hit3"));
    EXPECT_EQ(bar(), (std::vector<int>{10}));
    ASSERT_TRUE(play(use(10, "zm17_mc") + "expect frame **.zm17_mc 4"));
    EXPECT_TRUE(flag("money_hit3"));
}

}  // namespace
}  // namespace l8test

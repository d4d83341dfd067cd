// The toolkit's rows on a level of their own: a slide into the gap, a swap of neighbours with
// its goal test after a wait, a swap whose cells travel (the board closed meanwhile), and a lock that first waits for a tap.
#include "art/lib/level_art.h"
#include "art/lib/pieces.h"
#include "engine/escape_engine.h"
#include "tests/support/hosted_level.h"

namespace kittest {
namespace {

inline constexpr int kLevel = 98;

// A clip on frame 1 holding three cells (digits 1 to 3, each of 3 frames) or one dial, and an
// open last frame.
art::ClipBuilder board(art::MovieBuilder& mb, const std::string& id, const std::string& cellPrefix, int cells,
                       int firstFrame = 1) {
    auto c = mb.clip(id, firstFrame + 2);
    c.stop(1).stop(firstFrame + 2).label(firstFrame + 1, "a1");
    if (firstFrame > 1) c.stop(firstFrame);
    art::drawLabelledBox(c, id, 0, 0, 400, 200, art::colors::cover, 1, 1, firstFrame + 1);
    art::drawLabelledBox(c, id + " open", 0, 0, 400, 200, art::colors::button, 1, firstFrame + 2, firstFrame + 2);
    std::string cell = mb.has("k/cell") ? "k/cell" : art::digitDial(mb, "k/cell", 3, 1);
    for (int k = 1; k <= cells; ++k)
        c.place(cell, 20 + (k - 1) * 100.0, 50)
            .span(firstFrame, firstFrame)
            .name(cellPrefix + std::to_string(k))
            .button();
    return c;
}

rt::MoviePtr buildKitArt() {
    art::LevelArt a(kLevel, {"main1", "zoom1", "zoom2", "zoom3"}, 3, {{2, "key"}});
    auto& mb = a.movie();
    board(mb, "k/slide", "i", 3);
    a.addToView("zoom1", "k/slide").at(300, 200).name("slide");
    board(mb, "k/swap", "i", 3);
    a.addToView("zoom2", "k/swap").at(300, 200).name("swap");
    board(mb, "k/lock", "n", 1, 2);
    a.addToView("zoom3", "k/lock").at(300, 200).name("lock");
    for (const char* v : {"zoom1", "zoom2", "zoom3"}) a.addHotspot(v, "downbtn", {500, 650, 200, 80});
    for (int n = 1; n <= 3; ++n) a.addHotspot("main1", "zoom" + std::to_string(n), {100.0 + n * 150, 100, 100, 100});
    art::arrowSound(mb, "Esc_slide");
    return a.finish();
}

class KitLevel : public engine::EscapeEngine {
public:
    KitLevel() : EscapeEngine(kLevel) {
        stateFlags = {"slid", "swapped", "opened"};
        strInventoryObject = {"", "", "key"};
        engine::ClipRow slide;
        slide.clip = "slide";
        slide.flag = "slid";
        slide.opens = engine::Opens::Tiles;
        slide.tiles.move = engine::TileMove::Slide;
        slide.tiles.cells = 3;
        slide.tiles.start = {2, 1, 3};  // frame 1 is the gap
        slide.tiles.goal = {1, 2, 3};
        slide.tiles.gapFrame = 1;
        slide.tiles.neighbours = {{2}, {1, 3}, {2}};
        slide.tiles.solve.delayMs = 100;
        engine::ClipRow swap = slide;
        swap.clip = "swap";
        swap.flag = "swapped";
        swap.tiles.move = engine::TileMove::Swap;
        swap.tiles.start = {3, 2, 1};
        swap.tiles.goal = {1, 2, 3};
        swap.tiles.neighbours = {{2, 3}, {1}, {1}};
        swap.tiles.checkDelayMs = 600;
        swap.tiles.solve.delayMs = 200;
        swap.tiles.gapFrame = 0;
        engine::ClipRow lock;
        lock.clip = "lock";
        lock.flag = "opened";
        lock.opens = engine::Opens::Lock;
        lock.tapFirstTo = 2;
        lock.dial.answer = {2};
        lock.dial.prefix = "n";
        clipRows = {slide, swap, lock};
        viewRows = {{"zoom1", "main1", {"slide"}, {}, {}, {}, {}},
                    {"zoom2", "main1", {"swap"}, {}, {}, {}, {}},
                    {"zoom3", "main1", {"lock"}, {}, {}, {}, {}}};
    }

    // The swap board without its first place, its goal counting only once "opened" is set.
    void swapWithoutFirstPlaceWaitingForItsClue() {
        auto& t = clipRows[1].tiles;
        t.firstCell = 2;
        t.start = {0, 3, 2};
        t.goal = {0, 2, 3};
        t.neighbours = {{}, {3}, {2}};
        t.clues = {"opened"};
        t.keepArmedWithoutClues = true;
    }

    // The swap board's moves take half a second, then `settleMs`; the goal is tested
    // `checkDelayMs` after they land.
    void swapThatTravels(int settleMs, int checkDelayMs) {
        clipRows[1].tiles.moveMs = 500;
        clipRows[1].tiles.settleMs = settleMs;
        clipRows[1].tiles.checkDelayMs = checkDelayMs;
    }

protected:
    std::vector<engine::LabelEntry> levelLabels() override { return viewEntries({room("main1", &KitLevel::main1)}); }
    void main1() {}
};

using KitSelection = testsupport::StandInSelection<KitLevel>;

class Kit : public testsupport::HostedLevelTest<KitSelection> {
public:
    Kit() : HostedLevelTest("Kit", "kit-test", kLevel) {
        levelMovie = buildKitArt();
        startSession();
    }
    int frameOf(const std::string& path) { return clip(path)->currentFrame(); }
    std::vector<int> cells(const std::string& board) {
        return {frameOf(board + ".i1"), frameOf(board + ".i2"), frameOf(board + ".i3")};  // "slide", "swap"
    }
};

TEST_F(Kit, ATileNextToTheGapSlidesIntoItAndTheGoalOpensTheBoard) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1"));
    EXPECT_EQ(cells("slide"), (std::vector<int>{2, 1, 3}));
    ASSERT_TRUE(play("click **.slide.i3"));
    EXPECT_EQ(cells("slide"), (std::vector<int>{2, 3, 1})) << "the gap's neighbour moved";
    ASSERT_TRUE(play("click **.slide.i1"));
    EXPECT_EQ(cells("slide"), (std::vector<int>{2, 3, 1})) << "not next to the gap: nothing moves";
    ASSERT_TRUE(play("click **.slide.i2\nclick **.slide.i1"));
    EXPECT_EQ(cells("slide"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(level().flag("slid"));
    ASSERT_TRUE(play("wait 200\nexpect frame **.slide 3"));
}

TEST_F(Kit, ASwapTakesAPickedCellAndANeighbourAndTestsTheGoalLater) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom2\nclick **.swap.i2\nclick **.swap.i3"));
    EXPECT_EQ(cells("swap"), (std::vector<int>{3, 2, 1})) << "2 and 3 are no neighbours: 3 is picked instead";
    EXPECT_EQ(level().pickedTile("swap"), 3);
    ASSERT_TRUE(play("click **.swap.i1"));
    EXPECT_EQ(cells("swap"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(level().pickedTile("swap"), 0);
    EXPECT_FALSE(level().flag("swapped")) << "the goal is tested after the wait";
    ASSERT_TRUE(play("wait 650"));
    EXPECT_TRUE(level().flag("swapped"));
    EXPECT_EQ(frameOf("swap"), 1) << "the board opens a moment later";
    ASSERT_TRUE(play("wait 250\nexpect frame **.swap 3"));
}

// The goal test is a rule: the board left before it is still tested, and solved; its opening
// plays only where the board shows.
TEST_F(Kit, ALeftSwapIsStillTestedAndOpensOnlyWhereItShows) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom2\nclick **.swap.i1\nclick **.swap.i3\nclick **.downbtn\nwait 700"));
    EXPECT_TRUE(level().flag("swapped"));
    EXPECT_EQ(view(), "main1");
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play("click **.zoom2\nexpect frame **.swap 3"));
}

TEST_F(Kit, ABoardWithoutAPlaceSkipsItAndAGoalBeforeItsClueKeepsTheBoardArmed) {
    level().swapWithoutFirstPlaceWaitingForItsClue();
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom2\nclick **.swap.i1"));
    EXPECT_EQ(level().pickedTile("swap"), 0) << "the missing place takes no tap";
    ASSERT_TRUE(play("click **.swap.i2\nclick **.swap.i3\nwait 650"));
    EXPECT_EQ(cells("swap"), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(level().flag("swapped")) << "the clue is not yet seen";
    level().setFlag("opened");
    ASSERT_TRUE(play("click **.swap.i2\nclick **.swap.i3\nclick **.swap.i2\nclick **.swap.i3\nwait 650"));
    EXPECT_TRUE(level().flag("swapped"));
}

// A move that takes its time: the picked cell glows and the two cells cross while the board
// takes no taps (the rest of the view stays live); they land on their new frames, and the
// board takes taps again with the goal test.
TEST_F(Kit, ASwapThatTakesItsTimeCarriesTheCellsAcrossWhileTheBoardTakesNoTaps) {
    struct Case {
        const char* name;
        int settleMs, checkDelayMs;
        int landsMs, testedMs;  // after the second tap
    };
    const Case cases[] = {
        {"crossing only", 0, 0, 500, 500},
        {"crossing, settling and a wait before the test", 500, 300, 1000, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tune_ = [c](KitLevel& l) { l.swapThatTravels(c.settleMs, c.checkDelayMs); };
        restart();
        ASSERT_TRUE(playToFirstRoom());
        ASSERT_TRUE(play("click **.zoom2"));
        auto& board = *clip("swap");
        const double home1 = clip("swap.i1")->x(), home3 = clip("swap.i3")->x();
        ASSERT_TRUE(play("click **.swap.i1\nclick **.swap.i3\nwait 250"));
        EXPECT_TRUE(level().inputOn()) << "only the board is closed";
        EXPECT_FALSE(board.mouseEnabled() || board.mouseChildren());
        EXPECT_FALSE(play("click **.swap.i2")) << "no tap lands while the cells travel";
        EXPECT_FALSE(clip("swap.i1")->filters().empty()) << "the picked cell glows";
        EXPECT_GT(clip("swap.i1")->x(), home1);
        EXPECT_LT(clip("swap.i1")->x(), home3);
        ASSERT_TRUE(play("wait " + std::to_string(c.landsMs - 250 - 60)));
        EXPECT_EQ(cells("swap"), (std::vector<int>{3, 2, 1})) << "the frames change on landing";
        ASSERT_TRUE(play("wait 160"));
        EXPECT_EQ(cells("swap"), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(clip("swap.i1")->x(), home1);
        EXPECT_EQ(clip("swap.i3")->x(), home3);
        EXPECT_TRUE(clip("swap.i1")->filters().empty() && clip("swap.i3")->filters().empty());
        EXPECT_EQ(level().flag("swapped"), c.testedMs == c.landsMs);
        EXPECT_EQ(board.mouseChildren(), c.testedMs == c.landsMs) << "closed until the test";
        ASSERT_TRUE(play("wait " + std::to_string(c.testedMs - c.landsMs + 100)));
        EXPECT_TRUE(level().flag("swapped"));
        EXPECT_TRUE(board.mouseEnabled() && board.mouseChildren());
        ASSERT_TRUE(play("wait 250\nexpect frame **.swap 3"));
    }
}

TEST_F(Kit, ALockThatWaitsForATapArmsItsDialsOnlyAfterIt) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom3"));
    EXPECT_EQ(frameOf("lock"), 1);
    EXPECT_FALSE(level().lockArmed(clip("lock")));
    ASSERT_TRUE(play("click **.lock\nexpect frame **.lock 2"));
    EXPECT_TRUE(level().lockArmed(clip("lock")));
    ASSERT_TRUE(play("click **.lock.n1"));
    EXPECT_TRUE(level().flag("opened"));
    // Every arrival asks for the tap again; behind it the open lock shows at once.
    ASSERT_TRUE(play("wait 300\nclick **.downbtn\nclick **.zoom3\nexpect frame **.lock 1\nclick **.lock\nexpect frame **.lock 4"));
}

}  // namespace
}  // namespace kittest

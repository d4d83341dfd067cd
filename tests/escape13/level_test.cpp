// Level 13's rules in play, each on a small saved game: the slot boards and their drop areas,
// the balls of zoom34, the flower pot, the locks' clues, the spent-object sweep where it runs,
// the doors, and the mechanisms a room arms side by side.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/movie_clip.h"
#include "platform/runtime/stage.h"
#include "tests/escape13/support.h"

namespace l13test {
namespace {

using namespace levels::escape13;
using namespace lines;

std::string clipOf(int zoom) { return "zm" + std::to_string(zoom) + "_mc"; }

// ---- start, panel and file ------------------------------------------------------------------------

TEST_F(Level13Test, StartsFreshWithItsOwnMusicPanelAndFile) {
    EXPECT_EQ(level().fileName(), "917Vantor13.conf");
    ASSERT_TRUE(play("wait 400\nexpect hidden **.btnContinue"));
    soundsPlayed();
    ASSERT_TRUE(playToFirstRoom());
    auto sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Esc_soundBg13"), sounds.end());
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, std::vector<int>{kLevel});
    auto* close = clip("_soundmc._closeBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->buttonMode());
    // Only the flags set reach the file: no key of a flag that nothing set.
    ASSERT_TRUE(play(loose(1) + enter(8) + "click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom8");
    for (int n = 1; n <= kObjectFlags; ++n) {
        EXPECT_EQ(file->value(taken(n)).isUndefined(), n != 1) << taken(n);
        EXPECT_TRUE(file->value(used(n)).isUndefined()) << used(n);
    }
    for (int n = 1; n <= kPuzzleFlags; ++n) EXPECT_EQ(file->value(solved(n)).isUndefined(), n != 8) << solved(n);
}

// ---- slot boards -------------------------------------------------------------------------------

// Each object fills its own slot whatever the order; only the last drop fills the board, and
// the board plays on a moment later.
TEST_F(Level13Test, BoardsFillInAnyOrderEachObjectInItsOwnSlot) {
    struct Case {
        int zoom;
        std::vector<int> order;
        int solved;
        int playsTo;  // the board's frame once full: its last, or lock 4's frame
    };
    const Case cases[] = {
        {13, {13, 9, 12, 10}, 11, 0},
        {20, {16, 17, 15}, 15, 0},
        {23, {20, 18, 19}, 16, kLock4Frame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        const Board* board = nullptr;
        for (const auto& b : kBoards)
            if (b.view == "zoom" + std::to_string(c.zoom)) board = &b;
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(startAt("zoom" + std::to_string(c.zoom), c.order));
        std::vector<int> left = c.order;
        for (int object : c.order) {
            EXPECT_FALSE(flag(solved(c.solved)));
            ASSERT_TRUE(play(use(object, clipOf(c.zoom), 100)));
            left.erase(left.begin());
            EXPECT_EQ(bar(), left);
            for (std::size_t k = 0; k < board->slots.size(); ++k) {
                int picture = board->slots[k].picture;
                bool in = flag(used(picture));
                auto* slot = clip(clipOf(c.zoom) + ".n" + std::to_string(k + 1));
                if (slot && !flag(solved(c.solved))) {
                    EXPECT_EQ(slot->currentFrame() > 1, in) << picture;
                }
            }
        }
        EXPECT_TRUE(flag(solved(c.solved)));
        auto* b = clip(clipOf(c.zoom));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->currentFrame(), 1) << "the board waits before it plays";
        ASSERT_TRUE(play("wait 400"));
        EXPECT_EQ(b->currentFrame(), c.playsTo ? c.playsTo : b->totalFrames());
    }
}

// Buttons 16 and 17 and wheels 19 and 20 are taken anywhere on their board; button 15, wheel 18
// and the diamonds only over the board's drop area. A slot off the drop area is the test spot.
TEST_F(Level13Test, EachBoardObjectHasItsOwnDropArea) {
    struct Case {
        int zoom, object, slotOfObject;
        bool taken;
    };
    const Case cases[] = {
        {20, 16, 2, true}, {20, 17, 3, true}, {20, 15, 1, false}, {23, 19, 2, true},
        {23, 20, 3, true}, {23, 18, 1, false}, {13, 9, 1, false},  {13, 13, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom) + ": " + std::to_string(c.object));
        ASSERT_TRUE(startAt("zoom" + std::to_string(c.zoom), {c.object}));
        // Dropped over the last slot, which lies beside the drop area.
        std::string spot = clipOf(c.zoom) + (c.zoom == 13 ? ".n4" : ".n3");
        ASSERT_TRUE(play(use(c.object, spot, 100)));
        EXPECT_EQ(flag(used(c.object)), c.taken);
        EXPECT_EQ(bar(), c.taken ? std::vector<int>{} : std::vector<int>{c.object});
        auto* slot = clip(clipOf(c.zoom) + ".n" + std::to_string(c.slotOfObject));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->currentFrame() > 1, c.taken);
    }
}

TEST_F(Level13Test, ABoardPastItsFirstFrameRefusesDrops) {
    // A board already full (its flag saved) shows its last frame and takes nothing more.
    ASSERT_TRUE(startAt("zoom13", {13}, {"puzzlesolved11"}));
    ASSERT_TRUE(play("expect frame **.zm13_mc 6\n" + use(13, "zm13_mc")));
    EXPECT_FALSE(flag("obj13_hit"));
    EXPECT_EQ(bar(), (std::vector<int>{13}));
    // The room's copy of a board takes no drops.
    ASSERT_TRUE(startAt("main1", {9}));
    ASSERT_TRUE(play(use(9, "zm13_mc")));
    EXPECT_FALSE(flag("obj9_hit"));
}

// The board's step waits 300 ms; the player who leaves at once finds the room's copy resting
// solved, not replaying the board's animation.
TEST_F(Level13Test, TheBoardStepActsOnlyOnTheBoardShown) {
    ASSERT_TRUE(startAt("zoom13", {9, 10, 12, 13}));
    ASSERT_TRUE(play(use(9, "zm13_mc", 100) + use(10, "zm13_mc", 100) + use(12, "zm13_mc", 100) +
                     use(13, "zm13_mc", 50) + back() + "expect label **.gameMc main1\nwait 350"));
    auto* room = clip("zm13_mc");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->currentFrame(), room->totalFrames());
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play(take("zm13_mc.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::key1}));
}

// ---- the balls of zoom34 -------------------------------------------------------------------------

TEST_F(Level13Test, BallDropsLeaveInputOnAndTheLastGoesToTheTaps) {
    ASSERT_TRUE(startAt("zoom34", {25, 26, 27, 28}));
    ASSERT_TRUE(play("expect hidden **.zm34_mc.n2\n" + use(26, "zm34_mc", 50)));
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play("expect visible **.zm34_mc.n2\nexpect hidden **.zm34_mc.n1\n" + use(28, "zm34_mc", 50) +
                     use(25, "zm34_mc", 50) + use(27, "zm34_mc", 50)));
    EXPECT_TRUE(flag("puzzlesolved24"));
    ASSERT_TRUE(play("expect frame **.zm34_mc 1\nwait 300\nexpect frame **.zm34_mc 2"));
}

// The final run starts on the tap that completes the four, once: a tap after it starts nothing.
TEST_F(Level13Test, TheBallsFinalRunPlaysOnce) {
    std::vector<std::string> flags = {"puzzlesolved24", "obj25_hit", "obj26_hit", "obj27_hit", "obj28_hit"};
    ASSERT_TRUE(startAt("zoom34", {}, flags));
    ASSERT_TRUE(play("expect frame **.zm34_mc 2\nclick **.zm34_mc.n2\nclick **.zm34_mc.n4\nclick **.zm34_mc.n1"));
    EXPECT_FALSE(flag("puzzlesolved28"));
    ASSERT_TRUE(play("click **.zm34_mc.n3\nwait 250\nclick **.zm34_mc.n3\nclick **.zm34_mc.n1"));
    for (int k = 26; k <= 29; ++k) EXPECT_TRUE(flag(solved(k)));
    // The run has played to its end and is not started again by the later taps.
    ASSERT_TRUE(play("wait 350\nexpect frame **.zm34_mc 8\nwait 300\nexpect frame **.zm34_mc 8"));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Level13Test, TappedBallsStayTappedWhenTheViewShowsAgain) {
    std::vector<std::string> flags = {"puzzlesolved24", "obj25_hit", "obj26_hit", "obj27_hit", "obj28_hit"};
    ASSERT_TRUE(startAt("zoom34", {}, flags));
    ASSERT_TRUE(play("click **.zm34_mc.n1\nclick **.zm34_mc.n3\nwait 300\n" + back() + enter(34)));
    auto* board = clip("zm34_mc");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->currentFrame(), 2);
    for (int k = 1; k <= 4; ++k) {
        auto* ball = clip("zm34_mc.n" + std::to_string(k));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->currentFrame() == ball->totalFrames(), k == 1 || k == 3) << k;
    }
    ASSERT_TRUE(play("click **.zm34_mc.n2\nclick **.zm34_mc.n4\nwait 800\nexpect frame **.zm34_mc 8"));
}

// ---- the flower pot --------------------------------------------------------------------------------

TEST_F(Level13Test, ThePotTakesTheSeedsOnlyWholeAndTheJarOnlyAfterTheSeeds) {
    ASSERT_TRUE(startAt("main1", {1, 3, 4, 8, 6}, {"obj1_taken", "obj3_taken", "obj4_taken", "obj8_taken"}));
    ASSERT_TRUE(play(examine(1, "iner1") + "expect frame **.in1_mc 1\nexpect visible **.in1_mc.n3\n"
                     "expect hidden **.in1_mc.n2\n" + use(8, "in1_mc")));
    EXPECT_FALSE(flag("obj8_hit"));
    EXPECT_FALSE(flag("puzzlesolved2"));
    ASSERT_TRUE(play(closeView("main1") + enter(2) + take("zm2_mc") + examine(2, "iner1") +
                     "expect frame **.in1_mc 2\n" + use(6, "in1_mc")));
    EXPECT_TRUE(flag("puzzlesolved2"));
    EXPECT_FALSE(flag("obj6_hit"));
    // While the seeds go in, input is off: the jar waits for the pot's rest.
    ASSERT_TRUE(play(use(8, "in1_mc", 1000)));
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait 2000\nexpect frame **.in1_mc 77\n" + use(6, "in1_mc", 600)));
    EXPECT_TRUE(flag("puzzlesolved3"));
    EXPECT_EQ(bar(), (std::vector<int>{1, 3, 4, 2}));
}

// ---- locks -----------------------------------------------------------------------------------------

// Right dials before the clue open nothing; once the clue is seen, the lock dialled again
// opens (the dials stand on frame 1 again when the close-up shows anew).
TEST_F(Level13Test, ALockOpensOnlyOnceItsClueIsSeen) {
    struct Case {
        int zoom;
        std::vector<int> answer;
        std::string clue;
        std::string seeClue;  // from the lock's close-up to its clue and back
    };
    const Case cases[] = {
        {9, kAnswer2, "puzzlesolved8", back() + enter(8) + back() + enter(9)},
        {17, kAnswer17, "puzzlesolved12", back() + enter(16) + back() + enter(17)},
        {26, kAnswer26, "puzzlesolved18",
         back() + go("main4", "main4") + enter(25) + back() + go("dmain3", "main3") + enter(26)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        ASSERT_TRUE(startAt("zoom" + std::to_string(c.zoom)));
        soundsPlayed();
        ASSERT_TRUE(play(dials(clipOf(c.zoom), c.answer) + "wait 400"));
        EXPECT_EQ(clip(clipOf(c.zoom))->currentFrame(), 1);
        auto heard = soundsPlayed();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Esc_slide"), 0);
        ASSERT_TRUE(play(c.seeClue));
        EXPECT_TRUE(flag(c.clue));
        ASSERT_TRUE(play(dials(clipOf(c.zoom), c.answer) + "wait 400"));
        EXPECT_EQ(clip(clipOf(c.zoom))->currentFrame(), clip(clipOf(c.zoom))->totalFrames());
    }
}

// The four balls tapped are the last lock's clue, set when the lock shows next.
TEST_F(Level13Test, TheLastLockTakesTheBallsAsItsClueWhenItShowsAgain) {
    std::vector<std::string> flags = {"puzzlesolved24", "puzzlesolved26", "puzzlesolved27", "puzzlesolved28",
                                      "obj21_hit"};
    ASSERT_TRUE(startAt("zoom35", {}, flags));
    ASSERT_TRUE(play(dials("zm35_mc", kAnswer35) + "wait 400\nexpect frame **.zm35_mc 1"));
    EXPECT_FALSE(flag("puzzlesolved30"));
    ASSERT_TRUE(play(back() + go("main2", "main2") + enter(34) + "click **.zm34_mc.n4\nwait 800\n" + back() +
                     go("zoom24", "main3") + enter(35)));
    EXPECT_TRUE(flag("puzzlesolved30"));
    ASSERT_TRUE(play(dials("zm35_mc", kAnswer35) + "wait 400\n" + take("zm35_mc.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::moneyBag}));
}

// ---- the spent-object sweep ---------------------------------------------------------------------------

TEST_F(Level13Test, SpentObjectsLeaveTheBarWhenPlayStarts) {
    struct Case {
        std::vector<std::string> flags;
        std::vector<int> bar;
    };
    const Case cases[] = {
        {{}, {22, 24, 7, 8}},
        {{"puzzlesolved22"}, {22, 7, 8}},
        {{"puzzlesolved20", "puzzlesolved22", "obj8_taken"}, {8}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(startAt("main3", {22, 24, 7, 8}, c.flags));
        EXPECT_EQ(bar(), c.bar);
    }
}

TEST_F(Level13Test, OpeningLocksSixAndSevenTakesOutTheirCluesAtOnce) {
    ASSERT_TRUE(startAt("zoom27", {24, 22, 26}, {"puzzlesolved4"}));
    ASSERT_TRUE(play(dials("zm27_mc", kAnswer27)));
    EXPECT_TRUE(flag("puzzlesolved20"));
    EXPECT_EQ(bar(), (std::vector<int>{24, 26})) << "before the lock's opening plays";
    EXPECT_LT(clip("zm27_mc")->currentFrame(), clip("zm27_mc")->totalFrames());
    ASSERT_TRUE(play("wait 400\n" + take("zm27_mc.oc") + back() + enter(29) + dials("zm29_mc", kAnswer29)));
    EXPECT_EQ(bar(), (std::vector<int>{24, 26, 23})) << "the cigar's clue is not seen yet";
    ASSERT_TRUE(play(examine(pictures::cigar, "iner3") + closeView("zoom29") + dials("zm29_mc", kAnswer29)));
    EXPECT_EQ(bar(), (std::vector<int>{26, 23}));
}

TEST_F(Level13Test, ClosingThePacketLeavesItOutOnlyOnceTheSeedsAreTaken) {
    ASSERT_TRUE(startAt("zoom36", {5, 7, 9}));
    ASSERT_TRUE(play(examine(7, "iner5") + "click **.in5_mc\nwait 400\n" + closeView("zoom36")));
    EXPECT_EQ(bar(), (std::vector<int>{5, 7, 9}));
    ASSERT_TRUE(play(examine(7, "iner5") + take("in5_mc.oc") + closeView("zoom36")));
    EXPECT_EQ(bar(), (std::vector<int>{5, 9, 8}));
}

// Home while the packet's view shows, after taking the seeds: the view it was opened from,
// the packet gone.
TEST_F(Level13Test, ResumesFromAnInnerViewWithThePacketSwept) {
    ASSERT_TRUE(startAt("zoom36", {7}));
    ASSERT_TRUE(play(examine(7, "iner5") + "click **.in5_mc\nwait 400\n" + take("in5_mc.oc") + "click **.Home_btn"));
    restart();
    ASSERT_TRUE(continueGame());
    ASSERT_TRUE(play("expect label **.gameMc zoom36"));
    EXPECT_EQ(bar(), (std::vector<int>{8}));
}

// ---- doors and rooms -------------------------------------------------------------------------------

TEST_F(Level13Test, ADoorLeadsOnOnlyFromItsOwnCloseUp) {
    ASSERT_TRUE(startAt("main1", {}, {"obj14_hit"}));
    ASSERT_TRUE(play("expect frame **.zm15_mc 6\nwait 100\nexpect label **.gameMc main1\n"
                     "click **.zoom15\nexpect label **.gameMc main2"));
    ASSERT_TRUE(play("click **.bmain1\nexpect label **.gameMc main1"));
    ASSERT_TRUE(startAt("main2", {}, {"obj21_hit"}));
    ASSERT_TRUE(play("wait 100\nexpect label **.gameMc main2\nclick **.zoom24\nexpect label **.gameMc main3"));
}

// Two tap clips, two locks and two rewards side by side in a room: each answers for itself.
TEST_F(Level13Test, ARoomsMechanismsKeepTheirOwnBindings) {
    ASSERT_TRUE(startAt("main4"));
    ASSERT_TRUE(play("click **.zm28_mc\nwait 400"));
    EXPECT_TRUE(flag("puzzlesolved21"));
    EXPECT_FALSE(flag("puzzlesolved23"));
    EXPECT_EQ(clip("zm32_mc")->currentFrame(), 1);
    ASSERT_TRUE(play(take("zm28_mc.oc") + "click **.zm32_mc\nwait 400\n" + take("zm32_mc.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::cigar, 27}));

    ASSERT_TRUE(startAt("main1", {}, {"puzzlesolved3", "puzzlesolved8"}));
    ASSERT_TRUE(play(dials("zm9_mc", kAnswer2) + "wait 400"));
    EXPECT_TRUE(flag("puzzlesolved9"));
    EXPECT_FALSE(flag("puzzlesolved1"));
    EXPECT_EQ(clip("zm7_mc.n1")->currentFrame(), 1);

    ASSERT_TRUE(startAt("main1", {}, {"puzzlesolved1", "puzzlesolved9", "puzzlesolved10"}));
    ASSERT_TRUE(play(take("zm9_mc.oc") + take("zm10_mc.oc") + take("zm7_mc.oc")));
    EXPECT_EQ(bar(), (std::vector<int>{10, pictures::crowbar, 9}));
}

// A point where the copy itself is drawn, off every named part of it (its dials, slots, drop
// area and reward): the copy's body.
std::optional<rt::Point> bodyOf(rt::MovieClip& copy) {
    rt::Stage* stage = copy.stage();
    if (!stage) return std::nullopt;
    rt::Rect area = copy.bounds(stage);
    constexpr int kSteps = 16;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            rt::Point at{area.x + area.width * i / kSteps, area.y + area.height * j / kSteps};
            if (copy.pick(copy.globalToLocal(at)).kind == rt::Pick::Kind::Miss) continue;
            bool onPart = false;
            for (auto& child : copy.children())
                onPart = onPart || (!child->name().empty() && child->visible() && child->bounds(stage).contains(at.x, at.y));
            if (!onPart) return at;
        }
    return std::nullopt;
}

// A close-up's clip stands in its room over its stand: a tap on the clip's body leads to its
// close-up, while the dials and slots the room arms keep their own presses.
TEST_F(Level13Test, ATapOnARoomsCopyOfAClipLeadsToItsCloseUp) {
    const std::pair<int, std::vector<int>> rooms[] = {
        {1, {6, 7, 9, 11, 13}}, {2, {17, 20, 23, 34}}, {3, {26, 27, 29, 31, 35}}};
    for (const auto& [room, zooms] : rooms)
        for (int zoom : zooms) {
            SCOPED_TRACE(clipOf(zoom));
            ASSERT_TRUE(startAt("main" + std::to_string(room)));
            auto* copy = clip(clipOf(zoom));
            ASSERT_NE(copy, nullptr);
            auto at = bodyOf(*copy);
            ASSERT_TRUE(at);
            session->pointerMove(at->x, at->y);
            session->pointerDown(at->x, at->y);
            session->pointerUp(at->x, at->y);
            ASSERT_TRUE(play("expect label **.gameMc zoom" + std::to_string(zoom)));
        }
}

TEST_F(Level13Test, ARoomHidesWhatWasTakenFromItsCloseUps) {
    ASSERT_TRUE(startAt("main1", {1, 3}, {"obj1_taken", "obj3_taken"}));
    ASSERT_TRUE(play("expect hidden **.zm1_mc\nexpect hidden **.zm3_mc\nexpect visible **.zm2_mc\n"
                     "expect visible **.zm4_mc\nexpect visible **.zm5_mc"));
    ASSERT_TRUE(play("click **.zoom1\nexpect hidden **.zm1_mc\n" + back() + loose(2) + "expect hidden **.zm2_mc"));
}

}  // namespace
}  // namespace l13test

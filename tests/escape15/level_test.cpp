// Level 15's own rules in play: the promo before every title, resuming (the view, the bar with
// its spent objects dropped, the second monitor's clue found again), the locks that check only
// on their button, the drag maze's marks and walls, the names on hover, and the delayed solves
// that never leave input off.
#include "levels/escape15/tables.h"
#include "platform/runtime/text_field.h"
#include "tests/escape15/support.h"
#include "tests/support/level_file.h"

namespace l15test {
namespace {

using namespace levels::escape15;
using namespace lines;

// ---- the promo and the title ---------------------------------------------------------------------

TEST_F(Level15Test, ThePromoPlaysWithInputOffThenTheTitleShowsPlayOnly) {
    ASSERT_TRUE(play("wait 60\nexpect label **.gameMc promo"));
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait 1500\nexpect label **.gameMc start\nexpect hidden **.btnContinue"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_TRUE(flag(std::string(kPromoSeen)));
}

// Reached again with the promo already seen (nothing in the level does so), "add" goes on to
// the title instead of leaving the player on a still promo.
TEST_F(Level15Test, AddWithThePromoSeenGoesOnToTheTitle) {
    ASSERT_TRUE(play("wait 1500\nexpect label **.gameMc start"));
    ASSERT_TRUE(flag(std::string(kPromoSeen)));
    art().gotoAndStop("add");
    EXPECT_EQ(view(), "start");
    EXPECT_TRUE(level().inputOn());
}

// ---- resuming ------------------------------------------------------------------------------------

TEST_F(Level15Test, ResumeDropsSpentObjectsAndClosesTheBar) {
    struct Case {
        const char* name;
        std::vector<int> bar;
        std::vector<std::string> flags;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"the disc taken: the three clue papers go", {13, 4, 14, 16, 17}, {"cd_taken"}, {4, 17}},
        {"both book papers taken: the book goes", {2, 6, 7}, {"paper1_taken", "paper2_taken"}, {6, 7}},
        {"one book paper taken: the book stays", {2, 6}, {"paper1_taken"}, {2, 6}},
        {"the acid taken: the box goes", {3, 8}, {"liquid_taken"}, {8}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(resumeAt("main2", c.bar, c.flags)) << c.name;
        EXPECT_EQ(bar(), c.after) << c.name;
        for (const auto& f : c.flags) EXPECT_TRUE(flag(f)) << c.name;
    }
}

TEST_F(Level15Test, AGameLeftInAnInnerViewResumesInTheViewBeforeIt) {
    ASSERT_TRUE(playFromPromo());
    ASSERT_TRUE(play(enter("zoom5") + take("book") + examine(pictures::book, "iner1") + "click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom5");
    restart();
    ASSERT_TRUE(play("wait 1500\nclick **.btnContinue\nexpect label **.gameMc zoom5\nexpect hidden **.book"));
    EXPECT_EQ(bar(), std::vector<int>{pictures::book});
}

// The second monitor's clue is kept in memory only: a game resumed on the long lock finds it
// clear, so the right code does not open the lock until the lit monitor has been shown again.
TEST_F(Level15Test, TheLongLockWaitsForTheLitMonitorAfterAResume) {
    ASSERT_TRUE(resumeAt("zoom23", {}, {"puzzlesolved22", "cd_hit"}));
    EXPECT_FALSE(flag(std::string(kMonitorClue)));
    ASSERT_TRUE(play(dials("fpuzz", 1) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved11"));
    ASSERT_TRUE(play(back() + "expect label **.gameMc main3\nexpect label **.monitor3 s2"));
    EXPECT_TRUE(flag(std::string(kMonitorClue)));
    ASSERT_TRUE(play(enter("zoom23") + dials("fpuzz", 1) + "wait 1200\nexpect visible **.fpuzz.password1"));
    EXPECT_TRUE(flag("puzzlesolved11"));
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->value("puzzlesolved11").asBool());
    EXPECT_TRUE(file->value(std::string(kMonitorClue)).isUndefined());
}

// ---- locks with and without a button --------------------------------------------------------------

TEST_F(Level15Test, TheMonitorsCodeIsCheckedOnlyOnItsButton) {
    struct Case {
        const char* name;
        bool clue;
        bool right;
        bool button;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"right code, button pressed", true, true, true, true},
        {"right code, no button", true, true, false, false},
        {"right code, clue unseen", false, true, true, false},
        {"one dial wrong", true, false, true, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> flags = {"monitor1_hit"};
        if (c.clue) flags.push_back("clue13_saw");
        ASSERT_TRUE(resumeAt("zoom21", {}, flags)) << c.name;
        ASSERT_TRUE(play("expect label **.monitor1 s2\n" + dials("monitor1", 3))) << c.name;
        if (!c.right) {
            ASSERT_TRUE(play("click **.monitor1.n7")) << c.name;
        }
        if (c.button) {
            ASSERT_TRUE(play("click **.monitor1.okbtn")) << c.name;
        }
        ASSERT_TRUE(play("wait 800")) << c.name;
        EXPECT_EQ(flag("puzzlesolved21"), c.opens) << c.name;
        EXPECT_EQ(clip("monitor1")->currentLabel(), c.opens ? "s3" : "s2") << c.name;
        EXPECT_TRUE(level().inputOn()) << c.name;
    }
}

TEST_F(Level15Test, TheSafeOpensOnTheTurnThatCompletesItsCodeOnceTheCluesAreSeen) {
    ASSERT_TRUE(resumeAt("zoom19", {13, 14, 16}, {"cluepaper1_taken", "cluepaper2_taken", "cluepaper3_taken"}));
    ASSERT_TRUE(play(dials("npuzz", 0) + "wait 400"));
    EXPECT_FALSE(flag("puzzlesolved12"));
    // The papers seen together: the dials left on the code do not open it; a turn round does.
    ASSERT_TRUE(play(back() + examine(pictures::cluepaper1, "iner3") + closeView() + enter("zoom19")));
    EXPECT_TRUE(flag("clue18_saw"));
    ASSERT_TRUE(play(dials("npuzz", 0) + "wait 1200\n" + take("npuzz.cd")));
    EXPECT_TRUE(flag("puzzlesolved12"));
    EXPECT_EQ(bar(), std::vector<int>{pictures::cd});
}

// ---- the box of iner2 -----------------------------------------------------------------------------

// The box's hole waits, empty and still, for the ball; the ball dropped in brings the figure.
TEST_F(Level15Test, TheBoxsHoleRestsEmptyUntilTheBallGoesIn) {
    ASSERT_TRUE(resumeAt("zoom2", {pictures::box, pictures::ball}, {"puzz1_taken", "ball_taken", "piece1_hit"}));
    ASSERT_TRUE(play(examine(pictures::box, "iner2") + "wait 500\nexpect label **.puzz2 s1"));
    auto* hole = clip("puzz2.b1");
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->currentFrame(), 1);
    EXPECT_FALSE(hole->isPlaying());
    ASSERT_TRUE(play(use(pictures::ball, "puzz2") + "expect label **.puzz2 s2"));
    EXPECT_TRUE(flag("i4_hit"));
    EXPECT_TRUE(level().inputOn());
    EXPECT_EQ(bar(), std::vector<int>{pictures::box});
    EXPECT_EQ(clip("puzz2.c4")->currentFrame(), 2) << "the pen on its first node";
}

// The hole's own ends, whichever way it reaches them: at its last frame input comes back and,
// with the ball in, the figure shows; at its first frame with the ball in it shows the ball sunk.
TEST_F(Level15Test, TheBoxsHoleEndsFollowTheBall) {
    struct Case {
        const char* name;
        bool ballIn;
        int from;       // the hole is sent here ...
        bool playOn;    // ... and plays on, or comes back to frame 1 at once
        int holeAfter;  // 0: its last frame
        std::string boxAfter;
    };
    const std::vector<Case> cases = {
        {"played to its end without the ball", false, 2, true, 0, "s1"},
        {"played to its end with the ball in", true, 2, true, 0, "s2"},
        {"back at its start without the ball", false, 3, false, 1, "s1"},
        {"back at its start with the ball in", true, 3, false, 0, "s2"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(resumeAt("zoom2", {pictures::box}, {"puzz1_taken", "piece1_hit"})) << c.name;
        ASSERT_TRUE(play(examine(pictures::box, "iner2") + "expect label **.puzz2 s1")) << c.name;
        auto hole = clip("puzz2.b1")->self<rt::MovieClip>();
        if (c.ballIn) level().setFlag("i4_hit");
        level().enablefalse();
        if (c.playOn) {
            hole->gotoAndPlay(c.from);
        } else {
            hole->gotoAndStop(c.from);
            hole->gotoAndStop(1);
        }
        ASSERT_TRUE(play("wait 500")) << c.name;
        EXPECT_EQ(clip("puzz2")->currentLabel(), c.boxAfter) << c.name;
        if (c.boxAfter == "s1") {
            EXPECT_EQ(hole->currentFrame(), c.holeAfter ? c.holeAfter : hole->totalFrames()) << c.name;
            EXPECT_FALSE(hole->isPlaying()) << c.name;
        }
        EXPECT_EQ(level().inputOn(), c.playOn || c.ballIn) << c.name;
    }
}

// ---- the drag maze -------------------------------------------------------------------------------

TEST_F(Level15Test, TheMazeWantsEveryMarkSweptAndNoWallTouched) {
    struct Case {
        const char* name;
        std::vector<std::string> via;  // children of the maze the knob is led over, in order
        bool solved;
    };
    const std::vector<Case> cases = {
        {"all four marks, then the goal", {"n1", "n2", "n3", "n4", "b2"}, true},
        {"a mark missed", {"n1", "n2", "n4", "b2"}, false},
        {"a wall touched after the marks", {"n1", "n2", "n3", "n4", "hit1.hit2.h4", "b2"}, false},
        {"let go short of the goal", {"n1", "n2", "n3", "n4"}, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(resumeAt("zoom11", {}, {"i10_hit"})) << c.name;
        std::string s = "press **.puzz3.b1\nwait 100\n";
        for (const auto& to : c.via) s += "move **.puzz3." + to + " 40\n";
        ASSERT_TRUE(play(s + "release\nwait 100")) << c.name;
        EXPECT_EQ(flag("puzzlesolved3"), c.solved) << c.name;
        if (!c.solved) {
            // The knob is home and every mark shows again.
            EXPECT_EQ(clip("puzz3.b1")->x(), kKnobHomeX) << c.name;
            for (int k = 1; k <= kCheckpoints; ++k)
                EXPECT_TRUE(clip("puzz3")->find("n" + std::to_string(k))->visible()) << c.name << " n" << k;
        }
    }
}

// A pointer that slips off the knob (a jump, not a careful drag) lets it go: the knob goes home
// and the marks show again; the bar's own drags are untouched by the maze's watch.
TEST_F(Level15Test, TheKnobIsLetGoWhenThePointerSlipsOffIt) {
    ASSERT_TRUE(resumeAt("zoom11", {pictures::stick}, {"i10_hit", "stick_taken"}));
    ASSERT_TRUE(play("press **.puzz3.b1\nmove **.puzz3.n1 40\nexpect hidden **.puzz3.n1\nmove **.puzz3.b2\nwait 100"));
    EXPECT_EQ(clip("puzz3.b1")->x(), kKnobHomeX);
    ASSERT_TRUE(play("expect visible **.puzz3.n1\nrelease"));
    EXPECT_FALSE(flag("puzzlesolved3"));
    // Back in the room the stick still drags to the guard.
    ASSERT_TRUE(play(back() + use(pictures::stick, "man1")));
    EXPECT_TRUE(flag("i9_hit"));
}

// ---- the ball track ------------------------------------------------------------------------------

TEST_F(Level15Test, TheBallMustStayOnItsTrackToTheEnd) {
    struct Case {
        const char* name;
        std::string to;
        bool solved;
    };
    const std::vector<Case> cases = {
        {"along the band to its end", "b_hit", true},
        {"off the band", "oo", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(resumeAt("zoom16")) << c.name;
        double homeX = clip("puzz16.ball")->x();
        ASSERT_TRUE(play("drag **.puzz16.ball **.puzz16." + c.to + " 20\nwait 1200")) << c.name;
        EXPECT_EQ(flag("puzzcheckfun4"), c.solved) << c.name;
        if (c.solved) {
            EXPECT_EQ(clip("puzz16")->currentFrame(), clip("puzz16")->totalFrames()) << c.name;
        } else {
            EXPECT_EQ(clip("puzz16.ball")->x(), homeX) << c.name;
        }
        EXPECT_TRUE(level().inputOn()) << c.name;
    }
}

// ---- the bar -------------------------------------------------------------------------------------

TEST_F(Level15Test, AnObjectsNameShowsWhileThePointerIsOverItsSlot) {
    ASSERT_TRUE(resumeAt("main2", {pictures::stick, pictures::gun}, {"stick_taken", "gun_taken"}));
    ASSERT_TRUE(play("move **.[strName=i11]"));
    EXPECT_EQ(art().text("txtObject")->text(), "electric gun");
    ASSERT_TRUE(play("move **.main1"));
    EXPECT_EQ(art().text("txtObject")->text(), "");
}

// The rod comes back to its slot between its two uses and never shows in a slot it left.
TEST_F(Level15Test, TheRodServesTwiceAndNoSlotShowsItAfter) {
    ASSERT_TRUE(resumeAt("zoom2", {pictures::rod}, {"rod_taken"}));
    ASSERT_TRUE(play(use(pictures::rod, "floors")));
    EXPECT_EQ(bar(), std::vector<int>{pictures::rod});
    ASSERT_TRUE(play("expect visible **.[strName=i1]"));
    // The floor's end shows the rod again only in a slot that holds it: with no rod in the bar
    // (its slot's record lost), no empty slot comes up showing one.
    ASSERT_TRUE(resumeAt("zoom2", {}, {"rod_taken", "piece1_hit", "puzz1_taken"}));
    EXPECT_EQ(bar(), std::vector<int>{});
    ASSERT_TRUE(play("expect missing **.[strName=i1]"));
    for (int k = 1; k <= 34; ++k) EXPECT_FALSE(clip("mcContent.mcContainer.i" + std::to_string(k)) &&
                                               clip("mcContent.mcContainer.i" + std::to_string(k))->visible()) << k;
}

// ---- delayed solves --------------------------------------------------------------------------------

TEST_F(Level15Test, ASolveLeftDuringItsPauseLeavesInputOn) {
    struct Case {
        const char* name;
        std::string view;
        std::vector<std::string> flags;
        std::string moves;
    };
    std::string swap;
    for (auto [from, to] : kSwapMoves) swap += "click **.puzz33.g" + std::to_string(from) + "\nclick **.puzz33.g" + std::to_string(to) + "\n";
    const std::vector<Case> cases = {
        {"the lamps", "zoom15", {"clue10_saw"}, taps("cpuzz", "c", {1, 3, 5, 6, 8})},
        {"the token maze", "zoom18", {"i15_hit"}, taps("starpuzz", "s", {4, 4, 4, 4, 1, 3, 3, 3, 3})},
        {"the swap", "zoom33", {}, swap},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(resumeAt(c.view, {}, c.flags)) << c.name;
        ASSERT_TRUE(play(c.moves + back() + "wait 1500")) << c.name;
        EXPECT_TRUE(level().inputOn()) << c.name;
        ASSERT_TRUE(play("click **." + c.view)) << c.name << ": the room still takes the player";
    }
}

}  // namespace
}  // namespace l15test

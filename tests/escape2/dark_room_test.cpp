// Room 4 in the dark: the darkness, the torch that lights a circle, the drag of the circle,
// the way back that the dark never hides, and the closing chain from the open exit.
#include "levels/escape2/tables.h"
#include "platform/runtime/runtime.h"
#include "tests/escape2/support.h"

namespace l2test {
namespace {

const std::vector<std::string> kDark = {"puzzlesolved26"};
const std::vector<std::string> kLit = {"puzzlesolved26", "torch_hit"};

rt::Point at(rt::DisplayObject* o) { return {o->x(), o->y()}; }

TEST_F(Level2Test, TheDarkHidesTheRoomButNotTheWayBack) {
    ASSERT_TRUE(startAt("main4", {}, kDark));
    ASSERT_TRUE(play("expect visible **.fade\nexpect frame **.fade 1\nexpect missing **.fade.cir"));
    EXPECT_FALSE(play("click **.zoom34"));
    ASSERT_TRUE(play("click **.dmain3\nexpect label **.gameMc main3"));
}

TEST_F(Level2Test, TheSwitchNotThrownLeavesTheRoomLit) {
    ASSERT_TRUE(startAt("main4"));
    ASSERT_TRUE(play("expect hidden **.fade\nclick **.zoom34\nexpect label **.gameMc zoom34"));
}

// The torch stays in its slot, counted as held: the next object lands beside it.
TEST_F(Level2Test, TheTorchLightsTheDarkAndKeepsItsSlot) {
    ASSERT_TRUE(startAt("main4", {24}, {"puzzlesolved26", "puzzlesolved35"}));
    ASSERT_TRUE(play("drag **.[strName=i24] **.fade.hit\nexpect frame **.fade 2\nexpect visible **.fade.cir"));
    EXPECT_TRUE(flag("torch_hit"));
    EXPECT_TRUE(level().placed[1]);
    EXPECT_EQ(bar(), (std::vector<int>{24}));
    EXPECT_TRUE(level().inputOn());
    // A second drop there does nothing.
    ASSERT_TRUE(play("drag **.[strName=i24] **.fade\nexpect frame **.fade 2"));
    ASSERT_TRUE(play("drag **.fade.cir.h1 **.fade.h4\nclick **.zoom34\n" + lines::take("puz34.book1")));
    EXPECT_EQ(bar(), (std::vector<int>{24, 25}));
}

TEST_F(Level2Test, ATorchUsedInTheLitRoomLightsTheDarkLater) {
    ASSERT_TRUE(startAt("main4", {24}, {"puzzlesolved36"}));
    ASSERT_TRUE(play("drag **.[strName=i24] **.fade.hit\nexpect hidden **.fade"));
    EXPECT_TRUE(flag("torch_hit"));
    EXPECT_EQ(bar(), (std::vector<int>{24}));
    ASSERT_TRUE(startAt("main4", {24}, kLit));
    ASSERT_TRUE(play("expect visible **.fade\nexpect frame **.fade 2\nexpect visible **.fade.cir"));
}

TEST_F(Level2Test, TheCircleComesToRestOnAnAreaUntilTheRoomIsEnteredAgain) {
    auto flags = kLit;
    flags.push_back("puzzlesolved36");
    ASSERT_TRUE(startAt("main4", {24}, flags));
    auto* cir = clip("fade.cir");
    rt::Point home = at(cir);
    ASSERT_TRUE(play("drag **.fade.cir.h1 **.fade.h4"));
    rt::Point rest = at(cir);
    EXPECT_NE(rest.x, home.x);
    EXPECT_EQ(session->runtime().dragged(), nullptr);
    // A new press there starts and ends the drag in one step.
    ASSERT_TRUE(play("drag **.fade.cir.h1 **.fade.h2"));
    EXPECT_EQ(at(cir).x, rest.x);
    EXPECT_EQ(at(cir).y, rest.y);
    ASSERT_TRUE(play("click **.dmain3\nclick **.puz29.main4\nexpect frame **.fade 2"));
    EXPECT_EQ(at(clip("fade.cir")).x, home.x);
    EXPECT_EQ(at(clip("fade.cir")).y, home.y);
}

TEST_F(Level2Test, AReleaseOverTheRoomEndsTheDragOfTheCircle) {
    ASSERT_TRUE(startAt("main4", {24}, kLit));
    ASSERT_TRUE(play("press **.fade.cir.h1\nmove **.dmain3"));
    EXPECT_EQ(session->runtime().dragged(), clip("fade.cir"));
    ASSERT_TRUE(play("release"));
    EXPECT_EQ(session->runtime().dragged(), nullptr);
    rt::Point rest = at(clip("fade.cir"));
    ASSERT_TRUE(play("move **.zoom36"));
    EXPECT_EQ(at(clip("fade.cir")).x, rest.x);
}

// The circle resting on an area ends only its own drag, not an object's dragged over it.
TEST_F(Level2Test, AnObjectDraggedOverTheDarkGoesOn) {
    ASSERT_TRUE(startAt("main4", {24, 18}, kLit));
    ASSERT_TRUE(play("drag **.fade.cir.h1 **.fade.h4\npress **.[strName=i18]\nmove **.zoom36\nmove **.zoom32"));
    EXPECT_EQ(session->runtime().dragged(), level().slot(2));
    ASSERT_TRUE(play("release"));
    EXPECT_EQ(bar(), (std::vector<int>{24, 18}));
}

// ---- the ending --------------------------------------------------------------------------------

const std::vector<std::string> kExitOpen = {"puzzlesolved24", "puzzlesolved26", "torch_hit"};

TEST_F(Level2Test, AnOpenExitFinishesTheLevelOnEntry) {
    ASSERT_TRUE(startAt("main4", {24, 25}, kExitOpen));
    EXPECT_EQ(bar(), (std::vector<int>{}));  // the book and the torch are gone
    EXPECT_FALSE(level().playTimerRunning());
    ASSERT_TRUE(play("wait 600\nexpect label **.gameMc main4\nwait 200\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
    ASSERT_TRUE(play("expect file 917Vantor2.conf saved undefined"));
}

// The store is emptied when the exit stands open; from then until "cong" Home takes no press,
// so the escape is never lost.
TEST_F(Level2Test, HomeDuringTheClosingWaitStillFinishes) {
    for (int at : {0, 300, levels::escape2::kClosingWaitMs - 20}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(startAt("zoom35", {24, 25}, kExitOpen));
        ASSERT_TRUE(play("wait " + std::to_string(at) + "\nclick **.Home_btn\nwait 1500"));
        EXPECT_EQ(view(), "cong");
        EXPECT_EQ(shell().selection->finishes, 1);
        EXPECT_TRUE(readLevelFile()->empty());
    }
}

TEST_F(Level2Test, TheExitLockOpenedPlaysTheClosingChainToTheFinish) {
    ASSERT_TRUE(startAt("zoom35", {24, 25}, {"puzzlesolved26", "puzzlesolved29", "puzzlesolved43", "torch_hit"}));
    ASSERT_TRUE(play(lines::dials("puz35", {6, 9, 5, 8, 3})));
    EXPECT_TRUE(flag("puzzlesolved24"));
    EXPECT_FALSE(level().inputOn());
    ASSERT_TRUE(play("wait 300"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play("wait 800\nexpect label **.gameMc cong"));
}

}  // namespace
}  // namespace l2test

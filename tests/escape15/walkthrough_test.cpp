// Level 15 from the promo and its title to "cong" by what a player does: taps, drags of the
// bar's objects, the maze's knob led slowly round its walls and the ball led along its track.
#include "levels/escape15/tables.h"
#include "tests/escape15/support.h"
#include "tests/support/walkthrough.h"

namespace l15test {
namespace {

using namespace levels::escape15;
using namespace lines;

// Level 15 in the whole game, entered from the grid; its promo plays before its title.
class Level15Walk : public testsupport::LevelWalkthrough<levels::Escape15> {
public:
    Level15Walk() : LevelWalkthrough(15) { titleAfterMs = 1500; }
};

// The study: the grid, the rod, the book and its papers, the floor's box and its figure, the
// window and the gate that opens on the yard.
std::string study() {
    std::string s = enter("zoom4") + back();
    s += enter("zoom3") + taps("puzz1", "i", kSwitchesOn) + "wait 800\n" + take("puzz1.ball") + back();
    s += pickUp("zoom1", "windows.rod") + pickUp("zoom5", "book");
    s += examine(pictures::book, "iner1") + "click **.book\nwait 800\n" + take("book.paper1") + take("book.paper2") +
         closeView();
    s += enter("zoom2") + use(pictures::rod, "floors") + take("floors.puzz2") + back();
    s += examine(pictures::box, "iner2") + use(pictures::ball, "puzz2") + "expect label **.puzz2 s2\n";
    s += taps("puzz2", "c", {1, 2, 3, 4, 5, 10, 6, 4, 7, 10, 8, 4, 9, 10, 11, 12, 13, 10});
    s += "wait 800\n" + take("puzz2.liquid") + closeView();
    s += enter("zoom1") + use(pictures::paper1, "windows.w2") + use(pictures::rod, "windows.w2") +
         take("windows.w2.fire") + back();
    s += enter("zoom7") + use(pictures::paper2, "gate1") + use(pictures::acid, "gate1") +
         use(pictures::firePaper, "gate1.f1") + "expect label **.gameMc main1\n";
    return s + "click **.gate1.main2\nexpect label **.gameMc main2\n";
}

// The yard: the stick and the ball, the maze, the guard and his gate.
std::string yard() {
    std::string s = pickUp("zoom9", "bucket.stick") + pickUp("zoom10", "yball");
    s += enter("zoom11") + use(pictures::yball, "puzz3") + "expect label **.puzz3 s2\n" + sweepMaze() +
         "expect label **.puzz3 s3\n" + take("puzz3.gun") + take("puzz3.ball1") + back();
    s += use(pictures::stick, "man1") + "wait 800\n";
    return s + "click **.gate2.main3\nexpect label **.gameMc main3\n";
}

// The control room: the three clue papers, the safe's disc, the computer, both monitors, the
// long lock, the slide and the guard struck with the gun.
std::string controlRoom() {
    std::string s = pickUp("zoom17", "star");
    s += enter("zoom18") + use(pictures::star, "starpuzz") + taps("starpuzz", "s", {4, 4, 4, 4, 1, 3, 3, 3, 3}) +
         "wait 1200\n" + take("starpuzz.cluepaper3") + back();
    s += enter("zoom14") + back();
    s += enter("zoom15") + taps("cpuzz", "c", {1, 3, 5, 6, 8}) + "wait 1200\n" + take("cpuzz.cluepaper1") + back();
    s += enter("zoom16") + "drag **.puzz16.ball **.puzz16.b_hit\nwait 1200\n" + take("puzz16.cluepaper2") + back();
    s += examine(pictures::cluepaper1, "iner3") + closeView();
    s += enter("zoom19") + dials("npuzz", 0) + "wait 1200\n" + take("npuzz.cd") + back();
    s += enter("zoom20") + use(pictures::cd, "cpu") + back();
    s += enter("zoom22") + "click **.monitor3\nwait 800\n" + back();
    s += enter("zoom23") + dials("fpuzz", 1) + "wait 1200\n" + take("fpuzz.password1") + take("fpuzz.ball2") + back();
    s += enter("zoom25") + taps("mov_mc", "i", kSlideTaps) + "expect label **.mov_mc end\n" + take("mov_mc.password2") +
         take("mov_mc.ball3") + back();
    s += examine(pictures::password1, "iner4") + closeView() + examine(pictures::password2, "iner5") + closeView();
    s += enter("zoom21") + "click **.monitor1.b1\n" + dials("monitor1", 3) + "click **.monitor1.okbtn\nwait 800\n";
    s += "click **.monitor1.sbtn\nclick **.monitor1.jacobtn\nclick **.monitor1.ccbtn\n";
    s += dials("monitor1", 4) + "click **.monitor1.ok1btn\nwait 800\nexpect label **.monitor1 s7\n" + back();
    s += use(pictures::gun, "man2") + "wait 800\n";
    return s + "click **.man2.main4\nexpect label **.gameMc main4\n";
}

// The vault: three diamonds, the socket board and its dials, the warden and the cell gate.
std::string vault() {
    std::string s = pickUp("zoom26", "ball4") + pickUp("zoom27", "ball5") + pickUp("zoom28", "ball6");
    s += enter("zoom29");
    for (int d : {12, 23, 20, 19, 25, 24}) s += use(d, "rpuzz");
    s += "wait 800\nexpect label **.rpuzz s2\n" + dials("rpuzz", 2) + "wait 1200\n" + take("rpuzz.elgun") + back();
    s += enter("zoom30") + use(pictures::elgun, "man3") + take("man3.key1") + back();
    s += enter("zoom31") + use(pictures::key1, "gate3") + "wait 1500\n";
    return s + "expect label **.gameMc main5\n";
}

std::string exitHall() {
    std::string s = enter("zoom33");
    for (auto [from, to] : kSwapMoves) s += "click **.puzz33.g" + std::to_string(from) + "\nclick **.puzz33.g" + std::to_string(to) + "\n";
    return s + "wait 1500\n" + take("puzz33.key2") + back();
}

TEST_F(Level15Walk, PlaysFromThePromoToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(study()));
    EXPECT_TRUE(flag("i5_hit"));
    EXPECT_EQ(bar(), std::vector<int>{});
    ASSERT_TRUE(play(yard()));
    EXPECT_TRUE(flag("gate2_hit"));
    ASSERT_TRUE(play(controlRoom()));
    EXPECT_TRUE(flag("cellno"));
    ASSERT_TRUE(play(vault()));
    ASSERT_TRUE(play(exitHall()));
    std::int32_t played = level().timeCount;
    EXPECT_GT(played, 30);
    // The key opens the exit gate, whose last frame ends the level at once.
    ASSERT_TRUE(play(use(pictures::key2, "gate4")));
    EXPECT_FALSE(level().playTimerRunning());
    // The score counts the seconds up to the gate's last frame: the drop's second or the next.
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow());
}

}  // namespace
}  // namespace l15test

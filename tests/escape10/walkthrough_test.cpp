// Level 10 from its title to "cong" by what a player does, taking all thirty objects, and a
// save and resume at the safe.
#include "levels/escape10/tables.h"
#include "tests/escape10/support.h"
#include "tests/support/walkthrough.h"

namespace l10test {
namespace {

using namespace levels::escape10;
using namespace lines;

// Level 10 in the whole game, entered from the grid.
class Level10Walk : public testsupport::LevelWalkthrough<levels::Escape10> {
public:
    Level10Walk() : LevelWalkthrough(10) {}
};

const std::vector<int>& answer(int lock) { return kLocks[static_cast<std::size_t>(lock)].answer; }

// The store and the cellar: the balls, the clue paper, the hammer; the ball board gives key 8,
// which opens the grey chest's diamond.
std::string balls() {
    std::string s = room(3) + enter(1) + tap("puz1") + take("puz1.obj1") + take("puz1.obj2") + back();
    s += enter(2) + tap("puz2") + take("puz2.obj3") + take("puz2.obj4") + back();
    s += enter(4) + tap("puz4") + take("puz4.obj7") + back() + hall();
    s += room(7) + enter(3) + tap("puz3") + take("puz3.obj5") + take("puz3.obj6") + back();
    s += enter(13) + tap("puz13") + take("puz13.obj16") + back() + hall();
    s += examine(7, "iner1") + tap("paper") + close();
    s += room(3) + enter(5);
    for (int ball : {3, 1, 2, 5, 6, 4}) s += use(ball, "puz5");
    s += "wait 600\n" + take("puz5.obj8") + back() + hall();
    s += room(7) + enter(6) + use(8, "puz6") + take("puz6.obj9") + back() + hall();
    return s;
}

// The broom stick, the grate's paper piece, the dustbin's paper piece, joined: the order of
// the ten buttons, then N11 and the broken key.
std::string sequence() {
    std::string s = room(2) + enter(7) + take("obj10") + back() + hall();
    s += room(4) + enter(8) + use(10, "puz8.hit1") + take("puz8.obj11") + back() + hall();
    s += room(6) + enter(9) + take("obj12") + examine(12, "iner2") + tap("bucket") + take("bucket.obj27") + close();
    s += examine(11, "iner3") + use(27, "paper1") + close() + back() + hall();
    s += room(4) + enter(10) + presses({6, 3, 8, 5, 4}) + "wait 200\n" + tap("puz10.N11") + take("puz10.obj13") +
         back() + hall();
    return s;
}

TEST_F(Level10Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(balls()));
    EXPECT_EQ(bar(), (std::vector<int>{16, 9}));
    ASSERT_TRUE(play(sequence()));
    EXPECT_EQ(bar(), (std::vector<int>{16, 9, 13}));
    // The CD and the safe; the hammer, key 17, the small door and the hatch behind it.
    ASSERT_TRUE(play(room(6) + enter(11) + tap("puz11") + take("puz11.obj14") + examine(14, "iner4") + close() +
                     back() + hall()));
    ASSERT_TRUE(play(room(4) + enter(12) + dials("puz12", answer(0)) + "wait 400\n" + take("puz12.obj15") + back() +
                     hall()));
    EXPECT_EQ(bar(), (std::vector<int>{16, 9, 13, 15}));
    ASSERT_TRUE(play(room(5) + enter(14) + use(16, "puz14") + take("puz14.obj17") + back() + hall()));
    ASSERT_TRUE(play(room(4) + enter(15) + use(17, "puz15") + "click **.puz15.zoom16\nexpect label **.gameMc zoom16\n" +
                     tap("puz16") + back() + "expect label **.gameMc zoom15\n" + back() + hall()));
    EXPECT_TRUE(flag("puzzlesolved25"));
    // The lighter and the broken key on the sealed box; key 19, the remote, the screen's code.
    ASSERT_TRUE(play(room(6) + enter(17) + tap("puz17") + take("puz17.obj18") + back() + hall()));
    ASSERT_TRUE(play(room(4) + enter(18) + use(18, "puz18") + "expect label **.puz18 a2\n" + use(13, "puz18") +
                     "expect label **.puz18 a3\n" + take("puz18.obj19") + back() + hall()));
    ASSERT_TRUE(play(room(7) + enter(19) + use(19, "puz19") + take("puz19.obj20") + back() + hall()));
    ASSERT_TRUE(play(room(2) + enter(22) + use(20, "puz22") + back() + hall()));
    ASSERT_TRUE(play(room(6) + enter(23) + dials("puz23", answer(1)) + "wait 400\n" + take("puz23.obj22") + back() +
                     hall()));
    ASSERT_TRUE(play(room(4) + enter(24) + use(22, "puz24") + take("puz24.obj23") + examine(23, "iner5") +
                     tap("bottle") + close() + back() + hall()));
    ASSERT_TRUE(play(room(2) + enter(25) + dials("puz25", answer(2)) + "wait 400\n" + take("puz25.obj24") + back() +
                     hall()));
    EXPECT_EQ(bar(), (std::vector<int>{9, 15, 24}));
    // The balance: 53, 6 and 18 on the left, the other seven on the right.
    std::string weights = room(7) + enter(21);
    for (int w = 1; w <= 10; ++w) weights += weigh(w, w == 1 || w == 3 || w == 5);
    ASSERT_TRUE(play(weights + "wait 600\n" + take("puz20.obj21") + back() + hall()));
    // The three diamonds, the small box's clay pieces, the glass, the clay.
    ASSERT_TRUE(play(examine(24, "iner8") + use(9, "box") + use(15, "box") + use(21, "box") + "wait 600\n" +
                     take("box.obj25") + close()));
    EXPECT_EQ(bar(), (std::vector<int>{25}));
    ASSERT_TRUE(play(examine(25, "iner6") + tap("battery") + take("battery.obj29") + take("battery.obj28") + close()));
    EXPECT_EQ(bar(), (std::vector<int>{29, 28}));
    ASSERT_TRUE(play(room(4) + enter(26) + tap("puz26") + take("puz26.obj26") + examine(26, "iner7") + use(28, "glass") +
                     use(29, "glass") + "expect frame **.glass 2\n" + tap("glass") + take("glass.obj30") + close()));
    EXPECT_EQ(bar(), (std::vector<int>{30}));
    for (int k = 1; k <= kObjects; ++k) EXPECT_TRUE(flag("obj" + std::to_string(k) + "_taken")) << k;
    // The way out.
    ASSERT_TRUE(play(back() + hall() + room(2) + enter(27) + use(30, "puz27", 500)));
    std::int32_t played = level().timeCount;
    ASSERT_TRUE(play("wait 400"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level10Walk, HomeMidLevelThenContinueRestoresViewBarAndFlagsWithTheDialsBackOnFrameOne) {
    ASSERT_TRUE(startAt("zoom12", {9, 14}, {"puzzlesolved6", "obj9_taken", "obj14_taken", "i8_hit"}));
    ASSERT_TRUE(play("click **.puz12.q1\nclick **.puz12.q2\nexpect frame **.puz12.q1 2"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "zoom12");

    ASSERT_TRUE(comeBackTo("zoom12"));
    ASSERT_TRUE(play("expect frame **.puz12.q1 1\nexpect frame **.puz12.q2 1"));
    EXPECT_EQ(bar(), (std::vector<int>{9, 14}));
    EXPECT_TRUE(flag("puzzlesolved6") && flag("i8_hit") && flag("obj14_taken"));
    EXPECT_FALSE(flag("puzzlesolved7"));
    EXPECT_TRUE(level().lockArmed(clip("puz12")));
}

}  // namespace
}  // namespace l10test

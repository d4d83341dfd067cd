// Level 9 from its title to "cong" by what a player does, and a save and resume after a move
// made once.
#include "levels/escape9/tables.h"
#include "tests/escape9/support.h"
#include "tests/support/walkthrough.h"

namespace l9test {
namespace {

using namespace levels::escape9;
using namespace lines;

// Level 9 in the whole game, entered from the grid.
class Level9Walk : public testsupport::LevelWalkthrough<levels::Escape9> {
public:
    Level9Walk() : LevelWalkthrough(9) {}
};

const std::vector<int>& answerOf(std::string_view clip) {
    for (const auto& l : kLocks)
        if (l.clip == clip) return l.answer;
    throw std::logic_error("no lock");
}

// The pairs of the clue paper as taps: each "r" card, then its number.
std::vector<std::string> pairTaps() {
    std::vector<std::string> t;
    for (auto pair : kPairs) {
        std::size_t at = pair.find('i');
        t.emplace_back(pair.substr(0, at));
        t.emplace_back(pair.substr(at));
    }
    return t;
}

std::vector<std::string> sequenceTaps() {
    std::vector<std::string> t;
    std::string_view s = kSequence;
    for (std::size_t at = 0; at < s.size();) {
        std::size_t next = s.find('n', at + 1);
        t.emplace_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        at = next == std::string_view::npos ? s.size() : next;
    }
    return t;
}

TEST_F(Level9Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    // The hall: the first half of the red safe's code, the small box's green button.
    ASSERT_TRUE(play(enter(1) + back() + enter(2) + "click **.puzz2\nwait 400\n" + take("puzz2.mc") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::green1}));
    // The bedroom has the rest of the red safe's code.
    ASSERT_TRUE(play(go(12) + go(11) + go(10) + enter(17) + back() + go(11) + go(12) + go(1) + go(2)));
    EXPECT_TRUE(flag("puzzlesolved38"));
    // The red safe carries the player to the parlour, where the hatch opens on a pink button.
    ASSERT_TRUE(play(enter(4) + dials("puzz4", answerOf("puzz4")) + "wait 600\nexpect label **.gameMc main2\n" +
                     take("mpuzz4.mc")));
    // The cupboard opens and the painting swings aside on the blue safe's code.
    ASSERT_TRUE(play(enter(5) + "click **.puzz5\nwait 600\nexpect label **.gameMc zoom6\nexpect frame **.puzz6 6\n" + back()));
    EXPECT_TRUE(flag("puzzlesolved8"));
    // The blue safe opens in the library: a green button and the clue paper.
    ASSERT_TRUE(play(go(4) + enter(9) + dials("puzz9", answerOf("puzz9")) + "wait 600\nexpect label **.gameMc main4\n" +
                     take("puzz9.mc") + take("puzz9.mc1")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::green1, pictures::pink1, pictures::green3, pictures::cluePaper}));
    ASSERT_TRUE(play("click **.[strName=i11]\nexpect label **.gameMc iner1\nclick **.closeBtn\nexpect label **.gameMc main4\n"));
    // The emblems and their numbers give the key; the clue paper has served.
    ASSERT_TRUE(play(go(2) + enter(3) + taps("puzz3", pairTaps()) + "wait 800\n" + take("puzz3.mc") + back()));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::green1, pictures::pink1, pictures::green3, pictures::key}));
    // The key opens the hall's door on the study.
    ASSERT_TRUE(play(go(1) + use(pictures::key, "doorMc", 800) + "expect label **.gameMc main3\n"));
    ASSERT_TRUE(play(enter(25) + back() + enter(7) + dials("puzz7", answerOf("puzz7")) + "wait 400\n" + take("puzz7.mc") +
                     back() + enter(8) + "click **.puzz8\nwait 400\n" + take("puzz8.mc") + back()));
    // The music room: the drawers and the twelve buttons' order.
    ASSERT_TRUE(play(go(1) + go(2) + go(4) + go(5) + enter(11) + "click **.puzz11\nwait 400\n" + take("puzz11.mc") + back() +
                     enter(12) + back()));
    // The games room: the yellow safe's code, then the tokens home carry the player on.
    ASSERT_TRUE(play(go(6) + enter(13) + back() + enter(14) + slideMoves("puzz14", slideSolution()) +
                     "expect label **.gameMc main8\n"));
    ASSERT_TRUE(play(enter(16) + taps("puzz16", sequenceTaps()) + "wait 700\n" + take("puzz16.mc") + back()));
    // Back in the games room the solved board carries the player on once more, then stays.
    ASSERT_TRUE(play("click **.main6\nexpect label **.gameMc main8\n" + go(6) + "click **.zoom14\nexpect label **.gameMc main6\n"));
    // The gallery's two pictures, the statue, the yellow safe.
    ASSERT_TRUE(play(go(7) + enter(15) + back() + go(9) + dials("statue", answerOf("statue")) + "wait 400\n" +
                     take("statue.mc")));
    ASSERT_TRUE(play(go(10) + go(11) + enter(18) + dials("puzz18", answerOf("puzz18")) + "wait 600\n" +
                     "expect label **.gameMc main11\n" + take("puzz18.mc")));
    std::vector<int> buttons = {pictures::green1, pictures::pink1, pictures::green3, pictures::green2, pictures::pink2,
                                pictures::pink3, pictures::blue1, pictures::blue2, pictures::pink4};
    EXPECT_EQ(bar(), buttons);
    // The nine buttons fill the colour board; then its colour rows change places.
    std::string drops = enter(19);
    for (int b : buttons) drops += use(b, "puzz19");
    ASSERT_TRUE(play(drops + "wait 600\nexpect frame **.puzz19 2\n"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    EXPECT_TRUE(flag("albtn_hit"));
    ASSERT_TRUE(play(colourMoves("puzz19", colourSolution()) + "wait 600\nexpect label **.gameMc main11\n"));
    std::int32_t played = level().timeCount;
    ASSERT_TRUE(play("wait 1000"));
    ASSERT_TRUE(escaped(played));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level9Walk, ResumesAfterTheDoorWithoutMovingAgain) {
    ASSERT_TRUE(startAt("main1", {pictures::blue2, pictures::key}, {"brownkey", "bluebtn2", "button_hit1", "puzzlesolved33"}));
    ASSERT_TRUE(play(use(pictures::key, "doorMc", 800) + "expect label **.gameMc main3\n" + go(1)));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "main1");
    EXPECT_TRUE(file->value("puzzlesolved27").asBool());

    ASSERT_TRUE(comeBackTo("main1"));
    ASSERT_TRUE(play("expect frame **.doorMc 6\nwait 800\nexpect label **.gameMc main1"));
    EXPECT_TRUE(flag("key_hit") && flag("button_hit1") && !flag("button_hit2"));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::blue2}));
    // The board still shows its first slot filled; the door leads through by a tap.
    ASSERT_TRUE(play(go(12) + go(11) + enter(19) + "expect frame **.puzz19.b1 6\nexpect frame **.puzz19.b2 1\n" + back() +
                     go(12) + go(1) + "click **.doorMc.main3\nexpect label **.gameMc main3"));
}

}  // namespace
}  // namespace l9test

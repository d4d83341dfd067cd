// Level 12 from its title to "cong" by what a player does: each room's puzzles in the order
// their clues come, the boards solved by the shortest ways the level's own rules allow; and a
// save and resume in the workshop.
#include <string>
#include <vector>

#include "levelselect/constants.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"
#include "platform/services/services.h"
#include "tests/escape12/support.h"
#include "tests/support/walkthrough.h"

namespace l12test {
namespace {

using namespace levels::escape12;
using namespace lines;

// Level 12 in the whole game, entered from the grid, noting what the level selection showed
// each time the rating prompt came up.
class Level12Walk : public testsupport::LevelWalkthrough<levels::Escape12> {
public:
    Level12Walk() : LevelWalkthrough(12) {}

    void SetUp() override {
        LevelWalkthrough::SetUp();
        if (HasFatalFailure()) return;
        auto* services = session->simulatedServices();
        ASSERT_NE(services, nullptr);
        services->log->setTrace([this](const std::string& line) {
            rt::trace::line(line);
            if (line != "rating.prompt") return;
            rt::TextField* info = selection().text("txtInfo");
            infoAtPrompts.push_back(info ? info->text() : "");
        });
    }

    std::vector<std::string> infoAtPrompts;
};

std::string loose(const std::string& zoom, const std::string& clip) { return enter(zoom) + take(clip) + back(); }

// The first room: the stones, the balls and the rod; its way on opens with the slide.
std::string stoneHall() {
    std::string s = loose("zoom1", "m1zm1") + loose("zoom2", "m1zm2") + loose("zoom3", "m1zm3") +
                    loose("zoom7", "m1zm7") + loose("zoom8", "m1zm8");
    s += enter("zoom4") + use(1, "m1zm4", 400) + use(2, "m1zm4", 400) + use(3, "m1zm4", 800) + take("m1zm4.mc") + back();
    s += enter("zoom5") + taps("m1zm5", "n", {1, 1, 1, 2, 3}) + "wait 400\n" + take("m1zm5.mc");
    s += examine(12, "iner1") + close("zoom5") + back();
    s += enter("zoom6") + presses("m1zm6", {2, 1, 2, 2, 2, 1}) + "wait 700\n" + take("m1zm6.mc") + back();
    s += enter("zoom9") + use(17, "m1zm9", 600) + "expect frame **.m1zm9.p1 1\n" + enter("zoom10");
    s += use(5, "m1zm10") + use(6, "m1zm10") + use(4, "m1zm10") + "expect frame **.m1zm10 2\n";
    s += slideMoves() + "wait 400\n" + back() + "expect label **.gameMc zoom9\nexpect frame **.m1zm9.p1 3\n";
    return s + "click **.main2\nexpect label **.gameMc main2\n";
}

// The second room: five buttons for the swap, whose solve opens the way to the workshop.
std::string buttonRoom() {
    std::string s = take("m2mc1");
    s += enter("zoom11") + "click **.m2zm11\nwait 400\n" + take("m2zm11.mc") + back();
    s += loose("zoom13", "m2zm13") + enter("zoom34") + back();
    s += enter("zoom14") + dials("m2zm14", kAnswer14) + "wait 600\n" + take("m2zm14.mc") + back();
    s += enter("zoom15") + back() + enter("zoom16") + dials("m2zm16", kAnswer16) + "wait 600\n" + take("m2zm16.mc") + back();
    s += enter("zoom17");
    for (int b = 7; b <= 11; ++b) s += use(b, "m2zm17");
    s += "expect frame **.m2zm17 2\n" + swapMoves() + "wait 400\nexpect label **.gameMc main2\n";
    return s + "click **.dmain3\nexpect label **.gameMc main3\n";
}

// The workshop: each sequence waits for the paper or mask the one before gave.
std::string workshop() {
    std::string s = enter("zoom19") + dials("m3zm19", kAnswer19) + "wait 600\n" + back();
    s += enter("zoom20") + dials("m3zm20", kAnswer20) + "wait 600\n" + take("m3zm20.mc");
    s += examine(13, "iner2") + close("zoom20") + back();
    s += enter("zoom18") + presses("m3zm18", {2, 2, 2, 1, 1, 2, 2}, 700) + "wait 600\n" + take("m3zm18.a1.mc");
    s += examine(15, "iner3") + "click **.iner3mc\nwait 400\n" + close("zoom18") + back();
    s += enter("zoom23") + presses("m3zm23", {1, 2, 3, 4, 5}) + "wait 700\n" + take("m3zm23.mc") + back();
    s += enter("zoom24") + use(18, "m3zm24", 600) + take("m3zm24.mc");
    s += examine(14, "iner4") + close("zoom24") + back();
    s += enter("zoom25") + presses("m3zm25", {1, 2, 3, 4, 5, 6}) + "wait 700\n" + take("m3zm25.mc");
    s += examine(16, "iner5") + "click **.iner5mc\nwait 400\n" + close("zoom25") + back();
    s += enter("zoom26") + presses("m3zm26", {2, 2, 1, 2, 1}) + "wait 700\n" + back();
    s += enter("zoom27") + dials("m3zm27", kAnswer27) + "wait 600\n" + take("m3zm27.mc") + back();
    s += enter("zoom28") + use(19, "m3zm28", 600);
    return s + "click **.main4\nexpect label **.gameMc main4\n";
}

TEST_F(Level12Walk, PlaysFromTheTitleToTheEscape) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play(stoneHall()));
    EXPECT_TRUE(flag("puzzlesolved17") && flag("puzzlesolved21") && flag("puzzlesolved8"));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    ASSERT_TRUE(play(buttonRoom()));
    EXPECT_TRUE(flag("puzzlesolved18"));
    ASSERT_TRUE(play(workshop()));
    EXPECT_EQ(bar(), (std::vector<int>{}));
    for (const char* f : {"puzzlesolved4", "puzzlesolved5", "puzzlesolved15", "puzzlesolved19", "puzzlesolved10",
                          "puzzlesolved11", "puzzlesolved6", "i19_hit"})
        EXPECT_TRUE(flag(f)) << f;
    // The gate: the drawing and the ring stay shut until the man has turned the wheel.
    ASSERT_TRUE(play("click **.zoom32\nexpect label **.gameMc main4\n"));
    ASSERT_TRUE(play(enter("zoom29") + back() + enter("zoom30") + dials("m4zm30", kAnswer30) + "wait 600\n" +
                     take("m4zm30.mc") + back()));
    ASSERT_TRUE(play(enter("zoom31") + use(20, "m4zm31", 600) + "expect label **.gameMc main4\nwait 600\n"));
    EXPECT_TRUE(flag("puzzlesolved16"));
    ASSERT_TRUE(play("click **.m4man\nwait 600\nexpect hidden **.m4man\n"));
    EXPECT_TRUE(flag("puzzlesolved25"));
    ASSERT_TRUE(play(enter("zoom32") + back() + enter("zoom33") + ringMoves() + "wait 300\n"));
    EXPECT_TRUE(flag("puzzlesolved20"));
    std::int32_t played = level().timeCount;
    std::size_t prompts = infoAtPrompts.size();
    ASSERT_TRUE(play("wait 1000"));
    ASSERT_EQ(infoAtPrompts.size(), prompts + 1);
    EXPECT_NE(infoAtPrompts.back(), levelselect::kLevelCompleteText) << "the rating prompt comes before the finish is reported";
    // The clock stops when the door has opened, within a second of the ring's solve.
    ASSERT_TRUE(escaped(played, 1));
    ASSERT_TRUE(playedInWindow());
}

TEST_F(Level12Walk, ResumesInTheWorkshopWithItsViewBarAndFlags) {
    writeLevelFile(testsupport::savedGame("main3", {13, 19}, {"puzzlesolved18", "clue8_saw"}, 70));
    ASSERT_TRUE(comeBackTo("main3"));
    ASSERT_TRUE(play(enter("zoom19") + dials("m3zm19", kAnswer19) + "wait 600\n" + back() +
                     "expect label **.gameMc main3"));
    auto file = leaveByHome();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "main3");
    EXPECT_TRUE(file->value("puzzlesolved4").asBool());

    ASSERT_TRUE(comeBackTo("main3"));
    EXPECT_EQ(bar(), (std::vector<int>{13, 19}));
    EXPECT_TRUE(flag("puzzlesolved4") && flag("puzzlesolved18") && flag("clue8_saw"));
    EXPECT_FALSE(flag("puzzlesolved5"));
    EXPECT_GE(level().timeCount, 70);
    auto* lock19 = clip("m3zm19");
    ASSERT_NE(lock19, nullptr);
    EXPECT_EQ(lock19->currentFrame(), lock19->totalFrames()) << "the room shows the open lock";
}

}  // namespace
}  // namespace l12test

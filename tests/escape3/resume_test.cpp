// What Level 3 keeps between runs: a game left by Home right after a symbol board took the
// player to its room, continued in a new session of the game.
#include <set>

#include "tests/escape3/support.h"

namespace l3test {
namespace {

// Values that aren't bools, such as the room name under "labelname", are passed over before flag()
// is asked. Comparing whole sets from two sessions catches a flag gained as well as one lost.
std::set<std::string> setFlags(levels::Escape3& l) {
    std::set<std::string> set;
    for (auto& key : l.sharedobj->keys())
        if (l.sharedobj->value(key).isBool() && l.flag(key)) set.insert(key);
    return set;
}

TEST_F(Level3Test, HomeAfterTheBoardMovedThePlayerThenContinueInTheSameStateWithoutMovingAgain) {
    // Object 20 is not used on the board, so it must outlast the four symbols. With an empty bar,
    // a resume that lost the bar's contents would still pass.
    ASSERT_TRUE(startAt("zoom24", {5, 6, 7, 8, 20},
                        {"symbol1_taken", "symbol2_taken", "symbol3_taken", "symbol4_taken", "coin_taken"}));
    ASSERT_TRUE(play(lines::use(5, "m2zm24") + lines::use(6, "m2zm24") + lines::use(7, "m2zm24") +
                     lines::use(8, "m2zm24") + "wait 400\nexpect label **.gameMc main2"));
    const auto barBefore = bar();
    const auto flagsBefore = setFlags(level());
    EXPECT_EQ(barBefore, (std::vector<int>{20}));
    for (auto* f : {"i5_hit", "i8_hit", "puzzlesolved12", "puzzlesolved27"}) EXPECT_TRUE(flagsBefore.count(f)) << f;
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("labelname").asString(), "main2");
    EXPECT_TRUE(file->value("puzzlesolved27").asBool());
    // These flags were not raised in this game, and the file must lack their keys altogether, not
    // hold them as false.
    for (auto* never : {"lamb_click", "puzzlesolved3", "puzzlesolved29", "clue10_saw", "i13_hit"})
        EXPECT_FALSE(file->has(never)) << never;

    restart();
    ASSERT_TRUE(play("wait 400\nexpect visible **.btnContinue\nclick **.btnContinue"));
    EXPECT_EQ(view(), "main2");
    EXPECT_EQ(bar(), barBefore);
    EXPECT_EQ(setFlags(level()), flagsBefore);
    EXPECT_EQ(clip("m2leader")->currentFrame(), clip("m2leader")->totalFrames());
    // The board is full by now, yet opening its close-up must not send the player back to main2 as
    // the last symbol did.
    ASSERT_TRUE(play("click **.gameMc.zoom24\nwait 400\nexpect label **.gameMc zoom24"));
    EXPECT_EQ(clip("m2zm24.a4")->currentFrame(), clip("m2zm24.a4")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Level3Test, AFileWithoutTheSavedMarkRestoresNothing) {
    auto file = testsupport::savedGame("zoom20", {13}, {"puzzlesolved24", "remote_taken"});
    // Only this value differs from what savedGame built, so the hidden button, the unset flag and
    // the start in main1 all hang on it.
    file->set("saved", "no");
    writeLevelFile(file);
    restart();
    ASSERT_TRUE(play("wait 400\nexpect hidden **.btnContinue"));
    EXPECT_FALSE(flag("puzzlesolved24"));
    EXPECT_EQ(level().currentlabel, "main1");
}

}  // namespace
}  // namespace l3test

// The first level played from the game's title to its finish by a player: every object
// collected, every puzzle solved by clicks and drags at on-screen positions.
#include <utility>

#include "platform/runtime/runtime.h"
#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

TEST_F(Level1, WalkthroughFromTheTitleToTheFinish) {
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(playFromTitle());

    ASSERT_TRUE(play(walkthrough::room1())) << "room 1";
    EXPECT_EQ(view(), "main2");
    EXPECT_TRUE(bar().empty());
    ASSERT_TRUE(play(walkthrough::room2())) << "room 2";
    EXPECT_EQ(view(), "main3");
    ASSERT_TRUE(play(walkthrough::room3())) << "room 3";
    EXPECT_EQ(view(), "main4");
    ASSERT_TRUE(play(walkthrough::room4())) << "room 4";
    EXPECT_EQ(view(), "main5");
    ASSERT_TRUE(play(walkthrough::toTheLastPuzzle())) << "back to room 2";

    // Every object was taken, and every puzzle solved but the last.
    for (auto& o : levels::Escape1::objects()) EXPECT_TRUE(flag(o.takenFlag)) << o.takenFlag;
    for (int p : {3, 10, 12, 14, 16, 18, 21, 22, 25, 26, 27, 29, 30, 32, 34, 36, 39, 40})
        EXPECT_TRUE(flag("puzzlesolved" + std::to_string(p))) << p;
    EXPECT_TRUE(bar().empty());

    ASSERT_TRUE(play(walkthrough::lastPuzzle())) << "the tiled wall";
    ASSERT_TRUE(play("wait 600\nclick L.mc42.button"));
    // The figure walks off, the closing close-up plays, and the level finishes.
    std::int32_t seconds = level()->timeCount;
    for (int frame = 0; frame < 200 && view() != "cong"; ++frame) {
        seconds = level()->timeCount;
        ASSERT_TRUE(play("wait 33"));
    }
    ASSERT_EQ(view(), "cong");
    // No go-to missed its label and the art held every frame fact.
    for (auto& line : rt::trace::recent()) {
        EXPECT_EQ(line.find("no label"), std::string::npos) << line;
        EXPECT_EQ(line.find("Escape1 art"), std::string::npos) << line;
    }
    // The score, the emptied level file, and a title without Continue.
    ASSERT_TRUE(escaped(seconds, 1));
    ASSERT_TRUE(playedInWindow());
}

}  // namespace
}  // namespace level1test

// Level 6's coin stack, its uses, its boards and its exit, each on a saved game that stands
// where the case begins: the stack's arrival, compaction and hand-over, the table of uses
// (right object, wrong state, wrong object, wrong view), boards reaching their goal without
// their clue, the ball box found full, counters that disagree with the coins, and the exit
// left and resumed.
#include <functional>
#include <utility>

#include "tests/escape6/walkthrough.h"

namespace l6test {
namespace {

using namespace levels::escape6;

// The flags of n coins taken, the last of the table first (the boxes' coins come last).
std::vector<std::string> coins(int n) {
    // Counts back from the end of the table: coins(2) is its last two flags and coins(0) is empty.
    // A count above the table's size would start before its first entry, so n must stay within it.
    return {kCoinFlags.end() - n, kCoinFlags.end()};
}

// The first list arrives as a copy and is the one extended, so the caller's lists stay as they
// were. Duplicates are kept.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The stored count and the stack's slot.
std::function<void(amf3::Object&)> counters(amf3::Value count, std::string slot) {
    // Both values are captured by copy because the function runs later, when the save is built,
    // after these parameters are gone. The count is a raw value so that a case can store a number
    // or unreadable text as well as a digit string.
    return [count, slot](amf3::Object& o) {
        o.set("coincount", count);
        o.set("Strcount", slot);
    };
}

// ---- the stack -------------------------------------------------------------------------------

TEST_F(Level6Test, HomeKeepsTheStackBehindSingleObjectsAndTheNextCoinJoinsIt) {
    ASSERT_TRUE(playToFirstRoom());
    // Three pick-ups give only two pictures: both coins share slot 2, whose text is their count.
    ASSERT_TRUE(play("click **.door\nwait 400\n" + lines::take("door.mc") + lines::take("mc2") + lines::take("mc3")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::brownBall, pictures::coin}));
    EXPECT_EQ(slotText(2), "2");
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value("coincount").asString(), "2");
    EXPECT_EQ(file->value("Strcount").asString(), "2");

    // From here on the bar, the counters and the flags have to come back out of the save. The
    // third coin then has to raise slot 2 from "2" to "3" and add no second coin picture.
    restart();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc main1\nexpect hidden **.mc2"));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::brownBall, pictures::coin}));
    EXPECT_EQ(level().coincount(), 2);
    EXPECT_EQ(level().Strcount(), "2");
    EXPECT_EQ(slotText(2), "2");
    EXPECT_TRUE(flag("coin12") && flag("coin18") && flag("brownball_taken"));
    ASSERT_TRUE(play(walkthrough::coinBox(5, "m1zm5")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::brownBall, pictures::coin}));
    EXPECT_EQ(slotText(2), "3");
}

TEST_F(Level6Test, TheFirstCoinFixesTheStackAfterTheObjectsBeforeIt) {
    // The key and the spanner hold slots 1 and 2, so the first coin opens the stack in slot 3 with
    // the text "1".
    ASSERT_TRUE(startAt("zoom5", {pictures::key, pictures::spanner}, {"key_taken", "spaner_taken"}));
    ASSERT_TRUE(play("click **.m1zm5\nwait 400\n" + lines::take("m1zm5.mc")));
    EXPECT_EQ(level().Strcount(), "3");
    EXPECT_EQ(slotText(3), "1");
    EXPECT_EQ(level().stored("coincount").asString(), "1");
    // The box shuts once its coin is gone, and stays shut.
    ASSERT_TRUE(play("expect frame **.m1zm5 11\nclick **.downbtn\nclick **.zoom5\nexpect frame **.m1zm5 1"));
    // On return the box shows frame 1 again, so the frame alone doesn't tell an emptied box from a
    // full one. The disarmed hotspot does.
    EXPECT_FALSE(level().hotspotArmed(clip("m1zm5")));
}

TEST_F(Level6Test, AnObjectUsedBelowTheStackMovesItDownWithItsCount) {
    // The save puts the screwdriver in slot 1 and five coins in slot 2, with counters that agree.
    // Spending the screwdriver empties slot 1, the stack drops into it, and the slot number must
    // go from "2" to "1" both in play and in the store.
    ASSERT_TRUE(startAt("zoom20", {pictures::screwdriver, pictures::coin}, plus(coins(5), {"screwdriver_taken"}),
                        counters("5", "2")));
    ASSERT_TRUE(play(lines::use(pictures::screwdriver, "m5zm20")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::coin}));
    EXPECT_EQ(level().Strcount(), "1");
    EXPECT_EQ(level().stored("Strcount").asString(), "1");
    EXPECT_EQ(slotText(1), "5");
    // The sixth coin shows that the new slot number is really used: with the old "2" it would miss
    // the stack that now stands in slot 1.
    ASSERT_TRUE(play(lines::take("m5zm20.mc1")));
    EXPECT_EQ(bar(), (std::vector<int>{pictures::coin}));
    EXPECT_EQ(slotText(1), "6");
}

TEST_F(Level6Test, TheManTakesTheStackOnlyWholeAndAtRest) {
    struct Case {
        const char* name;
        int coins;
        std::string before;  // driver lines just before the drop
        bool taken;
    };
    // The first row fails on the count alone and the second on the man's state alone, since the
    // tap on k1 just before the drop sets him waving. Only the third row meets both conditions.
    const Case cases[] = {
        {"nineteen coins", 19, "", false},
        {"twenty while he waves", 20, "click **.m2man.k1\n", false},
        {"twenty at rest", 20, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row begins from a save of its own, so a hand-over in one can't leak into the next.
        // The stored count always matches the number of coin flags, which keeps recounting out of
        // this test.
        ASSERT_TRUE(startAt("main2", {pictures::coin}, coins(c.coins), counters(std::to_string(c.coins), "1")));
        ASSERT_TRUE(play(c.before + lines::use(pictures::coin, "m2man")));
        EXPECT_EQ(flag("i1_hit"), c.taken);
        if (!c.taken) {
            EXPECT_EQ(bar(), (std::vector<int>{pictures::coin}));
            // A refused stack stays in the bar, and the man has to be back on frame 1 after the
            // wait, ready for another try.
            ASSERT_TRUE(play("wait 400\nexpect frame **.m2man 1"));
            continue;
        }
        EXPECT_EQ(bar(), (std::vector<int>{}));
        // Taking the stack leads him to s3, where he offers the button. With the coins gone, the
        // button is then the bar's only picture.
        ASSERT_TRUE(play("expect label **.m2man s3\n" + lines::take("m2man.mc")));
        EXPECT_EQ(bar(), (std::vector<int>{pictures::button}));
        // Later visits find him with the stack handed over.
        ASSERT_TRUE(play("click **.main1\nclick **.main2\nexpect label **.m2man s3\nexpect hidden **.m2man.mc"));
    }
}

// ---- the uses --------------------------------------------------------------------------------

TEST_F(Level6Test, EachUseNeedsItsObjectItsStateAndItsView) {
    struct Case {
        const char* name;
        std::string view;
        std::vector<int> bar;
        std::vector<std::string> flags;
        int object;
        std::string target;
        std::string useFlag;  // set when the use is taken
        bool taken;
    };
    // Neighbouring rows differ in one condition. The key is refused without i6_hit and accepted
    // with it; the crate refuses object 12 and takes 13; the crow bar works in zoom16 but not from
    // main3. The ball row that starts with i3_hit expects that flag to stay set.
    const Case cases[] = {
        {"spanner on the case", "zoom7", {6}, {}, 6, "m2zm7", "i6_hit", true},
        {"key before the spanner", "zoom7", {11}, {}, 11, "m2zm7", "i11_hit", false},
        {"key after the spanner", "zoom7", {11}, {"i6_hit"}, 11, "m2zm7", "i11_hit", true},
        {"screwdriver on the crate", "zoom16", {12}, {}, 12, "m2zm16", "i12_hit", false},
        {"crow bar on the crate", "zoom16", {13}, {}, 13, "m2zm16", "i13_hit", true},
        {"crow bar in the room", "main3", {13}, {}, 13, "m2zm16", "i13_hit", false},
        {"button on the unsolved panel", "zoom1", {14}, {}, 14, "m1zm1", "i14_hit", false},
        {"pink ball anywhere on the box", "zoom8", {3}, {}, 3, "m2zm8.a1", "i3_hit", true},
        {"pink ball once more", "zoom8", {3}, {"i3_hit"}, 3, "m2zm8", "i3_hit", true},
        {"clue paper on the grate", "zoom20", {9}, {}, 9, "m5zm20", "i9_hit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(startAt(c.view, c.bar, c.flags));
        ASSERT_TRUE(play(lines::use(c.object, c.target)));
        EXPECT_EQ(flag(c.useFlag), c.taken);
        // A use taken from a save without flags must leave the bar empty, as with the spanner on
        // the case. For a taken use that starts with flags the bar's content is left open, and a
        // refused use must leave the bar as it was, which the next line checks.
        EXPECT_EQ(bar().empty(), c.taken && c.flags.empty() ? true : bar().empty());
        if (!c.taken) { EXPECT_EQ(bar(), c.bar); }
    }
}

TEST_F(Level6Test, TheBallsGoIntoTheirOwnSlotsWhereverDropped) {
    ASSERT_TRUE(startAt("zoom8", {pictures::pinkBall, pictures::yellowBall}));
    // The ball decides the slot, not the drop point: pink dropped on a1 fills a4 and leaves a1 on
    // frame 1, then yellow dropped on a4 fills a1.
    ASSERT_TRUE(play(lines::use(pictures::pinkBall, "m2zm8.a1") + "expect frame **.m2zm8.a4 5\nexpect frame **.m2zm8.a1 1"));
    ASSERT_TRUE(play(lines::use(pictures::yellowBall, "m2zm8.a4") + "expect frame **.m2zm8.a1 5"));
    // Two balls of the four don't solve the box.
    EXPECT_FALSE(flag("puzzlesolved13"));
}

// ---- the boards ----------------------------------------------------------------------------------

TEST_F(Level6Test, ABoardAtItsGoalWithoutItsClueStaysMovable) {
    struct Case {
        const char* view;
        const char* board;
        const std::vector<int>* taps;
        const char* clue;
        const char* solved;
        const char* lands;
    };
    const Case cases[] = {
        {"zoom12", "m3zm12", &walkthrough::kTaps4x4, "clue9_saw", "puzzlesolved26", "main3"},
        {"zoom19", "m5zm19", &walkthrough::kTapsSix, "clue1_saw", "puzzlesolved25", "main5"},
    };
    // The same taps run twice per board. Without the clue flag they reach the goal, but the view
    // stays and the solved flag remains unset; with it they set the flag and move play to the room
    // in "lands".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(startAt(c.view));
        ASSERT_TRUE(play(lines::slides(c.board, *c.taps) + "expect label **.gameMc " + c.view));
        EXPECT_FALSE(flag(c.solved));
        // Still movable: the last tile goes back into the gap.
        int last = c.taps->back();
        // A tap names a cell, not a picture. After a last tap on cell 16 the gap is at 16 and the
        // moved picture lies in 15, so 15 is the cell to tap back; the six-tile board uses cell 6.
        // If a table of taps ends elsewhere, this choice has to change with it.
        ASSERT_TRUE(play(lines::slides(c.board, {last == 16 ? 15 : 6})));
        EXPECT_EQ(level().pickedTile(c.board), 0);
        ASSERT_TRUE(startAt(c.view, {}, {c.clue}));
        ASSERT_TRUE(play(lines::slides(c.board, *c.taps) + "expect label **.gameMc " + c.lands));
        EXPECT_TRUE(flag(c.solved));
    }
}

// A room's copy of a board shows its tiles as its close-up lays them out (every visit starts
// from the start layout), and once solved, the solved board.
TEST_F(Level6Test, TheRoomsBoardsShowTheirCloseUpsLayout) {
    struct Case {
        const char* room;
        const char* board;
        const Board* layout;
        const char* solved;
    };
    const Case cases[] = {{"main3", "m3zm12", &kBoard4x4, "puzzlesolved26"}, {"main5", "m5zm19", &kBoardSix, "puzzlesolved25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        ASSERT_TRUE(startAt(c.room));
        // Cells are named from i1 while the layout counts from 0, so i1 is compared with start[0].
        // A cell's frame number is the picture it shows.
        for (int k = 1; k <= c.layout->cells; ++k)
            EXPECT_EQ(clip(std::string(c.board) + ".i" + std::to_string(k))->currentFrame(),
                      c.layout->start[static_cast<std::size_t>(k - 1)])
                << "tile " << k;
        ASSERT_TRUE(startAt(c.room, {}, {c.solved}));
        // Once solved, the board's own clip moves to frame 2, so the single cells are no longer
        // compared.
        EXPECT_EQ(clip(c.board)->currentFrame(), 2);
    }
}

TEST_F(Level6Test, LeavingTheDoorsPanelBeforeItPlaysKeepsItSolved) {
    ASSERT_TRUE(startAt("zoom1"));
    // The tap on the way back follows the last slide at once, before the panel can play its solved
    // sequence. The 800 ms afterwards give any step left over from the closed view time to do
    // harm, such as leaving input switched off.
    ASSERT_TRUE(play(lines::slides("m1zm1", walkthrough::kTaps3x3) + "click **.downbtn\nwait 800"));
    EXPECT_TRUE(flag("puzzlesolved28"));
    EXPECT_TRUE(level().inputOn());
    // The solved state has to show in both places: on the door in the room, and on the panel when
    // it is opened again.
    ASSERT_TRUE(play("expect label **.gameMc main1\nexpect frame **.m1door.obj1 2\nclick **.zoom1\nexpect label **.m1zm1 s2"));
}

// ---- faults mended -------------------------------------------------------------------------------

TEST_F(Level6Test, FourBallsFoundPlacedMakeTheBoxSolvedAndOfferItsCoin) {
    // The save holds the four placed-ball flags but not puzzlesolved13, a state in which no
    // further drop could complete the box. Loading has to derive the solved flag, in play and in
    // the store.
    ASSERT_TRUE(startAt("main2", {}, {"i2_hit", "i3_hit", "i4_hit", "i5_hit"}));
    EXPECT_TRUE(flag("puzzlesolved13"));
    EXPECT_TRUE(level().stored("puzzlesolved13").asBool());
    ASSERT_TRUE(play("expect frame **.m2zm8 2\n" + lines::take("m2zm8.mc")));
    EXPECT_TRUE(flag("coin9"));
    // With the box solved, a tap on its close-up spot leaves play in main2.
    ASSERT_TRUE(play("click **.zoom8\nexpect label **.gameMc main2"));
}

TEST_F(Level6Test, CountersThatDisagreeWithTheCoinsAreRecounted) {
    struct Case {
        const char* name;
        std::vector<int> bar;
        int coins;
        amf3::Value count;
        std::string slot;
        std::string slotAfter;
    };
    // The coin flags decide, not the stored numbers: "7.5" and "many" both become 2 because two
    // coins are flagged, and "3" becomes 0 because none is. A slot number pointing at the ball in
    // slot 1 is corrected to 2, and without coins it becomes empty.
    const Case cases[] = {
        {"not a whole number", {5, 1}, 2, amf3::Value("7.5"), "2", "2"},
        {"a number, not text", {5, 1}, 2, amf3::Value(2), "2", "2"},
        {"garbage and a slot of another object", {5, 1}, 2, amf3::Value("many"), "1", "2"},
        {"a count without coins", {5}, 0, amf3::Value("3"), "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(startAt("main1", c.bar, plus(coins(c.coins), {"brownball_taken"}), counters(c.count, c.slot)));
        EXPECT_EQ(level().coincount(), c.coins);
        EXPECT_EQ(level().stored("coincount").asString(), std::to_string(c.coins));
        EXPECT_EQ(level().Strcount(), c.slotAfter);
        EXPECT_EQ(level().stored("Strcount").asString(), c.slotAfter);
        // The empty slot number has to be skipped, since std::stoi throws on an empty string.
        if (!c.slotAfter.empty()) { EXPECT_EQ(slotText(std::stoi(c.slotAfter)), std::to_string(c.coins)); }
        // The next coin joins the stack, never another object's slot.
        ASSERT_TRUE(play(walkthrough::coinBox(5, "m1zm5")));
        EXPECT_EQ(bar(), (std::vector<int>{pictures::brownBall, pictures::coin}));
        // With no coins before, this one opens slot 2 with "1"; with two before, the text there
        // goes to "3".
        EXPECT_EQ(slotText(2), std::to_string(c.coins + 1));
    }
}

// Continue keeps the stack's values as play last wrote them: no count before the first coin,
// and the stack's old slot number once the man has it.
TEST_F(Level6Test, TheStacksSavedValuesOutliveContinue) {
    struct Case {
        const char* name;
        std::string view;
        std::vector<int> bar;
        std::vector<std::string> flags;
        std::function<void(amf3::Object&)> edit;
        std::string steps;
        const char* key;
        const char* kept;  // null: absent
    };
    // The first row has no coin, so no count may be written for it. In the second the man takes
    // all twenty coins, yet the stored slot number stays "2" although no stack stands there any
    // more.
    const Case cases[] = {
        {"no count before the first coin", "main1", {pictures::brownBall}, {"brownball_taken"}, {}, "", "coincount",
         nullptr},
        {"the slot number after the hand-over", "main2", {pictures::brownBall, pictures::coin},
         plus(coins(kCoins), {"brownball_taken"}), counters("20", "2"), lines::use(pictures::coin, "m2man"), "Strcount",
         "2"},
    };
    // Succeeds when the key is absent. A key that is present fails the check, and the message
    // gives its value.
    auto keptIn = [](const amf3::Object& o, const char* key) {
        return o.has(key) ? ::testing::AssertionFailure() << key << " is \"" << o.value(key).asString() << "\""
                          : ::testing::AssertionSuccess();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(startAt(c.view, c.bar, c.flags, c.edit));
        ASSERT_TRUE(play(c.steps + "click **.Home_btn"));
        // Run 0 reads what play wrote. Run 1 reads what a Continue followed directly by Home
        // wrote, so a load that tidied these values would show up there.
        for (int run = 0; run < 2; ++run) {
            auto file = readLevelFile();
            ASSERT_NE(file, nullptr);
            if (c.kept) {
                EXPECT_EQ(file->value(c.key).asString(), c.kept) << "run " << run;
            } else {
                EXPECT_TRUE(keptIn(*file, c.key)) << "run " << run;
            }
            restart();
            ASSERT_TRUE(continueGame());
            // Going Home again writes the file that the next run reads.
            ASSERT_TRUE(play("expect label **.gameMc " + c.view + "\nclick **.Home_btn"));
        }
    }
    // The first coin writes the count.
    ASSERT_TRUE(startAt("main1"));
    ASSERT_TRUE(play(lines::take("mc2")));
    EXPECT_EQ(level().stored("coincount").asString(), "1");
    EXPECT_EQ(level().stored("Strcount").asString(), "1");
}

// ---- the zoom3 panel -------------------------------------------------------------------------------

// Before the fourth clue paper was read the buttons do nothing: no hand, no press shown, input
// stays on. Once read, a press shows and holds input off to its end.
TEST_F(Level6Test, TheZoom3ButtonsTakePressesOnlyOnceTheirPaperWasRead) {
    // The loop value is also the expected result: with the paper read there is button mode, a
    // frame past 1 and input held off; unread, none of these.
    for (bool read : {false, true}) {
        SCOPED_TRACE(read ? "paper read" : "paper unread");
        ASSERT_TRUE(startAt("zoom3", {}, read ? std::vector<std::string>{"clue4_saw"} : std::vector<std::string>{}));
        EXPECT_EQ(clip("m1zm3.a1")->buttonMode(), read);
        // 50 ms falls inside the press, while its frames are still running. After 300 ms more both
        // cases must look alike again, on frame 1 with input on.
        ASSERT_TRUE(play("click **.m1zm3.a1\nwait 50"));
        EXPECT_EQ(clip("m1zm3.a1")->currentFrame() > 1, read);
        EXPECT_EQ(level().inputOn(), !read);
        ASSERT_TRUE(play("wait 300\nexpect frame **.m1zm3.a1 1"));
        EXPECT_TRUE(level().inputOn());
    }
}

// ---- the sliding boards ----------------------------------------------------------------------------

// A tile takes half a second into the gap, glowing white; meanwhile the board takes no tap, the
// rest of the view stays live, and the pictures change when the tile lands.
TEST_F(Level6Test, ATileTakesHalfASecondIntoTheGapWhileItsBoardTakesNoTap) {
    struct Case {
        const char* view;
        const char* board;
        int tile, gap;  // the first tap of the way through and the gap it moves into
        int next;       // a tile that may move once it landed
    };
    // The gaps 5, 12 and 6 are the empty cells of the start layouts. They have to change together
    // with the layouts and the tap tables.
    const Case cases[] = {
        {"zoom1", "m1zm1", walkthrough::kTaps3x3[0], 5, walkthrough::kTaps3x3[1]},
        {"zoom12", "m3zm12", walkthrough::kTaps4x4[0], 12, walkthrough::kTaps4x4[1]},
        {"zoom19", "m5zm19", walkthrough::kTapsSix[0], 6, walkthrough::kTapsSix[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(startAt(c.view));
        const std::string b = c.board, tile = b + ".i" + std::to_string(c.tile), gap = b + ".i" + std::to_string(c.gap);
        // Both pictures are noted before the tap, because the landing swaps them and the later
        // checks compare crosswise.
        const int tileFrame = clip(tile)->currentFrame(), gapFrame = clip(gap)->currentFrame();
        auto at = [&] { return std::pair{clip(tile)->x(), clip(tile)->y()}; };
        const auto home = at();
        // 250 ms is the middle of the half-second slide. The 350 ms waited further down bring the
        // total to 600 ms, past the landing.
        ASSERT_TRUE(play("click **." + tile + "\nwait 250"));
        ASSERT_EQ(clip(tile)->filters().size(), 1u) << "the moving tile glows";
        EXPECT_EQ(clip(tile)->filters()[0].color, 0xFFFFFFu);
        EXPECT_NE(at(), home) << "on its way";
        EXPECT_EQ(clip(tile)->currentFrame(), tileFrame);
        EXPECT_TRUE(level().inputOn()) << "only the board is closed";
        // The driver line is expected to fail here. The same tap is repeated at the end of the
        // loop and has to succeed, which shows that only the slide was blocking it.
        EXPECT_FALSE(play("click **." + b + ".i" + std::to_string(c.next))) << "no tap lands on the board meanwhile";
        ASSERT_TRUE(play("wait 350"));
        // Cells don't change places for good: the moved clip returns to its home position and the
        // two clips exchange frames. Code that looks up a tile by name therefore always finds the
        // same cell.
        EXPECT_EQ(clip(tile)->currentFrame(), gapFrame);
        EXPECT_EQ(clip(gap)->currentFrame(), tileFrame);
        EXPECT_EQ(at(), home);
        EXPECT_TRUE(clip(tile)->filters().empty());
        ASSERT_TRUE(play("click **." + b + ".i" + std::to_string(c.next)));
    }
}

TEST_F(Level6Test, HomeWhileTheExitStandsOpenFinishesOnContinue) {
    ASSERT_TRUE(startAt("zoom1", {pictures::button}, {"puzzlesolved28", "button_taken"}));
    // The button opens the exit and play returns to main1, where Home interrupts the wait before
    // the finish. The second that follows would let a step still queued run, and none may be
    // pending.
    ASSERT_TRUE(play("expect label **.m1zm1 s2\n" + lines::use(pictures::button, "m1zm1") +
                     "expect label **.gameMc main1\nclick **.Home_btn\nwait 1000"));
    EXPECT_EQ(level().pendingSteps(), 0u);
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    // The use flag and the room in the file are what Continue has to work from when it completes
    // the exit.
    EXPECT_TRUE(file->value("i14_hit").asBool());
    EXPECT_EQ(file->value("labelname").asString(), "main1");

    restart();
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nwait 1500\nexpect label **.gameMc cong"));
    // The selection must hear of the finish exactly once, although the exit was begun in one
    // session and completed in another.
    EXPECT_EQ(shell().selection->finishes, 1);
}

TEST_F(Level6Test, TheExitsWaitLetsTheViewChangeAndStillFinishes) {
    // Both exit flags are already in the save, so the wait begins on arrival, without any use of
    // the button.
    ASSERT_TRUE(startAt("main1", {}, {"puzzlesolved28", "i14_hit"}));
    // The change to zoom4 comes 300 ms into the wait. It must neither be blocked nor cancel the
    // finish, which has to arrive from the close-up too.
    ASSERT_TRUE(play("wait 300\nclick **.zoom4\nexpect label **.gameMc zoom4\nwait 1000\nexpect label **.gameMc cong"));
    // After the finish the level's file no longer holds the exit's use flag, so that flag can't
    // set off the exit again.
    ASSERT_TRUE(play("expect file 917Vantor6.conf i14_hit undefined"));
}

}  // namespace
}  // namespace l6test

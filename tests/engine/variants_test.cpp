// The variation points later levels use: a stacking counter in one slot, spent objects
// dropped when a lock opens, and flights started by a level's own taps.
#include "tests/engine/test_level.h"

#include "platform/runtime/text_field.h"

namespace enginetest {
namespace {

// The ring (picture 6) stacks: every ring goes into one slot that shows the count.
class Stack : public EngineTest {
protected:
    void continueWith(const std::vector<int>& pictures, std::vector<std::pair<std::string, amf3::Value>> keys = {}) {
        auto saved = savedGame("main1", pictures);
        for (auto& [k, v] : keys) saved->set(k, v);
        writeLevelFile(saved);
        restartWith([](TestLevel& l) { l.stack = engine::StackCounter(6, "ringCount"); });
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    }
    // A level's own tap: straight into the flight, as coin taps do.
    void fly(int picture, const std::string& flagName) {
        ASSERT_TRUE(level().clickFunction(picture, flagName));
        ASSERT_TRUE(play("wait 2000"));
    }
    std::string countShown(int slot) {
        auto* t = level().slot(slot)->text("disp.obtxt");
        return t ? t->text() : "<none>";
    }
};

TEST_F(Stack, RingsGatherInTheSlotOfTheFirst) {
    continueWith({2});
    fly(6, "ring1");
    EXPECT_EQ(bar(), (std::vector<int>{2, 6}));
    EXPECT_EQ(level().stack->slot, "2");
    EXPECT_EQ(level().stored("Strcount").asString(), "2");
    EXPECT_EQ(countShown(2), "1");
    fly(4, "gem_taken");  // another object takes the next free slot
    fly(6, "ring2");
    EXPECT_EQ(bar(), (std::vector<int>{2, 6, 4}));
    EXPECT_EQ(countShown(2), "2");
    EXPECT_EQ(level().stored("ringCount").asString(), "2");
    EXPECT_TRUE(level().flag("ring2"));
}

TEST_F(Stack, TheStackFollowsAClosedGapAndLandsThere) {
    continueWith({2, 3, 6, 4}, {{"Strcount", "3"}, {"ringCount", "5"}});
    EXPECT_EQ(countShown(3), "5") << "the count comes back on resume";
    level().visiblefalse(2);
    EXPECT_EQ(level().stack->slot, "2");
    EXPECT_EQ(level().stored("Strcount").asString(), "2");
    EXPECT_EQ(countShown(2), "5");
    fly(6, "ring6");
    EXPECT_EQ(bar(), (std::vector<int>{3, 6, 4}));
    EXPECT_EQ(countShown(2), "6");
}

TEST_F(Stack, ARingLandsOnItsStackEvenWhenTheBarIsFull) {
    continueWith({6}, {{"Strcount", "1"}, {"ringCount", "1"}});
    for (auto& p : level().placed) p = true;
    fly(6, "ring2");
    EXPECT_EQ(countShown(1), "2");
    EXPECT_FALSE(level().clickFunction(4, "gem_taken")) << "anything else finds no slot";
    EXPECT_TRUE(level().inputOn());
}

// The bar, not the file, says where the stack is: a stored slot that names another object (or
// an empty slot) gives way to the visible slot showing the stacking picture.
TEST_F(Stack, AStoredSlotNamingAnotherObjectGivesWayToTheStack) {
    struct Case {
        std::vector<int> bar;
        std::string stored, settled;
    } cases[] = {{{2, 6}, "1", "2"}, {{6, 2}, "2", "1"}, {{2, 6}, "9", "2"}, {{2, 4}, "2", ""}, {{6}, "1", "1"}};
    for (auto& c : cases) {
        continueWith(c.bar, {{"Strcount", c.stored}, {"ringCount", "3"}});
        EXPECT_EQ(level().stack->slot, c.settled) << "stored " << c.stored;
        EXPECT_EQ(level().stored("Strcount").asString(), c.settled) << "written back";
    }
    continueWith({2, 6}, {{"Strcount", "1"}, {"ringCount", "3"}});
    fly(6, "ring4");
    EXPECT_EQ(bar(), (std::vector<int>{2, 6})) << "the ring joined its stack, not the other object";
    EXPECT_EQ(countShown(2), "4");
}

// With the number of rings and their flags known, a count that makes no sense is counted again.
TEST_F(Stack, ACountThatMakesNoSenseIsCountedFromTheFlags) {
    const amf3::Value bad[] = {amf3::Value(), amf3::Value("x"), amf3::Value("2.5"), amf3::Value(-1.0),
                               amf3::Value("4")};
    for (const auto& v : bad) {
        auto saved = savedGame("main1", {6});
        saved->set("Strcount", "1");
        saved->set("key_taken", true);
        saved->set("gem_taken", true);
        if (!v.isUndefined()) saved->set("ringCount", v);
        writeLevelFile(saved);
        restartWith([](TestLevel& l) {
            l.stack = engine::StackCounter(6, "ringCount");
            l.stack->most = 3;
            l.stack->arrivals = {"key_taken", "paper_taken", "gem_taken"};  // the flags of three rings
        });
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
        EXPECT_EQ(level().stack->count, 2);
        EXPECT_EQ(level().stored("ringCount").asString(), "2");
        EXPECT_EQ(countShown(1), "2");
    }
}

TEST_F(EngineTest, ALockOpeningDropsWhatItSpent) {
    auto saved = savedGame("zoom3", {2, 4, 5});
    saved->set("clue_seen", true);
    writeLevelFile(saved);
    restartWith([](TestLevel& l) { l.spentOnLockOpenForTest() = {{"puzzlesolved1", {4}}, {"lock2_open", {2}}}; });
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    EXPECT_EQ(bar(), (std::vector<int>{2, 4, 5}));
    ASSERT_TRUE(play("click **.lockbox.n1\nclick **.lockbox.n2\nclick **.lockbox.n2"));
    ASSERT_TRUE(play("click **.lockbox.n3\nclick **.lockbox.n3\nclick **.lockbox.n3"));
    EXPECT_EQ(bar(), (std::vector<int>{2, 5})) << "the gem left as the lock opened";
    EXPECT_EQ(records(), (std::vector<int>{2, 5}));
    EXPECT_EQ(clip("lockbox")->currentFrame(), 2) << "after the drop, the lock plays";
}

}  // namespace
}  // namespace enginetest

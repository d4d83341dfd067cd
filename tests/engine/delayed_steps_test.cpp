// Delayed steps of both kinds when the player leaves: a rule step decides whatever view shows
// and runs at once when the level is left (Home, its art taken off, the game quitting), before
// its file is written; a show step, and what a rule shows, happen only where their clip still
// shows, and never leave input off.
#include "tests/engine/test_level.h"

namespace enginetest {
namespace {

// How the player leaves zoom3 while the steps wait, and at what moment after they were set.
// `Removed`: the level's art taken off the stage without Home.
enum class Leave { Stay, Back, Home, HomeThenContinue, HomeThenNextProcess, Removed };

struct LeaveCase {
    const char* name;
    Leave leave;
    int atMs;
};

// The steps set on zoom3's lock box: a rule due at 300 ms that sets another due 300 ms after
// it (the decision, "lock2_open"), a rule due at 450 ms, each with what it shows; and a show
// step at 400 ms.
struct Steps {
    std::string order;  // the rules in the order they ran
    int shown = 0;      // what the rules showed
    int showSteps = 0;  // show steps that ran
};

void setSteps(TestLevel& level, const std::shared_ptr<Steps>& log) {
    std::weak_ptr<TestLevel> weak = std::static_pointer_cast<TestLevel>(level.shared_from_this());
    auto* box = level.artClip("lockbox");
    ASSERT_NE(box, nullptr);
    auto show = [log] { ++log->shown; };
    level.laterRule(
        300, box,
        [weak, log, box, show] {
            log->order += "1";
            if (auto l = weak.lock())
                l->laterRule(
                    300, box,
                    [weak, log] {
                        log->order += "2";
                        if (auto l = weak.lock()) l->setFlag("lock2_open");
                    },
                    show);
        },
        show);
    level.laterRule(450, box, [log] { log->order += "x"; }, show);
    level.later(400, box, [log] { ++log->showSteps; });
}

class LeavingWithStepsPending : public EngineTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithStepsPending, TheRulesDecideAndOnlyTheShownViewShows) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(startAt("zoom3"));
    auto log = std::make_shared<Steps>();
    setSteps(level(), log);
    ASSERT_TRUE(play("wait " + std::to_string(c.atMs)));
    switch (c.leave) {
        case Leave::Stay:
            break;
        case Leave::Back:
            ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main2"));
            break;
        case Leave::Home:
        case Leave::HomeThenContinue:
        case Leave::HomeThenNextProcess:
        case Leave::Removed: {
            if (c.leave == Leave::Removed)
                selection().removeChild(selection().levelClip.get());
            else
                ASSERT_TRUE(play("click **.Home_btn"));
            EXPECT_EQ(log->order, "1x2") << "at once, in the order they were due";
            auto file = readLevelFile();
            ASSERT_TRUE(file);
            EXPECT_TRUE(file->value("lock2_open").asBool(false)) << "decided before the file was written";
            EXPECT_EQ(level().pendingSteps(), 0u);
            break;
        }
    }
    ASSERT_TRUE(play("wait 1000"));
    EXPECT_EQ(log->order, "1x2");
    EXPECT_TRUE(flag("lock2_open"));
    // What was shown before the player left, and nothing after.
    const bool stayed = c.leave == Leave::Stay;
    EXPECT_EQ(log->shown, stayed ? 3 : c.atMs >= 450 ? 2 : c.atMs >= 300 ? 1 : 0);
    EXPECT_EQ(log->showSteps, stayed || c.atMs >= 400 ? 1 : 0);
    EXPECT_TRUE(level().inputOn());
    if (c.leave == Leave::HomeThenContinue) {
        selection().enter();
        ASSERT_TRUE(continueGame());
        EXPECT_EQ(view(), "zoom3");
        EXPECT_TRUE(flag("lock2_open"));
    }
    if (c.leave == Leave::HomeThenNextProcess) {
        restart();
        ASSERT_TRUE(continueGame());
        EXPECT_EQ(view(), "zoom3");
        EXPECT_TRUE(flag("lock2_open"));
        EXPECT_TRUE(level().inputOn());
    }
}

const LeaveCase kLeaving[] = {
    {"Stay", Leave::Stay, 0},
    {"BackAt0", Leave::Back, 0},
    {"BackAt350", Leave::Back, 350},
    {"BackAt500", Leave::Back, 500},
    {"HomeAt0", Leave::Home, 0},
    {"HomeAt350", Leave::Home, 350},
    {"HomeAt500", Leave::Home, 500},
    {"HomeThenContinueAt100", Leave::HomeThenContinue, 100},
    {"HomeThenNextProcessAt100", Leave::HomeThenNextProcess, 100},
    {"HomeThenNextProcessAt500", Leave::HomeThenNextProcess, 500},
    {"RemovedAt100", Leave::Removed, 100},
};

INSTANTIATE_TEST_SUITE_P(Moments, LeavingWithStepsPending, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

// Input that a show step switched off comes back on when the step after it is dropped.
TEST_F(EngineTest, AShowStepDroppedAfterInputWentOffSwitchesItOnAgain) {
    ASSERT_TRUE(startAt("zoom3"));
    auto* box = level().artClip("lockbox");
    ASSERT_NE(box, nullptr);
    std::weak_ptr<TestLevel> weak = selection().level;
    int ran = 0;
    level().later(100, box, [weak] {
        if (auto l = weak.lock()) l->enablefalse();
    });
    level().later(500, box, [&ran, weak] {
        ++ran;
        if (auto l = weak.lock()) l->enabletrue();
    });
    ASSERT_TRUE(play("wait 200"));
    EXPECT_FALSE(level().inputOn());
    // With input off the player cannot leave; a carry of the level's takes the view away.
    level().show("main2");
    ASSERT_TRUE(play("wait 500"));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(level().inputOn());
}

// Quitting ends the session, which takes the level's art off the stage: what the pending rules
// decide is written as the game closes.
TEST_F(EngineTest, QuittingWithRulesPendingWritesWhatTheyDecide) {
    ASSERT_TRUE(startAt("zoom3"));
    auto log = std::make_shared<Steps>();
    setSteps(level(), log);
    ASSERT_TRUE(play("wait 100"));
    restart();
    EXPECT_EQ(log->order, "1x2");
    EXPECT_EQ(log->shown, 0);
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("lock2_open").asBool(false));
    ASSERT_TRUE(continueGame());
    EXPECT_EQ(view(), "zoom3");
    EXPECT_TRUE(flag("lock2_open"));
}

// The finish empties the store: nothing pending is decided after it.
TEST_F(EngineTest, TheFinishCancelsStepsOfBothKinds) {
    ASSERT_TRUE(startAt("zoom3"));
    int ran = 0;
    level().laterRule(300, [&ran] { ++ran; });
    level().later(300, [&ran] { ++ran; });
    level().finishLevel(0);
    ASSERT_TRUE(play("wait 600"));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(level().pendingSteps(), 0u);
}

}  // namespace
}  // namespace enginetest


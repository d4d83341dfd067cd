// Level 3's dial locks set before and after their clue, the lock that waits for a tap, and
// the sequence of "zoom30" judged press by press in the level.
#include "tests/escape3/support.h"

namespace l3test {
namespace {

using namespace levels::escape3;

std::string str(std::string_view s) { return std::string(s); }

const Pickup& rewardOf(const Lock& lock) {
    for (auto& p : kPickups)
        if (p.picture == lock.reward) return p;
    throw std::logic_error("no reward");
}

// The tap that shows a lock's dials, for the one lock that waits for it.
std::string uncover(const Lock& lock) { return lock.tapFirst ? "click **." + str(lock.clip) + "\n" : ""; }

TEST_F(Level3Test, EveryLockOpensOnlyWithItsClueAndThenOnTheNextRightTurn) {
    for (auto& lock : kLocks) {
        SCOPED_TRACE(str(lock.clip));
        // Whatever the lock spends is in the bar.
        std::vector<std::string> taken;
        for (int p : lock.spent) taken.push_back(str(kPickups[static_cast<std::size_t>(p - 1)].flag));
        ASSERT_TRUE(startAt(str(lock.view), lock.spent, taken));
        ASSERT_TRUE(play(uncover(lock) + lines::dials(str(lock.clip), lock.answer) + "wait 400"));
        EXPECT_FALSE(flag(str(lock.flag))) << "right dials without the clue open nothing";
        EXPECT_TRUE(level().lockArmed(clip(str(lock.clip))));

        // The clue comes while the lock is armed: the next turn that leaves the dials right
        // opens it (a dial of T frames comes back to its value after T - 1 turns).
        level().setFlag(str(lock.clue));
        std::string turnRound;
        for (int t = 1; t < dialFrames(lock); ++t) turnRound += "click **." + str(lock.clip) + ".n1\n";
        ASSERT_TRUE(play(turnRound + "wait 400"));
        EXPECT_TRUE(flag(str(lock.flag)));
        auto* c = clip(str(lock.clip));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->currentFrame(), c->totalFrames());
        EXPECT_TRUE(level().inputOn());
        if (lock.reward) {
            EXPECT_TRUE(level().pickupArmed(clip(str(lock.clip) + ".mc")));
            EXPECT_EQ(bar(), (std::vector<int>{})) << "spent as the lock stands open";
            ASSERT_TRUE(play(lines::take(str(lock.clip) + ".mc")));
            EXPECT_TRUE(flag(str(rewardOf(lock).flag)));
        }
    }
}

TEST_F(Level3Test, AnOpenLockShowsItselfOpenAndSpendsNothingMoreOnceItsObjectIsTaken) {
    // The remote came back into the bar somehow after the safe gave its frame: it stays.
    ASSERT_TRUE(startAt("zoom18", {13}, {"remote_taken", "puzzlesolved25", "frame1_taken"}));
    EXPECT_EQ(clip("m3zm18")->currentFrame(), clip("m3zm18")->totalFrames());
    EXPECT_FALSE(clip("m3zm18.mc")->visible());
    EXPECT_EQ(bar(), (std::vector<int>{13}));
    // Open, its frame not taken: offered again, the remote spent.
    ASSERT_TRUE(startAt("main3", {13}, {"remote_taken", "puzzlesolved25"}));
    EXPECT_TRUE(level().pickupArmed(clip("m3zm18.mc")));
    EXPECT_EQ(bar(), (std::vector<int>{}));
}

TEST_F(Level3Test, TheWallSafeAsksForATapOnEveryEntryUntilItIsOpen) {
    ASSERT_TRUE(startAt("main2", {}, {"clue6_saw"}));
    EXPECT_EQ(clip("m2zm14")->currentFrame(), 1) << "room 2 shows the wall safe shut";
    ASSERT_TRUE(startAt("zoom14", {}, {"clue6_saw"}));
    ASSERT_TRUE(play("expect frame **.m2zm14 1\nexpect missing **.m2zm14.n1"));
    ASSERT_TRUE(play("click **.m2zm14\nexpect frame **.m2zm14 2\n" + lines::openLock("m2zm14")));
    EXPECT_TRUE(flag("puzzlesolved11"));
    EXPECT_EQ(soundsPlayed().back(), "Esc_slide");
    // Room 2's copy shows it as the close-up left it: open.
    ASSERT_TRUE(play("click **.downbtn\nexpect label **.gameMc main2"));
    EXPECT_EQ(clip("m2zm14")->currentFrame(), clip("m2zm14")->totalFrames());
    // Open, the close-up shows it open at once, as the room does, silently.
    soundsPlayed();
    ASSERT_TRUE(play("click **.gameMc.zoom14\nexpect label **.gameMc zoom14"));
    EXPECT_EQ(clip("m2zm14")->currentFrame(), clip("m2zm14")->totalFrames());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Esc_arrowsnd"})) << "the way in, no slide";
}

TEST_F(Level3Test, TheSequenceJudgesEachPressAndWaitsForItsClue) {
    const std::vector<std::string> answer = {"n1", "n2", "n2", "n1", "n2", "n1", "n2", "n1"};
    auto press = [](const std::vector<std::string>& buttons) {
        std::string s;
        for (auto& b : buttons) s += "click **.m4zm30." + b + "\n";
        return s;
    };
    ASSERT_TRUE(startAt("zoom30"));
    ASSERT_TRUE(play(press({"n1", "n1"})));
    EXPECT_EQ(level().sequenceEntry(), "") << "a wrong press clears the entry";
    ASSERT_TRUE(play(press(answer) + "wait 600"));
    EXPECT_EQ(level().sequenceEntry(), "n1n2n2n1n2n1n2n1");
    EXPECT_FALSE(flag("puzzlesolved21")) << "the whole entry without its clue waits";
    ASSERT_TRUE(play(press({"n1"})));
    EXPECT_EQ(level().sequenceEntry(), "") << "and the next press clears it";

    // With the painting seen, the same entry opens the case.
    ASSERT_TRUE(play("click **.downbtn\nclick **.gameMc.zoom29\nclick **.downbtn\nclick **.gameMc.zoom30\n" +
                     press(answer)));
    EXPECT_TRUE(flag("puzzlesolved21"));
    EXPECT_TRUE(level().inputOn()) << "the case plays 300 ms later";
    ASSERT_TRUE(play("wait 600"));
    EXPECT_EQ(clip("m4zm30")->currentFrame(), clip("m4zm30")->totalFrames());
    EXPECT_TRUE(level().pickupArmed(clip("m4zm30.mc")));
    EXPECT_TRUE(level().inputOn());
}

}  // namespace
}  // namespace l3test

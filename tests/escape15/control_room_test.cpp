// The control room (main3) shows copies of its close-ups' locks and boards, and binds them as
// the close-ups do: both dial locks are armed at once there, and every reward left in them is
// offered at once. Each must keep its own dials, code and object. The copies sit under their
// close-ups' spots, so these tests lift the spots off first: the taps then go through the real
// pointer dispatch to the copies themselves.
#include "levels/escape15/tables.h"
#include "tests/escape15/support.h"

namespace l15test {
namespace {

using namespace levels::escape15;
using namespace lines;

class ControlRoom : public Level15Test {
protected:
    // Resumes in main3 and takes the close-ups' spots out of the pointer's way.
    ::testing::AssertionResult enterWith(const std::vector<std::string>& flags) {
        auto r = resumeAt("main3", {}, flags);
        if (!r) return r;
        int lifted = 0;
        for (int k = 0; k < art().numChildren(); ++k) {
            auto* child = art().childAt(k);
            if (child->name().rfind("zoom", 0) != 0) continue;
            child->setVisible(false);
            ++lifted;
        }
        if (lifted == 0) return ::testing::AssertionFailure() << "main3 shows no close-up spots";
        return ::testing::AssertionSuccess();
    }
    int dialFrame(const std::string& lock, const std::string& prefix, int k) {
        return clip(lock + "." + prefix + std::to_string(k))->currentFrame();
    }
};

// Both locks armed together: a code opens only its own lock, a code on the wrong lock opens
// nothing, and the lock left shut still opens on its own code afterwards.
TEST_F(ControlRoom, EachLockKeepsItsOwnDialsAndCode) {
    const Lock& safe = kLocks[0];
    const Lock& longLock = kLocks[1];
    const std::vector<int> longStart(longLock.answer.begin(), longLock.answer.begin() + 4);
    struct Case {
        const char* name;
        const Lock& turned;  // the lock whose dials are turned
        std::vector<int> to;
        bool safeOpens, longOpens;
    };
    const std::vector<Case> cases = {
        {"the safe's code on the safe", safe, safe.answer, true, false},
        {"the long code on the long lock", longLock, longLock.answer, false, true},
        {"the long code's start on the safe", safe, longStart, false, false},
        {"the safe's code on the long lock's first dials", longLock, safe.answer, false, false},
    };
    for (const auto& c : cases) {
        const Lock& other = &c.turned == &safe ? longLock : safe;
        // The papers seen together and the lit monitor: both clues are there.
        ASSERT_TRUE(enterWith({"clue18_saw", "puzzlesolved22"})) << c.name;
        ASSERT_TRUE(flag(std::string(kMonitorClue))) << c.name;
        ASSERT_TRUE(level().lockArmed(clip("npuzz"))) << c.name;
        ASSERT_TRUE(level().lockArmed(clip("fpuzz"))) << c.name;
        std::string turned = "**." + std::string(c.turned.clip);
        ASSERT_TRUE(play(testsupport::lines::dials(turned, std::string(c.turned.prefix), c.to) + "wait 1200")) << c.name;
        EXPECT_EQ(flag(std::string(safe.flag)), c.safeOpens) << c.name;
        EXPECT_EQ(flag(std::string(longLock.flag)), c.longOpens) << c.name;
        EXPECT_EQ(level().lockArmed(clip("npuzz")), !c.safeOpens) << c.name;
        EXPECT_EQ(level().lockArmed(clip("fpuzz")), !c.longOpens) << c.name;
        EXPECT_TRUE(level().inputOn()) << c.name;
        // The taps turned only the dials tapped: the other lock's stand where the art drew them.
        for (std::size_t k = 1; k <= other.answer.size(); ++k)
            EXPECT_EQ(dialFrame(std::string(other.clip), std::string(other.prefix), int(k)), 1)
                << c.name << ": " << other.prefix << k;
        if (c.safeOpens) {
            // The long lock, still armed, opens on its own code.
            ASSERT_TRUE(play(dials("fpuzz", 1) + "wait 1200")) << c.name;
            EXPECT_TRUE(flag(std::string(longLock.flag))) << c.name;
        }
    }
}

// Every reward left in the room's copies is offered at once, on two channels; each pick-up
// gives its own object alone, whichever was armed first or last.
TEST_F(ControlRoom, EachPickUpGivesOnlyItsOwnObject) {
    ASSERT_TRUE(enterWith({"puzzlesolved10", "puzzcheckfun4", "i15_hit", "puzzlesolved17", "puzzlesolved12",
                           "puzzlesolved22", "puzzlesolved11", "puzzlesolved6"}));
    struct Take {
        std::string path;
        int picture;
    };
    // The first armed on each channel taken first, the last armed last.
    const std::vector<Take> takes = {
        {"npuzz.cd", pictures::cd},           {"fpuzz.ball2", pictures::diamond19},
        {"cpuzz.cluepaper1", pictures::cluepaper1}, {"fpuzz.password1", pictures::password1},
        {"mov_mc.password2", pictures::password2},  {"mov_mc.ball3", pictures::diamond20},
        {"starpuzz.cluepaper3", pictures::cluepaper3}, {"puzz16.cluepaper2", pictures::cluepaper2},
    };
    auto flagOf = [](int picture) {
        for (const auto& o : kOffers)
            if (o.picture == picture) return std::string(o.flag);
        return std::string();
    };
    std::vector<int> expected;
    for (std::size_t k = 0; k < takes.size(); ++k) {
        const Take& t = takes[k];
        ASSERT_TRUE(level().pickupArmed(clip(t.path))) << t.path;
        ASSERT_TRUE(play(take(t.path))) << t.path;
        expected.push_back(t.picture);
        EXPECT_EQ(bar(), expected) << t.path;
        EXPECT_FALSE(clip(t.path)->visible()) << t.path;
        EXPECT_FALSE(level().pickupArmed(clip(t.path))) << t.path;
        for (std::size_t j = 0; j < takes.size(); ++j)
            EXPECT_EQ(flag(flagOf(takes[j].picture)), j <= k) << t.path << " then " << takes[j].path;
    }
    EXPECT_TRUE(level().inputOn());
}

// The same rewards, all taken before: each copy is drawn hidden and none is offered again,
// however often the room shows.
TEST_F(ControlRoom, TakenRewardsAreNotOfferedAgain) {
    const std::vector<std::pair<std::string, int>> copies = {
        {"npuzz.cd", pictures::cd},           {"fpuzz.ball2", pictures::diamond19},
        {"cpuzz.cluepaper1", pictures::cluepaper1}, {"fpuzz.password1", pictures::password1},
        {"mov_mc.password2", pictures::password2},  {"mov_mc.ball3", pictures::diamond20},
        {"starpuzz.cluepaper3", pictures::cluepaper3}, {"puzz16.cluepaper2", pictures::cluepaper2},
    };
    std::vector<std::string> flags = {"puzzlesolved10", "puzzcheckfun4", "i15_hit", "puzzlesolved17",
                                      "puzzlesolved12", "puzzlesolved22", "puzzlesolved11", "puzzlesolved6"};
    for (const auto& o : kOffers)
        for (const auto& [path, picture] : copies)
            if (o.picture == picture) flags.push_back(std::string(o.flag));
    ASSERT_TRUE(enterWith(flags));
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        for (const auto& [path, picture] : copies) {
            auto* copy = clip(path);
            ASSERT_NE(copy, nullptr) << path;
            EXPECT_FALSE(copy->visible()) << path;
            EXPECT_FALSE(level().pickupArmed(copy)) << path;
        }
        level().show("main2");
        level().show("main3");
    }
}

}  // namespace
}  // namespace l15test

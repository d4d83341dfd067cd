// The levels a check still finds at fault while their art is being mended: each check keeps a
// table of them. A listed level's faults are shown as a skip, so the suite stays green and they
// stay in sight; a listed level that shows none fails, so a table never hides a level that now
// follows the rule; any other level must show none.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arttest {

// The last statement of a check's test: `listed` says whether `who` is on the check's table.
inline void expectNoFaultsUnlessStillToDo(const std::vector<std::string>& faults, bool listed, const std::string& who) {
    if (!listed) {
        EXPECT_EQ(faults, std::vector<std::string>{});
        return;
    }
    if (faults.empty()) {
        ADD_FAILURE() << who << " follows the rule now: take it off the check's table";
        return;
    }
    GTEST_SKIP() << who << " still to do: " << ::testing::PrintToString(faults);
}

}  // namespace arttest

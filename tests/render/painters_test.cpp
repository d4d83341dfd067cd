#include "platform/render/painters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace rt {
namespace {

// Every piece runs exactly once and all have run when runAll returns, round after round
// (a lost wake-up would hang here, a piece run twice or late would show in the counts).
TEST(Painters, EveryPieceRunsOnceBeforeTheRoundEnds) {
    struct Case {
        int helpers;
        int pieces;
    };
    const Case cases[] = {{0, 5}, {1, 1}, {1, 7}, {3, 0}, {3, 2}, {3, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.helpers << " helpers, " << c.pieces << " pieces");
        Painters painters(c.helpers);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.pieces));
        std::vector<std::function<void()>> work;
        for (auto& r : runs) work.emplace_back([&r] { r.fetch_add(1); });
        for (int round = 1; round <= 200; ++round) {
            painters.runAll(work);
            int wrong = 0;
            for (auto& r : runs) wrong += r.load() != round;
            ASSERT_EQ(wrong, 0) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace rt

// The frame facts of the "Escape13" art that the level's scripts rely on: lock 4 on the wheels'
// board's second frame, the balls' three stages, the flower pot's frames, the slots, the ways
// between the rooms and each code's clue in its own view.
#include <gtest/gtest.h>

#include "levels/escape13/escape13.h"
#include "levels/escape13/tables.h"
#include "levels/level_movie.h"
#include "platform/runtime/movie.h"
#include "tests/support/movie_reading.h"

namespace l13test {
namespace {

using namespace levels::escape13;

// The base takes this class as its template argument, and the friend line lets it reach the
// protected members here.
class Level13Art : public testsupport::MovieReading<Level13Art> {
protected:
    friend MovieReading;
    static constexpr const char* kGameMc = "Escape13.gameMc";
    // Runs once before the suite's first test, so all tests read the same loaded movie.
    static void SetUpTestSuite() { movie_ = art::levelMovie<13>(); }

    // The code has to appear as one unbroken run in the form spaced() gives it; the same digits
    // scattered through the text don't count.
    static bool has(const std::string& text, const std::vector<int>& code) {
        return text.find(spaced(code)) != std::string::npos;
    }
};

TEST_F(Level13Art, LockFourWaitsOnTheSecondFrameOfTheWheelsBoardWithItsCode) {
    // The names n1 to n3 serve twice on this board: slots on frame 1, dials on kLock4Frame. Each
    // lookup must therefore name its frame.
    const rt::ClipDef& board = clipIn("zoom23", "zm23_mc");
    for (int k = 1; k <= 3; ++k) {
        auto* slot = child(board, "n" + std::to_string(k), 1);
        ASSERT_NE(slot, nullptr) << k;
        // A filled slot is told from an empty one by standing past frame 1, so one frame would not
        // do.
        EXPECT_GE(slot->frames, 2);
    }
    for (int k = 1; k <= 4; ++k) {
        auto* dial = child(board, "n" + std::to_string(k), kLock4Frame);
        ASSERT_NE(dial, nullptr) << k;
        // Dials count from 1 and the answer from 0, hence k - 1. The comparison is strict: a digit
        // of 7 needs a dial of at least 8 frames.
        EXPECT_GT(dial->frames, kAnswer23[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_TRUE(has(textOn(board, kLock4Frame), kAnswer23));
    EXPECT_GT(board.frameOfLabel("a1"), kLock4Frame);
    // The last frame is where the opened board comes to rest, so "oc" has to be there to be taken.
    EXPECT_NE(child(board, "oc", board.frames), nullptr);
}

TEST_F(Level13Art, TheBallsArePlacedThenTappedThenRunToTheLastLocksCode) {
    const rt::ClipDef& board = clipIn("zoom34", "zm34_mc");
    EXPECT_GE(board.frames, kBallsRunFrom);
    EXPECT_NE(child(board, "hit", 1), nullptr);
    for (int k = 1; k <= kBalls; ++k) {
        std::string ball = "n" + std::to_string(k);
        EXPECT_NE(child(board, ball, 1), nullptr) << ball;
        auto* tapped = child(board, ball, kBallsTapFrame);
        ASSERT_NE(tapped, nullptr) << ball;
        // A tapped ball rests on its last frame. With a single frame, tapped and untapped balls
        // could not be told apart when the view shows again.
        EXPECT_GE(tapped->frames, 2);
    }
    // Read from the last frame because the code need only be visible once the balls' run has
    // ended.
    EXPECT_TRUE(has(textOn(board, board.frames), kAnswer35));
}

TEST_F(Level13Art, ThePotHasItsPiecesItsTwoRestsAndTheFirstLocksCode) {
    const rt::ClipDef& pot = clipIn("iner1", "in1_mc");
    EXPECT_GE(pot.frames, pot::jarFrom);
    // An exact match, unlike the check above: the level's own frame count has to change together
    // with the art.
    EXPECT_EQ(pot.frames, pot::frames);
    for (int k = 1; k <= kPotPieces; ++k) EXPECT_NE(child(pot, "n" + std::to_string(k), pot::pieces), nullptr) << k;
    for (int f : {pot::whole, pot::rest}) EXPECT_NE(child(pot, "hit", f), nullptr) << f;
    // The pot refuses seeds while it is in pieces, so "hit" must be missing here and present on
    // both resting frames.
    EXPECT_EQ(child(pot, "hit", pot::pieces), nullptr);
    EXPECT_TRUE(has(textOn(pot, pot::frames), kAnswer1));
}

// A slot is empty on frame 1 and shows its object well within the board's 300 ms wait.
TEST_F(Level13Art, SlotsFillFastFromEmpty) {
    for (int b = 0; b < 3; ++b) {
        const Board& board = kBoards[static_cast<std::size_t>(b)];
        const rt::ClipDef& clip = clipIn(std::string(board.view), std::string(board.clip));
        for (std::size_t k = 1; k <= board.slots.size(); ++k) {
            auto* slot = child(clip, "n" + std::to_string(k), 1);
            ASSERT_NE(slot, nullptr) << board.clip << " n" << k;
            // Filling takes one step fewer than the slot has frames. At 25 frames a second, for
            // example, 6 frames take 5 steps of 40 ms, 200 ms in all, which is under the 300 ms
            // wait.
            EXPECT_LT((slot->frames - 1) * 1000.0 / movie_->frameRate, kBoardStepMs) << board.clip;
        }
    }
}

// The second and third rooms are entered only through their doors; the ways back are named.
TEST_F(Level13Art, TheRoomsLeadWhereTheyShould) {
    // Names in `none` are matched whole: main2 has a child "bmain1" and still must not have one
    // called "main1".
    struct Case {
        const char* room;
        std::vector<std::string> ways, none;
    };
    const Case cases[] = {
        {"main1", {"zoom15"}, {"main2", "main3", "main4"}},
        {"main2", {"bmain1", "zoom24"}, {"main1", "main3", "main4"}},
        {"main3", {"main2", "main4"}, {"main1"}},
        {"main4", {"dmain3"}, {"main1", "main2", "main3"}},
    };
    for (const auto& c : cases) {
        for (auto& w : c.ways) EXPECT_NE(child(gameMc(), w, frameOf(c.room)), nullptr) << c.room << ": " << w;
        for (auto& w : c.none) EXPECT_EQ(child(gameMc(), w, frameOf(c.room)), nullptr) << c.room << ": " << w;
    }
}

TEST_F(Level13Art, EachCodeIsDrawnInTheViewThatIsItsClue) {
    struct Case {
        const char* view;
        const char* clip;  // "" the view itself
        std::vector<int> code;
    };
    // Each row pairs a code with the view that reveals it, not with its lock: zoom8 shows
    // kAnswer2, which is dialled at zoom9.
    const Case cases[] = {
        {"zoom8", "", kAnswer2},   {"zoom16", "", kAnswer17}, {"zoom25", "", kAnswer26},
        {"iner2", "in2_mc", kAnswer27}, {"iner3", "", kAnswer29},
    };
    for (const auto& c : cases) {
        std::string text;
        if (*c.clip) {
            const rt::ClipDef& clip = clipIn(c.view, c.clip);
            // A clip's text is read on its last frame, since the code may appear only after the
            // clip has played; a view's own text is read on its labelled frame.
            text = textOn(clip, clip.frames);
        } else {
            text = textOn(gameMc(), frameOf(c.view));
        }
        EXPECT_TRUE(has(text, c.code)) << c.view;
    }
}

TEST_F(Level13Art, TheInstructionsTellHowThisLevelIsPlayed) {
    std::string text = textOn(gameMc(), frameOf("inst"));
    // The phrases are looked for one by one, without stopping at a failure, so a single run names
    // every missing phrase.
    for (auto* words : {"Drag an object", "its own slot", "pot pieces", "dials", "tap each"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
}

}  // namespace
}  // namespace l13test

// The sequence rule and the tile-puzzle rule as tables, and the frame facts of the packaged art.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "levels/escape1/escape1.h"
#include "platform/movie/movie_file.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

using levels::Escape1;
using levels::escape1::PadPress;
using levels::escape1::pressInOrder;

// ---- the sequence rule -------------------------------------------------------------------------

struct PadCase {
    // Becomes the last part of the test's name through the generator at the end of the table, so
    // it must be unique there and hold only letters, digits or underscores.
    const char* name;
    // The button names joined without a separator: the order 1, 2, 3, 4 is "n1n2n3n4".
    std::string answer;
    std::vector<std::string> presses;
    // Must be as long as presses, since the test reads both lists with one index.
    std::vector<PadPress> outcomes;  // one per press
    // The text left after the last press: empty when that press differed, otherwise the names of
    // the presses that agreed.
    std::string progressAfter;
};

// The fixture holds no state. The progress lives in the test body, so each row starts from an
// empty one.
class SequenceRule : public ::testing::TestWithParam<PadCase> {};

// Feeds the presses one after another into the same progress string, which pressInOrder changes in
// place, so each outcome depends on the presses before it. EXPECT lets the rest of the row run
// after a mismatch.
TEST_P(SequenceRule, EachPressAgreesDiffersOrCompletes) {
    const PadCase& c = GetParam();
    std::string progress;
    for (std::size_t i = 0; i < c.presses.size(); ++i)
        EXPECT_EQ(pressInOrder(progress, c.answer, c.presses[i]), c.outcomes[i]) << "press " << i + 1;
    EXPECT_EQ(progress, c.progressAfter);
}

using P = PadPress;
// In WrongThirdPress, n1 and n2 agree and leave "n1n2"; the second n2 stands where n3 is due, so
// it differs and the text goes back to "". NewTryAfterADifference goes on from there: n1 agrees as
// a first press, then n3 differs because n2 is due.
INSTANTIATE_TEST_SUITE_P(
    Pads, SequenceRule,
    ::testing::Values(
        PadCase{"InOrder", Escape1::mc10strsz3, {"n1", "n2", "n3", "n4"}, {P::Agreed, P::Agreed, P::Agreed, P::Complete},
                "n1n2n3n4"},
        // The press that differs empties the progress and does not start a new try.
        PadCase{"WrongThirdPress", Escape1::mc10strsz3, {"n1", "n2", "n2"}, {P::Agreed, P::Agreed, P::Differed}, ""},
        PadCase{"NewTryAfterADifference", Escape1::mc10strsz3, {"n1", "n2", "n2", "n1", "n3"},
                {P::Agreed, P::Agreed, P::Differed, P::Agreed, P::Differed}, ""},
        PadCase{"SixthPressOfOneOnTheLongPad", Escape1::mc12strsz3, {"n1", "n1", "n1", "n1", "n1", "n1"},
                {P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Differed}, ""},
        PadCase{"LongPadComplete", Escape1::mc12strsz3,
                {"n1", "n1", "n1", "n1", "n1", "n2", "n2", "n2", "n3", "n3", "n4"},
                {P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed,
                 P::Agreed, P::Complete},
                Escape1::mc12strsz3},
        // A press past the end of the answer never agrees.
        PadCase{"PastTheEnd", Escape1::mc34strsz3, {"n1", "n2", "n4", "n2", "n1", "n3", "n1"},
                {P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Complete, P::Differed}, ""},
        PadCase{"SixButtons", Escape1::mc22strsz3, {"n2", "n3", "n6", "n5", "n4", "n1"},
                {P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Agreed, P::Complete}, Escape1::mc22strsz3},
        // Only the last character of a name is compared; completion needs the whole text.
        PadCase{"OnlyTheDigitIsCompared", Escape1::mc10strsz3, {"x1", "n2"}, {P::Agreed, P::Agreed}, "x1n2"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the tile-puzzle rule --------------------------------------------------------------------

TEST(TileRule, NeighbourListsOfTheLayouts) {
    // The layouts checked here cover a hub (mc3), a grid of four by four (mc29) and rings joined
    // by links (mc39). Places are counted from 1 in all of them.
    const auto& swap = Escape1::tilePuzzle("mc3").layout;
    const auto& slide = Escape1::tilePuzzle("mc29").layout;
    const auto& sort = Escape1::tilePuzzle("mc39").layout;
    // One question to isNeighbour: may the tile at from move to to? It points at its layout so
    // that one table can mix the three puzzles.
    struct Pair {
        const levels::escape1::TileLayout* layout;
        int from, to;
        bool allowed;
    };
    // Besides plain neighbours, the rows try a place against itself (7, 7), a diagonal (1, 6) and
    // the step from the end of one grid row to the start of the next (4, 5). All three must be
    // refused.
    const Pair pairs[] = {
        // The centre of the swap is every outer place's only neighbour.
        {&swap, 1, 7, true}, {&swap, 7, 4, true}, {&swap, 1, 2, false}, {&swap, 7, 7, false}, {&swap, 6, 5, false},
        {&slide, 1, 2, true}, {&slide, 1, 5, true}, {&slide, 1, 6, false}, {&slide, 4, 5, false},
        {&slide, 6, 2, true}, {&slide, 6, 10, true}, {&slide, 16, 12, true}, {&slide, 16, 11, false},
        // The colour rings meet only through the link places.
        {&sort, 4, 5, true}, {&sort, 4, 10, true}, {&sort, 4, 7, false}, {&sort, 1, 4, false}, {&sort, 20, 16, true},
        {&sort, 15, 13, true}, {&sort, 10, 13, true}, {&sort, 2, 3, false}};
    for (auto& p : pairs)
        EXPECT_EQ(levels::escape1::isNeighbour(*p.layout, p.from, p.to), p.allowed) << p.from << " -> " << p.to;
    // The lists are indexed by place minus one, so entry 5 belongs to place 6: left 5, above 2,
    // right 7, below 10. Comparing whole vectors fixes the order of the entries too.
    EXPECT_EQ(Escape1::adjarr29[5], (std::vector<int>{5, 2, 7, 10}));
    EXPECT_EQ(Escape1::adjarr29[0], (std::vector<int>{2, 5}));
    // Place 16 is the last corner, so it has only a left and an upper neighbour.
    EXPECT_EQ(Escape1::adjarr29[15], (std::vector<int>{15, 12}));
    // Every neighbour list of the colour sort goes both ways.
    for (int a = 1; a <= 20; ++a)
        for (int b : Escape1::mc39adjarr[static_cast<std::size_t>(a - 1)]) EXPECT_TRUE(levels::escape1::isNeighbour(sort, b, a)) << a << "," << b;
}

// Exchanges the frames of two places, as a finished swap move does.
void exchange(std::vector<int>& frames, int a, int b) { std::swap(frames[static_cast<std::size_t>(a - 1)], frames[static_cast<std::size_t>(b - 1)]); }

// Plays the walkthrough's moves on bare frame lists, with no stage or timing. A failure here means
// that the walkthrough and the puzzle tables disagree. Each block copies the layout's start, so
// the shared table stays as it was; the frame of place p is at index p - 1.
TEST(TileRule, TheWalkthroughsMovesAreAllowedAndReachEveryTarget) {
    {
        const auto& l = Escape1::tilePuzzle("mc3").layout;
        auto frames = l.start;
        // The start must not count as solved, or reaching the target at the end would prove
        // nothing about the moves.
        EXPECT_FALSE(levels::escape1::reachesTarget(l, frames));
        for (int outer : walkthrough::swapOrder()) {
            // Each move swaps an outer place with the centre, 7, so the order of the outer places
            // describes the whole solution.
            ASSERT_TRUE(levels::escape1::isNeighbour(l, outer, 7));
            exchange(frames, outer, 7);
        }
        EXPECT_TRUE(levels::escape1::reachesTarget(l, frames));
    }
    {
        const auto& l = Escape1::tilePuzzle("mc29").layout;
        auto frames = l.start;
        // The empty place starts at 16 and follows the moves: when the tile of place 12 slides
        // into 16, the gap is then at 12. It may be updated only after the neighbour check and the
        // exchange, which both need the old gap.
        int gap = 16;
        for (int place : walkthrough::slideMoves()) {
            ASSERT_TRUE(levels::escape1::isNeighbour(l, place, gap)) << place << " into " << gap;
            exchange(frames, place, gap);
            gap = place;
        }
        EXPECT_TRUE(levels::escape1::reachesTarget(l, frames));
    }
    {
        const auto& l = Escape1::tilePuzzle("mc39").layout;
        auto frames = l.start;
        for (auto [colour, gap] : walkthrough::colourMoves()) {
            // Frame 1 marks an empty place in this puzzle, so the place moved from must show
            // another frame and the place moved to must show 1.
            ASSERT_NE(frames[static_cast<std::size_t>(colour - 1)], 1) << colour;
            ASSERT_EQ(frames[static_cast<std::size_t>(gap - 1)], 1) << gap;
            ASSERT_TRUE(levels::escape1::isNeighbour(l, colour, gap));
            exchange(frames, colour, gap);
        }
        EXPECT_TRUE(levels::escape1::reachesTarget(l, frames));
    }
    {
        const auto& l = Escape1::tilePuzzle("mc42").layout;
        auto frames = l.start;
        // Turns are numbered from 1 and the wheels are stored from 0. A turn moves the frames of
        // one wheel's places together, so there is no neighbour to check.
        for (int b : walkthrough::turns()) levels::escape1::turnCycle(frames, Escape1::mc42arrWheels[static_cast<std::size_t>(b - 1)]);
        EXPECT_TRUE(levels::escape1::reachesTarget(l, frames));
    }
}

TEST(TileRule, AQuarterTurnIsClockwiseAndFourRestoreTheQuad) {
    // A copy, because the last check compares the turned board with the untouched table.
    std::vector<int> frames = Escape1::mc42array;  // 9 8 7 / 6 5 4 / 3 2 1
    levels::escape1::turnCycle(frames, Escape1::mc42arrWheels[0]);
    // The top-left quad 9 8 / 6 5 turned clockwise reads 6 9 / 5 8.
    EXPECT_EQ(frames, (std::vector<int>{6, 9, 7, 5, 8, 4, 3, 2, 1}));
    // Three more turns make four with the one above, a full circle.
    for (int k = 0; k < 3; ++k) levels::escape1::turnCycle(frames, Escape1::mc42arrWheels[0]);
    EXPECT_EQ(frames, Escape1::mc42array);
}

// ---- the art -----------------------------------------------------------------------------------

TEST(Level1Art, ThePackagedMovieCarriesEveryFrameFactTheScriptsUse) {
    std::string error;
    auto movie = rt::readMovieFile(std::filesystem::path(ESCAPE_PACKAGE_DIR) / "Escape1.movie", error);
    ASSERT_TRUE(movie) << error;
    // checkArt returns one text per fault. Comparing with an empty list, rather than asking
    // whether it is empty, prints the faults when the test fails.
    EXPECT_EQ(Escape1::checkArt(*movie, "Escape1.gameMc"), std::vector<std::string>{});
    // Every label the label map names for the views a player reaches.
    auto* art = std::get_if<rt::ClipDef>(&movie->find("Escape1.gameMc")->def);
    ASSERT_TRUE(art);
    // frameOfLabel gives 0 for a label it does not find, which cannot be mistaken for a frame
    // because frames count from 1.
    for (int n = 1; n <= 5; ++n) EXPECT_NE(art->frameOfLabel("main" + std::to_string(n)), 0) << n;
    for (int n = 1; n <= 44; ++n) EXPECT_NE(art->frameOfLabel("zoom" + std::to_string(n)), 0) << n;
    // Written out as a list because the numbers are not continuous: 9 is not among them.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) EXPECT_NE(art->frameOfLabel("iner" + std::to_string(n)), 0) << n;
    // Frame 1 is left to the binding hook.
    for (auto& [frame, label] : art->labels) EXPECT_GT(frame, 1) << label;
}

// Each frame of the object pictures draws its object, in a picture of its own; the name is
// not written on it (the bar's name field shows it). Objects of one name look different.
TEST(Level1Art, ThirtyObjectPicturesOneForEachObject) {
    auto movie = art::buildEscape1Movie();
    auto* strip = std::get_if<rt::ClipDef>(&movie->find("Escape1.objects")->def);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frames, 30);
    // Collects the different pictures drawn under each object name. A set keeps equal pictures
    // once, which is what exposes two objects that look the same.
    std::map<std::string, std::set<std::string>> picturesByName;
    for (auto& o : Escape1::objects()) {
        // The picture is identified by the joined symbol names of the placements active on the
        // object's frame, not by its pixels.
        std::string picture;
        for (auto& p : strip->placements) {
            if (!p.activeOn(o.frame) || (p.first == 1 && p.last == strip->frames)) continue;  // the slot's hit area
            EXPECT_FALSE(std::holds_alternative<rt::TextDef>(movie->find(p.symbol)->def)) << o.frame;
            picture += p.symbol;
        }
        EXPECT_FALSE(picture.empty()) << o.frame << " " << o.name;
        picturesByName[o.name].insert(picture);
    }
    // A second pass, because the sets are complete only after every object has been added.
    for (auto& o : Escape1::objects()) {
        int sameName = 0;
        // Counts the object itself too, so it is at least 1. If two objects shared a name and a
        // picture, this would be 2 while the set held 1, and the check would fail.
        for (auto& other : Escape1::objects()) sameName += other.name == o.name;
        EXPECT_EQ(picturesByName[o.name].size(), static_cast<std::size_t>(sameName)) << o.name;
    }
}

// Spoils a freshly built movie in two ways and expects checkArt to name both faults in a single
// call, so one fault must not hide the other.
TEST(Level1Art, AMiddleFrameWhoseLabelMovedIsReportedByName) {
    auto movie = art::buildEscape1Movie();
    auto* cupboard = std::get_if<rt::ClipDef>(&movie->symbols.at("Escape1/mc27")->def);
    ASSERT_TRUE(cupboard);
    for (auto& [frame, label] : cupboard->labels)
        if (label == "a1") frame = 22;
    auto* dial = std::get_if<rt::ClipDef>(&movie->symbols.at("Escape1/dial")->def);
    dial->frames = 8;  // too few for the answers 8 and 9
    auto faults = Escape1::checkArt(*movie, "Escape1.gameMc");
    // Looks for part of a message, so the faults may come in any order and among others.
    auto has = [&](const std::string& text) {
        for (auto& f : faults)
            if (f.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("mc27: label \"a1\" is on frame 22, its script on frame 21")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("mc14.n4: 8 frames, needs 10")) << ::testing::PrintToString(faults);
    // With no clip of that name, this message is the only entry, although the movie still carries
    // both changes made above.
    EXPECT_EQ(Escape1::checkArt(*movie, "no such clip"), std::vector<std::string>{"no art clip \"no such clip\""});
}

}  // namespace
}  // namespace level1test

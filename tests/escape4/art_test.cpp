// The frame facts of the "Escape4" art that the level's scripts rely on: its labels, the
// named children of every view and clip, the frames of dials, cells, bars and wires, the
// bars lying over the cells they cover and clear of the pockets, and a clue for every code.
#include <gtest/gtest.h>

#include <set>

#include "levels/level_movie.h"
#include "levels/escape4/escape4.h"
#include "levels/escape4/tables.h"
#include "platform/runtime/movie.h"
#include "tests/support/movie_reading.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "tests/escape4/support.h"

namespace l4test {
namespace {

using namespace levels::escape4;

// Reads the art without playing it: the movie and one level object are made once for the suite and
// shared by its tests, which compare the level's tables with the frames and children of the movie.
// Tests must therefore leave both unchanged.
class Level4Art : public testsupport::MovieReading<Level4Art> {
protected:
    // The base class takes this fixture as its template argument and needs access to its protected
    // members, such as kGameMc.
    friend MovieReading;
    static constexpr const char* kGameMc = "Escape4.gameMc";
    static void SetUpTestSuite() {
        movie_ = art::levelMovie<4>();
        level_ = std::make_shared<levels::Escape4>();
    }
    // This function hides the base's function of the same name, so the base's cleanup has to be
    // called explicitly.
    static void TearDownTestSuite() {
        MovieReading::TearDownTestSuite();
        level_.reset();
    }

    // The symbol of a view clip: one symbol wherever the clip shows.
    static const rt::ClipDef* clipSymbol(const std::string& name) {
        // Collects the distinct symbols behind the name over all placements. A name that is never
        // placed leaves the set empty and one placed with two symbols leaves two entries; both
        // give null.
        std::set<const rt::ClipDef*> symbols;
        for (auto& p : gameMc().placements)
            if (p.name == name) symbols.insert(def(p.symbol));
        return symbols.size() == 1 ? *symbols.begin() : nullptr;
    }

    // Static because the suite's set-up and tear-down run without a fixture object.
    static inline std::shared_ptr<levels::Escape4> level_;
};

TEST_F(Level4Art, CarriesTheLabelsOfEveryViewItShows) {
    // The list comes to 5 + 4 + 36 + 11 = 56 labels, so 56 different frames are expected below.
    std::vector<std::string> labels = {"add", "start", "inst", "game", "cong"};
    for (int n = 1; n <= 4; ++n) labels.push_back("main" + std::to_string(n));
    for (int n = 1; n <= 36; ++n) labels.push_back("zoom" + std::to_string(n));
    for (int n = 1; n <= 11; ++n) labels.push_back("iner" + std::to_string(n));
    std::set<int> frames;
    for (auto& l : labels) {
        // A missing label reads as 0, so this bound rejects both an absent label and one on the
        // first frame.
        EXPECT_GT(frameOf(l), 1) << l;
        frames.insert(frameOf(l));
    }
    EXPECT_EQ(frames.size(), labels.size()) << "one frame per label";
}

TEST_F(Level4Art, EveryViewCarriesWhatItsRowBindsAndItsWayBack) {
    // Children that the rows do not name, such as hotspots and the room copies of loose things,
    // are listed by hand. A new one in a room has to be added here to be checked.
    std::map<std::string, std::vector<std::string>> extra = {
        {"main1", {"mn1_mc", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom29"}},
        {"main2", {"zm14_mc", "zm23_mc", "main1", "zoom14", "zoom21", "zoom23"}},
        {"main3", {"main2", "zoom12", "zoom15", "zoom17"}},
        {"main4", {"zm20_mc", "main3", "zoom20", "zoom27", "zoom30", "zoom31", "zoom32", "zoom34", "zoom35", "zoom36"}},
        {"zoom21", {"zoom21A"}},
    };
    for (auto& row : level_->viewTable()) {
        std::vector<std::string> names = row.clips;
        for (auto& l : row.loose) names.push_back(l.child);
        if (!row.back.empty()) names.push_back("downbtn");
        // The rfind call with position 0 tests for a prefix. An inner view needs its close button
        // only if the art has its label.
        if (row.label.rfind("iner", 0) == 0 && frameOf(row.label)) names.push_back("closeBtn");
        // For a label not listed above, the map creates an empty entry, which adds nothing.
        names.insert(names.end(), extra[row.label].begin(), extra[row.label].end());
        // A row may name a view the art does not have, but then it must bind no clips; there is no
        // frame to search, so the rest is skipped.
        if (!frameOf(row.label)) {
            EXPECT_TRUE(row.clips.empty()) << row.label << " binds clips the art lacks";
            continue;
        }
        // Exactly one child is required: a missing name would count 0 and a doubled one 2, leaving
        // it unclear which is meant.
        for (auto& name : names) EXPECT_EQ(children(gameMc(), name, frameOf(row.label)).size(), 1u) << row.label << " " << name;
    }
}

TEST_F(Level4Art, ClipsHaveTheirFramesAndWhatTheyUncover) {
    for (auto& row : level_->clipTable()) {
        SCOPED_TRACE(row.clip);
        const rt::ClipDef* clip = clipSymbol(row.clip);
        ASSERT_NE(clip, nullptr) << "a room shows the close-up's own clip";
        ASSERT_GE(clip->frames, 2);
        // Clips opened by a click or a lock need a1 right after their first frame, so that no
        // frame lies between rest and opening.
        if (row.opens == engine::Opens::ClickToOpen || row.opens == engine::Opens::Lock) {
            EXPECT_EQ(clip->frameOfLabel("a1"), 2);
        }
        // The reward's picture must be present on the last frame, where an opened clip ends up.
        if (row.reward.picture) {
            EXPECT_NE(child(*clip, "oc", clip->frames), nullptr);
        }
        // Dial names count from 1 and the answer from 0, hence k - 1. An empty answer skips the
        // loop.
        for (std::size_t k = 1; k <= row.dial.answer.size(); ++k) {
            auto* dial = child(*clip, "n" + std::to_string(k), 1);
            ASSERT_NE(dial, nullptr) << "dial " << k;
            // The comparison is strict: an answer of 9 needs a dial of at least ten frames.
            EXPECT_GT(dial->frames, row.dial.answer[k - 1]) << "dial " << k;
        }
        for (int k = 1; k <= row.board.slots; ++k) {
            auto* place = child(*clip, "n" + std::to_string(k), 1);
            ASSERT_NE(place, nullptr) << "place " << k;
            EXPECT_GE(place->frames, 2);
        }
    }
    // The loop above sets just a lower bound; here the first dial must have exactly the number of
    // frames the lock's table gives.
    for (auto* lock : kLocks)
        EXPECT_EQ(child(*clipSymbol(lock->clip), "n1", 1)->frames, lock->dialFrames) << lock->clip;
}

TEST_F(Level4Art, TheOwnClipsStopWhereTheirScriptsWait) {
    // The spot leading on to zoom10 must be absent at first, present where the box waits and still
    // there at the end, so the box cannot be passed before it has moved.
    const rt::ClipDef& box = *clipSymbol("zm9_mc");
    EXPECT_GT(box.frames, kKnobBoxWaitFrame);
    EXPECT_EQ(child(box, "zoom10", kKnobBoxWaitFrame) != nullptr, true);
    EXPECT_NE(child(box, "zoom10", box.frames), nullptr);
    EXPECT_EQ(child(box, "zoom10", 1), nullptr);

    // Frames must remain after the third stage.
    const rt::ClipDef& lever = *clipSymbol("zm15_mc");
    EXPECT_GT(lever.frames, kLeverStageFrames[2]);

    const rt::ClipDef& circuit = *clipSymbol("zm17_mc");
    EXPECT_EQ(circuit.frameOfLabel("a1"), 2);
    EXPECT_GT(circuit.frames, kCircuitOpenFrom);
    // The parts are looked up at the frame where the circuit waits for the player. Each r clip has
    // one frame more than there are wires, while the h clips have two.
    for (int k = 1; k <= kWires; ++k) {
        EXPECT_EQ(child(circuit, "r" + std::to_string(k), kCircuitWaitFrame)->frames, kWires + 1) << k;
        EXPECT_EQ(child(circuit, "h" + std::to_string(k), kCircuitWaitFrame)->frames, 2) << k;
    }
    for (int b = 1; b <= kBulbs; ++b) EXPECT_EQ(child(circuit, "b" + std::to_string(b), kCircuitWaitFrame)->frames, 2);
    EXPECT_NE(child(circuit, "reset_btn", kCircuitWaitFrame), nullptr);

    const rt::ClipDef& board = *clipSymbol("zm10_mc");
    EXPECT_GT(board.frames, kBoardOpenFrom);
    // Five frames cover an empty cell and the four balls, which the board search numbers 2 to 5.
    for (int k = 1; k <= kCells; ++k) EXPECT_EQ(child(board, "i" + std::to_string(k), 1)->frames, 5) << k;
    for (int k = 1; k <= kBars; ++k) {
        const rt::ClipDef* bar = child(board, "bar" + std::to_string(k), 1);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->frames, k == kBlock ? kBlockPlaces : 4);
        // An ordinary bar slides along one line and has two ends to press; the block also moves up
        // and down and needs four. They are checked on every frame, since an end missing at one
        // place would leave the bar stuck in that direction.
        std::vector<std::string> ends = {"l1", "r1"};
        if (k == kBlock) ends = {"l1", "r1", "t1", "b1"};
        for (int f = 1; f <= bar->frames; ++f)
            for (auto& end : ends) EXPECT_NE(child(*bar, end, f), nullptr) << "bar" << k << " frame " << f << " " << end;
    }
    for (const char* exit : {"zm6_mc", "zm11_mc", "zm19_mc"}) {
        const rt::ClipDef& door = *clipSymbol(exit);
        // The name is compared as a std::string because comparing two char pointers would compare
        // addresses. The opened door must hold a single way on: zm6_mc to main2, zm11_mc to main3
        // and zm19_mc to main4.
        EXPECT_EQ(children(door, exit == std::string("zm6_mc") ? "main2" : exit == std::string("zm11_mc") ? "main3" : "main4",
                           door.frames)
                      .size(),
                  1u)
            << exit;
    }
}

TEST_F(Level4Art, EveryCodeHasItsClue) {
    // Writes a code as the art shows it, with a question mark for digits outside from to to - 1.
    // For {3, 1, 4, 2}, the range 0 to 2 gives "3 1 ? ?" and from 2 onwards gives "? ? 4 2".
    auto spaced = [](const std::vector<int>& a, std::size_t from = 0, std::size_t to = 99) {
        std::string s;
        for (std::size_t k = 0; k < a.size(); ++k)
            s += (s.empty() ? "" : " ") + (k >= from && k < to ? std::to_string(a[k]) : std::string("?"));
        return s;
    };
    struct Clue {
        const char* view;
        std::string text;
    };
    // The code of kLockZm22 is split over two views, so each must show its half with the question
    // marks in place. The entry for zoom30 looks for words instead of digits.
    const Clue clues[] = {
        {"zoom3", spaced(kLockZm4.answer)},          {"iner2", spaced(kLockZm8.answer)},
        {"zoom12", spaced(kLockZm13.answer)},        {"iner7", spaced(kLockZm16.answer)},
        {"zoom21", spaced(kLockZm22.answer, 0, 2)},  {"iner8", spaced(kLockZm22.answer, 2)},
        {"iner9", spaced(kLockZm26.answer)},         {"zoom30", "corner of its colour"},
    };
    for (auto& c : clues) {
        std::string text = textOn(gameMc(), frameOf(c.view));
        // The clue may stand anywhere in the view's text, but its digits and spaces must match
        // exactly.
        EXPECT_NE(text.find(c.text), std::string::npos) << c.view << " shows " << text;
    }
    // These two clues sit inside clips, so they are read on the last frame, after opening.
    const rt::ClipDef& drawer = *clipSymbol("zm1_mc");
    EXPECT_NE(textOn(drawer, drawer.frames).find(spaced(kLockZm2.answer)), std::string::npos);
    const rt::ClipDef& scroll = *clipSymbol("in6_mc");
    EXPECT_NE(textOn(scroll, scroll.frames).find("three times"), std::string::npos);
    std::string inst = textOn(gameMc(), frameOf("inst"));
    for (const char* words : {"dial", "ball", "bar's end", "socket"}) EXPECT_NE(inst.find(words), std::string::npos) << words;
}

// In play: a bar on each of its places takes the clicks meant for the cells below it, and
// never those of a pocket.
TEST_F(Level4Test, BarsLieOverTheirCellsAndClearOfThePockets) {
    ASSERT_TRUE(startAt("zoom10", {}, {"knob_hit1"}));
    auto& runtime = session->runtime();
    // The centre is taken in stage coordinates because targetAt looks up stage points.
    auto centre = [&](rt::DisplayObject* o) {
        rt::Rect r = o->bounds(&runtime.stage());
        return rt::Point{r.x + r.width / 2, r.y + r.height / 2};
    };
    // The hit may land on a child deep inside a clip, so the parents are climbed until the wanted
    // clip is found. A point that hits nothing gives false.
    auto under = [&](rt::DisplayObject* o, rt::DisplayObject* ancestor) {
        auto p = centre(o);
        for (auto* t = runtime.targetAt(p.x, p.y); t; t = t->parent())
            if (t == ancestor) return true;
        return false;
    };
    for (int b = 1; b <= kBars; ++b) {
        // Other bars are hidden so that they cannot take a hit meant for the bar being tested.
        for (int other = 1; other <= kBars; ++other) clip("zm10_mc.bar" + std::to_string(other))->setVisible(other == b);
        auto* bar = clip("zm10_mc.bar" + std::to_string(b));
        // Index 0 of the table is not a place: with five entries, the frames tried are 1 to 4.
        for (int f = 1; f < static_cast<int>(kBarCovers[static_cast<std::size_t>(b)].size()); ++f) {
            bar->gotoAndStop(f);
            for (int cell = 1; cell <= kCells; ++cell) {
                auto* c = clip("zm10_mc.i" + std::to_string(cell));
                // The expected result comes from the rules, so the art and the table that the game
                // plays by must agree for each place and cell.
                bool covers = barCovers(b, f, cell);
                EXPECT_EQ(under(c, bar), covers) << "bar" << b << " frame " << f << " cell i" << cell;
                if (!covers) {
                    // Being clear of the bar is not enough; the cell itself has to receive the
                    // click.
                    EXPECT_TRUE(under(c, c)) << "bar" << b << " frame " << f << " cell i" << cell;
                }
            }
        }
    }
}

}  // namespace
}  // namespace l4test

namespace l4test {
namespace {

// In play: a loose thing a room only shows, lying on the furniture that leads to its
// close-up, lets a press on it through to that furniture's spot.
TEST_F(Level4Test, APressOnAThingLyingInARoomLeadsToItsCloseUp) {
    struct Lying {
        const char* room;
        const char* copy;
        const char* zoom;
    };
    // Usually the copy and the spot share a number, but mn1_mc leads to zoom29, so the pairs are
    // written out.
    const Lying lying[] = {{"main1", "mn1_mc", "zoom29"},
                           {"main2", "zm14_mc", "zoom14"},
                           {"main2", "zm23_mc", "zoom23"},
                           {"main4", "zm20_mc", "zoom20"}};
    for (auto& l : lying) {
        SCOPED_TRACE(l.copy);
        // Starting with an empty bar and no flags leaves the thing untaken, so it still lies in
        // the room.
        ASSERT_TRUE(startAt(l.room, {}, {}));
        auto& runtime = session->runtime();
        auto* copy = clip(l.copy);
        ASSERT_NE(copy, nullptr);
        rt::Rect r = copy->bounds(&runtime.stage());
        // Stays empty if the spot is not among the parents of what was hit, as when the copy takes
        // the press itself, and the comparison below then fails.
        std::string reached;
        for (auto* t = runtime.targetAt(r.x + r.width / 2, r.y + r.height / 2); t; t = t->parent())
            if (t->name() == l.zoom) reached = t->name();
        EXPECT_EQ(reached, l.zoom);
    }
}

}  // namespace
}  // namespace l4test

// The frame facts of the "Escape11" art that the level's scripts rely on: the stage labels and
// frames of its staged clips, the knob, lamps, cards and tiles, the clips each view binds, the
// clue of every code, the sweep's order and the row swap's target, and rooms that lead on.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "art/lib/draw/kit.h"
#include "levels/escape11/escape11.h"
#include "levels/escape11/tables.h"
#include "levels/level_movie.h"
#include "platform/runtime/movie.h"
#include "tests/support/movie_reading.h"

namespace l11test {
namespace {

using namespace levels::escape11;

// Reads the Escape11 movie as data, without playing it: the tests hold its labels, frame counts,
// placements and text against the tables of the level. They share the one movie loaded in
// SetUpTestSuite.
class Level11Art : public testsupport::MovieReading<Level11Art> {
protected:
    friend MovieReading;
    static constexpr const char* kGameMc = "Escape11.gameMc";
    static void SetUpTestSuite() { movie_ = art::levelMovie<11>(); }

    // Looks in the close-up of the same number: what follows the first two letters is read as a
    // number, so "mc16" is sought in "zoom16". "mci5" would read as 0, so inner clips go through
    // clipIn with their view.
    static const rt::ClipDef& mechanism(const std::string& name) {
        return clipIn("zoom" + std::to_string(std::atoi(name.c_str() + 2)), name);
    }
};

TEST_F(Level11Art, StagedClipsCarryTheirStagesWhereTheScriptsWaitForThem) {
    struct Fact {
        const char* clip;
        const char* label;
        int frame;  // 0: any frame after the first
    };
    for (auto [clip, label, frame] : std::vector<Fact>{{"mc5", "s1", 1},  {"mc5", "s2", kMc5CutterFrame},
                                                         {"mc7", "a1", 2},  {"mc7", "w1", 3},
                                                         {"mc33", "p1", 1}, {"mc32", "f1", 0},
                                                         {"mc30", "b1", 1}}) {
        int at = mechanism(clip).frameOfLabel(label);
        // An entry with frame 0, such as f1 of mc32, may sit on any frame but the first; the
        // others are tied to an exact frame.
        if (frame)
            EXPECT_EQ(at, frame) << clip << " " << label;
        else
            EXPECT_GT(at, 1) << clip << " " << label;
    }
    EXPECT_GT(mechanism("mc7").frames, 4) << "frame 4 is a step of its own before the powered end";
    EXPECT_GT(mechanism("mc5").frames, kMc5CutterFrame);
    for (auto [clip, stages] : std::vector<std::pair<const char*, const std::vector<Stage>*>>{
             {"mc30", &kMc30Stages}, {"mc32", &kMc32Stages}, {"mc33", &kMc33Stages}}) {
        // Starting from 0 lets a first stage sit on frame 1; from there each label must come
        // strictly later, so two stages sharing a frame fail.
        int before = 0;
        for (const auto& s : *stages) {
            int at = mechanism(clip).frameOfLabel(std::string(s.label));
            EXPECT_GT(at, before) << clip << " " << s.label << " after the stage before it";
            before = at;
        }
    }
    for (const auto& row : levels::Escape11::puzzleClips()) {
        if (row.opens != engine::Opens::Lock && row.opens != engine::Opens::ClickToOpen) continue;
        // An inner clip lives in its iner view and the rest in a zoom view: "mci5" gives "iner5",
        // "mc16" gives "zoom16".
        std::string view = row.clip.rfind("mci", 0) == 0 ? "iner" + row.clip.substr(3) : "zoom" + row.clip.substr(2);
        // With a1 on frame 1, an opened clip would rest where an untouched one does.
        EXPECT_GE(clipIn(view, row.clip).frameOfLabel("a1"), 2) << row.clip;
    }
}

TEST_F(Level11Art, TheKnobLampsCardsAndTilesHaveTheFramesTheGamesTurn) {
    const rt::ClipDef& sweep = mechanism("mc31");
    const rt::ClipDef* knob = child(sweep, "m", 1);
    ASSERT_NE(knob, nullptr);
    EXPECT_GE(knob->frames, kKnobFrames);
    for (int k = 1; k <= kLamps; ++k) {
        const rt::ClipDef* lamp = child(sweep, "q" + std::to_string(k), 1);
        ASSERT_NE(lamp, nullptr) << k;
        EXPECT_EQ(lamp->frames, 2) << "dark, lit";
    }
    // A card and its partner show one face; no two pairs share one.
    const rt::ClipDef& cards = mechanism("mc16");
    // Faces are told apart by the address of their definition, so a look-alike drawn under a
    // second symbol would count as another face.
    std::set<const rt::ClipDef*> faces;
    for (int k = 1; k <= kPairs; ++k) {
        const rt::ClipDef* n = child(cards, "N" + std::to_string(k), 1);
        const rt::ClipDef* s = child(cards, "S" + std::to_string(k), 1);
        ASSERT_TRUE(n && s) << k;
        EXPECT_EQ(n, s) << k;
        // The matched state is the last frame of a card, so kCardMatched and the frame count have
        // to change together.
        EXPECT_EQ(n->frames, kCardMatched);
        faces.insert(n);
    }
    EXPECT_EQ(faces.size(), static_cast<std::size_t>(kPairs));
    const rt::ClipDef& board = mechanism("mc26");
    for (int k = 1; k <= kTiles; ++k) {
        const rt::ClipDef* tile = child(board, "n" + std::to_string(k), 1);
        ASSERT_NE(tile, nullptr) << k;
        EXPECT_EQ(tile->frames, 3) << "one frame per kind";
        const rt::ClipDef* mark = child(*tile, "m", 1);
        ASSERT_NE(mark, nullptr) << k;
        EXPECT_EQ(mark->frames, 2);
    }
}

TEST_F(Level11Art, EveryViewCarriesTheClipsItsScriptsBind) {
    // These names come on top of those in the level's view rows; a row for a view not listed here
    // starts its own entry through operator[].
    std::map<std::string, std::vector<std::string>> bound = {
        {"main1", {"manMc", "mc33", "zoom33", "main2", "main4"}},
        {"main2", {"pt3", "pt25", "mc13", "main1", "main3"}},
        {"main3", {"pt8", "pt16", "main2", "main4"}},
        {"main4", {"pt9", "pt10", "pt17", "pt18", "pt26", "mc30", "mc32", "main3", "main1"}},
        {"zoom30", {"mc30"}},
        {"zoom32", {"mc32"}},
        {"zoom33", {"mc33"}},
    };
    for (auto& row : levels::Escape11::viewRows()) {
        auto& names = bound[row.label];
        names.insert(names.end(), row.clips.begin(), row.clips.end());
        for (auto& loose : row.loose) names.push_back(loose.child);
        // Rooms and zoom34 are not asked for a way back. Another view needs closeBtn if its row
        // has an empty back, and downbtn otherwise.
        if (row.label != "zoom34" && row.label.rfind("main", 0) != 0)
            names.push_back(row.back.empty() ? "closeBtn" : "downbtn");
    }
    // Exactly one is demanded on the view's own frame: with none a script has nothing to bind, and
    // with two the name is ambiguous.
    for (auto& [view, names] : bound)
        for (auto& name : names) EXPECT_EQ(children(gameMc(), name, frameOf(view)).size(), 1u) << view << " " << name;
}

// A room's copy of a mechanism lies under the spot of its close-up, whole: a tap anywhere on
// the drawn thing reaches the spot, none is swallowed by the copy (the switch of main2 is
// thrown in the room itself and has its own spot beside it).
TEST_F(Level11Art, EveryRoomCopyLiesWhollyUnderItsCloseUpsSpot) {
    for (const char* room : {"main1", "main2", "main3", "main4"}) {
        int f = frameOf(room);
        for (auto& copy : gameMc().placements) {
            // The digit after mc picks out the numbered mechanisms and passes over names such as
            // mcContainer.
            bool mechanism = copy.name.size() > 2 && copy.name.rfind("mc", 0) == 0 && std::isdigit(copy.name[2]);
            if (!copy.activeOn(f) || !mechanism || copy.name == "mc13") continue;
            // Bounds come in the symbol's own space, so the copy and its spot each pass through
            // their placement's matrix on this frame before they are compared.
            rt::Rect drawn = copy.at(f).matrix.transformRect(art::draw::drawnBounds(*movie_, copy.symbol));
            const rt::Placement* spot = nullptr;
            for (auto& p : gameMc().placements)
                if (p.activeOn(f) && p.name == "zoom" + copy.name.substr(2)) spot = &p;
            ASSERT_NE(spot, nullptr) << room << " " << copy.name;
            EXPECT_GT(spot->depth, copy.depth) << room << " " << copy.name << " lies over its spot";
            rt::Rect area = spot->at(f).matrix.transformRect(art::draw::drawnBounds(*movie_, spot->symbol));
            const rt::Symbol* hit = movie_->find(spot->symbol);
            auto* clip = hit ? std::get_if<rt::ClipDef>(&hit->def) : nullptr;
            ASSERT_NE(clip, nullptr);
            // An invisible spot draws nothing: its area is that of its hit shape.
            for (auto& shape : clip->placements)
                if (auto* s = std::get_if<rt::ShapeDef>(&movie_->find(shape.symbol)->def))
                    for (auto& path : s->paths) area = spot->at(f).matrix.transformRect(path.bounds());
            // One unit of slack is allowed on each side: a spot from 100 to 150 accepts a copy
            // from 99 to 151.
            EXPECT_TRUE(drawn.x >= area.x - 1 && drawn.y >= area.y - 1 && drawn.x + drawn.width <= area.x + area.width + 1 &&
                        drawn.y + drawn.height <= area.y + area.height + 1)
                << room << " " << copy.name << " reaches out of its spot";
        }
    }
}

TEST_F(Level11Art, EveryCodeOrderAndTargetHasItsClue) {
    // The answers come from kLocks, so a code changed in the table but not in the art that tells
    // it to the player fails here.
    EXPECT_NE(textOn(gameMc(), frameOf("zoom1")).find(spaced(kLocks[0].answer)), std::string::npos);
    EXPECT_NE(textOn(gameMc(), frameOf("zoom6")).find(spaced(kLocks[1].answer)), std::string::npos);
    EXPECT_NE(textOn(gameMc(), frameOf("zoom21")).find(spaced(kLocks[3].answer)), std::string::npos);
    const rt::ClipDef& screen = mechanism("mc11");
    // The code of lock 2 is looked for on the last frame of mc11, since the screen shows it at the
    // end of its run.
    EXPECT_NE(textOn(screen, screen.frames).find(spaced(kLocks[2].answer)), std::string::npos) << "the end of mc11";
    const rt::ClipDef& paper = clipIn("iner5", "mci5");
    EXPECT_NE(textOn(paper, paper.frames).find(spaced({1, 2, 3, 4})), std::string::npos) << "the clue paper opened";
    EXPECT_EQ(textOn(paper, 1).find(spaced({1, 2, 3, 4})), std::string::npos) << "folded it tells nothing";
    // The row swap's target: zoom37 draws the kind of every tile, row by row.
    const rt::ClipDef* target = nullptr;
    for (auto& p : gameMc().placements)
        if (p.activeOn(frameOf("zoom37")) && p.symbol == "e11/goal26") target = def(p.symbol);
    ASSERT_NE(target, nullptr);
    std::vector<int> kinds;
    // The kinds are gathered in placement order, so the art has to place its faces in the order of
    // kTileTarget, not just at the right spots.
    for (auto& p : target->placements) {
        auto at = p.symbol.find("goalface/");
        // 9 is the length of "goalface/", so a symbol ending in "goalface/3" yields kind 3.
        if (at != std::string::npos) kinds.push_back(std::atoi(p.symbol.c_str() + at + 9));
    }
    EXPECT_EQ(kinds, kTileTarget);
}

}  // namespace
}  // namespace l11test

// The frame facts of the "Escape5" art that the level's scripts rely on: its labels, the
// named children of every view and clip, the frames of the men, the holders and the dials,
// the count field of the bug's picture, and a clue drawn for every code.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "levels/escape5/escape5.h"
#include "levels/escape5/tables.h"
#include "levels/level_movie.h"
#include "platform/runtime/movie.h"
#include "tests/support/movie_reading.h"

namespace l5test {
namespace {

using namespace levels::escape5;

// The base class takes this class as its template argument, so it can use the name of the game
// clip given here. The friend line opens the protected members to it.
class Level5Art : public testsupport::MovieReading<Level5Art> {
protected:
    friend MovieReading;
    static constexpr const char* kGameMc = "Escape5.gameMc";
    // Runs once, before the first test of the suite. The tests then share one movie and must leave
    // it as it is.
    static void SetUpTestSuite() { movie_ = art::levelMovie<5>(); }
};

TEST_F(Level5Art, CarriesEveryLabelOfTheLevel) {
    std::vector<std::string> labels = {"add", "start", "inst", "game", "cong", "iner1"};
    for (int n = 1; n <= kRooms; ++n) labels.push_back("main" + std::to_string(n));
    for (int n = 1; n <= kCloseUps; ++n) labels.push_back("zoom" + std::to_string(n));
    // Two labels on one frame would collapse into one entry here, making the set smaller than the
    // list. That would show one view under two names.
    std::set<int> frames;
    for (auto& l : labels) {
        EXPECT_GT(frameOf(l), 1) << l;
        frames.insert(frameOf(l));
    }
    EXPECT_EQ(frames.size(), labels.size()) << "one frame per label";
}

// Exactly one child is asked for, so both a missing clip and a doubled name fail. A script that
// finds a child by its name would otherwise have two to choose from.
TEST_F(Level5Art, EveryViewCarriesTheClipsAndWaysItsRowsName) {
    for (auto& row : levels::Escape5::viewRows()) {
        int f = frameOf(row.label);
        for (auto& c : row.clips) EXPECT_EQ(children(gameMc(), c, f).size(), 1u) << row.label << " " << c;
        for (auto& l : row.loose) EXPECT_EQ(children(gameMc(), l.child, f).size(), 1u) << row.label << " " << l.child;
        // A match at position 0 means that the label starts with "zoom". Such a view needs a
        // downbtn to leave by and a row that says where it leads.
        if (row.label.rfind("zoom", 0) == 0) {
            EXPECT_EQ(children(gameMc(), "downbtn", f).size(), 1u) << row.label;
            EXPECT_NE(row.back, "") << row.label;
        }
    }
    EXPECT_NE(child(gameMc(), "closeBtn", frameOf("iner1")), nullptr);
    // The ways between the rooms: arrows both ways, the two doors one way with an arrow back.
    const std::map<std::string, std::vector<std::string>> arrows = {
        {"main1", {"main2"}}, {"main2", {"main1"}}, {"main3", {"main1"}},
        {"main4", {"main3", "main5"}}, {"main5", {"main4"}}};
    for (auto& [room, ways] : arrows)
        for (auto& w : ways) EXPECT_NE(child(gameMc(), w, frameOf(room)), nullptr) << room << " to " << w;
    // The way on is a child of the door's last frame. On frame 1 it has to be missing, or a player
    // could pass through the closed door.
    const rt::ClipDef& door = clipIn("main1", "door");
    EXPECT_NE(child(door, "main3", door.frames), nullptr);
    EXPECT_EQ(child(door, "main3", 1), nullptr);
    const rt::ClipDef& door2 = clipIn("main3", "door2");
    EXPECT_NE(child(door2, "main4", door2.frames), nullptr);
    // Every close-up is reached from its room (13 and 25 through their holders).
    for (int n = 1; n <= kCloseUps; ++n) {
        // kBackOf is indexed by the close-up's own number, counted from 1. For close-up 8 of
        // "main2", a child named "zoom8" must stand on the frame of "main2".
        std::string back(kBackOf[static_cast<std::size_t>(n)]);
        if (back.rfind("main", 0) != 0) continue;  // 13 and 25 open from their holders
        EXPECT_NE(child(gameMc(), "zoom" + std::to_string(n), frameOf(back)), nullptr) << n << " from " << back;
    }
}

TEST_F(Level5Art, PuzzleClipsHaveTheirFramesAndWhatTheyUncover) {
    for (auto& row : levels::Escape5::puzzleClips()) {
        SCOPED_TRACE(row.clip);
        // Collects the different symbols placed under this name anywhere in the game clip. Being a
        // set, it counts a symbol placed in both the room and the close-up once.
        std::set<const rt::ClipDef*> symbols;
        for (auto& p : gameMc().placements)
            if (p.name == row.clip) symbols.insert(def(p.symbol));
        // A room shows the close-up's own clip; a lock's copy shows its dials without digits.
        const rt::ClipDef* own = def("Escape5/" + row.clip);
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(symbols.count(own));
        for (auto* other : symbols)
            EXPECT_EQ(other->frames, own->frames) << "the room's copy keeps the frames";
        // A lock may have two symbols, the close-up's own and the room's copy. For the other kinds
        // the room must place the very same clip, which makes one.
        ASSERT_LE(symbols.size(), row.opens == engine::Opens::Lock ? 2u : 1u);
        const rt::ClipDef& clip = *own;
        ASSERT_GE(clip.frames, 2);
        // Clips that open by a tap or by a code start their opening at label "a1", directly after
        // the closed frame 1.
        if (row.opens == engine::Opens::ClickToOpen || row.opens == engine::Opens::Lock) {
            EXPECT_EQ(clip.frameOfLabel("a1"), 2);
        }
        // What a clip hides has to be there on its last frame, the one on which the tests take
        // objects from an opened clip.
        for (const auto& h : kHidings) {
            if (h.clip != row.clip) continue;
            EXPECT_NE(child(clip, std::string(h.child), clip.frames), nullptr) << h.child;
        }
        // The dials are named q1, q2 and so on, while the answer counts from 0. An answer of 3
        // needs a dial of at least 4 frames, as the value 0 takes a frame too. A row without dials
        // has an empty answer and skips the loop.
        for (auto* copy : symbols)
            for (std::size_t k = 1; k <= row.dial.answer.size(); ++k) {
                auto* dial = child(*copy, "q" + std::to_string(k), 1);
                ASSERT_NE(dial, nullptr) << "dial " << k;
                EXPECT_GT(dial->frames, row.dial.answer[k - 1]) << "dial " << k;
            }
    }
    for (const auto& l : kLocks) {
        auto* dial = child(clipIn("zoom" + std::to_string(l.zoom), "puz" + std::to_string(l.zoom)), "q1", 1);
        ASSERT_NE(dial, nullptr);
        EXPECT_GE(dial->frames, l.dialFrames);
    }
    // These clips end on frame 3, so "open" and "frame 3" mean the same for them. The resume test
    // of the bugs counts on it for puz15.
    for (int frames : {3}) {
        for (const char* clip : {"puz15", "puz16", "puz17", "puz38"})
            EXPECT_EQ(def("Escape5/" + std::string(clip))->frames, frames) << "open on frame 3: " << clip;
    }
}

TEST_F(Level5Art, TheMenTheHoldersAndTheTrayHaveTheirFrames) {
    const rt::ClipDef& man1 = clipIn("main5", "man1");
    EXPECT_EQ(man1.frames, kMan1Frames);
    EXPECT_NE(child(man1, "k1", 1), nullptr);
    // Once the bugs are delivered the man stays on his last frame. The tap child k1 is gone there
    // and his key, oc, has appeared.
    EXPECT_EQ(child(man1, "k1", kMan1Frames), nullptr) << "no hand to tap on the delivered frame";
    EXPECT_NE(child(man1, "oc", kMan1Frames), nullptr);
    const rt::ClipDef& man2 = clipIn("main3", "man2");
    EXPECT_EQ(man2.frames, kMan2Frames);
    // The seven items are the five apples, then the two coins. The counters k1 and k2 need one
    // frame more than they count, because frame 1 stands for nothing given: three apples put k2 on
    // frame 4.
    for (int k = 1; k <= 7; ++k) EXPECT_GE(child(man2, "i" + std::to_string(k), 1)->frames, 3) << k;
    EXPECT_GE(child(man2, "k1", 1)->frames, kCoins + 1);
    EXPECT_GE(child(man2, "k2", 1)->frames, kApples + 1);
    // A holder leads to its keypad or lock on frame 1 and nowhere else. Frame 2 is where it waits,
    // unlocked, for a tap, so the opening at "a1" has to start later than that.
    for (auto [view, holder, way] : {std::tuple{"zoom14", "puz14", "zoom13"}, std::tuple{"zoom26", "puz26", "zoom25"}}) {
        const rt::ClipDef& h = clipIn(view, holder);
        EXPECT_NE(child(h, way, 1), nullptr) << holder;
        for (int f = 2; f <= h.frames; ++f) EXPECT_EQ(child(h, way, f), nullptr) << holder << " frame " << f;
        EXPECT_GT(h.frameOfLabel("a1"), 2) << holder;
    }
    const rt::ClipDef& tray = clipIn("zoom7", "puz7");
    // The tray's clue moves one frame per ant, from 1 to 3, and the third ant leaves it on 3.
    EXPECT_EQ(child(tray, "clue", 1)->frames, 3);
    for (int k = 1; k <= kTrayPlaces; ++k) EXPECT_GE(child(tray, "i" + std::to_string(k), 1)->frames, 2);
    const rt::ClipDef& pad = clipIn("zoom13", "puz13");
    // A button has one frame for up and one for pressed.
    for (int k = 1; k <= kPadButtons; ++k) EXPECT_EQ(child(pad, "N" + std::to_string(k), 1)->frames, 2) << k;
    EXPECT_NE(child(clipIn("main2", "pool"), "k1", 1), nullptr);
}

TEST_F(Level5Art, TheBugsPictureCarriesItsCount) {
    const rt::ClipDef* strip = def("Escape5.objects");
    ASSERT_NE(strip, nullptr);
    EXPECT_GE(strip->frames, kObjects);
    // The object strip is read by picture number, one frame per object. The count field sits
    // inside the child disp, which belongs to the bug's frame; picture 2 is the sample that must
    // lack it.
    const rt::ClipDef* disp = child(*strip, "disp", pictures::bug);
    ASSERT_NE(disp, nullptr);
    bool field = false;
    for (auto& p : disp->placements) field = field || p.name == "obtxt";
    EXPECT_TRUE(field);
    EXPECT_EQ(child(*strip, "disp", 2), nullptr);
}

TEST_F(Level5Art, EveryCodeHasItsClue) {
    // Joins the digits the way the art writes them, with two spaces between: 4, 0, 7 becomes "4  0
    // 7". A clue typed with other spacing would not be found.
    auto spaced = [](const std::vector<int>& v) {
        std::string s;
        for (int d : v) s += (s.empty() ? "" : "  ") + std::to_string(d);
        return s;
    };
    // Clues sit either directly on a view of the game clip or on the last frame of a clip that
    // must be opened first. The lock indices follow the order of kLocks, so reordering that table
    // means reordering this list.
    const rt::ClipDef& puz19 = clipIn("zoom19", "puz19");
    const rt::ClipDef& water = clipIn("main2", "water");
    struct Clue {
        std::string where, shown, code;
    } clues[] = {
        {"zoom27", textOn(gameMc(), frameOf("zoom27")), spaced(kLocks[0].answer)},
        {"puz19 opened", textOn(puz19, puz19.frames), spaced(kLocks[1].answer)},
        {"the fed water", textOn(water, water.frames), spaced(kLocks[2].answer)},
        {"zoom31", textOn(gameMc(), frameOf("zoom31")), spaced(kLocks[3].answer)},
    };
    for (auto& c : clues) EXPECT_NE(c.shown.find(c.code), std::string::npos) << c.where << " shows " << c.shown;
    // The pad's clue numbers the presses instead of listing buttons, so it is searched for 1 up to
    // the length of kPadOrder.
    std::string order = textOn(gameMc(), frameOf("zoom24"));
    for (std::size_t n = 1; n <= kPadOrder.size(); ++n)
        EXPECT_NE(order.find(std::to_string(n)), std::string::npos) << "press " << n;
    // The same text is looked for on the closed frame and must be missing, or the code could be
    // read without solving puz19.
    EXPECT_EQ(textOn(puz19, 1).find(spaced(kLocks[1].answer)), std::string::npos) << "hidden until opened";
}

TEST_F(Level5Art, CarriesTheSoundsItsScriptsPlay) {
    for (const char* sound : {"Esc_arrowsnd", "Esc_itemcollect", "Esc_click", "Esc_slide", "Esc_door", "Esc_copen",
                              "Esc_soundBg5"}) {
        // The name must exist and also belong to a sound. get_if gives null for a symbol of
        // another kind, and the test on s comes first so that a missing name fails without being
        // read through.
        const rt::Symbol* s = movie_->find(sound);
        EXPECT_TRUE(s && std::get_if<rt::SoundDef>(&s->def)) << sound;
    }
}

TEST_F(Level5Art, TheInstructionsTellHowThisLevelIsPlayed) {
    // Searches for fragments, so the wording around them may change freely.
    std::string text = textOn(gameMc(), frameOf("inst"));
    for (auto* words : {"bug", "32", "fish food", "dial"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
}

}  // namespace
}  // namespace l5test

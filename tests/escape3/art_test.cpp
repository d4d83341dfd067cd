// The frame facts of the "Escape3" art that the level's scripts rely on: its labels, the
// named children of every view and clip, the frames of dials, slots and openings, a picture
// for every object and a clue drawn for every code and order.
#include <gtest/gtest.h>

#include <set>

#include "levels/level_movie.h"
#include "levels/escape3/tables.h"
#include "platform/runtime/movie.h"
#include "tests/support/movie_reading.h"

namespace l3test {
namespace {

using namespace levels::escape3;

// The tables hold string_view, which does not turn into std::string by itself, as the lookups by
// name need.
std::string str(std::string_view s) { return std::string(s); }

// Reads the movie's definitions without playing the level, so a failure here points at the art or
// the tables and not at the scripts.
class Level3Art : public testsupport::MovieReading<Level3Art> {
protected:
    // The base is a template over this class; this opens protected members such as kGameMc to it.
    friend MovieReading;
    static constexpr const char* kGameMc = "Escape3.gameMc";
    // Runs once for the suite, so all its tests read the same movie.
    static void SetUpTestSuite() { movie_ = art::levelMovie<3>(); }

    // The clip of a view by its path, on the clip's last frame for a path below it.
    static const rt::ClipDef* inView(const std::string& view, const std::string& path) {
        // Only the first dot splits: "m1zm6.main2" finds m1zm6 on the view's frame, then main2 on
        // the last frame of m1zm6. Without a dot, substr(0, npos) is the whole path and the clip
        // itself is returned.
        auto dot = path.find('.');
        auto* top = child(gameMc(), path.substr(0, dot), frameOf(view));
        if (!top || dot == std::string::npos) return top;
        auto c = children(*top, path.substr(dot + 1), top->frames);
        // Two matches give null just as none does, so a doubled child fails the caller's check
        // too.
        return c.size() == 1 ? c.front() : nullptr;
    }
    // The level's inner clips show their text on their last frame.
    static std::string textOn(const rt::ClipDef& clip, int frame) {
        return MovieReading::textOn(clip, frame, Inner::lastFrame);
    }
};

TEST_F(Level3Art, CarriesEveryLabelOfTheLevelAndNoFifteenthCloseUp) {
    std::vector<std::string> labels = {"add", "start", "inst", "game", "cong"};
    for (int n = 1; n <= kRooms; ++n) labels.push_back("main" + std::to_string(n));
    for (int n = 1; n <= kCloseUps; ++n)
        if (n != kMissingCloseUp) labels.push_back("zoom" + std::to_string(n));
    for (int n = 1; n <= kInnerViews; ++n) labels.push_back("iner" + std::to_string(n));
    std::set<int> frames;
    for (auto& l : labels) {
        // A missing label reads as frame 0, as zoom15 does below, so this also catches labels that
        // are not there.
        EXPECT_GT(frameOf(l), 1) << l;
        frames.insert(frameOf(l));
    }
    EXPECT_EQ(frames.size(), labels.size()) << "one frame per label";
    EXPECT_EQ(frameOf("zoom15"), 0);
}

TEST_F(Level3Art, EveryViewCarriesTheClipsItsScriptsBindAndItsWaysOut) {
    for (auto& r : kRoomClips)
        for (auto name : r.clips) EXPECT_NE(child(gameMc(), str(name), frameOf(str(r.room))), nullptr) << r.room << " " << name;
    for (int n = 1; n <= kCloseUps; ++n) {
        if (n == kMissingCloseUp) continue;
        // kBackView is indexed by the close-up's own number, so entry n names the room that leads
        // to zoom n.
        std::string view = "zoom" + std::to_string(n);
        EXPECT_NE(child(gameMc(), "downbtn", frameOf(view)), nullptr) << view;
        // A close-up is reached from its room.
        EXPECT_FALSE(children(gameMc(), view, frameOf(str(kBackView[static_cast<std::size_t>(n)]))).empty()) << view;
    }
    for (int n = 1; n <= kInnerViews; ++n) {
        std::string view = "iner" + std::to_string(n);
        EXPECT_NE(child(gameMc(), "closeBtn", frameOf(view)), nullptr) << view;
        EXPECT_NE(child(gameMc(), view + "mc", frameOf(view)), nullptr) << view;
    }
    for (int k = 1; k <= 4; ++k)
        for (const char* view : {"main2", "zoom22"})
            EXPECT_NE(child(gameMc(), "a" + std::to_string(k), frameOf(view)), nullptr) << view << " a" << k;
    EXPECT_NE(child(gameMc(), "zoom21A", frameOf("zoom21")), nullptr);
    // Room 2's copy of the wall safe shows the state its close-up left and takes no press:
    // the spot over it leads to the close-up, where the tap to the dials is taken.
    EXPECT_NE(child(gameMc(), "m2zm14", frameOf("main2")), nullptr);
    // Whether a clip takes the mouse belongs to its placement and not to its definition, so the
    // placements are read directly. The value is optional, and an unset one fails: the art has to
    // say false outright. The lookup above makes sure that the name is there.
    for (auto& p : gameMc().placements)
        if (p.name == "m2zm14" && p.activeOn(frameOf("main2"))) {
            EXPECT_EQ(p.mouseEnabled, std::optional<bool>(false));
        }
    EXPECT_NE(child(gameMc(), "m2zm14", frameOf("zoom14")), nullptr);
}

TEST_F(Level3Art, TheRoomsLinkAsTheLadderAndDoorsLeadAndOnlyRoomSixLeadsOut) {
    // A way on that lies inside a clip is looked for on that clip's last frame, where it stands
    // open; plain doors are children of the view itself.
    EXPECT_NE(inView("main1", "m1zm6.main2"), nullptr) << "the open door of room 1";
    EXPECT_NE(child(gameMc(), "main3", frameOf("main2")), nullptr);
    EXPECT_NE(child(gameMc(), "main2", frameOf("main3")), nullptr);
    EXPECT_NE(inView("main2", "m2leader.main4"), nullptr);
    EXPECT_NE(child(gameMc(), "main5", frameOf("main4")), nullptr);
    EXPECT_NE(child(gameMc(), "main4", frameOf("main5")), nullptr);
    EXPECT_NE(inView("main4", "m4leader.main6"), nullptr);
    for (auto& r : kRoomClips) {
        // Every room is asked, so a zoom39 in the wrong room fails just as a missing one in main6
        // does.
        bool leadsOut = !children(gameMc(), "zoom39", frameOf(str(r.room))).empty();
        EXPECT_EQ(leadsOut, r.room == "main6") << r.room;
    }
}

TEST_F(Level3Art, LocksHaveTheirDialsOpeningsTheirLabelAndEachReward) {
    int p1 = 0;
    for (auto& lock : kLocks) {
        SCOPED_TRACE(str(lock.clip));
        auto* clip = inView(str(lock.view), str(lock.clip));
        ASSERT_NE(clip, nullptr);
        // A lock that wants a tap first has its dials on frame 2, others on frame 1. The opening
        // follows directly, so its label is on frame 3 or 2.
        int dialFrame = lock.tapFirst ? 2 : 1;
        EXPECT_EQ(clip->frameOfLabel(str(kOpenLabel)), dialFrame + 1);
        p1 += clip->frameOfLabel(str(kOpenLabel)) > 0;
        // One dial for each number of the answer, named from n1 up; a longer answer in the table
        // asks for more dials in the art.
        for (std::size_t k = 1; k <= lock.answer.size(); ++k) {
            auto* dial = child(*clip, "n" + std::to_string(k), dialFrame);
            ASSERT_NE(dial, nullptr) << "dial " << k;
            // Spare frames do no harm, but with fewer the dial could not show every position the
            // lock counts.
            EXPECT_GE(dial->frames, dialFrames(lock));
        }
        // A reward is looked for on the clip's last frame, and only where the table names one.
        if (lock.reward) { EXPECT_NE(children(*clip, "mc", clip->frames).size(), 0u); }
    }
    // The least dialFrames() may return for these locks. The check above measures the art against
    // that number, so a value too small in the table would otherwise weaken it unnoticed.
    const std::pair<const char*, int> leastFaces[] = {{"m1zm5", 6},  {"m2zm11", 5}, {"m2zm14", 5}, {"m2zm23", 10},
                                                       {"m3zm18", 10}, {"m3zm27", 11}, {"m4zm32", 6}, {"m5zm33", 5},
                                                       {"m5zm35", 4},  {"m5zm36", 4},  {"m5zm37", 5}};
    for (auto& [name, faces] : leastFaces) {
        for (auto& lock : kLocks)
            if (lock.clip == name) { EXPECT_GE(dialFrames(lock), faces) << name; }
    }
    // A new entry in kOpenings needs its view here too, since at() throws for a clip it does not
    // know.
    const std::map<std::string, std::string> openingViews = {
        {"m2zm17", "zoom17"}, {"m3zm19", "zoom19"}, {"m4zm25", "zoom25"}, {"m4zm26", "zoom26"},
        {"iner1mc", "iner1"}, {"iner3mc", "iner3"}, {"iner4mc", "iner4"}, {"iner5mc", "iner5"}};
    for (auto& o : kOpenings) {
        auto* clip = inView(openingViews.at(str(o.clip)), str(o.clip));
        ASSERT_NE(clip, nullptr) << o.clip;
        // Openings have no dials, so the opening starts right after frame 1.
        EXPECT_EQ(clip->frameOfLabel(str(kOpenLabel)), 2) << o.clip;
        p1 += 1;
        if (o.reward) { EXPECT_EQ(children(*clip, "mc", clip->frames).size(), 1u) << o.clip; }
    }
    // The 11 locks named in leastFaces and the 8 clips in openingViews; a lock or opening added to
    // the tables changes this sum.
    EXPECT_EQ(p1, 19);
}

TEST_F(Level3Art, BoardsSlotsSwapSequenceAndEnding) {
    for (auto& board : kBoards) {
        for (int k = 1; k <= board.slots; ++k) {
            // A board without a clip has its slots directly in the view, so "a1" is looked up
            // there. With a clip, the board is found first and the slot inside it on frame 1; the
            // joined path then only names the slot in messages.
            std::string path = (board.clip.empty() ? "" : str(board.clip) + ".") + "a" + std::to_string(k);
            auto* slot = inView(str(board.view), board.clip.empty() ? path : str(board.clip));
            // A missing board leaves the slot null, so the assertion below reports it instead of
            // the lookup reading through null.
            if (!board.clip.empty()) slot = slot ? child(*slot, "a" + std::to_string(k), 1) : nullptr;
            ASSERT_NE(slot, nullptr) << board.view << " " << path;
            EXPECT_GE(slot->frames, 2);
        }
    }
    EXPECT_NE(child(*inView("zoom4", "m1zm4"), "B1", 1), nullptr);
    for (auto& s : kSockets) {
        auto* clip = inView(str(s.view), str(s.clip));
        ASSERT_NE(clip, nullptr);
        if (s.reward) { EXPECT_EQ(children(*clip, "mc", clip->frames).size(), 1u); }
    }
    auto* swap = inView("zoom20", "m3zm20");
    ASSERT_NE(swap, nullptr);
    // A swap can bring any face to any node, so every node has exactly one frame for each.
    for (int k = 1; k <= kSwapNodes; ++k) EXPECT_EQ(child(*swap, "i" + std::to_string(k), 1)->frames, kSwapNodes);
    EXPECT_EQ(children(*swap, "mc", swap->frames).size(), 1u);
    auto* seq = inView("zoom30", "m4zm30");
    for (const char* b : {"n1", "n2"}) EXPECT_NE(child(*seq, b, 1), nullptr) << b;
    EXPECT_GE(inView("zoom39", "m6zm39")->frames, 3);
    EXPECT_GE(inView("main6", "boy")->frames, 3);
    auto* hearts = inView("iner2", "iner2mc");
    for (const char* h : {"a1", "a2"}) EXPECT_NE(child(*hearts, h, 1), nullptr) << h;
}

TEST_F(Level3Art, EveryCodeAndOrderHasItsClue) {
    auto lock = [](std::string_view clip) -> const Lock& {
        for (auto& l : kLocks)
            if (l.clip == clip) return l;
        // A lock renamed in the table ends the test with this exception, which gtest reports as a
        // failure.
        throw std::logic_error("no lock");
    };
    auto has = [](const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; };
    // The expected text is built from the lock's own answer, so a code changed in the table
    // without its clue being redrawn fails here. The same holds for the other spaced() checks.
    EXPECT_TRUE(has(textOn(*child(*inView("zoom4", "m1zm4"), "B1", 1), 4), spaced(lock("m1zm5").answer)));
    const auto& cabinet = lock("m2zm11").answer;
    const char* scratches[] = {"zoom7", "zoom8", "zoom9", "zoom10"};
    // The four views give the cabinet's code one number each, in dial order: zoom7 must say "shows
    // " and the first number, zoom10 the fourth.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(has(textOn(gameMc(), frameOf(scratches[k])), "shows " + std::to_string(cabinet[static_cast<std::size_t>(k)])))
            << scratches[k];
    EXPECT_TRUE(has(textOn(gameMc(), frameOf("zoom13")), spaced(lock("m2zm14").answer)));
    EXPECT_TRUE(has(textOn(*inView("iner1", "iner1mc"), inView("iner1", "iner1mc")->frames), spaced(lock("m3zm18").answer)));
    std::string hooks;
    // Each hook gives one line on its frame 4, and the order a1 to a4 is the order of the numbers.
    // The comparison is exact, so extra text fails as well.
    for (int k = 1; k <= 4; ++k) hooks += textOn(*inView("zoom22", "a" + std::to_string(k)), 4);
    EXPECT_EQ(hooks, "7\n9\n6\n3\n");
    std::string hearts = textOn(*inView("iner2", "iner2mc"), 1);
    EXPECT_TRUE(has(hearts, "first: 10") && has(hearts, "second: 9")) << hearts;
    // This order is written out here and not taken from a table, so a changed sequence has to be
    // changed here too.
    EXPECT_TRUE(has(textOn(gameMc(), frameOf("zoom29")), "moon, sun, sun, moon, sun, moon, sun, moon"));
    EXPECT_TRUE(has(textOn(gameMc(), frameOf("zoom31")), spaced(lock("m4zm32").answer)));
    EXPECT_TRUE(has(textOn(gameMc(), frameOf("zoom34")), spaced(lock("m5zm35").answer)));
    // Each pair ties an inner view to the lock whose code it shows: iner4 carries the answer of
    // m5zm36. The text is read on the clip's last frame.
    for (auto [inner, code] : {std::pair{"iner3", "m5zm33"}, {"iner4", "m5zm36"}, {"iner5", "m5zm37"}}) {
        auto* clip = inView(inner, std::string(inner) + "mc");
        EXPECT_TRUE(has(textOn(*clip, clip->frames), spaced(lock(code).answer))) << inner;
    }
    // The swap's goal is drawn beside it: the same faces the nodes show in the goal.
    std::string goal = textOn(gameMc(), frameOf("zoom20"));
    // Asks only that each face is mentioned, not where it stands.
    for (int face = 1; face <= 6; ++face) EXPECT_TRUE(has(goal, std::to_string(face))) << face;
}

TEST_F(Level3Art, EveryObjectHasAPictureOfItsOwn) {
    const rt::ClipDef* strip = def("Escape3.objects");
    ASSERT_NE(strip, nullptr);
    EXPECT_GE(strip->frames, kObjects);
    std::set<std::string> pictures;
    for (int f = 1; f <= kObjects; ++f) {
        std::string symbols;
        // Joins the symbols shown on this frame, so A and B give "A;B;". The semicolon keeps "ab"
        // with "c" apart from "a" with "bc".
        for (auto& p : strip->placements)
            if (p.activeOn(f)) symbols += p.symbol + ";";
        pictures.insert(symbols);
    }
    // The set keeps equal strings once, so full size means that no two objects share a picture.
    // Symbols alone are compared: the same ones placed elsewhere would count as the same picture.
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(kObjects));
}

}  // namespace
}  // namespace l3test

// The inventory bar: pick-ups on several channels, the flight on the virtual clock, closing
// gaps, the slot records, the full bar, the object names and the scroll bar.
#include "tests/engine/test_level.h"

#include <cmath>

#include "engine/scroll_bar.h"
#include "engine/sound_panel.h"
#include "platform/runtime/runtime.h"

namespace enginetest {
namespace {

// Plays the inventory bar through scripted clicks and waits, then compares three views of it: the
// pictures on show (bar()), the stored slot records (records()) and the taken marks (placed).
// Tests begin either in a fresh game through playToFirstRoom() or in a saved one through
// continueWith(), which writes the file, restarts and presses Continue. Slots count from 1 and
// fill in the order of taking, and a picture is a frame number. Clips are looked up by name at
// each call, so flight() turns null once its clip has left the display.
class Bar : public EngineTest {
protected:
    // Continues a saved game on main1 whose bar holds these pictures.
    void continueWith(const std::vector<int>& pictures) {
        // The file has to be in place before restart(), because the level reads it when it starts.
        writeLevelFile(savedGame("main1", pictures));
        restart();
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc main1"));
    }
    rt::MovieClip* flight() { return clip("_tween"); }
};

TEST_F(Bar, TwoChannelsCollectTheirObjectsIntoConsecutiveSlots) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj2\nwait 2000\nclick **.obj1\nwait 2000"));
    // The order of taking decides the slot: obj2 (picture 3) lands in slot 1, obj1 (picture 2) in
    // slot 2.
    EXPECT_EQ(bar(), (std::vector<int>{3, 2}));
    EXPECT_EQ(level().slot(1)->field("strName").toText(), "i3");
    EXPECT_TRUE(level().flag("paper_taken"));
    EXPECT_TRUE(level().flag("key_taken"));
    EXPECT_EQ(records(), (std::vector<int>{3, 2}));
}

// Both clips armed through channel 1: each still gives its own object, once.
TEST_F(Bar, EveryArmedClipKeepsItsOwnObject) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.main2\nclick **.obj6\nwait 2000\nexpect visible **.obj7\nclick **.obj7\nwait 2000"));
    EXPECT_EQ(bar(), (std::vector<int>{6, 7}));
    EXPECT_TRUE(level().flag("ring_taken"));
    EXPECT_TRUE(level().flag("star_taken"));
    EXPECT_FALSE(clip("obj6")->visible());
    EXPECT_FALSE(clip("obj7")->visible());
    EXPECT_FALSE(level().pickupArmed(clip("obj6")));
}

// However a level offers an object, an object already taken is drawn hidden and not armed.
TEST_F(Bar, AnOfferWithItsTakenFlagSetHidesTheClipOnEveryChannel) {
    using Offer = void (engine::EscapeEngine::*)(rt::MovieClip*, int, const std::string&);
    struct Channel {
        const char* name;
        Offer offer;
    } channels[] = {{"object_takenfun", &engine::EscapeEngine::object_takenfun},
                    {"object_takenfun2", &engine::EscapeEngine::object_takenfun2},
                    {"object_takenfun3", &engine::EscapeEngine::object_takenfun3},
                    {"object_takenfun4", &engine::EscapeEngine::object_takenfun4},
                    {"offer", &engine::EscapeEngine::offer}};
    // Each round restarts the level, so no channel inherits a clip armed by the one before it.
    for (auto& c : channels) {
        SCOPED_TRACE(c.name);
        continueWith({6});
        level().setFlag("ring_taken");
        ASSERT_TRUE(play("click **.main2\nexpect label **.gameMc main2"));
        auto* ring = clip("obj6");
        // Shown again by hand, so that the hiding checked below comes from the offer itself and
        // not from the arrival in main2.
        ring->setVisible(true);
        (level().*c.offer)(ring, 6, "ring_taken");
        EXPECT_FALSE(ring->visible());
        EXPECT_FALSE(level().pickupArmed(ring));
        // Not yet taken: the same call offers it.
        (level().*c.offer)(clip("obj7"), 7, "star_taken");
        EXPECT_TRUE(level().pickupArmed(clip("obj7")));
    }
}

// Two copies of one object armed at once: once one is taken, a tap on the other takes nothing
// and hides it.
TEST_F(Bar, ACopyArmedBeforeItsObjectWasTakenGivesNothing) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.main2\nexpect label **.gameMc main2"));
    level().offer(clip("obj7"), 6, "ring_taken");  // a second copy of the ring
    ASSERT_TRUE(play("click **.obj6\nwait 2000\nclick **.obj7\nwait 2000"));
    // One 6 and no 7: the second offer replaced what obj7 gave before, and its tap added nothing.
    EXPECT_EQ(bar(), std::vector<int>{6});
    EXPECT_FALSE(clip("obj7")->visible());
    EXPECT_FALSE(level().pickupArmed(clip("obj7")));
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Bar, FlightFliesInTwoLegsThenThePopSwitchesInputOn) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1"));
    // The sounds of the way here are dropped, since the next comparison is with the exact list.
    clearSounds();
    ASSERT_TRUE(play("click **.obj1"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_itemcollect"});
    EXPECT_FALSE(level().inputOn());
    EXPECT_FALSE(clip("obj1")->visible());
    // ASSERT, not EXPECT: the lines below use the pointer.
    ASSERT_TRUE(flight());
    EXPECT_EQ(art().childAt(art().numChildren() - 1), flight()) << "on top of the art";
    EXPECT_EQ(flight()->currentFrame(), 2);
    EXPECT_NEAR(flight()->x(), 300, 1);  // where the pointer was
    // Near the end of leg 1 the picture is almost five times its size around (400, 250), and slot
    // 1 is not taken yet.
    ASSERT_TRUE(play("wait 780"));
    EXPECT_GT(flight()->scaleX(), 4.9);
    EXPECT_NEAR(flight()->x(), 400, 2);
    EXPECT_NEAR(flight()->y(), 250, 2);
    EXPECT_FALSE(level().placed[1]);
    // Leg 2 ends 23 px above the slot, which the strip's scroll moves.
    level().strip()->setY(-100);
    // The clip is gone after the landing, so its position is noted before each frame step; `last`
    // ends as the final position seen in the air.
    rt::Point last;
    while (level().flightUnderway()) {
        last = {flight()->x(), flight()->y()};
        session->advanceTo(session->runtime().nextFrameUs());
    }
    EXPECT_NEAR(last.x, 1160 + 60, 3);
    // 70 - 100 - 23 = -53. A target that ignored the strip's scroll would give 70 - 23 = 47.
    EXPECT_NEAR(last.y, 70 - 100 - 23, 3);
    // The slot counts as taken from the landing on, while its picture is still growing and input
    // is still off.
    EXPECT_TRUE(level().placed[1]);
    EXPECT_FALSE(flight()) << "the flight clip left the display";
    EXPECT_LT(level().slot(1)->scaleX(), 1);
    EXPECT_FALSE(level().inputOn());
    // Enough for the pop to end: full scale and input come back together.
    ASSERT_TRUE(play("wait 250"));
    EXPECT_EQ(level().slot(1)->scaleX(), 1);
    EXPECT_TRUE(level().inputOn());
    EXPECT_EQ(level().stored("saved").asString(), "saved");
}

TEST_F(Bar, ASaveDuringTheFlightStoresTheStateBeforeTheLanding) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 500"));
    level().saveData();
    // The flag is not set at the tap, so a game saved in mid-flight still has the key to be taken.
    EXPECT_FALSE(readLevelFile()->value("key_taken").asBool());
    ASSERT_TRUE(play("wait 1500"));
    EXPECT_TRUE(level().flag("key_taken"));
}

TEST_F(Bar, AFullBarRefusesBeforeTheFlight) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1"));
    // Only the marks are filled; they alone make the bar count as full, whatever the slots show.
    for (auto& p : level().placed) p = true;
    clearSounds();
    ASSERT_TRUE(play("click **.obj1"));
    EXPECT_FALSE(level().flightUnderway());
    EXPECT_TRUE(level().inputOn());
    // A refusal leaves no trace: the clip stays visible and armed, no sound plays and input is
    // never left off.
    EXPECT_TRUE(clip("obj1")->visible());
    EXPECT_TRUE(level().pickupArmed(clip("obj1")));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_FALSE(level().clickFunction(2, "key_taken"));
    level().placed[34] = false;  // a slot frees up: the object is still on offer
    ASSERT_TRUE(play("click **.obj1\nwait 2000"));
    EXPECT_TRUE(level().flag("key_taken"));
}

// `before` fills slots 1, 2, 3 and so on, must contain `spent`, and `after` is the same list
// without it, in the same order.
struct GapCase {
    const char* name;
    std::vector<int> before;
    int spent;  // picture taken out with visiblefalse
    std::vector<int> after;
};

class Gaps : public Bar, public ::testing::WithParamInterface<GapCase> {};

const GapCase kGaps[] = {
    {"SecondOfFive", {2, 3, 4, 5, 6}, 3, {2, 4, 5, 6}},
    {"First", {2, 3, 4}, 2, {3, 4}},
    {"Last", {2, 3, 4}, 4, {2, 3}},
    {"Only", {5}, 5, {}},
};

TEST_P(Gaps, ObjectsMoveDownAndTheRecordsFollow) {
    const GapCase& c = GetParam();
    continueWith(c.before);
    level().visiblefalse(c.spent);
    EXPECT_EQ(bar(), c.after);
    EXPECT_EQ(records(), c.after);
    // The slot set free is the last one taken, not the one the object left: with {2, 3, 4, 5, 6}
    // and 3 spent, 4, 5 and 6 move from slots 3 to 5 into 2 to 4, and slot 5 is freed.
    int freed = static_cast<int>(c.before.size());
    EXPECT_FALSE(level().placed[static_cast<size_t>(freed)]);
    EXPECT_FALSE(level().slot(freed)->visible());
    // A freed slot keeps a record, an empty array, rather than losing its key.
    EXPECT_TRUE(level().stored("inven" + std::to_string(freed)).asArray()->dense.empty());
    for (size_t n = 1; n <= c.after.size(); ++n) EXPECT_TRUE(level().slot(static_cast<int>(n))->visible()) << n;
}

// The case names become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Gaps, ::testing::ValuesIn(kGaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bar, TheExaminedObjectFollowsItsSlot) {
    continueWith({2, 4, 3});
    ASSERT_TRUE(play("click **.i3\nexpect label **.gameMc iner1"));
    // lastobj names the slot, not the picture. When slot 1 empties, the examined picture 3 moves
    // from slot 3 to slot 2, so the name has to change to i2.
    EXPECT_EQ(level().lastobj, "i3");
    level().visiblefalse(2);  // a timer spends the object in slot 1
    EXPECT_EQ(level().lastobj, "i2");
    // The slot of an object under examination stays hidden through the move; closing the view
    // shows it.
    EXPECT_FALSE(level().slot(2)->visible());
    EXPECT_EQ(level().slot(2)->currentFrame(), 3);
    EXPECT_EQ(records(), (std::vector<int>{4, 3}));
    ASSERT_TRUE(play("click **.closeBtn"));
    EXPECT_TRUE(level().slot(2)->visible());
}

TEST_F(Bar, OutOfTheBarWithAPictureNoSlotShowsChangesNothing) {
    continueWith({2, 3});
    // A marker in an unused slot's record would be overwritten if the call rewrote the records
    // without a match.
    level().store("inven5", "marker");
    level().visiblefalse(9);
    EXPECT_EQ(level().stored("inven5").asString(), "marker");
    EXPECT_EQ(bar(), (std::vector<int>{2, 3}));
}

TEST_F(Bar, AReturningToolComesBackIntoItsVacatedSlot) {
    continueWith({2, 3});
    level().visiblefalse(3);
    EXPECT_EQ(bar(), std::vector<int>{2});
    // The freed slot still stands on picture 3, and that is how the returning object finds its
    // place.
    level().visibletrue(3);
    EXPECT_EQ(bar(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(level().slot(2)->visible());
}

// A level whose bar keeps an object taken but hidden while in use: only taken slots count, so
// a freed slot that still stands on the picture is never shown again as that object.
TEST_F(Bar, TakenSlotsOnlyShowAKeptObjectAndNeverAFreedSlot) {
    // continueWith() restarts once more, so this rule has to outlast a single start.
    restartWith([](TestLevel& l) { l.playRulesForTest().barTakenSlotsOnly = true; });
    continueWith({2, 3});
    level().visiblefalse(3);
    level().visibletrue(3);
    EXPECT_EQ(bar(), std::vector<int>{2});
    EXPECT_FALSE(level().slot(2)->visible());
    // Hidden but still taken, as an object in use is: this one may be shown again.
    level().slot(1)->setVisible(false);
    level().visibletrue(2);
    EXPECT_TRUE(level().slot(1)->visible());
    level().visiblefalse(2);
    EXPECT_EQ(bar(), std::vector<int>{});
}

TEST_F(Bar, PressShowsTheObjectsNameAndReleaseClearsIt) {
    continueWith({2});
    // The slot clip is i1, but the name belongs to the picture it shows, 2.
    ASSERT_TRUE(play("press **.i1\nexpect text **.txtObject key\nrelease\nexpect text **.txtObject \"\""));
}

TEST_F(Bar, NamesOnHoverShowWithoutAPress) {
    writeLevelFile(savedGame("main1", {2}));
    restartWith([](TestLevel& l) { l.playRulesForTest().namesOnHover = true; });
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nmove **.i1\nexpect text **.txtObject key"));
    ASSERT_TRUE(play("move **.zoom1\nexpect text **.txtObject \"\""));
}

TEST_F(Bar, ScrollPositionMovesTheStrip) {
    ASSERT_TRUE(playToFirstRoom());
    double h = level().strip()->height();
    level().update(0.5);
    ASSERT_TRUE(play("wait 600"));
    // The strip moves up by the part that does not fit the 800 px window, times the position,
    // rounded to whole pixels: a height of 2000 at 0.5 gives -600.
    EXPECT_EQ(level().strip()->y(), -std::floor((h - 800) * 0.5 + 0.5));
    // A strip shorter than the window moves down.
    level().strip()->setScaleY(0.1);
    level().update(1);
    ASSERT_TRUE(play("wait 600"));
    EXPECT_GE(level().strip()->y(), 0);
}

TEST_F(Bar, DraggingTheScrollThumbScrollsTheBar) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("drag **.thumb **.lamp\nwait 600"));
    EXPECT_LT(level().strip()->y(), -100);
}

TEST_F(Bar, ScrollBarsAndSoundPanelsDoNotPileUp) {
    ASSERT_TRUE(playToFirstRoom());
    // Two more visits to the level: a bar or panel added per visit without removing the last would
    // be counted below.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(play("click **.Home_btn"));
        selection().enter();
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
    }
    int bars = 0, panels = 0;
    for (int i = 0; i < art().numChildren(); ++i) {
        bars += dynamic_cast<engine::ScrollBar*>(art().childAt(i)) != nullptr;
        panels += dynamic_cast<engine::SoundPanel*>(art().childAt(i)) != nullptr;
    }
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(panels, 1);
}

}  // namespace
}  // namespace enginetest

// Level 11's rules in play, each on a small saved game: one drop makes one use, the Cutter
// comes back or leaves, the switch thrown in the room, late steps of an earlier visit, the
// Funnel's landing, the ending and its removal.
#include "levels/escape11/tables.h"
#include "tests/escape11/support.h"

namespace l11test {
namespace {

using namespace levels::escape11;
using namespace lines;

const std::vector<std::string> kIntroSeen = {"puzzlesolved50"};

std::vector<std::string> with(std::vector<std::string> flags) {
    flags.insert(flags.end(), kIntroSeen.begin(), kIntroSeen.end());
    return flags;
}

// ---- staged drops ------------------------------------------------------------------------------

struct WireOrder {
    const char* name;
    std::vector<int> wires;           // dropped in this order, from stage "f2"
    std::vector<const char*> stages;  // where mc32 rests after each
};

void PrintTo(const WireOrder& w, std::ostream* os) { *os << w.name; }

class Level11Wires : public Level11Test, public ::testing::WithParamInterface<WireOrder> {};

TEST_P(Level11Wires, EachWireFeedsOneStageInEitherOrderOfItsPair) {
    ASSERT_TRUE(startAt("zoom32", GetParam().wires, with({"battery_hit"})));
    ASSERT_TRUE(play("wait 300\nexpect label **.mc32 f2"));
    for (std::size_t k = 0; k < GetParam().wires.size(); ++k)
        ASSERT_TRUE(play(use(GetParam().wires[k], "mc32") + "expect label **.mc32 " + GetParam().stages[k]));
}

INSTANTIATE_TEST_SUITE_P(Pairs, Level11Wires,
                         ::testing::Values(WireOrder{"InOrder", {4, 5, 6, 7}, {"f3", "f4", "f5", "f6"}},
                                           WireOrder{"EachPairSwapped", {5, 4, 7, 6}, {"f3", "f4", "f5", "f6"}},
                                           WireOrder{"WrongPairFirst", {6, 4}, {"f2", "f3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level11Test, OneReleaseMakesOneUseOfAWire) {
    ASSERT_TRUE(startAt("zoom32", {4, 5}, with({"battery_hit"})));
    ASSERT_TRUE(play("wait 300\n" + use(4, "mc32") + "expect label **.mc32 f3"));
    EXPECT_TRUE(flag("bwire_hit1"));
    EXPECT_FALSE(flag("bwire_hit2"));
    EXPECT_EQ(bar(), (std::vector<int>{5}));
}

TEST_F(Level11Test, AStagedClipRestsOnTheFirstStageStillWaiting) {
    ASSERT_TRUE(startAt("zoom30", {15, 24}, with({"ironrod_hit"})));
    ASSERT_TRUE(play("expect label **.mc30 b2\n" + use(24, "mc30") + "expect label **.mc30 b2"));
    ASSERT_TRUE(play(use(15, "mc30") + "expect label **.mc30 b3"));
}

TEST_F(Level11Test, TheFuseGoesInOnlyAfterTheCutterStage) {
    ASSERT_TRUE(startAt("zoom7", {28}, with({"puzzlesolved7"})));
    ASSERT_TRUE(play(use(28, "mc7") + "expect frame **.mc7 3"));
    EXPECT_FALSE(flag("fuse_hit7"));
    level().setFlag("cutter_hit5");
    ASSERT_TRUE(play(use(28, "mc7", 100) + "expect frame **.mc7 6\nwait 200\nexpect label **.gameMc zoom10"));
}

// The player leaves zoom7 at once: the chain carries on from main2 (whose copies of mc7 and
// mc10 run the same scripts) and ends in main2; a later visit moves nowhere.
TEST_F(Level11Test, AOneShotMoveRunsEvenAfterThePlayerHasLeft) {
    ASSERT_TRUE(startAt("zoom7", {28}, with({"puzzlesolved7", "cutter_hit5"})));
    ASSERT_TRUE(play(use(28, "mc7", 50) + back() + "expect label **.gameMc main2\nwait 200"));
    EXPECT_NE(view(), "main2");
    EXPECT_TRUE(flag("puzzlesolved45") && flag("puzzlesolved41"));
    ASSERT_TRUE(play("wait 1500\nexpect label **.gameMc main2\n" + enter(7) + "wait 600\nexpect label **.gameMc zoom7"));
    EXPECT_TRUE(flag("puzzlesolved46"));
}

// A one-shot move that carries the player out of an open inner view closes it: the examined
// CluePaper is back in the bar and opens its view again.
TEST_F(Level11Test, AOneShotMoveOutOfAnInnerViewLeavesTheExaminedObjectUsable) {
    const std::vector<std::string> powered = {"fuse_hit7",       "puzzlesolved7",  "puzzlesolved45",
                                              "puzzlesolved41", "puzzlesolved42", "puzzlesolved46"};
    struct Move {
        const char* name;
        const char* from;
        std::vector<std::string> flags;
        std::string before;  // what starts the move
        const char* waitsFor;  // the clip whose last frame starts the timed move ("" none)
        const char* lands;
    } moves[] = {
        {"the power chain", "zoom7", {"puzzlesolved7", "cutter_hit5"}, use(28, "mc7", 50) + back(), "", "main2"},
        {"the switch", "zoom13", powered, "click **.mc13\n", "mc13", "main3"},
        {"the scene after the switch", "zoom13", powered, "click **.mc13\nwait 500\nexpect label **.gameMc main2\n",
         "mc14", "main3"},
    };
    for (auto& m : moves) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(startAt(m.from, {pictures::fuse28, pictures::cluePaper}, with(m.flags)));
        ASSERT_TRUE(play(m.before));
        if (*m.waitsFor) {
            auto* c = clip(m.waitsFor);
            ASSERT_NE(c, nullptr);
            for (int t = 0; t < 300 && c->currentFrame() < c->totalFrames(); ++t) ASSERT_TRUE(play("wait 10"));
        }
        ASSERT_TRUE(play(examine(pictures::cluePaper, "iner5") + "wait 2000\nexpect label **.gameMc " + m.lands));
        EXPECT_TRUE(level().lastFrame.empty());
        ASSERT_TRUE(play("expect visible **.[strName=i26]\n" + examine(pictures::cluePaper, "iner5") +
                         "click **.closeBtn\nexpect label **.gameMc " + m.lands));
    }
}

// The CluePaper dragged onto a thing that takes nothing goes home; a tap still examines it.
TEST_F(Level11Test, AnExaminableObjectDraggedOntoNothingGoesHome) {
    ASSERT_TRUE(startAt("main3", {pictures::knife, pictures::cluePaper}, kIntroSeen));
    ASSERT_TRUE(play("drag **.[strName=i26] **.zoom20\nexpect label **.gameMc main3\nexpect visible **.[strName=i26]"));
    auto* paper = level().slot(2);
    EXPECT_EQ(paper->x(), level().posXarray[2]);
    EXPECT_EQ(paper->y(), level().posYarray[2]);
    ASSERT_TRUE(play(examine(pictures::cluePaper, "iner5")));
}

// ---- the Cutter -------------------------------------------------------------------------------

TEST_F(Level11Test, TheCutterComesBackAfterOneCutAndLeavesAfterBoth) {
    ASSERT_TRUE(startAt("main2", {1, 2}, with({"obj_taken1", "obj_taken2"})));
    ASSERT_TRUE(play(examine(2, "iner1") + use(1, "mci1")));
    EXPECT_EQ(bar(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(play("expect visible **.[strName=i1]\n" + take("mci1.pt21") + "click **.closeBtn\n"));
    EXPECT_EQ(bar(), (std::vector<int>{1, 21}));
    level().setFlag("screwdiver_hit5");
    ASSERT_TRUE(play(enter(5) + use(1, "mc5")));
    EXPECT_EQ(bar(), (std::vector<int>{21}));
    ASSERT_TRUE(play(back() + enter(5)));
    EXPECT_EQ(bar(), (std::vector<int>{21}));
}

// A free slot stands on picture 1, the Cutter's: the rule must not show it as a Cutter.
TEST_F(Level11Test, TheCutterRuleNeverShowsAFreeSlot) {
    ASSERT_TRUE(startAt("zoom5", {2}, with({"obj_taken1", "screwdiver_hit5", "cutter_hit5"})));
    ASSERT_TRUE(play("expect frame **.mc5 80\nexpect hidden **.mcContainer.i2"));
    EXPECT_EQ(bar(), (std::vector<int>{2}));
}

// ---- the switch thrown in the room -------------------------------------------------------------

TEST_F(Level11Test, TheSwitchThrownInTheRoomPlaysTheSceneThereAndLeadsOn) {
    ASSERT_TRUE(startAt("main2", {}, with({"fuse_hit7", "puzzlesolved7", "puzzlesolved45", "puzzlesolved41",
                                            "puzzlesolved42", "puzzlesolved46"})));
    ASSERT_TRUE(play("click **.mc13\nwait 500\nexpect label **.gameMc main2"));
    EXPECT_TRUE(flag("puzzlesolved47"));
    ASSERT_TRUE(play("wait 1200\nexpect label **.gameMc main3"));
    EXPECT_TRUE(flag("puzzlesolved44"));
}

// The workshop's copy of the big screen shows what the close-up was left showing: dark before
// the screen woke, the brass safe's code once it has, and a visit while the power is on but the
// screen not yet seen wakes nothing in the room.
TEST_F(Level11Test, TheWorkshopsBigScreenShowsWhatItsCloseUpWasLeftShowing) {
    struct Case {
        std::vector<std::string> flags;
        int frame;
    };
    for (const auto& [flags, frame] : std::vector<Case>{
             {{}, 1},
             {{"fuse_hit7", "puzzlesolved41"}, 1},
             {{"fuse_hit7", "puzzlesolved41", "puzzlesolved42", "puzzlesolved46"}, 12}}) {
        ASSERT_TRUE(startAt("main2", {}, with(flags)));
        ASSERT_TRUE(play("wait 600\nexpect frame **.mc11 " + std::to_string(frame))) << ::testing::PrintToString(flags);
        EXPECT_EQ(flag("puzzlesolved42"), frame == 12) << "the room woke the screen";
        // Seen in its close-up (which carries the player back once it has shown the code).
        ASSERT_TRUE(play(enter(11) + "wait 4000"));
        if (view() != "main2") {
            ASSERT_TRUE(play(back() + "wait 600"));
        }
        ASSERT_EQ(view(), "main2");
        ASSERT_TRUE(play(std::string("expect frame **.mc11 ") + (flag("puzzlesolved42") ? "12" : "1")));
    }
}

TEST_F(Level11Test, WithoutPowerTheSwitchDoesNothing) {
    ASSERT_TRUE(startAt("zoom13", {}, kIntroSeen));
    ASSERT_TRUE(play("click **.mc13\nwait 500\nexpect frame **.mc13 1"));
    EXPECT_FALSE(flag("puzzlesolved13"));
}

// ---- the heads-up buttons and navigation --------------------------------------------------------

TEST_F(Level11Test, TheWalkthroughAsksForThisLevelAndAHotspotMainLeadsNowhere) {
    ASSERT_TRUE(startAt("main3", {}, kIntroSeen));
    ASSERT_TRUE(play("click **.WalkThroughMc"));
    EXPECT_EQ(shell().walkthroughs, (std::vector<int>{kLevel}));
    EXPECT_FALSE(level().navigate("main"));
    EXPECT_EQ(view(), "main3");
    ASSERT_TRUE(play("click **.btnMute\nexpect visible **._soundmc"));
    EXPECT_TRUE(clip("_soundmc._closeBtn")->buttonMode());
}

// Entering main2 arms both its locks: each keeps its own record, and the close-up's lock is
// its own again.
TEST_F(Level11Test, TheRoomsLocksAndOffersKeepTheirOwnBindings) {
    ASSERT_TRUE(startAt("main2", {}, kIntroSeen));
    EXPECT_TRUE(level().lockArmed(clip("mc2")));
    EXPECT_TRUE(level().lockArmed(clip("mc7")));
    ASSERT_TRUE(play(enter(2) + dials("mc2", kLocks[0].answer)));
    EXPECT_FALSE(flag("puzzlesolved2")) << "zoom1 is not seen yet";
    ASSERT_TRUE(play(back() + enter(1) + back() + enter(2) + dials("mc2", kLocks[0].answer) +
                     "wait 400\nexpect visible **.mc2.pt1"));
    EXPECT_TRUE(flag("puzzlesolved2"));
    EXPECT_FALSE(flag("puzzlesolved7"));
}

// ---- late steps of an earlier visit -------------------------------------------------------------

TEST_F(Level11Test, ACardCheckOfAnEarlierVisitCountsNoPair) {
    ASSERT_TRUE(startAt("zoom16", {}, kIntroSeen));
    ASSERT_TRUE(play("click **.mc16.N1\nclick **.mc16.S1\n" + back() + enter(16) + "click **.mc16.N2\nwait 1100"));
    EXPECT_EQ(level().memory().pairs(), 0);
    ASSERT_TRUE(play("expect frame **.mc16.N1 1\nexpect frame **.mc16.S1 1\nexpect frame **.mc16.N2 2"));
}

TEST_F(Level11Test, AnExchangeOfAnEarlierVisitLeavesTheNextBoardAlone) {
    ASSERT_TRUE(startAt("zoom26", {}, kIntroSeen));
    ASSERT_TRUE(play("click **.mc26.n1\nclick **.mc26.n2\nwait 300\n" + back() + enter(26) + "wait 1200"));
    EXPECT_FALSE(level().rowSwap().moving());
    for (int k = 1; k <= kTiles; ++k)
        EXPECT_EQ(level().rowSwap().valueOf(k), kTileStart[static_cast<std::size_t>(k - 1)]) << k;
    ASSERT_TRUE(play("expect frame **.mc26.n1 1\nexpect frame **.mc26.n2 3\nclick **.mc26.n2\nclick **.mc26.n3\n"
                     "wait 1200\nexpect frame **.mc26.n2 2\nexpect frame **.mc26.n3 3"));
}

TEST_F(Level11Test, TheKnobStartsDarkOnEveryVisitAndOnlyWithItsClue) {
    ASSERT_TRUE(startAt("zoom31", {26}, kIntroSeen));
    ASSERT_TRUE(play("click **.mc31.m\nexpect frame **.mc31.m 1"));
    level().setFlag("clue_click");
    std::string six = back() + enter(31);
    for (int k = 0; k < 6; ++k) six += "click **.mc31.m\n";
    ASSERT_TRUE(play(six + "expect frame **.mc31.q3 2\n" + back() + enter(31) + "expect frame **.mc31.q1 1"));
    std::string seven;
    for (int k = 0; k < 7; ++k) seven += "click **.mc31.m\n";
    ASSERT_TRUE(play(seven));
    EXPECT_TRUE(flag("puzzlesolved31"));
    EXPECT_EQ(bar(), (std::vector<int>{}));  // the clue paper is spent at once
}

// ---- landing, symbols, ending --------------------------------------------------------------------

TEST_F(Level11Test, TheFunnelTakenInTheViceOffersTheCanAtOnce) {
    ASSERT_TRUE(startAt("zoom30", {}, with({"ironrod_hit", "hammer_hit", "can_hit"})));
    ASSERT_TRUE(play("expect label **.mc30 b4\n" + take("mc30.pt29") + take("mc30.pt27")));
    EXPECT_EQ(bar(), (std::vector<int>{29, 27}));
}

TEST_F(Level11Test, TheFourthSymbolInAnyOrderOpensTheBoard) {
    ASSERT_TRUE(startAt("zoom24", {13, 8, 11, 9}, kIntroSeen));
    ASSERT_TRUE(play(use(13, "mc24") + use(8, "mc24") + use(11, "mc24", 600) + "expect frame **.mc24 1\n" +
                     use(9, "mc24", 300) + "expect frame **.mc24 1\nwait 600\nexpect frame **.mc24 6"));
}

// ---- the rooms ----------------------------------------------------------------------------------

struct LooseThing {
    int room, picture, zoom;
};

// A thing that lies loose in a room is drawn over the spot of its furniture: a tap on the
// thing itself leads to the close-up where it is taken, and once taken the furniture still does.
TEST_F(Level11Test, ALooseThingDrawnInItsRoomTakesThePressToItsCloseUp) {
    for (auto [room, picture, zoom] : std::vector<LooseThing>{{2, 3, 4},   {2, 25, 36},  {3, 8, 17},
                                                               {3, 16, 27}, {4, 9, 18},   {4, 10, 19},
                                                               {4, 17, 28}, {4, 18, 29},  {4, 26, 35}}) {
        std::string thing = "pt" + std::to_string(picture), view = "zoom" + std::to_string(zoom);
        ASSERT_TRUE(startAt("main" + std::to_string(room), {}, with({})));
        ASSERT_TRUE(play("click **." + thing + "\nexpect label **.gameMc " + view + "\n")) << thing;
        ASSERT_TRUE(play(take(thing) + back()));
        ASSERT_TRUE(play("expect hidden **." + thing + "\n" + enter(view))) << "the furniture of " << thing;
    }
}

TEST_F(Level11Test, AResumeInTheEndingFinishesAtOnce) {
    ASSERT_TRUE(startAt("zoom34", {}, with({"puzzlesolved49", "puzzlesolved51"})));
    ASSERT_TRUE(play("wait 500\nexpect label **.gameMc cong"));
    EXPECT_EQ(shell().selection->finishes, 1);
    EXPECT_EQ(shell().ratingPrompts, 1);
    auto file = readLevelFile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->value("puzzlesolved51").isUndefined());
}

// Home in the closing wait takes no press: the escape is recorded all the same.
TEST_F(Level11Test, HomeInTheClosingWaitStillFinishes) {
    for (int at : {0, 100, 350}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(startAt("zoom34", {}, with({"puzzlesolved49", "puzzlesolved51"})));
        if (at) {
            ASSERT_TRUE(play("wait " + std::to_string(at)));
        }
        ASSERT_NE(view(), "cong");
        ASSERT_TRUE(play("click **.Home_btn\nwait 600"));
        EXPECT_EQ(view(), "cong");
        EXPECT_EQ(shell().selection->finishes, 1);
        EXPECT_TRUE(readLevelFile()->empty());
    }
}

}  // namespace
}  // namespace l11test

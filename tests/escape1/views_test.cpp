// Rooms, close-ups and inner views: the objects they offer, the drops, examining, the ways
// between the rooms, the ending, and the store-page buttons of the title.
#include <set>

#include "engine/store_page_button.h"
#include "platform/runtime/movie.h"
#include "platform/services/services.h"
#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"

namespace level1test {
namespace {

using walkthrough::take;

int lastFrame(rt::MovieClip* c) { return c ? c->totalFrames() : -1; }
int frameOf(rt::MovieClip* c) { return c ? c->currentFrame() : -1; }

TEST_F(Level1, EveryObjectUncoveredInARoomIsTakenByATapOnItOnce) {
    // The drawer of the tiles, the hook, the pad and the door have all given their objects.
    ASSERT_TRUE(resumeAt("main1", {"puzzlesolved3", "sling_hit", "stone_hit6", "puzzlesolved10", "dwood_hit"}));
    for (auto* pt : {"mc3.pt2", "mc6.pt5", "mc10.pt7", "mc2.pt30"})
        EXPECT_TRUE(level()->pickupArmed(art()->clip(pt))) << pt;
    // Taken in the order opposite to the one they were offered in.
    ASSERT_TRUE(play(take("L.mc2.pt30") + take("L.mc10.pt7") + take("L.mc6.pt5") + take("L.mc3.pt2")));
    EXPECT_EQ(bar(), (std::vector<int>{30, 7, 5, 2}));
    for (auto* f : {"wood2_taken", "stone_taken10", "iron_taken6", "wood_taken"}) EXPECT_TRUE(flag(f)) << f;
    // A tap on a taken object's place takes nothing more.
    for (auto* pt : {"mc3.pt2", "mc6.pt5", "mc10.pt7", "mc2.pt30"}) {
        EXPECT_FALSE(art()->clip(pt)->visible()) << pt;
        EXPECT_FALSE(level()->pickupArmed(art()->clip(pt))) << pt;
    }
}

TEST_F(Level1, ObjectsLyingInARoomAreOnlyShownThere) {
    ASSERT_TRUE(resumeAt("main1", {"rope_taken"}));
    EXPECT_FALSE(art()->clip("pt3")->visible());
    ASSERT_TRUE(play("click L.pt1"));
    EXPECT_TRUE(bar().empty());
    EXPECT_EQ(view(), "main1");
    EXPECT_FALSE(level()->pickupArmed(art()->clip("pt1")));
}

TEST_F(Level1, ADropFitsOnlyItsTargetInItsStateInItsView) {
    ASSERT_TRUE(resumeAt("main1", {"sling_taken", "rock_taken", "branch_taken"}, {27, 4, 1}));
    // The stone before the sling shot, and the stick on the door outside zoom2: back to the bar.
    ASSERT_TRUE(play("drag @4 L.mc6\ndrag @1 L.mc2"));
    EXPECT_EQ(bar(), (std::vector<int>{27, 4, 1}));
    EXPECT_FALSE(flag("stone_hit6"));
    EXPECT_FALSE(flag("dwood_hit"));
    // The sling shot moves the target on and leaves input on.
    ASSERT_TRUE(play("drag @27 L.mc6"));
    EXPECT_TRUE(flag("sling_hit"));
    EXPECT_EQ(frameOf(art()->clip("mc6")), 2);
    EXPECT_TRUE(level()->inputOn());
    EXPECT_EQ(bar(), (std::vector<int>{4, 1}));
    // Outside the target nothing happens.
    ASSERT_TRUE(play("drag @4 L.zoom9"));
    EXPECT_FALSE(flag("stone_hit6"));
}

TEST_F(Level1, AStarsOrSymbolsSetIsCompleteInAnyOrder) {
    ASSERT_TRUE(resumeAt("zoom38", {"star_taken36", "star_taken37"}, {26, 22}));
    ASSERT_TRUE(play("drag @26 L.mc38\nwait 400"));
    EXPECT_EQ(frameOf(art()->clip("mc38.st1")), lastFrame(art()->clip("mc38.st1")));
    EXPECT_EQ(frameOf(art()->clip("mc38.st2")), 1);
    EXPECT_EQ(frameOf(art()->clip("mc38")), 1);
    EXPECT_TRUE(level()->inputOn());
    // One star in place survives a visit.
    ASSERT_TRUE(play("click L.downbtn\nclick L.zoom38"));
    EXPECT_EQ(frameOf(art()->clip("mc38.st1")), lastFrame(art()->clip("mc38.st1")));
    ASSERT_TRUE(play("drag @22 L.mc38\nwait 300"));
    EXPECT_EQ(frameOf(art()->clip("mc38")), 1);
    ASSERT_TRUE(play("wait 900\nexpect visible L.mc38.pt23"));
    EXPECT_TRUE(level()->pickupArmed(art()->clip("mc38.pt23")));
}

TEST_F(Level1, ClosingAnInnerViewSpendsItsObjectOnlyOnceItsSuccessorWasTaken) {
    ASSERT_TRUE(resumeAt("main1", {"wood_taken", "rope_taken", "wood2_taken"}, {2, 3, 30}));
    // Closed early: the stick is back in its slot.
    ASSERT_TRUE(play("click @2\nexpect label L iner1\nclick L.closeBtn\nexpect label L main1\nexpect visible @2"));
    // An examined object is never dragged: its press opens its view; in an inner view another
    // examined object opens nothing.
    ASSERT_TRUE(play("press @2\nrelease\nexpect label L iner1\nclick @30\nexpect label L iner1\nexpect visible @30"));
    ASSERT_TRUE(play("drag @3 L.mci1.vhit\nwait 600\n" + take("L.mci1.pt27") + "click L.closeBtn\nexpect label L main1"));
    EXPECT_EQ(bar(), (std::vector<int>{30, 27}));
}

TEST_F(Level1, TheSlingShotMadeInsideTheStickViewMovesDownOnceTheViewCloses) {
    // The stick examined above the rope it is tied with.
    ASSERT_TRUE(resumeAt("main1", {"branch_taken", "rock_taken", "rope_taken", "wood_taken"}, {1, 4, 3, 2}));
    ASSERT_TRUE(play("click @2\nexpect label L iner1\ndrag @3 L.mci1.vhit\nwait 600\n" + take("L.mci1.pt27")));
    // While the view is open the stick keeps its slot, hidden: the sling shot lands after it.
    EXPECT_TRUE(barWithoutGap());
    EXPECT_EQ(bar(), (std::vector<int>{1, 4, 2, 27}));
    EXPECT_FALSE(level()->slot(3)->visible());
    EXPECT_TRUE(level()->slot(4)->visible());
    // Closing the view spends the stick, and the sling shot passes down into its slot.
    ASSERT_TRUE(play("click L.closeBtn\nexpect label L main1"));
    EXPECT_TRUE(barWithoutGap());
    EXPECT_EQ(bar(), (std::vector<int>{1, 4, 27}));
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(level()->slot(n)->visible()) << n;
    // The sling shot used on the hook leaves no gap either.
    ASSERT_TRUE(play("drag @27 L.mc6"));
    EXPECT_TRUE(barWithoutGap());
    EXPECT_EQ(bar(), (std::vector<int>{1, 4}));
}

TEST_F(Level1, TheIronsSplitTheWoodInTurn) {
    ASSERT_TRUE(resumeAt("zoom2", {"wood2_taken", "iron_taken6", "stone_taken10", "dwood_hit"}, {30, 7, 5}));
    // The second iron first: nothing.
    ASSERT_TRUE(play("click @30\ndrag @7 L.mci2\nexpect label L.mci2 f1"));
    ASSERT_TRUE(play("drag @5 L.mci2\nwait 600\nexpect label L.mci2 f2"));
    EXPECT_TRUE(level()->inputOn());
    // Halfway split, seen again: it rests on "f2".
    ASSERT_TRUE(play("click L.closeBtn\nclick @30\nexpect label L.mci2 f2"));
    ASSERT_TRUE(play("drag @7 L.mci2\nwait 600\nexpect label L.mci2 f3\nexpect visible L.mci2.pt28"));
}

TEST_F(Level1, TheClueOfTheBoxIsWholeWhicheverHalfIsSeenSecond) {
    ASSERT_TRUE(resumeAt("zoom13", {}));
    EXPECT_TRUE(flag("clue_seen13"));
    EXPECT_FALSE(flag("clue_seen14"));
    ASSERT_TRUE(resumeAt("zoom11", {"clue_seeni3"}));
    EXPECT_FALSE(flag("clue_seen14"));
    ASSERT_TRUE(play("click L.downbtn\nclick L.zoom13"));
    EXPECT_TRUE(flag("clue_seen14"));
}

TEST_F(Level1, PassagesMoveOnOnceTheirMechanismHasRun) {
    ASSERT_TRUE(resumeAt("main2", {"brow_hit"}));
    ASSERT_TRUE(play("click L.zoom19\nexpect label L main3"));
    ASSERT_TRUE(resumeAt("main3", {"screwdriver_hit", "puzzlesolved29"}));
    ASSERT_TRUE(play("click L.mc28.zoom29\nexpect label L main4"));
    ASSERT_TRUE(play("click L.zoom41\nexpect label L zoom41"));
    ASSERT_TRUE(resumeAt("main4", {"lever_hit41"}));
    ASSERT_TRUE(play("click L.zoom41\nexpect label L main5\nclick L.main4\nexpect label L main4"));
    // The door of room 1 moves on once only; afterwards room 1 keeps its way to room 2.
    ASSERT_TRUE(resumeAt("main1", {"dwood_hit", "key_hit2", "puzzlesolved30"}));
    ASSERT_TRUE(play("click L.zoom2\nexpect label L zoom2\nclick L.downbtn\nclick L.mc2.main2\nexpect label L main2"));
    ASSERT_TRUE(play("click L.bmain1\nexpect label L main1"));
}

TEST_F(Level1, TheWaysBetweenTheRoomsStandBehindThePuzzles) {
    ASSERT_TRUE(resumeAt("main1", {}));
    // No hotspot of room 1 leads out before the door is open; the slide is behind the panel.
    ASSERT_TRUE(play("expect missing L.mc2.main2\nexpect missing L.main2"));
    ASSERT_TRUE(resumeAt("main3", {}));
    ASSERT_TRUE(play("expect missing L.mc28.zoom29\nexpect missing L.zoom29\nexpect missing L.main4"));
}

TEST_F(Level1, AClickOnANameThatIsNoLabelDoesNothing) {
    ASSERT_TRUE(resumeAt("main4", {}));
    for (auto* name : {"zoom45", "main7"}) {
        auto spot = art()->movie()->instantiate("Escape1/pt1");
        ASSERT_TRUE(spot);
        spot->setName(name);
        spot->setX(600);
        spot->setY(760);
        art()->addChild(spot);
        sounds();
        ASSERT_TRUE(play(std::string("click L.") + name + "\nexpect label L main4"));
        EXPECT_FALSE(played("Esc_arrowsnd")) << name;
        art()->removeChild(spot.get());
    }
}

// ---- the ending --------------------------------------------------------------------------------

TEST_F(Level1, TheButtonOfTheSolvedWallStartsTheEndingOnce) {
    ASSERT_TRUE(resumeAt("zoom42", {"puzzlesolved42"}));
    EXPECT_EQ(art()->clip("mc42")->currentLabel(), "a1");
    ASSERT_TRUE(play("click L.mc42.button\nexpect label L main2"));
    EXPECT_TRUE(flag("button_click"));
    EXPECT_TRUE(flag("girl_anim"));
    EXPECT_TRUE(level()->inputOn());
    // Leaving the closing close-up early leads to room 4; the next arrival in room 2 finishes.
    ASSERT_TRUE(play("wait 800\nexpect label L zoom43\nclick L.downbtn\nexpect label L main4\nwait 2000"));
    EXPECT_EQ(view(), "main4");
    ASSERT_TRUE(play("click L.dmain3\nclick L.main2\nexpect label L zoom43\nwait 1500\nexpect label L cong"));
}

TEST_F(Level1, ASecondPressOnTheButtonDoesNothing) {
    ASSERT_TRUE(resumeAt("zoom42", {"puzzlesolved42", "button_click", "girl_anim"}));
    ASSERT_TRUE(play("click L.mc42.button\nexpect label L zoom42"));
}

TEST_F(Level1, TheWallSolvedInTheRoomItselfStartsTheFigureThere) {
    ASSERT_TRUE(resumeAt("main2", {"clue_seen24"}));
    ASSERT_TRUE(play(walkthrough::lastPuzzle() + "wait 600\nclick L.mc42.button\nwait 100"));
    EXPECT_TRUE(flag("girl_anim"));
    EXPECT_EQ(view(), "main2");
    EXPECT_GT(frameOf(art()->clip("girlMc")), 1);
    ASSERT_TRUE(play("wait 2500\nexpect label L cong"));
}

TEST_F(Level1, AResumeInTheEndingGoesOnToTheFinish) {
    writeLevelFile(savedGame("main2", {"puzzlesolved42", "button_click", "girl_anim"}));
    restartGame();
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(play("wait 600\nclick L.btnContinue\nexpect label L zoom43\nwait 1500\nexpect label L cong"));
    auto file = levelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->members().empty());
    // Home on the finish leaves the level and takes one press only.
    auto home = art()->clip("Homebtn")->self<rt::MovieClip>();
    ASSERT_TRUE(play("click L.Homebtn\nexpect missing game1.gameMc"));
    EXPECT_FALSE(home->hasEventListener(rt::events::Click));
    EXPECT_TRUE(levelFile()->members().empty());
    // The next entry offers no Continue.
    ASSERT_TRUE(enterLevel());
    ASSERT_TRUE(play("wait 600\nexpect hidden L.btnContinue"));
}

// ---- the title -------------------------------------------------------------------------------

TEST_F(Level1, TheTitleCarriesTwelveStorePagesAndTheMoreGamesButton) {
    ASSERT_TRUE(enterLevel());
    auto& log = *session->simulatedServices()->log;
    int before = log.count("rating", "rateNow");
    std::set<std::string> addresses;
    ASSERT_TRUE(play("click L.mcMoreGames"));
    EXPECT_EQ(log.count("rating", "rateNow"), before + 1);
    // Each button opens its own game's page.
    for (int k = 1; k <= 12; ++k) {
        auto* button = art()->clip("storeButton" + std::to_string(k));
        ASSERT_TRUE(button);
        auto* page = dynamic_cast<engine::StorePageButton*>(button);
        ASSERT_TRUE(page) << "storeButton" << k;
        ASSERT_TRUE(play("click L.storeButton" + std::to_string(k) + "\nexpect opened " + page->address()));
        addresses.insert(page->address());
    }
    EXPECT_EQ(addresses.size(), 12u);
    auto* hand = art()->clip("handClip");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->buttonMode());
    EXPECT_FALSE(hand->isPlaying());
    EXPECT_EQ(view(), "start");
}

TEST_F(Level1, TheLevelsOwnMusicPlaysFromTheStartOfPlay) {
    ASSERT_TRUE(enterLevel());
    sounds();
    ASSERT_TRUE(playFromTitle());
    EXPECT_TRUE(played("Esc_soundBg1"));
    EXPECT_NE(dynamic_cast<levels::EscapesoundMc1*>(level()->soundmc.get()), nullptr);
}

}  // namespace
}  // namespace level1test

// Dragging objects out of the bar onto their targets: the table of uses, sets, refusals and
// how a drag ends.
#include "tests/engine/test_level.h"

#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"

namespace enginetest {
namespace {

// Fixture for tests that start in a given view with chosen objects in the bar, reached by way of a
// saved game instead of by playing up to that point.
class Uses : public EngineTest {
protected:
    // Pictures fill the slots from 1, and each named flag is saved as true. Continue goes straight
    // to the label, so zoom2 opens here even without lamp_on. A failed assertion in here ends this
    // helper but not the test that called it.
    void continueIn(const std::string& label, const std::vector<int>& pictures, std::vector<std::string> flags = {}) {
        auto saved = savedGame(label, pictures);
        for (auto& f : flags) saved->set(f, true);
        writeLevelFile(saved);
        restart();
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label));
    }
    void expectHome(int n) {
        auto* s = level().slot(n);
        // The arrays are indexed by slot number, and a slot must be back at its exact resting
        // place.
        EXPECT_EQ(s->x(), level().posXarray[static_cast<size_t>(n)]) << "slot " << n;
        EXPECT_EQ(s->y(), level().posYarray[static_cast<size_t>(n)]) << "slot " << n;
    }
};

TEST_F(Uses, TheRightObjectOnItsTargetFiresTheRow) {
    // The key, picture 2, is in slot 3, so the drag names i3 although the use row names the object
    // i2.
    continueIn("zoom2", {3, 4, 2, 5});
    ASSERT_TRUE(play("drag **.i3 **.box"));
    EXPECT_TRUE(level().flag("key_used"));
    EXPECT_TRUE(level().stored("key_used").asBool());
    EXPECT_FALSE(level().inputOn());
    EXPECT_TRUE(clip("box")->isPlaying());
    // Slot 3 went home and shows the object that was fourth; slot 4 is free and hidden.
    EXPECT_EQ(bar(), (std::vector<int>{3, 4, 5}));
    // A slot's frame is the picture it shows: 5 is the coin, moved up from slot 4.
    EXPECT_EQ(level().slot(3)->currentFrame(), 5);
    EXPECT_TRUE(level().slot(3)->visible());
    expectHome(3);
    EXPECT_FALSE(level().slot(4)->visible());
    ASSERT_TRUE(play("wait 400\nexpect visible **.box.obj4"));
    EXPECT_TRUE(level().inputOn()) << "the box's stop script switched input on";
}

TEST_F(Uses, RefusedDropsGoHome) {
    struct Case {
        const char* name;
        int boxFrame;
        const char* dragged;
    } cases[] = {{"WrongObject", 1, "**.i1"}, {"TargetOnAnotherFrame", 3, "**.i2"}, {"Beside", 1, ""}};
    for (auto& c : cases) {
        continueIn("zoom2", {3, 2});
        // The row fires only while its target is on the first frame. On frame 3 even the right
        // object is refused.
        clip("box")->gotoAndStop(c.boxFrame);
        // A case that names no slot drags the key onto the way out, which takes no object.
        std::string line = *c.dragged ? std::string("drag ") + c.dragged + " **.box" : "drag **.i2 **.downbtn";
        ASSERT_TRUE(play(line)) << c.name;
        EXPECT_FALSE(level().flag("key_used")) << c.name;
        EXPECT_EQ(bar(), (std::vector<int>{3, 2})) << c.name;
        expectHome(1);
        expectHome(2);
        EXPECT_FALSE(level().clicked);
        EXPECT_TRUE(level().inputOn()) << c.name;
    }
}

// An examinable object opens its inner view only when its press ends as a tap on its slot;
// dragged away onto a thing that takes nothing, it goes home and the view stays.
TEST_F(Uses, AnExaminedObjectOpensOnATapAndGoesHomeFromADrag) {
    struct Case {
        const char* name;
        const char* line;
        const char* view;
    } cases[] = {{"a tap", "click **.i1", "iner1"},
                 {"a press released on its slot", "press **.i1\nrelease", "iner1"},
                 {"dragged onto a thing that takes nothing", "drag **.i1 **.box", "zoom2"},
                 {"dragged onto a way out", "drag **.i1 **.downbtn", "zoom2"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new load, since an opened inner view would carry over into the
        // next one.
        continueIn("zoom2", {3, 2});
        ASSERT_TRUE(play(std::string(c.line) + "\nexpect label **.gameMc " + c.view));
        expectHome(1);
        EXPECT_FALSE(level().clicked);
        bool opened = std::string(c.view) == "iner1";
        // The slot is hidden while its object is being looked at, but the bar still counts the
        // object, as the last check shows.
        EXPECT_EQ(level().slot(1)->visible(), !opened);
        // The view to go back to is noted only when the inner view really opens.
        EXPECT_EQ(level().lastFrame, opened ? "zoom2" : "");
        EXPECT_EQ(bar(), (std::vector<int>{3, 2}));
    }
}

TEST_F(Uses, ASetFillsItsPlacesInOrderWhateverTheOrderOfObjects) {
    // Slot 1 holds the coin and slot 2 the gem, the reverse of the order in the use rows.
    continueIn("zoom3", {5, 4});
    ASSERT_TRUE(play("drag **.i1 **.altar"));  // the coin first
    EXPECT_TRUE(level().flag("altar1"));
    EXPECT_FALSE(level().flag("altar2"));
    EXPECT_EQ(clip("altar.st1")->currentFrame(), 2);
    EXPECT_EQ(clip("altar.st2")->currentFrame(), 1);
    EXPECT_TRUE(level().inputOn());
    clearSounds();
    // The gem has moved up into slot 1, so the second drag starts from i1 again.
    ASSERT_TRUE(play("drag **.i1 **.altar"));
    EXPECT_TRUE(level().flag("altar_done"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Esc_slide"});
    EXPECT_FALSE(level().inputOn());
    // 450 ms lies inside the set's pause of 500 ms. The next wait brings the total to 850, enough
    // for the altar's 6 frames to finish.
    ASSERT_TRUE(play("wait 450"));
    EXPECT_EQ(clip("altar")->currentFrame(), 1) << "the pause before the target plays";
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("altar")->currentFrame(), clip("altar")->totalFrames());
    EXPECT_TRUE(level().inputOn());
    EXPECT_TRUE(bar().empty());
}

TEST_F(Uses, ASetThatKeepsInputOnCompletesWithoutSwitchingItOff) {
    // continueIn() restarts once more, and the changed rule holds because the fixture applies it
    // to each new level.
    restartWith([](TestLevel& l) { l.useSetsForTest().front().inputOff = false; });
    // One place is already filled, so a single drag completes the set.
    continueIn("zoom3", {5, 4}, {"altar1"});
    ASSERT_TRUE(play("drag **.i2 **.altar"));
    EXPECT_TRUE(level().flag("altar_done"));
    EXPECT_TRUE(level().inputOn());
    ASSERT_TRUE(play("wait 850"));
    EXPECT_EQ(clip("altar")->currentFrame(), clip("altar")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Uses, ASetCanKeepInputOnThroughItsPauseAndSwitchItOffAsItPlays) {
    restartWith([](TestLevel& l) {
        l.useSetsForTest().front().inputOff = false;
        l.useSetsForTest().front().inputOffAtPlay = true;
    });
    continueIn("zoom3", {5, 4}, {"altar1"});
    // The checks fall at 450, 550 and 850 ms: in the pause, just after the altar starts at 500,
    // and after its stop script has switched input on again.
    ASSERT_TRUE(play("drag **.i2 **.altar\nwait 450"));
    EXPECT_TRUE(level().inputOn()) << "on through the pause";
    ASSERT_TRUE(play("wait 100"));
    EXPECT_FALSE(level().inputOn()) << "off while the target plays";
    ASSERT_TRUE(play("wait 300"));
    EXPECT_EQ(clip("altar")->currentFrame(), clip("altar")->totalFrames());
    EXPECT_TRUE(level().inputOn());
}

TEST_F(Uses, ASetsPauseIsDroppedWhenItsViewIsLeft) {
    continueIn("zoom3", {5, 4}, {"altar1"});
    ASSERT_TRUE(play("drag **.i2 **.altar"));
    ASSERT_TRUE(level().flag("altar_done"));
    // The completed set has switched input off, and the altar's stop script, which would switch it
    // on, won't run once the view is gone. The level has to be usable again without it.
    level().show("main2");  // something leaves the view during the pause
    ASSERT_TRUE(play("wait 600"));
    EXPECT_TRUE(level().inputOn());
}

TEST(CheckVariables, NeedsEveryFlagOfThePrefix) {
    // A count of zero or less gives false, although no flag would be missing. The level is built
    // here without a session or art, so the check can't depend on either.
    EXPECT_FALSE(TestLevel().checkvariables(0, "altar"));
    EXPECT_FALSE(TestLevel().checkvariables(-1, "altar"));
}

TEST_F(Uses, CheckVariablesCountsFromOne) {
    ASSERT_TRUE(playToFirstRoom());
    // Looks at altar1 and altar2, so one flag satisfies a count of 1 but not 2. A count of 3 fails
    // at the end because altar3 is never set.
    EXPECT_FALSE(level().checkvariables(2, "altar"));
    level().setFlag("altar1");
    EXPECT_TRUE(level().checkvariables(1, "altar"));
    EXPECT_FALSE(level().checkvariables(2, "altar"));
    level().setFlag("altar2");
    EXPECT_TRUE(level().checkvariables(2, "altar"));
    EXPECT_FALSE(level().checkvariables(3, "altar"));
}

// A drag ends on its release wherever that happens: outside the art clip, outside the
// window, or after something switched input off.
TEST_F(Uses, ADragEndsOnAnyRelease) {
    struct Case {
        const char* name;
        double x, y;
        bool inputOffFirst;
    } cases[] = {{"OutsideTheWindow", -60, 300, false}, {"FarRight", 5000, 100, false}, {"InputOff", 600, 400, true}};
    for (auto& c : cases) {
        continueIn("zoom2", {2});
        ASSERT_TRUE(play("press **.i1"));
        EXPECT_TRUE(level().clicked);
        session->pointerMove(c.x, c.y);
        // Input goes off in the middle of the drag. The release must still get through, or the
        // slot would stay stuck to the pointer.
        if (c.inputOffFirst) level().enablefalse();
        EXPECT_NE(level().slot(1)->x(), level().posXarray[1]) << c.name << ": it follows the pointer";
        session->pointerUp(c.x, c.y);
        EXPECT_FALSE(level().clicked) << c.name;
        // The runtime and the level each keep track of a drag, and both have to let go.
        EXPECT_EQ(session->runtime().dragged(), nullptr) << c.name;
        expectHome(1);
    }
}

TEST_F(Uses, PointerLeavingTheWindowKeepsAHeldDrag) {
    continueIn("zoom2", {2});
    ASSERT_TRUE(play("press **.i1"));
    // Leaving with the button down is no release, so the drag goes on and can still end on the
    // box.
    session->pointerLeave();
    EXPECT_TRUE(level().clicked) << "the button is still down";
    ASSERT_TRUE(play("move **.box\nrelease"));
    EXPECT_TRUE(level().flag("key_used"));
}

TEST_F(Uses, ADragWhoseReleaseWasLostEndsWhenThePointerLeaves) {
    continueIn("zoom2", {2});
    ASSERT_TRUE(play("press **.i1"));
    session->pointerMove(600, 400);
    // The release went to another window: the runtime knows the button is up.
    session->runtime().pointerUp(-1000, -1000);
    level().clicked = true;  // as if that release had not reached the level
    // The runtime's own release has ended its drag, so the drag and the level's mark are set again
    // by hand to get a level that still believes in a drag while the button is up.
    level().slot(1)->startDrag();
    session->pointerLeave();
    EXPECT_FALSE(level().clicked);
    expectHome(1);
    // The lost drag ends as a refused one: the key goes home and is not used.
    EXPECT_FALSE(level().flag("key_used"));
}

TEST_F(Uses, ALevelsOwnDragEndsOnAnyReleaseOnce) {
    continueIn("zoom2", {});
    auto* box = clip("box");
    int released = 0;
    session->pointerMove(500, 300);
    // The bounds let x run from 0 to 600 and hold y at 0. The box starts at 400, so moving the
    // pointer from 500 to 700 takes it to 600, and moving on to -400 would take it past 0, where
    // it stops.
    level().dragClip(box, rt::Rect{0, 0, 600, 0}, false, [&] { ++released; });
    session->pointerMove(700, 300);
    EXPECT_EQ(box->x(), 600);
    session->pointerMove(-400, 300);
    EXPECT_EQ(box->x(), 0) << "kept inside its bounds";
    session->pointerUp(-400, 300);  // outside the window
    EXPECT_EQ(released, 1);
    EXPECT_EQ(level().draggedClip(), nullptr);
    // A later press and release must not run the release step again, so the count stays at 1.
    session->pointerDown(600, 400);
    session->pointerUp(600, 400);
    EXPECT_EQ(released, 1);
    // Leaving play stops a drag without its release step.
    level().dragClip(box, std::nullopt, false, [&] { ++released; });
    // Leaving play drops the drag without calling the release step, and the pointer release that
    // follows finds nothing to end.
    level().removel();
    EXPECT_EQ(session->runtime().dragged(), nullptr);
    session->pointerUp(600, 400);
    EXPECT_EQ(released, 1);
}

TEST_F(Uses, AReleaseWithoutAPressOnlyClearsTheName) {
    continueIn("zoom2", {2});
    // The name is put there by hand, so the test can see the release clear it though no object was
    // dragged.
    art().text("txtObject")->setText("key");
    ASSERT_TRUE(play("click **.box"));
    EXPECT_EQ(text("txtObject"), "");
    EXPECT_EQ(bar(), std::vector<int>{2});
}

}  // namespace
}  // namespace enginetest

// The pause popup over a shown level (idle, deactivation, ad screens) and the timed save,
// with a stand-in level selection and level.
#include "platform/services/app.h"
#include "platform/sound/sound.h"
#include "shell/links.h"
#include "tests/shell/support.h"

namespace shelltest {
namespace {

class FakeSelection : public rt::MovieClip, public shell::LevelSelectionLink {
public:
    void lod() override { ++loads; }
    void soundreset() override { ++soundResets; }
    int loads = 0;
    int soundResets = 0;
};

class FakeLevel : public rt::MovieClip, public shell::RunningLevel {
public:
    void init(const std::shared_ptr<rt::MovieClip>&, rt::DisplayObject*) override {}
    void saveData() override { ++saves; }
    void stopPlayTimer() override {}
    void keepPaused() override {}
    void resumeMusic() override {}
    int saves = 0;
};

class Pause : public ShellTest {
protected:
    // Shows a level as the level selection does: the art clip, then the popup above it.
    void showLevel() {
        selection = rt::make<FakeSelection>();
        selection->setName("selection");
        art = rt::make<rt::MovieClip>();
        art->setName("gameMc");
        level = rt::make<FakeLevel>();
        art->setField("classInstance", level);
        game().addChild(selection);
        selection->addChild(art);
        game().popupmc->setName("popup");
        selection->addChild(game().popupmc);
        game().setShownLevel(art);
    }
    int stopAllCount() {
        int n = 0;
        for (auto& c : rt::SoundSystem::instance().recording()->calls())
            n += c.kind == rt::RecordingBackend::Call::Kind::StopAll;
        return n;
    }
    void expectPaused(int saves) {
        run("expect visible selection.popup\nexpect frame selection.popup 2\nexpect field selection.gameMc pausevar true");
        EXPECT_EQ(level->saves, saves);
    }

    std::shared_ptr<FakeSelection> selection;
    std::shared_ptr<rt::MovieClip> art;
    std::shared_ptr<FakeLevel> level;
};

TEST_F(Pause, DeactivationPausesUntilContinue) {
    startOnMenu();
    showLevel();
    rt::SoundSystem::instance().recording()->clear();
    run("event deactivate");
    expectPaused(1);
    EXPECT_EQ(stopAllCount(), 1);
    // Coming back does not take the popup away.
    run("event activate\nexpect visible selection.popup\nclick selection.popup.continu\nexpect hidden selection.popup\n"
        "expect field selection.gameMc pausevar false");
    EXPECT_EQ(selection->soundResets, 1);
    EXPECT_EQ(level->saves, 1);
}

TEST_F(Pause, IdleForFortySecondsPauses) {
    startOnMenu();
    showLevel();
    // The last input was the click on the menu; the 30-second save comes in between.
    run("wait 39000\nexpect hidden selection.popup");
    int saves = level->saves;
    run("wait 1500");
    expectPaused(saves + 1);
}

TEST_F(Pause, PausingTwiceSavesAgainOnly) {
    startOnMenu();
    showLevel();
    run("event idle\nevent deactivate");
    expectPaused(2);
    run("click selection.popup.continu\nexpect hidden selection.popup");
    EXPECT_EQ(selection->soundResets, 1);
}

TEST_F(Pause, AnAdScreenCoversAndUncoversTheLevel) {
    startOnMenu();
    showLevel();
    game().funCalGoogleVideo();
    EXPECT_EQ(services().log->last("ads", "showInterstitial")->args, std::vector<std::string>{game().videoads});
    run("ad present");
    expectPaused(1);
    run("ad dismiss\nexpect hidden selection.popup\nexpect field selection.gameMc pausevar false");
    EXPECT_EQ(selection->soundResets, 1);
}

TEST_F(Pause, NothingHappensWithoutAShownLevel) {
    startOnMenu();
    // Over the menu.
    run("event idle\nevent deactivate\nevent activate\nwait 31000");
    EXPECT_FALSE(game().popupmc->visible());
    // After the level has been left: the art clip is still named but off the display.
    showLevel();
    selection->removeChild(art.get());
    selection->removeChild(game().popupmc.get());
    run("event idle\nevent deactivate\nwait 31000");
    EXPECT_EQ(level->saves, 0);
    EXPECT_EQ(selection->soundResets, 0);
    EXPECT_FALSE(game().popupmc->visible());
    // An ad screen's end still hides the (hidden) popup and resumes nothing.
    game().onScreenDismissed();
    EXPECT_EQ(selection->soundResets, 0);
}

TEST_F(Pause, TheTimerSavesEveryThirtySecondsWhileALevelIsShown) {
    startOnMenu();  // about four seconds after start-up
    showLevel();
    rt::App::instance().setIdleThreshold(0);  // no idle pauses in between
    run("wait 26500");
    EXPECT_EQ(level->saves, 1);  // the tick at 30 s
    run("wait 30000");
    EXPECT_EQ(level->saves, 2);
    selection->removeChild(art.get());
    run("wait 60000");
    EXPECT_EQ(level->saves, 2);
}

TEST_F(Pause, ALevelWithoutItsObjectIsNotSaved) {
    startOnMenu();
    showLevel();
    level.reset();  // the classInstance field is weak: nothing to save
    run("event deactivate\nexpect visible selection.popup");
}

TEST_F(Pause, ThePackagedBarStartsTheLoadAtItsFrame41) {
    // The loading panel's bar is driven by the level selection; here a stand-in plays it.
    startOnMenu();
    auto placeholder = game().clip("game1");
    ASSERT_TRUE(placeholder);
    // With no level selection in game clip 1 the call is dropped.
    game().loadCall();
    showLevel();
    game().removeChild(selection.get());
    selection->setName("game1");
    game().removeChild(placeholder);
    game().addChild(selection);
    rt::MovieClip* bar = game().clip("mcLoadMC.LoaderBar1");
    ASSERT_TRUE(bar);
    game().clip("mcLoadMC")->setVisible(true);
    bar->gotoAndPlay(2);
    run("wait 1280");  // frames 2 .. 40
    EXPECT_EQ(selection->loads, 0);
    run("wait 50\nexpect frame mcLoadMC.LoaderBar1 41");
    EXPECT_EQ(selection->loads, 1);
    run("wait 1000\nexpect frame mcLoadMC.LoaderBar1 41");
    EXPECT_EQ(selection->loads, 1);
}

}  // namespace
}  // namespace shelltest

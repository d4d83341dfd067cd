// Binding a level object to its art clip and the label scan.
#include "tests/engine/test_level.h"

#include "art/lib/builder.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"

namespace enginetest {
namespace {

// A level whose handlers only say that they ran.
class LabelLevel : public engine::EscapeEngine {
public:
    LabelLevel() : EscapeEngine(98) {}
    std::vector<std::string> ran;

protected:
    std::vector<engine::LabelEntry> levelLabels() override {
        return {room("main1", &LabelLevel::one), room("main2", &LabelLevel::two)};
    }

private:
    void one() { ran.push_back("main1"); }
    void two() { ran.push_back("main2"); }
};

TEST_F(EngineTest, LabelScanBindsTheTableLabelsTheArtHas) {
    EXPECT_EQ(view(), "start");  // "add" led on to the title
    ASSERT_TRUE(playToFirstRoom());
    EXPECT_EQ(level().runs["main1"], 1);
    // A label of the art that the table lacks shows its frame and runs nothing.
    art().gotoAndStop("main13");
    EXPECT_EQ(view(), "main13");
    EXPECT_EQ(level().runs.count("main13"), 0u);
    EXPECT_EQ(level().currentlabel, "main1");
    // A table entry the art lacks binds nothing and breaks nothing.
    art().gotoAndStop("zoom9");
    EXPECT_EQ(view(), "main13");
    EXPECT_EQ(level().runs.count("zoom9"), 0u);
}

TEST_F(EngineTest, RoomsAndCloseUpsRecordTheViewToResume) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1"));
    EXPECT_EQ(level().currentlabel, "zoom1");
    EXPECT_EQ(level().stored("labelname").asString(), "zoom1");
    EXPECT_EQ(level().stored("saved").asString(), "saved");
    EXPECT_EQ(level().backFrame, "main1");
}

TEST_F(EngineTest, InitStopsTheArtWhereItStandsAndBindsBeforeAdd) {
    auto art = levelMovie->instantiateClip(levelMovie->mainSymbol)->clip("gamecontainer.gameMc")->self<rt::MovieClip>();
    art->play();
    auto lvl = std::make_shared<TestLevel>();
    lvl->init(art, nullptr);
    EXPECT_EQ(art->currentFrame(), 1);
    EXPECT_FALSE(art->isPlaying());
    EXPECT_TRUE(art->hasFrameScript(1));
    EXPECT_EQ(lvl->gameMc, art);
    art->gotoAndStop("add");  // the hook runs first, so "add" already has its handler
    EXPECT_EQ(art->currentLabel(), "start");
}

TEST_F(EngineTest, ReenteringInTheSameRunKeepsTheStoreInMemory) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.Home_btn"));
    ASSERT_EQ(selection().rootCalls, 1);
    // Another run's file must not be read again by the same level object.
    writeLevelFile(amf3::makeObject());
    selection().enter();
    ASSERT_TRUE(play("wait 400\nexpect visible **.btnContinue"));
    EXPECT_EQ(level().currentlabel, "zoom1");
}

TEST_F(EngineTest, TheLaterOfTwoLabelsOnOneFrameWins) {
    art::MovieBuilder mb("TwoLabels");
    auto c = mb.clip("TwoLabels.gameMc", 3);
    c.stopOnEveryFrame().label(2, "add").label(3, "main1").label(3, "main2");
    auto movie = mb.finish(c.id());
    auto art = movie->instantiateClip(c.id());
    session->runtime().stage().addChild(art);
    auto lvl = std::make_shared<LabelLevel>();
    lvl->init(art, nullptr);
    art->gotoAndStop(3);
    EXPECT_EQ(lvl->ran, std::vector<std::string>{"main2"});
    session->runtime().stage().removeChild(art.get());
}

}  // namespace
}  // namespace enginetest

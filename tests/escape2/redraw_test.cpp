// The second level played through with the window's way of drawing: only what changed, into
// a picture kept from frame to frame. Every step must leave exactly a whole drawing's pixels.
#include "tests/escape2/support.h"
#include "tests/escape2/walkthrough.h"
#include "tests/support/frame_by_frame.h"

namespace l2test {
namespace {

TEST_F(Level2Test, DrawingOnlyWhatChangedMatchesWholeDrawingsThroughTheWalkthrough) {
    testsupport::KeptPicture picture(session->runtime().stage());
    auto step = [this](const std::string& line) { return play(line); };
    auto through = [&](const std::string& script) {
        return testsupport::playFrameByFrame(script, step, session->runtime(), picture);
    };
    ASSERT_TRUE(through("wait 400\nclick **.btnPlay\nwait 400\nclick **.backbtn\nexpect label **.gameMc main1"));
    ASSERT_TRUE(through(walkthrough::room1())) << "room 1";
    ASSERT_TRUE(through(walkthrough::room2())) << "room 2";
    ASSERT_TRUE(through(walkthrough::room3())) << "room 3";
    ASSERT_TRUE(through(walkthrough::room4() + "wait 300")) << "room 4";
}

}  // namespace
}  // namespace l2test

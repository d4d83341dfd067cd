// The first level played through with the window's way of drawing: only what changed, into
// a picture kept from frame to frame. Every step must leave exactly a whole drawing's pixels.
#include "tests/escape1/support.h"
#include "tests/escape1/walkthrough.h"
#include "tests/support/frame_by_frame.h"

namespace level1test {
namespace {

TEST_F(Level1, DrawingOnlyWhatChangedMatchesWholeDrawingsThroughTheWalkthrough) {
    ASSERT_TRUE(enterLevel());
    testsupport::KeptPicture picture(session->runtime().stage());
    auto step = [this](const std::string& line) { return play(line); };
    auto through = [&](const std::string& script) {
        return testsupport::playFrameByFrame(script, step, session->runtime(), picture);
    };
    ASSERT_TRUE(through(testsupport::kTitleToFirstRoom));
    ASSERT_TRUE(through(walkthrough::room1())) << "room 1";
    ASSERT_TRUE(through(walkthrough::room2())) << "room 2";
    ASSERT_TRUE(through(walkthrough::room3())) << "room 3";
    ASSERT_TRUE(through(walkthrough::room4())) << "room 4";
    ASSERT_TRUE(through(walkthrough::toTheLastPuzzle())) << "back to room 2";
    ASSERT_TRUE(through(walkthrough::lastPuzzle())) << "the tiled wall";
    // Far less than a whole stage per frame on the whole.
    EXPECT_LT(picture.drawnArea / picture.frames, 1280L * 800 / 2);
}

}  // namespace
}  // namespace level1test

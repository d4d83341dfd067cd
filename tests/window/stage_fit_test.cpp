/*
 * Checks the arithmetic that places a fixed-size stage in a window and the arithmetic that limits
 * how many pixels get drawn for it. Tables of window sizes go through fitStage and drawingSize,
 * and the results are compared with figures worked out by hand. The fit is also used in both
 * directions, stage to window and back, since drawing and pointer input have to agree on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/stage_fit.h"

namespace rt::sdl {
namespace {

using Mode = Stage::ScaleMode;

TEST(StageFit, EachModePlacesTheStageAndMapsThePointerBack) {
    struct Case {
        const char* what;
        Mode mode;
        double windowW, windowH;
        // Expected scaleX, scaleY, offsetX, offsetY. For show all in 640 x 1000, the smaller of
        // 640/1280 = 0.5 and 1000/800 = 1.25 serves both axes; the picture is then 400 high,
        // leaving (1000 - 400) / 2 = 300 above it. The window without area expects scale 1,
        // because a scale of 0 could not be mapped back.
        StageFit fit;
    };
    // A 1280 x 800 stage.
    const std::vector<Case> cases = {
        {"exact fit, same size", Mode::ExactFit, 1280, 800, {1, 1, 0, 0}},
        {"exact fit stretches each axis on its own", Mode::ExactFit, 640, 1000, {0.5, 1.25, 0, 0}},
        {"exact fit on a wide screen", Mode::ExactFit, 2560, 1080, {2, 1.35, 0, 0}},
        {"show all: bars left and right", Mode::ShowAll, 1600, 800, {1, 1, 160, 0}},
        {"show all: bars above and below", Mode::ShowAll, 640, 1000, {0.5, 0.5, 0, 300}},
        {"no scale: centred at its own size", Mode::NoScale, 1480, 900, {1, 1, 100, 50}},
        {"a window without area", Mode::ExactFit, 0, 0, {1, 1, 0, 0}},
    };
    for (auto& c : cases) {
        StageFit f = fitStage(c.mode, 1280, 800, c.windowW, c.windowH);
        EXPECT_DOUBLE_EQ(f.scaleX, c.fit.scaleX) << c.what;
        EXPECT_DOUBLE_EQ(f.scaleY, c.fit.scaleY) << c.what;
        EXPECT_DOUBLE_EQ(f.offsetX, c.fit.offsetX) << c.what;
        EXPECT_DOUBLE_EQ(f.offsetY, c.fit.offsetY) << c.what;
        // The stage's corners land on the drawn picture's corners and map back to themselves.
        for (Point s : {Point{0, 0}, Point{1280, 800}, Point{400, 250}}) {
            // Worked out from the fields alone, so toWindow and toStage are each held to this
            // point and matching errors in the two cannot cancel out.
            Point w{s.x * f.scaleX + f.offsetX, s.y * f.scaleY + f.offsetY};
            Point sent = f.toWindow(s.x, s.y);  // where a script's pointer is sent
            EXPECT_NEAR(sent.x, w.x, 1e-9) << c.what;
            EXPECT_NEAR(sent.y, w.y, 1e-9) << c.what;
            Point back = f.toStage(w.x, w.y);
            EXPECT_NEAR(back.x, s.x, 1e-9) << c.what;
            EXPECT_NEAR(back.y, s.y, 1e-9) << c.what;
        }
    }
}

TEST(StageFit, PointerOnTheBarsFallsOutsideTheStage) {
    StageFit f = fitStage(Mode::ShowAll, 1280, 800, 1600, 800);
    // The bars are 160 wide at scale 1, so x = 10 maps to -150 and x = 1590 to 1430: toStage must
    // not clamp to the stage.
    Point left = f.toStage(10, 400);
    EXPECT_LT(left.x, 0);
    Point right = f.toStage(1590, 400);
    EXPECT_GT(right.x, 1280);
}

// Windows up to 1920x1080's pixels are drawn at their own size; larger ones at as many
// pixels as that, in their own shape, and scaled up.
TEST(StageFit, ALargeWindowIsDrawnAtMostSoManyPixelsInItsShape) {
    struct Case {
        const char* what;
        int windowW, windowH;
        // Fractions are dropped, not rounded: 7680 x 400 shrinks by about 0.8216 to 6309.8 x
        // 328.6, and 6310 x 329 would exceed the limit.
        DrawingSize drawn;
    };
    const std::vector<Case> cases = {
        {"the stage's own size", 1280, 800, {1280, 800}},
        {"1920x1080, the most drawn as it is", 1920, 1080, {1920, 1080}},
        {"a tall window of as many pixels", 1080, 1920, {1080, 1920}},
        {"3840x2160: half each way", 3840, 2160, {1920, 1080}},
        {"2560x1440: three quarters each way", 2560, 1440, {1920, 1080}},
        {"1920x1200: a little under", 1920, 1200, {1821, 1138}},
        {"a wide strip", 7680, 400, {6309, 328}},
        {"a window without area", 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        DrawingSize d = drawingSize(c.windowW, c.windowH);
        EXPECT_EQ(d, c.drawn) << c.what << ": " << d.width << "x" << d.height;
        EXPECT_LE(static_cast<long>(d.width) * d.height, kMostDrawnPixels) << c.what;
        // The width test also keeps the empty window out of the divisions below.
        if (d.width > 0 && d.width != c.windowW) {  // both sides scaled alike, to a pixel
            EXPECT_NEAR(static_cast<double>(d.width) / c.windowW, static_cast<double>(d.height) / c.windowH,
                        1.0 / d.width + 1.0 / d.height)
                << c.what;
        }
    }
}

}  // namespace
}  // namespace rt::sdl

// The pixel-exact overlap test on a table of shapes.
#include "engine/hit_test.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/bitmap.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"

namespace enginetest {
namespace {

using engine::HitTest;

// Tests the pixel overlap of two display objects on small shapes whose shared pixels can be worked
// out by hand. The path helpers feed a fixture that puts shapes under one main clip on a stage.
// The table test checks the hit answer and the overlap rectangle, then compares the rectangle with
// a second calculation made by blending both shapes into a bitmap. The remaining tests cover the
// accuracy argument, objects off the stage, and moved or scaled objects.
rt::Path rect(double x, double y, double w, double h, double alpha = 1) {
    rt::Path p;
    p.kind = rt::Path::Kind::Rect;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = {true, 0x336699, alpha};
    return p;
}

// Only a stroke is set, so the inside of the ring draws nothing and an object there shares no
// pixel with it.
rt::Path ring(double cx, double cy, double r, double width) {
    rt::Path p;
    p.kind = rt::Path::Kind::Ellipse;
    p.x = cx - r;
    p.y = cy - r;
    p.width = p.height = 2 * r;
    p.stroke = {true, 0x000000, 1, width};
    return p;
}

rt::Path polygon(std::vector<rt::Point> points) {
    rt::Path p;
    p.kind = rt::Path::Kind::Polygon;
    p.points = std::move(points);
    p.fill = {true, 0x884400, 1};
    return p;
}

class PixelTest : public ::testing::Test {
protected:
    // As in the game, everything stands below one main clip.
    PixelTest() : runtime(1280, 800, 30), main(std::make_shared<rt::MovieClip>()) { runtime.stage().addChild(main); }
    // With onStage false the shape gets no parent and the returned pointer is its only owner.
    std::shared_ptr<rt::Shape> shape(rt::Path p, bool onStage = true) {
        auto s = std::make_shared<rt::Shape>();
        s->addPath(std::move(p));
        if (onStage) main->addChild(s);
        return s;
    }
    rt::Runtime runtime;
    std::shared_ptr<rt::MovieClip> main;
};

// The paths come from functions, so each run builds its own. where is in root coordinates and is
// read only when hit is true.
struct ShapeCase {
    const char* name;
    std::function<rt::Path()> a, b;
    bool hit;
    rt::Rect where;  // when hit
};

class Shapes : public PixelTest, public ::testing::WithParamInterface<ShapeCase> {};

// The misses with meeting boxes matter most. The rings' boxes share 83 to 90 on both axes, but
// their centres are about 53.7 apart and the radii add up to 45. The square lies wholly inside the
// L's box, in its empty corner. In OneSharedRow the first shape covers rows 0 to 9 and the second
// starts at row 9, leaving a height of 1.
const ShapeCase kShapes[] = {
    {"OverlappingSquares", [] { return rect(0, 0, 20, 20); }, [] { return rect(10, 10, 20, 20); }, true, {10, 10, 10, 10}},
    {"RingsWhoseBoxesMeet", [] { return ring(50, 50, 40, 4); }, [] { return ring(88, 88, 5, 2); }, false, {}},
    {"SquareInTheCornerOfAnL",
     [] { return polygon({{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}}); },
     [] { return rect(15, 5, 10, 10); }, false, {}},
    {"OneSharedRow", [] { return rect(0, 0, 20, 10); }, [] { return rect(0, 9, 20, 10); }, true, {0, 9, 20, 1}},
    {"HalfTransparentCounts", [] { return rect(0, 0, 20, 20, 0.2); }, [] { return rect(5, 5, 5, 5, 0.5); }, true,
     {5, 5, 5, 5}},
    {"BoxesApart", [] { return rect(0, 0, 10, 10); }, [] { return rect(50, 50, 10, 10); }, false, {}},
};

// The composition as the original platform does it: A red, then B white with the
// difference blend, on opaque black; the cyan pixels' bounds.
rt::Rect byDifferenceBlend(const rt::DisplayObject& a, const rt::DisplayObject& b) {
    rt::Rect r = HitTest::intersectionRectangle(a, b);
    // A side below 1 would be cut to 0 by the casts below, leaving no bitmap to draw in.
    if (r.width < 1 || r.height < 1) return {};
    rt::BitmapData work(static_cast<int>(r.width), static_cast<int>(r.height), false, 0xFF000000u);
    // The offsets push every colour to pure red or pure white whatever the fill was, and the alpha
    // offset makes half-transparent pixels count in full.
    rt::ColorTransform red{1, 1, 1, 1, 255, -255, -255, 255}, white{1, 1, 1, 1, 255, 255, 255, 255};
    work.draw(a, HitTest::getDrawMatrix(a, r, 1), &red);
    // Difference over red gives white minus red, which is cyan; over the black ground it gives
    // white. Where only A drew, red remains, so exact cyan marks the pixels both drew.
    work.draw(b, HitTest::getDrawMatrix(b, r, 1), &white, rt::BlendMode::Difference);
    rt::Rect found = work.getColorBoundsRect(0xFFFFFFFFu, 0xFF00FFFFu, true);
    if (found.width == 0) return {};
    // The bounds are relative to the bitmap, whose corner stands at r, so r is added to return to
    // root coordinates.
    return {found.x + r.x, found.y + r.y, found.width, found.height};
}

TEST_P(Shapes, FindsThePixelsBothDraw) {
    const ShapeCase& c = GetParam();
    auto a = shape(c.a()), b = shape(c.b());
    EXPECT_EQ(HitTest::complexHitTestObject(*a, *b), c.hit);
    rt::Rect r = HitTest::complexIntersectionRectangle(*a, *b);
    if (c.hit) EXPECT_EQ(r, c.where);
    else EXPECT_EQ(r.width, 0);
    // On a miss the helper returns a default rectangle, so this also holds x, y and height to
    // their defaults, beyond the width checked above.
    EXPECT_EQ(r, byDifferenceBlend(*a, *b)) << "the same pixels as the red, white and difference composition";
}

INSTANTIATE_TEST_SUITE_P(Table, Shapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PixelTest, AccuracyOfZeroOrLessIsAnArgumentError) {
    // The shapes are far apart, so the accuracy has to be checked even where there is no overlap
    // to examine.
    auto a = shape(rect(0, 0, 10, 10)), b = shape(rect(100, 100, 10, 10));
    for (double accuracy : {0.0, -1.0}) {
        try {
            HitTest::complexHitTestObject(*a, *b, accuracy);
            ADD_FAILURE() << "no error for accuracy " << accuracy;
        } catch (const engine::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "ArgumentError: Error #5001: Invalid value for accuracy");
            EXPECT_EQ(e.errorID(), 5001);
        }
    }
}

TEST_F(PixelTest, AnOverlapThinnerThanAPixelAtTheAccuracyIsNone) {
    // The overlap runs from 8.5 to 10, 1.5 units wide. Accuracy 0.5 makes that 0.75 of a pixel,
    // which is none; accuracy 1 leaves 1.5, which counts.
    auto a = shape(rect(0, 0, 10, 10)), b = shape(rect(8.5, 0, 10, 10));
    EXPECT_FALSE(HitTest::complexHitTestObject(*a, *b, 0.5));
    EXPECT_TRUE(HitTest::complexHitTestObject(*a, *b, 1));
}

TEST_F(PixelTest, AnObjectOffTheDisplayNeverHits) {
    // Both have the same coordinates, so only the missing stage can account for the miss.
    auto a = shape(rect(0, 0, 10, 10)), loose = shape(rect(0, 0, 10, 10), false);
    EXPECT_FALSE(HitTest::complexHitTestObject(*a, *loose));
    EXPECT_EQ(HitTest::intersectionRectangle(*a, *loose), rt::Rect{});
}

TEST_F(PixelTest, FinerAccuracyAnswersInRootCoordinates) {
    auto a = shape(rect(0, 0, 20, 20)), b = shape(rect(10, 10, 20, 20));
    // At accuracy 2 the 10 by 10 overlap covers 20 by 20 working pixels; the answer has to be
    // scaled back.
    EXPECT_EQ(HitTest::complexIntersectionRectangle(*a, *b, 2), (rt::Rect{10, 10, 10, 10}));
    EXPECT_EQ(HitTest::intersectionRectangle(*a, *b), (rt::Rect{10, 10, 10, 10}));
}

TEST_F(PixelTest, MovedAndScaledObjectsAreDrawnWhereTheyShow) {
    auto a = shape(rect(0, 0, 10, 10));
    a->setX(100);
    a->setY(100);
    a->setScaleX(3);
    a->setScaleY(3);  // 100..130
    auto b = shape(rect(131, 100, 10, 40));  // beside it
    EXPECT_FALSE(HitTest::complexHitTestObject(*a, *b));
    auto c = shape(rect(125, 125, 20, 20));
    EXPECT_EQ(HitTest::complexIntersectionRectangle(*a, *c), (rt::Rect{125, 125, 5, 5}));
    // The matrix keeps the scale of 3 and moves the rectangle's corner to the bitmap's origin: 100
    // - 125 = -25.
    rt::Matrix m = HitTest::getDrawMatrix(*a, {125, 125, 5, 5}, 1);
    EXPECT_EQ(m.a, 3);
    EXPECT_EQ(m.tx, -25);
}

}  // namespace
}  // namespace enginetest

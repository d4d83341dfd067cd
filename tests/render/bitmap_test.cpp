/*
 * Draws shapes and groups into small bitmaps and checks the resulting pixels, either one by one
 * with getPixel32 or as the box that getColorBoundsRect finds for a colour. The early tests settle
 * size limits, clipping, colour search, pixel coverage, colour transforms and blending, each apart
 * from the others. The overlap tests then rely on all of these at once: pixelOverlap draws two
 * stage objects into one bitmap, the second with the difference blend, and searches for the colour
 * that only shared pixels can have. Expected colours are written as 0xAARRGGBB.
 */
#include "platform/render/bitmap.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "tests/render/scene.h"

namespace rt::testing {
namespace {

// Sets only the offsets and leaves the multipliers at their defaults. An offset of 255 or -255
// therefore drives a channel to its limit whatever the colour was: 0x80 becomes 0xFF or 0x00.
ColorTransform offsets(double r, double g, double b, double a) {
    ColorTransform c;
    c.redOffset = r;
    c.greenOffset = g;
    c.blueOffset = b;
    c.alphaOffset = a;
    return c;
}

TEST(Bitmap, MadeFilledAndBounded) {
    struct Case {
        int w, h;
        bool transparent;
        std::uint32_t fill;
        bool valid;
        std::uint32_t pixel;
    } cases[] = {
        {4, 3, true, 0x80112233, true, 0x80112233},
        {4, 3, false, 0x00112233, true, 0xFF112233},  // an opaque bitmap has no alpha of its own
        {0, 3, false, 0xFF000000, false, 0},
        {3, -1, true, 0, false, 0},
        {BitmapData::kMaxSide + 1, 1, true, 0, false, 0},
        {BitmapData::kMaxSide, BitmapData::kMaxSide, true, 0, false, 0},  // too many pixels
    };
    for (const Case& c : cases) {
        BitmapData b(c.w, c.h, c.transparent, c.fill);
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(b.valid(), c.valid);
        // An invalid bitmap can still be read: it gives 0 and reports a width of 0, so the loop
        // needs no separate path for the refused sizes.
        EXPECT_EQ(b.getPixel32(0, 0), c.pixel);
        EXPECT_EQ(b.width(), c.valid ? c.w : 0);
    }
    BitmapData b(4, 3, true, 0);
    // Column 4 is the first one past the edge of a bitmap 4 wide; reading there gives 0 and must
    // not wrap to the next row.
    EXPECT_EQ(b.getPixel32(4, 0), 0u);
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    b.setPixel32(9, 9, 0xFFFFFFFF);  // outside: nothing
    b.setPixel32(3, 2, 0x12345678);
    EXPECT_EQ(b.getPixel32(3, 2), 0x12345678u);
    BitmapData opaque(2, 2, false, 0);
    opaque.setPixel32(1, 1, 0x00ABCDEF);
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFABCDEFu);
}

TEST(Bitmap, FillRectClipsToTheBitmap) {
    BitmapData b(10, 10, true, 0);
    // The rectangle spans x -5 to 3 and y 8 to 18, so within the 10 by 10 bitmap columns 0 to 2
    // and rows 8 and 9 remain.
    b.fillRect({-5, 8, 8, 10}, 0xFF00FF00);
    EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF00FF00), (Rect{0, 8, 3, 2}));
    b.fillRect({std::numeric_limits<double>::quiet_NaN(), 0, 5, 5}, 0xFFFFFFFF);  // ignored
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
}

TEST(Bitmap, ColorBoundsRect) {
    BitmapData b(8, 6, true, 0xFF000000);
    b.setPixel32(2, 1, 0xFF00FFFF);
    b.setPixel32(5, 4, 0xFF00FFFF);
    b.setPixel32(6, 0, 0xFE00FFFF);  // differs only in alpha
    // Both sides are compared under the mask. With all channels, the matches at (2,1) and (5,4)
    // give a box 4 by 4; without alpha (6,0) matches too and widens it to x 2 to 6 and y 0 to 4.
    // In the last case no pixel has any red, so the whole bitmap matches.
    struct Case {
        std::uint32_t mask, color;
        bool find;
        Rect want;
    } cases[] = {
        {0xFFFFFFFF, 0xFF00FFFF, true, {2, 1, 4, 4}},     // all four channels compared
        {0x00FFFFFF, 0x0000FFFF, true, {2, 0, 5, 5}},     // alpha masked off
        {0xFFFFFFFF, 0xFF123456, true, {0, 0, 0, 0}},     // none: empty at the origin
        {0xFFFFFFFF, 0xFF000000, false, {2, 0, 5, 5}},    // every pixel that is not black
        {0x00FF0000, 0x00000000, true, {0, 0, 8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.mask << " " << c.color << " " << c.find);
        EXPECT_EQ(b.getColorBoundsRect(c.mask, c.color, c.find), c.want);
    }
    EXPECT_EQ(BitmapData(0, 0).getColorBoundsRect(0, 0), (Rect{}));
}

TEST(Bitmap, DrawsTheSourceFromItsOwnOrigin) {
    Runtime runtime(100, 100, 30);
    // The source's own place, alpha, colour transform and visibility do not count; its
    // children's do.
    auto moved = shape({rect(0, 0, 4, 4, 0x0000FF)}, 3, 0);
    auto hidden = shape({rect(0, 0, 20, 20, 0x00FF00)});
    hidden->setVisible(false);
    auto source = group({moved, hidden}, 50, 50);
    source->setAlpha(0.2);
    source->setColorTransform(offsets(255, 0, 0, 0));
    source->setVisible(false);
    BitmapData b(20, 20, false, 0xFF000000);
    // The matrix passed in is the source's whole placement: the child's 3 plus the translation's 1
    // puts the square at x 4, and the group's own 50, 50 adds nothing. Under the scaling below,
    // the child's offset scales too: 3 * 2 = 6.
    b.draw(*source, Matrix::translation(1, 2));
    EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF0000FF), (Rect{4, 2, 4, 4}));
    // Searching for everything that is not black proves that nothing else was drawn: the hidden
    // green child, a faded edge or a red tint from the group would enlarge this box.
    EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF000000, false), (Rect{4, 2, 4, 4}));
    BitmapData scaled(20, 20, false, 0xFF000000);
    scaled.draw(*source, Matrix::scaling(2, 3));
    EXPECT_EQ(scaled.getColorBoundsRect(0xFFFFFFFF, 0xFF0000FF), (Rect{6, 0, 8, 12}));
}

TEST(Bitmap, PixelIsCoveredWhenItsCentreIsInside) {
    struct Case {
        double x, width;
        Rect want;
    } cases[] = {
        {0.4, 10, {0, 0, 10, 1}},  // centres 0.5 .. 9.5 are inside
        {0.6, 10, {1, 0, 10, 1}},  // 0.5 is not, 10.5 is
        {2.2, 0.2, {0, 0, 0, 0}},  // a sliver between two centres covers nothing
        {2.4, 0.2, {2, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        BitmapData b(16, 1, false, 0xFF000000);
        b.draw(*shape({rect(c.x, 0, c.width, 1, 0xFFFFFF)}));
        // Only pure white counts, so edges must not be softened. At x 0.4 the first pixel is
        // covered by six tenths; blended, it would be grey and the box would start at 1 instead of
        // 0.
        EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFFFFFFFF), c.want);
    }
}

TEST(Bitmap, ColourTransformIsExactPerChannel) {
    // The sums are clamped and rounded per channel: red 36 is 0x24, green 184 is 0xB8, blue 353
    // stops at 255, and alpha 254.5 rounds up to 255.
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.redOffset = 10;
    ct.greenMultiplier = 2;
    ct.greenOffset = -20;
    ct.blueOffset = 200;  // clamped at 255
    ct.alphaMultiplier = 0.5;
    ct.alphaOffset = 127;
    struct Case {
        std::uint32_t rgb;
        double alpha;
        const ColorTransform* ct;
        std::uint32_t want;
    } cases[] = {
        {0x346699, 1, &ct, 0xFF24B8FF},  // 52*.5+10, 102*2-20, 153+200, 255*.5+127
        {0x346699, 1, nullptr, 0xFF346699},
        {0xFF8000, 0.3, nullptr, 0x4DFF8000},  // a transparent bitmap keeps the alpha
    };
    for (const Case& c : cases) {
        BitmapData b(4, 4, true, 0);
        b.draw(*shape({rect(0, 0, 4, 4, c.rgb, c.alpha)}), {}, c.ct);
        std::uint32_t got = b.getPixel32(1, 1);
        EXPECT_EQ(got >> 24, c.want >> 24) << std::hex << got;
        // Opaque paint has to match exactly; see-through paint may be off by 2, while the alpha
        // above is exact in both cases (0.3 * 255 = 76.5, kept as 0x4D).
        EXPECT_TRUE(near(got, c.want, c.alpha < 1 ? 2 : 0)) << std::hex << got;
    }
}

TEST(Bitmap, BlendsOverWhatIsThere) {
    // Difference takes the distance per channel, so swapping the two colours changes nothing: 0x33
    // and 0x11 give 0x22 either way. At half alpha the result is mixed with what was there: white
    // on white differs by 0, and half of that with half of the old white is 0x7F. Over an empty
    // transparent pixel there is nothing to differ from, and the drawn colour stays as it is.
    struct Case {
        bool transparent;
        std::uint32_t there, drawn;
        double alpha;
        BlendMode blend;
        std::uint32_t want;
        int tolerance;
    } cases[] = {
        {false, 0xFF336699, 0x112233, 1, BlendMode::Difference, 0xFF224466, 0},
        {false, 0xFF112233, 0x336699, 1, BlendMode::Difference, 0xFF224466, 0},
        {false, 0xFF336699, 0x112233, 1, BlendMode::Normal, 0xFF112233, 0},
        {false, 0xFFFFFFFF, 0xFF0000, 0.5, BlendMode::Normal, 0xFFFF7F7F, 1},
        {false, 0xFFFFFFFF, 0xFFFFFF, 0.5, BlendMode::Difference, 0xFF7F7F7F, 1},
        {true, 0x00000000, 0xFF0000, 0.5, BlendMode::Normal, 0x80FF0000, 1},
        {true, 0x00000000, 0x00FF00, 1, BlendMode::Difference, 0xFF00FF00, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.there << " " << c.drawn);
        BitmapData b(2, 2, c.transparent, c.there);
        // The square covers just the pixel at (0,0), which leaves (1,1) to show that neither blend
        // mode touches pixels outside the drawn shape.
        b.draw(*shape({rect(0, 0, 1, 1, c.drawn, c.alpha)}), {}, nullptr, c.blend);
        std::uint32_t got = b.getPixel32(0, 0);
        EXPECT_LE(std::abs(int(got >> 24) - int(c.want >> 24)), c.tolerance) << std::hex << got;
        EXPECT_TRUE(near(got, c.want, c.tolerance)) << std::hex << got;
        EXPECT_EQ(b.getPixel32(1, 1), c.transparent ? c.there : (c.there | 0xFF000000u));  // not drawn on
    }
}

TEST(Bitmap, BrokenMatricesDrawNothing) {
    auto s = shape({rect(0, 0, 4, 4, 0xFFFFFF)});
    double nan = std::numeric_limits<double>::quiet_NaN();
    // A matrix that flattens everything to a point, one with NaN in its scale and one with NaN
    // only in its translation.
    for (Matrix m : {Matrix{0, 0, 0, 0, 0, 0}, Matrix{nan, 0, 0, 1, 0, 0}, Matrix{1, 0, 0, 1, nan, 0}}) {
        BitmapData b(4, 4, false, 0xFF000000);
        b.draw(*s, m);
        EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF000000, false), (Rect{}));
    }
    BitmapData none(0, 0);
    none.draw(*s);  // an empty bitmap takes drawing and stays empty
    none.fillRect({0, 0, 4, 4}, 0xFFFFFFFF);
    EXPECT_FALSE(none.valid());
}

TEST(Bitmap, WritesPng) {
    BitmapData b(3, 2, true, 0x80FF0000);
    std::string path = (std::filesystem::temp_directory_path() / "escape-bitmap.png").string();
    ASSERT_TRUE(b.writePng(path));
    // Reads the file back through cairo, so that the check does not depend on the bitmap's own
    // code.
    Picture back(cairo_image_surface_create_from_png(path.c_str()));
    EXPECT_EQ(back.width(), 3);
    std::filesystem::remove(path);
    // Failure is told by the return value, both for a folder that does not exist and for a bitmap
    // with no pixels.
    EXPECT_FALSE(b.writePng("/nonexistent-dir/b.png"));
    EXPECT_FALSE(BitmapData(0, 0).writePng(path));
}

// The pixel-exact overlap of two objects on the stage, made the way the game's overlap test
// makes it: A in opaque red, B in opaque white with the difference blend into an opaque
// black bitmap of the boxes' overlap; where both drew, the pixel is cyan.
Rect pixelOverlap(const DisplayObject& a, const DisplayObject& b) {
    // Boxes are compared in stage coordinates. For a turned object this is the upright box around
    // it, larger than the figure, so meeting boxes only mean that the pixels are worth checking.
    Rect ga = a.concatenatedMatrix().transformRect(a.bounds());
    Rect gb = b.concatenatedMatrix().transformRect(b.bounds());
    if (!ga.intersects(gb)) return {};
    double x = std::max(ga.x, gb.x), y = std::max(ga.y, gb.y);
    Rect r{x, y, std::min(ga.right(), gb.right()) - x, std::min(ga.bottom(), gb.bottom()) - y};
    // The size is cut to whole pixels below, so an overlap narrower than 1 would ask for a bitmap
    // of side 0.
    if (r.width < 1 || r.height < 1) return {};
    // Since draw ignores the source's own placement, the matrix has to carry all of it, parents
    // included. Subtracting the corner of r puts that corner at the bitmap's (0,0), with both
    // objects in the same frame.
    auto drawMatrix = [&r](const DisplayObject& o) {
        Matrix m = o.concatenatedMatrix();
        Point p = o.localToGlobal({0, 0});
        m.tx = p.x - r.x;
        m.ty = p.y - r.y;
        return m;
    };
    BitmapData work(static_cast<int>(r.width), static_cast<int>(r.height), false, 0xFF000000);
    // These offsets replace any colour and raise any alpha to full, so even a fill of alpha 0
    // leaves solid pixels.
    ColorTransform red = offsets(255, -255, -255, 255), white = offsets(255, 255, 255, 255);
    work.draw(a, drawMatrix(a), &red);
    // White differenced with A's red gives 255 - 255, 255 - 0, 255 - 0, which is cyan. Where B is
    // alone over black it gives white, and where A is alone red stays. The order matters: A must
    // be there before B is blended onto it.
    work.draw(b, drawMatrix(b), &white, BlendMode::Difference);
    Rect found = work.getColorBoundsRect(0xFFFFFFFF, 0xFF00FFFF, true);
    // A search without a match gives an empty box at the origin. Adding r.x and r.y to it would
    // return an empty box somewhere else, unequal to the {} that callers compare with.
    if (found.width == 0) return {};
    return {found.x + r.x, found.y + r.y, found.width, found.height};
}

// Has an outline but no fill, so its middle is a real hole that other figures can lie in without
// sharing a pixel.
Path ring(double x, double y, double d) {
    Path p = figure(Path::Kind::Ellipse, x, y, d, d, 0x808080);
    p.fill.on = false;
    p.stroke = {true, 0x808080, 1, 2};
    return p;
}

TEST(Bitmap, OverlapOfDrawnPixels) {
    struct Case {
        const char* name;
        std::vector<Path> a;
        Point at;
        std::vector<Path> b;
        Rect want;
    } cases[] = {
        {"a ring inside a ring's hole", {ring(0, 0, 40)}, {10, 10}, {ring(5, 5, 10)}, {}},
        {"a square in the corner of an L",
         {polygon({{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}}, 0x808080)},
         {15, 5},
         {rect(0, 0, 10, 10, 0x808080)},
         {}},
        {"one shared row", {rect(0, 0, 20, 10, 0x808080)}, {5, 9}, {rect(0, 0, 20, 10, 0x808080)}, {15, 19, 15, 1}},
        {"half-transparent parts count", {rect(0, 0, 20, 20, 0x808080, 0.3)}, {10, 10},
         {rect(0, 0, 20, 20, 0x808080, 0.5)}, {20, 20, 10, 10}},
        {"invisible fills count", {rect(0, 0, 20, 20, 0x808080, 0)}, {10, 10},
         {rect(0, 0, 20, 20, 0x808080, 0)}, {20, 20, 10, 10}},
        {"touching edges do not overlap", {rect(0, 0, 10, 10, 0x808080)}, {10, 0}, {rect(0, 0, 10, 10, 0x808080)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime(200, 200, 30);
        // The parent's offset of 10 shows that results are in stage coordinates: squares shifted
        // by 10 from each other overlap from 20, not from 10. In the one-row case A ends at y 20
        // and B starts at 10 + 9 = 19.
        auto level = group({}, 10, 10);
        runtime.stage().addChild(level);
        auto a = shape(c.a), b = shape(c.b, c.at.x, c.at.y);
        level->addChild(a);
        level->addChild(b);
        EXPECT_EQ(pixelOverlap(*a, *b), c.want);
    }
}

TEST(Bitmap, OverlapFollowsTransforms) {
    // A square turned 45 degrees about its centre reaches x 50 +- 14.14. A square to its
    // right meets only its tip; one to its lower right meets its box but not its edge.
    Runtime runtime(200, 200, 30);
    // Drawn around its own origin, so the rotation turns it about its centre and that centre stays
    // at 50, 50.
    auto diamond = shape({rect(-10, -10, 20, 20, 0x808080)}, 50, 50);
    diamond->setRotation(45);
    auto beside = shape({rect(0, 0, 20, 20, 0x808080)}, 62, 40);
    auto below = shape({rect(0, 0, 20, 20, 0x808080)}, 62, 60);
    for (auto& o : {diamond, beside, below}) runtime.stage().addChild(o);
    // Column x 62 holds the tip from y 48.36 to 51.64, column 63 from 49.36 to 50.64.
    EXPECT_EQ(pixelOverlap(*diamond, *beside), (Rect{62, 48, 2, 4}));
    // The box test says yes where the pixel test says no: the boxes share x 62 to 64.14 and y 60
    // to 64.14, but the nearest corner is 12 and 10 away from the centre, and 22 in sum is well
    // past the edge at 14.14.
    EXPECT_TRUE(diamond->hitTestObject(*below));
    EXPECT_EQ(pixelOverlap(*diamond, *below), (Rect{}));
}

}  // namespace
}  // namespace rt::testing

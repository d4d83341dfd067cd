// Drawing only what changed: a picture kept between frames and redrawn in the changed
// rectangles must hold exactly the pixels of a whole drawing, whatever changed.
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/runtime/movie_clip.h"
#include "platform/runtime/tween.h"
#include "tests/render/scene.h"

namespace rt::testing {
namespace {

// Two renderers watch the same stage: one keeps its picture and draws only the changes, the
// other draws everything each frame. Both see every frame, so their kept figures agree.
class ChangedArea : public RenderTest {
protected:
    static constexpr double kScale = 1.5;  // device pixels are not stage units

    ChangedArea() {
        int w = static_cast<int>(stage().stageWidth() * kScale), h = static_cast<int>(stage().stageHeight() * kScale);
        kept_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr_ = cairo_create(kept_);
        stage().setColor(0x203040);
        room = group({shape({rect(0, 0, 160, 120, 0x556677)}),
                      shape({figure(Path::Kind::Ellipse, 10, 10, 50, 30, 0xAA3311)}, 5, 60)});
        stage().addChild(room);
        box = shape({figure(Path::Kind::RoundRect, 0, 0, 30, 20, 0x33CC66)}, 20, 20);
        stage().addChild(box);
        clock = label("0:0", 90, 4, 60, 20, 0xFFFFFF);
        stage().addChild(clock);
        lamp = shape({figure(Path::Kind::Ellipse, 0, 0, 16, 16, 0xFFEE00)}, 110, 70);
        lamp->setFilters({GlowFilter{0xFFFF00, 1, 10, 10, 2, false, false}});
        stage().addChild(lamp);
        faded = group({shape({rect(0, 0, 30, 30, 0x0000FF)}), shape({rect(15, 15, 30, 30, 0xFF00FF)})}, 60, 40);
        faded->setAlpha(0.6);
        stage().addChild(faded);
        strip = group({shape({rect(0, 0, 40, 12, 0xDDDDDD)}, 0, 0), shape({rect(0, 0, 12, 12, 0x990000)}, 30, 0)},
                      10, 100);
        strip->setClipRect(Rect{0, 0, 60, 14});
        stage().addChild(strip);
        frame();  // the first frame draws everything
    }
    ~ChangedArea() override {
        cairo_destroy(cr_);
        cairo_surface_destroy(kept_);
    }

    // One frame: the kept picture gets the changes, and is compared with a whole drawing.
    ::testing::AssertionResult frame() {
        drawn = partial_.drawChanges(stage(), cr_, kScale, kScale, runtime.takeChanges());
        cairo_surface_flush(kept_);
        auto whole = drawStage(renderer, stage(), kScale);
        auto* a = cairo_image_surface_get_data(kept_);
        auto* b = cairo_image_surface_get_data(whole->surface());
        int stride = cairo_image_surface_get_stride(kept_);
        for (int y = 0; y < whole->height(); ++y)
            if (std::memcmp(a + y * stride, b + y * stride, static_cast<std::size_t>(whole->width()) * 4) != 0) {
                for (int x = 0; x < whole->width(); ++x) {
                    auto pa = reinterpret_cast<const std::uint32_t*>(a + y * stride)[x];
                    auto pb = reinterpret_cast<const std::uint32_t*>(b + y * stride)[x];
                    if (pa != pb)
                        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << pa
                                                             << ", a whole drawing makes " << pb;
                }
            }
        return ::testing::AssertionSuccess();
    }
    long drawnArea() const {
        long a = 0;
        for (auto& r : drawn) a += r.area();
        return a;
    }
    // Pixels of a drawing unlike those of a direct one (no kept pictures, nothing left out)
    // beyond the rounding of compositing in another order.
    int differingFromDirectDrawing(const Picture& drawing) {
        Renderer plain;
        cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawing.width(), drawing.height());
        cairo_t* cr = cairo_create(direct);
        std::uint32_t bg = stage().color();
        cairo_set_source_rgb(cr, (bg >> 16) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_scale(cr, kScale, kScale);
        plain.drawContent(stage(), cr);
        cairo_destroy(cr);
        Picture whole(direct);
        int differ = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x) differ += !near(drawing.rgb(x, y), whole.rgb(x, y));
        return differ;
    }
    long pictureArea() const {
        return static_cast<long>(cairo_image_surface_get_width(kept_)) * cairo_image_surface_get_height(kept_);
    }

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    std::vector<Case> everyKindOfChange() {
        return {
            {"a figure moves by whole units", [&] { box->setX(box->x() + 7); }},
            {"a figure moves by part of a pixel", [&] { box->setX(box->x() + 0.37); }},
            {"a figure turns", [&] { box->setRotation(box->rotation() + 13); }},
            {"the clock's text changes", [&] { clock->setText("0:1"); }},
            {"a longer text", [&] { clock->setText("12:59 and more"); }},
            {"the text moves by part of a pixel, cut at its box",
             [&] {
                 clock->setX(clock->x() + 0.37);
                 clock->setY(clock->y() + 0.61);
             }},
            {"and changes there", [&] { clock->setText("W:WW and more"); }},
            {"a figure is hidden", [&] { box->setVisible(false); }},
            {"and shown elsewhere",
             [&] {
                 box->setX(130);
                 box->setVisible(true);
             }},
            {"a glowing figure moves", [&] { lamp->setX(lamp->x() - 9.5); }},
            {"a figure moves under the glow", [&] { box->setX(lamp->x() - 4); }},
            {"a faded group's child moves", [&] { static_cast<Container*>(faded.get())->childAt(1)->setY(-5); }},
            {"a faded group fades more", [&] { faded->setAlpha(0.3); }},
            {"a clipped strip scrolls", [&] { strip->childAt(1)->setX(50); }},
            {"its window narrows", [&] { strip->setClipRect(Rect{0, 0, 30, 14}); }},
            {"a tint", [&] {
                 ColorTransform t;
                 t.redMultiplier = 0.5;
                 box->setColorTransform(t);
             }},
            {"a new figure on the stage", [&] { stage().addChild(shape({rect(0, 0, 20, 20, 0xFFFFFF)}, 70, 90)); }},
            {"the room taken off",
             [&] { stage().removeChild(room.get()); }},
            {"and put back under the rest", [&] { stage().addChildAt(room, 0); }},
            {"two swap places", [&] { stage().swapChildren(box.get(), faded.get()); }},
            {"a figure and a text swap places", [&] { stage().swapChildren(box.get(), clock.get()); }},
            {"the strip's two figures swap places",
             [&] { strip->swapChildren(strip->childAt(0), strip->childAt(1)); }},
            {"the stage's colour", [&] { stage().setColor(0x102010); }},
            {"nothing", [] {}},
        };
    }

    std::shared_ptr<Container> room, faded, strip;
    std::shared_ptr<Shape> box, lamp;
    std::shared_ptr<TextField> clock;
    std::vector<PixelRect> drawn;

private:
    Renderer partial_;
    cairo_surface_t* kept_;
    cairo_t* cr_;
};

TEST_F(ChangedArea, EveryKindOfChangeGivesTheWholeDrawingsPixels) {
    for (const Case& c : everyKindOfChange()) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(frame());
    }
}

// Places measured from the last measure, where only what changed is measured again, must be
// those measured from nothing: a stale box would leave old pixels on the screen, a stale
// covering would leave a figure out.
TEST_F(ChangedArea, MeasuringOnlyWhatChangedFindsWhatAWholeMeasureFinds) {
    const Matrix device{kScale, 0, 0, kScale, 0, 0};
    DrawnPlaces kept, last;
    kept.measure(stage(), device, kScale, kScale);
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        std::swap(kept, last);
        kept.measure(stage(), device, kScale, kScale, &last);
        DrawnPlaces whole;
        whole.measure(stage(), device, kScale, kScale);
        EXPECT_TRUE(kept == whole);
        EXPECT_GT(whole.size(), 4u);
    };
    for (const Case& c : everyKindOfChange()) {
        c.change();
        check(c.what);
    }
    // Changes the change log does not see: off the stage, then put on it; inside a hidden
    // group, then shown; a figure made anew where a freed one was.
    auto away = group({shape({rect(0, 0, 20, 20, 0x123456)}, 5, 5)}, 30, 30);
    static_cast<Container*>(away.get())->childAt(0)->setX(40);
    stage().addChild(away);
    check("a group put on the stage after its figure moved");
    away->setVisible(false);
    check("hidden");
    static_cast<Container*>(away.get())->childAt(0)->setY(50);
    check("its figure moved while hidden");
    away->setVisible(true);
    check("shown again");
    stage().removeChild(away.get());
    away.reset();
    stage().addChild(group({shape({rect(0, 0, 90, 90, 0x654321)}, 5, 5)}, 30, 30));
    check("a new group where the old one was");
    room->setScaleX(1.25);
    check("a group over everything stretches");
}

TEST_F(ChangedArea, ATweenRedrawsOnlyWhereItsFigureGoes) {
    auto tween = Tween::to(box, 0.6, {{"x", 120.3}});
    for (int i = 0; i < 18; ++i) {
        runtime.stepFrame();
        ASSERT_TRUE(frame()) << "frame " << i;
        EXPECT_LT(drawnArea(), pictureArea() / 4) << "frame " << i;
    }
}

// A room's wall with a soft light on it, far larger than a kept figure usually is: a small
// figure crossing the light's rim redraws rectangles that cut through its antialiased edge.
TEST_F(ChangedArea, AFigureCrossingTheRimOfALargeSoftLightGivesTheWholeDrawingsPixels) {
    auto wall = shape({rect(0, 0, 160, 120, 0xEAE0C8), figure(Path::Kind::Ellipse, 45.3, 35.1, 70, 50, 0xF0E8D7, 0.6)});
    wall->setScaleX(2);
    wall->setScaleY(2);
    wall->setX(-80);
    wall->setY(-60);
    stage().addChildAt(wall, 1);
    ASSERT_TRUE(frame());
    for (int i = 0; i < 60; ++i) {  // the box goes round the rim
        double turn = i * 6.2832 / 60;
        box->setX(80.6 + 70 * std::cos(turn) - 15);
        box->setY(60.2 + 50 * std::sin(turn) - 10);
        ASSERT_TRUE(frame()) << "frame " << i;
    }
}

// A room's backdrop the size of the stage: a wall of stripes with fractional and see-through
// edges, a lamp's light, the lines of a floor and an outlined skirting, with a cover over part
// of it. Redrawn rectangles cut through all of them.
TEST_F(ChangedArea, AFigureCrossingALargeStripedBackdropGivesTheWholeDrawingsPixels) {
    std::vector<Path> figures = {rect(0, 0, 160, 60, 0xE8DCC2)};
    for (int i = 0; i < 8; ++i) figures.push_back(rect(i * 20 + 0.3, 0, 9.45, 60, 0xDDD1B8, i % 2 ? 1 : 0.7));
    figures.push_back(rect(0, 60, 160, 60, 0xA77D57));
    for (int i = 1; i < 4; ++i) {
        Path line;
        line.kind = Path::Kind::Polyline;
        line.points = {{0, 60 + i * 10.0}, {160, 60 + i * 10.0 + 7.5}};
        line.stroke = {true, 0x8A6A4A, 1, 1.5};
        figures.push_back(line);
    }
    figures.push_back(figure(Path::Kind::Ellipse, 30.2, 12.7, 36, 24, 0xF0E8D7, 0.8));  // a lamp's light
    Path skirting = rect(0, 57.6, 160, 2.4, 0x8A5A36);
    skirting.stroke = {true, 0x2B2622, 1, 1};
    figures.push_back(skirting);
    auto wall = shape(figures);
    wall->setScaleX(1.3);
    wall->setScaleY(1.3);
    wall->setX(-8.25);
    wall->setY(-8);
    stage().addChildAt(wall, 1);
    auto cover = shape({rect(0, 0, 50, 40, 0x404040)}, 100, 10);
    stage().addChild(cover);
    ASSERT_TRUE(frame());
    for (int i = 0; i < 40; ++i) {
        box->setX(5 + i * 3.7);
        box->setY(20 + i * 2.1);
        if (i == 20) cover->setX(cover->x() - 33.3);
        if (i == 30) cover->setVisible(false);
        ASSERT_TRUE(frame()) << "frame " << i;
    }
}

// The window shows the stage scaled to fit, at a place of part of a pixel: the pixels of its
// rim, partly the stage's and partly the surround's, and all the others are redrawn as a new
// picture drawn whole has them.
TEST_F(ChangedArea, AStageAtPartOfAPixelRedrawsItsRimAsAWholeDrawing) {
    constexpr std::uint32_t kSurround = 0x801020;
    auto drawInto = [&](Renderer& r, cairo_surface_t* s) {
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, 20.5, 10.25);
        r.drawChanges(stage(), cr, 1.3, 1.3, runtime.takeChanges(), kSurround);
        cairo_destroy(cr);
        cairo_surface_flush(s);
    };
    Renderer keeping;
    Picture kept(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 260, 190));
    drawInto(keeping, kept.surface());
    const std::function<void()> changes[] = {
        [&] { box->setX(-10); },           // across the stage's left rim
        [&] { box->setY(110.3); },         // and its lower one
        [&] { stage().setColor(0x102010); },  // the whole picture
        [&] { box->setX(140); },
    };
    for (const auto& change : changes) {
        change();
        drawInto(keeping, kept.surface());
        Renderer fresh;
        Picture whole(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 260, 190));
        drawInto(fresh, whole.surface());
        int off = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) off += kept.rgb(x, y) != whole.rgb(x, y);
        EXPECT_EQ(off, 0);
    }
}

TEST_F(ChangedArea, ATickingClockCostsTheAreaOfItsText) {
    clock->setText("0:1");
    ASSERT_TRUE(frame());
    ASSERT_EQ(drawn.size(), 1u);
    // The field's box in device pixels and the soft edge around it.
    EXPECT_LE(drawn[0].width, 60 * kScale + 8);
    EXPECT_LE(drawn[0].height, 20 * kScale + 8);
    // No more than its box: its text is drawn clipped to it.
    EXPECT_EQ(drawn[0], (PixelRect{135, 6, 90, 30}));
    // Nothing changed: nothing drawn.
    ASSERT_TRUE(frame());
    EXPECT_TRUE(drawn.empty());
}

TEST_F(ChangedArea, ChangesInsideHiddenThingsDrawNothing) {
    room->setVisible(false);
    ASSERT_TRUE(frame());
    static_cast<Container*>(room.get())->childAt(1)->setX(40);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(drawn.empty());
}

Path card(double x, double y, double w, double h, double radius, std::uint32_t rgb, double alpha = 1) {
    Path p = figure(Path::Kind::RoundRect, x, y, w, h, rgb, alpha);
    p.radius = radius;
    return p;
}

// A figure's opaque fills that make one rectangle together (a wall and the floor under it)
// count as that rectangle: its picture is copied there without blending, and what lies
// wholly under it is left out. Fills that only nearly meet stay apart. A card with round
// corners is opaque between its corners.
TEST_F(ChangedArea, OpaqueFillsMeetingEdgeToEdgeCountAsOne) {
    struct Case {
        const char* what;
        std::vector<Path> fills;
        PixelRect opaque;  // device pixels, at kScale
    };
    const Case cases[] = {
        {"a wall and the floor under it", {rect(0, 0, 80, 40, 0x806040), rect(0, 40, 80, 20, 0x404040)}, {0, 0, 120, 90}},
        {"two panels side by side", {rect(0, 0, 40, 60, 0x806040), rect(40, 0, 40, 60, 0x404040)}, {0, 0, 120, 90}},
        {"overlapping", {rect(0, 0, 80, 40, 0x806040), rect(0, 30, 80, 30, 0x404040)}, {0, 0, 120, 90}},
        {"stripes on the wall",
         {rect(0, 0, 80, 40, 0x806040), rect(10, 0, 4, 40, 0x705030), rect(30, 0, 4, 40, 0x705030),
          rect(0, 40, 80, 20, 0x404040)},
         {0, 0, 120, 90}},
        {"a seam on part of a pixel", {rect(0, 0, 80, 40.2, 0x806040), rect(0, 40.2, 80, 19.8, 0x404040)}, {0, 0, 120, 60}},
        {"a gap between them", {rect(0, 0, 80, 40, 0x806040), rect(0, 42, 80, 18, 0x404040)}, {0, 0, 120, 60}},
        {"sides not in line", {rect(0, 0, 80, 40, 0x806040), rect(0, 40, 60, 20, 0x404040)}, {0, 0, 120, 60}},
        {"the floor see-through", {rect(0, 0, 80, 40, 0x806040), rect(0, 40, 80, 20, 0x404040, 0.5)}, {0, 0, 120, 60}},
        {"a card: the band between its top and bottom corners", {card(0, 0, 80, 60, 10, 0x806040)}, {15, 0, 90, 90}},
        {"a tall card: the band between its side corners", {card(0, 0, 60, 100, 10, 0x806040)}, {0, 15, 90, 120}},
        {"a card rounded to its middle", {card(0, 0, 150, 100, 100, 0x806040)}, {75, 0, 75, 150}},
        {"a see-through card", {card(0, 0, 80, 60, 10, 0x806040, 0.5)}, {}},
        {"a card on a wall", {rect(0, 0, 80, 40, 0x806040), card(0, 30, 80, 30, 5, 0x404040)}, {0, 0, 120, 82}},
        {"a round board: the square inside it", {figure(Path::Kind::Ellipse, 0, 0, 100, 100, 0x806040)},
         {23, 23, 104, 104}},
    };
    const Matrix device{kScale, 0, 0, kScale, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backdrop = shape(c.fills);
        stage().addChild(backdrop);
        DrawnPlaces places;
        places.measure(stage(), device, kScale, kScale);
        EXPECT_EQ(places.opaquePart(backdrop.get()), c.opaque);
        stage().removeChild(backdrop.get());
    }
}

// What is hidden under opaque fills is left out, and what shows (through a seam on part of a
// pixel, at a card's round corner) is drawn: the picture is a direct drawing's.
TEST_F(ChangedArea, WhatShowsPastOpaqueFillsIsDrawn) {
    struct Case {
        const char* what;
        std::vector<Path> backdrop;
        Rect under;
        bool leftOut;
    };
    const Case cases[] = {
        {"a wall and floor meeting on whole pixels", {rect(0, 0, 80, 40, 0x806040), rect(0, 40, 80, 20, 0x404040)},
         {10, 10, 60, 40}, true},
        {"a seam on part of a pixel", {rect(0, 0, 80, 40.2, 0x806040), rect(0, 40.2, 80, 19.8, 0x404040)},
         {10, 10, 60, 40}, false},
        {"wholly under a card", {card(0, 0, 80, 60, 10, 0x806040)}, {12, 8, 56, 44}, true},
        {"out at a card's corners", {card(0, 0, 80, 60, 10, 0x806040)}, {1, 1, 78, 58}, false},
        {"wholly under a round board", {figure(Path::Kind::Ellipse, 0, 0, 100, 80, 0x806040)}, {17, 14, 66, 52}, true},
        {"out at its rim", {figure(Path::Kind::Ellipse, 0, 0, 100, 80, 0x806040)}, {12, 10, 76, 60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        auto under = shape({rect(c.under.x, c.under.y, c.under.width, c.under.height, 0xFF0000)});
        auto backdrop = shape(c.backdrop);
        stage().addChild(under);
        stage().addChild(backdrop);
        DrawnPlaces places;
        places.measure(stage(), Matrix{kScale, 0, 0, kScale, 0, 0}, kScale, kScale);
        EXPECT_EQ(places.covered(under.get()), c.leftOut);
        auto kept = drawStage(renderer, stage(), kScale);
        EXPECT_EQ(differingFromDirectDrawing(*kept), 0);
        box->setX(5);
        stage().addChild(box);
        EXPECT_TRUE(frame());
        box->setY(box->y() + 0.7);  // across the seam
        EXPECT_TRUE(frame());
    }
}

// Opaque panels side by side, each its own figure, hide what lies under them together (the
// stage's own colour too, when they fill the stage); with a gap between them it shows there,
// and is drawn.
TEST_F(ChangedArea, WhatPanelsSideBySideHideIsLeftOut) {
    for (double gap : {0.0, 1.0}) {
        SCOPED_TRACE(gap);
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        auto under = shape({rect(20, 10, 100, 80, 0xFF0000)});
        stage().addChild(under);
        stage().addChild(shape({rect(0, 0, 70, 120, 0x806040)}));
        stage().addChild(shape({rect(70 + gap, 0, 90 - gap, 60, 0x404040)}));
        stage().addChild(shape({rect(70 + gap, 60, 90 - gap, 60, 0x405040)}));
        DrawnPlaces places;
        places.measure(stage(), Matrix{kScale, 0, 0, kScale, 0, 0}, kScale, kScale);
        EXPECT_EQ(places.covered(under.get()), gap == 0);
        EXPECT_EQ(places.covers({0, 0, 240, 180}), gap == 0);
        auto kept = drawStage(renderer, stage(), kScale);
        EXPECT_EQ(differingFromDirectDrawing(*kept), 0);
        box->setX(60);
        stage().addChild(box);
        EXPECT_TRUE(frame());
        box->setY(box->y() + 30.4);  // out over the panels' seam
        EXPECT_TRUE(frame());
    }
}

}  // namespace
}  // namespace rt::testing

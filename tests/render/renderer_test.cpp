#include <cstdlib>
#include <filesystem>
#include <functional>

#include "tests/render/scene.h"

#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"

namespace rt::testing {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class Renderer_ : public RenderTest {};

// A view with every kind of figure, text, a glow, a clipped strip, alpha, a colour
// transform, rotation and skew: the picture as a whole.
void buildGoldenScene(Stage& stage) {
    stage.setColor(0x203040);
    Path card = figure(Path::Kind::RoundRect, 0, 0, 70, 40, 0xE0C080);
    card.radius = 8;
    auto panel = shape({card}, 6, 6);
    Path ring = card;
    ring.fill.on = false;
    ring.radius = 8;
    ring.stroke = {true, 0x804000, 1, 3};
    panel->addPath(ring);
    stage.addChild(panel);

    auto ball = shape({figure(Path::Kind::Ellipse, -15, -15, 30, 30, 0x3070FF)}, 110, 30);
    ball->setFilters({GlowFilter{0xFFFF00, 1, 8, 8, 2, false, false}});
    stage.addChild(ball);

    Path zigzag;
    zigzag.kind = Path::Kind::Polyline;
    zigzag.points = {{0, 10}, {10, 0}, {20, 10}, {30, 0}, {40, 10}};
    zigzag.stroke = {true, 0xFFFFFF, 1, 2};
    auto tri = shape({polygon({{0, 30}, {15, 0}, {30, 30}}, 0x40C040), zigzag}, 10, 60);
    stage.addChild(tri);

    // A window onto a strip of squares: only the middle shows.
    auto strip = group({shape({rect(0, 0, 18, 18, kRed), rect(20, 0, 18, 18, kGreen), rect(40, 0, 18, 18, kBlue),
                               rect(60, 0, 18, 18, kWhite)})},
                       60, 60);
    strip->setClipRect(Rect{15, 0, 45, 18});
    stage.addChild(strip);

    auto faded = group({shape({rect(0, 0, 20, 20, kRed)}), shape({rect(10, 10, 20, 20, kBlue)})}, 120, 62);
    faded->setAlpha(0.5);
    stage.addChild(faded);

    auto tilted = shape({rect(-10, -5, 20, 10, kWhite)}, 130, 100);
    tilted->setRotation(30);
    ColorTransform toOrange;
    toOrange.blueMultiplier = 0;
    toOrange.greenMultiplier = 0.6;
    tilted->setColorTransform(toOrange);
    stage.addChild(tilted);

    auto sheared = shape({rect(0, 0, 16, 16, 0xC040C0)});
    sheared->setMatrix({1, 0, 0.5, 1, 84, 92});
    stage.addChild(sheared);

    auto title = label("Escape 42", 0, 96, 80, 22, kWhite, 14);
    TextDef f = title->format();
    f.bold = true;
    f.align = TextDef::Align::Center;
    title->setFormat(f);
    stage.addChild(title);
}

// The golden image is made once by the code (ESCAPE_UPDATE_GOLDEN=1) and looked at by eye;
// fonts may differ a little between machines, so a few pixels may stray a little.
TEST_F(Renderer_, GoldenView) {
    buildGoldenScene(stage());
    auto pic = picture();
    std::string golden = std::string(ESCAPE_SOURCE_DIR) + "/tests/render/golden/view.png";
    if (std::getenv("ESCAPE_UPDATE_GOLDEN")) {
        ASSERT_EQ(cairo_surface_write_to_png(pic->surface(), golden.c_str()), CAIRO_STATUS_SUCCESS);
    }
    Picture want(cairo_image_surface_create_from_png(golden.c_str()));
    ASSERT_EQ(cairo_surface_status(want.surface()), CAIRO_STATUS_SUCCESS) << golden;
    ASSERT_EQ(want.width(), pic->width());
    ASSERT_EQ(want.height(), pic->height());
    int off = 0;
    for (int y = 0; y < pic->height(); ++y)
        for (int x = 0; x < pic->width(); ++x) off += !near(pic->rgb(x, y), want.rgb(x, y), 8);
    if (off > pic->width() * pic->height() / 100) {
        std::string got = std::string(ESCAPE_BINARY_DIR) + "/view-actual.png";
        cairo_surface_write_to_png(pic->surface(), got.c_str());
        FAIL() << off << " pixels differ from " << golden << "; this drawing: " << got;
    }
}

// The same view drawn without kept pictures: the stage's colour, then its content directly.
std::unique_ptr<Picture> drawDirect(const Stage& stage) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(stage.stageWidth()),
                                                    static_cast<int>(stage.stageHeight()));
    cairo_t* cr = cairo_create(s);
    std::uint32_t bg = stage.color();
    cairo_set_source_rgb(cr, (bg >> 16) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
    cairo_paint(cr);
    Renderer().drawContent(stage, cr);
    cairo_destroy(cr);
    return std::make_unique<Picture>(s);
}

// Pixels that differ by more than the rounding of compositing in another order.
int differing(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += !near(a.rgb(x, y), b.rgb(x, y), 2);
    return n;
}

TEST_F(Renderer_, KeptPicturesMatchDirectDrawing) {
    buildGoldenScene(stage());
    picture();
    EXPECT_GT(renderer.cachedPictures(), 5u);
    EXPECT_EQ(differing(*picture(), *drawDirect(stage())), 0);
    // Moves by whole and by part pixels, a turn, and a new colour transform.
    for (auto* o : {stage().childAt(0), stage().childAt(4), stage().childAt(5)}) {
        o->setX(o->x() + 3);
        o->setY(o->y() + 0.4);
    }
    stage().childAt(2)->setRotation(-20);  // clear of the stage edge, where a cut figure rounds differently
    ColorTransform dim;
    dim.redMultiplier = 0.5;
    stage().childAt(6)->setColorTransform(dim);
    EXPECT_EQ(differing(*picture(), *drawDirect(stage())), 0);
}

// A drawing of the whole stage paints its new pictures side by side before copying them: the
// pixels are exactly those of pictures painted one by one as they are met.
TEST_F(Renderer_, PicturesPaintedSideBySideAreThoseMadeOneByOne) {
    buildGoldenScene(stage());
    for (int i = 0; i < 24; ++i) {
        Path spot = figure(Path::Kind::Ellipse, 0, 0, 9 + i % 5, 7 + i % 3, (0x102030u * static_cast<unsigned>(i + 1)) & 0xFFFFFFu, 0.7);
        spot.stroke = {true, 0x000000, 1, 1.5};
        stage().addChild(shape({spot, rect(2, 2, 4, 4, kWhite)}, 4 + (i % 8) * 19.3, 4 + (i / 8) * 37.6));
    }
    auto oneByOne = picture();
    Renderer sideBySide;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, oneByOne->width(), oneByOne->height());
    cairo_t* cr = cairo_create(s);
    sideBySide.drawChanges(stage(), cr, 1, 1, runtime.takeChanges());
    cairo_destroy(cr);
    Picture drawn(s);
    EXPECT_EQ(sideBySide.cachedPictures(), renderer.cachedPictures());
    int off = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) off += drawn.rgb(x, y) != oneByOne->rgb(x, y);
    EXPECT_EQ(off, 0);
}

// A kept picture is copied only where nothing opaque is drawn over it later, and without
// blending where it is opaque itself; what shows must stay what a direct drawing shows.
TEST_F(Renderer_, PicturesCopiedInPartsMatchDirectDrawing) {
    struct Case {
        const char* what;
        std::function<void(Shape& backdrop, Shape& cover, Container& window)> vary;
    };
    const Case cases[] = {
        {"a cover over part of a soft backdrop and of a card", [](Shape&, Shape&, Container&) {}},
        {"a faded cover hides nothing", [](Shape&, Shape& cover, Container&) { cover.setAlpha(0.5); }},
        {"a cover tinted half transparent hides nothing",
         [](Shape&, Shape& cover, Container&) {
             ColorTransform half;
             half.alphaMultiplier = 0.5;
             cover.setColorTransform(half);
         }},
        {"a turned cover hides nothing", [](Shape&, Shape& cover, Container&) { cover.setRotation(10); }},
        {"a cover seen through a window hides only the window",
         [](Shape&, Shape&, Container& window) { window.setClipRect(Rect{0, 0, 40, 90}); }},
        {"a glow is made from all of its figure, cover or not",
         [](Shape& backdrop, Shape&, Container&) {
             backdrop.setFilters({GlowFilter{0xFFFF00, 1, 12, 12, 3, false, false}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        auto backdrop = shape({figure(Path::Kind::Ellipse, 0, 0, 120, 100, 0x336699)}, 4, 6);
        // An opaque card with a see-through spot, on part of a pixel.
        auto card = shape({rect(0, 0, 70, 62, 0xC08040), figure(Path::Kind::Ellipse, 10, 10, 40, 30, 0x20A020, 0.5)},
                          8.5, 30.25);
        auto between = shape({figure(Path::Kind::Ellipse, 0, 0, 60, 40, 0xFF0000, 0.4)}, 50, 40);
        auto cover = shape({rect(0, 0, 80, 80, 0xE0E0E0)});
        auto window = group({cover}, 60, 30);
        stage().addChild(backdrop);
        stage().addChild(card);
        stage().addChild(between);
        stage().addChild(window);
        c.vary(*backdrop, *cover, *window);
        picture();
        EXPECT_GE(renderer.cachedPictures(), 3u);
        EXPECT_EQ(differing(*picture(), *drawDirect(stage())), 0);
    }
}

// A hit area (a figure faded to nothing) leaves no mark and keeps no picture; an alpha
// offset from above still brings it into sight.
TEST_F(Renderer_, FiguresFadedToNothingDrawNothing) {
    auto area = shape({rect(0, 0, 40, 40, kRed, 0)}, 10, 10);
    stage().addChild(area);
    EXPECT_EQ(picture()->countOf(kWhite), 160 * 120);
    EXPECT_EQ(renderer.cachedPictures(), 0u);
    ColorTransform shown;
    shown.alphaOffset = 255;
    area->setColorTransform(shown);
    EXPECT_EQ(picture()->countOf(kRed), 40 * 40);
}

TEST_F(Renderer_, ChangedFiguresAreDrawnAnew) {
    auto s = shape({rect(0, 0, 10, 10, kRed)});
    stage().addChild(s);
    EXPECT_EQ(picture()->countOf(kRed), 100);
    // Figures replaced twice between drawings may come back at the old address.
    s->clear();
    s->addPath(rect(0, 0, 10, 10, kGreen));
    s->clear();
    s->addPath(rect(0, 0, 10, 10, kBlue));
    auto pic = picture();
    EXPECT_EQ(pic->countOf(kBlue), 100);
    EXPECT_EQ(pic->countOf(kRed), 0);
}

// A picture made again for new figures starts from what the old ones left in it: only what an
// opaque rectangle of the new ones fills wholly may keep the old pixels until it is drawn.
TEST_F(Renderer_, APictureMadeAgainKeepsNothingOfItsOldFigures) {
    struct Case {
        const char* what;
        std::vector<Path> figures;
        double alpha = 1;  // the shape's own
    };
    const Case cases[] = {
        {"an opaque card on part of a pixel", {rect(0.5, 0.5, 39, 29.4, kBlue)}},
        {"a see-through card", {rect(0, 0, 40, 30, kBlue, 0.5)}},
        {"an opaque card faded as a whole", {rect(0, 0, 40, 30, kBlue)}, 0.5},
        {"a soft light under a small opaque card",
         {figure(Path::Kind::Ellipse, 0, 0, 40, 30, kGreen, 0.5), rect(10.25, 10, 20, 10.5, kBlue)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        auto card = shape({rect(0, 0, 40, 30, kRed)}, 20, 10);
        stage().addChild(card);
        picture();
        picture();  // kept as it is: its next change is not one of a run
        card->clear();
        for (const Path& p : c.figures) card->addPath(p);
        card->setAlpha(c.alpha);
        EXPECT_EQ(differing(*picture(), *drawDirect(stage())), 0);
    }
}

// Shapes drawn exactly alike (the inventory's slots) share one picture; one of them drawn
// otherwise later gets a picture of its own and leaves the others' pixels as they were.
TEST_F(Renderer_, ShapesDrawnAlikeShareAPictureUntilOneChanges) {
    auto slot = [] {
        Path p = figure(Path::Kind::RoundRect, 0, 0, 30, 24, kBlue, 0.8);
        p.radius = 5;
        p.stroke = {true, 0x202020, 1, 2};
        return p;
    };
    std::vector<std::shared_ptr<Shape>> slots;
    for (int i = 0; i < 3; ++i) {
        slots.push_back(shape({slot()}, 10 + i * 40, 20.5));
        stage().addChild(slots.back());
    }
    EXPECT_EQ(differing(*picture(), *drawDirect(stage())), 0);
    picture();
    slots[0]->clear();
    Path red = slot();
    red.fill.rgb = kRed;
    slots[0]->addPath(red);  // the same size: its picture would be drawn again in place
    auto pic = picture();
    EXPECT_EQ(differing(*pic, *drawDirect(stage())), 0);
    EXPECT_EQ(renderer.cachedPictures(), 3u);
}

TEST_F(Renderer_, SomethingAlwaysMovingIsDrawnDirectly) {
    auto still = shape({rect(0, 0, 10, 10, kRed)});
    auto sliding = shape({rect(0, 0, 10, 10, kBlue)}, 20, 20);
    stage().addChild(still);
    stage().addChild(sliding);
    for (int i = 1; i <= 10; ++i) {
        sliding->setX(20 + i * 0.37);
        auto pic = picture();
        ASSERT_EQ(differing(*pic, *drawDirect(stage())), 0) << i;
    }
    EXPECT_EQ(renderer.cachedPictures(), 1u);  // only the still one
    stage().removeChild(still.get());
    stage().removeChild(sliding.get());
    for (int i = 0; i < 200; ++i) picture();
    EXPECT_EQ(renderer.cachedPictures(), 0u);
}

// A level left for the selection stays alive to come back to: the pictures of its figures
// go at the next drawing all the same, and come back with them.
TEST_F(Renderer_, PicturesOfFiguresTakenOffTheStageAreLetGo) {
    auto room = group({shape({figure(Path::Kind::Ellipse, 0, 0, 60, 40, kRed)}, 10, 10)});
    stage().addChild(room);
    auto before = picture();
    EXPECT_EQ(renderer.cachedPictures(), 1u);
    stage().removeChild(room.get());
    picture();
    EXPECT_EQ(renderer.cachedPictures(), 0u);
    stage().addChild(room);
    auto after = picture();
    EXPECT_EQ(renderer.cachedPictures(), 1u);
    EXPECT_EQ(differing(*before, *after), 0);
}

// The pictures of figures that went are kept for figures made anew alike, until a movie
// leaves the movie set: a level given back on the grid takes them with it.
TEST_F(Renderer_, PicturesOfFiguresThatWentGoWhenAMovieLeaves) {
    stage().addChild(shape({figure(Path::Kind::Ellipse, 0, 0, 60, 40, kRed)}, 10, 10));
    picture();
    stage().removeChildAt(0);
    picture();
    EXPECT_EQ(renderer.sparePictures(), 1u);
    picture();
    EXPECT_EQ(renderer.sparePictures(), 1u) << "kept while no movie leaves";
    auto level = std::make_shared<Movie>();
    level->name = "Escape3";
    MovieSet::instance().add(level);
    MovieSet::instance().remove(level.get());
    picture();
    EXPECT_EQ(renderer.sparePictures(), 0u);
}

// A view entered again makes its figures anew; one drawn exactly as a figure that went
// takes that figure's picture, and any difference (colour, place, part of a pixel) does not.
TEST_F(Renderer_, AFigureMadeAnewTakesThePictureOfTheSameDrawingOnly) {
    auto soft = [](std::uint32_t rgb, double x) { return shape({figure(Path::Kind::Ellipse, 0, 0, 50, 30, rgb)}, x, 20); };
    struct Case {
        const char* what;
        std::uint32_t rgb;
        double x;
    };
    const Case cases[] = {
        {"the same drawing", kRed, 10},
        {"another colour", kBlue, 10},
        {"another place", kRed, 40},
        {"part of a pixel over", kRed, 10.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage().addChild(soft(kRed, 10));
        picture();
        stage().removeChildAt(0);  // gone: its picture stays for a while
        picture();
        stage().addChild(soft(c.rgb, c.x));
        picture();
        EXPECT_EQ(differing(*picture(), *drawDirect(stage())), 0);
        stage().removeChildAt(0);
    }
}

// The pictures' budget grows with the pixels drawn (a view's worth at a large window's size);
// drawn at another scale, no picture of the old one stays, those of figures gone included.
TEST_F(Renderer_, PicturesOfOneScaleAreNotKeptForAnotherPastTheBudget) {
    constexpr std::size_t kStageBudget = 24u << 20;
    for (std::uint32_t rgb : {kRed, kGreen, kBlue})  // soft, see-through: a picture of the stage's size each
        stage().addChild(shape({figure(Path::Kind::Ellipse, 0, 0, 160, 120, rgb, 0.5)}));
    auto gone = shape({figure(Path::Kind::Ellipse, 10, 10, 50, 30, kWhite, 0.5)});
    stage().addChild(gone);
    picture(16);  // 2560 x 1920
    EXPECT_GT(renderer.cachedPictureBytes(), kStageBudget);
    EXPECT_LE(renderer.cachedPictureBytes(), renderer.pictureBudgetBytes());
    stage().removeChild(gone.get());
    picture(16);  // its picture kept for a figure drawn the same

    picture(1);
    Renderer fresh;
    drawStage(fresh, stage(), 1);
    EXPECT_EQ(renderer.pictureBudgetBytes(), kStageBudget);
    EXPECT_EQ(renderer.cachedPictures(), fresh.cachedPictures());
    EXPECT_EQ(renderer.cachedPictureBytes(), fresh.cachedPictureBytes());
}

// A large figure that comes to rest on whole pixels is filled directly from then on; the
// picture of its earlier place must not come back in the frames after.
TEST_F(Renderer_, AFigureThatStopsBeingKeptLeavesNoOldPictureBehind) {
    auto panel = shape({rect(0, 0, 300, 300, kRed)}, 0.5, 0);
    stage().addChild(panel);
    picture();
    picture();
    panel->setX(1);
    for (int frame = 0; frame < 3; ++frame) {
        auto pic = picture();
        EXPECT_EQ(pic->rgb(1, 10), kRed) << frame;
        EXPECT_EQ(pic->rgb(0, 10), kWhite) << frame;
    }
}

TEST_F(Renderer_, StageColourAndScale) {
    stage().setColor(0x102030);
    stage().addChild(shape({rect(0, 0, 10, 10, kRed)}, 5, 5));
    auto pic = picture(2);
    ASSERT_EQ(pic->width(), 320);
    EXPECT_EQ(pic->rgb(0, 0), 0x102030u);
    EXPECT_EQ(pic->countOf(kRed), 20 * 20);
    EXPECT_EQ(pic->rgb(10, 10), kRed);
    EXPECT_EQ(pic->rgb(29, 29), kRed);
    EXPECT_EQ(pic->rgb(30, 30), 0x102030u);
}

TEST_F(Renderer_, FullMatricesCompose) {
    // A skewed square inside a scaled, moved container: the corners follow both matrices.
    auto sq = shape({rect(0, 0, 10, 10, kRed)});
    sq->setMatrix({1, 0, 1, 1, 0, 0});  // x' = x + y
    auto outer = group({sq}, 20, 20);
    outer->setScaleX(2);
    stage().addChild(outer);
    auto pic = picture();
    // The row at local y 5 runs from x 30 to 50 on the stage, the bottom row from 39 to 59.
    EXPECT_EQ(pic->rgb(40, 25), kRed);
    EXPECT_EQ(pic->rgb(55, 29), kRed);
    EXPECT_EQ(pic->rgb(25, 25), kWhite);  // where the unskewed square would be
    EXPECT_EQ(pic->rgb(52, 25), kWhite);
}

TEST_F(Renderer_, ClipRectShowsOnlyItsWindow) {
    // The clip is in the container's own coordinates, so it scales and moves with it.
    auto strip = group({shape({rect(0, 0, 40, 10, kRed)})}, 10, 10);
    strip->setClipRect(Rect{10, 0, 10, 10});
    strip->setScaleX(2);
    stage().addChild(strip);
    stage().addChild(shape({rect(0, 50, 10, 10, kBlue)}));  // a sibling after it is not clipped
    auto pic = picture();
    EXPECT_EQ(pic->countOf(kRed), 20 * 10);
    EXPECT_EQ(pic->rgb(30, 15), kRed);
    EXPECT_EQ(pic->rgb(49, 15), kRed);
    EXPECT_EQ(pic->rgb(29, 15), kWhite);
    EXPECT_EQ(pic->rgb(50, 15), kWhite);
    EXPECT_EQ(pic->countOf(kBlue), 100);
}

TEST_F(Renderer_, AlphaMultipliesDownAndGroupsContainers) {
    auto single = shape({rect(0, 0, 10, 10, kRed)}, 0, 0);
    single->setAlpha(0.5);
    // A faded container with overlapping children fades as one picture: no red shows
    // through the blue where they overlap.
    auto pair = group({shape({rect(0, 0, 20, 20, kRed)}), shape({rect(10, 10, 20, 20, kBlue)})}, 40, 0);
    pair->setAlpha(0.5);
    auto nested = group({shape({rect(0, 0, 10, 10, kBlue)})}, 0, 40);
    nested->setAlpha(0.5);
    nested->childAt(0)->setAlpha(0.5);
    stage().addChild(single);
    stage().addChild(pair);
    stage().addChild(nested);
    auto pic = picture();
    EXPECT_TRUE(near(pic->rgb(5, 5), 0xFF8080)) << std::hex << pic->rgb(5, 5);
    EXPECT_TRUE(near(pic->rgb(45, 5), 0xFF8080)) << std::hex << pic->rgb(45, 5);
    EXPECT_TRUE(near(pic->rgb(55, 15), 0x8080FF)) << std::hex << pic->rgb(55, 15);
    EXPECT_TRUE(near(pic->rgb(5, 45), 0xBFBFFF)) << std::hex << pic->rgb(5, 45);
}

TEST_F(Renderer_, HiddenThingsAreNotDrawn) {
    auto hidden = shape({rect(0, 0, 10, 10, kRed)});
    hidden->setVisible(false);
    auto clear = shape({rect(20, 0, 10, 10, kRed)});
    clear->setAlpha(0);
    auto inHidden = group({shape({rect(40, 0, 10, 10, kRed)})});
    inHidden->setVisible(false);
    auto flat = shape({rect(60, 0, 10, 10, kRed)});
    flat->setScaleX(0);  // a flat matrix must not stop the drawing of what follows
    for (auto& o : std::vector<DisplayObjectPtr>{hidden, clear, inHidden, flat}) stage().addChild(o);
    stage().addChild(shape({rect(80, 0, 10, 10, kBlue)}));
    auto pic = picture();
    EXPECT_EQ(pic->countOf(kRed), 0);
    EXPECT_EQ(pic->countOf(kBlue), 100);
}

TEST_F(Renderer_, ColourTransformsConcatenate) {
    ColorTransform noRed;
    noRed.redMultiplier = 0;
    ColorTransform plusBlue;
    plusBlue.blueOffset = 255;
    auto inner = shape({rect(0, 0, 10, 10, 0xFF8000)});
    inner->setColorTransform(plusBlue);
    auto outer = group({inner});
    outer->setColorTransform(noRed);
    stage().addChild(outer);
    EXPECT_EQ(picture()->rgb(5, 5), 0x0080FFu);
}

TEST_F(Renderer_, FiguresFillAndStroke) {
    Path outline = rect(10, 10, 20, 20, 0);
    outline.fill.on = false;
    outline.stroke = {true, kBlue, 1, 4};
    Path line;
    line.kind = Path::Kind::Polyline;
    line.points = {{50, 20}, {90, 20}};
    line.fill = {true, kRed, 1};  // an open line is never filled
    line.stroke = {true, kGreen, 1, 2};
    stage().addChild(shape({outline, line, figure(Path::Kind::Ellipse, 100, 10, 20, 20, kRed),
                            polygon({{130, 10}, {150, 10}, {140, 30}}, kRed)}));
    auto pic = picture();
    EXPECT_EQ(pic->rgb(10, 20), kBlue);   // on the outline
    EXPECT_EQ(pic->rgb(20, 20), kWhite);  // inside it: no fill
    EXPECT_EQ(pic->rgb(70, 20), kGreen);
    EXPECT_EQ(pic->rgb(70, 25), kWhite);
    EXPECT_EQ(pic->rgb(110, 20), kRed);   // ellipse centre
    EXPECT_EQ(pic->rgb(101, 11), kWhite); // its bounding box corner
    EXPECT_EQ(pic->rgb(140, 15), kRed);
    EXPECT_EQ(pic->rgb(132, 28), kWhite);
}

// A shaded fill runs from its colour at one side of the figure's box, inside the outline, to
// its shade at the other; two figures alike but for the shade are drawn apart.
TEST_F(Renderer_, ShadedFillsRunAcrossTheirBox) {
    struct Case {
        const char* what;
        Fill::Shade toward;
        double outline;
        Point start, end, middle;  // pixels near the start, the end and the middle of the run
    };
    const Case cases[] = {
        {"down a wall", Fill::Shade::Down, 0, {40, 10}, {40, 109}, {40, 60}},
        {"to the right of a pot", Fill::Shade::Right, 0, {10, 60}, {69, 60}, {40, 60}},
        {"down inside an outline", Fill::Shade::Down, 8, {40, 15}, {40, 105}, {40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        Path shaded = rect(10, 10, 60, 100, 0xFFFFFF);
        shaded.fill.shade = c.toward;
        shaded.fill.shadeRgb = 0x000000;
        if (c.outline > 0) shaded.stroke = {true, kRed, 1, c.outline};
        Path flat = rect(90, 10, 60, 100, 0xFFFFFF);
        stage().setColor(0x808080);
        stage().addChild(shape({shaded}));
        stage().addChild(shape({flat}));
        auto pic = picture();
        EXPECT_TRUE(near(pic->rgb(c.start.x, c.start.y), 0xFFFFFF, 12)) << std::hex << pic->rgb(c.start.x, c.start.y);
        EXPECT_TRUE(near(pic->rgb(c.end.x, c.end.y), 0x000000, 12)) << std::hex << pic->rgb(c.end.x, c.end.y);
        EXPECT_TRUE(near(pic->rgb(c.middle.x, c.middle.y), 0x808080, 12)) << std::hex << pic->rgb(c.middle.x, c.middle.y);
        EXPECT_EQ(pic->rgb(120, 100), 0xFFFFFFu);  // the flat twin stays flat
    }
}

// A shaded rectangle square to the pixels is filled as bands of one colour: every pixel within
// a couple of levels of a smooth shade, at the stage's size and scaled, outlined or not.
TEST_F(Renderer_, ShadesInBandsLookAsASmoothShade) {
    struct Case {
        const char* what;
        Fill::Shade toward;
        double scale, outline;
    };
    const Case cases[] = {
        {"down, at the stage's size", Fill::Shade::Down, 1, 0},
        {"to the right, scaled", Fill::Shade::Right, 2.5, 0},
        {"down inside an outline, scaled", Fill::Shade::Down, 1.7, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        Path wall = rect(10.4, 9.6, 60, 100, 0xF0E0C0);
        wall.fill.shade = c.toward;
        wall.fill.shadeRgb = 0x302010;
        if (c.outline > 0) wall.stroke = {true, 0x203060, 1, c.outline};
        stage().addChild(shape({wall}));
        auto drawn = picture(c.scale);

        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawn->width(), drawn->height());
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, c.scale, c.scale);
        double h = c.outline / 2;
        double x0 = 10.4 + h, y0 = 9.6 + h, w = 60 - 2 * h, ht = 100 - 2 * h;
        cairo_pattern_t* smooth = c.toward == Fill::Shade::Down ? cairo_pattern_create_linear(0, y0, 0, y0 + ht)
                                                                : cairo_pattern_create_linear(x0, 0, x0 + w, 0);
        cairo_pattern_add_color_stop_rgb(smooth, 0, 0xF0 / 255.0, 0xE0 / 255.0, 0xC0 / 255.0);
        cairo_pattern_add_color_stop_rgb(smooth, 1, 0x30 / 255.0, 0x20 / 255.0, 0x10 / 255.0);
        cairo_rectangle(cr, x0, y0, w, ht);
        cairo_set_source(cr, smooth);
        cairo_fill(cr);
        cairo_pattern_destroy(smooth);
        cairo_destroy(cr);
        Picture want(s);
        // Inside the figure, clear of its edges (and of the outline, which the reference leaves out).
        int inset = static_cast<int>(std::ceil((c.outline + 1) * c.scale));
        int off = 0, seen = 0;
        for (int y = static_cast<int>(9.6 * c.scale) + inset; y < static_cast<int>(109.6 * c.scale) - inset; ++y)
            for (int x = static_cast<int>(10.4 * c.scale) + inset; x < static_cast<int>(70.4 * c.scale) - inset; ++x) {
                ++seen;
                off += !near(drawn->rgb(x, y), want.rgb(x, y), 3);
            }
        EXPECT_GT(seen, 1000);
        EXPECT_EQ(off, 0);
    }
}

// A filled figure's outline is drawn as rings and fills of its own (not Cairo's stroker), and
// as two fills when both are opaque: what shows is what Cairo's fill and round-joined stroke
// show, but for the rounding of the soft edges.
TEST_F(Renderer_, OutlinedFiguresLookAsAFillAndAStroke) {
    struct Case {
        const char* what;
        Path::Kind kind;
        double radius, width, scale, fillAlpha, strokeAlpha;
    };
    const Case cases[] = {
        {"a square", Path::Kind::Rect, 0, 4, 1, 1, 1},
        {"a square, scaled", Path::Kind::Rect, 0, 3, 2.5, 1, 1},
        {"a card with round corners", Path::Kind::RoundRect, 6, 4, 1, 1, 1},
        {"a round board", Path::Kind::Ellipse, 0, 5, 1.3, 1, 1},
        {"a faded fill", Path::Kind::RoundRect, 6, 4, 1, 0.5, 1},
        {"a faded outline", Path::Kind::Rect, 0, 4, 1, 1, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Path f = figure(c.kind, 0, 0, 30, 30, 0xC08040, c.fillAlpha);
        f.radius = c.radius;
        f.stroke = {true, 0x203060, c.strokeAlpha, c.width};
        while (stage().numChildren() > 0) stage().removeChildAt(0);
        stage().addChild(shape({f}, 10.3, 8.6));
        auto drawn = picture(c.scale);

        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawn->width(), drawn->height());
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, c.scale, c.scale);
        cairo_translate(cr, 10.3, 8.6);
        if (c.kind == Path::Kind::Ellipse)
            cairo_arc(cr, 15, 15, 15, 0, 2 * M_PI);
        else if (c.radius > 0) {
            double r = c.radius;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30 - r, r, r, -M_PI / 2, 0);
            cairo_arc(cr, 30 - r, 30 - r, r, 0, M_PI / 2);
            cairo_arc(cr, r, 30 - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, 0, 0, 30, 30);
        }
        cairo_set_source_rgba(cr, 0xC0 / 255.0, 0x80 / 255.0, 0x40 / 255.0, c.fillAlpha);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0x20 / 255.0, 0x30 / 255.0, 0x60 / 255.0, c.strokeAlpha);
        cairo_set_line_width(cr, c.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_destroy(cr);
        Picture want(s);
        int off = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) off += !near(drawn->rgb(x, y), want.rgb(x, y), 12);
        EXPECT_LE(off, 2);
    }
}

TEST_F(Renderer_, TextStaysInItsBoxAndAligns) {
    stage().setColor(0x000000);
    auto wide = label("WWWWWWWWWWWWWWWWWWWW", 0, 0, 40, 20, kWhite, 16);
    auto right = label("ab", 0, 30, 160, 20, kWhite, 16);
    TextDef f = right->format();
    f.align = TextDef::Align::Right;
    right->setFormat(f);
    stage().addChild(wide);
    stage().addChild(right);
    auto pic = picture();
    auto inked = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pic->rgb(x, y) != 0;
        return n;
    };
    EXPECT_GT(inked(0, 0, 40, 20), 20);
    EXPECT_EQ(inked(40, 0, 160, 20), 0);   // clipped at the box
    EXPECT_EQ(inked(0, 30, 120, 50), 0);   // right-aligned: nothing on the left
    EXPECT_GT(inked(130, 30, 160, 50), 10);
}

TEST_F(Renderer_, WordWrapBreaksLinesInTheBox) {
    stage().setColor(0x000000);
    auto wrapped = label("aaaa bbbb cccc dddd", 0, 0, 60, 100, kWhite, 14);
    TextDef f = wrapped->format();
    f.wordWrap = true;
    wrapped->setFormat(f);
    stage().addChild(wrapped);
    auto pic = picture();
    int lowest = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (pic->rgb(x, y) != 0) lowest = y, x = 160;
    EXPECT_GT(lowest, 40);  // several lines, not one
    EXPECT_EQ(pic->countOf(0, 60, 0, 160, 120), 100 * 120);
}

TEST_F(Renderer_, LayoutsAreKeptAndLetGo) {
    auto t = label("one", 0, 0, 100, 20, 0x000000);
    stage().addChild(t);
    auto first = picture();
    auto again = picture();
    EXPECT_EQ(renderer.cachedLayouts(), 1u);
    t->setText("a different text");
    auto changed = picture();
    EXPECT_EQ(renderer.cachedLayouts(), 1u);
    EXPECT_NE(first->countOf(kWhite, 0, 0, 100, 20), changed->countOf(kWhite, 0, 0, 100, 20));
    stage().removeChild(t.get());
    for (int i = 0; i < 200; ++i) picture();
    EXPECT_EQ(renderer.cachedLayouts(), 0u);
}

TEST_F(Renderer_, GlowSurroundsTheObject) {
    stage().setColor(0x000000);
    auto plain = shape({rect(20, 20, 20, 20, kWhite)});
    auto lit = shape({rect(20, 20, 20, 20, kWhite)}, 80, 0);
    lit->setFilters({GlowFilter{0xFF0000, 1, 10, 10, 2, false, false}});
    auto hollow = shape({rect(20, 20, 20, 20, kWhite)}, 0, 50);
    hollow->setFilters({GlowFilter{0xFF0000, 1, 10, 10, 2, false, true}});
    stage().addChild(plain);
    stage().addChild(lit);
    stage().addChild(hollow);
    auto pic = picture();
    auto reddish = [&](int x, int y) {
        std::uint32_t c = pic->rgb(x, y);
        return (c >> 16) > 0x40 && ((c >> 8) & 0xFF) < 0x20;
    };
    EXPECT_EQ(pic->rgb(18, 30), 0u);      // no glow
    EXPECT_TRUE(reddish(98, 30));         // just outside the lit square
    EXPECT_EQ(pic->rgb(110, 30), kWhite); // the square itself on top
    EXPECT_EQ(pic->rgb(80 + 70, 30), 0u); // beyond the glow's reach
    EXPECT_TRUE(reddish(18, 80));         // knockout: the glow stays,
    EXPECT_EQ(pic->rgb(30, 80), 0u);      // the object's own pixels do not
}

TEST_F(Renderer_, WritePngWritesOrFails) {
    stage().addChild(shape({rect(0, 0, 80, 60, kRed)}));
    std::string path = (std::filesystem::temp_directory_path() / "escape-render-shot.png").string();
    ASSERT_TRUE(Renderer::writePng(stage(), path, 80, 60));
    Picture shot(cairo_image_surface_create_from_png(path.c_str()));
    ASSERT_EQ(shot.width(), 80);
    EXPECT_EQ(shot.countOf(kRed), 40 * 30);  // half the stage in each direction
    std::filesystem::remove(path);
    EXPECT_TRUE(Renderer::writePng(stage(), path));  // the stage's own size
    Picture full(cairo_image_surface_create_from_png(path.c_str()));
    EXPECT_EQ(full.width(), 160);
    std::filesystem::remove(path);
    EXPECT_FALSE(Renderer::writePng(stage(), "/nonexistent-dir/shot.png"));
    EXPECT_FALSE(Renderer::writePng(stage(), path, 100000, 10));
}

}  // namespace
}  // namespace rt::testing

namespace rt::testing {
namespace {

class DraggedOutOfWindow : public RenderTest {};

TEST_F(DraggedOutOfWindow, StaysInSightAndOnTop) {
    // A strip seen through a window, with a slot the player drags out of it and over a
    // later sibling.
    auto slot = std::make_shared<MovieClip>();
    slot->addChild(shape({rect(0, 0, 10, 10, kRed)}));
    auto strip = group({slot}, 100, 0);
    strip->setClipRect(Rect{0, 0, 20, 20});
    stage().addChild(strip);
    stage().addChild(shape({rect(0, 50, 40, 40, kBlue)}));
    runtime.pointerDown(105, 5);
    slot->startDrag();
    runtime.pointerMove(15, 65);  // the slot now stands at stage (10, 60), over the blue
    auto pic = picture();
    EXPECT_EQ(pic->rgb(14, 64), kRed);
    slot->stopDrag();
    pic = picture();
    EXPECT_EQ(pic->rgb(14, 64), kBlue);  // dropped: clipped by its window again
}

}  // namespace
}  // namespace rt::testing

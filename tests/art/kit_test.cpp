// The drawing kit: every thing draws inside its box, and the looks that tell objects of one
// name apart draw differently.
#include <gtest/gtest.h>

#include <cmath>

#include "art/lib/draw/kit.h"
#include "art/lib/draw/people.h"

namespace {

using namespace art::draw;

// The things in order; the last one closes the list.
constexpr int kThings = static_cast<int>(Thing::Pillar) + 1;

rt::Rect boundsOf(const rt::ShapeDef& def) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto& p : def.paths) {
        rt::Rect r = p.bounds();
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width);
        y1 = std::max(y1, r.y + r.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(DrawingKit, EveryThingDrawsInsideItsBox) {
    for (int t = 0; t < kThings; ++t)
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE("thing " + std::to_string(t) + " variant " + std::to_string(variant));
            Sketch s;
            drawThing(s, Box{{0, 0, 100, 100}}, {static_cast<Thing>(t), 0, variant});
            ASSERT_FALSE(s.empty());
            rt::Rect b = boundsOf(s.def());
            // A soft shadow or a glow may reach a little past the box; the thing stays on it.
            EXPECT_GE(b.x, -16);
            EXPECT_GE(b.y, -16);
            EXPECT_LE(b.x + b.width, 116);
            EXPECT_LE(b.y + b.height, 116);
        }
}

// A person fills its box in every pose and in a tall or a squat box (the head stays round):
// a room stands them by their box's foot, so nothing may reach past it but the shadow.
TEST(DrawingKit, APersonStandsInsideItsBoxInEveryPose) {
    struct Case {
        const char* name;
        Arms arms;
        rt::Rect box;
    };
    const Case cases[] = {
        {"arms down, narrow box", Arms::Down, {0, 0, 220, 320}},
        {"arms raised, narrow box", Arms::Up, {0, 0, 220, 320}},
        {"arm held out, tall box", Arms::Out, {0, 0, 260, 460}},
        {"arm held out, squat box", Arms::Out, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch s;
        PersonLook look;
        look.arms = c.arms;
        person(s, Box{c.box}, look);
        rt::Rect b = boundsOf(s.def());
        EXPECT_GE(b.x, -8);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, c.box.width + 8);
        EXPECT_LE(b.y + b.height, c.box.height + 8);
    }
}

TEST(DrawingKit, LooksOfOneThingDifferByColourAndVariant) {
    art::MovieBuilder mb("Kit");
    auto round = objectShape(mb, {Thing::Stone});
    auto flat = objectShape(mb, {Thing::Stone, 0x9a6a40, 1});
    auto again = objectShape(mb, {Thing::Stone});
    EXPECT_NE(round, flat);
    EXPECT_EQ(round, again) << "one look, one symbol";
    // The round stone is an ellipse, the flat one a polygon.
    auto kinds = [&](const std::string& id) {
        std::vector<rt::Path::Kind> k;
        for (auto& p : std::get<rt::ShapeDef>(mb.movie().find(id)->def).paths) k.push_back(p.kind);
        return k;
    };
    EXPECT_NE(kinds(round), kinds(flat));
}

TEST(DrawingKit, TextsShrinkToFitTheirBoxButNotBelowTheScale) {
    art::MovieBuilder mb("Kit");
    auto fits = text(mb, "a door, its lock jammed", 120, 30, {type::heading});
    auto& def = std::get<rt::TextDef>(mb.movie().find(fits)->def);
    EXPECT_LT(def.size, type::heading);
    EXPECT_GE(def.size, type::fine);
    EXPECT_TRUE(fitsItsBox(def) || def.size == type::fine);
    auto roomy = text(mb, "Back", 200, 50, {type::heading});
    EXPECT_EQ(std::get<rt::TextDef>(mb.movie().find(roomy)->def).size, type::heading);
}

// What a clip draws: its pieces as placed on the frame asked for, scaled and moved; a hit
// area paints nothing and counts for nothing.
TEST(DrawingKit, DrawnBoundsAreWhatTheFrameShows) {
    art::MovieBuilder mb("Kit");
    Sketch square;
    square.noOutline().rect({0, 0, 100, 50}, kBlack);
    auto shape = square.shape(mb, "square");
    Sketch hit;
    hit.hitArea({-500, -500, 1000, 1000});
    auto c = mb.clip("thing", 2);
    c.place(hit.shape(mb, "hit"));
    c.place(shape).at(10, 20).scale(0.5).onFrame(1);
    c.place(shape).at(300, 0).onFrame(2);
    auto outer = mb.clip("outer", 1);
    outer.place("thing").at(100, 100).scale(2);
    auto near = [](rt::Rect a, rt::Rect b) {
        return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.width - b.width) < 1e-6 &&
               std::abs(a.height - b.height) < 1e-6;
    };
    auto show = [](rt::Rect r) { return ::testing::PrintToString(std::vector<double>{r.x, r.y, r.width, r.height}); };
    rt::Rect first = drawnBounds(mb.movie(), "thing", 1);
    EXPECT_TRUE(near(first, {10, 20, 50, 25})) << show(first);
    rt::Rect second = drawnBounds(mb.movie(), "thing", 2);
    EXPECT_TRUE(near(second, {300, 0, 100, 50})) << show(second);
    // A placed clip counts with its first frame.
    rt::Rect placed = drawnBounds(mb.movie(), "outer");
    EXPECT_TRUE(near(placed, {120, 140, 100, 50})) << show(placed);
    EXPECT_TRUE(drawnBounds(mb.movie(), "nothing").empty());
}

// A clip that opens draws more on its last frame than on its first: measured over all its
// frames, what it shows open is counted too.
TEST(DrawingKit, DrawnBoundsOfAllFramesCoverEveryState) {
    art::MovieBuilder mb("Kit");
    Sketch square;
    square.noOutline().rect({0, 0, 100, 50}, kBlack);
    auto shape = square.shape(mb, "square");
    auto c = mb.clip("lid", 3);
    c.place(shape).at(10, 20).span(1, 3);
    c.place(shape).at(200, -40).onFrame(3);
    rt::Rect all = drawnBoundsOfAllFrames(mb.movie(), "lid");
    EXPECT_EQ(all, (rt::Rect{10, -40, 290, 110}));
    EXPECT_EQ(drawnBoundsOfAllFrames(mb.movie(), "square"), (rt::Rect{0, 0, 100, 50})) << "a shape is its own frame";
    EXPECT_TRUE(drawnBoundsOfAllFrames(mb.movie(), "nothing").empty());
}

// A thing fitted into an area stands in its middle, grown or shrunk by the side that meets the
// area first, within the scale allowed.
TEST(DrawingKit, AThingFittedIntoAnAreaStandsInItsMiddleWithinItsScale) {
    const rt::Rect area{100, 100, 400, 200};  // middle (300, 200)
    struct Case {
        const char* what;
        rt::Rect drawn;
        double minScale, maxScale, scale;
    } cases[] = {
        {"small: grows by its height, to the area's", {0, 0, 100, 50}, 1, 8, 4},
        {"small: grows no more than allowed", {0, 0, 100, 50}, 1, 2, 2},
        {"large: shrinks by its width", {0, 0, 800, 100}, 0.1, 2, 0.5},
        {"large: shrinks no less than allowed", {0, 0, 800, 100}, 0.8, 2, 0.8},
        {"drawn away from its origin", {-60, 40, 40, 20}, 1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fit fit = fitInto(c.drawn, area, c.minScale, c.maxScale);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        // Where the middle of the drawing lands once placed.
        EXPECT_DOUBLE_EQ(fit.x + (c.drawn.x + c.drawn.width / 2) * fit.scale, 300);
        EXPECT_DOUBLE_EQ(fit.y + (c.drawn.y + c.drawn.height / 2) * fit.scale, 200);
    }
    Fit nothing = fitInto({}, area);
    EXPECT_EQ(nothing.scale, 1) << "nothing drawn stands at the middle, at its size";
    EXPECT_EQ(nothing.x, 300);
}

TEST(DrawingKit, EveryLevelHasItsOwnPalette) {
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b) {
            const Palette& p = levelPalette(a);
            const Palette& q = levelPalette(b);
            EXPECT_FALSE(p.wall == q.wall && p.floor == q.floor && p.accent == q.accent) << a << " and " << b;
        }
    EXPECT_EQ(&levelPalette(0), &levelPalette(1)) << "an unknown level gets the first";
}

// ---- a level's kit ---------------------------------------------------------------------------

const rt::ClipDef& clipOf(art::MovieBuilder& mb, const std::string& id) {
    return std::get<rt::ClipDef>(mb.movie().find(id)->def);
}

const rt::Placement* placementOf(const rt::ClipDef& clip, const std::string& symbolPart) {
    for (auto& p : clip.placements)
        if (p.symbol.find(symbolPart) != std::string::npos) return &p;
    return nullptr;
}

LevelKit kitWith(bool fades, std::string offered = "oc") {
    LevelLooks looks(levelPalette(3), {{1, {Thing::Key}}, {2, {Thing::Coin}}});
    looks.play = "p1";
    looks.backing = false;
    looks.offeredName = [offered](int) { return offered; };
    if (fades) {
        art::Pose faded;
        faded.alpha = 0.4;
        looks.shutGoesTo = faded;
    }
    return LevelKit(looks);
}

// What the room engine relies on in a clip that opens: it rests on frame 1, plays from the
// level's label, stops open on its last frame and carries what it uncovers there.
TEST(LevelKit, AnOpeningClipIsShutUntilItsLastFrameAndOffersItsObjectThere) {
    struct Case {
        const char* what;
        int frames, from;
        bool fades;
    };
    const Case cases[] = {
        {"still, from frame 1", 6, 1, false},
        {"fading, from frame 1", 6, 1, true},
        {"a cover tapped aside first", 7, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        art::MovieBuilder mb("Kit");
        LevelKit kit = kitWith(c.fades);
        auto clip = kit.opener(mb, "t/chest", 400, 300, kit.chestLook(), c.frames, c.from);
        kit.offered(clip, 2, 200, 150);
        const rt::ClipDef& def = clipOf(mb, "t/chest");
        EXPECT_EQ(def.frames, c.frames);
        EXPECT_EQ(def.frameOfLabel("p1"), c.from + 1);
        const rt::Placement* shut = placementOf(def, "t/chest/shut");
        const rt::Placement* open = placementOf(def, "t/chest/open");
        ASSERT_TRUE(shut && open);
        EXPECT_EQ(shut->first, c.from);
        EXPECT_EQ(shut->last, c.frames - 1);
        EXPECT_EQ(open->first, c.frames);
        EXPECT_EQ(open->last, c.frames);
        // Fading, the shut thing is whole when the clip starts playing and faded just before
        // the open one replaces it; still, it stays whole.
        EXPECT_EQ(shut->at(c.from + 1).alpha, 1);
        EXPECT_EQ(shut->at(c.frames - 1).alpha, c.fades ? 0.4 : 1);
        const rt::Placement* offered = nullptr;
        for (auto& p : def.placements)
            if (p.name == "oc") offered = &p;
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->first, c.frames);
        EXPECT_EQ(offered->last, c.frames);
    }
}

TEST(LevelKit, ALockHasItsDialsInTheMiddleOfItsPlateOnItsFirstFrame) {
    art::MovieBuilder mb("Kit");
    LevelKit kit = kitWith(false);
    const rt::Rect plate{20, 120, 380, 110};
    auto clip = kit.dialLock(mb, "t/lock", 420, 360, kit.safeLook(), "t/plate3", plate, kit.dial(mb, "t/dial", 10),
                             "n", 3);
    const rt::ClipDef& def = clipOf(mb, "t/lock");
    ASSERT_EQ(clipOf(mb, "t/dial").frames, 10);
    double left = 1e9, right = -1e9;
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const rt::Placement* dial = nullptr;
        for (auto& p : def.placements)
            if (p.name == "n" + std::to_string(k)) dial = &p;
        ASSERT_TRUE(dial);
        EXPECT_EQ(dial->symbol, "t/dial");
        EXPECT_EQ(dial->first, 1);
        EXPECT_EQ(dial->last, 1);
        const rt::Matrix& m = dial->at(1).matrix;
        // A dial is 60 x 80.
        EXPECT_GE(m.tx, plate.x);
        EXPECT_LE(m.ty + 80, plate.y + plate.height);
        EXPECT_DOUBLE_EQ(m.ty - plate.y, plate.y + plate.height - (m.ty + 80));
        left = std::min(left, m.tx);
        right = std::max(right, m.tx + 60);
    }
    EXPECT_DOUBLE_EQ(left - plate.x, plate.x + plate.width - right) << "the row stands in the middle of the plate";
}

}  // namespace

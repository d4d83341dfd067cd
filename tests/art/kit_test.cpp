// The drawing kit: every thing draws inside its box, and the looks that tell objects of one
// name apart draw differently.
#include <gtest/gtest.h>

#include "art/lib/draw/kit.h"

namespace {

using namespace art::draw;

// The things in order; the last one closes the list.
constexpr int kThings = static_cast<int>(Thing::Thread) + 1;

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

TEST(DrawingKit, EveryLevelHasItsOwnPalette) {
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b) {
            const Palette& p = levelPalette(a);
            const Palette& q = levelPalette(b);
            EXPECT_FALSE(p.wall == q.wall && p.floor == q.floor && p.accent == q.accent) << a << " and " << b;
        }
    EXPECT_EQ(&levelPalette(0), &levelPalette(1)) << "an unknown level gets the first";
}

}  // namespace

// The shades of every movie: a shaded figure runs gently from its colour to another one (a far
// darker one reads as a stain, a shade to its own colour is a flat fill that costs as a shade).
// Which way a shade runs depends on the thing (a raised front darkens toward its right side, a
// sunk well lightens toward its foot, a sky toward the horizon), so that is not checked here.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "art/lib/draw/sketch.h"
#include "tests/art/built_movies.h"

namespace {

namespace draw = art::draw;

// A shade this far from its colour at the most (about a third darker).
constexpr double kMostShade = 2.2;

// The shades of a movie's shapes that are no shades or too steep, by shape id.
std::vector<std::string> badShades(const rt::Movie& movie) {
    std::vector<std::string> faults;
    for (const auto& [id, symbol] : movie.symbols) {
        const auto* shape = std::get_if<rt::ShapeDef>(&symbol->def);
        if (!shape) continue;
        for (const rt::Path& path : shape->paths) {
            const rt::Fill& f = path.fill;
            if (!f.on || f.shade == rt::Fill::Shade::Flat) continue;
            char colours[40];
            std::snprintf(colours, sizeof colours, " #%06x to #%06x", f.rgb, f.shadeRgb);
            if (f.shadeRgb == f.rgb)
                faults.push_back(id + ":" + colours + " is a shade to its own colour");
            else if (draw::contrastRatio(f.rgb, f.shadeRgb) > kMostShade)
                faults.push_back(id + ":" + colours + " is too steep a shade");
        }
    }
    return faults;
}

class EveryLevelsLight : public arttest::BuiltMovieTest {};

TEST_P(EveryLevelsLight, EveryShadeIsGentle) {
    ASSERT_TRUE(movie);
    EXPECT_EQ(badShades(*movie), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Light, EveryLevelsLight, ::testing::ValuesIn(arttest::movieFiles()), arttest::movieTestName);

// Levels whose things are all raised (no sunk well, no sky): there every shade outside the views'
// backdrops and the title (a floor lit toward the front) darkens toward the foot or the right.
const std::vector<std::string> kRaisedThingsOnly = {"Escape3.movie", "Escape4.movie", "Escape10.movie",
                                                    "Escape12.movie"};

bool lighterIn(std::uint32_t shade, std::uint32_t color) {
    for (int shift : {16, 8, 0})
        if (((shade >> shift) & 0xff) > ((color >> shift) & 0xff)) return true;
    return false;
}

class LevelOfRaisedThings : public arttest::BuiltMovieTest {};

TEST_P(LevelOfRaisedThings, EveryShadeFallsAwayFromTheLight) {
    ASSERT_TRUE(movie);
    std::vector<std::string> lightened;
    int shaded = 0;
    for (const auto& [id, symbol] : movie->symbols) {
        const auto* shape = std::get_if<rt::ShapeDef>(&symbol->def);
        bool backdrop = false;
        for (const char* view : {"kit/prop/room/", "kit/prop/titleroom/", "kit/prop/closeup/", "kit/prop/inner/"})
            backdrop = backdrop || id.rfind(view, 0) == 0;
        if (!shape || backdrop) continue;
        for (const rt::Path& path : shape->paths) {
            if (!path.fill.on || path.fill.shade == rt::Fill::Shade::Flat) continue;
            ++shaded;
            if (lighterIn(path.fill.shadeRgb, path.fill.rgb)) lightened.push_back(id);
        }
    }
    EXPECT_EQ(lightened, std::vector<std::string>{});
    EXPECT_GT(shaded, 0) << "the level's furniture is lit";
}

INSTANTIATE_TEST_SUITE_P(Light, LevelOfRaisedThings, ::testing::ValuesIn(kRaisedThingsOnly), arttest::movieTestName);

// The check sees a shade too steep and one to its own colour, and lets a gentle one be either way.
TEST(LightCheck, SeesShadesTooSteepOrToTheirOwnColour) {
    struct Case {
        const char* what;
        rt::Fill::Shade toward;
        std::uint32_t from, to;
        bool fault;
    };
    const Case cases[] = {
        {"a front darker to the right", rt::Fill::Shade::Right, 0x8a6a4a, 0x6e553b, false},
        {"a well lighter toward its foot", rt::Fill::Shade::Down, 0x52555b, 0x60646b, false},
        {"a front shaded to its own colour", rt::Fill::Shade::Right, 0x8a6a4a, 0x8a6a4a, true},
        {"a front shaded nearly to black", rt::Fill::Shade::Right, 0xd0c0a0, 0x201810, true},
        {"a sky shaded nearly to white", rt::Fill::Shade::Down, 0x3a5a8a, 0xf0f4ff, true},
    };
    for (const Case& c : cases) {
        auto movie = std::make_shared<rt::Movie>();
        rt::ShapeDef shape;
        rt::Path p;
        p.width = 200;
        p.height = 100;
        p.fill = {true, c.from, 1, c.toward, c.to};
        shape.paths.push_back(p);
        movie->add("e1/thing", shape);
        EXPECT_EQ(badShades(*movie).size(), c.fault ? 1u : 0u) << c.what;
    }
}

}  // namespace

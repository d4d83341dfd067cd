// The light on Level 12's own drawings: the rooms are lit from above and from the left, so
// every shade the level draws runs from a figure's colour to a darker one, and gently (a shade
// that lightens lights the thing from the wrong side; a far darker one reads as a stain).
#include <gtest/gtest.h>

#include <variant>

#include "art/lib/draw/sketch.h"
#include "levels/level_movie.h"
#include "platform/runtime/movie.h"

namespace l12test {
namespace {

bool noLighterIn(std::uint32_t shade, std::uint32_t color) {
    for (int shift : {16, 8, 0})
        if (((shade >> shift) & 0xff) > ((color >> shift) & 0xff)) return false;
    return true;
}

TEST(Level12Light, EveryShadeOfTheLevelsOwnDrawingsDarkensGently) {
    rt::MoviePtr movie = art::levelMovie<12>();
    int shaded = 0;
    for (const auto& [id, symbol] : movie->symbols) {
        if (id.find("e12/") == std::string::npos) continue;
        const auto* shape = std::get_if<rt::ShapeDef>(&symbol->def);
        if (!shape) continue;
        for (const auto& path : shape->paths) {
            if (!path.fill.on || path.fill.shade == rt::Fill::Shade::Flat) continue;
            ++shaded;
            EXPECT_TRUE(noLighterIn(path.fill.shadeRgb, path.fill.rgb))
                << id << std::hex << ": " << path.fill.rgb << " shades to the lighter " << path.fill.shadeRgb;
            // About a third darker at the most.
            EXPECT_LE(art::draw::contrastRatio(path.fill.rgb, path.fill.shadeRgb), 2.2)
                << id << std::hex << ": " << path.fill.rgb << " to " << path.fill.shadeRgb;
        }
    }
    EXPECT_GT(shaded, 0) << "the level's furniture is lit";
}

}  // namespace
}  // namespace l12test

// Words a player can read on every built movie: each text's colour stands out from what is
// drawn behind it. Every frame of the movie's screens and every state its clips' labels lead
// to is drawn as a player sees it, and the pixels just around each text's letters are taken
// for the colour behind it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/draw/look.h"
#include "art/lib/movies.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"
#include "platform/render/renderer.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "tests/art/built_movies.h"
#include "tests/art/stage_walk.h"
#include "tests/art/still_to_do.h"

namespace {

using arttest::inkOf;

// Below this a text does not stand out from its ground (large type asks 3:1 of a page).
constexpr double kLeastContrast = 3.0;
// Words drawn smaller than this (a room's small copy of a close-up, a button growing in) are a
// picture of words, not read there: they are read where they stand large.
constexpr double kLeastReadPixels = 9;

// Levels whose texts are still too faint on their ground, until their art is redrawn by the
// helper who has it: each with a text that shows it. The check still runs on them and must
// still find a fault (the run prints them); take a level off once its art passes.
const std::set<std::string> kLevelsStillToFix = {
};

// WCAG's relative luminance of an sRGB colour and the contrast of two of them.
double luminance(std::uint32_t rgb) {
    auto channel = [](std::uint32_t c) {
        double v = double(c & 0xff) / 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrast(double l1, double l2) {
    if (l1 < l2) std::swap(l1, l2);
    return (l1 + 0.05) / (l2 + 0.05);
}


// A drawing of the stage as the player sees it.
class Picture {
public:
    explicit Picture(const rt::Stage& stage) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
        cairo_t* cr = cairo_create(surface_);
        rt::Renderer().draw(stage, cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~Picture() { cairo_surface_destroy(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The luminance of what lies just around `ink`: the median of a band three pixels wide
    // outside it (the ground the letters stand on, clear of their own anti-aliased edges).
    std::optional<double> groundAround(const rt::Rect& ink) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        int stride = cairo_image_surface_get_stride(surface_);
        std::vector<double> seen;
        auto take = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= kW || y >= kH) return;
            std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            seen.push_back(luminance(px & 0xffffff));
        };
        int x0 = int(std::floor(ink.x)) - 1, y0 = int(std::floor(ink.y)) - 1;
        int x1 = int(std::ceil(ink.x + ink.width)) + 1, y1 = int(std::ceil(ink.y + ink.height)) + 1;
        for (int d = 0; d < 3; ++d) {
            for (int x = x0 - d; x <= x1 + d; ++x) take(x, y0 - d), take(x, y1 + d);
            for (int y = y0 - d; y <= y1 + d; ++y) take(x0 - d, y), take(x1 + d, y);
        }
        if (seen.empty()) return std::nullopt;
        std::nth_element(seen.begin(), seen.begin() + long(seen.size() / 2), seen.end());
        return seen[seen.size() / 2];
    }

private:
    static constexpr int kW = 1280, kH = 800;
    cairo_surface_t* surface_;
};

void textsOf(const rt::DisplayObject& o, std::vector<const rt::TextField*>& out) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* t = dynamic_cast<const rt::TextField*>(&o)) {
        if (!t->text().empty()) out.push_back(t);
        return;
    }
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (auto& child : c->children()) textsOf(*child, out);
}

// The texts of every state of a movie's screens that are too faint on their ground, each once.
std::vector<std::string> faintTexts(rt::Runtime& runtime, const rt::MoviePtr& movie) {
    auto main = movie->instantiateClip(movie->mainSymbol);
    runtime.stage().addChild(main);
    rt::MovieClip* screens = main.get();
    if (auto* art = main->clip("gamecontainer.gameMc")) screens = art;
    const rt::Rect stageArea{0, 0, 1280, 800};
    std::vector<std::string> faults;
    std::set<std::string> checked, reported;
    auto check = [&](const std::string& where) {
        std::vector<const rt::TextField*> texts;
        textsOf(runtime.stage(), texts);
        // A text standing where it stood in a state already drawn is not drawn again.
        std::vector<std::pair<const rt::TextField*, rt::Rect>> fresh;
        for (auto* t : texts) {
            rt::Rect ink = inkOf(*t, runtime.stage());
            double drawnSize = t->format().size * t->bounds(&runtime.stage()).height / std::max(1.0, t->format().height);
            if (drawnSize < kLeastReadPixels) continue;
            if (ink.width <= 0 || ink.height <= 0 || ink.x + ink.width <= 0 || ink.y + ink.height <= 0 ||
                ink.x >= stageArea.width || ink.y >= stageArea.height)
                continue;  // off the stage (a flight waiting, a strip's far slots)
            char key[128];
            std::snprintf(key, sizeof key, "%d|%.0f,%.0f|", screens->currentFrame(), ink.x, ink.y);
            if (checked.insert(key + t->text()).second) fresh.emplace_back(t, ink);
        }
        if (fresh.empty()) return;
        Picture picture(runtime.stage());
        for (auto& [t, ink] : fresh) {
            auto ground = picture.groundAround(ink);
            if (!ground) continue;
            double ratio = contrast(luminance(t->textColor()), *ground);
            if (ratio >= kLeastContrast || !reported.insert(t->text()).second) continue;
            char line[64];
            std::snprintf(line, sizeof line, " stands %.1f:1 on its ground", ratio);
            faults.push_back(where + ": \"" + t->text() + "\"" + line);
        }
    };
    // Every state a clip's labels lead to and the one it stops in once done (a lock open, a
    // paper shown), and the same of the clips inside it, a few levels down.
    std::function<void(rt::Container&, const std::string&, int)> states = [&](rt::Container& parent,
                                                                             const std::string& where, int depth) {
        if (depth > 3) return;
        for (auto& child : std::vector<rt::DisplayObjectPtr>(parent.children())) {
            auto* clip = dynamic_cast<rt::MovieClip*>(child.get());
            if (!clip || !clip->visible()) continue;
            std::string at = where + ", " + (clip->name().empty() ? "(clip)" : clip->name());
            if (clip->totalFrames() <= 1) {
                states(*clip, at, depth + 1);
                continue;
            }
            int rest = clip->currentFrame();
            std::vector<std::pair<int, std::string>> targets = clip->labels();
            targets.emplace_back(clip->totalFrames(), "done");
            for (auto& [frame, name] : targets) {
                clip->gotoAndStop(frame);
                check(at + " at \"" + name + "\"");
                states(*clip, at + " at \"" + name + "\"", depth + 1);
            }
            clip->gotoAndStop(rest);
        }
    };
    for (int f = 1; f <= screens->totalFrames(); ++f) {
        screens->gotoAndStop(f);
        std::string label = screens->currentFrameLabel();
        std::string where = "frame " + std::to_string(f) + (label.empty() ? "" : " (" + label + ")");
        check(where);
        states(*screens, where, 1);
    }
    runtime.stage().removeChild(main.get());
    return faults;
}

class EveryBuiltMovieText : public arttest::BuiltMovieTest {};

TEST_P(EveryBuiltMovieText, EveryTextStandsOutFromItsGround) {
    ASSERT_TRUE(movie);
    // The main movie's panels all show at once when its frames are walked (its shell's code
    // shows them one at a time over a dimmed screen): its words are read in the running game.
    if (movie->name == "Main") GTEST_SKIP() << "its panels show by the shell's code";
    auto faults = faintTexts(runtime, movie);
    arttest::expectNoFaultsUnlessStillToDo(faults, kLevelsStillToFix.count(movie->name) > 0, movie->name);
}

INSTANTIATE_TEST_SUITE_P(Art, EveryBuiltMovieText, ::testing::ValuesIn(arttest::movieFiles()), arttest::movieTestName);

// The measure itself, on a stage of two texts: one dark on a dark plate, one light on it.
TEST(TextContrast, AFaintTextOnItsPlateIsSeenAndAClearOneIsNot) {
    EXPECT_NEAR(contrast(luminance(0x000000), luminance(0xffffff)), 21.0, 0.01);
    EXPECT_NEAR(contrast(luminance(0x777777), luminance(0x777777)), 1.0, 1e-9);

    art::MovieBuilder mb("Faint");
    auto main = mb.clip("Faint.timeline", 1);
    rt::ShapeDef plate;
    rt::Path r;
    r.kind = rt::Path::Kind::Rect;
    r.x = 100, r.y = 100, r.width = 600, r.height = 300;
    r.fill = {true, 0x3a3a3a, 1};
    plate.paths.push_back(r);
    main.place(mb.shape("Faint.plate", plate));
    auto field = [&](const std::string& id, const std::string& words, std::uint32_t color) {
        rt::TextDef t;
        t.text = words;
        t.size = 26;
        t.color = color;
        t.width = 400;
        t.height = 40;
        return mb.text(id, t);
    };
    main.place(field("Faint.dark", "Make it so:", 0x2b2622)).at(150, 150);
    main.place(field("Faint.light", "Make it so:", 0xf7f1e3)).at(150, 250);
    auto movie = mb.finish("Faint.timeline");
    rt::Runtime runtime(1280, 800, 30);
    rt::MovieSet::instance().clear();
    rt::MovieSet::instance().add(movie);
    auto faults = faintTexts(runtime, movie);
    rt::MovieSet::instance().clear();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Make it so:"), std::string::npos);
}

}  // namespace

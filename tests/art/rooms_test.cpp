// Rooms drawn as rooms and close-ups that show their thing, checked on every built movie as
// its frames are written: a room whose spots stand in a regular grid of equal cards is a
// catalogue, not a room; a close-up that draws nothing but its backdrop and caption (in any
// state its clips come to) shows the player nothing to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/draw/kit.h"
#include "art/lib/draw/layout.h"
#include "art/lib/movies.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/movie.h"
#include "tests/art/built_movies.h"
#include "tests/art/still_to_do.h"

namespace {

namespace layout = art::layout;

// Levels still to mend, by check (tests/art/still_to_do.h).
const std::set<std::string> kGridRoomsStillToDo = {};
const std::set<std::string> kEmptyCloseUpsStillToDo = {};

rt::Rect united(const rt::Rect& a, const rt::Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// The area a symbol takes presses on, on its first frame: its drawing and its hit areas.
rt::Rect pressArea(const rt::Movie& movie, const std::string& symbol, int depth = 0) {
    const rt::Symbol* sym = movie.find(symbol);
    if (!sym || depth > 12) return {};
    rt::Rect r;
    if (auto* shape = std::get_if<rt::ShapeDef>(&sym->def))
        for (auto& path : shape->paths) r = united(r, path.bounds());
    if (auto* clip = std::get_if<rt::ClipDef>(&sym->def))
        for (auto& p : clip->placements)
            if (p.activeOn(1)) {
                rt::Rect inner = pressArea(movie, p.symbol, depth + 1);
                if (!inner.empty()) r = united(r, p.at(1).matrix.transformRect(inner));
            }
    return r;
}

// Whether a symbol shows something of its own on a frame. What a player takes away (an object
// to pick up) and the plain card a clip's thing stands on do not count: once the object is
// taken, the card alone is an empty view.
bool draws(const rt::Movie& movie, const std::string& symbol, int frame, int depth = 0) {
    if (symbol.rfind("kit/objectclip/", 0) == 0 || symbol.rfind("kit/prop/card/", 0) == 0 || depth > 12) return false;
    const rt::Symbol* sym = movie.find(symbol);
    if (!sym) return false;
    if (auto* shape = std::get_if<rt::ShapeDef>(&sym->def)) {
        for (auto& path : shape->paths)
            if ((path.fill.on && path.fill.alpha > 0) || (path.stroke.on && path.stroke.alpha > 0)) return true;
        return false;
    }
    if (auto* text = std::get_if<rt::TextDef>(&sym->def)) return !text->text.empty();
    if (auto* clip = std::get_if<rt::ClipDef>(&sym->def))
        for (auto& p : clip->placements)
            if (p.activeOn(frame) && p.at(frame).visible && p.at(frame).alpha > 0 && draws(movie, p.symbol, 1, depth + 1))
                return true;
    return false;
}

const rt::ClipDef* screensOf(const rt::Movie& movie) {
    const rt::Symbol* s = movie.find(movie.name + ".gameMc");
    return s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
}

// The placements a view puts on its own frame (the heads-up set spans every view).
std::vector<const rt::Placement*> ownPlacements(const rt::ClipDef& screens, int frame) {
    std::vector<const rt::Placement*> own;
    for (auto& p : screens.placements)
        if (p.first == frame && p.last == frame) own.push_back(&p);
    return own;
}

bool near(double a, double b, double by = 2) { return std::abs(a - b) <= by; }

// The spots of one room that lead to close-ups, by where they take presses on the stage.
std::vector<rt::Rect> closeUpSpots(const rt::Movie& movie, const rt::ClipDef& screens, int frame) {
    std::vector<rt::Rect> spots;
    for (auto* p : ownPlacements(screens, frame))
        if (p->name.rfind("zoom", 0) == 0) {
            rt::Rect area = pressArea(movie, p->symbol);
            if (!area.empty()) spots.push_back(p->at(frame).matrix.transformRect(area));
        }
    return spots;
}

// Six or more spots of one size whose corners stand on two or more row lines and three or
// more columns a common pitch apart: cards in a rack, whatever is drawn on them.
std::string gridOf(const std::vector<rt::Rect>& spots) {
    std::vector<bool> grouped(spots.size(), false);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (grouped[i]) continue;
        std::vector<rt::Rect> group;
        for (std::size_t j = i; j < spots.size(); ++j)
            if (!grouped[j] && near(spots[j].width, spots[i].width) && near(spots[j].height, spots[i].height)) {
                grouped[j] = true;
                group.push_back(spots[j]);
            }
        if (group.size() < 6) continue;
        auto lines = [](std::vector<double> at) {
            std::sort(at.begin(), at.end());
            std::vector<double> distinct;
            for (double v : at)
                if (distinct.empty() || !near(v, distinct.back())) distinct.push_back(v);
            return distinct;
        };
        std::vector<double> xs, ys;
        for (auto& r : group) xs.push_back(r.x), ys.push_back(r.y);
        auto columns = lines(xs), rows = lines(ys);
        if (rows.size() < 2 || columns.size() < 3) continue;
        double pitch = columns[1] - columns[0];
        bool even = pitch > 0;
        for (std::size_t k = 1; k < columns.size(); ++k) {
            double steps = (columns[k] - columns[0]) / pitch;
            even = even && near(steps, std::round(steps), 0.02);
        }
        if (!even) continue;
        char what[128];
        std::snprintf(what, sizeof what, "%zu spots of %.0f x %.0f in %zu rows and %zu columns %.0f apart", group.size(),
                      group[0].width, group[0].height, rows.size(), columns.size(), pitch);
        return what;
    }
    return "";
}

std::vector<std::string> roomsThatAreGrids(const rt::Movie& movie) {
    std::vector<std::string> faults;
    const rt::ClipDef* screens = screensOf(movie);
    if (!screens) return faults;
    for (auto& [frame, label] : screens->labels)
        if (label.rfind("main", 0) == 0)
            if (auto grid = gridOf(closeUpSpots(movie, *screens, frame)); !grid.empty())
                faults.push_back(label + ": " + grid);
    return faults;
}

// A close-up's own things, but its backdrop, its caption on the plaque, the way back and
// the objects a player takes from it.
bool isFrameOnly(const rt::Movie& movie, const rt::Placement& p, int frame) {
    if (p.name == "downbtn" || p.name == "closeBtn") return true;
    rt::Rect drawn = art::draw::drawnBounds(movie, p.symbol);
    if (drawn.empty()) return true;
    rt::Rect r = p.at(frame).matrix.transformRect(drawn);
    auto within = [&r](const rt::Rect& area) {
        return r.x >= area.x - 8 && r.y >= area.y - 8 && r.x + r.width <= area.x + area.width + 8 &&
               r.y + r.height <= area.y + area.height + 8;
    };
    const rt::Rect v = layout::kView;
    bool backdrop = near(r.x, v.x, 4) && near(r.y, v.y, 4) && near(r.width, v.width, 8) && near(r.height, v.height, 8);
    return backdrop || within(layout::kCaption) || within(layout::kBack);
}

// The close-ups that show nothing but their frame, in some state: as built, or with one of
// their clips on one of its frames (a lid opening, a board done, a thing taken out).
std::vector<std::string> emptyCloseUps(const rt::Movie& movie) {
    std::vector<std::string> faults;
    const rt::ClipDef* screens = screensOf(movie);
    if (!screens) return faults;
    for (auto& [frame, label] : screens->labels) {
        if (label.rfind("zoom", 0) != 0) continue;
        bool still = false;  // something drawn whatever the clips show
        std::vector<const rt::Placement*> clips;
        for (auto* p : ownPlacements(*screens, frame)) {
            if (isFrameOnly(movie, *p, frame)) continue;
            const rt::Symbol* s = movie.find(p->symbol);
            auto* clip = s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
            if (clip && clip->frames > 1)
                clips.push_back(p);
            else
                still = still || draws(movie, p->symbol, 1);
        }
        if (still) continue;
        if (clips.empty()) {
            faults.push_back(label + ": nothing but its frame (or what a player takes from it)");
            continue;
        }
        // Each clip stands on its own: one that shows nothing on some frame leaves the view
        // empty there unless another clip of the view always shows something.
        std::string blank;
        bool another = false;
        for (auto* p : clips) {
            auto& clip = std::get<rt::ClipDef>(movie.find(p->symbol)->def);
            int empty = 0;
            for (int f = 1; f <= clip.frames && !empty; ++f)
                if (!draws(movie, p->symbol, f)) empty = f;
            if (empty)
                blank = p->name + " on frame " + std::to_string(empty);
            else
                another = true;
        }
        if (!blank.empty() && !another) faults.push_back(label + ": nothing but its frame with " + blank);
    }
    return faults;
}

class BuiltMovie : public arttest::BuiltMovieTest {
protected:
    // Whether a fault on this movie is one still being mended (its level is on the list).
    bool stillToDo(const std::set<std::string>& levels) const { return movie && levels.count(movie->name) > 0; }
};

TEST_P(BuiltMovie, NoRoomIsAGridOfCards) {
    ASSERT_TRUE(movie);
    auto faults = roomsThatAreGrids(*movie);
    arttest::expectNoFaultsUnlessStillToDo(faults, stillToDo(kGridRoomsStillToDo), movie->name);
}

TEST_P(BuiltMovie, EveryCloseUpShowsItsThingInEveryState) {
    ASSERT_TRUE(movie);
    auto faults = emptyCloseUps(*movie);
    arttest::expectNoFaultsUnlessStillToDo(faults, stillToDo(kEmptyCloseUpsStillToDo), movie->name);
}

INSTANTIATE_TEST_SUITE_P(Art, BuiltMovie, ::testing::ValuesIn(arttest::movieFiles()), arttest::movieTestName);

// ---- the checks see what they are for ---------------------------------------------------------

TEST(RoomChecks, SeeARackOfCardsButNotFurnitureOfManySizes) {
    std::vector<rt::Rect> rack;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) rack.push_back({20 + col * 280.0, 100 + row * 205.0, 260, 185});
    EXPECT_NE(gridOf(rack), "");
    // Three rows of six cards, one missing.
    std::vector<rt::Rect> shelves;
    for (int k = 0; k < 17; ++k) shelves.push_back({14 + (k % 6) * 188.0, 92 + (k / 6) * 192.0, 176, 176});
    EXPECT_NE(gridOf(shelves), "");
    // A furnished room: a door, a chest, drawers, a painting and a lamp of their own sizes,
    // and a row of three equal drawers in one chest.
    std::vector<rt::Rect> room = {{40, 200, 180, 420}, {300, 480, 200, 140}, {560, 400, 160, 220},
                                  {320, 150, 160, 120}, {800, 300, 80, 200},  {570, 420, 140, 50},
                                  {570, 480, 140, 50},  {570, 540, 140, 50}};
    EXPECT_EQ(gridOf(room), "");
}

}  // namespace

// What a player sees on every built movie, checked frame by frame on the pictures as they are
// built: words stand clear of each other and of the spots that take presses and stay on the
// thing they are written on, labelled things do not lie on each other, every text fits its box
// (and so do the words the code writes into a field as it plays), every object of a level has a
// picture of its own with no words on it, and no view shows the engine's names for views.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "art/lib/builder.h"
#include "art/lib/draw/kit.h"
#include "art/lib/draw/layout.h"
#include "art/lib/draw/look.h"
#include "art/lib/movies.h"
#include "engine/escape_engine.h"
#include "engine/play_time.h"
#include "levels/escape8/tables.h"
#include "levels/registry.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "tests/support/driver_steps.h"
#include "tests/support/whole_game.h"
#include "tests/art/built_movies.h"
#include "tests/art/stage_walk.h"
#include "tests/art/still_to_do.h"

namespace {

using arttest::describe;
using arttest::inkOf;
using arttest::visitStatesOf;

bool overlap(const rt::Rect& a, const rt::Rect& b, double by = 1) {
    return a.x + by < b.x + b.width && b.x + by < a.x + a.width && a.y + by < b.y + b.height &&
           b.y + by < a.y + a.height;
}

// What one frame shows: its words where their letters stand, and the spots that take presses,
// both in drawing order.
struct Seen {
    struct Words {
        const rt::TextField* field;
        rt::Rect ink;
        int order;
        // What the words are written on: the pictures of their own clip drawn beneath them
        // that their letters touch (empty: they stand on nothing of their clip's own).
        rt::Rect seat;
    };
    struct Spot {
        const rt::DisplayObject* object;
        rt::Rect area;
        int order;
    };
    std::vector<Words> words;
    std::vector<Spot> spots;
};


// Whether an object paints anything: a spot that is only a hit area covers nothing.
bool paints(const rt::DisplayObject& o) {
    if (!o.visible() || o.alpha() <= 0) return false;
    if (auto* shape = dynamic_cast<const rt::Shape*>(&o)) {
        for (auto& p : shape->paths())
            if ((p.fill.on && p.fill.alpha > 0) || (p.stroke.on && p.stroke.alpha > 0)) return true;
        return false;
    }
    if (dynamic_cast<const rt::TextField*>(&o)) return true;
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (auto& child : c->children())
            if (paints(*child)) return true;
    return false;
}

rt::Rect unite(const rt::Rect& a, const rt::Rect& b) {
    if (a.empty()) return b;
    double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool within(const rt::Rect& r, const rt::Rect& area, double slack) {
    return r.x >= area.x - slack && r.y >= area.y - slack && r.x + r.width <= area.x + area.width + slack &&
           r.y + r.height <= area.y + area.height + slack;
}

// The seat of words: the pictures drawn before them in their own clip (not the screens'
// clip, whose backdrop is under everything) that their letters touch.
rt::Rect seatOf(const rt::TextField& t, const rt::Rect& ink, const rt::Stage& stage) {
    auto* parent = t.parent();
    if (!parent || !parent->parent() || parent->name() == "gameMc") return {};
    rt::Rect seat;
    for (auto& child : parent->children()) {
        if (child.get() == &t) break;
        if (dynamic_cast<const rt::TextField*>(child.get()) || !paints(*child)) continue;
        rt::Rect r = child->bounds(&stage);
        if (overlap(ink, r, 0)) seat = unite(seat, r);
    }
    return seat;
}

void look(const rt::DisplayObject& o, const rt::Stage& stage, Seen& seen, int& order) {
    if (!o.visible() || o.alpha() <= 0) return;
    ++order;
    if (auto* t = dynamic_cast<const rt::TextField*>(&o)) {
        if (!t->text().empty()) {
            rt::Rect ink = inkOf(*t, stage);
            seen.words.push_back({t, ink, order, seatOf(*t, ink, stage)});
        }
        return;
    }
    if (o.buttonMode() && paints(o)) seen.spots.push_back({&o, o.bounds(&stage), order});
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (auto& child : c->children()) look(*child, stage, seen, order);
}

bool inside(const rt::DisplayObject* o, const rt::DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

const std::regex& viewName() {
    static const std::regex r("\\b(main|zoom|iner)[0-9]+[A-Z]?\\b");
    return r;
}

// The faults of what a frame shows.
std::vector<std::string> faultsOf(const Seen& seen, const std::string& where) {
    std::vector<std::string> faults;
    const rt::Rect stage{0, 0, 1280, 800};
    for (std::size_t i = 0; i < seen.words.size(); ++i) {
        auto& a = seen.words[i];
        if (!overlap(a.ink, stage)) continue;  // off the stage (a flight waiting, a strip's far slots)
        if (std::regex_search(a.field->text(), viewName()))
            faults.push_back(where + ": shows the view name \"" + a.field->text() + "\"");
        // Words written on a thing stay on it.
        if (!a.seat.empty() && !within(a.ink, a.seat, 1))
            faults.push_back(where + ": \"" + a.field->text() + "\" (" + describe(*a.field) +
                             ") runs past the thing it is written on");
        for (std::size_t j = i + 1; j < seen.words.size(); ++j) {
            auto& b = seen.words[j];
            if (overlap(a.ink, b.ink, 2))
                faults.push_back(where + ": \"" + a.field->text() + "\" (" + describe(*a.field) + ") and \"" +
                                 b.field->text() + "\" (" + describe(*b.field) + ") overlap");
            // Two labelled things of different clips (two weights, two tags) lie on each
            // other: the one drawn later hides part of the other's words' seat. A seat inside
            // another is a label on a board and fine.
            else if (a.field->parent() != b.field->parent() && !a.seat.empty() && !b.seat.empty() &&
                     overlap(a.seat, b.seat, 0) && !within(a.seat, b.seat, 1) && !within(b.seat, a.seat, 1))
                faults.push_back(where + ": \"" + a.field->text() + "\" (" + describe(*a.field) + ") and \"" +
                                 b.field->text() + "\" (" + describe(*b.field) + ") lie on things on top of each other");
        }
        for (auto& s : seen.spots)
            if (s.order > a.order && !inside(a.field, s.object) && overlap(a.ink, s.area, 2))
                faults.push_back(where + ": \"" + a.field->text() + "\" (" + describe(*a.field) + ") is covered by " +
                                 describe(*s.object));
    }
    return faults;
}


// The heads-up set of every level (art/lib/level_art.h): its panels open over the view.
bool isHeadsUp(const rt::DisplayObject& o) {
    static const std::set<std::string> names = {"pauseMc",  "mcNewGameInfo", "btnMute",   "pausebut",
                                                "WalkThroughMc", "Home_btn", "commentMc", "mcMoreGames",
                                                "_soundmc", "_mcScrollbar",  "mcContent", "_tween"};
    return names.contains(o.name());
}

bool coversTheView(const rt::DisplayObject& o, const rt::Stage& stage) {
    rt::Rect r = o.bounds(&stage);
    return r.width >= art::layout::kView.width * 0.9 && r.height >= art::layout::kView.height * 0.9;
}

// Each frame of the clip that shows the movie's screens, as a player first sees it, and
// each state its clips reach by their labels and the last one they come to (a lock open, a
// door swung, a drawer out).
std::vector<std::string> faultsOfEveryState(rt::Runtime& runtime, const rt::MoviePtr& movie) {
    auto main = movie->instantiateClip(movie->mainSymbol);
    runtime.stage().addChild(main);
    rt::MovieClip* screens = main.get();
    if (auto* art = main->clip("gamecontainer.gameMc")) screens = art;
    std::vector<std::string> faults;
    std::set<std::string> seenFaults;
    auto check = [&](const std::string& where) {
        Seen seen;
        int order = 0;
        look(runtime.stage(), runtime.stage(), seen, order);
        for (auto& fault : faultsOf(seen, where))
            if (seenFaults.insert(fault.substr(fault.find(':'))).second) faults.push_back(fault);
    };
    for (int f = 1; f <= screens->totalFrames(); ++f) {
        screens->gotoAndStop(f);
        std::string label = screens->currentFrameLabel();
        std::string where = "frame " + std::to_string(f) + (label.empty() ? "" : " (" + label + ")");
        check(where);
        for (auto& child : screens->children()) {
            auto* clip = dynamic_cast<rt::MovieClip*>(child.get());
            if (!clip || !clip->visible()) continue;
            // A clip without labels that a drop or a tap plays on (a bell rung, a box
            // opened) is seen in its last frame too; not the heads-up set's panels nor an
            // overlay over the whole view (a dark room's torch), which cover the view by design.
            int rest = clip->currentFrame();
            if (clip->labels().empty()) {
                if (clip->totalFrames() < 2 || isHeadsUp(*clip)) continue;
                clip->gotoAndStop(clip->totalFrames());
                bool overlay = coversTheView(*clip, runtime.stage());
                clip->gotoAndStop(rest);
                if (overlay) continue;
            }
            visitStatesOf(*clip, where, check);
        }
    }
    runtime.stage().removeChild(main.get());
    return faults;
}

// What an inner view places of its own that leaves the tray of its dimmed backdrop, in any
// frame of its clips (a lid swung open, a paper unfolded). The backdrop itself, the caption on
// its plaque and the close button stand outside the tray by design.
std::vector<std::string> offTheTray(const rt::Movie& movie) {
    namespace layout = art::layout;
    std::vector<std::string> faults;
    const rt::Symbol* screens = movie.find(movie.name + ".gameMc");
    auto* views = screens ? std::get_if<rt::ClipDef>(&screens->def) : nullptr;
    if (!views) return faults;
    // Drawn bounds take in the outlines and shadows round a thing: a few pixels of slack.
    auto within = [](const rt::Rect& r, const rt::Rect& area, double slack) {
        return r.x >= area.x - slack && r.y >= area.y - slack && r.x + r.width <= area.x + area.width + slack &&
               r.y + r.height <= area.y + area.height + slack;
    };
    auto isBackdrop = [](const rt::Rect& r) {
        const rt::Rect v = layout::kView;
        return std::abs(r.x - v.x) < 4 && std::abs(r.y - v.y) < 4 && std::abs(r.width - v.width) < 8 &&
               std::abs(r.height - v.height) < 8;
    };
    for (auto& [frame, label] : views->labels) {
        if (label.rfind("iner", 0) != 0) continue;
        for (auto& p : views->placements) {
            if (p.first != frame || p.last != frame) continue;  // shared with other views
            rt::Rect drawn = art::draw::drawnBoundsOfAllFrames(movie, p.symbol);
            if (drawn.empty()) continue;
            rt::Rect r = p.at(frame).matrix.transformRect(drawn);
            if (isBackdrop(r) || within(r, layout::kCaption, 8) || within(r, layout::kBack, 8)) continue;
            if (!within(r, layout::kInnerTray, 2)) {
                char where[96];
                std::snprintf(where, sizeof where, " at %.0f, %.0f, %.0f x %.0f", r.x, r.y, r.width, r.height);
                faults.push_back(label + ": " + (p.name.empty() ? p.symbol : p.name) + where);
            }
        }
    }
    return faults;
}

class EveryBuiltMovie : public arttest::BuiltMovieTest {
protected:
    std::vector<std::string> faultsOfEveryFrame() { return faultsOfEveryState(runtime, movie); }
};

// Level movies frame by frame as built, and in the states their clips' labels lead to; the
// main movie's screens are shown by its shell's code (panels hide until asked for), so they
// are checked in the running game below.
// Levels whose art is being redrawn and still shows words past the thing they are written on
// or labelled things lying on each other: those two faults are let through there until they
// are redrawn; every other fault is not. None is left.
const std::set<std::string> kLevelsStillToRedraw = {};

bool isPlacingFault(const std::string& fault) {
    return fault.ends_with("runs past the thing it is written on") ||
           fault.ends_with("lie on things on top of each other");
}

TEST_P(EveryBuiltMovie, WordsStandClearOfWordsAndSpotsAndNoViewShowsItsName) {
    ASSERT_TRUE(movie);
    if (movie->name == "Main") GTEST_SKIP() << "checked in the running game";
    auto faults = faultsOfEveryFrame();
    if (kLevelsStillToRedraw.contains(GetParam())) std::erase_if(faults, isPlacingFault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The words the code writes into a movie's empty fields while it plays, by the field's
// instance name: built empty, such a field holds nothing to measure, so its words are
// measured in its box here. Every level's play time (a long play) and score; a level's own
// messages from its tables.
struct Written {
    std::string movie;  // "" every level movie
    std::string field;
    std::string words;
};
const std::vector<Written>& wordsTheCodeWrites() {
    static const std::vector<Written> list = {
        {"", "timeText", engine::playTimeText(99 * 60 + 59)},
        {"", "score", engine::scoreText(99 * 60 + 59)},
        {"Escape8.movie", "txt", std::string(levels::escape8::kWrongText)},
    };
    return list;
}
// And the name of each of the level's objects, which the bar's field shows under the pointer.
std::vector<Written> objectNamesOf(const std::string& file) {
    std::vector<Written> out;
    if (file.rfind("Escape", 0) != 0) return out;
    const levels::LevelEntry* entry = levels::registered(std::atoi(file.c_str() + 6));
    auto level = entry ? entry->make() : nullptr;
    for (int frame = 0; level && frame < 200; ++frame)
        if (auto name = level->objectName(frame); !name.empty()) out.push_back({file, "txtObject", name});
    return out;
}

// Levels whose code writes words that are cut off in their field (tests/art/still_to_do.h).
const std::set<std::string> kWrittenWordsCutOffToDo = {};

std::string notFitting(const rt::TextDef& t) {
    if (art::draw::fitsItsBox(t)) return "";
    return "\"" + t.text + "\" does not fit its " + std::to_string(int(t.width)) + " x " + std::to_string(int(t.height)) +
           " box at size " + std::to_string(int(t.size));
}

TEST_P(EveryBuiltMovie, EveryTextFitsItsBox) {
    ASSERT_TRUE(movie);
    std::vector<std::string> faults;
    for (auto& [id, sym] : movie->symbols)
        if (auto* t = std::get_if<rt::TextDef>(&sym->def))
            if (auto fault = notFitting(*t); !fault.empty()) faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_P(EveryBuiltMovie, EveryTextTheCodeWritesFitsItsField) {
    ASSERT_TRUE(movie);
    std::vector<Written> written = wordsTheCodeWrites(), names = objectNamesOf(GetParam());
    written.insert(written.end(), names.begin(), names.end());
    std::vector<std::string> faults;
    std::set<std::string> told;
    for (auto& [id, sym] : movie->symbols) {
        auto* clip = std::get_if<rt::ClipDef>(&sym->def);
        if (!clip) continue;
        for (auto& p : clip->placements) {
            const rt::Symbol* field = movie->find(p.symbol);
            auto* t = field ? std::get_if<rt::TextDef>(&field->def) : nullptr;
            if (!t) continue;
            for (const Written& w : written) {
                if (w.field != p.name || (!w.movie.empty() && w.movie != GetParam())) continue;
                rt::TextDef shown = *t;
                shown.text = w.words;
                if (auto fault = notFitting(shown); !fault.empty() && told.insert(fault).second)
                    faults.push_back(p.name + " in " + id + ": " + fault);
            }
        }
    }
    arttest::expectNoFaultsUnlessStillToDo(faults, kWrittenWordsCutOffToDo.count(GetParam()) > 0, GetParam());
}

// The object of an inner view lies whole on the tray of its dimmed backdrop.
TEST_P(EveryBuiltMovie, EveryInnerViewLiesOnItsTray) {
    ASSERT_TRUE(movie);
    EXPECT_EQ(offTheTray(*movie), std::vector<std::string>{});
}

// What a frame of a clip draws, written out: two frames that draw the same are one picture.
// (A strip's placements on every frame, such as a slot's hit area, are left out: depth 0.)
std::string drawing(const rt::Movie& m, const rt::ClipDef& clip, int frame, int depth = 0) {
    std::string out;
    if (depth > 16) return out;
    for (auto& p : clip.placements) {
        if (!p.activeOn(frame)) continue;
        if (depth == 0 && clip.frames > 1 && p.first == 1 && p.last == clip.frames) continue;
        const rt::Symbol* s = m.find(p.symbol);
        if (!s) continue;
        auto k = p.at(frame);
        out += std::to_string(k.matrix.a) + "," + std::to_string(k.matrix.tx) + "," + std::to_string(k.matrix.ty) + ":";
        if (auto* shape = std::get_if<rt::ShapeDef>(&s->def)) {
            for (auto& path : shape->paths)
                out += std::to_string(int(path.kind)) + "/" + std::to_string(path.x) + "/" + std::to_string(path.y) + "/" +
                       std::to_string(path.width) + "/" + std::to_string(path.points.size()) + "/" +
                       std::to_string(path.fill.rgb) + ";";
        } else if (auto* text = std::get_if<rt::TextDef>(&s->def)) {
            // An empty field (a count the code fills in) carries no words.
            out += text->text.empty() ? "field;" : "text:" + text->text;
        } else if (auto* inner = std::get_if<rt::ClipDef>(&s->def)) {
            out += "{" + drawing(m, *inner, 1, depth + 1) + "}";
        }
    }
    return out;
}

TEST_P(EveryBuiltMovie, EveryObjectHasAPictureOfItsOwnWithoutWords) {
    ASSERT_TRUE(movie);
    const rt::Symbol* strip = movie->find(movie->name + ".objects");
    if (!strip) GTEST_SKIP() << "no object pictures in " << movie->name;
    auto& clip = std::get<rt::ClipDef>(strip->def);
    std::map<std::string, int> pictures;
    for (int f = 1; f <= clip.frames; ++f) {
        std::string d = drawing(*movie, clip, f);
        if (d.empty()) continue;  // a frame no object uses
        EXPECT_EQ(d.find("text:"), std::string::npos) << "object " << f << " carries words; its name shows in txtObject";
        auto [it, fresh] = pictures.emplace(d, f);
        EXPECT_TRUE(fresh) << "objects " << it->second << " and " << f << " share a picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Art, EveryBuiltMovie, ::testing::ValuesIn(arttest::movieFiles()), arttest::movieTestName);

class MainMovieScreens : public testsupport::WholeGameTest {
protected:
    std::vector<std::string> faults(const std::string& where) {
        Seen seen;
        int order = 0;
        look(session->runtime().stage(), session->runtime().stage(), seen, order);
        return faultsOf(seen, where);
    }
    void run(const std::string& line) { testsupport::runLine(*driver, line); }
};

TEST_F(MainMovieScreens, WordsStandClearOfWordsAndSpots) {
    std::vector<std::string> all;
    auto add = [&](const std::string& where) {
        auto more = faults(where);
        all.insert(all.end(), more.begin(), more.end());
    };
    run("wait 4000");
    add("the title");
    run("click mcLanguage.l4");
    add("the title in French");
    run("click Titlecontinue");
    run("wait 1000");
    add("the menu");
    run("click game1.L2");
    add("the grid's second page");
    EXPECT_EQ(all, std::vector<std::string>{});
}

// The longest words of the languages: German and Russian (Cyrillic) on the title, the menu
// and the grid.
TEST_F(MainMovieScreens, WordsStandClearOfWordsAndSpotsInLongLanguages) {
    std::vector<std::string> all;
    for (const char* button : {"l5", "l13"}) {
        closeGame();
        openGame();
        run("wait 4000");
        run(std::string("click mcLanguage.") + button);
        run("click Titlecontinue");
        run("wait 1000");
        auto more = faults(std::string("the menu after ") + button);
        all.insert(all.end(), more.begin(), more.end());
    }
    EXPECT_EQ(all, std::vector<std::string>{});
}

// The main movie's wrapped texts break between words: every word of every language's text
// fits the width of its box on its own.
TEST(MainMovieTexts, WrappedLinesBreakBetweenWords) {
    auto movie = art::buildMainMovie();
    std::vector<std::string> faults;
    for (auto& [id, sym] : movie->symbols) {
        auto* t = std::get_if<rt::TextDef>(&sym->def);
        if (!t || !t->wordWrap) continue;
        std::istringstream words(t->text);
        for (std::string word; words >> word;) {
            rt::TextDef alone = *t;
            alone.text = word;
            alone.wordWrap = alone.multiline = false;
            if (!art::draw::fitsItsBox(alone)) faults.push_back("\"" + word + "\" of \"" + t->text + "\"");
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The checks see the faults they are there for.
TEST(ArtChecks, SeeOverlapsCoversAndViewNames) {
    rt::Runtime runtime(1280, 800, 30);
    auto field = [&](const std::string& text, double x, double y) {
        rt::TextDef d;
        d.text = text;
        d.size = 20;
        d.width = 200;
        d.height = 30;
        auto t = std::make_shared<rt::TextField>(d);
        t->setX(x);
        t->setY(y);
        runtime.stage().addChild(t);
        return t;
    };
    field("a feather", 100, 100);
    field("feather", 120, 110);   // on top of the first
    field("zoom7", 600, 100);     // a view's name
    field("to room 4", 100, 400);
    auto button = std::make_shared<rt::MovieClip>();
    rt::Path p;
    p.width = 100;
    p.height = 100;
    p.fill = {true, 0, 1};
    auto shape = std::make_shared<rt::Shape>(std::make_shared<const rt::ShapeDef>(rt::ShapeDef{{p}}));
    button->addChild(shape);
    button->setX(100);
    button->setY(380);
    button->setButtonMode(true);
    runtime.stage().addChild(button);  // above "to room 4"
    field("clear", 800, 600);

    Seen seen;
    int order = 0;
    look(runtime.stage(), runtime.stage(), seen, order);
    auto faults = faultsOf(seen, "f");
    auto has = [&](const std::string& words) {
        for (auto& f : faults)
            if (f.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("\"a feather\" ((art)) and \"feather\"")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("view name \"zoom7\""));
    EXPECT_TRUE(has("\"to room 4\" ((art)) is covered by"));
    EXPECT_FALSE(has("clear"));
    EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
}

// Words that run past the thing they are written on (a bell's clue wider than the bell), and
// two labelled things of different clips lying on each other (two weights), are seen; a
// label on a board it lies inside is fine.
TEST(ArtChecks, SeeWordsPastTheirThingAndLabelledThingsOnEachOther) {
    rt::Runtime runtime(1280, 800, 30);
    auto box = [](double w, double h) {
        rt::Path p;
        p.width = w;
        p.height = h;
        p.fill = {true, 0x808080, 1};
        return std::make_shared<rt::Shape>(std::make_shared<const rt::ShapeDef>(rt::ShapeDef{{p}}));
    };
    auto thing = [&](rt::Container& parent, const std::string& text, double x, double y, double w, double h,
                     double textWidth) {
        auto c = std::make_shared<rt::MovieClip>();
        c->addChild(box(w, h));
        rt::TextDef d;
        d.text = text;
        d.size = 16;
        d.width = textWidth;
        d.height = 24;
        d.align = rt::TextDef::Align::Center;
        auto t = std::make_shared<rt::TextField>(d);
        t->setX((w - textWidth) / 2);
        t->setY(h / 2 - 12);
        c->addChild(t);
        c->setX(x);
        c->setY(y);
        parent.addChild(c);
        return c;
    };
    auto views = std::make_shared<rt::MovieClip>();
    runtime.stage().addChild(views);
    thing(*views, "the pad: first one, then two", 100, 100, 120, 60, 300);  // wider than its bell
    thing(*views, "6", 500, 100, 30, 40, 30);
    thing(*views, "2", 520, 110, 30, 40, 30);  // on the 6
    auto board = thing(*views, "a board", 100, 400, 400, 200, 200);
    thing(*board, "ok", 40, 130, 60, 40, 60);  // a label on the board
    thing(*views, "clear", 800, 600, 100, 40, 80);

    Seen seen;
    int order = 0;
    look(runtime.stage(), runtime.stage(), seen, order);
    auto faults = faultsOf(seen, "f");
    auto has = [&](const std::string& words) {
        for (auto& f : faults)
            if (f.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("\"the pad: first one, then two\" ((art).(art).(art)) runs past")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("\"6\" ((art).(art).(art)) and \"2\" ((art).(art).(art)) lie on things on top of each other"))
        << ::testing::PrintToString(faults);
    EXPECT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
}

// A fault that only a label of a clip shows (words that its open state lays over others) is
// seen, and named by the clip and the label.
TEST(ArtChecks, SeeFaultsInTheStatesAClipsLabelsLeadTo) {
    art::MovieBuilder mb("Check");
    auto words = [&](const std::string& text) {
        rt::TextDef d;
        d.text = text;
        d.size = 20;
        d.width = 200;
        d.height = 30;
        return mb.text("t/" + text, d);
    };
    auto box = mb.clip("box", 2);
    box.stopOnEveryFrame().label(2, "a1");
    box.place(words("the box is open"), 0, 0).onFrame(2);
    auto screens = mb.clip("screens", 1);
    screens.place(words("a box"), 100, 100);
    screens.place("box", 110, 105).name("box");
    auto container = mb.clip("container", 1);
    container.place("screens").name("gameMc");
    auto main = mb.clip("main", 1);
    main.place("container").name("gamecontainer");
    auto movie = mb.finish("main");
    rt::MovieSet::instance().clear();
    rt::MovieSet::instance().add(movie);
    rt::Runtime runtime(1280, 800, 30);
    auto faults = faultsOfEveryState(runtime, movie);
    rt::MovieSet::instance().clear();
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("box at \"a1\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("overlap"), std::string::npos) << faults[0];
}

// A card that overhangs an inner view's tray is seen, also when only a later frame of it
// (the card opened) leaves the tray; the backdrop, caption and close, and a room's things, are not.
TEST(ArtChecks, SeeAnInnerViewsThingOffItsTray) {
    namespace layout = art::layout;
    art::MovieBuilder mb("Check");
    const auto& palette = art::draw::levelPalette(1);
    auto box = [&](const std::string& key, double w, double h) {
        return art::draw::propShape(mb, key, w, h, palette, [](art::draw::Sketch& s, const art::draw::Box& b,
                                                               const art::draw::Palette& p) {
            s.rect(b.r(0, 0, 100, 100), p.paper);
        });
    };
    auto opens = mb.clip("opens", 2);
    opens.place(box("shut", 200, 100), 0, 0).onFrame(1);
    opens.place(box("open", 200, 600), 0, 0).onFrame(2);
    auto views = mb.clip("Check.gameMc", 2);
    views.label(1, "main1").label(2, "iner1");
    views.place(box("wide", 1000, 700), 20, 20).onFrame(1).name("room");
    views.place(box("backdrop", layout::kView.width, layout::kView.height), 0, 0).onFrame(2);
    views.place(box("plaque", layout::kCaption.width, layout::kCaption.height), layout::kCaption.x, layout::kCaption.y)
        .onFrame(2);
    views.place(box("close", layout::kBack.width, layout::kBack.height), layout::kBack.x, layout::kBack.y).onFrame(2);
    views.place(box("small", 100, 100), 500, 300).onFrame(2).name("inside");
    views.place("opens", 400, 200).onFrame(2).name("card");
    auto main = mb.clip("main", 1);
    main.place("Check.gameMc").name("gameMc");
    auto movie = mb.finish("main");
    auto faults = offTheTray(*movie);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("iner1: card at", 0), 0u) << faults[0];
}

TEST(ArtChecks, ATextTooLongForItsBoxIsSeen) {
    rt::TextDef d;
    d.text = "door to room 4";
    d.size = 22;
    d.width = 200;
    d.height = 34;
    EXPECT_TRUE(art::draw::fitsItsBox(d));
    d.width = 80;
    EXPECT_FALSE(art::draw::fitsItsBox(d));
    d.width = 200;
    d.height = 18;
    EXPECT_FALSE(art::draw::fitsItsBox(d));
}

}  // namespace

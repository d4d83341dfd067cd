// Room copies and the spots they stand on, over every built level movie: a press on a spot
// reaches the spot (nothing drawn above it takes the press away), a room's copy of a close-up's
// clip is that clip, and in the running level it shows what the close-up shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/draw/kit.h"
#include "art/lib/movies.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "tests/support/hosted_level.h"
#include "tests/support/level_movie_once.h"
#include "tests/art/built_movies.h"
#include "tests/art/stage_walk.h"
#include "tests/art/still_to_do.h"

namespace {

using arttest::describe;
using arttest::visitStatesOf;

bool inside(const rt::DisplayObject* o, const rt::DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Whether a press on o is taken by a spot: o or a clip round it below `art` is a button.
bool takesPresses(const rt::DisplayObject* o, const rt::DisplayObject* art) {
    for (; o && o != art; o = o->parent())
        if (o->buttonMode()) return true;
    return false;
}

void spotsOf(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& out) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (o.buttonMode()) out.push_back(&o);
    if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (auto& child : c->children()) spotsOf(*child, out);
}

// What takes a press meant for a spot of the view on the stage now: at points across each
// spot where the spot itself would be hit, the runtime's pick (the topmost thing under the
// pointer) lands on something drawn that is neither the spot nor a spot of its own. The
// level's click handler then reads that thing's name, and the press does nothing.
std::vector<std::string> swallowedPresses(rt::Stage& stage, const rt::DisplayObject& art, const std::string& where) {
    std::vector<rt::DisplayObject*> spots;
    spotsOf(stage, spots);
    std::vector<std::string> faults;
    for (rt::DisplayObject* spot : spots) {
        if (!inside(spot, &art)) continue;  // the heads-up set stands above every view by design
        rt::Rect area = spot->bounds(&stage);
        if (area.empty()) continue;
        std::set<const rt::DisplayObject*> takers;
        constexpr int kSteps = 8;
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                rt::Point at{area.x + area.width * (i + 0.5) / kSteps, area.y + area.height * (j + 0.5) / kSteps};
                rt::Pick own = spot->pick(spot->globalToLocal(at));
                if (own.kind == rt::Pick::Kind::Miss) continue;  // the spot has nothing here
                rt::Pick top = stage.pick(at);
                if (top.kind != rt::Pick::Kind::Hit || !top.target) continue;
                if (inside(top.target, spot) || takesPresses(top.target, &art)) continue;
                takers.insert(top.target);
            }
        for (auto* taker : takers)
            faults.push_back(where + ": " + describe(*taker) + " is drawn over " + describe(*spot) +
                             " and takes its press");
    }
    return faults;
}

// The heads-up set stands above every view by design (the pause panel covers the view).
const std::set<std::string>& headsUp() {
    static const std::set<std::string> names = {"pauseMc", "mcNewGameInfo", "btnMute", "pausebut", "WalkThroughMc",
                                                "Home_btn", "commentMc", "mcMoreGames", "_soundmc", "_mcScrollbar",
                                                "mcContent", "_tween"};
    return names;
}

// Every view of the art clip, and each state its clips' labels lead to and their last frame.
std::vector<std::string> swallowedInEveryState(rt::Runtime& runtime, const rt::MoviePtr& movie) {
    auto main = movie->instantiateClip(movie->mainSymbol);
    runtime.stage().addChild(main);
    rt::MovieClip* screens = main->clip("gamecontainer.gameMc");
    std::vector<std::string> faults;
    if (!screens) {
        runtime.stage().removeChild(main.get());
        return faults;
    }
    std::set<std::string> seen;
    auto check = [&](const std::string& where) {
        for (auto& fault : swallowedPresses(runtime.stage(), *screens, where))
            if (seen.insert(fault.substr(fault.find(':'))).second) faults.push_back(fault);
    };
    for (int f = 1; f <= screens->totalFrames(); ++f) {
        screens->gotoAndStop(f);
        std::string label = screens->currentFrameLabel();
        if (label.rfind("main", 0) != 0 && label.rfind("zoom", 0) != 0 && label.rfind("iner", 0) != 0) continue;
        check(label);
        for (auto& child : screens->children()) {
            auto* clip = dynamic_cast<rt::MovieClip*>(child.get());
            if (!clip || clip->totalFrames() < 2 || !clip->visible() || headsUp().count(clip->name())) continue;
            visitStatesOf(*clip, label, check);
        }
    }
    runtime.stage().removeChild(main.get());
    return faults;
}

// A clip the level's code drives by its instance name in a close-up, placed in a room under the
// same name as another picture (a shut safe drawn for the room, the close-up's safe that opens),
// or without the named parts the code turns (tiles, dials, pieces): the room cannot show the
// state the close-up was left in.
std::vector<std::string> copiesUnlikeTheirCloseUps(const rt::Movie& movie) {
    std::vector<std::string> faults;
    const rt::Symbol* screens = movie.find(movie.name + ".gameMc");
    auto* views = screens ? std::get_if<rt::ClipDef>(&screens->def) : nullptr;
    if (!views) return faults;
    auto viewOf = [&](int frame) {
        std::string label;
        for (auto& [at, name] : views->labels)
            if (at <= frame) label = name;
        return label;
    };
    auto isClip = [&](const std::string& symbol) {
        const rt::Symbol* s = movie.find(symbol);
        return s && std::get_if<rt::ClipDef>(&s->def);
    };
    // Named, on one view only: a room's and a close-up's.
    std::map<std::string, std::map<std::string, std::string>> inRooms, inCloseUps;  // name -> view -> symbol
    for (auto& p : views->placements) {
        if (p.name.empty() || p.first != p.last || !isClip(p.symbol)) continue;
        std::string view = viewOf(p.first);
        if (view.rfind("main", 0) == 0) inRooms[p.name][view] = p.symbol;
        if (view.rfind("zoom", 0) == 0) inCloseUps[p.name][view] = p.symbol;
    }
    // An object's clip is its picture at a size: the room's smaller one is the same thing. A
    // room's clip may also carry the close-up's picture with a spot of its own on it.
    auto lookOf = [](const std::string& symbol) {
        const std::string prefix = "kit/objectclip/";
        if (symbol.rfind(prefix, 0) != 0) return std::string();
        return symbol.substr(prefix.size(), symbol.rfind('/') - prefix.size());
    };
    auto carries = [&](const std::string& room, const std::string& look) {
        const rt::Symbol* s = movie.find(room);
        auto* clip = s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
        if (!clip || look.empty()) return false;
        for (auto& p : clip->placements)
            if (p.symbol.find("/" + look + "/") != std::string::npos) return true;
        return false;
    };
    // A room's clip may also be the close-up's with the things it gives lying in it, where the
    // level offers them in the room only: the same frames and pictures, and object pictures.
    auto clipOf = [&](const std::string& symbol) -> const rt::ClipDef* {
        const rt::Symbol* s = movie.find(symbol);
        return s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
    };
    auto samePicture = [&](const std::string& a, const std::string& b) {
        if (a == b) return true;
        const rt::Symbol* x = movie.find(a);
        const rt::Symbol* y = movie.find(b);
        auto* p = x ? std::get_if<rt::ShapeDef>(&x->def) : nullptr;
        auto* q = y ? std::get_if<rt::ShapeDef>(&y->def) : nullptr;
        return p && q && p->paths == q->paths;
    };
    auto holdsWhatItGives = [&](const std::string& room, const std::string& zoom) {
        const rt::ClipDef* r = clipOf(room);
        const rt::ClipDef* z = clipOf(zoom);
        if (!r || !z || r->frames != z->frames) return false;
        std::vector<const rt::Placement*> own;
        for (auto& p : r->placements)
            if (lookOf(p.symbol).empty()) own.push_back(&p);
        if (own.size() != z->placements.size() || own.size() == r->placements.size()) return false;
        for (std::size_t i = 0; i < own.size(); ++i) {
            const rt::Placement &a = *own[i], &b = z->placements[i];
            if (a.name != b.name || a.first != b.first || a.last != b.last || !samePicture(a.symbol, b.symbol))
                return false;
        }
        return true;
    };
    auto alike = [&](const std::string& room, const std::string& zoom) {
        if (room == zoom || holdsWhatItGives(room, zoom)) return true;
        std::string look = lookOf(zoom);
        return !look.empty() && (lookOf(room) == look || carries(room, look));
    };
    for (auto& [name, rooms] : inRooms) {
        auto twin = inCloseUps.find(name);
        if (twin == inCloseUps.end()) continue;
        for (auto& [room, symbol] : rooms)
            for (auto& [zoom, other] : twin->second) {
                if (alike(symbol, other)) continue;
                faults.push_back(room + "'s " + name + " is " + symbol + ", " + zoom + "'s " + other);
            }
    }
    return faults;
}

// Levels still to do: each still shows a fault the check is there for. A level leaves its table
// when it passes (tests/art/still_to_do.h).
const std::set<std::string>& swallowStillToDo() {
    static const std::set<std::string> todo = {};
    return todo;
}
// Levels whose rooms show another state than their close-ups in the running game (the room's code
// does not keep its copy in step).
const std::set<int>& levelsStillToShowTheirCloseUps() {
    static const std::set<int> todo = {};
    return todo;
}
// Rooms that place another clip than their close-up's under its name.
const std::set<std::string>& copiesStillToDo() {
    static const std::set<std::string> todo = {};
    return todo;
}

class EveryBuiltLevel : public arttest::BuiltMovieTest {
protected:
    void expectNone(const std::vector<std::string>& faults, const std::set<std::string>& stillToDo) {
        arttest::expectNoFaultsUnlessStillToDo(faults, stillToDo.count(movie->name) > 0, movie->name);
    }
};

TEST_P(EveryBuiltLevel, NothingDrawnOverASpotTakesItsPress) {
    ASSERT_TRUE(movie);
    if (movie->name == "Main") GTEST_SKIP() << "the main movie has no views";
    expectNone(swallowedInEveryState(runtime, movie), swallowStillToDo());
}

TEST_P(EveryBuiltLevel, ARoomsCopyIsItsCloseUpsClip) {
    ASSERT_TRUE(movie);
    if (movie->name == "Main") GTEST_SKIP() << "the main movie has no views";
    expectNone(copiesUnlikeTheirCloseUps(*movie), copiesStillToDo());
}

INSTANTIATE_TEST_SUITE_P(Art, EveryBuiltLevel, ::testing::ValuesIn(arttest::movieFiles()), arttest::movieTestName);

// The checks see the faults they are there for: a card drawn over a spot, not a spot over a spot
// nor the heads-up set; a room's copy drawn as another clip than its close-up's.
TEST(CopyChecks, SeeACardOverASpotAndARoomsCopyOfAnotherClip) {
    art::MovieBuilder mb("Check");
    const auto& palette = art::draw::levelPalette(1);
    auto card = [&](const std::string& key, double w, double h) {
        return art::draw::propShape(mb, key, w, h, palette, [](art::draw::Sketch& s, const art::draw::Box& b,
                                                               const art::draw::Palette& p) {
            s.rect(b.r(0, 0, 100, 100), p.paper);
        });
    };
    auto spot = [&](const std::string& id) {
        auto c = mb.clip(id, 1);
        c.place(card(id + "/face", 100, 100));
        return c.id();
    };
    auto shut = mb.clip("safe/shut", 2);
    shut.place(card("safe/door", 100, 100));
    auto open = mb.clip("safe/open", 2);
    open.place(card("safe/inside", 100, 100));
    auto views = mb.clip("Check.gameMc", 2);
    views.label(1, "main1").label(2, "zoom1");
    views.place(spot("s1"), 100, 100).onFrame(1).name("zoom1").button();
    views.place(card("over", 60, 60), 120, 120).onFrame(1);                        // takes zoom1's press
    views.place(spot("s2"), 400, 100).onFrame(1).name("zoom2").button();
    views.place(spot("s3"), 420, 120).onFrame(1).name("zoom3").button();          // a spot over a spot
    views.place("safe/shut", 700, 100).onFrame(1).name("safe");                  // the room's picture ...
    views.place("safe/open", 300, 200).onFrame(2).name("safe");                  // ... of another clip
    // The close-up's box, and the room's with what it gives lying in it: one thing.
    auto boxOf = [&](const std::string& id, const std::string& inside, bool gives, double insideSize = 100) {
        auto c = mb.clip(id, 2);
        c.place(card(id + "/lid", 100, 100)).span(1, 1);
        c.place(card(inside, insideSize, insideSize)).span(2, 2);
        if (gives) c.place(art::draw::objectClip(mb, art::draw::ObjectLook{art::draw::Thing::Key}), 10, 10).span(2, 2).name("mc");
        return c.id();
    };
    views.place(boxOf("box/room", "box/inside", true), 700, 300).onFrame(1).name("box");
    views.place(boxOf("box/zoom", "box/inside", false), 300, 300).onFrame(2).name("box");
    // The room's chest holds a key, but inside it another picture than the close-up's.
    views.place(boxOf("chest/room", "chest/empty", true, 90), 700, 500).onFrame(1).name("chest");
    views.place(boxOf("chest/zoom", "chest/inside", false), 300, 500).onFrame(2).name("chest");
    auto container = mb.clip("container", 1);
    container.place("Check.gameMc").name("gameMc");
    auto main = mb.clip("main", 1);
    main.place("container").name("gamecontainer");
    auto movie = mb.finish("main");
    rt::MovieSet::instance().clear();
    rt::MovieSet::instance().add(movie);
    rt::Runtime runtime(1280, 800, 30);
    auto swallowed = swallowedInEveryState(runtime, movie);
    rt::MovieSet::instance().clear();
    ASSERT_EQ(swallowed.size(), 1u) << ::testing::PrintToString(swallowed);
    EXPECT_NE(swallowed[0].find("drawn over (art).gamecontainer.gameMc.zoom1"), std::string::npos) << swallowed[0];
    auto unlike = copiesUnlikeTheirCloseUps(*movie);
    EXPECT_EQ(unlike, (std::vector<std::string>{"main1's chest is chest/room, zoom1's chest/zoom",
                                                "main1's safe is safe/shut, zoom1's safe/open"}));
}

// ---- in the running level ------------------------------------------------------------------------

int runningLevel = 0;

class AnyLevelSelection : public testsupport::StandInSelection<engine::EscapeEngine> {
protected:
    std::shared_ptr<engine::EscapeEngine> newLevel() override {
        return std::dynamic_pointer_cast<engine::EscapeEngine>(
            rt::ClassRegistry::instance().create("Escape" + std::to_string(runningLevel)));
    }
};

// The frames a named clip and its named clips show, by their path under it, and whether each shows.
void framesOf(const rt::MovieClip& clip, const std::string& path, std::map<std::string, std::string>& out, int depth = 0) {
    out[path] = std::to_string(clip.currentFrame()) + (clip.visible() ? "" : " hidden");
    if (depth > 6) return;
    for (auto& child : clip.children())
        if (auto* c = dynamic_cast<const rt::MovieClip*>(child.get()); c && !c->name().empty())
            framesOf(*c, path + "." + c->name(), out, depth + 1);
}

// What a view's named clips show, by clip and path.
using Shown = std::map<std::string, std::map<std::string, std::string>>;

// What stays the same between two looks a while apart: a clip the level still turns on a timer
// (a colour show flashing its cells one after the other) is in no state yet that its copy
// could show, so it is left out; a clip left standing is kept.
Shown steady(const Shown& first, const Shown& later) {
    Shown out;
    for (auto& [name, frames] : first) {
        auto again = later.find(name);
        if (again == later.end()) continue;
        for (auto& [path, frame] : frames)
            if (auto there = again->second.find(path); there != again->second.end() && there->second == frame)
                out[name][path] = frame;
    }
    return out;
}

TEST(CopyChecks, LeaveOutWhatStillChangesAndKeepWhatStands) {
    struct Case {
        const char* what;
        Shown first, later, kept;
    };
    const std::vector<Case> cases = {
        {"a cell flashing in a show", {{"board", {{"board", "1"}, {"board.i7", "5"}, {"board.i2", "1"}}}},
         {{"board", {{"board", "1"}, {"board.i7", "1"}, {"board.i2", "3"}}}}, {{"board", {{"board", "1"}}}}},
        {"a lock left standing", {{"lock", {{"lock", "1"}, {"lock.n1", "4"}}}}, {{"lock", {{"lock", "1"}, {"lock.n1", "4"}}}},
         {{"lock", {{"lock", "1"}, {"lock.n1", "4"}}}}},
        {"a clip hidden meanwhile", {{"key", {{"key", "1"}}}}, {{"key", {{"key", "1 hidden"}}}}, {}},
        {"a clip gone meanwhile", {{"key", {{"key", "1"}}}, {"lock", {{"lock", "2"}}}}, {{"lock", {{"lock", "2"}}}},
         {{"lock", {{"lock", "2"}}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(steady(c.first, c.later), c.kept) << c.what;
}

// The flags a level keeps and restores (its own list, which the engine keeps to itself).
struct EveryFlag : engine::EscapeEngine {
    static auto of() { return &EveryFlag::stateFlags; }
};

class RunningLevel : public testsupport::HostedLevelTest<AnyLevelSelection>, public ::testing::WithParamInterface<int> {
public:
    RunningLevel() : HostedLevelTest("CopiesTest", "copies-test", GetParam()) {
        runningLevel = GetParam();
        levels::registerLevelClasses();
        levelMovie = testsupport::builtLevelMovie(GetParam());
        startSession();
    }

    // The named clips a view shows on the art clip, resumed there from a saved game with these
    // flags, after its set-up has run and settled, as they stand over a second more (each view
    // from a fresh start: a room that ends the level would end it for the views after it).
    Shown clipsOf(const std::string& view, const std::vector<std::string>& flags) {
        // A game resumes on a room; a close-up is shown from there.
        bool room = view.rfind("main", 0) == 0;
        if (!startAt(room ? view : "main1", {}, flags)) return {};
        if (!room) level().show(view);
        auto look = [&] {
            Shown out;
            for (auto& child : art().children())
                if (auto* c = dynamic_cast<const rt::MovieClip*>(child.get());
                    c && !c->name().empty() && c->visible() && !headsUp().count(c->name()))
                    framesOf(*c, c->name(), out[c->name()]);
            return out;
        };
        if (!play("wait 4000") || this->view() != view) return {};
        Shown first = look();
        if (!play("wait 1100") || this->view() != view) return {};
        return steady(first, look());
    }
};

// As a game starts (no flag set) and once all is done (every flag set: each lock open, each
// board solved, each object taken), a room's copy of a close-up's clip shows what the close-up
// shows: its frame, and the frames of the clips in it that the code turns (tiles, dials, pieces).
TEST_P(RunningLevel, ARoomsCopyShowsWhatItsCloseUpShows) {
    std::vector<std::string> every = level().*EveryFlag::of();
    ASSERT_FALSE(every.empty());
    std::vector<std::string> rooms, closeUps;
    for (auto& [frame, label] : art().labels()) {
        if (label.rfind("main", 0) == 0) rooms.push_back(label);
        if (label.rfind("zoom", 0) == 0) closeUps.push_back(label);
    }
    std::vector<std::string> faults;
    for (const auto& [when, flags] : {std::pair{"at the start", std::vector<std::string>{}}, std::pair{"all done", every}}) {
        std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> inRoom;  // room -> name -> frames
        for (auto& room : rooms) inRoom[room] = clipsOf(room, flags);
        for (auto& zoom : closeUps) {
            auto seen = clipsOf(zoom, flags);
            for (auto& [room, clips] : inRoom)
                for (auto& [name, frames] : seen) {
                    auto copy = clips.find(name);
                    if (copy == clips.end()) continue;
                    for (auto& [path, frame] : frames) {
                        auto there = copy->second.find(path);
                        if (there != copy->second.end() && there->second != frame)
                            faults.push_back(std::string(when) + ": " + room + "'s " + path + " shows " + there->second +
                                             ", " + zoom + "'s " + frame);
                    }
                }
        }
    }
    arttest::expectNoFaultsUnlessStillToDo(faults, levelsStillToShowTheirCloseUps().count(GetParam()) > 0,
                                           "Level " + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Art, RunningLevel, ::testing::Range(1, 17), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});

}  // namespace

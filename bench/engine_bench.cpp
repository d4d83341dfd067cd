// The room engine's hot paths: the pixel-exact overlap test, which runs on every frame while
// a piece is dragged (target: at most 100 us on a 100x100 overlap), and a label go-to whose
// handler sets up a view of 60 named children (target: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/escape_engine.h"
#include "engine/hit_test.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"

namespace {

rt::Path disc(double x, double y, double size) {
    rt::Path p;
    p.kind = rt::Path::Kind::Ellipse;
    p.x = x;
    p.y = y;
    p.width = p.height = size;
    p.fill = {true, 0x3366aa, 1};
    return p;
}

// Two discs whose boxes overlap by 100 x 100 pixels.
void BM_PixelTest100x100(benchmark::State& state) {
    rt::Runtime runtime(1280, 800, 30);
    auto main = std::make_shared<rt::MovieClip>();
    runtime.stage().addChild(main);
    auto a = std::make_shared<rt::Shape>(), b = std::make_shared<rt::Shape>();
    a->addPath(disc(0, 0, 150));
    b->addPath(disc(50, 50, 150));
    main->addChild(a);
    main->addChild(b);
    for (auto _ : state) benchmark::DoNotOptimize(engine::HitTest::complexHitTestObject(*a, *b));
}
BENCHMARK(BM_PixelTest100x100)->Unit(benchmark::kMicrosecond);

constexpr int kChildren = 60;

// A level whose two views each offer 60 objects, hide the ones taken and arm the rest.
class BusyLevel : public engine::EscapeEngine {
public:
    BusyLevel() : EscapeEngine(97) {
        for (int i = 1; i <= kChildren; ++i) stateFlags.push_back("taken" + std::to_string(i));
    }

protected:
    std::vector<engine::LabelEntry> levelLabels() override {
        return {room("main1", &BusyLevel::view), room("main2", &BusyLevel::view)};
    }

private:
    void view() {
        for (int i = 1; i <= kChildren; ++i) offer(artClip("obj" + std::to_string(i)), 2, "taken" + std::to_string(i));
    }
};

rt::Placement placed(const std::string& symbol, const std::string& name, int frame, double x, double y) {
    rt::Placement p;
    p.symbol = symbol;
    p.name = name;
    p.first = p.last = frame;
    rt::Keyframe k;
    k.frame = frame;
    k.matrix = rt::Matrix::translation(x, y);
    p.keys.push_back(k);
    return p;
}

// An art clip with two views of 60 named objects each (a box drawn in a clip).
rt::MoviePtr busyArt() {
    auto movie = std::make_shared<rt::Movie>();
    rt::ShapeDef box;
    rt::Path p;
    p.width = p.height = 40;
    p.fill = {true, 0xf2b134, 1};
    box.paths.push_back(p);
    movie->add("box", box);
    rt::ClipDef thing;
    thing.placements.push_back(placed("box", "", 1, 0, 0));
    movie->add("thing", thing);
    rt::ClipDef game;
    game.frames = 3;
    game.labels = {{2, "main1"}, {3, "main2"}};
    for (int f = 1; f <= 3; ++f) game.actions[f] = {"stop"};
    int depth = 0;
    for (int f = 2; f <= 3; ++f)
        for (int i = 1; i <= kChildren; ++i) {
            auto pl = placed("thing", "obj" + std::to_string(i), f, 20.0 * i, 100.0 * f);
            pl.depth = ++depth;
            game.placements.push_back(pl);
        }
    movie->add("gameMc", game);
    movie->mainSymbol = "gameMc";
    return movie;
}

void BM_LabelGoToWith60NamedChildren(benchmark::State& state) {
    rt::Runtime runtime(1280, 800, 30);
    auto movie = busyArt();
    auto art = movie->instantiateClip(movie->mainSymbol);
    runtime.stage().addChild(art);
    auto level = std::make_shared<BusyLevel>();
    engine::EscapeEngine::setStorage(nullptr);
    level->init(art, nullptr);
    for (int i = 1; i <= kChildren; i += 2) level->setFlag("taken" + std::to_string(i));
    bool second = false;
    for (auto _ : state) {
        art->gotoAndStop(second ? "main2" : "main1");
        second = !second;
    }
}
BENCHMARK(BM_LabelGoToWith60NamedChildren)->Unit(benchmark::kMicrosecond);

}  // namespace

// The pointer's cost: a press and release through a tree of 1,000 objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"

namespace {

void BM_ClickThroughThousandObjects(benchmark::State& state) {
    rt::Runtime runtime(1280, 800, 30);
    // 10 rooms of 10 panels of 9 squares (plus the containers): about 1,000 objects.
    for (int r = 0; r < 10; ++r) {
        auto room = std::make_shared<rt::MovieClip>();
        runtime.stage().addChild(room);
        for (int p = 0; p < 10; ++p) {
            auto panel = std::make_shared<rt::MovieClip>();
            panel->setX(p * 120);
            panel->setY(r * 75);
            room->addChild(panel);
            for (int s = 0; s < 9; ++s) {
                auto sq = std::make_shared<rt::Shape>();
                sq->drawRect((s % 3) * 30, (s / 3) * 20, 25, 15, 0x808080);
                panel->addChild(sq);
            }
        }
    }
    int clicks = 0;
    runtime.stage().addEventListener(rt::events::Click, rt::Handler([&](rt::Event&) { ++clicks; }));
    for (auto _ : state) {
        // A point under the bottom-most room's squares: the search passes everything above.
        runtime.pointerDown(10, 5);
        runtime.pointerUp(10, 5);
    }
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_ClickThroughThousandObjects);

}  // namespace

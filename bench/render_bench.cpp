// Drawing a view: 300 shapes and 20 text fields on a 1280 x 800 stage.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/runtime/container.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace {

using namespace rt;

Path figure(int i) {
    Path p;
    p.kind = static_cast<Path::Kind>(i % 4);  // rect, round rect, ellipse, polygon
    p.x = 0;
    p.y = 0;
    p.width = 30 + i % 50;
    p.height = 20 + i % 40;
    p.radius = 6;
    if (p.kind == Path::Kind::Polygon) p.points = {{0, 40}, {20, 0}, {40, 40}, {20, 30}};
    p.fill = {true, 0x203040u + static_cast<std::uint32_t>(i) * 0x010305u, 1};
    p.stroke = {i % 3 == 0, 0x000000, 1, 2};
    return p;
}

// The view: rooms of shapes in a few containers, one faded and one clipped, and the
// heads-up labels and counters.
struct View {
    View() : runtime(1280, 800, 30) {
        auto main = std::make_shared<Container>();
        runtime.stage().addChild(main);
        for (int room = 0; room < 6; ++room) {
            auto c = std::make_shared<Container>();
            c->setX(room * 200);
            c->setY(room % 2 * 300);
            if (room == 1) c->setAlpha(0.7);
            if (room == 2) c->setClipRect(Rect{0, 0, 180, 250});
            main->addChild(c);
            for (int i = 0; i < 50; ++i) {
                auto s = std::make_shared<Shape>();
                s->addPath(figure(room * 50 + i));
                s->setX(i % 7 * 28);
                s->setY(i / 7 * 45);
                if (i % 11 == 0) s->setRotation(15);
                c->addChild(s);
            }
        }
        for (int i = 0; i < 20; ++i) {
            TextDef d;
            d.text = "Label " + std::to_string(i) + " of the room";
            d.size = 14 + i % 3 * 4;
            d.width = 220;
            d.height = 30;
            d.color = 0xFFFFFF;
            d.align = i % 2 ? TextDef::Align::Center : TextDef::Align::Left;
            auto t = std::make_shared<TextField>(d);
            t->setX(i % 5 * 250);
            t->setY(600 + i / 5 * 45);
            main->addChild(t);
            texts.push_back(t);
        }
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
        cr = cairo_create(surface);
    }
    ~View() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    Runtime runtime;
    Renderer renderer;
    std::vector<std::shared_ptr<TextField>> texts;
    cairo_surface_t* surface;
    cairo_t* cr;
};

void BM_RenderView(benchmark::State& state) {
    View v;
    for (auto _ : state) {
        v.renderer.draw(v.runtime.stage(), v.cr);
        cairo_surface_flush(v.surface);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderView)->Unit(benchmark::kMillisecond);

// A counter changes every frame: one layout is rebuilt, the rest is drawn again.
void BM_RenderViewCounterChanges(benchmark::State& state) {
    View v;
    int n = 0;
    for (auto _ : state) {
        v.texts[0]->setText(std::to_string(++n));
        v.renderer.draw(v.runtime.stage(), v.cr);
        cairo_surface_flush(v.surface);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderViewCounterChanges)->Unit(benchmark::kMillisecond);

// A room slides by part of a pixel every frame (a tween): its 50 shapes cannot be copied
// from their kept pictures and are drawn directly.
void BM_RenderViewRoomSliding(benchmark::State& state) {
    View v;
    auto* room = static_cast<Container*>(v.runtime.stage().childAt(0))->childAt(3);
    double x = room->x();
    for (auto _ : state) {
        x += 0.37;
        room->setX(x);
        v.renderer.draw(v.runtime.stage(), v.cr);
        cairo_surface_flush(v.surface);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderViewRoomSliding)->Unit(benchmark::kMillisecond);

// A frame where nothing changed: the host compares the revision and draws nothing.
void BM_RenderUnchangedFrame(benchmark::State& state) {
    View v;
    std::uint64_t drawn = 0;
    for (auto _ : state) {
        if (v.runtime.revision() != drawn) {
            v.renderer.draw(v.runtime.stage(), v.cr);
            drawn = v.runtime.revision();
        }
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_RenderUnchangedFrame);

}  // namespace

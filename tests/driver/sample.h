// A tiny game for the driver's tests: a door that animates open when its hotspot is
// clicked, a hotspot under a cover, a hidden one, a piece to drag onto a target, a bar of
// slots carrying strName, a timer button and a clipped strip.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/runtime/event.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/host/session.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

namespace rt::testing {

inline Placement put(int depth, std::string symbol, std::string name, double x, double y, bool visible = true) {
    Placement p;
    p.depth = depth;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    Keyframe k;
    k.matrix = Matrix::translation(x, y);
    k.visible = visible;
    p.keys.push_back(k);
    return p;
}

inline ClipDef clipOf(int frames, std::vector<Placement> placements) {
    ClipDef d;
    d.frames = frames;
    for (auto& p : placements) p.last = frames;
    d.placements = std::move(placements);
    return d;
}

// Stage 400x300 at 30 frames a second; every button is a 40x40 square.
inline MoviePtr sampleMovie() {
    auto m = std::make_shared<Movie>();
    m->name = "Main";
    m->width = 400;
    m->height = 300;
    m->frameRate = 30;
    m->mainSymbol = "Sample";
    ShapeDef box;
    Path square;
    square.width = square.height = 40;
    square.fill = {true, 0x3366cc, 1};
    box.paths.push_back(square);
    m->add("box", box);
    TextDef score;
    score.text = "0";
    m->add("scoreText", score);
    m->add("Button", clipOf(1, {put(1, "box", "", 0, 0)}));

    // Closed on frame 1, plays through "opening" and stops at "open" on frame 10.
    ClipDef door = clipOf(10, {put(1, "box", "", 0, 0)});
    door.labels = {{1, "closed"}, {2, "opening"}, {10, "open"}};
    door.actions = {{1, {"stop"}}, {10, {"stop"}}};
    m->add("Door", door);

    m->add("Bar", clipOf(1, {put(1, "Button", "slot0", 0, 0), put(2, "Button", "slot1", 50, 0),
                             put(3, "Button", "slot2", 100, 0)}));
    ClipDef strip = clipOf(1, {put(1, "Button", "inner", 0, 0)});
    strip.clipRect = Rect{0, 0, 20, 40};
    m->add("Strip", strip);

    m->add("Sample", clipOf(1, {
                                   put(1, "Door", "door", 20, 20),
                                   put(2, "Button", "hotspot", 100, 20),
                                   put(3, "Button", "covered", 160, 20),
                                   put(4, "Button", "cover", 160, 20),
                                   put(5, "Button", "secret", 220, 20, false),
                                   put(6, "Button", "piece", 20, 150),
                                   put(7, "Button", "target", 250, 150),
                                   put(8, "Bar", "bar", 20, 220),
                                   put(9, "scoreText", "score", 300, 20),
                                   put(10, "Button", "timerButton", 300, 80),
                                   put(11, "Strip", "strip", 200, 80),
                               }));
    return m;
}

// The sample's behaviour, wired by code the way a game class would. The handlers hold
// plain pointers: the objects live as long as the session, and a handler holding its own
// object would keep it alive for ever.
inline void wireSample(Session& session) {
    MovieClip& root = *session.root();
    MovieClip* door = root.clip("door");
    MovieClip* piece = root.clip("piece");
    MovieClip* target = root.clip("target");
    TextField* score = root.text("score");
    Runtime* runtime = &session.runtime();
    root.clip("hotspot")->addEventListener(events::Click, Handler([door](Event&) { door->gotoAndPlay("opening"); }));
    piece->addEventListener(events::MouseDown, Handler([piece](Event&) { piece->startDrag(); }));
    runtime->stage().addEventListener(events::MouseUp, Handler([piece, target, score](Event&) {
        piece->stopDrag();
        if (piece->hitTestObject(*target)) {
            piece->setField("placed", true);
            score->setText("placed");
        }
    }));
    root.clip("timerButton")->addEventListener(events::Click, Handler([runtime, score](Event&) {
        runtime->setTimeout([score] { score->setText("rang"); }, 500);
    }));
    for (int i = 0; i < 3; ++i)
        root.clip("bar.slot" + std::to_string(i))->setField("strName", "i" + std::to_string(5 + i));
}

// A fresh directory below the system's temporary one, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("escape-driver-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace rt::testing

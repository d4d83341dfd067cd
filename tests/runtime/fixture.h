// A runtime with a small movie built in code, for the runtime's rule tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"

namespace rt::testing {

// Gives runtime tests a stage and a movie whose symbols are defined in code. Boxes and placements
// describe the symbols, which are registered by id, then instantiated, put on the stage and
// stepped frame by frame. A symbol is registered before a clip is made from it.
inline Path box(double x, double y, double w, double h) {
    Path p;
    p.kind = Path::Kind::Rect;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = {true, 0x808080, 1};
    return p;
}

// Both ends of the span are included, and the single keyframe holds the position throughout: first
// 2, last 4, x 30 shows the child at 30 on frames 2, 3 and 4.
inline Placement place(int depth, std::string symbol, std::string name, int first, int last, double x = 0,
                       double y = 0) {
    Placement p;
    p.depth = depth;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    p.first = first;
    p.last = last;
    Keyframe k;
    k.frame = first;
    k.matrix = Matrix::translation(x, y);
    p.keys.push_back(k);
    return p;
}

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(1280, 800, 30), movie(std::make_shared<Movie>()) {
        // Makes late frames all run: advancing ten seconds at 30 a second gives 300 frames.
        runtime.setCatchUp(true);
        ShapeDef sq;
        sq.paths.push_back(box(0, 0, 10, 10));
        movie->add("square", sq);
        addClip("plain", 5);
    }

    // The reference is to the definition inside the movie, so a test can still edit it, for
    // example to set actions, before making a clip.
    ClipDef& addClip(const std::string& id, int frames, std::vector<Placement> placements = {},
                     std::vector<std::pair<int, std::string>> labels = {}) {
        ClipDef d;
        d.frames = frames;
        d.placements = std::move(placements);
        d.labels = std::move(labels);
        return std::get<ClipDef>(movie->add(id, d).def);
    }

    MovieClipPtr make(const std::string& id) { return movie->instantiateClip(id); }

    MovieClipPtr onStage(const std::string& id) {
        auto c = make(id);
        runtime.stage().addChild(c);
        return c;
    }

    // The first step after a clip joins the stage runs its frame 1 script without moving it, so
    // frames(2) leaves a playing clip on frame 2.
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.stepFrame();
    }

    Runtime runtime;
    MoviePtr movie;
};

}  // namespace rt::testing

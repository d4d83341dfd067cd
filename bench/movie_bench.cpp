// Movies: parsing a 1 MB movie file (target: at most 10 ms), reading the built Level 3 as it
// is downloaded (a part of FirstEntryOfDownloadedLevel), a go-to whose frame creates 100
// children (target: at most 0.2 ms), and the first play of the longest sound of the built
// movies, which renders its samples on the frame that asks for it (a frame lasts 33 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/sound/sound.h"

namespace {

rt::Path box(double w, double h, std::uint32_t rgb) {
    rt::Path p;
    p.width = w;
    p.height = h;
    p.fill = {true, rgb, 1};
    p.stroke = {true, 0x202020, 1, 2};
    return p;
}

rt::Placement place(int depth, const std::string& symbol, const std::string& name, int first, int last, double x,
                    double y) {
    rt::Placement p;
    p.depth = depth;
    p.symbol = symbol;
    p.name = name;
    p.first = first;
    p.last = last;
    rt::Keyframe k;
    k.frame = first;
    k.matrix = rt::Matrix::translation(x, y);
    p.keys.push_back(k);
    return p;
}

// A small captioned box clip, the typical leaf of level art.
void addLeaf(rt::Movie& m, const std::string& id, int n) {
    rt::ShapeDef s;
    s.paths.push_back(box(80, 40, 0x336699 + static_cast<std::uint32_t>(n)));
    m.add(id + "/box", s);
    rt::TextDef t;
    t.text = id;
    t.width = 80;
    t.height = 20;
    m.add(id + "/text", t);
    rt::ClipDef c;
    c.placements.push_back(place(1, id + "/box", "", 1, 1, 0, 0));
    c.placements.push_back(place(2, id + "/text", "", 1, 1, 0, 10));
    m.add(id, c);
}

// Views of 30 frames, each frame with a few animated instances: about 1 MB of file.
std::string oneMegabyteMovie() {
    auto m = std::make_shared<rt::Movie>();
    m->name = "Big";
    m->mainSymbol = "view0";
    int views = 0;
    std::string bytes;
    for (int leaf = 0; leaf < 60; ++leaf) addLeaf(*m, "leaf" + std::to_string(leaf), leaf);
    while (true) {
        rt::ClipDef view;
        view.frames = 30;
        for (int f = 1; f <= 30; f += 3) view.labels.emplace_back(f, "v" + std::to_string(views) + "f" + std::to_string(f));
        for (int i = 0; i < 40; ++i) {
            auto p = place(i + 1, "leaf" + std::to_string((i + views) % 60), "obj" + std::to_string(i), 1, 30,
                           i * 13.5, i * 7.25);
            p.keys[0].tween = true;
            rt::Keyframe k;
            k.frame = 30;
            k.matrix = rt::Matrix::compose(i * 3.0, 400 - i, 1.25, 0.75, i * 9.0);
            k.alpha = 0.5;
            p.keys.push_back(k);
            p.buttonMode = i % 3 == 0;
            view.placements.push_back(p);
        }
        view.actions[30] = {"stop"};
        m->add("view" + std::to_string(views++), view);
        if (views % 10 == 0) {
            bytes = rt::writeMovie(*m);
            if (bytes.size() >= (1u << 20)) return bytes;
        }
    }
}

void BM_ParseMovie1MB(benchmark::State& state) {
    static const std::string bytes = oneMegabyteMovie();
    for (auto _ : state) {
        std::string error;
        auto movie = rt::readMovie(bytes, error);
        if (!movie) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(movie);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseMovie1MB)->Unit(benchmark::kMillisecond);

// The bytes of a built level as the content server sends them: the reading that a first
// entry of a downloaded level pays before anything of it is built. (Out of line so that a
// profile can collect just this: --toggle-collect='*readLevel*'.)
[[gnu::noinline]] rt::MoviePtr readLevel(const std::string& bytes, std::string& error) {
    return rt::readMovie(bytes, error);
}

void BM_ReadDownloadedLevelMovie(benchmark::State& state) {
    std::string bytes;
    {
        std::ifstream in(ESCAPE_BINARY_DIR "/server-movies/Escape3.movie", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.empty()) return state.SkipWithError("no built Escape3.movie");
    for (auto _ : state) {
        std::string error;
        auto movie = readLevel(bytes, error);
        if (!movie) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(movie);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDownloadedLevelMovie)->Unit(benchmark::kMillisecond);

// Frame 1 is empty, frame 2 holds 100 captioned clips; the timed step is the go-to to
// frame 2 (the way back is not timed).
void BM_GoToFrameCreating100Children(benchmark::State& state) {
    rt::Runtime runtime(1280, 800, 30);
    auto m = std::make_shared<rt::Movie>();
    m->name = "GoTo";
    for (int i = 0; i < 10; ++i) addLeaf(*m, "leaf" + std::to_string(i), i);
    rt::ClipDef view;
    view.frames = 2;
    for (int i = 0; i < 100; ++i)
        view.placements.push_back(
            place(i + 1, "leaf" + std::to_string(i % 10), "c" + std::to_string(i), 2, 2, (i % 10) * 100, (i / 10) * 60));
    m->add("view", view);
    auto clip = m->instantiateClip("view");
    runtime.stage().addChild(clip);
    clip->gotoAndStop(1);
    for (auto _ : state) {
        clip->gotoAndStop(2);
        state.PauseTiming();
        if (clip->numChildren() != 100) state.SkipWithError("frame 2 did not build its children");
        clip->gotoAndStop(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GoToFrameCreating100Children)->Unit(benchmark::kMicrosecond);

// The built movie with the longest sound, and that sound's id.
struct LongestSound {
    rt::MoviePtr movie;
    std::string id;
    std::size_t samples = 0;
};

LongestSound longestBuiltSound() {
    LongestSound best;
    for (const char* dir : {ESCAPE_BINARY_DIR "/package", ESCAPE_BINARY_DIR "/server-movies"}) {
        std::error_code ec;
        for (auto& file : std::filesystem::directory_iterator(dir, ec)) {
            if (file.path().extension() != ".movie") continue;
            std::string error;
            rt::MoviePtr movie = rt::readMovieFile(file.path(), error);
            if (!movie) continue;
            for (auto& [id, symbol] : movie->symbols)
                if (auto* def = std::get_if<rt::SoundDef>(&symbol->def); def && rt::renderedSamples(*def) > best.samples)
                    best = {movie, id, rt::renderedSamples(*def)};
        }
    }
    return best;
}

void BM_FirstPlayOfLongestSound(benchmark::State& state) {
    const LongestSound longest = longestBuiltSound();
    if (!longest.movie) return state.SkipWithError("no built movie has a sound");
    auto& sounds = rt::SoundSystem::instance();
    auto& set = rt::MovieSet::instance();
    // Games opened for other benchmarks may hold the same recipe, which would keep its samples.
    const std::vector<rt::MoviePtr> others = set.movies();
    set.clear();
    for (auto _ : state) {
        state.PauseTiming();
        set.remove(longest.movie.get());  // its samples go with it
        set.add(longest.movie);
        state.ResumeTiming();
        auto channel = sounds.play(longest.id);
        if (!channel) state.SkipWithError("the sound did not play");
        state.PauseTiming();
        sounds.stopAll();
        state.ResumeTiming();
    }
    set.clear();
    for (auto it = others.rbegin(); it != others.rend(); ++it) set.add(*it);  // in their order
    state.counters["seconds"] = static_cast<double>(longest.samples) / rt::Pcm::kRate;
}
BENCHMARK(BM_FirstPlayOfLongestSound)->Unit(benchmark::kMillisecond);

}  // namespace

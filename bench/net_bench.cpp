// Download cost of a level movie from our content server on loopback, through the same
// HTTP client and loader the level selection uses. Target (with the movie's parse, which
// the movie reader adds): a 1 MB movie loaded and parsed in at most 50 ms.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/net/endpoints.h"
#include "platform/net/http.h"
#include "server/content_server.h"

namespace {

// Microseconds from the steady clock, which never runs backwards when the system time is set; both
// benchmarks hand this function to their HttpClient.
std::int64_t realUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Measures the transfer alone: the file served holds patterned bytes rather than a movie, and only
// the length of the body is checked.
void BM_DownloadMovie1MB(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        // The enclosing block closes the stream, so the whole megabyte is written out before the
        // server starts.
        std::ofstream out(dir / rt::endpoints::movieFileName(3), std::ios::binary);
        std::string bytes(1 << 20, '\0');
        // The factor is odd, so each run of 256 bytes holds every byte value once: i = 1 gives
        // 131, i = 2 gives 262, which is kept as 6.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131);
        out << bytes;
    }
    escape_server::ContentServer::Config config;
    config.moviesDir = dir;
    escape_server::ContentServer server(config);
    if (!server.start()) {
        state.SkipWithError("cannot start the content server");
        return;
    }
    rt::HttpClient client(realUs);
    const std::string url = rt::endpoints::movieUrl(server.baseUrl(), 3);
    for (auto _ : state) {
        std::size_t size = 0;
        bool failed = false;
        rt::HttpClient::Callbacks cb;
        // Both callbacks write to locals of this iteration, so the loop below must drain the
        // client before they go out of scope.
        cb.onComplete = [&](std::string body, int) { size = body.size(); };
        cb.onError = [&](std::string) { failed = true; };
        client.get(url, std::move(cb));
        // One pump per frame as the game does, each waiting at most a millisecond.
        while (client.active()) client.pump(1);
        // A short body counts as a failure too, and size stays 0 if onComplete never ran.
        if (failed || size != (1u << 20)) state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
    // The server reads from dir, so it is stopped before the folder is removed.
    server.stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DownloadMovie1MB)->Unit(benchmark::kMillisecond);

}  // namespace

#include "platform/movie/loader.h"
#include "platform/runtime/movie.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"

namespace {

// A level movie of n labelled boxes on a long timeline.
std::string boxesMovie(int n) {
    auto movie = std::make_shared<rt::Movie>();
    movie->name = "Escape3";
    rt::ClipDef main;
    main.frames = 200;
    for (int k = 0; k < n; ++k) {
        rt::ShapeDef shape;
        rt::Path p;
        p.width = 10 + k % 50;
        p.height = 10;
        // The unsigned product wraps at 32 bits and the mask keeps its low 24 as the colour: k = 1
        // gives 0x3779B1.
        p.fill = {true, static_cast<std::uint32_t>(k * 2654435761u) & 0xFFFFFF, 1};
        shape.paths.push_back(p);
        movie->add("shape" + std::to_string(k), shape);
        rt::Placement pl;
        pl.depth = k + 1;
        pl.symbol = "shape" + std::to_string(k);
        pl.name = "s" + std::to_string(k);
        // Each box lives on a single frame, spread over frames 1 to 200: k = 199 lands on frame
        // 200 and k = 200 is back on frame 1.
        pl.first = 1 + k % 200;
        pl.last = pl.first;
        rt::Keyframe key;
        key.frame = pl.first;
        key.matrix = rt::Matrix::translation(k % 1280, k % 800);
        pl.keys.push_back(key);
        main.placements.push_back(pl);
    }
    movie->add("main", main);
    movie->mainSymbol = "main";
    return rt::writeMovie(*movie);
}

// The smallest such movie of at least 1 MB.
std::string megabyteMovie() {
    int n = 1000;
    std::string bytes = boxesMovie(n);
    // Scales the count by the size of the first try: had 1000 boxes taken 200,000 bytes, this
    // would give 5243. The loop below makes up any shortfall, 50 boxes at a time.
    n = static_cast<int>(n * double(1 << 20) / bytes.size()) + 1;
    bytes = boxesMovie(n);
    while (bytes.size() < (1u << 20)) bytes = boxesMovie(n += 50);
    return bytes;
}

// The movie is built and written once before the loop, so its cost stays out of the timing.
void BM_LoadAndParseMovie1MBFromServer(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string bytes = megabyteMovie();
    // The temporary stream is destroyed, and the file closed, at the end of this statement.
    std::ofstream(dir / rt::endpoints::movieFileName(3), std::ios::binary) << bytes;
    escape_server::ContentServer::Config config;
    config.moviesDir = dir;
    escape_server::ContentServer server(config);
    if (!server.start()) {
        state.SkipWithError("cannot start the content server");
        return;
    }
    rt::Runtime runtime(1280, 800, 30);
    rt::HttpClient client(realUs);
    const std::string url = rt::endpoints::movieUrl(server.baseUrl(), 3);
    for (auto _ : state) {
        auto loader = rt::make<rt::Loader>(&client);
        bool done = false, failed = false;
        loader->addEventListener(rt::events::Complete, rt::Handler([&](rt::Event&) { done = true; }));
        loader->addEventListener(rt::events::IoError, rt::Handler([&](rt::Event&) { failed = true; }));
        loader->load(url);
        // Either event ends the wait; each round pumps the network, then moves the runtime on by
        // 1000 microseconds.
        while (!done && !failed) {
            client.pump(1);
            runtime.advanceBy(1000);
        }
        if (failed) state.SkipWithError("load failed");
        loader->unload();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    server.stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadAndParseMovie1MBFromServer)->Unit(benchmark::kMillisecond);

}  // namespace

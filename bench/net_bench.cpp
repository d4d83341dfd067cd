// Download cost of a level movie from our content server on loopback, through the same
// HTTP client and loader the level selection uses. Target (with the movie's parse, which
// the movie reader adds): a 1 MB movie loaded and parsed in at most 50 ms.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/endpoints.h"
#include "platform/http.h"
#include "server/content_server.h"

namespace {

std::int64_t realUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void BM_DownloadMovie1MB(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / rt::endpoints::movieFileName(3), std::ios::binary);
        std::string bytes(1 << 20, '\0');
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
        cb.onComplete = [&](std::string body, int) { size = body.size(); };
        cb.onError = [&](std::string) { failed = true; };
        client.get(url, std::move(cb));
        // One pump per frame as the game does, each waiting at most a millisecond.
        while (client.active()) client.pump(1);
        if (failed || size != (1u << 20)) state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
    server.stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DownloadMovie1MB)->Unit(benchmark::kMillisecond);

}  // namespace

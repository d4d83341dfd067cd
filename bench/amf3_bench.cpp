// Save-file costs: encoding and decoding store objects, and a whole save.
// Targets: a level store (34 slot records, 150 flags) encodes and decodes in
// at most 20 us each; a whole save (encode, write, flush, rename) in 2 ms.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "platform/storage/amf3.h"
#include "platform/storage/storage.h"

namespace {

// A level store as the game writes it at a save point.
amf3::ObjectPtr levelStore() {
    auto o = amf3::makeObject();
    o->set("saved", "saved");
    o->set("labelname", "main4");
    o->set("timeCount", 812);
    for (int n = 1; n <= 34; ++n) {
        auto slot = n <= 8 ? amf3::makeArray({true, true, n + 10, "i" + std::to_string(n + 10)}) : amf3::makeArray();
        o->set("inven" + std::to_string(n), slot);
    }
    for (int n = 1; n <= 150; ++n) o->set("isLevelFlag" + std::to_string(n), true);
    return o;
}

// A shell store of about 200 keys: booleans, integers, numbers and texts.
amf3::ObjectPtr typicalSave() {
    auto o = amf3::makeObject();
    o->set("data", amf3::makeObject());
    o->set("tcoin", 1250);
    o->set("isCoinAdded", true);
    o->set("numLastGiftOpenTime", 1712345678.0);
    for (int n = 1; n <= 60; ++n) o->set("isWalkthroughEnabled_level_id_" + std::to_string(n), n % 3 == 0);
    for (int n = 1; n <= 70; ++n) o->set("counter" + std::to_string(n), n * 37);
    for (int n = 1; n <= 66; ++n) o->set("label" + std::to_string(n), "zoom" + std::to_string(n % 12));
    return o;
}

void encodeBench(benchmark::State& state, amf3::ObjectPtr store) {
    const amf3::Value v(store);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out = amf3::encode(v);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void decodeBench(benchmark::State& state, amf3::ObjectPtr store) {
    const std::vector<uint8_t> in = amf3::encode(store);
    for (auto _ : state) {
        amf3::DecodeResult d = amf3::decode(in);
        if (!d) state.SkipWithError(d.error.c_str());
        benchmark::DoNotOptimize(d.value);
    }
}

void BM_Amf3EncodeLevelStore(benchmark::State& state) { encodeBench(state, levelStore()); }
void BM_Amf3DecodeLevelStore(benchmark::State& state) { decodeBench(state, levelStore()); }
void BM_Amf3EncodeTypicalSave(benchmark::State& state) { encodeBench(state, typicalSave()); }
void BM_Amf3DecodeTypicalSave(benchmark::State& state) { decodeBench(state, typicalSave()); }

void BM_Amf3RoundTripTypicalSave(benchmark::State& state) {
    const amf3::Value v(typicalSave());
    for (auto _ : state) {
        amf3::DecodeResult d = amf3::decode(amf3::encode(v));
        benchmark::DoNotOptimize(d.value);
    }
}

// A hostile save: one object giving the same name N times (by string reference). The
// decoder keeps one member; its time must grow with N, not N squared (target: N = 100,000
// within 20 ms; it took 15.6 s when every repeat was matched against the earlier ones).
void BM_Amf3DecodeRepeatedName(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> in = {0x0A, 0x0B, 0x01, 0x03, 'n', 0x04, 0x00};
    for (size_t i = 1; i < n; ++i) in.insert(in.end(), {0x00, 0x03});
    in.push_back(0x01);
    for (auto _ : state) {
        amf3::DecodeResult d = amf3::decode(in);
        if (!d) state.SkipWithError(d.error.c_str());
        benchmark::DoNotOptimize(d.value);
    }
    state.SetComplexityN(state.range(0));
}

// A whole save on this disk: encode, write a temporary file, flush, rename.
void BM_StorageSaveLevelStore(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir(tmpl);
    {
        rt::Storage storage(dir);
        const amf3::ObjectPtr store = levelStore();
        for (auto _ : state) {
            if (!storage.write("917Vantor1.conf", store)) state.SkipWithError(storage.lastError().c_str());
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_Amf3EncodeLevelStore);
BENCHMARK(BM_Amf3DecodeLevelStore);
BENCHMARK(BM_Amf3EncodeTypicalSave);
BENCHMARK(BM_Amf3DecodeTypicalSave);
BENCHMARK(BM_Amf3RoundTripTypicalSave);
BENCHMARK(BM_Amf3DecodeRepeatedName)
    ->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_StorageSaveLevelStore)->Unit(benchmark::kMicrosecond);

}  // namespace

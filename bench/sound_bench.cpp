// A press's sound on its way to the audio device: from the press's dispatch (the runtime's
// pointerDown, whose listener plays the click as the levels' buttons do) to the first buffer the
// mixer hands the device that carries the click's samples. The mixer is the window's
// (rt::sdl::MixerBackend) on SDL's dummy audio driver, which takes a buffer every buffer's time
// as a device does (SDL_AUDIODRIVER set outside, "disk" say, is kept). Between presses nothing
// sounds and the device rests, as in the idle window, so each press wakes it.
//
// Counters: the latency's median, 99th percentile and worst in ms, the frames of the buffers,
// and the buffers that came more than two buffers' time after the one before ("late": where
// a real device would have run dry) with the longest gap in ms.
#include <benchmark/benchmark.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sound/sound.h"

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

void BM_PressToDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string why;
    auto mixer = rt::sdl::MixerBackend::open(why);
    if (!mixer) {
        state.SkipWithError(("no audio device: " + why).c_str());
        return;
    }
    auto movie = std::make_shared<rt::Movie>();
    rt::SoundDef click;
    click.wave = rt::SoundDef::Wave::Square;
    click.notes = {{1200, 0.03}};
    movie->add("Esc_click", click);
    rt::MovieSet::instance().add(movie);
    auto& sounds = rt::SoundSystem::instance();
    sounds.setBackend(mixer);

    rt::Runtime runtime(1280, 800, 30);
    runtime.stage().addEventListener(rt::events::MouseDown,
                                     rt::Handler([&](rt::Event&) { sounds.play("Esc_click", 0, 0, 1); }));

    // Presses land anywhere in the device's period: a player's pace is not the audio thread's.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> phaseUs(0, 2 * rt::sdl::MixerBackend::kBufferFrames * 1'000'000 / rt::Pcm::kRate);
    std::vector<double> latencies;
    int unheard = 0;
    for (auto _ : state) {
        sounds.stopAll();
        mixer->pauseWhenQuiet();
        std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
        const auto pressed = Clock::now();
        runtime.pointerDown(10, 10);
        while (mixer->buffers().lastSounding < pressed && Clock::now() - pressed < std::chrono::seconds(1))
            std::this_thread::yield();
        const auto heard = mixer->buffers().lastSounding;
        runtime.pointerUp(10, 10);
        if (heard < pressed) {
            ++unheard;
            state.SetIterationTime(1);
            continue;
        }
        const double s = std::chrono::duration<double>(heard - pressed).count();
        state.SetIterationTime(s);
        latencies.push_back(s * 1000);
    }
    sounds.stopAll();
    const rt::sdl::MixerBackend::Buffers b = mixer->buffers();
    state.counters["p50_ms"] = percentile(latencies, 0.5);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["worst_ms"] = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
    state.counters["frames"] = b.frames;
    state.counters["late"] = static_cast<double>(b.late);
    state.counters["longest_gap_ms"] = b.worstGapMs;
    state.counters["unheard"] = unheard;

    sounds.setBackend(nullptr);
    rt::MovieSet::instance().remove(movie.get());
}
BENCHMARK(BM_PressToDevice)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace

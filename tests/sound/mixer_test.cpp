// The SDL_mixer backend on SDL's dummy audio device (mixes in real time, plays nowhere).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/runtime/movie.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sound/sound.h"

namespace rt::sdl {
namespace {

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        backend = MixerBackend::open(why);
        if (!backend) GTEST_SKIP() << "no dummy audio device: " << why;
        SoundDef d;
        d.notes = {{440, 5.0}};  // longer than any test runs
        pcm = std::make_shared<const Pcm>(synthesize(d));
    }
    void TearDown() override { backend.reset(); }

    static int playing() { return Mix_Playing(-1); }
    // The state of the one audio device open (SDL numbers them from 2).
    static SDL_AudioStatus device() {
        for (SDL_AudioDeviceID id = 2; id <= 32; ++id)
            if (auto s = SDL_GetAudioDeviceStatus(id); s != SDL_AUDIO_STOPPED) return s;
        return SDL_AUDIO_STOPPED;
    }

    std::shared_ptr<MixerBackend> backend;
    std::shared_ptr<const Pcm> pcm;
};

TEST_F(Mixer, VoicesStartStopAndStopAll) {
    backend->start(1, "a", pcm, 0, 1, 1);
    backend->start(2, "b", pcm, 1000, kLoopForever, 0.5);
    backend->start(3, "c", pcm, 0, 3, 0);
    EXPECT_EQ(playing(), 3);
    backend->setVolume(2, 0.25);
    backend->stop(2);
    EXPECT_EQ(playing(), 2);
    backend->stop(2);   // already stopped
    backend->stop(99);  // never started
    EXPECT_EQ(playing(), 2);
    backend->stopAll();
    EXPECT_EQ(playing(), 0);
}

// The mixer's chunk of a sound lives while its samples are held elsewhere (the sound
// system's cache, a channel) or still play: a level's sounds go with its movie.
TEST_F(Mixer, ChunksOfSamplesNobodyElseHoldsGoOnceTheyAreQuiet) {
    auto other = std::make_shared<const Pcm>(*pcm);
    std::weak_ptr<const Pcm> watched = other;
    backend->start(1, "kept", pcm, 0, 1, 1);
    backend->start(2, "released", other, 0, kLoopForever, 1);
    backend->start(3, "released later", other, 1000, 1, 1);
    EXPECT_EQ(backend->chunks(), 3u);
    other.reset();
    backend->samplesReleased();
    EXPECT_EQ(backend->chunks(), 3u) << "they still play";
    EXPECT_FALSE(watched.expired());
    backend->stop(2);
    backend->stop(3);
    backend->samplesReleased();
    EXPECT_EQ(backend->chunks(), 1u);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(playing(), 1) << "the sound whose samples are held plays on";
    backend->stopAll();
    EXPECT_EQ(backend->chunks(), 1u) << "still held by the caller";
    pcm.reset();
    backend->stopAll();
    EXPECT_EQ(backend->chunks(), 0u);
}

TEST_F(Mixer, StoppingAnEndedVoiceSparesTheNextOnItsChannel) {
    backend->start(1, "old", pcm, 0, 1, 1);
    Mix_HaltChannel(-1);  // as if it had played to its end
    backend->start(2, "new", pcm, 0, 1, 1);  // takes the freed channel
    backend->stop(1);
    EXPECT_EQ(playing(), 1);
}

TEST_F(Mixer, NothingToPlayStartsNothing) {
    auto empty = std::make_shared<const Pcm>();
    backend->start(1, "empty", empty, 0, kLoopForever, 1);
    backend->start(2, "past the end", pcm, pcm->samples.size(), kLoopForever, 1);
    backend->start(3, "no samples", nullptr, 0, 1, 1);
    EXPECT_EQ(playing(), 0);
}

// Nothing sounds: the device rests (no mixing); any start wakes it before the mixer gets
// the sound, and it rests again only once every channel has ended or been stopped.
TEST_F(Mixer, DeviceRestsWhileNothingSounds) {
    EXPECT_EQ(device(), SDL_AUDIO_PAUSED);  // opened with nothing to play
    backend->start(1, "a", pcm, 0, 1, 1);
    EXPECT_EQ(device(), SDL_AUDIO_PLAYING);
    backend->start(2, "b", pcm, 0, kLoopForever, 1);
    backend->stop(1);
    backend->pauseWhenQuiet();
    EXPECT_EQ(device(), SDL_AUDIO_PLAYING);  // the loop still sounds
    backend->stop(2);
    backend->pauseWhenQuiet();
    EXPECT_EQ(device(), SDL_AUDIO_PAUSED);
    backend->start(3, "c", pcm, 0, 1, 1);
    EXPECT_EQ(device(), SDL_AUDIO_PLAYING);
    EXPECT_EQ(playing(), 1);
    Mix_HaltChannel(-1);  // as if it had played to its end
    backend->pauseWhenQuiet();
    EXPECT_EQ(device(), SDL_AUDIO_PAUSED);
    // A start the mixer refuses (nothing to play) leaves it resting.
    backend->start(4, "empty", std::make_shared<const Pcm>(), 0, 1, 1);
    EXPECT_EQ(device(), SDL_AUDIO_PAUSED);
}

// The device is asked for the buffer the backend names, and gets it: a sound waits at most one
// such buffer. (How long it waits is bench/sound_bench.cpp's figure.)
TEST_F(Mixer, BuffersAreTheNamedSize) {
    backend->start(1, "a", pcm, 0, 1, 1);
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->buffers().mixed < 3 && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
    const MixerBackend::Buffers b = backend->buffers();
    ASSERT_GE(b.mixed, 3u) << "the dummy device took no buffers";
    EXPECT_EQ(b.frames, MixerBackend::kBufferFrames);
    EXPECT_GT(b.lastSounding.time_since_epoch().count(), 0) << "no buffer carried the sound";
}

TEST_F(Mixer, SoundSystemPlaysThroughIt) {
    auto movie = std::make_shared<Movie>();
    SoundDef d;
    d.notes = {{330, 5.0}};
    movie->add("Esc_soundBg1", d);
    MovieSet::instance().add(movie);
    SoundSystem::instance().setBackend(backend);
    auto music = SoundSystem::instance().play("Esc_soundBg1", 0, kLoopForever, 1);
    ASSERT_TRUE(music);
    EXPECT_EQ(playing(), 1);
    music->setVolume(0);
    SoundSystem::instance().stopAll();
    EXPECT_EQ(playing(), 0);
    SoundSystem::instance().setBackend(nullptr);
    MovieSet::instance().remove(movie.get());
}

}  // namespace
}  // namespace rt::sdl

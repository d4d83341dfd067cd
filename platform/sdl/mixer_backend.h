// The sound backend of the window host: SDL_mixer on the machine's audio device. Runs on
// the event thread; SDL_mixer mixes on its own audio thread.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/sound.h"

namespace rt::sdl {

class MixerBackend : public SoundBackend {
public:
    // The frames of each buffer the mixer fills, asked of SDL as they are: a sound started by a
    // press goes out with the next buffer, so it waits at most one buffer's time (5.8 ms at
    // 44.1 kHz; 1024 frames were 23.2 ms).
    static constexpr int kBufferFrames = 256;

    // What the audio thread has handed the device since the backend opened.
    struct Buffers {
        std::uint64_t mixed = 0;
        int frames = 0;  // of the latest buffer
        // Buffers that came more than two buffers' time after the one before (the first after
        // a pause aside): where a real device would have run dry.
        std::uint64_t late = 0;
        double worstGapMs = 0;
        std::chrono::steady_clock::time_point lastSounding;  // the latest with a sample not 0
    };
    Buffers buffers() const;

    // Opens the default audio device. Null, with the reason in `why`, when there is none.
    static std::shared_ptr<MixerBackend> open(std::string& why);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    void start(int voice, const std::string& name, const std::shared_ptr<const Pcm>& pcm,
               std::size_t startSample, int plays, double volume) override;
    void setVolume(int voice, double volume) override;
    void stop(int voice) override;
    void stopAll() override;
    void samplesReleased() override;
    std::size_t chunks() const { return chunks_.size(); }

    // While no channel plays, the device is paused: the audio thread then only feeds the
    // device silence, without running the mixer. Called by the window's loop on the event
    // thread; a sound started later resumes the device before it is handed to the mixer, so
    // it starts with the next buffer as it would have.
    void pauseWhenQuiet();
    bool paused() const { return paused_; }

private:
    MixerBackend() = default;
    static void afterMix(void* self, Uint8* stream, int bytes);  // on the audio thread
    Mix_Chunk* chunk(const std::shared_ptr<const Pcm>& pcm, std::size_t startSample);
    int channelOf(int voice) const;
    // Frees the chunks of samples nobody else holds that no channel plays.
    void freeUnheldChunks();

    // Chunks point into the samples, which the map keeps alive as long as the chunks.
    struct Held {
        std::shared_ptr<const Pcm> pcm;
        Mix_Chunk* chunk;
    };
    std::map<std::pair<const Pcm*, std::size_t>, Held> chunks_;
    // The voice each mixer channel was last given. Only the event thread writes it, so a
    // channel that ended and was handed to a newer voice is never stopped for the old one.
    std::vector<int> voiceOnChannel_;
    bool warnedFull_ = false;
    SDL_AudioDeviceID device_ = 0;  // the mixer's device; 0: unknown, never paused
    bool paused_ = false;

    // Written by the audio thread (times in steady-clock nanoseconds), read by anyone.
    std::atomic<std::uint64_t> mixed_{0}, late_{0};
    std::atomic<int> frames_{0};
    std::atomic<std::int64_t> lastBufferNs_{0}, worstGapNs_{0}, lastSoundingNs_{0};
    std::atomic<bool> resumed_{true};  // the next gap is the pause's, not lateness
};

}  // namespace rt::sdl

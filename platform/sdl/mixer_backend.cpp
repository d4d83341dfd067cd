#include "platform/sdl/mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace rt::sdl {

namespace {
constexpr int kChannels = 32;  // sounds that can be heard at once
static_assert(MixerBackend::kBufferFrames * 1000 < 12 * Pcm::kRate, "a press's sound must be out within 12 ms");

using Clock = std::chrono::steady_clock;
std::int64_t nanoseconds(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

int mixerVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// SDL_mixer does not say which device it opened; it is the one device of this process that
// plays (SDL numbers opened devices from 2). None or more than one: 0, and the device is
// left running.
SDL_AudioDeviceID mixerDevice() {
    constexpr SDL_AudioDeviceID kFirst = 2, kLast = 32;
    SDL_AudioDeviceID found = 0;
    for (SDL_AudioDeviceID id = kFirst; id <= kLast; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_PLAYING) continue;
        if (found) return 0;
        found = id;
    }
    return found;
}
}  // namespace

std::shared_ptr<MixerBackend> MixerBackend::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so our mono 16-bit samples
    // go to the mixer as they are.
    if (Mix_OpenAudioDevice(Pcm::kRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<MixerBackend> backend(new MixerBackend());
    Mix_SetPostMix(&MixerBackend::afterMix, backend.get());
    backend->voiceOnChannel_.assign(Mix_AllocateChannels(kChannels), 0);
    backend->device_ = mixerDevice();
    backend->pauseWhenQuiet();
    return backend;
}

MixerBackend::~MixerBackend() {
    Mix_SetPostMix(nullptr, nullptr);
    const Buffers b = buffers();
    trace::line("audio: " + std::to_string(b.mixed) + " buffers of " + std::to_string(b.frames) + " frames, " +
                std::to_string(b.late) + " late (the longest gap " + std::to_string(std::lround(b.worstGapMs)) +
                " ms)");
    Mix_HaltChannel(-1);
    for (auto& [key, held] : chunks_) Mix_FreeChunk(held.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::afterMix(void* self, Uint8* stream, int bytes) {
    auto& b = *static_cast<MixerBackend*>(self);
    const std::int64_t now = nanoseconds(Clock::now());
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t));  // mono
    const std::int64_t last = b.lastBufferNs_.exchange(now);
    if (!b.resumed_.exchange(false) && last) {
        const std::int64_t gap = now - last;
        if (gap > std::int64_t{2} * frames * 1'000'000'000 / Pcm::kRate) ++b.late_;
        if (gap > b.worstGapNs_) b.worstGapNs_ = gap;
    }
    b.frames_ = frames;
    ++b.mixed_;
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    if (std::any_of(samples, samples + frames, [](std::int16_t v) { return v != 0; })) b.lastSoundingNs_ = now;
}

MixerBackend::Buffers MixerBackend::buffers() const {
    Buffers b;
    b.mixed = mixed_;
    b.frames = frames_;
    b.late = late_;
    b.worstGapMs = static_cast<double>(worstGapNs_) / 1e6;
    b.lastSounding = Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(lastSoundingNs_)));
    return b;
}

Mix_Chunk* MixerBackend::chunk(const std::shared_ptr<const Pcm>& pcm, std::size_t startSample) {
    auto key = std::make_pair(pcm.get(), startSample);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second.chunk;
    // The mixer only reads the samples; QuickLoad wants a writable pointer all the same.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm->samples.data() + startSample));
    auto length = static_cast<Uint32>((pcm->samples.size() - startSample) * sizeof(std::int16_t));
    Mix_Chunk* c = Mix_QuickLoad_RAW(bytes, length);
    if (c) chunks_[key] = {pcm, c};
    return c;
}

void MixerBackend::start(int voice, const std::string& name, const std::shared_ptr<const Pcm>& pcm,
                         std::size_t startSample, int plays, double volume) {
    // An empty chunk told to loop would keep the mixer spinning: nothing to hear anyway.
    if (!pcm || startSample >= pcm->samples.size()) return;
    Mix_Chunk* c = chunk(pcm, startSample);
    if (!c) return;
    if (paused_) {
        resumed_ = true;
        SDL_PauseAudioDevice(device_, 0);
        paused_ = false;
    }
    int repeats = plays >= kLoopForever ? -1 : std::max(0, plays - 1);
    int channel = Mix_PlayChannel(-1, c, repeats);
    if (channel < 0 || channel >= static_cast<int>(voiceOnChannel_.size())) {
        if (!warnedFull_) trace::line("sound \"" + name + "\" not heard: all mixer channels busy");
        warnedFull_ = true;
        return;
    }
    Mix_Volume(channel, mixerVolume(volume));
    voiceOnChannel_[channel] = voice;
}

int MixerBackend::channelOf(int voice) const {
    auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
    return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
}

void MixerBackend::setVolume(int voice, double volume) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void MixerBackend::stop(int voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voiceOnChannel_[channel] = 0;
}

void MixerBackend::pauseWhenQuiet() {
    // A channel counts as playing until the mixer has put its last samples in a buffer; that
    // buffer still goes to the device, so pausing now cuts nothing off.
    if (paused_ || !device_ || Mix_Playing(-1) > 0) return;
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
}

void MixerBackend::stopAll() {
    Mix_HaltChannel(-1);
    std::fill(voiceOnChannel_.begin(), voiceOnChannel_.end(), 0);
    freeUnheldChunks();
}

void MixerBackend::samplesReleased() { freeUnheldChunks(); }

// A level's samples would otherwise stay here for the process after its movie went.
void MixerBackend::freeUnheldChunks() {
    // Samples may have several chunks (one per start point), each holding them.
    std::map<const Pcm*, long> ownHolds;
    for (auto& [key, held] : chunks_) ++ownHolds[held.pcm.get()];
    std::map<const Pcm*, bool> quiet;
    for (auto& [key, held] : chunks_) quiet.try_emplace(held.pcm.get(), true);
    int channels = static_cast<int>(voiceOnChannel_.size());
    for (int c = 0; c < channels; ++c) {
        if (!Mix_Playing(c)) continue;
        for (auto& [key, held] : chunks_)
            if (Mix_GetChunk(c) == held.chunk) quiet[held.pcm.get()] = false;
    }
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        const Pcm* samples = it->second.pcm.get();
        if (it->second.pcm.use_count() > ownHolds[samples] || !quiet[samples]) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
    }
}

}  // namespace rt::sdl

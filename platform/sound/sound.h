// Sound: library sounds played by linkage name, each playback a channel with its own
// volume. The samples are synthesized from the movies' short recipes (SoundDef), once per
// recipe, at its first play. Where the samples go is the backend's business: the recording backend (tests,
// the headless driver, a machine without audio) keeps a log of the calls; the window host
// puts in the SDL_mixer one. Channel ends follow the runtime's clock, whatever the backend,
// so a script sees "soundComplete" at the same moment in the window and headless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/symbol.h"

namespace rt {

class Movie;

namespace events {
inline constexpr const char* SoundComplete = "soundComplete";
}

// A loop count this large (the largest 32-bit signed integer) plays without end.
inline constexpr int kLoopForever = 2147483647;

// 16-bit signed mono samples at 44.1 kHz.
struct Pcm {
    static constexpr int kRate = 44100;
    std::vector<std::int16_t> samples;
    double durationMs() const { return samples.size() * 1000.0 / kRate; }
};

// Renders a recipe. The same recipe gives the same samples on every run (the noise comes
// from a fixed seed). Unusable parts of a recipe (negative or absurd lengths, frequencies
// that are not numbers) are rests or are left out; a sound is cut at kMaxSoundSeconds.
inline constexpr double kMaxSoundSeconds = 60;
Pcm synthesize(const SoundDef& def);
// How many samples synthesize gives for the recipe, without rendering them.
std::size_t renderedSamples(const SoundDef& def);

// Where the samples are played. Voice ids are chosen by the sound system and name one
// playback in the other calls. `plays` counts whole plays (kLoopForever: endless), each
// from `startSample`.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void start(int voice, const std::string& name, const std::shared_ptr<const Pcm>& pcm,
                       std::size_t startSample, int plays, double volume) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void stopAll() = 0;
    // The sound system forgot samples (their movie left): what the backend made of samples
    // that only it still holds goes, unless it still plays.
    virtual void samplesReleased() {}
};

// Plays nothing and remembers what it was asked (the latest kKeep calls).
class RecordingBackend : public SoundBackend {
public:
    struct Call {
        enum class Kind { Play, Volume, Stop, StopAll } kind;
        std::string name;  // empty for StopAll
        int plays = 0;
        double volume = 0;
        double startMs = 0;
    };
    static constexpr std::size_t kKeep = 1000;

    void start(int voice, const std::string& name, const std::shared_ptr<const Pcm>& pcm,
               std::size_t startSample, int plays, double volume) override;
    void setVolume(int voice, double volume) override;
    void stop(int voice) override;
    void stopAll() override;

    std::vector<Call> calls() const { return {calls_.begin(), calls_.end()}; }
    void clear() { calls_.clear(); }

private:
    void record(Call c);
    std::deque<Call> calls_;
    std::map<int, std::string> names_;  // voices not yet stopped
};

class SoundSystem;

// One playback of a sound. It sends "soundComplete" when its last play ends (never for an
// endless loop, nor after stop()).
class SoundChannel : public Object {
public:
    SoundChannel(std::string name, int voice, int plays, double volume);

    const std::string& name() const { return name_; }
    int plays() const { return plays_; }
    double volume() const { return volume_; }
    bool playing() const { return playing_; }
    // Takes effect at once on the playing sound; 0 silences it, 1 is full volume.
    void setVolume(double v);
    void stop();

private:
    friend class SoundSystem;
    std::string name_;
    int voice_;
    int plays_;
    double volume_;
    bool playing_ = true;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

class SoundSystem {
public:
    static SoundSystem& instance();

    // Plays the library sound with this linkage name, found in the loaded movies (the most
    // recent first, so a shown level's own sound wins). `loops` is the number of plays (0
    // and 1 both play once; kLoopForever without end). Null, with a trace line, when no
    // movie has the sound. The channel lives while it plays, whether the caller keeps it.
    SoundChannelPtr play(const std::string& linkageName, double startMs = 0, int loops = 0,
                         double volume = 1);
    // Stops every playing channel (none sends "soundComplete").
    void stopAll();

    std::vector<SoundChannelPtr> playing() const { return playing_; }
    // No channel plays (by the runtime's clock: the device may still sound a last buffer).
    bool quiet() const { return playing_.empty(); }

    // The samples of a recipe, synthesized at the first request and kept.
    std::shared_ptr<const Pcm> samples(const SoundDef& def);
    // Forgets the samples of every recipe no movie in `kept` has (a playing channel keeps its
    // own), so an unloaded or replaced movie gives its rendered sounds back.
    void releaseUnused(const std::vector<std::shared_ptr<Movie>>& kept);
    // The bytes of samples kept for later plays.
    std::size_t cachedBytes() const;

    // Null puts back a fresh recording backend. Playing channels are stopped first.
    void setBackend(std::shared_ptr<SoundBackend> backend);
    SoundBackend& backend() { return *backend_; }
    // The recording backend when that is the one in use, else null.
    RecordingBackend* recording() { return dynamic_cast<RecordingBackend*>(backend_.get()); }

private:
    SoundSystem();
    friend class SoundChannel;
    void stopChannel(SoundChannel& c);
    void setChannelVolume(SoundChannel& c, double v);
    void finished(SoundChannel& c);
    void scheduleEnd(const SoundChannelPtr& c, double ms);
    void forget(const SoundChannel* c);

    std::shared_ptr<SoundBackend> backend_;
    std::vector<SoundChannelPtr> playing_;
    std::map<std::string, std::shared_ptr<const Pcm>> cache_;  // by recipe
    int nextVoice_ = 1;
};

}  // namespace rt

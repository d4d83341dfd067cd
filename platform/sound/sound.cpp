#include "platform/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <set>
#include <utility>

#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"

namespace rt {

namespace {

double clampVolume(double v) {
    if (!std::isfinite(v)) return v > 0 ? 1 : 0;  // +inf: full; -inf and NaN: silent
    return std::clamp(v, 0.0, 1.0);
}

double orZero(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

// A small fixed-seed generator, so noise is the same on every run.
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483647.5 - 1.0;
    }
};

// A sample index as a double: exact (a note has far fewer than 2^53 samples), and through a
// signed type, which converts in one instruction.
inline double asDouble(std::size_t i) { return static_cast<double>(static_cast<std::int64_t>(i)); }

// The phase of sample i of a note, in [0, 1). The same value as std::fmod(i * hz / rate, 1)
// (the phase is never negative, and the fraction of a double is exact), without the call.
inline double phaseAt(std::size_t i, double hz) {
    double turns = asDouble(i) * hz / Pcm::kRate;
    return turns - static_cast<double>(static_cast<std::int64_t>(turns));
}

template <SoundDef::Wave W>
double wave(double phase) {
    if constexpr (W == SoundDef::Wave::Sine) return std::sin(2 * std::numbers::pi * phase);
    else if constexpr (W == SoundDef::Wave::Square) return phase < 0.5 ? 1 : -1;
    else if constexpr (W == SoundDef::Wave::Triangle) return 4 * std::abs(phase - 0.5) - 1;
    else return 2 * phase - 1;  // saw
}

// Rises over `attack` samples from 0 and falls over the last `release` to 0, so notes
// start and end without a click. Both shrink together on a note too short for them.
struct Envelope {
    double attack, release;
    std::size_t length;
    Envelope(double attackSeconds, double releaseSeconds, std::size_t n) : length(n) {
        attack = orZero(attackSeconds) * Pcm::kRate;
        release = orZero(releaseSeconds) * Pcm::kRate;
        if (attack + release > static_cast<double>(n) && attack + release > 0) {
            double k = n / (attack + release);
            attack *= k;
            release *= k;
        }
    }
    // Between the slopes both quotients are at least 1, so the level is exactly 1 without
    // dividing.
    double at(std::size_t i) const {
        double e = 1;
        const double rise = asDouble(i);
        const double fall = asDouble(length - 1 - i);
        if (attack > 0 && rise < attack) e = std::min(e, rise / attack);
        if (release > 0 && fall < release) e = std::min(e, fall / release);
        return std::max(e, 0.0);
    }
    // The samples [from, to) between the slopes, where at() is exactly 1: an integer k is at
    // least a real r exactly when it is at least ceil(r).
    std::pair<std::size_t, std::size_t> flat() const {
        auto samples = [this](double slope) {
            return slope > 0 ? std::min(length, static_cast<std::size_t>(std::ceil(slope))) : std::size_t{0};
        };
        std::size_t from = samples(attack), to = length - samples(release);
        return from < to ? std::pair{from, to} : std::pair{length, length};
    }
};

// std::lround for the finite values a sample can take (|x| <= 32767), without the call.
inline double roundHalfAway(double x) {
    double whole = static_cast<double>(static_cast<std::int64_t>(x));
    double fraction = x - whole;  // exact
    if (fraction >= 0.5) return whole + 1;
    if (fraction <= -0.5) return whole - 1;
    return whole;
}

inline std::int16_t sampleOf(double v) { return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0)); }

// One loop per wave, so the wave's choice is made once per note rather than per sample.
template <SoundDef::Wave W>
void renderTone(double hz, const Envelope& env, double gain, std::size_t n, std::int16_t* out) {
    auto put = [&](std::size_t i, double level) {
        out[i] = sampleOf(roundHalfAway(wave<W>(phaseAt(i, hz)) * level * gain));
    };
    auto [from, to] = env.flat();
    std::size_t i = 0;
    for (; i < from; ++i) put(i, env.at(i));
    for (; i < to; ++i) put(i, 1.0);
    for (; i < n; ++i) put(i, env.at(i));
}

// Noise changes value twice per period of the note, which gives it a pitch of sorts:
// low notes rumble (a door), high ones hiss (a slide).
void renderNoise(double hz, const Envelope& env, double gain, std::size_t n, Noise& noise, std::int16_t* out) {
    auto hold = static_cast<std::size_t>(std::max(1.0, Pcm::kRate / (2 * hz)));
    double held = 0;
    std::size_t left = 0;  // samples until the next value
    for (std::size_t i = 0; i < n; ++i) {
        if (left == 0) {
            held = noise.next();
            left = hold;
        }
        --left;
        out[i] = sampleOf(roundHalfAway(held * env.at(i) * gain));
    }
}

void renderNote(const SoundDef& def, const SoundDef::Note& note, std::size_t n, Noise& noise, std::int16_t* out) {
    double hz = std::isfinite(note.hz) ? std::min(note.hz, Pcm::kRate / 2.0) : 0;
    if (hz <= 0) {
        std::fill_n(out, n, std::int16_t{0});  // a rest
        return;
    }
    Envelope env(def.attack, def.release, n);
    double gain = clampVolume(def.volume) * 32767;
    switch (def.wave) {
        case SoundDef::Wave::Sine: return renderTone<SoundDef::Wave::Sine>(hz, env, gain, n, out);
        case SoundDef::Wave::Square: return renderTone<SoundDef::Wave::Square>(hz, env, gain, n, out);
        case SoundDef::Wave::Triangle: return renderTone<SoundDef::Wave::Triangle>(hz, env, gain, n, out);
        case SoundDef::Wave::Saw: return renderTone<SoundDef::Wave::Saw>(hz, env, gain, n, out);
        case SoundDef::Wave::Noise: return renderNoise(hz, env, gain, n, noise, out);
    }
    std::fill_n(out, n, std::int16_t{0});  // not a wave this game knows: silence
}

// The recipe's exact contents: two movies may give the same name to different sounds.
std::string recipeKey(const SoundDef& def) {
    std::string key;
    auto put = [&key](const void* p, std::size_t n) { key.append(static_cast<const char*>(p), n); };
    int w = static_cast<int>(def.wave);
    put(&w, sizeof w);
    put(&def.volume, sizeof def.volume);
    put(&def.attack, sizeof def.attack);
    put(&def.release, sizeof def.release);
    for (auto& n : def.notes) {
        put(&n.hz, sizeof n.hz);
        put(&n.seconds, sizeof n.seconds);
    }
    return key;
}

}  // namespace

namespace {

constexpr auto kMaxSamples = static_cast<std::size_t>(kMaxSoundSeconds * Pcm::kRate);

// The samples of a note when `room` are left before the cut.
std::size_t noteSamples(const SoundDef::Note& note, std::size_t room) {
    double seconds = orZero(note.seconds);
    return static_cast<std::size_t>(std::round(std::min(seconds * Pcm::kRate, double(room))));
}

}  // namespace

Pcm synthesize(const SoundDef& def) {
    Pcm pcm;
    Noise noise;
    pcm.samples.resize(renderedSamples(def));
    std::size_t at = 0;
    for (auto& note : def.notes) {
        std::size_t room = kMaxSamples - at;
        if (room == 0) {
            trace::line("sound recipe longer than " + std::to_string(int(kMaxSoundSeconds)) + " s: cut");
            break;
        }
        std::size_t n = noteSamples(note, room);
        renderNote(def, note, n, noise, pcm.samples.data() + at);
        at += n;
    }
    return pcm;
}

std::size_t renderedSamples(const SoundDef& def) {
    std::size_t total = 0;
    for (auto& note : def.notes) total += noteSamples(note, kMaxSamples - total);
    return total;
}

// ---- recording backend ---------------------------------------------------------------

void RecordingBackend::record(Call c) {
    calls_.push_back(std::move(c));
    if (calls_.size() > kKeep) calls_.pop_front();
}

void RecordingBackend::start(int voice, const std::string& name, const std::shared_ptr<const Pcm>&,
                             std::size_t startSample, int plays, double volume) {
    names_[voice] = name;
    record({Call::Kind::Play, name, plays, volume, startSample * 1000.0 / Pcm::kRate});
}

void RecordingBackend::setVolume(int voice, double volume) {
    auto it = names_.find(voice);
    record({Call::Kind::Volume, it == names_.end() ? "" : it->second, 0, volume, 0});
}

void RecordingBackend::stop(int voice) {
    auto it = names_.find(voice);
    if (it == names_.end()) return;
    record({Call::Kind::Stop, it->second, 0, 0, 0});
    names_.erase(it);
}

void RecordingBackend::stopAll() {
    names_.clear();
    record({Call::Kind::StopAll, "", 0, 0, 0});
}

// ---- channels ------------------------------------------------------------------------

SoundChannel::SoundChannel(std::string name, int voice, int plays, double volume)
    : name_(std::move(name)), voice_(voice), plays_(plays), volume_(volume) {}

void SoundChannel::setVolume(double v) { SoundSystem::instance().setChannelVolume(*this, v); }

void SoundChannel::stop() { SoundSystem::instance().stopChannel(*this); }

// ---- the system ----------------------------------------------------------------------

SoundSystem::SoundSystem() : backend_(std::make_shared<RecordingBackend>()) {}

SoundSystem& SoundSystem::instance() {
    static SoundSystem system;
    return system;
}

SoundChannelPtr SoundSystem::play(const std::string& linkageName, double startMs, int loops, double volume) {
    const SoundDef* def = MovieSet::instance().sound(linkageName);
    if (!def) {
        trace::line("no sound \"" + linkageName + "\"");
        return nullptr;
    }
    auto pcm = samples(*def);
    int plays = loops >= kLoopForever ? kLoopForever : std::max(1, loops);
    double v = clampVolume(volume);
    auto startSample = std::min(pcm->samples.size(),
                                static_cast<std::size_t>(orZero(startMs) * Pcm::kRate / 1000));
    auto channel = std::make_shared<SoundChannel>(linkageName, nextVoice_++, plays, v);
    playing_.push_back(channel);
    backend_->start(channel->voice_, linkageName, pcm, startSample, plays, v);
    if (plays != kLoopForever)
        scheduleEnd(channel, (pcm->samples.size() - startSample) * 1000.0 / Pcm::kRate * plays);
    return channel;
}

void SoundSystem::scheduleEnd(const SoundChannelPtr& c, double ms) {
    // Without a runtime there is no clock to end on; the channel plays until stopped.
    Runtime* runtime = Runtime::current();
    if (!runtime) return;
    std::weak_ptr<SoundChannel> weak = c;
    runtime->setTimeout([weak] {
        if (auto channel = weak.lock()) SoundSystem::instance().finished(*channel);
    }, ms);
}

void SoundSystem::finished(SoundChannel& c) {
    if (!c.playing_) return;  // stopped before its end
    auto keep = c.self<SoundChannel>();
    c.playing_ = false;
    forget(&c);
    Event e(events::SoundComplete);
    c.dispatchEvent(e);
}

void SoundSystem::forget(const SoundChannel* c) {
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [c](auto& p) { return p.get() == c; }),
                   playing_.end());
}

void SoundSystem::stopChannel(SoundChannel& c) {
    if (!c.playing_) return;
    auto keep = c.self<SoundChannel>();
    c.playing_ = false;
    forget(&c);
    backend_->stop(c.voice_);
}

void SoundSystem::setChannelVolume(SoundChannel& c, double v) {
    c.volume_ = clampVolume(v);
    if (c.playing_) backend_->setVolume(c.voice_, c.volume_);
}

void SoundSystem::stopAll() {
    auto stopped = std::move(playing_);
    playing_.clear();
    for (auto& c : stopped) c->playing_ = false;
    backend_->stopAll();
}

std::shared_ptr<const Pcm> SoundSystem::samples(const SoundDef& def) {
    auto& slot = cache_[recipeKey(def)];
    if (!slot) slot = std::make_shared<const Pcm>(synthesize(def));
    return slot;
}

void SoundSystem::releaseUnused(const std::vector<std::shared_ptr<Movie>>& kept) {
    std::set<std::string> used;
    for (auto& movie : kept)
        for (auto& [id, symbol] : movie->symbols)
            if (auto* def = std::get_if<SoundDef>(&symbol->def)) used.insert(recipeKey(*def));
    std::erase_if(cache_, [&used](auto& entry) { return !used.count(entry.first); });
    backend_->samplesReleased();
}

std::size_t SoundSystem::cachedBytes() const {
    std::size_t bytes = 0;
    for (auto& [key, pcm] : cache_) bytes += pcm->samples.size() * sizeof(std::int16_t);
    return bytes;
}

void SoundSystem::setBackend(std::shared_ptr<SoundBackend> backend) {
    stopAll();
    backend_ = backend ? std::move(backend) : std::make_shared<RecordingBackend>();
}

}  // namespace rt

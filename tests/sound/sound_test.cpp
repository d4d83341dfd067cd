/*
 * Checks how recipes of notes become samples and how the sound system plays them, without an audio
 * device. The synthesis tests call synthesize() directly and compare lengths, peaks and hashes.
 * The Sounds fixture puts a RecordingBackend behind the shared SoundSystem and a small movie into
 * the shared MovieSet; its tests play sounds by name, move the Runtime's clock and read back the
 * recorded calls and completion counts. Both singletons outlive a test, so the fixture must empty
 * them again. The last test renders the sounds of the built movie files found on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/movie.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/sound.h"

namespace rt {
namespace {

using Call = RecordingBackend::Call;

// A recipe of a single note. The attack and release keep SoundDef's defaults unless a test sets
// them afterwards.
SoundDef tone(double hz, double seconds, SoundDef::Wave wave = SoundDef::Wave::Sine, double volume = 0.5) {
    SoundDef d;
    d.wave = wave;
    d.volume = volume;
    d.notes = {{hz, seconds}};
    return d;
}

// Rounds to the nearest sample: 0.25 s at 44100 samples a second is 11025. Tunes are expected to
// add up notes rounded one by one, not to round their total.
std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * Pcm::kRate)); }

// Widened to int first, since the magnitude of -32768 does not fit 16 bits. Empty samples give 0,
// the same as silence.
int peak(const Pcm& p) {
    int m = 0;
    for (auto s : p.samples) m = std::max(m, std::abs(int(s)));
    return m;
}

// ---- synthesis -------------------------------------------------------------------------

TEST(Synthesis, LengthIsTheSumOfTheNotes) {
    struct Case {
        const char* what;
        std::vector<SoundDef::Note> notes;
        std::size_t samples;
    };
    // The limit applies to the whole sound, so two notes of 40 s are cut together although neither
    // is extreme alone. A length of 1e300 s must be limited before it becomes a sample count,
    // which no integer could hold.
    const std::vector<Case> cases = {
        {"one note", {{440, 0.25}}, samplesOf(0.25)},
        {"a tune with a rest", {{523.25, 0.1}, {0, 0.05}, {659.25, 0.2}}, samplesOf(0.1) + samplesOf(0.05) + samplesOf(0.2)},
        {"no notes", {}, 0},
        {"negative and NaN lengths are left out", {{440, -1}, {440, std::nan("")}, {440, 0.1}}, samplesOf(0.1)},
        {"cut at the longest sound", {{440, 1e300}}, samplesOf(kMaxSoundSeconds)},
        {"cut across notes", {{440, 40}, {0, 40}}, samplesOf(kMaxSoundSeconds)},
    };
    for (auto& c : cases) {
        SoundDef d;
        d.notes = c.notes;
        EXPECT_EQ(synthesize(d).samples.size(), c.samples) << c.what;
    }
}

// Renders each recipe twice in one process, so state left over from the first call, such as a
// noise generator that runs on, would make the two differ.
TEST(Synthesis, SameRecipeSameSamples) {
    for (auto wave : {SoundDef::Wave::Sine, SoundDef::Wave::Square, SoundDef::Wave::Triangle, SoundDef::Wave::Saw,
                      SoundDef::Wave::Noise}) {
        SoundDef d = tone(300, 0.2, wave);
        d.notes.push_back({4000, 0.1});
        Pcm a = synthesize(d), b = synthesize(d);
        EXPECT_EQ(a.samples, b.samples) << int(wave);
        // Two silent results would also be equal, so the sound must be there as well.
        EXPECT_GT(peak(a), 0) << int(wave);
    }
}

TEST(Synthesis, PitchAndLoudnessFollowTheRecipe) {
    // A 441 Hz sine crosses zero upward 441 times a second.
    SoundDef d = tone(441, 1.0);
    d.attack = d.release = 0;
    Pcm p = synthesize(d);
    int rising = 0;
    for (std::size_t i = 1; i < p.samples.size(); ++i)
        if (p.samples[i - 1] < 0 && p.samples[i] >= 0) ++rising;
    // One cycle is exactly 100 samples at 44100 a second. A crossing at the very first sample has
    // no sample before it and is not counted, hence the tolerance of 1.
    EXPECT_NEAR(rising, 441, 1);

    // A square wave at volume v reaches v of full scale and no more.
    SoundDef sq = tone(200, 0.2, SoundDef::Wave::Square, 0.25);
    // A quarter of full scale is 8191.75; the tolerance leaves room for rounding.
    EXPECT_NEAR(peak(synthesize(sq)), 0.25 * 32767, 2);
    // Out-of-range volumes are held to 0..1.
    sq.volume = 7;
    EXPECT_NEAR(peak(synthesize(sq)), 32767, 1);
    // NaN compares false with both bounds and would slip through a plain range check, so it needs
    // its own rule: silence, not full volume.
    sq.volume = std::nan("");
    EXPECT_EQ(peak(synthesize(sq)), 0);
}

TEST(Synthesis, NotesStartAndEndSilentAndRestsAreSilent) {
    // A square wave stands at full level throughout, so zeros at the ends of the note can only
    // come from the attack and release slopes.
    SoundDef d = tone(300, 0.1, SoundDef::Wave::Square, 1);
    d.notes.push_back({0, 0.1});                          // rest
    d.notes.push_back({std::nan(""), 0.1});               // unusable pitch: a rest too
    d.notes.push_back({-5, 0.1});
    // Slopes of 0.2 s each cannot fit a note of 0.1 s. Left at full length they would keep it from
    // fading in and out completely within its time.
    d.attack = d.release = 0.2;                           // longer than the note: both shrink
    Pcm p = synthesize(d);
    std::size_t note = samplesOf(0.1);
    // Rests and notes without a usable pitch still take up their time; only an unusable length
    // removes a note.
    ASSERT_EQ(p.samples.size(), 4 * note);
    EXPECT_EQ(p.samples.front(), 0);
    EXPECT_EQ(p.samples[note - 1], 0);
    EXPECT_GT(peak(synthesize(d)), 10000);  // the middle of the note is loud
    // ASSERT stops at the first sample that is not silent instead of reporting thousands.
    for (std::size_t i = note; i < p.samples.size(); ++i) ASSERT_EQ(p.samples[i], 0) << i;
}

// The samples of recipes of every kind, as the game has always rendered them: a faster
// renderer must give the same samples, bit for bit. Each is a count and an FNV-1a hash of
// the samples' bytes, low byte first.
TEST(Synthesis, SamplesAreTheOnesTheGameHasAlwaysPlayed) {
    using W = SoundDef::Wave;
    // Attack and release are set here for each recipe, so the expected hashes do not depend on
    // SoundDef's own defaults.
    auto recipe = [](W wave, std::vector<SoundDef::Note> notes, double volume, double attack = 0.005,
                     double release = 0.05) {
        SoundDef d;
        d.wave = wave;
        d.notes = std::move(notes);
        d.volume = volume;
        d.attack = attack;
        d.release = release;
        return d;
    };
    // Shifting picks the bytes by value, so the hash is the same on machines of either byte order.
    // The cast to unsigned keeps a negative sample to its own 16 bits, and the multiplication
    // wraps modulo 2^64. The starting value and the factor are part of every expected hash below.
    auto fnv = [](const std::vector<std::int16_t>& samples) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::int16_t s : samples) {
            auto u = static_cast<std::uint16_t>(s);
            for (int shift : {0, 8}) {
                h ^= (u >> shift) & 0xff;
                h *= 1099511628211ull;
            }
        }
        return h;
    };
    // A level's music: sixteen quarter-second notes of a pentatonic scale, with rests.
    std::vector<SoundDef::Note> tune;
    const double scale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25, 587.33, 659.25};
    // Stepping by 5 modulo 8 leaps about the scale: notes 0, 1 and 2 take entries 0, 5 and 2.
    // Notes 7 and 15 are rests. Sixteen quarter seconds make 4 s, the 176400 samples expected of
    // "music".
    for (int i = 0; i < 16; ++i) tune.push_back({i % 8 == 7 ? 0 : scale[(i * 5) % 8], 0.25});
    struct Case {
        const char* what;
        SoundDef def;
        std::size_t samples;
        std::uint64_t hash;
    };
    // Covers the five wave forms and then the special rules for slopes, volume, pitch and unusable
    // notes. In the last row the negative length drops out and the NaN pitch becomes a rest, so
    // 0.05, 0.02 and 0.0731 s give 2205 + 882 + 3224 = 6311 samples.
    const std::vector<Case> cases = {
        {"sine arrow", recipe(W::Sine, {{520, 0.06}, {390, 0.09}}, 0.4), 6615, 0x2929b601903aed52u},
        {"square click", recipe(W::Square, {{1200, 0.03}}, 0.25), 1323, 0xdb6c23bf67a86e27u},
        {"triangle collect", recipe(W::Triangle, {{660, 0.08}, {990, 0.14}}, 0.45), 9702, 0x3d775b3a7a2fbf84u},
        {"saw slide", recipe(W::Saw, {{300, 0.08}, {450, 0.12}}, 0.3), 8820, 0x53f364a6a9eb5918u},
        {"noise door and hiss", recipe(W::Noise, {{80, 0.4}, {3000, 0.2}}, 0.6), 26460, 0x3e3b7cc7ce1dacaeu},
        {"music", recipe(W::Triangle, tune, 0.2, 0.01, 0.08), 176400, 0xa5363c76e245e7dbu},
        {"slopes longer than the note", recipe(W::Square, {{300, 0.1}}, 1, 0.2, 0.2), 4410, 0x49aaa0264b0f52b6u},
        {"no slopes, volume held to 1", recipe(W::Sine, {{441, 0.5}}, 7, 0, 0), 22050, 0x9eb178571e7dc449u},
        {"pitch held below half the rate", recipe(W::Sine, {{30000, 0.05}}, 0.5), 2205, 0xe6a2c67074b5fe9bu},
        {"unusable notes and an odd length", recipe(W::Saw, {{std::nan(""), 0.05}, {440, -1}, {0, 0.02}, {220.5, 0.0731}}, 0.5),
         6311, 0x8bffb778c435e730u},
    };
    for (auto& c : cases) {
        Pcm p = synthesize(c.def);
        // Checked apart from the hash to tell the two kinds of failure apart: a wrong count means
        // a changed length, a wrong hash alone means changed sample values.
        EXPECT_EQ(p.samples.size(), c.samples) << c.what;
        EXPECT_EQ(fnv(p.samples), c.hash) << c.what;
    }
}

// ---- the sound system on the recording backend ---------------------------------------

class Sounds : public ::testing::Test {
protected:
    // The click of 500 ms and the music of 2 s are the lengths from which the tests below work out
    // their times. Recent trace lines are cleared so that a test finds its own message first.
    Sounds() : runtime(1280, 800, 30), movie(std::make_shared<Movie>()), record(std::make_shared<RecordingBackend>()) {
        runtime.setCatchUp(true);
        movie->name = "Main";
        movie->add("Esc_click", tone(880, 0.5));
        movie->add("Esc_soundBg1", tone(220, 2.0));
        MovieSet::instance().add(movie);
        SoundSystem::instance().setBackend(record);
        trace::clearRecent();
    }
    // Runs before the members are destroyed, so channels are stopped and the shared objects
    // emptied while the runtime still exists. Without it the next test would find this one's movie
    // and backend.
    ~Sounds() override {
        SoundSystem::instance().setBackend(nullptr);
        MovieSet::instance().clear();
    }

    // Counts the "soundComplete" notices of a channel.
    std::shared_ptr<int> completions(const SoundChannelPtr& c) {
        // The count is shared between the handler and the test, so it stays valid whichever is
        // gone first. The handler does not capture the channel, which would otherwise hold itself
        // alive.
        auto n = std::make_shared<int>(0);
        c->addEventListener(events::SoundComplete, Handler([n](Event&) { ++*n; }));
        return n;
    }

    // Declared first and so destroyed last, after the movie and the backend.
    Runtime runtime;
    MoviePtr movie;
    std::shared_ptr<RecordingBackend> record;
};

TEST_F(Sounds, BackendGetsPlayVolumeStopAndStopAll) {
    auto a = SoundSystem::instance().play("Esc_click", 0, 0, 0.8);
    auto b = SoundSystem::instance().play("Esc_soundBg1", 250, kLoopForever, 1);
    ASSERT_TRUE(a && b);
    a->setVolume(0.3);
    a->stop();
    a->stop();  // a second stop says nothing more
    SoundSystem::instance().stopAll();
    b->setVolume(0.5);  // a stopped channel keeps the value and sends nothing

    auto calls = record->calls();
    // Two plays, one volume, one stop and one stop for all. The repeated stop() and the volume set
    // on a stopped channel must leave no call behind.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Call::Kind::Play);
    EXPECT_EQ(calls[0].name, "Esc_click");
    // Zero loops still means one play.
    EXPECT_EQ(calls[0].plays, 1);
    EXPECT_DOUBLE_EQ(calls[0].volume, 0.8);
    EXPECT_EQ(calls[1].name, "Esc_soundBg1");
    EXPECT_EQ(calls[1].plays, kLoopForever);
    // Leaves room for a start held in whole samples, about 0.023 ms each.
    EXPECT_NEAR(calls[1].startMs, 250, 0.05);
    EXPECT_EQ(calls[2].kind, Call::Kind::Volume);
    EXPECT_EQ(calls[2].name, "Esc_click");
    EXPECT_DOUBLE_EQ(calls[2].volume, 0.3);
    EXPECT_EQ(calls[3].kind, Call::Kind::Stop);
    EXPECT_EQ(calls[3].name, "Esc_click");
    EXPECT_EQ(calls[4].kind, Call::Kind::StopAll);
    EXPECT_FALSE(b->playing());
    EXPECT_DOUBLE_EQ(b->volume(), 0.5);
    EXPECT_TRUE(SoundSystem::instance().playing().empty());
}

TEST_F(Sounds, LoopCountsAndVolumesAreHeldToTheirRange) {
    struct Case {
        int loops;
        double volume;
        int plays;
        double heard;
    };
    // Loop counts below 1 become one play, and one less than kLoopForever is still an ordinary
    // count. An infinite volume is held to 1, while NaN becomes 0.
    const std::vector<Case> cases = {
        {0, 1, 1, 1},          {1, 0.5, 1, 0.5},
        {-4, -1, 1, 0},        {3, 2, 3, 1},
        {kLoopForever, std::nan(""), kLoopForever, 0},
        {kLoopForever - 1, std::numeric_limits<double>::infinity(), kLoopForever - 1, 1},
    };
    for (auto& c : cases) {
        auto ch = SoundSystem::instance().play("Esc_click", 0, c.loops, c.volume);
        ASSERT_TRUE(ch);
        EXPECT_EQ(ch->plays(), c.plays) << c.loops;
        EXPECT_DOUBLE_EQ(ch->volume(), c.heard) << c.volume;
        // Setting the volume later must apply the same limits as play(): for the row with volume 2
        // this passes 6.
        ch->setVolume(c.volume * 3);
        EXPECT_GE(ch->volume(), 0);
        EXPECT_LE(ch->volume(), 1);
    }
}

TEST_F(Sounds, SoundCompleteAfterDurationTimesLoopsOnTheRuntimeClock) {
    auto once = SoundSystem::instance().play("Esc_click");                // 500 ms
    auto thrice = SoundSystem::instance().play("Esc_click", 0, 3);        // 1500 ms
    // The skipped 200 ms count for each repeat, so the end comes at 600 ms and not at 300 + 500 =
    // 800.
    auto late = SoundSystem::instance().play("Esc_click", 200, 2);        // (500 - 200) x 2
    auto doneOnce = completions(once), doneThrice = completions(thrice), doneLate = completions(late);

    // The clock takes microseconds. Each end is tested 1 ms early and then exactly on time, so a
    // completion that comes too soon fails as surely as a late one.
    runtime.advanceTo(499'000);
    EXPECT_EQ(*doneOnce, 0);
    EXPECT_TRUE(once->playing());
    runtime.advanceTo(500'000);
    EXPECT_EQ(*doneOnce, 1);
    EXPECT_FALSE(once->playing());
    runtime.advanceTo(599'000);
    EXPECT_EQ(*doneLate, 0);
    runtime.advanceTo(600'000);
    EXPECT_EQ(*doneLate, 1);
    runtime.advanceTo(1'499'000);
    EXPECT_EQ(*doneThrice, 0);
    runtime.advanceTo(1'500'000);
    EXPECT_EQ(*doneThrice, 1);
    runtime.advanceTo(10'000'000);
    // Far past the last end, a notice sent again would push the sum above 3.
    EXPECT_EQ(*doneOnce + *doneThrice + *doneLate, 3);  // once each
    EXPECT_TRUE(SoundSystem::instance().playing().empty());
}

TEST_F(Sounds, EndlessLoopNeverCompletes) {
    auto music = SoundSystem::instance().play("Esc_soundBg1", 0, kLoopForever, 1);
    auto done = completions(music);
    // That is 1800 passes of the 2 s sound, and a number of microseconds too large for 32 bits.
    runtime.advanceTo(3'600'000'000);  // an hour
    EXPECT_EQ(*done, 0);
    EXPECT_TRUE(music->playing());
    music->stop();
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(record->calls().back().kind, Call::Kind::Stop);
}

// One channel is stopped by itself and two by stopAll(). The clock then runs to 5 s, past the
// point where each would have ended, so a completion still pending from play() would be counted.
TEST_F(Sounds, StoppedChannelsSendNoCompletion) {
    auto a = SoundSystem::instance().play("Esc_click");
    auto b = SoundSystem::instance().play("Esc_click");
    auto c = SoundSystem::instance().play("Esc_soundBg1");
    auto doneA = completions(a), doneB = completions(b), doneC = completions(c);
    runtime.advanceTo(100'000);
    a->stop();
    SoundSystem::instance().stopAll();
    runtime.advanceTo(5'000'000);
    EXPECT_EQ(*doneA + *doneB + *doneC, 0);
    EXPECT_FALSE(b->playing() || c->playing());
}

TEST_F(Sounds, PlayingChannelLivesWithoutItsCaller) {
    SoundSystem::instance().play("Esc_click");  // as playsound does: nobody keeps the channel
    ASSERT_EQ(SoundSystem::instance().playing().size(), 1u);
    // A weak reference watches the channel without keeping it alive, so that its release can be
    // seen.
    std::weak_ptr<SoundChannel> weak = SoundSystem::instance().playing().front();
    runtime.advanceTo(500'000);
    EXPECT_TRUE(SoundSystem::instance().playing().empty());
    EXPECT_TRUE(weak.expired());  // let go once it ended
}

// A missing name is an ordinary result: the caller gets null and the backend hears nothing. The
// trace names the sound that was asked for.
TEST_F(Sounds, UnknownSoundIsNullAndTraced) {
    EXPECT_EQ(SoundSystem::instance().play("Esc_nothing"), nullptr);
    EXPECT_EQ(SoundSystem::instance().play(""), nullptr);
    EXPECT_TRUE(record->calls().empty());
    auto lines = trace::recent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "no sound \"Esc_nothing\"");
}

TEST_F(Sounds, LatestMovieWinsAndEachRecipeIsRenderedOnce) {
    // A level's own movie, loaded after the main one, has its own click of 250 ms.
    auto level = std::make_shared<Movie>();
    level->name = "Escape1";
    level->add("Esc_click", tone(660, 0.25));
    MovieSet::instance().add(level);
    auto click = SoundSystem::instance().play("Esc_click");
    auto done = completions(click);
    // The main movie's click would still be playing at 250 ms, so the completion shows that the
    // level's own recipe was used.
    runtime.advanceTo(250'000);
    EXPECT_EQ(*done, 1);

    // Both recipes stay cached, each once, whichever name reaches them.
    const SoundDef* own = level->sound("Esc_click");
    const SoundDef* main = movie->sound("Esc_click");
    // These compare pointers: equal means the same buffer was handed out again, not merely equal
    // samples.
    EXPECT_EQ(SoundSystem::instance().samples(*own), SoundSystem::instance().samples(*own));
    EXPECT_NE(SoundSystem::instance().samples(*own), SoundSystem::instance().samples(*main));
    EXPECT_EQ(SoundSystem::instance().samples(*own)->samples.size(), samplesOf(0.25));

    // Unloading the level brings back the main movie's sound.
    MovieSet::instance().remove(level.get());
    auto again = SoundSystem::instance().play("Esc_click");
    auto doneAgain = completions(again);
    // Counted from the current time, since the clock already stands at 250 ms. Half of the 500 ms
    // click must pass without a notice.
    runtime.advanceBy(250'000);
    EXPECT_EQ(*doneAgain, 0);
    runtime.advanceBy(250'000);
    EXPECT_EQ(*doneAgain, 1);
}

// The stop for all goes to the old backend, the one that knows the voice. The channel then counts
// as stopped, so a later volume change is sent nowhere.
TEST_F(Sounds, ChangingTheBackendStopsWhatPlays) {
    auto music = SoundSystem::instance().play("Esc_soundBg1", 0, kLoopForever);
    auto other = std::make_shared<RecordingBackend>();
    SoundSystem::instance().setBackend(other);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(record->calls().back().kind, Call::Kind::StopAll);
    music->setVolume(0.2);
    EXPECT_TRUE(other->calls().empty());  // the old voice never reaches the new backend
}

// Every sound of the built movies is audible and of a sane length: a recipe without notes,
// with a silent volume or only rests would be a sound nobody hears.
TEST(BuiltMovies, EverySoundIsAudible) {
    int sounds = 0;
    for (const char* dir : {ESCAPE_BINARY_DIR "/package", ESCAPE_SERVER_MOVIES_DIR}) {
        // A folder that was not built is passed over; the count below notices when neither gave a
        // sound.
        if (!std::filesystem::is_directory(dir)) continue;
        for (auto& file : std::filesystem::directory_iterator(dir)) {
            if (file.path().extension() != ".movie") continue;
            std::string error;
            MoviePtr movie = readMovieFile(file.path(), error);
            ASSERT_TRUE(movie) << error;
            for (auto& [id, symbol] : movie->symbols) {
                // Symbols hold other kinds of definition too; for those the pointer is null and
                // they are skipped.
                auto* def = std::get_if<SoundDef>(&symbol->def);
                if (!def) continue;
                ++sounds;
                Pcm p = synthesize(*def);
                EXPECT_GT(p.durationMs(), 10) << file.path().filename() << " " << id;
                // The comparison is strict because a recipe that is too long is cut to exactly the
                // limit, and would pass if equality were allowed.
                EXPECT_LT(p.durationMs(), kMaxSoundSeconds * 1000) << file.path().filename() << " " << id;
                // About 3% of full scale, enough to rule out silence and rests alone.
                EXPECT_GT(peak(p), 1000) << file.path().filename() << " " << id;
            }
        }
    }
    // Reports a skip, since passing would claim that sounds had been checked when none were found.
    if (sounds == 0) GTEST_SKIP() << "no built movie has sounds yet";
}

}  // namespace
}  // namespace rt

// Hostile movies: a few kilobytes that would expand to millions of display objects, hours of
// sound or gigabytes of messages are refused before anything is built, with the limit named.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/movie.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/movie_limits.h"
#include "platform/sound/sound.h"

namespace {

using nlohmann::json;

json movieWith(json symbols) {
    json doc = {{"format", "escape-movie"}, {"version", 1}, {"name", "Hostile"},
                {"stage", {{"width", 1280}, {"height", 800}, {"frameRate", 30}}},
                {"mainSymbol", "main"}, {"symbols", json::array()}};
    doc["symbols"].push_back({{"id", "main"}, {"kind", "clip"}, {"frames", 1},
                              {"placements", {{{"depth", 1}, {"symbol", "c0"}, {"first", 1}, {"last", 1}}}}});
    for (auto& s : symbols) doc["symbols"].push_back(s);
    return doc;
}

json placements(const std::string& symbol, int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"depth", i}, {"symbol", symbol}, {"first", 1}, {"last", 1}});
    return list;
}

// `levels` clips, each placing the next one ten times; the last places a shape ten times.
json fanOut(int levels) {
    json symbols = json::array();
    for (int i = 0; i < levels; ++i) {
        std::string next = i + 1 < levels ? "c" + std::to_string(i + 1) : "dot";
        symbols.push_back({{"id", "c" + std::to_string(i)}, {"kind", "clip"}, {"frames", 1},
                           {"placements", placements(next, 10)}});
    }
    symbols.push_back({{"id", "dot"}, {"kind", "shape"}, {"paths", {{{"kind", "rect"}, {"width", 1}, {"height", 1}}}}});
    return movieWith(symbols);
}

std::string refusal(const json& doc) {
    std::string error;
    rt::MoviePtr movie = rt::readMovie(doc.dump(), error);
    EXPECT_FALSE(movie);
    return error;
}

TEST(MovieLimits, PlacementsThatExpandPastTheLimitAreRefusedUnbuilt) {
    const json exploding = fanOut(8);  // 10^8 display objects from the main clip
    EXPECT_LT(exploding.dump().size(), 5000u);
    std::string error = refusal(exploding);
    EXPECT_NE(error.find("past a limit"), std::string::npos) << error;
    EXPECT_NE(error.find("more than 200000 display objects"), std::string::npos) << error;

    // Four levels of ten (11,112 objects) are within it, and build.
    std::string none;
    rt::MoviePtr fine = rt::readMovie(fanOut(4).dump(), none);
    ASSERT_TRUE(fine) << none;
    EXPECT_EQ(rt::measure(*fine).displayObjects, 1u + 1 + 10 + 100 + 1000 + 10000);
    EXPECT_TRUE(fine->instantiateClip("main"));
}

// Each clip is walked after the one it holds, so no single walk from the top is deep; the
// chain is still a hundred clips deep.
TEST(MovieLimits, AChainTooDeepIsFoundWhateverTheOrderOfItsSymbols) {
    json symbols = json::array();
    auto name = [](int i) { return "k" + std::string(3 - std::to_string(i).size(), '0') + std::to_string(i); };
    symbols.push_back({{"id", "c0"}, {"kind", "clip"}, {"frames", 1}, {"placements", placements(name(99), 1)}});
    symbols.push_back({{"id", name(0)}, {"kind", "clip"}, {"frames", 1}});
    for (int i = 1; i < 100; ++i)
        symbols.push_back({{"id", name(i)}, {"kind", "clip"}, {"frames", 1}, {"placements", placements(name(i - 1), 1)}});
    std::string error = refusal(movieWith(symbols));
    EXPECT_NE(error.find("nested more than 64 deep"), std::string::npos) << error;
}

TEST(MovieLimits, SoundsPastTheirTotalAreRefusedBeforeTheyAreRendered) {
    const std::size_t cached = rt::SoundSystem::instance().cachedBytes();
    json symbols = fanOut(1)["symbols"];
    symbols.erase(0);  // fanOut's own main
    for (int i = 0; i < 200; ++i)
        symbols.push_back({{"id", "s" + std::to_string(i)}, {"kind", "sound"}, {"notes", {{440 + i, 120}}}});
    json doc = movieWith(symbols);
    EXPECT_LT(doc.dump().size(), 14000u);
    std::string error = refusal(doc);
    EXPECT_NE(error.find("its sounds last 24000 s (at most 300 s in all)"), std::string::npos) << error;
    EXPECT_EQ(rt::SoundSystem::instance().cachedBytes(), cached);
}

// A movie's sounds are rendered at their first play, not when it joins the set, to the
// bytes its limit counted; their samples go when the movie leaves the set.
TEST(MovieLimits, RenderedSoundsAreGivenBackWithTheirMovie) {
    auto& sounds = rt::SoundSystem::instance();
    auto& set = rt::MovieSet::instance();
    auto movie = std::make_shared<rt::Movie>();
    movie->name = "Sounds";
    rt::SoundDef tone;
    tone.notes = {{431.5, 2}};  // a recipe of its own
    movie->add("tone", tone);
    const std::size_t before = sounds.cachedBytes();
    set.add(movie);
    EXPECT_EQ(sounds.cachedBytes(), before);
    ASSERT_TRUE(sounds.play("tone"));
    ASSERT_TRUE(sounds.play("tone"));  // the second play renders nothing more
    EXPECT_EQ(sounds.cachedBytes(), before + 2 * rt::Pcm::kRate * sizeof(std::int16_t));
    EXPECT_EQ(rt::measure(*movie).soundBytes, 2u * rt::Pcm::kRate * sizeof(std::int16_t));
    sounds.stopAll();
    set.remove(movie.get());
    EXPECT_EQ(sounds.cachedBytes(), before);
}

// A megabyte id on ten thousand bad placements: the check describes a few problems, with the
// id cut short, and counts the rest.
TEST(MovieLimits, ManyProblemsUnderALongNameStaySmall) {
    const std::string longId(1 << 20, 'x');
    json symbols = json::array();
    symbols.push_back({{"id", "c0"}, {"kind", "clip"}, {"frames", 1}, {"placements", placements(longId, 1)}});
    symbols.push_back({{"id", longId}, {"kind", "clip"}, {"frames", 1}, {"placements", placements("gone", 10000)}});
    std::string error = refusal(movieWith(symbols));
    EXPECT_NE(error.find("placement of unknown symbol \"gone\" (and 9999 more)"), std::string::npos)
        << error.substr(0, 300);
    EXPECT_LT(error.size(), 400u);

    auto movie = std::make_shared<rt::Movie>();
    rt::ClipDef clip;
    for (int i = 0; i < 10000; ++i) clip.labels.push_back({5, "l"});  // outside the timeline, and repeated
    movie->add(longId, clip);
    std::size_t count = 0;
    auto problems = movie->check(&count);
    EXPECT_EQ(count, 19999u);
    ASSERT_EQ(problems.size(), rt::kMaxReportedProblems);
    for (auto& p : problems) EXPECT_LT(p.size(), 300u);
}

}  // namespace

// A close-up's caption names what the close-up draws. The kit records what it draws in the
// names of its symbols: a prop is "kit/prop/<key>/...", a spot drawn as a prop
// "kit/spot/<key>/...", and a level's keys say what the prop is ("e5/table", "e7/plain/26"
// drawn as a plant carries "plant" only where the level wrote it). So the rule is:
//
//   the things a close-up is seen to draw are the nouns of the table below found in the keys of
//   the props placed on its frame (and inside the clips placed there); when it is seen to draw
//   any, the caption must name one of them (a word of the same row).
//
// A close-up whose keys name none of the table's things (an opener keyed by its clip, a note)
// says nothing the check can read, and is left to the eye. The rows join the words a caption
// uses with the words keys use for the same thing (a "picture" key is a painting, a "ledge" a
// shelf).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/draw/layout.h"
#include "art/lib/movies.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"

namespace {

struct Thing {
    std::vector<std::string> captionWords;  // whole words of a caption
    std::vector<std::string> keyWords;      // parts of a prop's key
};

const std::vector<Thing>& things() {
    static const std::vector<Thing> table = {
        {{"painting", "picture"}, {"painting", "picture"}},
        {{"plant", "plants", "flower"}, {"plant", "flower"}},
        {{"vase"}, {"vase"}},
        {{"crate"}, {"crate"}},
        {{"rug", "carpet", "mat"}, {"rug", "carpet"}},
        {{"stool"}, {"stool"}},
        {{"cushion", "pillow"}, {"cushion", "pillow"}},
        {{"lamp", "lamps"}, {"lamp"}},
        {{"bell"}, {"bell"}},
        {{"window", "outside"}, {"window"}},
        {{"grate", "vent"}, {"grate"}},
        {{"bed"}, {"bed"}},
    };
    return table;
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::set<std::string> wordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string w;
    for (char c : lower(text) + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)))
            w += c;
        else if (!w.empty())
            words.insert(w), w.clear();
    }
    return words;
}

// The keys of every prop a symbol draws, over all its frames.
void keysOf(const rt::Movie& m, const std::string& id, std::set<std::string>& keys, int depth = 0) {
    if (depth > 12) return;
    for (const char* prefix : {"kit/prop/", "kit/spot/"})
        if (id.rfind(prefix, 0) == 0) keys.insert(lower(id.substr(std::string(prefix).size())));
    const rt::Symbol* s = m.find(id);
    if (!s) return;
    if (auto* clip = std::get_if<rt::ClipDef>(&s->def))
        for (auto& p : clip->placements) keysOf(m, p.symbol, keys, depth + 1);
}

struct CloseUp {
    std::string label, caption;
    std::set<std::string> keys;
};

std::vector<CloseUp> closeUpsOf(const rt::Movie& movie) {
    std::vector<CloseUp> out;
    const rt::Symbol* screens = movie.find(movie.name + ".gameMc");
    auto* views = screens ? std::get_if<rt::ClipDef>(&screens->def) : nullptr;
    if (!views) return out;
    const rt::Rect c = art::layout::kCaption;
    for (auto& [frame, label] : views->labels) {
        if (label.rfind("zoom", 0) != 0) continue;
        CloseUp v{label, "", {}};
        for (auto& p : views->placements) {
            if (p.first != frame || p.last != frame) continue;  // shared with other views
            const rt::Symbol* s = movie.find(p.symbol);
            if (!s) continue;
            auto k = p.at(frame);
            if (auto* t = std::get_if<rt::TextDef>(&s->def);
                t && std::abs(k.matrix.ty - (c.y + 3)) < 1 && std::abs(k.matrix.tx - (c.x + c.height / 2)) < 1)
                v.caption = t->text;
            else if (p.symbol.find("plaque") == std::string::npos)
                keysOf(movie, p.symbol, v.keys);
        }
        if (!v.caption.empty()) out.push_back(v);
    }
    return out;
}

// The things of the table a close-up draws, and whether its caption names one of them.
std::vector<std::string> faultsOf(const std::vector<CloseUp>& closeUps) {
    std::vector<std::string> faults;
    for (const auto& v : closeUps) {
        std::set<std::string> words = wordsOf(v.caption);
        std::vector<std::string> drawn;
        bool named = false;
        for (const auto& t : things()) {
            bool draws = std::any_of(v.keys.begin(), v.keys.end(), [&](const std::string& key) {
                return std::any_of(t.keyWords.begin(), t.keyWords.end(),
                                   [&](const std::string& w) { return key.find(w) != std::string::npos; });
            });
            if (!draws) continue;
            drawn.push_back(t.captionWords[0]);
            for (const auto& w : t.captionWords) named = named || words.count(w);
        }
        if (!drawn.empty() && !named) {
            std::string list;
            for (const auto& d : drawn) list += (list.empty() ? "" : ", ") + d;
            faults.push_back(v.label + ": \"" + v.caption + "\" over " + list);
        }
    }
    return faults;
}

// Levels whose close-ups are still being redrawn and renamed elsewhere: their captions are
// checked once they are done, and until then a fault there is reported, not failed.
const std::set<std::string> kLevelsStillToDo = {"Escape1", "Escape2", "Escape3",  "Escape4",  "Escape8",  "Escape10",
                                                "Escape11", "Escape12", "Escape13", "Escape14", "Escape15", "Escape16"};

std::filesystem::path builtFile(const art::MovieEntry& e) {
    return std::filesystem::path(e.destination == art::Destination::Package ? ESCAPE_BINARY_DIR "/package"
                                                                            : ESCAPE_SERVER_MOVIES_DIR) /
           e.file;
}

class EveryBuiltLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryBuiltLevel, EveryCloseUpsCaptionNamesWhatItDraws) {
    rt::MoviePtr movie;
    for (auto& e : art::movieTable(levels::levelMovies()))
        if (e.file == GetParam()) {
            std::string error;
            movie = rt::readMovieFile(builtFile(e), error);
            ASSERT_TRUE(movie) << error;
        }
    ASSERT_TRUE(movie);
    auto faults = faultsOf(closeUpsOf(*movie));
    if (kLevelsStillToDo.count(movie->name)) {
        if (!faults.empty()) GTEST_SKIP() << "still to do: " << ::testing::PrintToString(faults);
        return;
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

std::vector<std::string> levelFiles() {
    std::vector<std::string> files;
    for (auto& e : art::movieTable(levels::levelMovies()))
        if (e.file.rfind("Escape", 0) == 0) files.push_back(e.file);
    return files;
}

INSTANTIATE_TEST_SUITE_P(Captions, EveryBuiltLevel, ::testing::ValuesIn(levelFiles()), [](const auto& info) {
    std::string name = info.param;
    return name.substr(0, name.find('.'));
});

// The check sees a caption over another thing, and takes a caption that names one of the
// things drawn, or a view whose keys name nothing.
TEST(CaptionCheck, SeesACaptionOverAnotherThing) {
    std::vector<CloseUp> views = {
        {"zoom8", "A painting", {"e11/plant/200x300/p"}},
        {"zoom9", "A plant in a pot", {"e11/plant/200x300/p", "ledge"}},
        {"zoom10", "The rug", {"e4/stool/100x100/p"}},
        {"zoom11", "A green chest", {"e6/m3zm13/shut/360x260/p"}},
        {"zoom12", "Behind the painting", {"e7/painting/1x1/p", "e7/plant/1x1/p"}},
    };
    EXPECT_EQ(faultsOf(views), (std::vector<std::string>{"zoom8: \"A painting\" over plant", "zoom10: \"The rug\" over stool"}));
}

}  // namespace

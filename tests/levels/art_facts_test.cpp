// The frame facts every registered level's art must carry for its rows: the engine's labels
// and the level's views, the named clips of its clip rows, the dials of its locks (each with
// a frame for its answer and one more), the buttons of its pads, the slots of its boards, the
// open labels, the children its last frames offer, and a clue drawn for every lock's code and
// every pad's press order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_movie.h"
#include "levels/registry.h"
#include "platform/runtime/movie.h"

namespace levels {
void PrintTo(const LevelEntry& e, std::ostream* os) { *os << "level " << e.number; }
}  // namespace levels

namespace {

using engine::ClipRow;
using engine::Opens;

class LevelArtFacts : public ::testing::TestWithParam<levels::LevelEntry> {
protected:
    void SetUp() override {
        movie_ = GetParam().movie();
        ASSERT_TRUE(movie_);
        level_ = GetParam().make();
        ASSERT_TRUE(level_);
        art_ = def("Escape" + std::to_string(GetParam().number) + ".gameMc");
        ASSERT_NE(art_, nullptr) << "no art clip";
    }

    const rt::ClipDef* def(const std::string& symbol) const {
        const rt::Symbol* s = movie_->find(symbol);
        return s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
    }
    // The clips placed under a name in a clip (on a frame; 0 any).
    std::vector<const rt::ClipDef*> children(const rt::ClipDef& parent, const std::string& name, int frame = 0) const {
        std::vector<const rt::ClipDef*> found;
        std::set<std::string> seen;
        for (auto& p : parent.placements)
            if (p.name == name && (frame == 0 || p.activeOn(frame)) && seen.insert(p.symbol).second)
                if (auto* d = def(p.symbol)) found.push_back(d);
        return found;
    }
    // The symbols of a clip row's clip, wherever the art places it (a path "a.b" below "a").
    std::vector<const rt::ClipDef*> clipsOf(const std::string& path) const {
        std::vector<const rt::ClipDef*> at = {art_};
        std::size_t from = 0;
        while (true) {
            std::size_t dot = path.find('.', from);
            std::string name = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            std::vector<const rt::ClipDef*> next;
            for (auto* c : at)
                for (auto* d : children(*c, name)) next.push_back(d);
            at = next;
            if (dot == std::string::npos) return at;
            from = dot + 1;
        }
    }
    void allTexts(const rt::ClipDef& clip, std::vector<std::string>& out, std::set<const rt::ClipDef*>& seen) const {
        if (!seen.insert(&clip).second) return;
        for (auto& p : clip.placements) {
            const rt::Symbol* s = movie_->find(p.symbol);
            if (auto* t = s ? std::get_if<rt::TextDef>(&s->def) : nullptr) out.push_back(t->text);
            else if (auto* c = s ? std::get_if<rt::ClipDef>(&s->def) : nullptr) allTexts(*c, out, seen);
        }
    }
    bool drawn(const std::vector<std::string>& texts, const std::string& code) const {
        for (auto& t : texts)
            if (t.find(code) != std::string::npos) return true;
        return false;
    }
    // A part of a code as a clue draws it: its numbers joined, or one number alone after the
    // words that place it ("the second number: 5").
    bool partDrawn(const std::vector<std::string>& texts, const std::vector<int>& code, std::size_t from,
                   std::size_t count) const {
        if (count == 1) {
            std::string tail = ": " + std::to_string(code[from]);
            for (auto& t : texts)
                if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0) return true;
            return false;
        }
        for (const char* sep : {"  ", " "})
            if (drawn(texts, art::codeText(code, sep, from, count))) return true;
        return false;
    }
    // A code is drawn whole or in parts (a clue torn in two, numbers spread over several views),
    // each part with one or two spaces; or told one number per clue, by its place.
    bool codeDrawn(const std::vector<std::string>& texts, const std::vector<int>& code, std::size_t from = 0) const {
        if (from == code.size()) return true;
        for (std::size_t end = code.size(); end > from; --end)
            if (partDrawn(texts, code, from, end - from) && codeDrawn(texts, code, end)) return true;
        return from == 0 && told(texts, code);
    }
    // Or told one number per clue, each clue naming the number's place ("the cabinet's first
    // dial shows 2", "second: 9"): the place as a word, the number as the clue's last word.
    bool told(const std::vector<std::string>& texts, const std::vector<int>& code) const {
        static const char* const places[] = {"first", "second", "third", "fourth",
                                             "fifth", "sixth", "seventh", "eighth"};
        if (code.size() > std::size(places)) return false;
        auto isWord = [](const std::string& t, std::size_t at, std::size_t n) {
            auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
            return (at == 0 || !letter(t[at - 1])) && (at + n == t.size() || !letter(t[at + n]));
        };
        for (std::size_t k = 0; k < code.size(); ++k) {
            const std::string place = places[k], number = std::to_string(code[k]);
            bool found = false;
            for (auto& t : texts) {
                std::size_t at = t.find(place);
                std::size_t last = t.size() - number.size();
                found = found || (at != std::string::npos && isWord(t, at, place.size()) && t.ends_with(number) &&
                                  at + place.size() < last && isWord(t, last, number.size()));
            }
            if (!found) return false;
        }
        return true;
    }
    // Clues side by side, each showing one number (hooks in a row, each showing its number
    // once its frame hangs), are read as a player reads them: left to right. Each row on a
    // frame of a clip is added to the texts as the numbers it reads, one space apart.
    void rowsOfNumbers(const rt::ClipDef& clip, std::vector<std::string>& out, std::set<const rt::ClipDef*>& seen) const {
        if (!seen.insert(&clip).second) return;
        for (int frame = 1; frame <= clip.frames; ++frame) {
            std::map<double, std::map<double, std::string>> rows;  // y, then x: the number shown
            for (auto& p : clip.placements) {
                if (!p.activeOn(frame)) continue;
                const rt::ClipDef* c = def(p.symbol);
                if (!c) continue;
                std::vector<std::string> texts;
                std::set<const rt::ClipDef*> inner;
                allTexts(*c, texts, inner);
                if (texts.size() != 1 || texts.front().empty() ||
                    texts.front().find_first_not_of("0123456789") != std::string::npos)
                    continue;
                rt::Keyframe at = p.at(frame);
                rows[at.matrix.ty][at.matrix.tx] = texts.front();
            }
            for (auto& [y, row] : rows) {
                if (row.size() < 2) continue;
                std::string reads;
                for (auto& [x, number] : row) reads += (reads.empty() ? "" : " ") + number;
                out.push_back(reads);
            }
        }
        for (auto& p : clip.placements)
            if (auto* c = def(p.symbol)) rowsOfNumbers(*c, out, seen);
    }

    // The numbers a text writes, in order ("a note: 3 - 12 - 5" -> 3 12 5).
    static std::vector<int> numbersIn(const std::string& text) {
        std::vector<int> out;
        for (std::size_t at = text.find_first_of("0123456789"); at != std::string::npos;
             at = text.find_first_of("0123456789", at)) {
            std::size_t end = text.find_first_not_of("0123456789", at);
            out.push_back(std::stoi(text.substr(at, end == std::string::npos ? std::string::npos : end - at)));
            at = end;
        }
        return out;
    }
    // The run order[from, from + count) stands in a row among the numbers of one text.
    static bool runWritten(const std::vector<std::vector<int>>& numbers, const std::vector<int>& order, std::size_t from,
                           std::size_t count) {
        auto first = order.begin() + static_cast<std::ptrdiff_t>(from);
        auto last = first + static_cast<std::ptrdiff_t>(count);
        for (auto& n : numbers)
            if (std::search(n.begin(), n.end(), first, last) != n.end()) return true;
        return false;
    }
    // An order is written with any separators, whole or in parts of two presses or more (an
    // order split over several clues).
    static bool orderWritten(const std::vector<std::vector<int>>& numbers, const std::vector<int>& order,
                             std::size_t from = 0) {
        if (from == order.size()) return true;
        for (std::size_t end = order.size(); end > from; --end) {
            bool part = end - from >= 2 || (from == 0 && end == order.size());  // one press alone only as the whole
            if (part && runWritten(numbers, order, from, end - from) && orderWritten(numbers, order, end)) return true;
        }
        return false;
    }
    // Or told as counts, button by button ("1 five times, 2 three times, 3 twice, 4 once"),
    // where the order presses each button in one run.
    static bool countsTold(const std::vector<std::string>& texts, const std::vector<int>& order) {
        static const char* const times[] = {"", "once", "twice", "three times", "four times", "five times",
                                            "six times", "seven times", "eight times", "nine times"};
        std::set<int> buttons;
        for (std::size_t k = 0; k < order.size();) {
            std::size_t end = k;
            while (end < order.size() && order[end] == order[k]) ++end;
            if (!buttons.insert(order[k]).second || end - k >= std::size(times)) return false;
            std::string phrase = std::to_string(order[k]) + " " + times[end - k];
            bool found = false;
            for (auto& t : texts) found = found || t.find(phrase) != std::string::npos;
            if (!found) return false;
            k = end;
        }
        return true;
    }

    rt::MoviePtr movie_;
    std::shared_ptr<engine::EscapeEngine> level_;
    const rt::ClipDef* art_ = nullptr;
};

TEST_P(LevelArtFacts, CarriesTheEngineLabelsAndEveryViewOfItsRows) {
    for (const char* label : {"add", "start", "inst", "game", "cong", "main1"})
        EXPECT_NE(art_->frameOfLabel(label), 0) << label;
    for (auto& row : level_->viewRowTable()) EXPECT_NE(art_->frameOfLabel(row.label), 0) << row.label;
}

// The level selection refuses a movie without a label its level goes to; the level's own
// movie must never be one.
TEST_P(LevelArtFacts, CarriesEveryLabelItsLevelGoesTo) {
    std::vector<std::string> labels = level_->labelsGoneTo();
    EXPECT_FALSE(labels.empty());
    for (const std::string& label : labels) EXPECT_NE(art_->frameOfLabel(label), 0) << label;
}

TEST_P(LevelArtFacts, EveryClipRowHasItsClipItsOpeningAndWhatItOffers) {
    for (const ClipRow& row : level_->clipRowTable()) {
        SCOPED_TRACE(row.clip);
        auto clips = clipsOf(row.clip);
        ASSERT_FALSE(clips.empty()) << "the art names no clip so";
        for (auto* clip : clips) {
            ASSERT_GE(clip->frames, 2) << "a row's clip rests on frame 1 before and its last frame after";
            bool opensFromLabel = !row.start && (row.opens == Opens::ClickToOpen || row.opens == Opens::Lock);
            if (opensFromLabel) {
                EXPECT_NE(clip->frameOfLabel(row.openLabel), 0) << row.openLabel;
            }
            // A row with a start of its own arms its mechanism on a later frame.
            int armedOn = row.start ? 0 : 1;
            if (row.opens == Opens::Lock) {
                for (std::size_t k = 1; k <= row.dial.answer.size(); ++k) {
                    auto dials = children(*clip, row.dial.prefix + std::to_string(k), armedOn);
                    ASSERT_EQ(dials.size(), 1u) << "dial " << k;
                    // A dial rests on frames 1 .. T-1: its answer must be one of them.
                    EXPECT_GT(dials.front()->frames, row.dial.answer[k - 1]) << "dial " << k;
                }
            }
            if (row.opens == Opens::Pad) {
                for (int k = 1; k <= row.pad.buttons; ++k)
                    EXPECT_EQ(children(*clip, row.pad.prefix + std::to_string(k), armedOn).size(), 1u) << "button " << k;
            }
            if (row.opens == Opens::Board) {
                for (int k = 1; k <= row.board.slots; ++k) {
                    auto slots = children(*clip, row.board.prefix + std::to_string(k), 1);
                    ASSERT_EQ(slots.size(), 1u) << "slot " << k;
                    EXPECT_GE(slots.front()->frames, 2) << "slot " << k;
                }
            }
            if (row.reward.picture) {
                std::string child = row.reward.child.empty() ? "pt" + std::to_string(row.reward.picture) : row.reward.child;
                EXPECT_EQ(children(*clip, child, clip->frames).size(), 1u) << child << " on the last frame";
            }
            if (!row.reward.door.empty()) {
                EXPECT_EQ(children(*clip, row.reward.door, clip->frames).size(), 1u) << row.reward.door;
            }
        }
    }
}

TEST_P(LevelArtFacts, EveryLockCodeHasItsClue) {
    std::vector<std::string> texts;
    std::set<const rt::ClipDef*> seen;
    allTexts(*art_, texts, seen);
    seen.clear();
    rowsOfNumbers(*art_, texts, seen);
    for (const ClipRow& row : level_->clipRowTable()) {
        if (row.opens != Opens::Lock) continue;
        EXPECT_TRUE(codeDrawn(texts, row.dial.answer)) << row.clip << ": " << art::codeText(row.dial.answer);
    }
}

// Pads whose order the player reads from a picture or a sound, not from written numbers.
const std::set<std::pair<int, std::string>> kOrdersShownOtherwise = {
    {1, "mc10"},  // the bell rings the first half; the stone shows the rest
    {3, "m4zm30"},  // a painted sky of moons and suns
    {5, "puz13"},  // the buttons' places numbered on a drawing
};

TEST_P(LevelArtFacts, EveryPadOrderHasItsClue) {
    std::vector<std::string> texts;
    std::set<const rt::ClipDef*> seen;
    allTexts(*art_, texts, seen);
    std::vector<std::vector<int>> numbers;
    for (auto& t : texts) numbers.push_back(numbersIn(t));
    for (const ClipRow& row : level_->clipRowTable()) {
        if (row.opens != Opens::Pad || kOrdersShownOtherwise.count({GetParam().number, row.clip})) continue;
        std::vector<int> order = numbersIn(row.pad.answer);
        ASSERT_FALSE(order.empty()) << row.clip << ": no presses in \"" << row.pad.answer << "\"";
        EXPECT_TRUE(orderWritten(numbers, order) || countsTold(texts, order))
            << row.clip << ": " << art::pressText(row.pad.answer);
    }
}

std::string levelName(const ::testing::TestParamInfo<levels::LevelEntry>& info) {
    return "Level" + std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Registered, LevelArtFacts, ::testing::ValuesIn(levels::registry()), levelName);

}  // namespace

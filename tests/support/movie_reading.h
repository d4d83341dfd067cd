// Reads a built level movie the way the art tests check it: a clip by its symbol, the
// level's top clip, the frame of a label, the clips placed under a name, and the text
// drawn on a frame. A level's art fixture derives as `struct LevelNArt : MovieReading<LevelNArt>`,
// names its top clip in `kGameMc` and fills `movie_` in its own SetUpTestSuite.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/movie.h"

namespace testsupport {

template <class Fixture>
class MovieReading : public ::testing::Test {
protected:
    static void TearDownTestSuite() { movie_.reset(); }

    static const rt::ClipDef* def(const std::string& symbol) {
        const rt::Symbol* s = movie_->find(symbol);
        return s ? std::get_if<rt::ClipDef>(&s->def) : nullptr;
    }
    static const rt::ClipDef& gameMc() { return *def(Fixture::kGameMc); }
    static int frameOf(const std::string& label) { return gameMc().frameOfLabel(label); }

    // The symbols placed under a name on a frame of a clip.
    static std::vector<const rt::ClipDef*> children(const rt::ClipDef& parent, const std::string& name, int frame) {
        std::vector<const rt::ClipDef*> found;
        for (auto& p : parent.placements)
            if (p.name == name && p.activeOn(frame))
                if (auto* d = def(p.symbol)) found.push_back(d);
        return found;
    }
    // The one clip under a name, or under a dotted path of names (below the first name,
    // on each clip's first frame); null where a step has none or several.
    static const rt::ClipDef* child(const rt::ClipDef& parent, const std::string& path, int frame) {
        auto dot = path.find('.');
        auto c = children(parent, path.substr(0, dot), frame);
        if (c.size() != 1) return nullptr;
        if (dot == std::string::npos) return c.front();
        return child(*c.front(), path.substr(dot + 1), 1);
    }
    // The one clip under a name on a view's frame of the top clip.
    static const rt::ClipDef& clipIn(const std::string& view, const std::string& name) {
        auto* c = child(gameMc(), name, frameOf(view));
        if (!c) throw std::runtime_error(view + " has no single " + name);
        return *c;
    }

    // Which frame of a clip placed inside another is read for its text.
    enum class Inner { firstFrame, lastFrame };
    // Every piece of text drawn on a frame of a clip.
    static std::string textOn(const rt::ClipDef& clip, int frame, Inner inner = Inner::firstFrame) {
        std::string all;
        for (auto& p : clip.placements) {
            if (!p.activeOn(frame)) continue;
            const rt::Symbol* s = movie_->find(p.symbol);
            if (auto* t = s ? std::get_if<rt::TextDef>(&s->def) : nullptr)
                all += t->text + "\n";
            else if (auto* c = s ? std::get_if<rt::ClipDef>(&s->def) : nullptr)
                all += textOn(*c, inner == Inner::lastFrame ? c->frames : 1, inner);
        }
        return all;
    }
    // Numbers as a clue writes them: two spaces apart.
    static std::string spaced(const std::vector<int>& values) {
        std::string s;
        for (int v : values) s += (s.empty() ? "" : "  ") + std::to_string(v);
        return s;
    }

    static inline rt::MoviePtr movie_;
};

}  // namespace testsupport

/*
 * Turns library symbols into display objects and keeps the loaded movies in lookup order.
 * MovieSet::instantiate hands over to the first movie that has the id, and Movie::instantiate then
 * goes by the kind of definition. A clip comes from ClassRegistry when its symbol names a class,
 * and building it asks its movie for the symbols placed on frame 1, so the call recurses.
 * Movie::check reads the same library without building anything. The registry and the set are
 * shared by the whole process and take no locks.
 */
#include "platform/runtime/movie.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/runtime/movie_clip.h"
#include "platform/runtime/movie_limits.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/shape.h"
#include "platform/sound/sound.h"
#include "platform/runtime/text_field.h"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
    // Made at the first call, so classes can register from static initialisers of other sources in
    // whatever order those run.
    static ClassRegistry registry;
    return registry;
}

// A second registration under the same name replaces the first.
void ClassRegistry::add(const std::string& className, Factory f) { factories_[className] = std::move(f); }

bool ClassRegistry::has(const std::string& className) const { return factories_.count(className) > 0; }

std::shared_ptr<MovieClip> ClassRegistry::create(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

const Symbol* Movie::find(const std::string& id) const {
    auto it = symbols.find(id);
    return it == symbols.end() ? nullptr : it->second.get();
}

Symbol& Movie::add(const std::string& id, SymbolDef def) {
    auto s = std::make_shared<Symbol>();
    s->id = id;
    s->def = std::move(def);
    // Weak, because the movie owns its symbols and a shared pointer back would keep both alive for
    // good. It stays empty if no shared_ptr owns the movie yet.
    s->movie = weak_from_this();
    // Replaces a symbol with the same id; clips already built from the old one keep it alive
    // through their own pointer.
    symbols[id] = s;
    return *s;
}

std::shared_ptr<DisplayObject> Movie::instantiate(const std::string& id) const {
    auto it = symbols.find(id);
    if (it == symbols.end()) return nullptr;
    std::shared_ptr<Symbol> sym = it->second;
    // Catches symbols that were added before the movie had an owner or put straight into the map.
    // Without a live movie here, MovieClip::reconcile creates no children.
    if (sym->movie.expired()) sym->movie = weak_from_this();
    if (auto* clipDef = std::get_if<ClipDef>(&sym->def)) {
        // A clip that holds itself (directly or through others) would build without end.
        static thread_local int nesting = 0;
        // Counts the clips being built on this thread: build() comes back here for each clip
        // placed on frame 1. At the limit the null makes the enclosing clip skip that placement
        // and go on.
        if (nesting >= kMaxClipNesting) {
            trace::line("symbol \"" + id + "\" nests deeper than " + std::to_string(kMaxClipNesting) + " clips");
            return nullptr;
        }
        // The destructor lowers the count on every way out, an exception included; a count left
        // too high would make later clips fail.
        struct Nest {
            Nest() { ++nesting; }
            ~Nest() { --nesting; }
        } nest;
        std::shared_ptr<MovieClip> clip;
        if (!clipDef->className.empty()) {
            clip = ClassRegistry::instance().create(clipDef->className);
            if (!clip) trace::line("no class \"" + clipDef->className + "\" for symbol \"" + id + "\"");
        }
        // An unregistered class costs the clip its behaviour but not its art.
        if (!clip) clip = std::make_shared<MovieClip>();
        // build() goes first, so that constructed() finds the frame-1 children in place.
        clip->build(sym);
        clip->constructed();
        return clip;
    }
    // The pointer given to Shape refers to the definition inside the symbol but shares ownership
    // of the whole symbol, so the definition outlives the movie if the shape does.
    if (auto* shapeDef = std::get_if<ShapeDef>(&sym->def))
        return std::make_shared<Shape>(std::shared_ptr<const ShapeDef>(sym, shapeDef));
    if (auto* textDef = std::get_if<TextDef>(&sym->def)) return std::make_shared<TextField>(*textDef);
    return nullptr;
}

std::shared_ptr<MovieClip> Movie::instantiateClip(const std::string& id) const {
    // Null also when the id names a shape or a text field.
    return std::dynamic_pointer_cast<MovieClip>(instantiate(id));
}

const SoundDef* Movie::sound(const std::string& id) const {
    const Symbol* s = find(id);
    return s ? std::get_if<SoundDef>(&s->def) : nullptr;
}

std::vector<std::string> Movie::check(std::size_t* count) const {
    // A hostile file may hold millions of problems under megabyte names: the first few are
    // described, with names cut short, and the rest only counted.
    std::vector<std::string> problems;
    std::size_t found = 0;
    // Takes a callable, so the text of a problem past the limit is never put together.
    auto problem = [&](auto describe) {
        if (++found <= kMaxReportedProblems) problems.push_back(describe());
    };
    auto q = [](const std::string& name) { return "\"" + shownName(name) + "\""; };
    for (auto& [id, sym] : symbols) {
        auto* clip = std::get_if<ClipDef>(&sym->def);
        if (!clip) continue;
        const std::string& at = id;
        auto where = [&at] { return shownName(at) + ": "; };
        std::set<std::string_view> seen;
        for (auto& entry : clip->labels) {
            const int frame = entry.first;  // (not a structured binding: lambdas below capture it)
            const std::string& label = entry.second;
            if (frame < 1 || frame > clip->frames)
                problem([&] {
                    return where() + "label " + q(label) + " on frame " + std::to_string(frame) + " outside 1.." +
                           std::to_string(clip->frames);
                });
            // Each repeat is a problem of its own: a label used three times is reported twice.
            if (!seen.insert(label).second) problem([&] { return where() + "label " + q(label) + " twice"; });
        }
        for (auto& p : clip->placements) {
            const Symbol* target = find(p.symbol);
            if (!target) problem([&] { return where() + "placement of unknown symbol " + q(p.symbol); });
            else if (std::holds_alternative<SoundDef>(target->def))
                problem([&] { return where() + "placement of sound " + q(p.symbol); });
            // In a clip of 10 frames, spans 8..12, 0..3 and 5..4 are all reported.
            if (p.first < 1 || p.last < p.first || p.last > clip->frames)
                problem([&] {
                    return where() + "placement " + q(p.name) + " spans frames " + std::to_string(p.first) + ".." +
                           std::to_string(p.last);
                });
            for (auto& k : p.keys)
                if (!p.activeOn(k.frame))
                    problem([&] {
                        return where() + "keyframe " + std::to_string(k.frame) + " of " + q(p.name) + " outside its span";
                    });
        }
    }
    // An empty main symbol is accepted; only a named one has to exist.
    if (!mainSymbol.empty() && !find(mainSymbol)) problem([&] { return "main symbol " + q(mainSymbol) + " missing"; });
    if (count) *count = found;
    return problems;
}

MovieSet& MovieSet::instance() {
    static MovieSet set;
    return set;
}

void MovieSet::add(MoviePtr m) {
    // Adding a movie that is already in the set moves it to the front instead of listing it twice,
    // and does not count as a departure.
    std::erase(movies_, m);
    // Its sounds are rendered at their first play, not here: a level's music alone is
    // millions of instructions, and most of its effects are not heard on the way in.
    movies_.insert(movies_.begin(), std::move(m));
}

void MovieSet::remove(const Movie* m) {
    auto gone = std::remove_if(movies_.begin(), movies_.end(), [m](auto& p) { return p.get() == m; });
    // Nothing left, so the count stays and whatever was made from the movies remains valid.
    if (gone == movies_.end()) return;
    movies_.erase(gone, movies_.end());
    ++departures_;
    // Comes after the erase, so the list handed over holds only the movies that stay.
    SoundSystem::instance().releaseUnused(movies_);
}

void MovieSet::clear() {
    // One step for the whole clearing, however many movies it drops: compare the count for change,
    // not as a number of movies.
    if (!movies_.empty()) ++departures_;
    movies_.clear();
    SoundSystem::instance().releaseUnused(movies_);
}

std::shared_ptr<DisplayObject> MovieSet::instantiate(const std::string& id) const {
    for (auto& m : movies_)
        if (m->hasSymbol(id)) return m->instantiate(id);
    return nullptr;
}

const SoundDef* MovieSet::sound(const std::string& id) const {
    // Unlike instantiate(), this passes over a movie where the id names something other than a
    // sound and tries the next.
    for (auto& m : movies_)
        if (auto* s = m->sound(id)) return s;
    return nullptr;
}

}  // namespace rt

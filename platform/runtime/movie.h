// A loaded movie: its stage facts and its library of symbols, and the registry of the
// behaviour classes that symbols are linked to by name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/symbol.h"

namespace rt {

class DisplayObject;
class MovieClip;

// Behaviour classes by linkage name. The art carries no code: a clip symbol names its
// class, and the class is compiled in and registered here at start-up.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<MovieClip>()>;
    static ClassRegistry& instance();
    void add(const std::string& className, Factory f);
    bool has(const std::string& className) const;
    // A new instance of the class, or null when it is not registered.
    std::shared_ptr<MovieClip> create(const std::string& className) const;

private:
    std::map<std::string, Factory> factories_;
};

class Movie : public std::enable_shared_from_this<Movie> {
public:
    std::string name;          // "Main", "Escape1", ...
    double width = 1280, height = 800;
    double frameRate = 30;
    std::string mainSymbol;    // the clip a loader puts on display
    // Symbols by id; library linkage names are symbol ids too.
    std::map<std::string, std::shared_ptr<Symbol>> symbols;

    const Symbol* find(const std::string& id) const;
    bool hasSymbol(const std::string& id) const { return find(id) != nullptr; }
    // A new instance of a symbol: a clip (of its linked class when one is registered)
    // with its frame-1 instances built, a shape or a text field. Null for an unknown id
    // or a sound.
    std::shared_ptr<DisplayObject> instantiate(const std::string& id) const;
    std::shared_ptr<MovieClip> instantiateClip(const std::string& id) const;
    const SoundDef* sound(const std::string& id) const;

    // Adds a symbol (art sources and the file reader use this).
    Symbol& add(const std::string& id, SymbolDef def);
    // Problems that would make the movie misbehave: placements of unknown symbols,
    // keyframes outside their span, labels outside the timeline, duplicate labels. At most
    // kMaxReportedProblems are described; `count`, when given, receives how many there are.
    std::vector<std::string> check(std::size_t* count = nullptr) const;
};

using MoviePtr = std::shared_ptr<Movie>;

// The movies loaded into the app, looked up for library symbols and sounds (the most
// recently loaded first, so a shown level's own movie wins).
class MovieSet {
public:
    static MovieSet& instance();
    void add(MoviePtr m);
    void remove(const Movie* m);
    void clear();
    const std::vector<MoviePtr>& movies() const { return movies_; }
    // How many times a movie left the set (remove, clear): what was made of a movie that
    // left, such as pictures of its shapes, is of no use any more.
    std::uint64_t departures() const { return departures_; }
    std::shared_ptr<DisplayObject> instantiate(const std::string& id) const;
    const SoundDef* sound(const std::string& id) const;

private:
    std::vector<MoviePtr> movies_;
    std::uint64_t departures_ = 0;
};

}  // namespace rt

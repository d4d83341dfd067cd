/*
 * A depth-first walk over clip placements gives each symbol an object count and a height, both
 * capped one past their limits. measure() starts that walk from each clip symbol, sharing one
 * table of finished figures, and sums the sounds apart. checkLimits() compares the totals with the
 * limits and words the first one passed, with the symbol's name shortened by shownName().
 */
#include "platform/runtime/movie_limits.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

#include "platform/runtime/movie.h"
#include "platform/sound/sound.h"

namespace rt {

namespace {

constexpr std::size_t kShownNameBytes = 80;

// Walks the placement graph once, each symbol's figures kept after its first visit.
class Measure {
public:
    explicit Measure(const Movie& movie) : movie_(movie) { figures_.reserve(movie.symbols.size()); }

    struct Figures {
        std::uint64_t objects = 0;
        int height = 0;
    };

    Figures of(const std::string& id, int depth) {
        const Symbol* sym = movie_.find(id);
        // An unknown symbol or a sound adds no objects; any other symbol that is not a clip counts
        // as one object of height 0.
        if (!sym || std::holds_alternative<SoundDef>(sym->def)) return {};
        const auto* clip = std::get_if<ClipDef>(&sym->def);
        if (!clip) return {1, 0};
        auto known = figures_.find(sym);
        if (known != figures_.end()) {
            // The mark is set only while this clip's own placements are being walked, so meeting
            // it means a cycle: A places B, B places A.
            if (known->second.objects == kWalking) return tooDeep();  // a clip inside itself
            return known->second;
        }
        if (depth > kMaxClipNesting) return tooDeep();  // no deeper: the walk's own stack is bounded
        figures_[sym].objects = kWalking;
        Figures f{1, 0};
        for (auto& p : clip->placements) {
            Figures child = of(p.symbol, depth + 1);
            // Both terms are at most kCap, so the sum can't overflow however placements multiply.
            f.objects = std::min(f.objects + child.objects, kCap);
            f.height = std::max(f.height, child.height);
        }
        // A clip holding only shapes gets height 1, a clip holding that one 2; 65 stands for
        // anything deeper than 64.
        f.height = std::min(f.height + 1, kMaxClipNesting + 1);
        figures_[sym] = f;
        return f;
    }

private:
    static constexpr std::uint64_t kCap = kMaxDisplayObjects + 1;
    static constexpr std::uint64_t kWalking = ~std::uint64_t{0};
    static Figures tooDeep() { return {kCap, kMaxClipNesting + 1}; }

    const Movie& movie_;
    std::unordered_map<const Symbol*, Figures> figures_;  // by symbol, not by a copy of its id
};

}  // namespace

MovieCost measure(const Movie& movie) {
    MovieCost cost;
    Measure walk(movie);
    for (auto& [id, sym] : movie.symbols) {
        if (auto* sound = std::get_if<SoundDef>(&sym->def)) {
            for (auto& n : sound->notes) cost.soundSeconds += std::max(n.seconds, 0.0);
            cost.soundBytes += renderedSamples(*sound) * sizeof(std::int16_t);
            continue;
        }
        if (!std::holds_alternative<ClipDef>(sym->def)) continue;
        Measure::Figures f = walk.of(id, 1);
        // Strictly greater, so of equally large symbols the first one met is named.
        if (f.objects > cost.displayObjects) {
            cost.displayObjects = f.objects;
            cost.largestSymbol = id;
        }
        cost.nesting = std::max(cost.nesting, f.height);
    }
    return cost;
}

std::string checkLimits(const Movie& movie) {
    MovieCost cost = measure(movie);
    // Nesting goes first: a clip inside itself also reaches the object cap and would otherwise be
    // reported as too large.
    if (cost.nesting > kMaxClipNesting)
        return "clips nested more than " + std::to_string(kMaxClipNesting) + " deep";
    if (cost.displayObjects > kMaxDisplayObjects)
        return "symbol \"" + shownName(cost.largestSymbol) + "\" would build more than " +
               std::to_string(kMaxDisplayObjects) + " display objects";
    if (cost.soundSeconds > kMaxMovieSoundSeconds)
        return "its sounds last " + std::to_string(static_cast<long long>(cost.soundSeconds)) + " s (at most " +
               std::to_string(static_cast<int>(kMaxMovieSoundSeconds)) + " s in all)";
    if (cost.soundBytes > kMaxMovieSoundBytes)
        return "its sounds render to " + std::to_string(cost.soundBytes) + " bytes (at most " +
               std::to_string(kMaxMovieSoundBytes) + ")";
    return {};
}

std::string shownName(const std::string& name) {
    if (name.size() <= kShownNameBytes) return name;
    // Leaves room for the dots: an 81-byte name keeps at most 77 bytes and comes out at 80 or
    // fewer. The loop steps back while the first dropped byte is a UTF-8 continuation byte.
    std::size_t cut = kShownNameBytes - 3;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return name.substr(0, cut) + "...";
}

}  // namespace rt

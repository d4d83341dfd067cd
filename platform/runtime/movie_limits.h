// What a movie may ask of the game before anything is built from it. A downloaded level is
// outside input: a few kilobytes of placements can expand to millions of display objects, and
// a few sound recipes to gigabytes of samples. These figures are worked out from the symbols
// alone, in time proportional to the movie, and a movie past a limit is refused
// (readMovie). The limits sit far above what any level of the game needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

class Movie;

// Display objects one instance of a symbol may hold at once, itself included.
inline constexpr std::uint64_t kMaxDisplayObjects = 200000;
// Clips inside clips (building an instance recurses this deep).
inline constexpr int kMaxClipNesting = 64;
// All the sounds of one movie, as they would be rendered (each at its first play): their
// length and their samples.
inline constexpr double kMaxMovieSoundSeconds = 300;
inline constexpr std::uint64_t kMaxMovieSoundBytes = 32u << 20;
// Problems a movie check describes; past these it only counts.
inline constexpr std::size_t kMaxReportedProblems = 20;

struct MovieCost {
    // The largest instance of any symbol, counted over every placement of every frame
    // (capped just past kMaxDisplayObjects), and that symbol.
    std::uint64_t displayObjects = 0;
    std::string largestSymbol;
    // The deepest chain of clips (capped just past kMaxClipNesting; a clip that contains
    // itself counts as too deep).
    int nesting = 0;
    double soundSeconds = 0;       // as the recipes ask
    std::uint64_t soundBytes = 0;  // 16-bit samples as the sound player renders them (cut)
};

MovieCost measure(const Movie& movie);
// Empty when the movie is within every limit, else which limit it passes and by how much.
std::string checkLimits(const Movie& movie);

// A name as problem messages quote it: a long one is cut (at a character boundary), so a
// message stays short whatever the file holds.
std::string shownName(const std::string& name);

}  // namespace rt

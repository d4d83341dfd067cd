/*
 * Lists the movies as entries holding a build function, so nothing is built until the caller runs
 * it; level numbers outside 1 to 16 in the map are ignored.
 */
#include "art/lib/movies.h"

#include "platform/net/endpoints.h"

namespace art {

std::vector<MovieEntry> movieTable(const std::map<int, std::function<rt::MoviePtr()>>& levelMovies) {
    std::vector<MovieEntry> t;
    t.push_back({"Main.movie", Destination::Package, buildMainMovie});
    // Every level has a placeholder until its own art replaces it.
    for (int level = 1; level <= 16; ++level) {
        auto dest = level <= 2 ? Destination::Package : Destination::Server;
        auto own = levelMovies.find(level);
        // An entry with an empty function counts as absent, since calling it would throw.
        if (own != levelMovies.end() && own->second)
            t.push_back({rt::endpoints::movieFileName(level), dest, own->second});
        else
            t.push_back({rt::endpoints::movieFileName(level), dest, [level] { return buildEscapePlaceholder(level); }});
    }
    return t;
}

}  // namespace art

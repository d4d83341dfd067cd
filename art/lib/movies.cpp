#include "art/lib/movies.h"

#include "platform/endpoints.h"

namespace art {

const std::vector<MovieEntry>& movieTable() {
    static const std::vector<MovieEntry> table = [] {
        std::vector<MovieEntry> t;
        t.push_back({"Main.movie", Destination::Package, buildMainMovie});
        // Every level has a placeholder until its own art replaces it here.
        for (int level = 1; level <= 16; ++level) {
            auto dest = level <= 2 ? Destination::Package : Destination::Server;
            if (level == 1) {
                t.push_back({rt::endpoints::movieFileName(level), dest, buildEscape1Movie});
                continue;
            }
            if (level == 2) {
                t.push_back({rt::endpoints::movieFileName(level), dest, buildEscape2Movie});
                continue;
            }
            if (level == 4) {
                t.push_back({rt::endpoints::movieFileName(level), dest, buildEscape4Movie});
                continue;
            }
            t.push_back({rt::endpoints::movieFileName(level), dest, [level] { return buildEscapePlaceholder(level); }});
        }
        return t;
    }();
    return table;
}

}  // namespace art

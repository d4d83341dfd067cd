/*
 * Works out each answer from its arguments and the level's constants alone, so no rule here reads
 * or changes a clip.
 */
#include "levels/escape5/rules.h"

#include "levels/escape5/tables.h"

namespace levels::escape5 {

int firstFree(const std::vector<bool>& filled) {
    // {true, false, true} gives 2; an empty set gives 0.
    for (std::size_t k = 0; k < filled.size(); ++k)
        if (!filled[k]) return static_cast<int>(k) + 1;
    return 0;
}

bool takesBugs(int bugsCollected, int manFrame) { return bugsCollected == kBugs && (manFrame == 1 || manFrame == 2); }

int bugsCollected(const std::function<bool(std::string_view)>& isSet) {
    int n = 0;
    for (const auto& h : kHidings)
        if (h.picture == pictures::bug && isSet(h.taken)) ++n;
    return n;
}

}  // namespace levels::escape5

// The steps of Level 16's views that no row says: the rooms' loose objects, the wood path's
// stages, the statue that the stick brings out in main3 and the pieces placed on the boards.
#include "levels/escape16/escape16.h"
#include "levels/escape16/tables.h"

namespace levels {

using namespace escape16;

void Escape16::main1Steps() {
    hideTaken({{"spade", pictures::spade, "spade_taken1"}, {"ladder1", pictures::ladder, "ladder_taken1"},
               {"water1", pictures::water, "water_taken1"}, {"mushroom1", pictures::mushroom1, "mushroom_taken1"},
               {"mushroom3", pictures::mushroom3, "mushroom_taken3"}});
    woodPath();
}

void Escape16::main3Steps() {
    hideTaken({{"hook1", pictures::stick, "hook_taken1"}});
    if (auto* statue = artClip("statue1")) statue->setVisible(flag(std::string(kStatueShownBy)) && !flag("statue_taken5"));
}

// The path waits on a stage for a wood; a stage whose wood is in carries it on to the next,
// so a visit puts the path straight on the stage its flags reach.
void Escape16::woodPath() {
    auto* path = artClip("woodpath");
    if (!path) return;
    std::vector<engine::Stage> stages;
    for (std::size_t k = 0; k < kWoodStages.size(); ++k) {
        std::string next = k + 1 < kWoodStages.size() ? std::string(kWoodStages[k + 1].waits) : std::string(kWoodPathEnd);
        stages.push_back({std::string(kWoodStages[k].waits), std::string(kWoodStages[k].flag), next, "", "", true, {}});
    }
    stages.push_back({std::string(kWoodPathEnd), "", "", "", "", true, {}});
    bindStages(path, stages);
    path->gotoAndStop(std::string(woodPathRest([this](std::string_view f) { return flag(std::string(f)); })));
}

// A board shows the pieces placed so far, each on its own place.
void Escape16::showPieces(rt::MovieClip& board) {
    for (const auto& b : kBoards) {
        if (b.clip != board.name()) continue;
        for (int k = 1; k <= b.pieces; ++k)
            if (auto* piece = board.clip(std::string(kPiecePrefix) + std::to_string(k)))
                piece->setVisible(flag(std::string(b.hitPrefix) + std::to_string(k)));
    }
}

}  // namespace levels

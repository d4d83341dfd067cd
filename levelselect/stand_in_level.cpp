/*
 * Builds a playable level from a few callbacks and fills the class registry with it for level
 * numbers that have no class yet. The engine gets its rooms from the label table, the close-up's
 * handler offers the key, and that key's landing finishes the level.
 */
#include "levelselect/stand_in_level.h"

#include "levelselect/constants.h"
#include "platform/runtime/movie.h"

namespace levelselect {

StandInLevel::StandInLevel(int level) : EscapeEngine(level) {
    stateFlags = {kKeyFlag};
    strInventoryObject = {"", "", "key", "coin"};
}

std::vector<engine::LabelEntry> StandInLevel::levelLabels() {
    return {
        room("main1", &StandInLevel::main1Handler),
        room("main2", &StandInLevel::main2Handler),
        closeUp("zoom1", "main1", &StandInLevel::zoom1Handler),
    };
}

void StandInLevel::main1Handler() {}

void StandInLevel::main2Handler() {}

void StandInLevel::zoom1Handler() {
    if (!gameMc) return;
    offer(gameMc->clip("key"), kKeyFrame, kKeyFlag);
}

void StandInLevel::onLanded(int slot, int pictureFrame, const std::string& flagName) {
    // The base class handles the landing first, so the finish starts from a state that already
    // includes the key.
    EscapeEngine::onLanded(slot, pictureFrame, flagName);
    if (pictureFrame == kKeyFrame) finishLevel(kFinishWaitMs);
}

std::shared_ptr<engine::EscapeEngine> makeStandInLevel(int level) {
    return std::make_shared<StandInLevel>(level);
}

void registerLevelStandIns() {
    auto& registry = rt::ClassRegistry::instance();
    for (int n = 1; n <= kLevels; ++n) {
        std::string name = "Escape" + std::to_string(n);
        // A name already in the registry keeps its own class.
        if (registry.has(name)) continue;
        registry.add(name, [n] { return makeStandInLevel(n); });
    }
}

}  // namespace levelselect

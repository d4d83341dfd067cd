// The stand-in level class: what `Escape<N>` is until level N's own class is written. It
// drives the placeholder level movie (two rooms and a desk close-up with a key) on the room
// engine, so that every icon of the grid opens a level that can be played, finished and left:
// taking the key from the desk finishes the level.
#pragma once

#include <memory>
#include <vector>

#include "engine/escape_engine.h"

namespace levelselect {

class StandInLevel : public engine::EscapeEngine {
public:
    explicit StandInLevel(int level);

    // The picture frame of the key in the placeholder movie, and its flag.
    static constexpr int kKeyFrame = 2;
    static constexpr const char* kKeyFlag = "key_taken";
    // How long the finish waits after the key lands, as the levels' closing animations do.
    static constexpr int kFinishWaitMs = 300;

    void main1Handler();
    void main2Handler();
    void zoom1Handler();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    void onLanded(int slot, int pictureFrame, const std::string& flagName) override;
};

// A new stand-in for level `level` (1 ... 16).
std::shared_ptr<engine::EscapeEngine> makeStandInLevel(int level);
// Registers "Escape<N>" for every level whose own class is not registered.
void registerLevelStandIns();

}  // namespace levelselect

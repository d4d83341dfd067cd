// The engine's use of the sound system: library sounds by linkage name.
#pragma once

#include <memory>
#include <string>

#include "platform/sound/sound.h"

namespace engine::sounds {

// One playback at a volume from 0 to 1; each call is a new playback.
void playOnce(const std::string& linkageName, double volume);
// A looped playback from its start (the level music).
rt::SoundChannelPtr playLoop(const std::string& linkageName, double volume);
void stopAll();

}  // namespace engine::sounds

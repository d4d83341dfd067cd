/*
 * Forwards to the shared sound system; `playOnce` drops the returned channel, so its caller can't
 * stop that playback alone, while `playLoop` hands it over.
 */
#include "engine/sounds.h"

namespace engine::sounds {

void playOnce(const std::string& linkageName, double volume) {
    rt::SoundSystem::instance().play(linkageName, 0, 0, volume);
}

rt::SoundChannelPtr playLoop(const std::string& linkageName, double volume) {
    return rt::SoundSystem::instance().play(linkageName, 0, rt::kLoopForever, volume);
}

void stopAll() { rt::SoundSystem::instance().stopAll(); }

}  // namespace engine::sounds

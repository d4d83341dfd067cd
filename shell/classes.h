// Registers every behaviour class of the game (shell, engine, level selection, levels) with
// the class registry, so that the movies' symbols find their classes by name.
#pragma once

namespace shell {
void registerGameClasses();
}

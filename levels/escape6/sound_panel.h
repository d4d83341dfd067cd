// Level 6's sound panel: the engine's panel with Level 6's music; its close button shows no hand.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc6 : public engine::SoundPanel {
public:
    EscapesoundMc6() : SoundPanel("Esc_soundBg6") {}
};

}  // namespace levels

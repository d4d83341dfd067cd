// Level 5's sound panel: the engine's panel with Level 5's music.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc5 : public engine::SoundPanel {
public:
    EscapesoundMc5() : SoundPanel("Esc_soundBg5") {}
};

}  // namespace levels

// Level 2's sound panel: the engine's panel with Level 2's music.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc2 : public engine::SoundPanel {
public:
    EscapesoundMc2() : SoundPanel("Esc_soundBg2") {}
};

}  // namespace levels

// Level 13's sound panel: the engine's panel with Level 13's music and a hand over its close
// button.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc13 : public engine::SoundPanel {
public:
    EscapesoundMc13() : SoundPanel("Esc_soundBg13") { closeButtonHandCursor = true; }
};

}  // namespace levels

// Level 16's sound panel: the engine's panel with Level 16's music and a hand over its close
// button.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc16 : public engine::SoundPanel {
public:
    EscapesoundMc16() : SoundPanel("Esc_soundBg16") { closeButtonHandCursor = true; }
};

}  // namespace levels

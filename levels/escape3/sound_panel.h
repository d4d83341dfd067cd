// Level 3's sound panel: the engine's panel with Level 3's music; its close button shows no
// hand.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc3 : public engine::SoundPanel {
public:
    EscapesoundMc3() : SoundPanel("Esc_soundBg3") {}
};

}  // namespace levels

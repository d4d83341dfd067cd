// Level 8's sound panel: the engine's panel with Level 8's music.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc8 : public engine::SoundPanel {
public:
    EscapesoundMc8() : SoundPanel("Esc_soundBg8") {}
};

}  // namespace levels

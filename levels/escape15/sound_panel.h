// Level 15's sound panel: the engine's panel with Level 15's music and a hand over its knob
// and its close button.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc15 : public engine::SoundPanel {
public:
    EscapesoundMc15() : SoundPanel("Esc_soundBg15") {
        closeButtonHandCursor = true;
        knobHandCursor = true;
    }
};

}  // namespace levels

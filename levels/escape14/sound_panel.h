// Level 14's sound panel: the engine's panel with Level 14's music and a hand over its volume
// knob and its close button.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc14 : public engine::SoundPanel {
public:
    EscapesoundMc14() : SoundPanel("Esc_soundBg14") {
        closeButtonHandCursor = true;
        knobHandCursor = true;
    }
};

}  // namespace levels

// Level 12's sound panel: the engine's panel with Level 12's music and a hand over the volume
// knob and the close button.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc12 : public engine::SoundPanel {
public:
    EscapesoundMc12() : SoundPanel("Esc_soundBg12") {
        closeButtonHandCursor = true;
        knobHandCursor = true;
    }
};

}  // namespace levels

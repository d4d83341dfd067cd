// Level 4's sound panel: the engine's panel with Level 4's music; its close button shows the
// hand over it.
#pragma once

#include "engine/sound_panel.h"

namespace levels {

class EscapesoundMc4 : public engine::SoundPanel {
public:
    EscapesoundMc4() : SoundPanel("Esc_soundBg4") { closeButtonHandCursor = true; }
};

}  // namespace levels

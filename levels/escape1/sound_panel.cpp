// The first level's sound panel: the engine's design, looping the music "Esc_soundBg1".
#include "levels/escape1/escape1.h"

namespace levels {

using namespace escape1;

EscapesoundMc1::EscapesoundMc1() : SoundPanel("Esc_soundBg1") {}

}  // namespace levels

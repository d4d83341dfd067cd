// The inner views' own steps: the clue of the exit lock and the torch assembly of `iner3`.
// Everything else of the close-ups is a row of the level's tables (state.cpp).
#include "levels/escape2/escape2.h"
#include "levels/escape2/tables.h"

namespace levels {

using namespace escape2;

// The book and the thrown switch together are the clue of the exit lock.
void Escape2::clueSeen() {
    if (flag("puzzlesolved26") && flag("puzzlesolved29")) setFlag("puzzlesolved43");
}

void Escape2::stopBook(rt::MovieClip&) { clueSeen(); }

// The torch is built in stages, each a label of `torch2`: a tap opens it, the bulb goes in,
// a tap closes the bulb cap, then the two batteries; the last stage offers the working torch.
void Escape2::iner3Handler() {
    bindStages(artClip("torch2"), {
                                      {"a1", "puzzlesolved31", "a2", ".", "", false, {}},
                                      {"a2", "lamp_hit", "a3", "", "", true, {}},
                                      {"a3", "puzzlesolved32", "a4", "k1", "a2", true, {}},
                                      {"a4", "battery_hit1", "a5", "", "", true, {}},
                                      {"a5", "battery_hit2", "a6", "", "", true, {}},
                                      {"a6", "", "", "", "", true, engine::step(&Escape2::starta6)},
                                  });
}

void Escape2::starta6(rt::MovieClip& torch) { offer(torch.clip("torch3"), pictures::workingTorch, "torch3"); }

}  // namespace levels

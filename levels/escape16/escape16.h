// Level 16 (`Escape16`): three rooms, 35 close-ups, one inner view and 23 objects; five number
// locks that wait for every clue of their list, a wood path laid in three stages, two boards
// that take several objects, three doors, three plants, a two-row swap, a scroll read in the
// inner view and the parrot that ends the level.
//
// The level is written on the level toolkit: every stateful clip is a clip row and every view
// a view row (state.cpp); the wood path, the boards' pieces, the statue of main3 and the
// two-row swap are short handlers on top (views.cpp, swap.cpp).
#pragma once

#include <memory>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape16/rules.h"

namespace levels {

class Escape16 : public engine::EscapeEngine {
public:
    Escape16();

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

    // The two-row swap as it stands (readable by tests).
    const escape16::SwapBoard& swapBoard() const { return swap_; }

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;

private:
    // ---- views (views.cpp) -------------------------------------------------------------------
    void main1Steps();
    void main3Steps();
    void woodPath();
    void showPieces(rt::MovieClip& board);

    // ---- the two-row swap of zoom25 (swap.cpp) --------------------------------------------------
    void armSwap(rt::MovieClip& board);
    void cellTapped(rt::MouseEvent& e);
    void showSwap(rt::MovieClip& board);
    void landSwap(rt::MovieClip& board);

    escape16::SwapBoard swap_ = escape16::swapStart();
};

}  // namespace levels

// Level 13 (`Escape13`): four rooms, 36 close-ups, five inner views and 29 objects; eight dial
// locks (one waiting on a board's second frame), four slot boards (the last one's balls then
// tapped), a flower pot put together and fed in an inner view, two doors and a money bag
// whose opening ends the level. Objects whose clue has served leave the bar.
//
// The level is written on the level toolkit: every puzzle clip is a clip row and every view a
// view row (state.cpp); the boards, the balls, the flower pot, the doors and the last lock's
// clue are short handlers on top (close_ups.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"

namespace levels {

class Escape13 : public engine::EscapeEngine {
public:
    Escape13();

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();
    // Lock 4, armed on frame 2 of zm23_mc once its board is full.
    static const engine::ClipRow& lock4Row();

    // ---- the steps the rows name (close_ups.cpp) ---------------------------------------------
    void armSlots(rt::MovieClip& board);
    void startzm23_mc(rt::MovieClip& board);
    void startzm23_mc1(rt::MovieClip& board);
    void startzm34_mc(rt::MovieClip& board);
    void startzm34_mc1(rt::MovieClip& board);
    // A ball placed on zoom34: the last one fills the board.
    void ballPlaced();
    void stopzm15_mc(rt::MovieClip& door);
    void stopzm24_mc(rt::MovieClip& door);
    void startzm35_mc(rt::MovieClip& lock);
    void startin1_mc(rt::MovieClip& pot);
    void stopin4_mc(rt::MovieClip& bag);
    void main1Steps();
    void main2Steps();
    void main3Steps();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;

private:
    void startBall(rt::MovieClip& ball);
    void stopBall(rt::MovieClip& ball);
    void zm34_n1fun(rt::MouseEvent& e);
};

}  // namespace levels

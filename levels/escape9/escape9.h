// Level 9 (`Escape9`): twelve rooms, 36 close-ups and eleven objects: nine coloured buttons,
// a key and a clue paper. Five dial locks, four clips opened by a tap, the clue paper's pair
// matching, a sliding board of four tokens, a four-button sequence, and the colour board of
// zoom19 (nine slots, then a board of colour rows) whose solve opens the final door.
//
// Written on the level toolkit: locks, tap clips, result animations, the sequence and the
// doors are clip rows, views are view rows, the drops are use rows (state.cpp); the pair
// matching, the two boards and the room copies of the result clips are short scripts
// (boards.cpp). The data the art reads too is in tables.h; the pure rules in rules.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "engine/sound_panel.h"
#include "levels/escape9/rules.h"

namespace levels {

// Level 9's sound panel: the engine's panel with Level 9's music.
class EscapesoundMc9 : public engine::SoundPanel {
public:
    EscapesoundMc9() : SoundPanel("Esc_soundBg9") {}
};

class Escape9 : public engine::EscapeEngine {
public:
    Escape9();

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();
    static const std::vector<engine::ViewRow>& roomRows();

    void zoomFun(rt::MouseEvent& e) override;

    // The pair being entered on the clue paper's cards (kept across showings within a game).
    const std::string& pairEntered() const { return str_; }

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void resetLevel() override;

private:
    // ---- the pair matching of puzz3 ---------------------------------------------------------
    void armPairs(rt::MovieClip& cards);
    void rfun(rt::MouseEvent& e);
    // ---- the sliding board of puzz14 ----------------------------------------------------------
    void startz32(rt::MovieClip& board);
    void stopz32(rt::MovieClip& board);
    void fun14(rt::MouseEvent& e);
    void showSlide(rt::MovieClip& board);
    // ---- the colour board of puzz19 -----------------------------------------------------------
    void startpuzz19(rt::MovieClip& board);
    void start1puzz19(rt::MovieClip& board);
    void stoppuzz19(rt::MovieClip& board);
    void puzz19m_fun(rt::MouseEvent& e);
    // ---- the room copies of the result clips, the doors ----------------------------------------
    void bindMain4();
    void bindMain11();
    void startmpuzz9(rt::MovieClip& clip);
    void stopmpuzz9(rt::MovieClip& clip);
    void startmpuzz18(rt::MovieClip& clip);
    void stopmpuzz18(rt::MovieClip& clip);
    void startfdoorMc(rt::MovieClip& door);
    void stopfdoorMc(rt::MovieClip& door);
    void seenZoom1Or17();

    std::string str_;
    int count_ = 0;
    escape9::SlideBoard slide_;
    escape9::ColourBoard colour_;
    bool colourBusy_ = false;
    int colourVisit_ = 0;  // counts the showings of the colour board
    std::vector<rt::Point> colourHomes_;  // each cell's place on the board (index = cell)
};

}  // namespace levels

// Level 8 (`Escape8`): four rooms, 36 close-ups, four inner views and 21 objects; seven dial
// locks, two press sequences, three tile swaps, a cell fill, a colour memory shuffled on
// every entry, three clips opened by a tap and staged drops. Objects whose clue has served
// leave the bar.
//
// The level is written on the level toolkit: every puzzle clip is a clip row and every view a
// view row (state.cpp); the cell fill (cell_fill.cpp), the colour memory (memory.cpp) and the
// two-stage close-up zoom28 and the exit (close_ups.cpp) are short handlers on top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"

namespace levels {

class Escape8 : public engine::EscapeEngine {
public:
    Escape8();

    // ---- working state, readable by tests ------------------------------------------------------
    const std::string& zm8_mcstz3;   // the zoom8 presses so far (kept through a game)
    const std::string& zm28_mcstz3;  // the zoom28 presses so far
    std::vector<int> Arr, ar;        // the memory's colours and cells in showing order
    int no = -1;                     // the show's step; -1 outside a show
    int selectedColorFrame = 0;
    int clickColorCount = 0;
    bool memoryAnswering() const { return answering_; }
    // The colour the show gave each cell (element 0 unused).
    const std::vector<int>& shownColours() const { return given_; }

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();
    // The board stage of zoom28, armed on its frame 2.
    static const engine::ClipRow& board28Row();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void resetLevel() override;

private:
    // ---- rooms and close-ups (close_ups.cpp) --------------------------------------------------
    void main1Steps();
    void main2Steps();
    void main3Steps();
    void clueViewsSeen();
    void iner4Steps();
    void startzm4(rt::MovieClip& places);
    void startzm17(rt::MovieClip& stand);
    void startzm28(rt::MovieClip& board);
    void startzm28Board(rt::MovieClip& board);
    void startzm30(rt::MovieClip& exit);
    void stopzm30(rt::MovieClip& exit);

    // ---- the cell fill of zoom11 (cell_fill.cpp) ---------------------------------------------
    void startzm11(rt::MovieClip& board);
    void startzm11Key(rt::MovieClip& board);
    void genFun1(rt::MouseEvent& e);
    void downFun1(rt::MouseEvent& e);
    void pieceReleased(std::weak_ptr<rt::MovieClip> piece);
    void checkypuz(rt::MovieClip& board);

    // ---- the colour memory of zoom14 (memory.cpp) --------------------------------------------
    void startzm14_1_mc(rt::MovieClip& board);
    void interval();
    void gh();
    void re(rt::MovieClip& board);
    void clickmov(rt::MouseEvent& e);
    void checkfin(int attempt);
    void stopShow();
    rt::MovieClip* memoryBoard() const;

    std::vector<double> posXarray1, posYarray1;  // homes of the cell fill's pieces
    std::vector<int> given_;
    bool answering_ = false;
    int attempt_ = 0;
    int tick_ = 0, replay_ = 0;  // pending steps of the show (0 none)
};

}  // namespace levels

// Level 14 (`Escape14`): ten rooms (four behind doors), 42 close-ups, three inner views and 20
// objects; four dial locks (one checked by its own button), a 16-tile pair swap, peg solitaire,
// a nine-step dial sequence, a three-button choice, a magnifier used again and again, an
// injection carried from the medicine to the heart, and a mummy whose heart ends the level.
//
// The level is written on the level toolkit: every puzzle clip is a clip row and every view a
// view row (state.cpp); the rooms and the mummy (rooms.cpp), the close-ups' own steps
// (close_ups.cpp) and the three boards (boards.cpp) are short handlers on top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape14/rules.h"

namespace levels {

class Escape14 : public engine::EscapeEngine {
public:
    Escape14();

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

    // ---- working state, readable by tests ----------------------------------------------------
    int swapPicked() const { return swapFirst_; }
    int pegPicked() const { return pegFrom_; }
    bool pegBusy() const { return pegBusy_; }
    int sequenceDone() const { return sequenceDone_; }
    const std::string& keypadEntry() const { return keypad_; }

    // ---- the steps the rows name -------------------------------------------------------------
    // rooms.cpp
    void main1Steps();
    void main2Steps();
    void main3Steps();
    void main4Steps();
    void main6Steps();
    void main8Steps();
    void main9Steps();
    void mummyfun1(rt::MovieClip& mummy);
    void mummyfun2(rt::MovieClip& mummy);
    void mummyfun3(rt::MovieClip& mummy);
    void startm3zm12(rt::MovieClip& box);
    void stopm3zm12(rt::MovieClip& box);
    // close_ups.cpp
    void startm2zm7(rt::MovieClip& lock);
    void stopm2zm3(rt::MovieClip& box);
    void piecePlaced(rt::MovieClip& socket);
    void zoom12Steps();
    void stopm3zm15(rt::MovieClip& choice);
    void startm6zm27(rt::MovieClip& panel);
    void panelFilled();
    void startm6zm28(rt::MovieClip& shelf);
    void stopm6zm28(rt::MovieClip& shelf);
    void stopMagnified(rt::MovieClip& spot);
    void startm7zm36(rt::MovieClip& box);
    void iner8Steps();
    // boards.cpp
    void startm4zm17(rt::MovieClip& board);
    // main4's copy of the board: dealt as zoom17 deals it, or solved; its tiles are not armed there.
    void showm4zm17(rt::MovieClip& board);
    void zoom21Steps();
    void startm10zm37(rt::MovieClip& puzzle);

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void resetLevel() override;
    void zoomFun(rt::MouseEvent& e) override;
    void upFun(rt::MouseEvent& e) override;

private:
    void m3zm15clk(rt::MouseEvent& e);
    void fun2(rt::MouseEvent& e);
    void swapLanded(std::weak_ptr<rt::MovieClip> board, int first, int second);
    void mczm36m_fun(rt::MouseEvent& e);
    void reset_fun(rt::MouseEvent& e);
    void dropPegPick();
    void pegLanded(rt::MovieClip& board, int visit, const std::vector<int>& cells);
    void m10zm37fun(rt::MouseEvent& e);
    void m10zm37chk(rt::MouseEvent& e);
    void mobilez3fun(rt::MouseEvent& e);

    // zoom17: the first tile picked (0 none), a swap under way.
    int swapFirst_ = 0;
    bool swapping_ = false;
    // zoom21: each showing of the board is a visit of its own, so a jump started in an earlier
    // visit touches nothing of a later one.
    int pegVisit_ = 0;
    int pegFrom_ = 0;
    bool pegBusy_ = false;
    std::weak_ptr<rt::MovieClip> pegBoard_;
    // zoom37: the steps accepted in this visit.
    int sequenceDone_ = 0;
    // iner8: the keys pressed so far.
    std::string keypad_;
};

}  // namespace levels

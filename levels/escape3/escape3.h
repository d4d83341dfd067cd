// Level 3 (`Escape3`): six rooms around 38 close-ups and five inner views, 23 objects. The
// class is the room engine with Level 3's rows (state.cpp: a clip row for every lock, tapped
// clip, slot, ladder and the sequence, a view row for every room, close-up and inner view),
// the few scripts no row says (scripts.cpp: the wall safe's tap, spent objects, the boards'
// last slots, the hearts, the ending) and its seven-node swap (swap.cpp).
//
// A room carries copies of its close-ups' clips under the same names and binds the same
// rows to them; every copy acts for itself, so each keeps its own pick-up, lock and tap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape3/tables.h"

namespace levels {

class Escape3 : public engine::EscapeEngine {
public:
    Escape3();

    // ---- working state, readable by tests ----------------------------------------------------
    const std::string& sequenceEntry() const { return padProgress("m4zm30"); }
    bool swapMoving() const { return !swapTapped_.expired(); }

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void inerwindowfun() override {}  // nothing leaves the bar when play starts

private:
    // The clip rows of every lock, tapped clip, slot, ladder, the sequence, the swap and the
    // ending (state.cpp).
    static std::vector<engine::ClipRow> clipRowsOf();

    // ---- scripts no row says (scripts.cpp) --------------------------------------------------
    void grantCabinetClue();
    void showSymbolBehindSafe();
    void iner2Handler();
    void startm2zm14(rt::MovieClip& safe);
    void tapToDials(rt::MouseEvent& e);
    void dialsShown(rt::MovieClip& safe);
    void startm6zm39(rt::MovieClip& door);
    void startboy(rt::MovieClip& boy);
    void stopboy(rt::MovieClip& boy);

    // ---- the seven-node swap (swap.cpp) -----------------------------------------------------
    void m3zm20fun1(rt::MovieClip& board);
    void fun2(rt::MouseEvent& e);
    void swapMoved(rt::MovieClip& tapped, rt::MovieClip& empty);
    void checkFun(rt::MovieClip& board);
    void setNodesInput(rt::MovieClip& board, bool on);

    std::weak_ptr<rt::MovieClip> swapTapped_, swapEmpty_;  // the move under way on the shown board
};

}  // namespace levels

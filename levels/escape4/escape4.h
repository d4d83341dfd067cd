// Level 4 (`Escape4`): four rooms around 36 close-ups and 11 inner views, 23 objects. Its
// puzzles: seven dial locks, covers opened by a tap, three sets of objects, a knife used
// twice, the knob box, the ball board of zoom10 with its sliding bars (board.cpp), the
// three-stage lever of zoom15 and the wire circuit of zoom17 (lever_circuit.cpp). The class is
// the room engine with Level 4's tables (state.cpp) and the scripts of its views (views.cpp).
//
// Every clip that a use, a tap or a puzzle changes is one clip row of the level toolkit: what
// opens it, the flag that shows it solved, what its last frame offers. A room shows its
// close-ups' clips under the same names and binds the same rows, each on its own instance, so
// a room and its close-ups show one state and every copy acts for itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape4/rules.h"
#include "levels/escape4/tables.h"

namespace levels {

class Escape4 : public engine::EscapeEngine {
public:
    Escape4();

    // The level's clip and view rows (what the art must carry).
    const std::vector<engine::ClipRow>& clipTable() const { return clipRows; }
    const std::vector<engine::ViewRow>& viewTable() const { return viewRows; }

    // ---- working state, readable by tests ------------------------------------------------------
    escape4::BallSelection ballSelection;  // zm10_mcmc1 / zm10_mcmc2
    bool boardBusy = false;                // zm10_mcselecte: a move or a cancel is running
    escape4::Circuit circuit;              // the wires of the circuit shown

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    static std::vector<engine::ClipRow> levelClipRows();
    static std::vector<engine::ViewRow> levelViewRows();
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;

private:
    // ---- own clips (views.cpp) ------------------------------------------------------------------
    void startzm9_mc(rt::MovieClip& box);
    void startzm9_9mc(rt::MovieClip& box);
    void stopzm9_mc(rt::MovieClip& box);
    void startzm27_mc(rt::MovieClip& exit);
    void stopzm27_mc(rt::MovieClip& exit);
    void knifeRule(rt::MovieClip& target);
    void combinedClue();

    // ---- the ball board (board.cpp) ---------------------------------------------------------------
    void startzm10_mc(rt::MovieClip& board);
    void zm10_mcm_fun(rt::MouseEvent& e);
    void barmove(rt::MouseEvent& e);
    struct BallMove {
        int from = 0, to = 0;  // the cells whose balls change places
        int visit = 0;         // the showing of the board that made it
    };
    void moveBall(rt::MovieClip& board, BallMove move);
    void settleMove(rt::MovieClip& board, BallMove move);
    void exchangeBalls(rt::MovieClip& board, BallMove move);
    void moveEnded(rt::MovieClip& board, int visit);
    void endBusy();
    void checkfun(rt::MovieClip& board);
    void glowOff(rt::MovieClip& board);
    escape4::Board boardOf(rt::MovieClip& board) const;
    std::vector<rt::Point> homes_;  // each cell's home position, by cell number
    int boardVisit_ = 0;            // counts the showings of the board

    // ---- the lever and the circuit (lever_circuit.cpp) ---------------------------------------------
    void startzm15_mc(rt::MovieClip& lever);
    void startzm15_8mc(rt::MovieClip& lever);
    void startzm15_22mc(rt::MovieClip& lever);
    void startzm15_35mc(rt::MovieClip& lever);
    void leverWaits(rt::MovieClip& lever, int stage);
    void rotatefun(rt::MouseEvent& e);
    void startzm17_mc(rt::MovieClip& board);
    void startzm17_4mc(rt::MovieClip& board);
    void wire_Fun(rt::MouseEvent& e);
    void button_Fun(rt::MouseEvent& e);
    void reset_Fun(rt::MouseEvent& e);
    void showCircuit(rt::MovieClip& board);
    void disarmCircuit(rt::MovieClip& board);
};

}  // namespace levels

// Level 4 (`Escape4`): four rooms around 36 close-ups and 11 inner views, 23 objects. Its
// puzzles: seven dial locks, covers opened by a tap, three sets of objects, a knife used
// twice, the knob box, the ball board of zoom10 with its sliding bars (board.cpp), the
// three-stage lever of zoom15 and the wire circuit of zoom17 (lever_circuit.cpp). The class is
// the room engine with Level 4's tables (state.cpp) and the scripts of its views (views.cpp).
//
// Every clip that a use, a tap or a puzzle changes is one row of the clip table: what opens
// it, the flag that shows it solved, what its last frame offers. A room shows its close-ups'
// clips under the same names and binds the same rows, each on its own instance, so a room and
// its close-ups show one state and every copy acts for itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape4/rules.h"
#include "levels/escape4/tables.h"

namespace levels {

class Escape4;

namespace escape4 {

// How a clip is armed while its flag is clear.
enum class Opens {
    Nothing,      // it waits for an object from the bar, or for nothing
    ClickToOpen,  // a tap plays it from "a1"
    Lock,         // its dials n1, n2, ... open it
    Set,          // its sub-clips n1, n2, ... each take one object
    Own,          // a puzzle of the level, bound by its own step
};

using ClipStep = void (Escape4::*)(rt::MovieClip& clip);

struct PuzzleClip {
    std::string clip;  // instance name in the views
    Opens opens = Opens::Nothing;
    std::string flag;   // set: the clip shows its last frame
    int picture = 0;    // what its child `oc` offers on the last frame (0 nothing)
    std::string taken;  // the object's taken flag
    const LockData* lock = nullptr;
    std::string clue;                    // a lock's clue flag
    std::vector<std::string> clueFrom;   // flags that, all set, set the clue when the lock is armed
    std::vector<std::string> subFlags;   // a set's sub-clips n1, n2, ... and their flags
    bool knife = false;                  // the last frame shows or removes the knife
    ClipStep bind = nullptr;             // Own: binds the clip's frame scripts
};

// A loose object lying in a view: offered in its close-up, only hidden once taken elsewhere.
struct Loose {
    std::string clip;
    int picture = 0;
    std::string taken;
};

// A room, close-up or inner view: where "downbtn" leads ("" for rooms and inner views), the
// clips it binds, a loose object it offers, what it only hides once taken, the clue its
// visit sets.
struct ViewRow {
    std::string label;
    std::string back;
    std::vector<std::string> clips;
    Loose offers;
    std::vector<Loose> hides;
    std::string clue;
};

}  // namespace escape4

class Escape4 : public engine::EscapeEngine {
public:
    Escape4();

    static const std::vector<escape4::PuzzleClip>& puzzleClips();
    static const std::vector<escape4::ViewRow>& viewRows();

    // ---- working state, readable by tests ------------------------------------------------------
    escape4::BallSelection ballSelection;  // zm10_mcmc1 / zm10_mcmc2
    bool boardBusy = false;                // zm10_mcselecte: a move or a cancel is running
    escape4::Circuit circuit;              // the wires of the circuit shown

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;

private:
    // ---- views and clip scripts (views.cpp) ----------------------------------------------------
    void showView(const escape4::ViewRow& row);
    void bindPuzzle(const std::string& clipName);
    void startClip(const escape4::PuzzleClip& row, rt::MovieClip& clip);
    void stopClip(const escape4::PuzzleClip& row, rt::MovieClip& clip);
    void armSet(const escape4::PuzzleClip& row, rt::MovieClip& clip);
    void knifeRule();
    // A script on one frame of a clip, acting on that clip instance.
    void onFrame(rt::MovieClip& clip, int frame, std::function<void(Escape4&, rt::MovieClip&)> step);
    void bindKnobBox(rt::MovieClip& box);
    void bindExit(rt::MovieClip& exit);

    // ---- the ball board (board.cpp) ---------------------------------------------------------------
    void bindBoard(rt::MovieClip& board);
    void startzm10_mc(rt::MovieClip& board);
    void stopzm10_mc(rt::MovieClip& board);
    void zm10_mcm_fun(rt::MouseEvent& e);
    void barmove(rt::MouseEvent& e);
    void settleMove(rt::MovieClip& board);
    void exchangeBalls(rt::MovieClip& board);
    void endBusy(rt::MovieClip& board, bool test);
    void checkfun(rt::MovieClip& board);
    void glowOff(rt::MovieClip& board);
    escape4::Board boardOf(rt::MovieClip& board) const;
    std::vector<rt::Point> homes_;  // each cell's home position, by cell number

    // ---- the lever and the circuit (lever_circuit.cpp) ---------------------------------------------
    void bindLever(rt::MovieClip& lever);
    void leverWaits(rt::MovieClip& lever, int stage);
    void rotatefun(rt::MouseEvent& e);
    void bindCircuit(rt::MovieClip& board);
    void startzm17_4mc(rt::MovieClip& board);
    void wire_Fun(rt::MouseEvent& e);
    void button_Fun(rt::MouseEvent& e);
    void reset_Fun(rt::MouseEvent& e);
    void showCircuit(rt::MovieClip& board);
    void disarmCircuit(rt::MovieClip& board);
};

}  // namespace levels

// Level 2 (`Escape2`): four rooms, the last of them dark once its wall switch is thrown and
// searched with a dragged circle of torchlight; 36 close-ups, 5 inner views and 24 objects.
// The class is the room engine with Level 2's tables (state.cpp) and the scripts of its
// rooms (rooms.cpp), close-ups (close_ups.cpp), locks and sequences (locks.cpp) and turning
// puzzles (rotations.cpp).
//
// The level is written on the level toolkit: every puzzle clip of a view is one clip row
// (what opens it, its flag, what its last frame offers), every view one view row. A room
// shows small copies of its close-ups' clips under the same names and binds the same rows,
// so a room and its close-ups show one state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"

namespace levels {

namespace escape2 {
using engine::Opens;
}  // namespace escape2

class Escape2 : public engine::EscapeEngine {
public:
    Escape2();

    // ---- working state, readable by tests ------------------------------------------------------
    int fr = 0;                // frames of the disc's turn so far
    const std::string& st15;   // the pad's presses so far
    bool discTurning() const { return turnLimit_ > 0; }
    // The rows of the level: its puzzle clips, its close-ups and inner views, its rooms.
    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();
    static const std::vector<engine::ViewRow>& roomRows();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void onLanded(int slot, int pictureFrame, const std::string& flagName) override;

private:
    // ---- inner views (close_ups.cpp) -------------------------------------------------------
    void clueSeen();  // the book and the switch together
    void stopBook(rt::MovieClip& book);
    void iner3Handler();
    void starta6(rt::MovieClip& torch);

    // ---- the rooms, the dark room and the ending (rooms.cpp) --------------------------------
    void main4Handler();
    void stopfade(rt::MovieClip& fade);
    void mvefun1(rt::MouseEvent& e);
    void mvefun2(rt::MouseEvent& e);
    void upfun2(rt::MouseEvent& e);
    bool circleOnArea(rt::MovieClip& cir) const;
    void endCircleDrag(rt::MovieClip& cir);
    void stopz35(rt::MovieClip& door);

    // ---- the exit lock's wires, progressive dials, switch (locks.cpp) -----------------------
    void setWires(rt::MovieClip& lock);
    void startz29(rt::MovieClip& dials);
    void ckfun(rt::MouseEvent& e);
    void ck1fun(rt::MouseEvent& e);
    void check1(rt::MovieClip& dials);
    void stopz29(rt::MovieClip& dials);
    void stopz32(rt::MovieClip& blocks);
    void closefun(rt::MouseEvent& e);

    // ---- the turning disc (rotations.cpp) -----------------------------------------------------
    void startz26(rt::MovieClip& disc);
    void oner(rt::MouseEvent& e);
    void oner1(rt::MouseEvent& e);
    void startTurn(rt::MouseEvent& e, int frames);
    void omee(rt::Event& e);
    void discLeft(rt::Event& e);
    void endTurn();
    void flipUnderMarker(rt::MovieClip& disc);
    void finalCheck(rt::MovieClip& disc);

    int turnLimit_ = 0;  // the running turn's frames; 0: none
    std::weak_ptr<rt::MovieClip> turning_;
};

}  // namespace levels

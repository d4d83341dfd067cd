// Level 2 (`Escape2`): four rooms, the last of them dark once its wall switch is thrown and
// searched with a dragged circle of torchlight; 36 close-ups, 5 inner views and 24 objects.
// The class is the room engine with Level 2's tables (state.cpp) and the scripts of its
// rooms (rooms.cpp), close-ups (close_ups.cpp), locks and sequences (locks.cpp) and turning
// puzzles (rotations.cpp).
//
// Every puzzle clip of a view is described by one row of the clip table: what opens it, its
// flag, what its last frame offers. A room shows small copies of its close-ups' clips under
// the same names and binds the same rows, so a room and its close-ups show one state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"

namespace levels {

class Escape2;

namespace escape2 {

// How a puzzle clip is armed while its flag is clear.
enum class Opens {
    Nothing,      // it waits for an object from the bar, or for nothing
    ClickToOpen,  // a tap plays it from "a1"
    Lock,         // its dials q1, q2, ... open it
    Board,        // slots i1 ... take a set of objects
    Own,          // a puzzle of the level (its own arming step)
};

struct Reward {
    std::string child;  // below the clip, on its last frame
    int picture = 0;
    std::string taken;  // the taken flag
};

using ClipStep = void (Escape2::*)(rt::MovieClip& clip);

struct PuzzleClip {
    std::string clip;  // instance name in the views
    Opens opens = Opens::Nothing;
    std::string flag;            // set: the clip shows its last frame
    Reward reward;               // offered by the last frame
    int spentFirst = 0;          // the picture that leaves the bar before the reward
    std::string door;            // the child of the last frame that leads on
    std::vector<int> answer;     // a lock's dials
    std::string clue;            // a lock's clue flag
    std::string slotFlagPrefix;  // a board's slot flags, prefix + 1 ...
    int slots = 0;
    bool inputOnFirst = false;  // the start script switches input on first
    ClipStep arm = nullptr;     // Own: arms the puzzle
    ClipStep afterStart = nullptr;
    ClipStep afterStop = nullptr;
};

struct Loose {
    std::string child;
    int picture = 0;
    std::string taken;
};

// A close-up or inner view: where "downbtn" leads ("" for an inner view), the clips it
// binds, a loose object it offers, the clue flag its visit sets.
struct ViewRow {
    std::string label;
    std::string back;
    std::vector<std::string> clips;
    Loose loose;
    std::string clue;
};

}  // namespace escape2

class Escape2 : public engine::EscapeEngine {
public:
    Escape2();

    // ---- rooms (rooms.cpp) -----------------------------------------------------------------
    void main1Handler();
    void main2Handler();
    void main3Handler();
    void main4Handler();

    // ---- working state, readable by tests ------------------------------------------------------
    int fr = 0;        // frames of the disc's turn so far
    std::string st15;  // the pad's presses so far
    bool discTurning() const { return turnLimit_ > 0; }
    static const std::vector<escape2::PuzzleClip>& puzzleClips();
    static const std::vector<escape2::ViewRow>& viewRows();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void onLanded(int slot, int pictureFrame, const std::string& flagName) override;

private:
    // ---- views and clip scripts (close_ups.cpp) --------------------------------------------
    void showView(const escape2::ViewRow& row);
    void bindPuzzle(const std::string& clipName);
    void startClip(const escape2::PuzzleClip& row, rt::MovieClip& clip);
    void stopClip(const escape2::PuzzleClip& row, rt::MovieClip& clip);
    void armBoard(const escape2::PuzzleClip& row, rt::MovieClip& board);
    void rerunStop(const std::string& clipName);
    void offerReward(rt::MovieClip& clip, const escape2::Reward& reward);
    void clueSeen();  // the book and the switch together
    void stopBook(rt::MovieClip& book);
    void iner3Handler();
    void starta1();
    void starta2();
    void starta3();
    void starta4();
    void starta5();
    void starta6();
    void mvfun(rt::MouseEvent& e);
    void mvfun1(rt::MouseEvent& e);
    rt::MovieClip* torch2() const;

    // ---- the dark room and the ending (rooms.cpp) -------------------------------------------
    void stopfade(rt::MovieClip& fade);
    void mvefun1(rt::MouseEvent& e);
    void mvefun2(rt::MouseEvent& e);
    void upfun2(rt::MouseEvent& e);
    bool circleOnArea(rt::MovieClip& cir) const;
    void endCircleDrag(rt::MovieClip& cir);
    void stopz35(rt::MovieClip& door);

    // ---- locks, pad, progressive dials, switch (locks.cpp) ----------------------------------
    void setWires(rt::MovieClip& lock);
    void startz15(rt::MovieClip& pad);
    void ccfun5(rt::MouseEvent& e);
    void resetPad(rt::MovieClip& pad);
    void disarmPad(rt::MovieClip& pad);
    void startz29(rt::MovieClip& dials);
    void ckfun(rt::MouseEvent& e);
    void ck1fun(rt::MouseEvent& e);
    void check1(rt::MovieClip& dials);
    void stopz29(rt::MovieClip& dials);
    void stopz32(rt::MovieClip& blocks);
    void closefun(rt::MouseEvent& e);

    // ---- turning puzzles (rotations.cpp) -------------------------------------------------------
    void startz21(rt::MovieClip& rings);
    void rotateFun6(rt::MouseEvent& e);
    void checkfun6(rt::MovieClip& rings);
    void startz26(rt::MovieClip& disc);
    void oner(rt::MouseEvent& e);
    void oner1(rt::MouseEvent& e);
    void startTurn(rt::MouseEvent& e, int frames);
    void omee(rt::Event& e);
    void discLeft(rt::Event& e);
    void endTurn();
    void flipUnderMarker(rt::MovieClip& disc);
    void finalCheck(rt::MovieClip& disc);
    void startz32(rt::MovieClip& blocks);
    void rotateFun5(rt::MouseEvent& e);
    void checkfun5(rt::MovieClip& blocks);

    int turnLimit_ = 0;  // the running turn's frames; 0: none
    std::weak_ptr<rt::MovieClip> turning_;
};

}  // namespace levels

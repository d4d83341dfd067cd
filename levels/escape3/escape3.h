// Level 3 (`Escape3`): six rooms around 38 close-ups and five inner views, 23 objects. The
// class is the room engine with Level 3's tables (tables.h, state.cpp), the handlers of its
// views (views.cpp), the scripts of its clips (clips.cpp: locks, clips opened by a tap, slot
// boards, ladders, the sequence and the ending) and its seven-node swap (swap.cpp).
//
// A room carries copies of its close-ups' clips under the same names and binds the same
// scripts to them; every script acts on the clip it was bound to, so each copy keeps its
// own pick-up, lock and tap.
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
    std::string m4zm30stz3;  // the sequence's presses so far
    bool swapMoving() const { return !swapTapped_.expired(); }

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void inerwindowfun() override {}  // nothing leaves the bar when play starts

private:
    // ---- views (views.cpp) ------------------------------------------------------------------
    void roomHandler(const std::string& room);
    void closeUpHandler(int zoom);
    void iner2Handler();
    void innerHandler(const std::string& clip);
    void bindNamed(const std::string& clipName);

    // ---- clip scripts (clips.cpp) -----------------------------------------------------------
    // Runs `fn` on the clip it was bound to, while both the level and the clip live.
    using ClipScript = void (Escape3::*)(rt::MovieClip& clip);
    std::function<void()> on(rt::MovieClip& clip, ClipScript fn);
    template <class Row>
    std::function<void()> on(rt::MovieClip& clip, const Row& row, void (Escape3::*fn)(const Row&, rt::MovieClip&));

    void bindLock(const escape3::Lock& lock, rt::MovieClip& clip);
    void startLock(const escape3::Lock& lock, rt::MovieClip& clip);
    void stopLock(const escape3::Lock& lock, rt::MovieClip& clip);
    void armLock(const escape3::Lock& lock, rt::MovieClip& clip);
    void tapToDials(rt::MouseEvent& e);
    void dialsShown(const escape3::Lock& lock, rt::MovieClip& clip);

    void bindOpening(const escape3::Opening& row, rt::MovieClip& clip);
    void startOpening(const escape3::Opening& row, rt::MovieClip& clip);
    void stopOpening(const escape3::Opening& row, rt::MovieClip& clip);

    void bindBoard(const escape3::Board& board, rt::MovieClip* boardClip);
    void bindSocket(const escape3::Socket& socket, rt::MovieClip& clip);
    void stopSocket(const escape3::Socket& socket, rt::MovieClip& clip);
    void bindSlot(rt::MovieClip& slot, const std::string& useFlag, std::function<void()> atEnd = {});
    void bindLadder(const escape3::Ladder& ladder, rt::MovieClip& clip);

    void startm4zm30(rt::MovieClip& seq);
    void m4zm30z3fun(rt::MouseEvent& e);
    void stopm4zm30(rt::MovieClip& seq);

    void startm6zm39(rt::MovieClip& clip);
    void stopm6zm39(rt::MovieClip& clip);
    void startboy(rt::MovieClip& boy);
    void stopboy(rt::MovieClip& boy);

    // ---- the seven-node swap (swap.cpp) -----------------------------------------------------
    void m3zm20fun1(rt::MovieClip& board);
    void fun2(rt::MouseEvent& e);
    void tweenEndFun();
    void checkFun(rt::MovieClip& board);
    void m3zm20fun2(rt::MovieClip& board);
    void setNodesInput(rt::MovieClip& board, bool on);

    std::weak_ptr<rt::MovieClip> swapTapped_, swapEmpty_;
    int correctCount = 0;  // tweens of the running move that have ended
    int swapMove_ = 0;     // counts moves and armings: a tween of an earlier one is ignored
};

}  // namespace levels

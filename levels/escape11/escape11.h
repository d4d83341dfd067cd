// Level 11 (`Escape11`): an intro, four rooms, 44 close-ups, five inner views and 29 objects;
// four dial locks, a power chain started by a mended fuse, a switch and its scene, a memory
// game, a row swap, a knob sweep, staged clips fed object by object, and objects worked on in
// their inner views.
//
// Written on the level toolkit: the puzzle clips, views and drops are rows (state.cpp); the
// intro, the power chain, the staged clips and the ending are short steps (views.cpp); the
// memory game, the row swap and the knob sweep play their rules (rules.h) on the clips
// (games.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape11/rules.h"

namespace levels {

class Escape11 : public engine::EscapeEngine {
public:
    Escape11();

    // ---- working state, readable by tests ------------------------------------------------------
    const escape11::MemoryGame& memory() const { return memory_; }
    const escape11::RowSwap& rowSwap() const { return swap_; }
    const escape11::KnobSweep& sweep() const { return sweep_; }

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void onLanded(int slot, int pictureFrame, const std::string& flagName) override;

private:
    // ---- rooms, the intro and the mechanisms (views.cpp) ---------------------------------------
    void main1Steps();
    void main2Steps();
    void main3Steps();
    void main4Steps();
    void startmanMc(rt::MovieClip& intro);
    void stopmanMc(rt::MovieClip& intro);
    void startmc5(rt::MovieClip& c);
    void start2mc5(rt::MovieClip& c);
    void cutterRule(rt::MovieClip& c);
    void startmc7(rt::MovieClip& c);
    void start2mc7(rt::MovieClip& c);
    void start3mc7(rt::MovieClip& c);
    void stopmc7(rt::MovieClip& c);
    void stopmc10(rt::MovieClip& c);
    void startmc11(rt::MovieClip& c);
    void stopmc11(rt::MovieClip& c);
    void armSwitch(rt::MovieClip& c);
    void cfun(rt::MouseEvent& e);
    void stopmc13(rt::MovieClip& c);
    void startmc14(rt::MovieClip& c);
    void stopmc14(rt::MovieClip& c);
    void stopOffersSecond(rt::MovieClip& c);
    void startmc23(rt::MovieClip& c);
    void startmc24(rt::MovieClip& c);
    void bindStaged(const std::string& clip);
    void mc30b4(rt::MovieClip& c);
    void mc32f6(rt::MovieClip& c);
    void mc33p1(rt::MovieClip& c);
    void mc33p5(rt::MovieClip& c);
    void startmc34(rt::MovieClip& c);
    void stopmc34(rt::MovieClip& c);
    // A one-shot move: the first time `flag` is clear it is set and the view moves after
    // `ms`, even when the player has left meanwhile (the removal of the level cancels it).
    void moveOnce(const std::string& flag, int ms, const std::string& label);

    // ---- the memory game, the row swap, the knob sweep (games.cpp) -----------------------------
    void listenerfun(rt::MovieClip& board);
    void match_fun(rt::MouseEvent& e);
    void checkfun(std::weak_ptr<rt::MovieClip> board, int showing);
    void showCards(rt::MovieClip& board);
    void startmc26(rt::MovieClip& board);
    void m_fun(rt::MouseEvent& e);
    void swapMoved(std::weak_ptr<rt::MovieClip> board, int showing, int phase);
    void swapSettled(std::weak_ptr<rt::MovieClip> board, int showing);
    void markTile(rt::MovieClip& board, int tile, bool on);
    void startmc31(rt::MovieClip& knobs);
    void clickFun(rt::MouseEvent& e);

    escape11::MemoryGame memory_;
    escape11::RowSwap swap_;
    std::weak_ptr<rt::MovieClip> cardBoard_, swapBoard_;  // the boards of the judgement and swap under way
    escape11::KnobSweep sweep_;
    std::vector<std::pair<double, double>> tileHomes_;
};

}  // namespace levels

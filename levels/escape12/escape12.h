// Level 12 (`Escape12`): four rooms, 31 close-ups, five inner views and 20 objects; six dial
// locks, linked dials, five click sequences, a stone board, a seven-tile swap, a slide with two
// gaps, a ring slide, a man who turns the wheel, and the exit.
//
// The level is written on the level toolkit: every puzzle clip is a clip row and every view a
// view row (state.cpp); the rooms, the man scene and the exit (rooms.cpp), the sequences and
// the linked dials (sequences.cpp) and the three tile boards (tiles.cpp) are short handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"

namespace levels {

class Escape12 : public engine::EscapeEngine {
public:
    Escape12();

    // ---- working state, readable by tests ----------------------------------------------------
    // The presses so far of a sequence, by its clip name (never stored).
    const std::string& sequenceEntry(const std::string& clip) const { return entries_[clip]; }
    // The tile chosen on the swap (0 none) and the piece chosen on the slide (0 none).
    int swapFirst() const { return swapFirst_; }
    int slideChosen() const { return slideChosen_; }

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void resetLevel() override;

private:
    // ---- rooms, the man scene and the exit (rooms.cpp) ---------------------------------------
    void main1Steps();
    void main2Steps();
    void main3Steps();
    void main4Steps();
    void m4mc1a1(rt::MovieClip& scene);
    void m4mc1a2(rt::MovieClip& scene);
    void m4mc1a3(rt::MovieClip& scene);
    void m4manclk(rt::MouseEvent& e);
    void startm4zm33a(rt::MovieClip& exit);
    void stopm4zm33a(rt::MovieClip& exit);
    void startm1zm4(rt::MovieClip& board);
    void stonePlaced(rt::MovieClip& place);
    void stopm1zm9(rt::MovieClip& rod);
    // A room's copy of a lock that is shown, not armed, there.
    void showRoomLock(const std::string& clip, const std::string& solved, int dials, int picture);

    // ---- sequences and the linked dials (sequences.cpp) --------------------------------------
    void startSequence(rt::MovieClip& clip);
    void armSequence(rt::MovieClip& clip);
    void sequencePressed(rt::MouseEvent& e);
    void resetLights(rt::MovieClip& clip);
    void zoom18Steps();
    void bindWheel(rt::MovieClip* wheel);
    void armm1zm5(rt::MovieClip& dials);
    void m1zm5fun(rt::MouseEvent& e);

    // ---- tile boards (tiles.cpp) -------------------------------------------------------------
    void startDelivery(rt::MovieClip& clip);
    void objectDelivered(const std::string& target);
    void startm1zm10a(rt::MovieClip& slide);
    void m_fun(rt::MouseEvent& e);
    void slideMove(rt::MovieClip& slide, int piece, int cell, const std::vector<int>& after);
    void startm2zm17a(rt::MovieClip& swap);
    void fun2(rt::MouseEvent& e);
    void armm4zm33(rt::MovieClip& ring);
    void m4zm33fun2(rt::MouseEvent& e);
    void tradePlaces(rt::MovieClip& board, int a, int b, const std::string& prefix, double seconds,
                     std::function<void(Escape12&, rt::MovieClip&)> after);

    mutable std::map<std::string, std::string> entries_;
    std::map<std::string, int> pendingReset_;  // a sequence's pending lights reset, by clip name
    int swapFirst_ = 0;
    int slideChosen_ = 0;
    bool slideBusy_ = false;  // a move or refusal of the slide is under way
    int slideVisit_ = 0;      // counts the showings of the slide
};

}  // namespace levels

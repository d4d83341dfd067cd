// Level 10 (`Escape10`): seven rooms around the hub main1, 27 close-ups, eight inner views and
// thirty objects; three dial locks, a ten-button sequence opened by N11, a balance whose
// weights are dragged by hand onto two pans, three boards that take several objects, the
// two-step mechanism of zoom18, and the clay that opens the way out in zoom27.
//
// Written on the level toolkit: locks, tap clips and waiting clips are clip rows, views are
// view rows, drops are use rows (state.cpp). The sequence, the balance, the glass's middle
// stage and the spent containers are short handlers (mechanisms.cpp). The data the art reads
// too is in tables.h; the pure rules in rules.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "engine/sound_panel.h"
#include "levels/escape10/rules.h"

namespace levels {

// Level 10's sound panel: the engine's panel with Level 10's music and a hand over its close
// button.
class EscapesoundMc10 : public engine::SoundPanel {
public:
    EscapesoundMc10() : SoundPanel("Esc_soundBg10") { closeButtonHandCursor = true; }
};

class Escape10 : public engine::EscapeEngine {
public:
    Escape10();

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

    // The balance's pans while zoom21 (or a room's copy) is shown; never stored.
    const escape10::Balance& balance() const { return balance_; }
    const std::string& st10() const { return st10_; }

    void inerwindowfun() override;
    void startHandler() override;

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void onInnerViewClosed() override;

private:
    void dropSpentContainers();

    // ---- the sequence of zoom10 ----------------------------------------------------------
    void startpuz10(rt::MovieClip& pad);
    void ccfun5(rt::MouseEvent& e);
    void openfun(rt::MouseEvent& e);

    // ---- the balance of zoom21 -----------------------------------------------------------
    void startpuz20(rt::MovieClip& scale);
    void fun1(rt::MouseEvent& e);
    void fun(rt::MovieClip& scale);
    void funw2(rt::MouseEvent& e);
    void checkfun(rt::MovieClip& scale);
    void zoom21Handler();

    // ---- the boards' sub-slots, the glass's middle stage, puz18's stages, the ending -------
    void startpuz5(rt::MovieClip& board);
    void startglass(rt::MovieClip& glass);
    void midglass(rt::MovieClip& glass);
    void startbox(rt::MovieClip& box);
    void bindPuz18();
    void lockState(const escape10::DialLock& lock);
    void hideLoose(int picture);
    void main1Steps();
    void main2Steps();
    void main4Steps();
    void main6Steps();
    void stoppuz27(rt::MovieClip& exit);

    escape10::Balance balance_;
    std::string st10_;
    int dragged_ = 0;  // the weight being dragged, 0 none
};

}  // namespace levels

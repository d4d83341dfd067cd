// Level 7 (`Escape7`): four rooms, 36 close-ups (24 with content of their own) and 16
// objects; five dial locks, five presses on nine buttons, five clips opened by a tap, and
// three boards filled by drops (three symbols, a seven-stage board taking a metal bar, a
// hammer and four interchangeable threads, six parts in a set order) before the two-switch
// device of zoom16 opens the way out.
//
// The level is written on the level toolkit: its locks, tap clips, the nine buttons and the
// symbol board are clip rows, its views are view rows, its drops use rows (state.cpp). The
// device, the staged board, the six parts and the exit have short scripts (device.cpp). The
// data the art reads too is in tables.h; the pure rules in rules.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "engine/sound_panel.h"

namespace levels {

// Level 7's sound panel: the engine's panel with Level 7's music and a hand over its close
// button.
class EscapesoundMc7 : public engine::SoundPanel {
public:
    EscapesoundMc7() : SoundPanel("Esc_soundBg7") { closeButtonHandCursor = true; }
};

class Escape7 : public engine::EscapeEngine {
public:
    Escape7();

    // The rows of the level: its puzzle clips, its close-ups and inner views, its rooms.
    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();
    static const std::vector<engine::ViewRow>& roomRows();
    const std::string& st12;  // the presses on the nine buttons so far

    void zoomFun(rt::MouseEvent& e) override;

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;

private:
    // ---- the screwdriver device of zoom16 (device.cpp) -------------------------------------
    void startpuz16(rt::MovieClip& device);
    void midpuz16(rt::MovieClip& device);
    void mid1puz16(rt::MovieClip& device);
    void stoppuz16(rt::MovieClip& device);
    void switchfun(rt::MouseEvent& e);
    void switchfun1(rt::MouseEvent& e);

    // ---- the staged board of zoom23, the parts of zoom24, the exit (device.cpp) -------------
    void bindBoard();
    void startz24(rt::MovieClip& parts);
    void startz25(rt::MovieClip& exit);
    void stopz25(rt::MovieClip& exit);
    // The zoom4 lock opened: the hand-over to zoom5 until its animation has run.
    void stopz4(rt::MovieClip& lock);
    void startz5(rt::MovieClip& animation);
};

}  // namespace levels

// Level 15 (`Escape15`): a promo before every title, five rooms, 29 close-ups, five inner
// views and 28 objects; a switch grid, a one-stroke line, a drag maze, a ball track, a token
// maze, a monitor of seven stages with two code locks, three number locks, a socket board, a
// thirteen-cell slide and swap, a sequence panel, and the exit gate that ends the level.
//
// Written on the level toolkit: every stateful clip is a clip row and every view a view row
// (state.cpp); the staged clips (window, gate, men, monitor, socket board) are short handlers
// (views.cpp) and the boards played by hand are in boards.cpp, on the rules of rules.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape15/rules.h"

namespace levels {

class Escape15 : public engine::EscapeEngine {
public:
    Escape15();

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

    // The boards as they stand (readable by tests).
    const escape15::StrokeBoard& strokeBoard() const { return stroke_; }
    const escape15::SwapBoard& swapBoard() const { return swap_; }

    void addHandler() override;

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void inerwindowfun() override;
    void onInnerViewClosed() override;

private:
    // ---- title and views (views.cpp) ------------------------------------------------------------
    void promoHandler();
    void startpromo(rt::MovieClip& promo);
    void stoppromo(rt::MovieClip& promo);
    void main1Steps();
    void main2Steps();
    void main3Steps();
    void main4Steps();
    void zoom1Steps();
    void zoom7Steps();
    void iner3Steps();
    void bindBallHole(rt::MovieClip& box);
    void startBallHole(rt::MovieClip& hole);
    void stopBallHole(rt::MovieClip& hole);
    void bindWindow();
    void windowStage1(rt::MovieClip& windows);
    void windowStage2(rt::MovieClip& windows);
    void paneStage3(rt::MovieClip& pane);
    void rodRule();
    void bindGate1(bool hooks);
    void bindMan1();
    void bindMonitor();
    void monitorStage(rt::MovieClip& monitor);
    void monitorButton(rt::MouseEvent& e);
    void bindSockets();
    void socketsStage1(rt::MovieClip& board);
    void socketsStage2(rt::MovieClip& board);
    void socketFilled(rt::MovieClip& socket);

    // ---- boards (boards.cpp) --------------------------------------------------------------------
    void armGrid(rt::MovieClip& grid);
    void switchTapped(rt::MouseEvent& e);
    void armStroke(rt::MovieClip& box);
    void nodeTapped(rt::MouseEvent& e);
    void showStroke(rt::MovieClip& box);
    void armToken(rt::MovieClip& panel);
    void directionTapped(rt::MouseEvent& e);
    void showToken(rt::MovieClip& panel);
    void armSwap(rt::MovieClip& panel);
    void swapCellTapped(rt::MouseEvent& e);
    void armMaze(rt::MovieClip& maze);
    void knobPressed(rt::MouseEvent& e);
    void mazeFrame(rt::Event& e);
    void knobOut(rt::MouseEvent& e);
    void knobReleased();
    void resetKnob(rt::MovieClip& maze);
    void stopMaze();
    void armTrack(rt::MovieClip& track);
    void ballPressed(rt::MouseEvent& e);
    void trackFrame(rt::Event& e);
    void ballReleased();
    void stopTrack();

    escape15::StrokeBoard stroke_ = escape15::strokeStart();
    escape15::TokenBoard token_ = escape15::tokenStart();
    escape15::SwapBoard swap_ = escape15::swapStart();
    std::weak_ptr<rt::MovieClip> maze_, track_;
    int mazeReleases_ = 0;
    bool mazeWatching_ = false, trackWatching_ = false, knobHeld_ = false;
    double ballHomeX_ = 0, ballHomeY_ = 0;
    bool ballHomeKnown_ = false;
};

}  // namespace levels

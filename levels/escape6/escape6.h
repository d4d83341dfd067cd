// Level 6 (`Escape6`): six rooms, 23 close-ups, four clue papers and fourteen kinds of object;
// twenty coins gather in one slot of the bar and go to the man of room 2 as one stack, for
// the button that opens the exit once the 3x3 board of the door's panel is solved.
//
// The level is written on the level toolkit: every puzzle clip is a clip row (state.cpp), every
// close-up and inner view a view row; rooms bind their copies of the close-ups' clips by the
// same names, so a room and its close-up show one state. What no row says is here: the man,
// the ball box, the coin boxes, the spanner-and-key mechanism, the exit door (rooms.cpp) and
// the pressed buttons of zoom3 (close_ups.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "levels/escape6/tables.h"

namespace levels {

class Escape6 : public engine::EscapeEngine {
public:
    Escape6();

    // The coins in the stack and the stack's slot number as text ("" none): `coincount` and
    // `Strcount`, stored under "coincount" and "Strcount".
    double coincount() const { return stack ? stack->count : 0; }
    std::string Strcount() const { return stack ? stack->slot : std::string(); }

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

    // The book of main2 opens on the engine's hotspot under this second name.
    void Click_Movefun2(rt::MovieClip* clip, const std::string& flagName, const std::string& label,
                        const std::string& soundName) {
        Click_Movefun(clip, flagName, label, soundName);
    }

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    bool useObject(rt::MovieClip& slotClip, const std::string& objectName, int slotNumber) override;

private:
    // ---- rooms (rooms.cpp) ----------------------------------------------------------------
    void main1Handler();
    void main2Handler();
    void main3Handler();
    void main4Handler();
    void main5Handler();
    void main6Handler();
    void startm1door(rt::MovieClip& door);
    void stopm1door(rt::MovieClip& door);
    void m2manfun1(rt::MovieClip& man);
    void mvfun(rt::MouseEvent& e);
    void m2manfun2(rt::MovieClip& man);
    void m2manfun3(rt::MovieClip& man);
    // A room's picture of a solved close-up: the clip on `frame` and its reward offered.
    void showSolved(const std::string& clip, const std::string& flagName, int frame,
                    const std::vector<std::pair<std::string, int>>& offers);
    // A room's picture of a board: solved, its solved frame; else its tiles as the close-up
    // lays them out on the next visit (each visit starts from the start layout).
    void showBoard(const std::string& clip, const std::string& flagName, const escape6::Board& board);

    // ---- close-ups (close_ups.cpp) ---------------------------------------------------------
    void bindSpannerAndKey(rt::MovieClip* mech);
    void m2zm7fun1(rt::MovieClip& mech);
    void m2zm7fun2(rt::MovieClip& mech);
    void m2zm7fun3(rt::MovieClip& mech);
    void startm1zm1(rt::MovieClip& panel);
    void m1zm1fun2(rt::MovieClip& panel);
    void startm2zm8(rt::MovieClip& box);
    void startBallSlot(rt::MovieClip& slot);
    void stopBallSlot(rt::MovieClip& slot);
    bool allBallsPlaced() const;
    void armCoinBox(rt::MovieClip& box);
    void openCoinBox(rt::MovieClip& box);
    void coinTapped(rt::MouseEvent& e);
    void armPressAnimations(rt::MovieClip& panel);
    void buttonPressed(rt::MouseEvent& e);
    void stopm6zm22(rt::MovieClip& cover);
    void zoom17Handler();
};

}  // namespace levels

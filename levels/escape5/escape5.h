// Level 5 (`Escape5`): five rooms, 44 close-ups and one inner view, 32 bugs that gather in one
// slot of the bar with their count, an ant tray, a man fed with apples and coins, a pad and
// four dial locks. The class is the room engine with Level 5's tables (state.cpp) and the
// scripts no row says (scripts.cpp).
//
// The level is written on the level toolkit: every puzzle clip is one clip row, every view
// one view row. A room shows small copies of its close-ups' clips under the same names and
// binds the same rows, so a room and its close-ups show one state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"

namespace levels {

class Escape5 : public engine::EscapeEngine {
public:
    Escape5();

    const std::string& st13;  // the pad's presses so far
    int spiderCount() const { return stack ? static_cast<int>(stack->count) : 0; }
    const std::string& Strcount() const { return stack->slot; }

    static const std::vector<engine::ClipRow>& puzzleClips();
    static const std::vector<engine::ViewRow>& viewRows();

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    bool useObject(rt::MovieClip& slotClip, const std::string& objectName, int slotNumber) override;

private:
    // ---- clip scripts (scripts.cpp) ---------------------------------------------------------
    void startTwoStage(rt::MovieClip& clip);
    bool openedToTheEnd(const rt::MovieClip& clip, const std::string& knobFlag) const;
    void armKnob(rt::MovieClip& clip);
    void knobPressed(rt::MouseEvent& e);
    void startHolder(rt::MovieClip& holder);
    void midHolder(rt::MovieClip& holder);
    void showTray(rt::MovieClip& tray);
    void feedingScene(rt::MovieClip& man);
    void showTallies(rt::MovieClip& man);
    void armMan1(rt::MovieClip& man);
    void antfn3(rt::MouseEvent& e);
    void midman1(rt::MovieClip& man);
    void disarmMan1();
    void stopz32(rt::MovieClip& exit);

};

}  // namespace levels

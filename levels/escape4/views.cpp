// The steps of Level 4's clips that no row says: the knob box, which waits on frame 9 for the
// ball board; the exit, whose last frame ends the level; the knife's return to the bar after
// its first cut; the star safe's clue, made of two halves.
#include "levels/escape4/escape4.h"
#include "levels/escape4/tables.h"

namespace levels {

using namespace escape4;

// ---- the knob box --------------------------------------------------------------------------------

// Frame 1 closed; the knob plays it to frame 9, where it waits for the ball board; the last
// frame shows the key, which is taken on the board itself.
void Escape4::startzm9_mc(rt::MovieClip& box) {
    box.stop();
    if (flag("knob_hit1")) box.gotoAndStop(kKnobBoxWaitFrame);
}

void Escape4::startzm9_9mc(rt::MovieClip& box) {
    if (flag("puzzlesolved8")) showLast(box);
}

void Escape4::stopzm9_mc(rt::MovieClip& box) {
    if (auto* key = box.clip("oc"); key && flag("key_taken2")) key->setVisible(false);
}

// ---- the exit --------------------------------------------------------------------------------------

// The exit key plays the door open (again, after a resume); its last frame ends the level.
void Escape4::startzm27_mc(rt::MovieClip& exit) {
    exit.stop();
    if (flag("key_hitv")) exit.gotoAndPlay(2);
}

void Escape4::stopzm27_mc(rt::MovieClip&) {
    if (flag("key_hitv")) finishLevel();
}

// ---- the knife and the star safe's clue ------------------------------------------------------------

// After one cut the knife comes back to its slot; after both it is gone.
void Escape4::knifeRule(rt::MovieClip&) {
    if (checkvariables(2, "knife_hit"))
        visiblefalse(pictures::knife);
    else
        visibletrue(pictures::knife);
}

// Both halves seen (the wall of zoom21 and the blue paper) make the clue, counted from the
// next arming of the lock.
void Escape4::combinedClue() {
    if (flag("puzzlesolved24") && flag("puzzlesolved15")) setFlag("puzzlesolved29");
}

}  // namespace levels

// The scripts of Level 3 that no row says: the cabinet's clue from four scratches, the symbol
// behind the wall safe, the hearts of "iner2", the wall safe that waits for a tap, and the
// ending (the way out, then the boy who leads the player to "cong").
#include "levels/escape3/escape3.h"

namespace levels {

using namespace escape3;
using rt::Handler;
namespace ev = rt::events;

void Escape3::grantCabinetClue() {
    for (auto clue : kFourClues)
        if (!flag(std::string(clue))) return;
    setFlag("puzzlesolved23");
}

// Room 2 shows the symbol behind the wall safe once the safe is open, until it is taken.
void Escape3::showSymbolBehindSafe() {
    if (auto* symbol = artClip("m2zm16")) symbol->setVisible(flag("puzzlesolved11") && !flag("symbol4_taken"));
}

// Both hearts together tell the code of the coin box; each shows only once taken.
void Escape3::iner2Handler() {
    if (flag("heart8_taken") && flag("heart9_taken")) setFlag("clue1_saw");
    if (auto* a1 = artClip("iner2mc.a1")) a1->setVisible(flag("heart9_taken"));
    if (auto* a2 = artClip("iner2mc.a2")) a2->setVisible(flag("heart8_taken"));
}

// ---- the wall safe: frame 1 takes one tap on every entry, frame 2 shows the dials -----------------

void Escape3::startm2zm14(rt::MovieClip& safe) {
    safe.stop();
    // An opened safe stands open, as room 2 shows it: only a shut one waits for the tap.
    if (const engine::ClipRow* row = clipRow("m2zm14"); row && flag(row->flag)) {
        showLast(safe);
        return;
    }
    safe.setButtonMode(true);
    safe.addEventListener(ev::Click, Handler::member(this, &Escape3::tapToDials));
}

void Escape3::tapToDials(rt::MouseEvent& e) {
    auto* safe = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!safe) return;
    safe->removeEventListener(ev::Click, Handler::member(this, &Escape3::tapToDials));
    safe->setButtonMode(false);
    safe->gotoAndStop(2);
}

void Escape3::dialsShown(rt::MovieClip& safe) {
    const engine::ClipRow* row = clipRow("m2zm14");
    if (!row) return;
    if (flag(row->flag))
        showLast(safe);
    else
        armRow(safe, *row);
}

// ---- the ending ------------------------------------------------------------------------------------

void Escape3::startm6zm39(rt::MovieClip& door) {
    if (flag("puzzlesolved26")) {
        showLast(door);
        return;
    }
    door.gotoAndPlay(2);
    enablefalse();
}

void Escape3::startboy(rt::MovieClip& boy) {
    boy.stop();
    if (flag("puzzlesolved26")) boy.gotoAndPlay(2);
}

void Escape3::stopboy(rt::MovieClip&) { finishLevel(); }

}  // namespace levels

// The turning disc of `puz26`: a turn of a few displayed frames flips the cell that stops
// under the marker. The ring of `puz21` and the blocks of `puz32` are tile rows (state.cpp).
#include "levels/escape2/escape2.h"
#include "levels/escape2/rules.h"
#include "levels/escape2/tables.h"

namespace levels {

using namespace escape2;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string cellName(int k) { return "i" + std::to_string(k); }

rt::MovieClip* puzzleOf(rt::MouseEvent& e) {
    auto* b = e.currentTargetObject();
    return b ? dynamic_cast<rt::MovieClip*>(b->parent()) : nullptr;
}

}  // namespace

// ---- the disc ----------------------------------------------------------------------------------

void Escape2::startz26(rt::MovieClip& disc) {
    if (auto* rot = disc.clip("rot"))
        for (int k = 1; k <= kDiscCells; ++k)
            if (auto* cell = rot->clip(cellName(k))) cell->gotoAndStop(1);
    if (auto* s1 = disc.clip("S1")) {
        s1->setButtonMode(true);
        s1->addEventListener(ev::MouseDown, Handler::member(this, &Escape2::oner1));
    }
    if (auto* s2 = disc.clip("S2")) {
        s2->setButtonMode(true);
        s2->addEventListener(ev::MouseDown, Handler::member(this, &Escape2::oner));
    }
}

void Escape2::oner(rt::MouseEvent& e) { startTurn(e, kTurnFramesS2); }

void Escape2::oner1(rt::MouseEvent& e) { startTurn(e, kTurnFramesS1); }

// One turn at a time: a press while the disc turns is not a second turn, so every turn
// ends on its own count and the disc always stops square under the marker.
void Escape2::startTurn(rt::MouseEvent& e, int frames) {
    auto* disc = puzzleOf(e);
    if (!disc || !gameMc || discTurning()) return;
    turnLimit_ = frames;
    fr = 0;
    turning_ = disc->self<rt::MovieClip>();
    gameMc->addEventListener(ev::EnterFrame, Handler::member(this, &Escape2::omee));
    disc->addEventListener(ev::RemovedFromStage, Handler::member(this, &Escape2::discLeft));
}

void Escape2::omee(rt::Event&) {
    auto disc = turning_.lock();
    auto* rot = disc && disc->onStage() ? disc->clip("rot") : nullptr;
    if (!rot) {
        endTurn();
        return;
    }
    rot->setRotation(rot->rotation() - kDiscStepDegrees);
    if (++fr < turnLimit_) return;
    endTurn();
    flipUnderMarker(*disc);
}

// Leaving the view (or the level) while the disc turns ends the turn.
void Escape2::discLeft(rt::Event&) { endTurn(); }

void Escape2::endTurn() {
    fr = 0;
    turnLimit_ = 0;
    if (gameMc) gameMc->removeEventListener(ev::EnterFrame, Handler::member(this, &Escape2::omee));
    if (auto disc = turning_.lock())
        disc->removeEventListener(ev::RemovedFromStage, Handler::member(this, &Escape2::discLeft));
    turning_.reset();
}

// The first cell under the marker flips; a cell turned right may finish the disc.
void Escape2::flipUnderMarker(rt::MovieClip& disc) {
    auto* marker = disc.find("hit2");
    auto* rot = disc.clip("rot");
    if (!marker || !rot) return;
    for (int k = 1; k <= kDiscCells; ++k) {
        auto* cell = rot->clip(cellName(k));
        auto* core = cell ? cell->find("h1") : nullptr;
        if (!core || !core->hitTestObject(*marker)) continue;
        if (cell->currentFrame() == 1) {
            cell->gotoAndStop(2);
            finalCheck(disc);
        } else {
            cell->gotoAndStop(1);
        }
        return;
    }
}

void Escape2::finalCheck(rt::MovieClip& disc) {
    auto* rot = disc.clip("rot");
    if (!rot) return;
    for (int k = 1; k <= kDiscCells; ++k) {
        auto* cell = rot->clip(cellName(k));
        if (!cell || cell->currentFrame() != 2) return;
    }
    if (auto* s1 = disc.clip("S1")) {
        s1->setButtonMode(false);
        s1->removeEventListener(ev::MouseDown, Handler::member(this, &Escape2::oner1));
    }
    if (auto* s2 = disc.clip("S2")) {
        s2->setButtonMode(false);
        s2->removeEventListener(ev::MouseDown, Handler::member(this, &Escape2::oner));
    }
    setFlag("puzzlesolved40");
    disc.gotoAndPlay(2);
}

}  // namespace levels

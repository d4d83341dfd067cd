// The darkness of room 4 with its dragged circle of light, and the closing chain from the
// opened exit door to "cong". The rooms themselves are rows (state.cpp).
#include "levels/escape2/escape2.h"
#include "levels/escape2/tables.h"
#include "platform/runtime/runtime.h"

namespace levels {

using namespace escape2;
using rt::Handler;
namespace ev = rt::events;

// The switch thrown, room 4 lies in the dark until the torch lights it.
void Escape2::main4Handler() {
    if (auto* fade = artClip("fade")) fade->setVisible(flag("puzzlesolved26"));
}

// ---- the darkness ------------------------------------------------------------------------------

// The lit darkness gives the torch back to the bar (or, once the exit is open, takes it
// away) and lets the circle of light be dragged.
void Escape2::stopfade(rt::MovieClip& fade) {
    if (flag("puzzlesolved24"))
        visiblefalse(pictures::workingTorch);
    else
        visibletrue(pictures::workingTorch);
    auto* cir = fade.clip("cir");
    if (!cir) return;
    cir->setButtonMode(true);
    cir->addEventListener(ev::MouseDown, Handler::member(this, &Escape2::mvefun1));
    cir->addEventListener(ev::MouseMove, Handler::member(this, &Escape2::mvefun2));
}

// The circle's core on one of the darkness's areas.
bool Escape2::circleOnArea(rt::MovieClip& cir) const {
    auto* core = cir.find("h1");
    auto* fade = cir.parent();
    if (!core || !fade) return false;
    for (const char* area : {"h5", "h2", "h3", "h4"})
        if (auto* a = fade->find(area); a && core->hitTestObject(*a)) return true;
    return false;
}

// Only the circle's own drag: a slot dragged over the darkness goes on.
void Escape2::endCircleDrag(rt::MovieClip& cir) {
    auto* r = rt::Runtime::current();
    if (r && r->dragged() == &cir) cir.stopDrag();
}

void Escape2::mvefun1(rt::MouseEvent& e) {
    auto* cir = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!cir) return;
    cir->startDrag();
    if (circleOnArea(*cir)) endCircleDrag(*cir);
    if (gameMc) gameMc->addEventListener(ev::MouseUp, Handler::member(this, &Escape2::upfun2));
}

void Escape2::mvefun2(rt::MouseEvent& e) {
    auto* cir = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (cir && circleOnArea(*cir)) endCircleDrag(*cir);
}

void Escape2::upfun2(rt::MouseEvent&) {
    if (currentView() != "main4") return;
    if (auto* cir = artClip("fade.cir")) endCircleDrag(*cir);
}

// ---- the ending --------------------------------------------------------------------------------

void Escape2::stopz35(rt::MovieClip&) {
    if (!flag("puzzlesolved24")) return;
    visiblefalse(pictures::book);
    visiblefalse(pictures::workingTorch);
    finishLevel(kClosingWaitMs);
}

}  // namespace levels

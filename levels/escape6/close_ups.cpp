// The close-ups' own steps: the exit door's panel, the spanner-and-key mechanism of zoom7, the
// ball box, the four coin boxes, the pressed buttons of zoom3, the drawer inside the zoom22
// cabinet and the clue of the zoom17 lock. Everything else of the close-ups is a row (state.cpp).
#include <algorithm>

#include "levels/escape6/escape6.h"
#include "levels/escape6/tables.h"

namespace levels {

using namespace escape6;
using rt::Handler;
namespace ev = rt::events;

namespace {

struct CoinBox {
    const char* clip;
    const char* openFlag;
    const char* coin;
};
constexpr CoinBox kCoinBoxes[] = {{"m1zm5", "puzzlesolved11", "coin1"},
                                  {"m1zm6", "puzzlesolved2", "coin2"},
                                  {"m2zm10", "puzzlesolved3", "coin3"},
                                  {"m2zm11", "puzzlesolved4", "coin4"}};

const CoinBox* coinBoxOf(const rt::DisplayObject* clip) {
    if (!clip) return nullptr;
    for (const auto& b : kCoinBoxes)
        if (clip->name() == b.clip) return &b;
    return nullptr;
}

// The ball each slot of the box takes, by its use flag.
const char* ballOfSlot(const std::string& slot) {
    if (slot == "a1") return "i2_hit";
    if (slot == "a2") return "i5_hit";
    if (slot == "a3") return "i4_hit";
    if (slot == "a4") return "i3_hit";
    return "";
}

}  // namespace

// ---- zoom1: the door's panel -------------------------------------------------------------------

// Solved, the panel waits at "s2" for the button; else its tiles lie in their start layout.
void Escape6::startm1zm1(rt::MovieClip& panel) {
    panel.stop();
    if (flag("puzzlesolved28")) {
        panel.gotoAndStop("s2");
        return;
    }
    if (const auto* row = clipRow("m1zm1")) armRow(panel, *row);
}

void Escape6::m1zm1fun2(rt::MovieClip& panel) {
    if (flag("i14_hit")) panel.gotoAndStop("s3");
}

// ---- zoom7 (and main2): the spanner, then the key, uncover the first clue paper ------------------

void Escape6::bindSpannerAndKey(rt::MovieClip* mech) {
    if (!mech) return;
    mech->stop();
    onLabel(mech, "s1", &Escape6::m2zm7fun1);
    onLabel(mech, "s2", &Escape6::m2zm7fun2);
    onLabel(mech, "s3", &Escape6::m2zm7fun3);
}

void Escape6::m2zm7fun1(rt::MovieClip& mech) {
    mech.stop();
    if (flag("i11_hit"))
        mech.gotoAndStop("s3");
    else if (flag("i6_hit"))
        mech.gotoAndStop("s2");
}

void Escape6::m2zm7fun2(rt::MovieClip& mech) {
    mech.stop();
    enabletrue();
    if (flag("i11_hit")) mech.gotoAndStop("s3");
}

void Escape6::m2zm7fun3(rt::MovieClip& mech) {
    mech.stop();
    enabletrue();
    offer(mech.clip("mc"), pictures::cluePaper1, "cluepaper1_taken");
}

// ---- zoom8: the ball box ---------------------------------------------------------------------

bool Escape6::allBallsPlaced() const {
    return flag("i2_hit") && flag("i3_hit") && flag("i4_hit") && flag("i5_hit");
}

// Four balls found placed mark the box solved first, so no save can lose its coin.
void Escape6::startm2zm8(rt::MovieClip& box) {
    box.stop();
    if (allBallsPlaced()) {
        setFlag("puzzlesolved13");
        box.gotoAndStop(2);
        return;
    }
    for (const char* s : {"a1", "a2", "a3", "a4"}) bindClip(box.clip(s), &Escape6::startBallSlot, &Escape6::stopBallSlot);
}

void Escape6::startBallSlot(rt::MovieClip& slot) {
    slot.stop();
    if (flag(ballOfSlot(slot.name()))) showLast(slot);
}

void Escape6::stopBallSlot(rt::MovieClip& slot) {
    slot.stop();
    enabletrue();
    if (!allBallsPlaced()) return;
    setFlag("puzzlesolved13");
    if (auto* box = dynamic_cast<rt::MovieClip*>(slot.parent()); box && box->currentFrame() == 1) box->gotoAndStop(2);
}

// ---- zoom5, zoom6, zoom10, zoom11: coin boxes ----------------------------------------------------

// A box opens on a tap until its coin is taken; then it stays shut.
void Escape6::armCoinBox(rt::MovieClip& box) {
    const CoinBox* b = coinBoxOf(&box);
    if (!b || flag(b->coin)) return;
    Click_Movefun(&box, b->openFlag, "p1", "Esc_click");
}

void Escape6::openCoinBox(rt::MovieClip& box) {
    auto* coin = box.clip("mc");
    if (!coin) return;
    coin->setButtonMode(true);
    coin->addEventListener(ev::Click, Handler::member(this, &Escape6::coinTapped));
}

// The coin flies straight to the stack (no pick-up sound); the box shuts a moment later.
void Escape6::coinTapped(rt::MouseEvent& e) {
    auto* coin = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* box = coin ? dynamic_cast<rt::MovieClip*>(coin->parent()) : nullptr;
    const CoinBox* b = coinBoxOf(box);
    if (!b || !clickFunction(pictures::coin, b->coin)) return;
    coin->removeEventListener(ev::Click, Handler::member(this, &Escape6::coinTapped));
    coin->setButtonMode(false);
    coin->setVisible(false);
    std::weak_ptr<rt::MovieClip> weak = box->self<rt::MovieClip>();
    later(kCoinBoxShutMs, box, [weak] {
        if (auto c = weak.lock()) c->gotoAndStop(kCoinBoxFrames);
    });
}

// ---- zoom3: each button shows its press, and the next press waits for its end ------------------

// Before the fourth clue paper was read the buttons take no press, so they show none.
void Escape6::armPressAnimations(rt::MovieClip& panel) {
    if (flag("puzzlesolved10") || !flag("clue4_saw")) return;
    for (int k = 1; k <= kButtons3; ++k) {
        auto* b = panel.clip("a" + std::to_string(k));
        if (!b) continue;
        b->addFrameScript(1, clipScript(b, [](engine::EscapeEngine&, rt::MovieClip& c) { c.stop(); }));
        b->addFrameScript(b->totalFrames(), clipScript(b, [](engine::EscapeEngine& e, rt::MovieClip& c) {
                              e.enabletrue();
                              c.gotoAndStop(1);
                          }));
        b->addEventListener(ev::Click, Handler::member(this, &Escape6::buttonPressed));
    }
}

void Escape6::buttonPressed(rt::MouseEvent& e) {
    auto* b = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!b || b->totalFrames() < 2) return;
    enablefalse();
    b->gotoAndPlay(2);
    // The press that solved the panel is the last one shown.
    auto* panel = flag("puzzlesolved10") ? dynamic_cast<rt::MovieClip*>(b->parent()) : nullptr;
    if (panel) disarmNumbered(*panel, "a", kButtons3, Handler::member(this, &Escape6::buttonPressed));
}

// ---- zoom22: the cabinet opened, its drawer opens on a tap of its own -----------------------------

void Escape6::stopm6zm22(rt::MovieClip& cabinet) {
    if (const auto* row = clipRow("m6zm22.obj1")) bindRow(cabinet.clip("obj1"), *row);
}

// ---- zoom17: its code is read off four other close-ups -------------------------------------------

void Escape6::zoom17Handler() {
    if (flag("clue5_saw") && flag("clue6_saw") && flag("clue7_saw") && flag("clue8_saw")) setFlag("puzzlesolved27");
}

}  // namespace levels

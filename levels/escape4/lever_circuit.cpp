// The three-stage lever of zoom15 and the wire circuit behind the cover of zoom17. Room 3
// binds the same scripts on its own copies, so room and close-up show one state.
#include <charconv>

#include "levels/escape4/escape4.h"
#include "levels/escape4/rules.h"
#include "levels/escape4/tables.h"

namespace levels {

using namespace escape4;
using rt::Handler;
namespace ev = rt::events;

namespace {

int suffixNumber(const std::string& name) {
    int n = 0;
    if (name.size() < 2) return 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    return ec == std::errc() && p == name.data() + name.size() ? n : 0;
}

// The chosen wire's glow: white, soft, outer.
const rt::GlowFilter kWireGlow{0xFFFFFF, 0.6, 4, 5, 3, false, false};

const char* const kStageFlags[] = {"puzzlesolved26", "puzzlesolved27", "puzzlesolved28"};

}  // namespace

// ---- the lever -------------------------------------------------------------------------------

// Frame 1 waits for the Lever, frames 8, 22 and 35 for the three turns; each entry resumes
// at the first turn not yet made.
void Escape4::startzm15_mc(rt::MovieClip& lever) {
    lever.stop();
    if (flag("lever_hit")) lever.gotoAndStop(kLeverStageFrames[0]);
}

void Escape4::startzm15_8mc(rt::MovieClip& lever) { leverWaits(lever, 0); }
void Escape4::startzm15_22mc(rt::MovieClip& lever) { leverWaits(lever, 1); }
void Escape4::startzm15_35mc(rt::MovieClip& lever) { leverWaits(lever, 2); }

void Escape4::leverWaits(rt::MovieClip& lever, int stage) {
    if (flag(kStageFlags[stage])) {
        lever.gotoAndStop(stage < 2 ? kLeverStageFrames[static_cast<std::size_t>(stage + 1)] : lever.totalFrames());
        return;
    }
    lever.setButtonMode(true);
    lever.addEventListener(ev::MouseDown, Handler::member(this, &Escape4::rotatefun));
}

// A press turns the stage the lever waits at; the first turn needs the Scroll read.
void Escape4::rotatefun(rt::MouseEvent& e) {
    auto* lever = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!lever) return;
    int stage = -1;
    for (int k = 0; k < 3; ++k)
        if (lever->currentFrame() == kLeverStageFrames[static_cast<std::size_t>(k)]) stage = k;
    if (stage < 0 || (stage == 0 && !flag("puzzlesolved22"))) return;
    lever->setButtonMode(false);
    lever->removeEventListener(ev::MouseDown, Handler::member(this, &Escape4::rotatefun));
    setFlag(kStageFlags[stage]);
    if (stage == 2) visiblefalse(pictures::scroll);
    lever->gotoAndPlay(kLeverStageFrames[static_cast<std::size_t>(stage)] + 1);
}

// ---- the circuit -----------------------------------------------------------------------------

// The cover opens with a tap; frame 4 holds the circuit.
void Escape4::startzm17_mc(rt::MovieClip& board) {
    board.stop();
    if (flag("puzzlesolved12"))
        board.gotoAndStop(kCircuitWaitFrame);
    else
        Click_Movefun(&board, "puzzlesolved12", "a1", "Esc_click");
}

// Before the solve every entry starts with all wires loose and all bulbs off.
void Escape4::startzm17_4mc(rt::MovieClip& board) {
    if (flag("puzzlesolved13")) {
        board.gotoAndStop(board.totalFrames());
        return;
    }
    circuit = circuitStart();
    for (int k = 1; k <= kWires; ++k) {
        if (auto* w = board.clip("r" + std::to_string(k))) {
            w->setButtonMode(true);
            w->addEventListener(ev::Click, Handler::member(this, &Escape4::wire_Fun));
        }
        if (auto* h = board.clip("h" + std::to_string(k))) {
            h->setButtonMode(true);
            h->addEventListener(ev::Click, Handler::member(this, &Escape4::button_Fun));
        }
    }
    if (auto* reset = board.clip("reset_btn")) {
        reset->setButtonMode(true);
        reset->addEventListener(ev::Click, Handler::member(this, &Escape4::reset_Fun));
    }
    showCircuit(board);
}

// The clips show the circuit's state; only the chosen wire glows.
void Escape4::showCircuit(rt::MovieClip& board) {
    for (int k = 1; k <= kWires; ++k) {
        auto i = static_cast<std::size_t>(k);
        if (auto* w = board.clip("r" + std::to_string(k))) {
            w->gotoAndStop(circuit.wires[i]);
            w->setFilters({});
        }
        if (auto* h = board.clip("h" + std::to_string(k))) h->gotoAndStop(circuit.sockets[i]);
    }
    for (int b = 1; b <= kBulbs; ++b)
        if (auto* bulb = board.clip("b" + std::to_string(b))) bulb->gotoAndStop(circuit.bulbs[static_cast<std::size_t>(b)] ? 2 : 1);
}

void Escape4::wire_Fun(rt::MouseEvent& e) {
    auto* wire = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* board = wire ? dynamic_cast<rt::MovieClip*>(wire->parent()) : nullptr;
    if (!board) return;
    int k = suffixNumber(wire->name());
    bool loose = wire->currentFrame() == 1;
    clickWire(circuit, k);
    showCircuit(*board);
    // A plugged wire keeps the earlier choice, without its glow.
    if (loose && circuit.selected == k) wire->setFilters({kWireGlow});
}

void Escape4::button_Fun(rt::MouseEvent& e) {
    auto* socket = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* board = socket ? dynamic_cast<rt::MovieClip*>(socket->parent()) : nullptr;
    if (!board) return;
    bool plugged = clickSocket(circuit, suffixNumber(socket->name()));
    showCircuit(*board);
    if (!plugged || !circuitSolved(circuit)) return;
    disarmCircuit(*board);
    setFlag("puzzlesolved13");
    std::weak_ptr<rt::MovieClip> weak = board->self<rt::MovieClip>();
    later(kCircuitOpenDelayMs, board, [weak] {
        if (auto b = weak.lock()) b->gotoAndPlay(kCircuitOpenFrom);
    });
}

void Escape4::reset_Fun(rt::MouseEvent& e) {
    auto* reset = e.currentTargetObject();
    auto* board = reset ? dynamic_cast<rt::MovieClip*>(reset->parent()) : nullptr;
    if (!board) return;
    resetCircuit(circuit);
    showCircuit(*board);
    for (int k = 1; k <= kWires; ++k)
        for (const char* prefix : {"r", "h"})
            if (auto* c = board->clip(prefix + std::to_string(k))) c->setButtonMode(true);
}

void Escape4::disarmCircuit(rt::MovieClip& board) {
    for (int k = 1; k <= kWires; ++k) {
        if (auto* w = board.clip("r" + std::to_string(k))) {
            w->setButtonMode(false);
            w->removeEventListener(ev::Click, Handler::member(this, &Escape4::wire_Fun));
        }
        if (auto* h = board.clip("h" + std::to_string(k))) {
            h->setButtonMode(false);
            h->removeEventListener(ev::Click, Handler::member(this, &Escape4::button_Fun));
        }
    }
    if (auto* reset = board.clip("reset_btn")) {
        reset->setButtonMode(false);
        reset->removeEventListener(ev::Click, Handler::member(this, &Escape4::reset_Fun));
    }
}

}  // namespace levels

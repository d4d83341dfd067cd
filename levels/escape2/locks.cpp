// The exit lock's wires, the progressive dials of the door to the dark room and the wall
// switch. The dial locks and the pad are rows of the clip table.
#include "levels/escape2/escape2.h"
#include "levels/escape2/rules.h"
#include "levels/escape2/tables.h"

namespace levels {

using namespace escape2;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

// The thrown switch takes the power, and with it the wires, off the exit lock.
void Escape2::setWires(rt::MovieClip& lock) {
    bool on = !flag("puzzlesolved26");
    if (auto* pop = artClip("pop")) pop->setVisible(on);
    for (const char* wire : {"wire1", "wire2"})
        if (auto* w = lock.find(wire)) w->setVisible(on);
}

// ---- the progressive dials -------------------------------------------------------------------

void Escape2::startz29(rt::MovieClip& dials) {
    if (auto* test = dials.clip("n1")) test->stop();
    for (int k = 1; k <= 3; ++k)
        if (auto* d = dials.clip(numbered("i", k))) d->gotoAndStop(1);
    armNumbered(dials, "i", 3, Handler::member(this, &Escape2::ckfun));
}

void Escape2::ckfun(rt::MouseEvent& e) {
    auto* dial = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* dials = dial ? dynamic_cast<rt::MovieClip*>(dial->parent()) : nullptr;
    if (!dials) return;
    playsound("Esc_click");
    dial->gotoAndStop(dial->currentFrame() >= kProgressiveFaces ? 1 : dial->currentFrame() + 1);
    if (auto* test = dials->clip("n1")) {
        test->setButtonMode(true);
        test->addEventListener(ev::Click, Handler::member(this, &Escape2::ck1fun));
    }
}

// The test button locks the dials one after another, each once those before it are right.
void Escape2::ck1fun(rt::MouseEvent& e) {
    auto* test = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* dials = test ? dynamic_cast<rt::MovieClip*>(test->parent()) : nullptr;
    if (!dials) return;
    rt::MovieClip* d[3] = {dials->clip("i1"), dials->clip("i2"), dials->clip("i3")};
    if (!d[0] || !d[1] || !d[2]) return;
    int stage = progressiveStage(d[0]->currentFrame(), d[1]->currentFrame(), d[2]->currentFrame());
    const char* confirms[] = {"puzzlesolved39", "puzzlesolved41", ""};
    for (int k = 0; k < stage; ++k) {
        test->gotoAndStop(k + 2);
        d[k]->removeEventListener(ev::Click, Handler::member(this, &Escape2::ckfun));
        setFlag(confirms[k]);
    }
    if (stage > 0) check1(*dials);
}

// The door opens a moment after the last dial locks; once per solve, however often tested.
void Escape2::check1(rt::MovieClip& dials) {
    if (flag("puzzlesolved36")) return;
    rt::MovieClip* d[3] = {dials.clip("i1"), dials.clip("i2"), dials.clip("i3")};
    if (!d[0] || !d[1] || !d[2] ||
        progressiveStage(d[0]->currentFrame(), d[1]->currentFrame(), d[2]->currentFrame()) < 3)
        return;
    setFlag("puzzlesolved36");
    std::weak_ptr<rt::MovieClip> weak = dials.self<rt::MovieClip>();
    later(kDoorWaitMs, &dials, [weak] {
        if (auto c = weak.lock()) c->gotoAndStop(2);
    });
}

void Escape2::stopz29(rt::MovieClip& dials) {
    auto* light = dials.clip("w1");
    if (!light) return;
    light->stop();
    if (flag("puzzlesolved26")) light->gotoAndStop(2);
}

// ---- the wall switch -------------------------------------------------------------------------

void Escape2::stopz32(rt::MovieClip& blocks) {
    auto* hand = blocks.clip("hand1");
    if (!hand) return;
    hand->stop();
    bool thrown = flag("puzzlesolved26"), lit = flag("torch_hit");
    if (thrown && !lit) {
        hand->gotoAndStop(2);
    } else if (flag("clue2") && !thrown) {
        hand->setButtonMode(true);
        hand->addEventListener(ev::Click, Handler::member(this, &Escape2::closefun));
    }
    if (lit) hand->gotoAndStop(3);
}

void Escape2::closefun(rt::MouseEvent& e) {
    auto* hand = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!hand) return;
    hand->removeEventListener(ev::Click, Handler::member(this, &Escape2::closefun));
    setFlag("puzzlesolved26");
    clueSeen();
    hand->gotoAndStop(2);
}

}  // namespace levels

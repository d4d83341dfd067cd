// Level 14's close-ups where a row is not enough: the lock checked by its own button, the
// arrow's box with three pieces, the piece sockets that carry the player on, the three-button
// choice, the panel, the magnifier's two spots and the keypad.
#include "levels/escape14/escape14.h"
#include "levels/escape14/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape14;
using rt::Handler;

namespace {

void showChild(rt::MovieClip& parent, const std::string& name, bool on) {
    if (auto* c = parent.clip(name)) c->setVisible(on);
}

std::string takenFlag(int picture) { return std::string(kTakenFlags[static_cast<std::size_t>(picture)]); }

}  // namespace

// zoom7: the dials are checked only when the art's button `lock1` is tapped.
void Escape14::startm2zm7(rt::MovieClip& lock) {
    lock.stop();
    if (flag("num9_corrected")) {
        showLast(lock);
        return;
    }
    LockSpec dialLock;
    dialLock.clip = &lock;
    dialLock.dials = static_cast<int>(kAnswer7.size());
    dialLock.flag = "num9_corrected";
    dialLock.answers = kAnswer7;
    dialLock.clues = {"clue1_saw"};
    dialLock.openLabel = "p1";
    dialLock.dialPrefix = "n";
    dialLock.sound = "Esc_slide";
    dialLock.button = artClip("lock1");
    openLock(dialLock);
}

// zoom3: the arrow opened the box; the other two pieces lie beside the first.
void Escape14::stopm2zm3(rt::MovieClip& box) {
    offer(box.clip("mc1"), pictures::piece2, takenFlag(pictures::piece2));
    offer(box.clip("mc2"), pictures::piece3, takenFlag(pictures::piece3));
}

// The last of the three pieces carries the player back into main3, where the box stands open.
void Escape14::piecePlaced(rt::MovieClip&) {
    if (flag("i2_hit") && flag("i3_hit") && flag("i4_hit")) show("main3");
}

// The box stands as the room shows it: open once the three pieces are in, its inside lit once
// zoom15's hatch opened.
void Escape14::zoom12Steps() {
    if (auto* box = artClip("m3zm12")) {
        startm3zm12(*box);
        stopm3zm12(*box);
    }
}

// ---- zoom15: three buttons, the first one right -----------------------------------------------------

void Escape14::stopm3zm15(rt::MovieClip& choice) {
    if (flag("puzzlesolved3")) return;
    for (int k = 1; k <= kChoiceButtons; ++k)
        if (auto* b = choice.clip("a" + std::to_string(k))) b->gotoAndStop(1);
    armNumbered(choice, "a", kChoiceButtons, Handler::member(this, &Escape14::m3zm15clk));
}

void Escape14::m3zm15clk(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!button) return;
    button->gotoAndStop(2);
    if (numberOf(e) != kRightChoice || flag("puzzlesolved3")) return;
    setFlag("puzzlesolved3");
    // The carry to zoom11 comes wherever the player is by then, and at once if the level is left.
    std::weak_ptr<Escape14> weak = self<Escape14>();
    laterRule(kChoiceMs, [weak] {
        if (auto s = weak.lock()) s->show("zoom11");
    });
}

// ---- zoom27: the panel of the shape and two buttons ----------------------------------------------------

void Escape14::startm6zm27(rt::MovieClip& panel) {
    panel.stop();
    if (flag("i10_hit") && flag("i17_hit") && flag("i18_hit")) {
        showLast(panel);
        return;
    }
    showChild(panel, "a1", flag("i10_hit"));
    showChild(panel, "a2", flag("i17_hit"));
    showChild(panel, "a3", flag("i18_hit"));
}

// After each part: with all three in, the panel opens (its last frame leads into zoom28).
void Escape14::panelFilled() {
    if (!(flag("i10_hit") && flag("i17_hit") && flag("i18_hit"))) return;
    if (auto* panel = artClip("m6zm27")) panel->gotoAndStop(2);
}

void Escape14::startm6zm28(rt::MovieClip& shelf) { showLast(shelf); }

void Escape14::stopm6zm28(rt::MovieClip& shelf) {
    offer(shelf.clip("mc1"), pictures::medicine, takenFlag(pictures::medicine));
}

// ---- the magnifier's spots, zoom34 and zoom36 ----------------------------------------------------------

// zoom36's box opens with a tap to its frame 2, where the magnifier is used.
void Escape14::startm7zm36(rt::MovieClip& box) {
    box.stop();
    if (flag("puzzlesolved4"))
        box.gotoAndStop(2);
    else
        Click_Movefun(&box, "puzzlesolved4", "s2", "Esc_click");
}

// The spot has shown what the magnifier saw and keeps it on screen until the player leaves (a
// new visit finds it ready again); the magnifier comes back until the sequence of zoom37 is
// solved.
void Escape14::stopMagnified(rt::MovieClip&) {
    if (flag("num7_corrected"))
        visiblefalse(pictures::magnifier);
    else
        visibletrue(pictures::magnifier);
}

// ---- iner8: the keypad -------------------------------------------------------------------------------

void Escape14::iner8Steps() {
    auto* mobile = artClip("mobile");
    if (!mobile) return;
    mobile->stop();
    if (flag("num12_corrected")) {
        mobile->gotoAndStop(2);
        return;
    }
    keypad_.clear();
    if (auto* lights = mobile->clip("b"))
        for (int k = 1; k <= 4; ++k) showChild(*lights, "a" + std::to_string(k), false);
    for (int k = 1; k <= kKeypadKeys; ++k)
        if (auto* key = mobile->clip("n" + std::to_string(k))) key->setButtonMode(true);
    if (flag("clue3_saw")) armNumbered(*mobile, "n", kKeypadKeys, Handler::member(this, &Escape14::mobilez3fun));
}

void Escape14::mobilez3fun(rt::MouseEvent& e) {
    auto* key = e.currentTargetObject();
    auto* mobile = key ? dynamic_cast<rt::MovieClip*>(key->parent()) : nullptr;
    if (!mobile) return;
    auto* lights = mobile->clip("b");
    engine::PressStep step = engine::pressInOrder(keypad_, kKeypadAnswer, key->name());
    if (step == engine::PressStep::Wrong) {
        if (lights)
            for (int k = 1; k <= 4; ++k) showChild(*lights, "a" + std::to_string(k), false);
        return;
    }
    int k = numberOf(e);
    if (lights && k >= 1 && k <= 4) showChild(*lights, "a" + std::to_string(k), true);
    if (step != engine::PressStep::Complete) return;
    disarmNumbered(*mobile, "n", kKeypadKeys, Handler::member(this, &Escape14::mobilez3fun));
    setFlag("num12_corrected");
    mobile->gotoAndStop(2);
}

}  // namespace levels

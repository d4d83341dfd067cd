// Level 14's rooms: what each shows of its close-ups (a door or lock the room only shows gets
// no hook, so it never carries the player on from the room), the box the pieces open, and the
// mummy of main3 whose treated heart ends the level.
#include "levels/escape14/escape14.h"
#include "levels/escape14/tables.h"

namespace levels {

using namespace escape14;

namespace {

void showChild(rt::MovieClip& parent, const std::string& name, bool on) {
    if (auto* c = parent.clip(name)) c->setVisible(on);
}

// A door the room shows: open once its key was used.
void showDoor(engine::EscapeEngine& e, const std::string& clip, const std::string& used) {
    auto* door = e.artClip(clip);
    if (!door) return;
    door->stop();
    if (e.flag(used)) door->gotoAndStop(door->totalFrames());
}

}  // namespace

void Escape14::main1Steps() { showDoor(*this, "m1zm2", "i5_hit"); }

void Escape14::main2Steps() {
    if (auto* lock = artClip("m2zm7")) {
        lock->stop();
        if (flag("num9_corrected")) lock->gotoAndStop(2);  // what the opened lock uncovers
    }
    showDoor(*this, "m2zm5", "i6_hit");
}

void Escape14::main3Steps() {
    if (auto* mummy = artClip("mummy")) {
        onLabel(mummy, "s1", &Escape14::mummyfun1);
        onLabel(mummy, "s2", &Escape14::mummyfun2);
        onLabel(mummy, "s3", &Escape14::mummyfun3);
    }
}

void Escape14::main4Steps() {
    showDoor(*this, "m4zm19", "i7_hit");
    if (auto* board = artClip("m4zm17")) showm4zm17(*board);
}

void Escape14::main6Steps() {
    if (auto* panel = artClip("m6zm27")) {
        panel->stop();
        if (flag("i10_hit") && flag("i17_hit") && flag("i18_hit")) {
            panel->gotoAndStop(panel->totalFrames());
        } else {
            showChild(*panel, "a1", flag("i10_hit"));
            showChild(*panel, "a2", flag("i17_hit"));
            showChild(*panel, "a3", flag("i18_hit"));
        }
        if (flag("injuction1_taken")) showChild(*panel, "mc", false);
        if (flag("liquid_taken")) showChild(*panel, "mc1", false);
    }
    if (auto* shape = artClip("m6zm26"); shape && flag("symbol_taken")) shape->setVisible(false);
}

void Escape14::main8Steps() { showDoor(*this, "m8zm40", "i8_hit"); }

void Escape14::main9Steps() {
    if (auto* rod = artClip("m9zm42.mc"); rod && flag("rod_taken")) rod->setVisible(false);
}

// ---- the box the three pieces open ---------------------------------------------------------------

void Escape14::startm3zm12(rt::MovieClip& box) {
    box.stop();
    if (flag("i2_hit") && flag("i3_hit") && flag("i4_hit")) showLast(box);
}

void Escape14::stopm3zm12(rt::MovieClip& box) {
    if (auto* inside = box.clip("a1")) {
        inside->stop();
        if (flag("puzzlesolved2")) inside->gotoAndStop(inside->totalFrames());
    }
}

// ---- the mummy -------------------------------------------------------------------------------------

// As found; the sword moves it on to "s2". Its number shows once the right button was chosen.
void Escape14::mummyfun1(rt::MovieClip& mummy) {
    mummy.stop();
    if (auto* num = mummy.clip("num")) {
        num->stop();
        if (flag("puzzlesolved3")) num->gotoAndStop(2);
    }
    if (flag("i15_hit")) mummy.gotoAndStop("s2");
}

void Escape14::mummyfun2(rt::MovieClip& mummy) {
    mummy.stop();
    enabletrue();
    if (flag("i20_hit")) mummy.gotoAndStop("s3");
}

// The heart is in: the level ends. The finish saves and then empties the level file.
void Escape14::mummyfun3(rt::MovieClip& mummy) {
    mummy.stop();
    enabletrue();
    removel();
    show("cong");
}

}  // namespace levels

// Level 12's rooms: what each shows of its close-ups, the man scene of main4 and the exit; the
// stone board of zoom4 and the rod's panel of zoom9, which the first room shows too.
#include "levels/escape12/escape12.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape12;

namespace {
engine::LoosePickup looseOf(const std::string& clip, int picture) {
    return {clip, picture, std::string(kTakenFlags[static_cast<std::size_t>(picture)])};
}
void showChild(rt::MovieClip& parent, const std::string& name, bool on) {
    if (auto* c = parent.clip(name)) c->setVisible(on);
}
}  // namespace

// ---- rooms ---------------------------------------------------------------------------------------

void Escape12::main1Steps() {
    using namespace pictures;
    hideTaken({looseOf("m1zm8", rod), looseOf("m1zm1", stone1), looseOf("m1zm2", stone2), looseOf("m1zm3", stone3),
               looseOf("m1zm7", blueBall)});
}

void Escape12::showRoomLock(const std::string& name, const std::string& solved, int dials, int picture) {
    auto* lockClip = artClip(name);
    if (!lockClip) return;
    lockClip->stop();
    if (flag(solved))
        showLast(*lockClip);
    else
        for (int k = 1; k <= dials; ++k)
            if (auto* d = lockClip->clip("n" + std::to_string(k))) d->gotoAndStop(1);
    if (auto* mc = lockClip->clip("mc"); mc && flag(std::string(kTakenFlags[static_cast<std::size_t>(picture)])))
        mc->setVisible(false);
}

void Escape12::main2Steps() {
    using namespace pictures;
    showRoomLock("m2zm14", "puzzlesolved2", 4, greenButton);
    hideTaken({looseOf("m2zm13", lavenderButton)});
    // The room's board is the close-up's: the buttons delivered so far, the tiles, or solved.
    auto* board = artClip("m2zm17");
    if (!board) return;
    board->stop();
    if (flag("puzzlesolved18")) {
        showLast(*board);
        return;
    }
    board->gotoAndStop(1);
    startDelivery(*board);
    if (board->currentFrame() == 2) showCells(*board, "b", dealt(kSwapDeal));
}

void Escape12::main3Steps() {
    showRoomLock("m3zm27", "puzzlesolved6", 4, pictures::key);
    showRoomLock("m3zm19", "puzzlesolved4", 3, 0);
    bindWheel(artClip("m3zm18.wheel"));
}

void Escape12::main4Steps() {
    if (auto* scene = artClip("m4mc1")) {
        onLabel(scene, "s1", &Escape12::m4mc1a1);
        onLabel(scene, "s2", &Escape12::m4mc1a2);
        onLabel(scene, "s3", &Escape12::m4mc1a3);
    }
    if (auto* man = artClip("m4man")) {
        if (flag("puzzlesolved1")) {
            man->setVisible(false);
        } else {
            man->setButtonMode(true);
            man->addEventListener(rt::events::Click, rt::Handler::member(this, &Escape12::m4manclk));
        }
    }
    // The way out is the ring's door: it shows the ring as the close-up deals it, or solved.
    if (auto* exit = artClip("m4zm33")) {
        exit->stop();
        showCells(*exit, "c", dealt(flag("puzzlesolved20") ? kRingGoal : kRingDeal));
        bindClip(exit, &Escape12::startm4zm33a, &Escape12::stopm4zm33a);
    }
}

// ---- the man scene ----------------------------------------------------------------------------------

void Escape12::m4mc1a1(rt::MovieClip& scene) {
    scene.stop();
    if (flag("puzzlesolved1")) scene.gotoAndStop("s3");
    if (flag("i20_hit") && flag("puzzlesolved16")) {
        scene.gotoAndStop("s2");
    } else if (flag("i20_hit") && !flag("puzzlesolved25")) {
        enablefalse();
        scene.gotoAndPlay(2);
    }
}

void Escape12::m4mc1a2(rt::MovieClip& scene) {
    scene.stop();
    enabletrue();
    setFlag("puzzlesolved16");
    if (flag("puzzlesolved1")) scene.gotoAndStop("s3");
}

// The man turns the wheel once it is in place; before that a tap does nothing.
void Escape12::m4manclk(rt::MouseEvent& e) {
    if (!flag("i20_hit")) return;
    setFlag("puzzlesolved1");
    if (auto* man = e.currentTargetObject()) {
        man->setVisible(false);
        man->removeEventListener(rt::events::Click, rt::Handler::member(this, &Escape12::m4manclk));
    }
    if (auto* scene = artClip("m4mc1")) scene->gotoAndPlay("p2");
    enablefalse();
}

void Escape12::m4mc1a3(rt::MovieClip& scene) {
    scene.stop();
    setFlag("puzzlesolved25");
    enabletrue();
}

// ---- the exit ---------------------------------------------------------------------------------------

// The door opens on every entry once the ring is solved, so a game resumed here ends at once.
void Escape12::startm4zm33a(rt::MovieClip& exit) {
    exit.stop();
    if (!flag("puzzlesolved20")) return;
    enablefalse();
    exit.gotoAndPlay(2);
}

void Escape12::stopm4zm33a(rt::MovieClip& exit) {
    exit.stop();
    finishLevel();
}

// ---- zoom4: the stone board ---------------------------------------------------------------------------

void Escape12::startm1zm4(rt::MovieClip& board) {
    board.stop();
    if (flag("i1_hit") && flag("i2_hit") && flag("i3_hit")) {
        showLast(board);
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        engine::ClipRow place;
        place.clip = "a" + std::to_string(k);
        place.flag = "i" + std::to_string(k) + "_hit";
        place.afterStop = engine::step(&Escape12::stonePlaced);
        bindRow(board.clip(place.clip), place);
    }
}

// Each stone's place, at the end of its animation: with all three in, the board opens.
void Escape12::stonePlaced(rt::MovieClip& place) {
    auto* board = dynamic_cast<rt::MovieClip*>(place.parent());
    if (board && flag("i1_hit") && flag("i2_hit") && flag("i3_hit")) board->gotoAndPlay(2);
}

// ---- zoom9: the rod and the panel that shows the slide of zoom10 --------------------------------------

void Escape12::stopm1zm9(rt::MovieClip& rod) {
    auto* panel = rod.clip("p1");
    if (!panel) return;
    panel->stop();
    bool balls = flag("i4_hit") && flag("i5_hit") && flag("i6_hit");
    if (flag("puzzlesolved17"))
        showLast(*panel);
    else if (balls)
        panel->gotoAndStop(2);
    else {
        panel->gotoAndStop(1);
        showChild(*panel, "a1", flag("i5_hit"));
        showChild(*panel, "a2", flag("i6_hit"));
        showChild(*panel, "a3", flag("i4_hit"));
    }
}

}  // namespace levels

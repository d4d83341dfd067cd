// The steps of Level 11's views that no row says: the rooms, the intro, the two-stage clip of
// zoom5, the fuse holder and the power chain, the switch and its scene, the symbol board, the
// staged clips and the ending. Everything else is a row of the level's tables (state.cpp).
#include "levels/escape11/escape11.h"
#include "levels/escape11/tables.h"

namespace levels {

using namespace escape11;
using engine::LoosePickup;
using rt::Handler;
namespace ev = rt::events;

namespace {
std::string taken(int picture) { return "obj_taken" + std::to_string(picture); }
LoosePickup loose(int picture) { return {"pt" + std::to_string(picture), picture, taken(picture)}; }
}  // namespace

void Escape11::moveOnce(const std::string& onceFlag, int ms, const std::string& label) {
    if (flag(onceFlag)) return;
    setFlag(onceFlag);
    // A carry that happens once: it comes wherever the player is, and at once if the level is
    // left before it, so the once-flag never stands without it.
    laterRule(ms, [this, label] {
        // The view is already shown: a go-to to it would run nothing, so the scene that its
        // arrival starts is started here (the switch thrown in the room itself).
        if (currentView() == label && label == "main2") {
            if (auto* scene = artClip("mc14")) startmc14(*scene);
            return;
        }
        show(label);
    });
}

// ---- rooms ---------------------------------------------------------------------------------------

void Escape11::main1Steps() {
    bindClip(artClip("manMc"), &Escape11::startmanMc, &Escape11::stopmanMc);
    bindStaged("mc33");
}

// A room hides what lies loose in its close-ups once taken; the close-up offers it.
void Escape11::main2Steps() {
    hideTaken({loose(pictures::screwdriver), loose(pictures::stone)});
    // The big screen's copy shows the code once its close-up has woken it, never the waking.
    if (auto* screen = artClip("mc11")) {
        screen->stop();
        if (flag("puzzlesolved42")) showLast(*screen);
    }
}
void Escape11::main3Steps() { hideTaken({loose(pictures::symbol8), loose(pictures::ironRod)}); }
void Escape11::main4Steps() {
    hideTaken({loose(pictures::symbol9), loose(pictures::knife), loose(pictures::saw), loose(pictures::can18),
               loose(pictures::cluePaper)});
    bindStaged("mc32");
    bindStaged("mc30");
}

// The intro plays once, with input off, and carries the player to main2.
void Escape11::startmanMc(rt::MovieClip& intro) {
    intro.stop();
    enablefalse();
    if (flag("puzzlesolved50"))
        showLast(intro);
    else
        intro.play();
}

void Escape11::stopmanMc(rt::MovieClip& intro) {
    intro.stop();
    enabletrue();
    if (flag("puzzlesolved50")) return;
    setFlag("puzzlesolved50");
    show("main2");
}

// ---- zoom5: the ScrewDriver at "s1", the Cutter at "s2" ---------------------------------------------

void Escape11::startmc5(rt::MovieClip& c) {
    c.stop();
    enabletrue();
    if (flag("screwdiver_hit5")) c.gotoAndStop("s2");
}

void Escape11::start2mc5(rt::MovieClip& c) {
    if (flag("cutter_hit5")) showLast(c);
}

// The Cutter serves zoom5 and iner1: it leaves the bar after both, and comes back after one.
void Escape11::cutterRule(rt::MovieClip&) {
    if (cutterLeavesBar([this](std::string_view f) { return flag(std::string(f)); }))
        visiblefalse(pictures::cutter);
    else
        visibletrue(pictures::cutter);
}

// ---- zoom7: the lock, the fuse holder and the power chain -------------------------------------------

void Escape11::startmc7(rt::MovieClip& c) {
    c.stop();
    if (flag("puzzlesolved7"))
        c.gotoAndStop("w1");
    else if (const auto* row = clipRow("mc7"))
        armRow(c, *row);
}

void Escape11::start2mc7(rt::MovieClip& c) {
    if (flag("fuse_hit7")) {
        showLast(c);
        return;
    }
    c.stop();
    enabletrue();
    offerChild(&c, pictures::fuse22, taken(pictures::fuse22));
}

void Escape11::start3mc7(rt::MovieClip& c) {
    if (flag("fuse_hit7")) showLast(c);
}

void Escape11::stopmc7(rt::MovieClip&) { moveOnce("puzzlesolved45", kMc7ToZoom10Ms, "zoom10"); }
void Escape11::stopmc10(rt::MovieClip&) { moveOnce("puzzlesolved41", kMc10ToZoom11Ms, "zoom11"); }

void Escape11::startmc11(rt::MovieClip& c) {
    c.stop();
    if (flag("puzzlesolved41") && !flag("puzzlesolved42")) {
        setFlag("puzzlesolved42");
        c.gotoAndPlay(2);
    } else if (flag("puzzlesolved42")) {
        showLast(c);
    }
}

void Escape11::stopmc11(rt::MovieClip&) { moveOnce("puzzlesolved46", kMc11ToMain2Ms, "main2"); }

// ---- zoom13: the switch; zoom14: its scene ------------------------------------------------------------

// Without power the switch does not respond.
void Escape11::armSwitch(rt::MovieClip& c) {
    if (auto* sw = c.clip("sw")) sw->stop();
    if (!flag("fuse_hit7")) return;
    c.setButtonMode(true);
    c.addEventListener(ev::Click, Handler::member(this, &Escape11::cfun));
}

void Escape11::cfun(rt::MouseEvent& e) {
    auto* c = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!c) return;
    playsound("Esc_click");
    setFlag("puzzlesolved13");
    c->removeEventListener(ev::Click, Handler::member(this, &Escape11::cfun));
    c->setButtonMode(false);
    c->gotoAndPlay(2);
}

void Escape11::stopmc13(rt::MovieClip&) { moveOnce("puzzlesolved43", kMc13ToMain2Ms, "main2"); }

void Escape11::startmc14(rt::MovieClip& c) {
    c.stop();
    if (flag("puzzlesolved43") && !flag("puzzlesolved47") && flag("fuse_hit7")) {
        setFlag("puzzlesolved47");
        c.gotoAndPlay(2);
    } else if (flag("puzzlesolved47")) {
        showLast(c);
    }
}

void Escape11::stopmc14(rt::MovieClip&) { moveOnce("puzzlesolved44", kMc14ToMain3Ms, "main3"); }

// The second wire of mc15 and mc16, offered beside the first.
void Escape11::stopOffersSecond(rt::MovieClip& c) {
    int picture = c.name() == "mc15" ? pictures::bwire5 : pictures::bwire6;
    offerChild(&c, picture, taken(picture));
}

// ---- zoom23, zoom24 -------------------------------------------------------------------------------------

// With the Key in, the lid opens again on every visit.
void Escape11::startmc23(rt::MovieClip& c) {
    c.stop();
    if (auto* key = c.clip("key")) key->stop();
    if (flag("key_hit")) c.gotoAndPlay(2);
}

// Each symbol fills its own holder; all four open the board (the drops' set).
void Escape11::startmc24(rt::MovieClip& c) {
    c.stop();
    if (allSet(kSymbolFlags, [this](std::string_view f) { return flag(std::string(f)); })) {
        showLast(c);
        return;
    }
    for (std::size_t k = 1; k <= kSymbolFlags.size(); ++k) {
        auto* holder = c.clip("st" + std::to_string(k));
        if (!holder) continue;
        holder->stop();
        std::string placed(kSymbolFlags[k - 1]);
        bindClip(holder, clipScript(holder, [placed](engine::EscapeEngine& e, rt::MovieClip& h) {
                     if (e.flag(placed)) showLast(h);
                 }),
                 clipScript(holder, [](engine::EscapeEngine& e, rt::MovieClip& h) {
                     h.stop();
                     e.enabletrue();
                 }));
        if (flag(placed)) holder->gotoAndStop(holder->totalFrames());
    }
}

// ---- staged clips ---------------------------------------------------------------------------------------

// Each stage stops the clip; while its object is already in, the clip goes straight on, so it
// rests on the first stage still waiting.
void Escape11::bindStaged(const std::string& name) {
    auto* clip = artClip(name);
    if (!clip) return;
    const std::vector<escape11::Stage>* stages = name == "mc30"   ? &kMc30Stages
                                                 : name == "mc32" ? &kMc32Stages
                                                                  : &kMc33Stages;
    if (name != "mc32") clip->stop();  // mc32 plays on from frame 1 to its first stage
    std::vector<engine::Stage> rows;
    for (std::size_t k = 0; k < stages->size(); ++k) {
        const auto& s = (*stages)[k];
        engine::Stage row;
        row.label = std::string(s.label);
        row.skipFlag = std::string(s.passedWith);
        if (k + 1 < stages->size()) row.next = std::string((*stages)[k + 1].label);
        row.inputOn = !(k == 0 && name != "mc32");
        rows.push_back(std::move(row));
    }
    if (name == "mc30") rows.back().then = engine::step(&Escape11::mc30b4);
    if (name == "mc32") rows.back().then = engine::step(&Escape11::mc32f6);
    if (name == "mc33") {
        rows.front().then = engine::step(&Escape11::mc33p1);
        rows.back().then = engine::step(&Escape11::mc33p5);
    }
    bindStages(clip, rows);
}

// The Funnel first; the Can only once the Funnel is taken.
void Escape11::mc30b4(rt::MovieClip& c) {
    c.stop();
    enabletrue();
    offerChild(&c, pictures::funnel29, taken(pictures::funnel29));
    auto* can = c.clip("pt27");
    if (!can) return;
    if (flag(taken(pictures::funnel29)) || flag(taken(pictures::can27)))
        offer(can, pictures::can27, taken(pictures::can27));
}

void Escape11::mc32f6(rt::MovieClip& c) { offerChild(&c, pictures::battery20, taken(pictures::battery20)); }

// The way out opens on a tap.
void Escape11::mc33p1(rt::MovieClip& c) {
    if (!flag("puzzlesolved33")) Click_Movefun(&c, "puzzlesolved33", "p1", "Esc_click");
}

void Escape11::mc33p5(rt::MovieClip&) {
    if (!flag("fuel_hit33") || flag("puzzlesolved49")) return;
    setFlag("puzzlesolved49");
    show("zoom34");
}

// ---- the ending -----------------------------------------------------------------------------------------

void Escape11::startmc34(rt::MovieClip& c) {
    c.stop();
    if (flag("puzzlesolved49") && !flag("puzzlesolved51")) {
        setFlag("puzzlesolved51");
        c.gotoAndPlay(2);
    } else if (flag("puzzlesolved51")) {
        showLast(c);
    }
}

void Escape11::stopmc34(rt::MovieClip&) { finishLevel(kCongWaitMs); }

}  // namespace levels

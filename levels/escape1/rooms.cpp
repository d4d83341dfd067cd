// The rooms of the first level and its ending. A room shows at small scale what its close-ups
// hold: clips it only mirrors (their last frame once done, nothing armed) and clips it binds to
// the same scripts as the close-up, so that room and close-up show one state.
//
// The rooms open in turn: the door of zoom2 onto main2, the door of zoom19 onto main3, the
// 4x4 slide of zoom29 onto main4, the lever of zoom41 onto main5 (where the last clue is).
// The quad rotation of zoom42 offers a button that sends the player to main2, where the figure
// walks off and the closing close-up zoom43 leads to "cong".
#include "levels/escape1/escape1.h"

namespace levels {

using namespace escape1;

void Escape1::main1Handler() {
    // Objects lying in the room are taken in their close-ups; here they are only shown.
    static const std::pair<const char*, const char*> lying[] = {
        {"pt1", "branch_taken"}, {"pt3", "rope_taken"}, {"pt4", "rock_taken"}, {"pt6", "stone_taken"}};
    for (auto& [child, taken] : lying)
        if (auto* p = artClip(child); p && flag(taken)) p->setVisible(false);
    mirror("mc2", "key_hit2");
    bindRow("mc10");
    bindRow("mc3");
    mirror("mc8", "stone_hit8");
    bindRow("mc6");
    bindRow("mc2");
}

void Escape1::main2Handler() {
    bindRow("mc42");
    mirror("mc17", "magnet_hit", "pt11", "mob_taken");
    mirror("mc19", "brow_hit");
    mirror("mc12", "puzzlesolved12", "pt8", "clue_taken12");
    mirror("mc14", "puzzlesolved14", "pt9", "lever_taken14");
    mirror("mc15", "lever_hit15");
    mirror("mc16", "puzzlesolved16", "pt10", "magnet_taken");
    mirror("mc18", "puzzlesolved18", "pt12", "key_taken18");
    bindRow("girlMc");
}

void Escape1::main3Handler() {
    if (auto* p = artClip("pt15"); p && flag("pillow_taken")) p->setVisible(false);
    bindRow("mc27");
    mirror("mc21", "puzzlesolved21", "pt13", "clue_taken21");
    mirror("mc22", "puzzlesolved22", "pt14", "knife_taken");
    mirror("mc25", "puzzlesolved25", "pt17", "clue_taken25");
    mirror("mc26", "puzzlesolved26", "pt18", "key_taken26");
    bindRow("mc28");
}

void Escape1::main4Handler() {
    bindRow("mc37");
    bindRow("mc38");
    bindRow("mc39");
    mirror("mc41", "lever_hit41");
    mirror("mc34", "puzzlesolved34", "pt21", "wheel_taken34");
    mirror("mc36", "puzzlesolved36", "pt26", "star_taken36");
    mirror("mc40", "puzzlesolved40", "pt25", "lever_taken40");
    bindRow("mc32");
}

// ---- the target of main1: the sling shot, then a stone, knocks the iron down ----------------

void Escape1::startmc6(rt::MovieClip& mc6) {
    mc6.stop();
    if (flag("sling_hit")) mc6.gotoAndStop(2);
}

void Escape1::start1mc6(rt::MovieClip& mc6) {
    mc6.stop();
    if (flag("stone_hit6")) showLast(mc6);
}

// ---- the ending ------------------------------------------------------------------------------

// The solved rotation shows its button; the first press on it sends the player to main2.
void Escape1::stopgameMcmc42(rt::MovieClip& mc42) {
    auto* button = mc42.clip("button");
    if (!button) return;
    button->setButtonMode(true);
    button->addEventListener(rt::events::MouseDown, rt::Handler::member(this, &Escape1::switch_mcFun));
}

void Escape1::switch_mcFun(rt::MouseEvent&) {
    if (flag("button_click")) return;
    setFlag("button_click");
    // Going to the frame already shown runs nothing, so when the rotation was solved on
    // main2's own copy the figure is started here.
    if (currentView() != "main2") {
        show("main2");
        return;
    }
    if (auto* girl = artClip("girlMc")) startgameMcgirlMc(*girl);
}

void Escape1::startgameMcgirlMc(rt::MovieClip& girl) {
    girl.stop();
    if (flag("girl_anim")) showLast(girl);
    if (flag("button_click") && !flag("girl_anim")) {
        setFlag("girl_anim");
        girl.gotoAndPlay(2);
    }
}

void Escape1::stopgameMcgirlMc(rt::MovieClip&) { show("zoom43"); }

void Escape1::startmc43(rt::MovieClip& mc43) { mc43.gotoAndPlay(2); }

// The closing animation ends the level: play stops, the store is emptied, "cong" follows.
void Escape1::stopmc43(rt::MovieClip&) { finishLevel(0); }

}  // namespace levels

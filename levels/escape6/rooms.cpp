// The rooms' own steps: the rooms' pictures of solved close-ups, the man of main2 who takes the
// twenty coins for the button, and the exit door of main1 that ends the level. The rooms' tap
// clips and loose coins are rows (state.cpp).
#include <map>

#include "levels/escape6/escape6.h"
#include "levels/escape6/tables.h"

namespace levels {

using namespace escape6;
using rt::Handler;
namespace ev = rt::events;

void Escape6::showSolved(const std::string& clipName, const std::string& flagName, int frame,
                         const std::vector<std::pair<std::string, int>>& offers) {
    auto* c = artClip(clipName);
    if (!c) return;
    c->stop();
    if (!flag(flagName)) return;
    c->gotoAndStop(frame > 0 ? frame : c->totalFrames());
    static const std::map<int, std::string> taken = {
        {pictures::yellowBall, "yellowball_taken"}, {pictures::pinkBall, "pinkball_taken"},
        {pictures::orangeBall, "orangeball_taken"}, {pictures::spanner, "spaner_taken"},
        {pictures::cluePaper2, "cluepaper2_taken"}, {pictures::cluePaper4, "cluepaper4_taken"},
        {pictures::screwdriver, "screwdriver_taken"}};
    for (const auto& [child, picture] : offers) offer(c->clip(child), picture, taken.at(picture));
}

// ---- main1: the exit door, the two panels' balls ---------------------------------------------

void Escape6::main1Handler() {
    bindClip(artClip("m1door"), &Escape6::startm1door, &Escape6::stopm1door);
    showSolved("m1zm2", "puzzlesolved9", 0, {{"mc2", pictures::yellowBall}, {"mc", pictures::pinkBall}});
    showSolved("m1zm3", "puzzlesolved10", 2, {{"mc", pictures::orangeBall}});
    if (auto* c = artClip("m1zm4")) c->stop();
}

// The door's panel shows the solved board; with the button fitted the door opens.
void Escape6::startm1door(rt::MovieClip& door) {
    door.stop();
    if (auto* panel = door.clip("obj1")) {
        panel->stop();
        if (flag("puzzlesolved28")) panel->gotoAndStop(2);
    }
    if (flag("i14_hit")) {
        enablefalse();
        door.gotoAndPlay(2);
    }
}

// The door stands open: a moment later the level ends, whatever view shows then. Leaving the
// level meanwhile cancels the step, so the next Continue opens the door again.
void Escape6::stopm1door(rt::MovieClip& door) {
    door.stop();
    enabletrue();
    later(kExitWaitMs, [this] { finishLevel(0); });
}

// ---- main2: the ball box, the spanner's mechanism, the man --------------------------------------

void Escape6::main2Handler() {
    if (auto* box = artClip("m2zm8")) {
        box->stop();
        if (allBallsPlaced()) {
            setFlag("puzzlesolved13");  // a save between the fourth ball and its slot's end
            box->gotoAndStop(2);
            offer(box->clip("mc"), pictures::coin, "coin9");
        } else {
            const std::pair<const char*, const char*> marks[] = {
                {"n1", "i2_hit"}, {"n2", "i5_hit"}, {"n3", "i4_hit"}, {"n4", "i3_hit"}};
            for (auto [mark, hit] : marks)
                if (auto* m = box->clip(mark)) m->gotoAndStop(flag(hit) ? 2 : 1);
        }
    }
    bindSpannerAndKey(artClip("m2zm7"));
    auto* man = artClip("m2man");
    onLabel(man, "s1", &Escape6::m2manfun1);
    onLabel(man, "s2", &Escape6::m2manfun2);
    onLabel(man, "s3", &Escape6::m2manfun3);
}

void Escape6::m2manfun1(rt::MovieClip& man) {
    man.stop();
    if (flag("i1_hit")) {
        man.gotoAndStop("s3");
        return;
    }
    if (auto* hand = man.clip("k1")) {
        hand->setButtonMode(true);
        hand->addEventListener(ev::Click, Handler::member(this, &Escape6::mvfun));
    }
}

void Escape6::mvfun(rt::MouseEvent& e) {
    auto* hand = e.currentTargetObject();
    auto* man = hand ? dynamic_cast<rt::MovieClip*>(hand->parent()) : nullptr;
    if (!man) return;
    hand->removeEventListener(ev::Click, Handler::member(this, &Escape6::mvfun));
    hand->setButtonMode(false);
    setFlag("puzzlesolved23");
    man->gotoAndPlay("p1");
}

// Back at rest until the stack is handed over; then he plays on to the button.
void Escape6::m2manfun2(rt::MovieClip& man) {
    enabletrue();
    if (!flag("i1_hit")) man.gotoAndStop(1);
}

void Escape6::m2manfun3(rt::MovieClip& man) {
    enabletrue();
    man.stop();
    offer(man.clip("mc"), pictures::button, "button_taken");
}

// ---- main3 to main6: the rooms' pictures of solved close-ups --------------------------------------

void Escape6::showBoard(const std::string& clipName, const std::string& flagName, const Board& board) {
    showSolved(clipName, flagName, 2, {});
    auto* c = artClip(clipName);
    if (!c || flag(flagName)) return;
    engine::Cells frames(1, 0);
    frames.insert(frames.end(), board.start.begin(), board.start.end());
    showCells(*c, "i", frames);
}

void Escape6::main3Handler() { showBoard("m3zm12", "puzzlesolved26", kBoard4x4); }

void Escape6::main4Handler() {
    showSolved("m4zm17", "puzzlesolved16", 2, {{"mc", pictures::spanner}});
    showSolved("m4zm18", "puzzlesolved17", 2, {{"mc", pictures::cluePaper4}});
}

void Escape6::main5Handler() {
    showBoard("m5zm19", "puzzlesolved25", kBoardSix);
    showSolved("m5zm19", "puzzlesolved25", 0, {{"mc", pictures::cluePaper2}});
}

void Escape6::main6Handler() { showSolved("m6zm21", "puzzlesolved18", 2, {{"mc", pictures::screwdriver}}); }

}  // namespace levels

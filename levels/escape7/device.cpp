// The scripts no row says: the zoom4-to-zoom5 hand-over, the device of zoom16 with its two
// switches, the staged board of zoom23, the six parts of zoom24 and the exit of zoom25.
#include "levels/escape7/escape7.h"
#include "levels/escape7/rules.h"
#include "levels/escape7/tables.h"

namespace levels {

using namespace escape7;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string str(std::string_view s) { return std::string(s); }

rt::MovieClip* parentOf(rt::MouseEvent& e) {
    auto* o = e.currentTargetObject();
    return o ? dynamic_cast<rt::MovieClip*>(o->parent()) : nullptr;
}

}  // namespace

// ---- zoom4 to zoom5 ----------------------------------------------------------------------------

// Lock B open: until zoom5's animation has run, the view moves on to it.
void Escape7::stopz4(rt::MovieClip&) {
    if (!flag("puzzlesolved5")) show("zoom5");
}

void Escape7::startz5(rt::MovieClip& animation) {
    animation.stop();
    if (flag("puzzlesolved5"))
        showLast(animation);
    else if (flag("puzzlesolved20"))
        animation.gotoAndPlay(2);
}

// ---- the device of zoom16 ----------------------------------------------------------------------

// Each entry replays the device's history by jumps, as far as the flags reach.
void Escape7::startpuz16(rt::MovieClip& device) {
    device.stop();
    if (flag("i2_hit")) device.gotoAndStop(kDeviceAfterScrewdriver);
}

void Escape7::midpuz16(rt::MovieClip& device) {
    if (flag("i3_hit")) device.gotoAndStop(kDeviceArmed);
}

// Once k1 was thrown the device goes on to its last frame, where k2 is armed again, so
// leaving zoom16 between the switches (or resuming there) keeps the way out open.
void Escape7::mid1puz16(rt::MovieClip& device) {
    if (flag(str(kFirstSwitch))) {
        device.gotoAndStop(deviceFrame([this](std::string_view f) { return flag(std::string(f)); },
                                       device.totalFrames()));
        return;
    }
    if (auto* k1 = device.clip("k1")) {
        k1->setButtonMode(true);
        k1->addEventListener(ev::Click, Handler::member(this, &Escape7::switchfun));
    }
}

void Escape7::stoppuz16(rt::MovieClip& device) {
    if (auto* k2 = device.clip("k2")) {
        k2->setButtonMode(true);
        k2->addEventListener(ev::Click, Handler::member(this, &Escape7::switchfun1));
    }
}

// k1 answers only once the six parts are in zoom24.
void Escape7::switchfun(rt::MouseEvent& e) {
    if (!flag(str(kPartsSolved))) return;
    auto* device = parentOf(e);
    if (!device) return;
    setFlag(str(kFirstSwitch));
    e.currentTargetObject()->removeEventListener(ev::Click, Handler::member(this, &Escape7::switchfun));
    device->gotoAndPlay(str(kDeviceSwitchLabel));
}

void Escape7::switchfun1(rt::MouseEvent& e) {
    setFlag(str(kSecondSwitch));
    e.currentTargetObject()->removeEventListener(ev::Click, Handler::member(this, &Escape7::switchfun1));
    show("zoom25");
}

// ---- the staged board of zoom23 -------------------------------------------------------------------

// The board starts at "a1" and its stages jump on as far as the flags reach; at "a7" it
// opens the way into zoom16 and repeats the parts already placed in zoom24.
void Escape7::bindBoard() {
    auto* board = artClip("puz23");
    if (!board) return;
    auto stopInner = [](engine::EscapeEngine&, rt::MovieClip& c) {
        if (auto* b = c.clip("board")) b->stop();
    };
    auto atA7 = [](engine::EscapeEngine& e, rt::MovieClip& c) {
        auto* inner = c.clip("board");
        if (inner) inner->stop();
        if (auto* door = c.find("zoom16")) door->setButtonMode(true);
        if (inner && e.flag("i2_hit")) inner->gotoAndStop(inner->totalFrames());
        for (std::size_t k = 0; k < kPartFlags.size(); ++k)
            if (auto* part = c.find("i" + std::to_string(k + 1))) part->setVisible(e.flag(str(kPartFlags[k])));
    };
    std::vector<engine::Stage> stages;
    for (std::size_t k = 0; k < kBoardStages.size(); ++k) {
        const auto& s = kBoardStages[k];
        engine::Stage stage;
        stage.label = str(s.label);
        stage.skipFlag = str(s.passedWith);
        if (!stage.skipFlag.empty()) stage.next = str(kBoardStages[k + 1].label);
        stage.inputOn = k > 0;
        if (s.label == "a3") stage.then = stopInner;
        if (s.label == "a7") stage.then = atA7;
        stages.push_back(stage);
    }
    bindStages(board, stages);
}

// ---- the six parts of zoom24 ----------------------------------------------------------------------

void Escape7::startz24(rt::MovieClip& parts) {
    parts.stop();
    for (std::size_t k = 0; k < kPartFlags.size(); ++k)
        if (auto* part = parts.find("i" + std::to_string(k + 1))) part->setVisible(flag(str(kPartFlags[k])));
}

// ---- the way out ----------------------------------------------------------------------------------

void Escape7::startz25(rt::MovieClip& exit) {
    exit.stop();
    if (!flag(str(kSecondSwitch))) return;
    enablefalse();
    exit.gotoAndPlay(2);
}

// The exit has played: the level's listeners go, the file is emptied, and "cong" follows
// 200 ms later (the heads-up buttons take no press meanwhile).
void Escape7::stopz25(rt::MovieClip&) {
    setFlag(str(kExitPlayed));
    finishLevel(kCongWaitMs);
}

}  // namespace levels

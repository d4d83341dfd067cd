// Level 12's click sequences (zoom6, zoom18, zoom23, zoom25, zoom26) and the linked dials of
// zoom5. A sequence judges each press at once (`engine::pressInOrder`); what a wrong press does,
// which clue it needs and when, and what it spends are the sequence's own.
#include "engine/puzzle_rules.h"
#include "levels/escape12/escape12.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape12;

namespace {

enum class Wrong {
    Deaf,        // the buttons stop listening until the close-up is entered again
    DarkNow,     // the lit buttons go dark at once and keep listening
    DarkLater,   // they go dark a moment later and keep listening
};

struct Sequence {
    std::string clip;
    std::string_view answer;
    int buttons;
    std::string solved;
    std::string clueToArm;       // the buttons listen only when this is set at arming ("" always)
    std::string clueToComplete;  // a complete entry opens only while this is set ("" always)
    int spent;                   // the object whose clue served, leaving the bar at the solve
    Wrong wrong;
    bool lights;        // a pressed button lights (frame 2)
    std::string plays;  // the child that plays at the solve ("" the clip itself)
};

const std::vector<Sequence>& sequences() {
    using namespace pictures;
    static const std::vector<Sequence> table = {
        {"m1zm6", kOrder6, kTwoButtons, "puzzlesolved8", "", "clue7_saw", cluePaper1, Wrong::Deaf, false, ""},
        {"m3zm18", kOrder18, kTwoButtons, "puzzlesolved15", "clue8_saw", "", cluePaper2, Wrong::Deaf, false, "a1"},
        {"m3zm23", kOrder23, kTwelveButtons, "puzzlesolved19", "puzzlesolved22", "", mask1, Wrong::DarkNow, true, ""},
        {"m3zm25", kOrder25, kTwelveButtons, "puzzlesolved10", "clue9_saw", "", cluePaper3, Wrong::DarkLater, true, ""},
        {"m3zm26", kOrder26, kTwoButtons, "puzzlesolved11", "", "puzzlesolved23", mask2, Wrong::Deaf, false, ""},
    };
    return table;
}

const Sequence* sequenceOf(const std::string& clip) {
    for (const auto& s : sequences())
        if (s.clip == clip) return &s;
    return nullptr;
}

}  // namespace

// ---- sequences ------------------------------------------------------------------------------------

void Escape12::startSequence(rt::MovieClip& clip) {
    clip.stop();
    const Sequence* s = sequenceOf(clip.name());
    if (!s) return;
    if (flag(s->solved))
        showLast(clip);
    else
        armSequence(clip);
}

void Escape12::armSequence(rt::MovieClip& clip) {
    const Sequence* s = sequenceOf(clip.name());
    if (!s) return;
    entries_[s->clip].clear();
    if (auto it = pendingReset_.find(s->clip); it != pendingReset_.end()) {
        cancelLater(it->second);
        pendingReset_.erase(it);
    }
    auto press = rt::Handler::member(this, &Escape12::sequencePressed);
    if (s->lights) {
        for (int k = 1; k <= s->buttons; ++k)
            if (auto* b = clip.clip("n" + std::to_string(k))) {
                b->gotoAndStop(1);
                b->setButtonMode(true);
            }
    }
    if (!s->clueToArm.empty() && !flag(s->clueToArm)) return;
    armNumbered(clip, "n", s->buttons, press);
}

void Escape12::resetLights(rt::MovieClip& clip) {
    const Sequence* s = sequenceOf(clip.name());
    if (!s) return;
    for (int k = 1; k <= s->buttons; ++k)
        if (auto* b = clip.clip("n" + std::to_string(k))) b->gotoAndStop(1);
}

void Escape12::sequencePressed(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* clip = button ? dynamic_cast<rt::MovieClip*>(button->parent()) : nullptr;
    const Sequence* s = clip ? sequenceOf(clip->name()) : nullptr;
    if (!s || flag(s->solved)) return;
    // A reset still pending from a wrong press goes first, so the lights it puts out are the
    // old ones and the button pressed now stays lit.
    if (auto it = pendingReset_.find(s->clip); it != pendingReset_.end()) {
        cancelLater(it->second);
        pendingReset_.erase(it);
        resetLights(*clip);
    }
    if (s->lights) button->gotoAndStop(2);
    if (auto* wheel = clip->clip("wheel")) {
        enablefalse();
        wheel->gotoAndPlay(button->name() == "n1" ? 2 : kWheelTurnEnd + 1);
    }
    std::string& entry = entries_[s->clip];
    auto press = rt::Handler::member(this, &Escape12::sequencePressed);
    switch (engine::pressInOrder(entry, s->answer, button->name())) {
        case engine::PressStep::Wrong:
            switch (s->wrong) {
                case Wrong::Deaf:
                    disarmNumbered(*clip, "n", s->buttons, press);
                    break;
                case Wrong::DarkNow:
                    resetLights(*clip);
                    break;
                case Wrong::DarkLater: {
                    std::weak_ptr<rt::MovieClip> weak = clip->self<rt::MovieClip>();
                    std::string name = s->clip;
                    pendingReset_[name] = later(kLitResetMs, clip, [this, weak, name] {
                        pendingReset_.erase(name);
                        if (auto c = weak.lock()) resetLights(*c);
                    });
                    break;
                }
            }
            return;
        case engine::PressStep::Right:
            return;
        case engine::PressStep::Complete:
            break;
    }
    if (!s->clueToComplete.empty() && !flag(s->clueToComplete)) return;
    disarmNumbered(*clip, "n", s->buttons, press);
    rt::MovieClip* plays = s->plays.empty() ? clip : clip->clip(s->plays);
    if (!plays) return;
    engine::SolveStep step;
    step.delayMs = kSequenceSolveMs;
    step.inputOff = true;
    step.spent = {s->spent};
    solve(*plays, s->solved, step);
}

// ---- zoom18: the two buttons turn the wheel -------------------------------------------------------

void Escape12::zoom18Steps() {
    auto* clip = artClip("m3zm18");
    if (!clip) return;
    clip->stop();
    bindWheel(clip->clip("wheel"));
    if (!flag("puzzlesolved15")) armSequence(*clip);
}

// The wheel runs frames 2 to 16 for n1 and the rest for n2; the end of a run gives input back.
void Escape12::bindWheel(rt::MovieClip* wheel) {
    if (!wheel) return;
    auto rest = [](engine::EscapeEngine& e, rt::MovieClip& w) {
        e.enabletrue();
        w.gotoAndStop(1);
    };
    wheel->addFrameScript(1, clipScript(wheel, [](engine::EscapeEngine&, rt::MovieClip& w) { w.stop(); }));
    wheel->addFrameScript(kWheelTurnEnd, clipScript(wheel, rest));
    wheel->addFrameScript(wheel->totalFrames(), clipScript(wheel, rest));
}

// ---- zoom5: the linked dials ----------------------------------------------------------------------

void Escape12::armm1zm5(rt::MovieClip& dials) {
    for (int k = 1; k <= kLinkedDials; ++k)
        if (auto* d = dials.clip("n" + std::to_string(k))) d->gotoAndStop(1);
    armNumbered(dials, "n", kLinkedDials, rt::Handler::member(this, &Escape12::m1zm5fun));
}

void Escape12::m1zm5fun(rt::MouseEvent& e) {
    auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTargetObject() ? e.currentTargetObject()->parent() : nullptr);
    if (!clip || flag("puzzlesolved21")) return;
    Cells dials = readCells(*clip, "n", kLinkedDials);
    if (dials.empty()) return;
    turnLinked(dials, numberOf(e));
    showCells(*clip, "n", dials);
    if (!linkedSolved(dials)) return;
    setFlag("puzzlesolved21");
    disarmNumbered(*clip, "n", kLinkedDials, rt::Handler::member(this, &Escape12::m1zm5fun));
    clip->gotoAndPlay(2);
}

}  // namespace levels

// The number mechanisms of the first level: nine dial locks on the engine's lock, and four
// pads whose buttons are pressed in order (the sequence rule).
#include "levels/escape1/escape1.h"

namespace levels {

using namespace escape1;

// ---- constant data ---------------------------------------------------------------------------

// Dial k of a lock must show frame answer[k - 1].
const std::vector<int> Escape1::ansarrz14 = {5, 6, 8, 9};
const std::vector<int> Escape1::ansarrz16 = {4, 3, 2, 1};
const std::vector<int> Escape1::ansarrz18 = {7, 5, 4, 6, 3};
const std::vector<int> Escape1::ansarrz21 = {2, 4, 3, 1};
const std::vector<int> Escape1::ansarrz25 = {3, 1, 4, 2};
const std::vector<int> Escape1::ansarrz26 = {4, 2, 1, 3};
const std::vector<int> Escape1::ansarrz27 = {5, 4, 6, 8};
const std::vector<int> Escape1::ansarrz36 = {2, 1, 4, 6};
const std::vector<int> Escape1::ansarrz40 = {5, 4, 3, 2};

// A pad's answer: the instance names of its buttons in the order to press them.
const std::string Escape1::mc10strsz3 = "n1n2n3n4";
const std::string Escape1::mc12strsz3 = "n1n1n1n1n1n2n2n2n3n3n4";
const std::string Escape1::mc22strsz3 = "n2n3n6n5n4n1";
const std::string Escape1::mc34strsz3 = "n1n2n4n2n1n3";

const std::vector<DialLock>& Escape1::dialLocks() {
    static const std::vector<DialLock> table = {
        {"mc14", 4, "n", &ansarrz14, "puzzlesolved14", "clue_seen14", "Esc_dopen"},
        {"mc16", 4, "N", &ansarrz16, "puzzlesolved16", "clue_seen15", "Esc_slide"},
        {"mc18", 5, "N", &ansarrz18, "puzzlesolved18", "clue_seeni8", "Esc_slide"},
        {"mc21", 4, "N", &ansarrz21, "puzzlesolved21", "clue_seen20", "Esc_slide"},
        {"mc25", 4, "N", &ansarrz25, "puzzlesolved25", "clue_seeni10", "Esc_slide"},
        {"mc26", 4, "N", &ansarrz26, "puzzlesolved26", "clue_seeni6", "Esc_slide"},
        {"mc27", 4, "N", &ansarrz27, "puzzlesolved27", "", "Esc_slide"},
        {"mc36", 4, "n", &ansarrz36, "puzzlesolved36", "clue_seen35", "Esc_slide"},
        {"mc40", 4, "N", &ansarrz40, "puzzlesolved40", "clue_seeni7", "Esc_slide"},
    };
    return table;
}

const std::vector<SequencePad>& Escape1::pads() {
    static const std::vector<SequencePad> table = {
        {"mc10", 4, &mc10strsz3, {"clue_seen9", "clue_seen8"}, "puzzlesolved10", "Esc_copen", false, {}},
        {"mc12", 4, &mc12strsz3, {"clue_seen11"}, "puzzlesolved12", "Esc_dopen", true, {}},
        {"mc22", 6, &mc22strsz3, {"clue_seeni4"}, "puzzlesolved22", "Esc_copen", false, {13}},
        {"mc34", 4, &mc34strsz3, {"clue_seen33"}, "puzzlesolved34", "Esc_copen", false, {}},
    };
    return table;
}

// ---- dial locks ------------------------------------------------------------------------------

// Without a lock button the engine tests the lock after every turn; it opens from "a1" once
// every dial is right and the clue was seen.
void Escape1::startLock(rt::MovieClip& clip, const DialLock& lock) {
    clip.stop();
    if (flag(lock.flag)) {
        showLast(clip);
        return;
    }
    openLock(&clip, lock.dials, lock.flag, *lock.answer, lock.clue, "a1", lock.prefix, lock.sound);
}

// ---- the sequence rule -------------------------------------------------------------------------

PadPress escape1::pressInOrder(std::string& progress, const std::string& answer, const std::string& buttonName) {
    progress += buttonName;
    std::size_t at = progress.size() - 1;
    bool agrees = !progress.empty() && at < answer.size() && progress[at] == answer[at];
    if (!agrees) {
        progress.clear();
        return PadPress::Differed;
    }
    return progress == answer ? PadPress::Complete : PadPress::Agreed;
}

// ---- pads ------------------------------------------------------------------------------------

namespace {

std::string buttonName(int k) { return "n" + std::to_string(k); }

const SequencePad* padOf(const std::string& clip) {
    for (auto& p : Escape1::pads())
        if (p.clip == clip) return &p;
    return nullptr;
}

}  // namespace

void Escape1::startPad(rt::MovieClip& clip, const SequencePad& pad) {
    clip.stop();
    if (flag(pad.flag)) {
        showLast(clip);
        return;
    }
    if (pad.emptiedWhenArmed) padProgress_[pad.clip].clear();
    // The buttons take taps without a hand cursor, a sound or a change of frame.
    for (int k = 1; k <= pad.buttons; ++k)
        if (auto* b = clip.clip(buttonName(k))) b->addEventListener(rt::events::Click, rt::Handler::member(this, &Escape1::padPress));
}

void Escape1::padPress(rt::MouseEvent& e) {
    auto* button = e.currentTargetObject();
    auto* clip = button ? dynamic_cast<rt::MovieClip*>(button->parent()) : nullptr;
    const SequencePad* pad = clip ? padOf(clip->name()) : nullptr;
    if (!pad || flag(pad->flag)) return;
    std::string& progress = padProgress_[pad->clip];
    if (pressInOrder(progress, *pad->answer, button->name()) != PadPress::Complete) return;
    for (auto& clue : pad->clues)
        if (!flag(clue)) return;  // complete but unseen: the next press runs past the answer
    // Solved: the buttons go quiet, the flag is set at once, the clip opens 300 ms later.
    for (int k = 1; k <= pad->buttons; ++k)
        if (auto* b = clip->clip(buttonName(k)))
            b->removeEventListener(rt::events::Click, rt::Handler::member(this, &Escape1::padPress));
    setFlag(pad->flag);
    for (int f : pad->spentOnSolve) visiblefalse(f);
    playsound(pad->sound);
    std::weak_ptr<rt::MovieClip> weakClip = clip->self<rt::MovieClip>();
    // Only while the pad is still on the view it was solved in: a player who left meets it
    // solved on the next visit, and input stays on.
    later(300, clip, [this, weakClip] {
        auto c = weakClip.lock();
        if (!c) return;
        enablefalse();
        c->gotoAndPlay(2);
    });
}

}  // namespace levels

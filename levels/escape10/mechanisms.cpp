// The scripts no row says: the ten-button sequence with its opening button N11, the balance
// dragged by hand, the sub-slots of the three boards, the glass's middle stage, the two steps
// of puz18, the spent containers and the ending.
#include "levels/escape10/escape10.h"
#include "levels/escape10/rules.h"
#include "levels/escape10/tables.h"
#include "platform/runtime/text_field.h"

namespace levels {

using namespace escape10;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string str(std::string_view s) { return std::string(s); }

// "dw14" with prefix 2 gives 14, and "w7" with prefix 1 gives 7. A name with nothing after the
// prefix, or with a non-digit anywhere in that part, gives 0, which is no weight and no pan image.
int numberAfter(const std::string& name, std::size_t prefix) {
    int n = 0;
    for (std::size_t i = prefix; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

void showSlots(rt::MovieClip& board, const std::vector<std::string_view>& flags,
               const std::function<bool(const std::string&)>& isSet) {
    // Slots count from 1 and flags from 0, so flags[0] decides "i1". Visibility is set both ways,
    // so a piece not yet placed is hidden as well; a missing slot clip is skipped.
    for (std::size_t k = 0; k < flags.size(); ++k)
        if (auto* s = board.clip("i" + std::to_string(k + 1))) s->setVisible(isSet(str(flags[k])));
}

}  // namespace

// ---- spent containers --------------------------------------------------------------------------

void Escape10::dropSpentContainers() {
    // The list is worked out afresh from the taken flags and keeps no memory of what has already
    // left the bar, so a container that went earlier is named again on later calls.
    for (int picture : spentContainers([this](int k) { return flag("obj" + std::to_string(k) + "_taken"); }))
        visiblefalse(picture);
}

// Both hooks sweep all the containers, not only the one just examined, so neither needs to know
// which inner view it was called for.
void Escape10::inerwindowfun() { dropSpentContainers(); }
void Escape10::onInnerViewClosed() { dropSpentContainers(); }

// ---- the boards' sub-slots -----------------------------------------------------------------------

void Escape10::startpuz5(rt::MovieClip& board) {
    board.stop();
    // This is the same flag the puz5 row carries in puzzleClips(). A solved board returns before
    // the slots are touched.
    if (flag("puzzlesolved5")) return showLast(board);
    showSlots(board, kBoards[0].slotFlags, [this](const std::string& f) { return flag(f); });
}

void Escape10::startglass(rt::MovieClip& glass) {
    glass.stop();
    // A filled glass rests on "a1" and not on its last frame, because midglass, registered for
    // that label in puzzleClips(), still has to decide whether its press has been made. Going to
    // the last frame here would skip that stage.
    if (flag(str(kBoards[1].solved))) return glass.gotoAndStop("a1");
    showSlots(glass, kBoards[1].slotFlags, [this](const std::string& f) { return flag(f); });
}

// Both clay pieces in: the glass waits here for its own press, on every visit until pressed.
void Escape10::midglass(rt::MovieClip& glass) {
    if (flag("puzzlesolved23")) return showLast(glass);
    Click_Movefun(&glass, "puzzlesolved23", "a1", "Esc_slide");
}

void Escape10::startbox(rt::MovieClip& box) {
    box.stop();
    // The box has no middle stage, so unlike the glass it goes straight to its last frame once
    // solved.
    if (flag(str(kBoards[2].solved))) return showLast(box);
    showSlots(box, kBoards[2].slotFlags, [this](const std::string& f) { return flag(f); });
}

// ---- puz18: the lighter to "a2", the broken key to "a3" -----------------------------------------

void Escape10::bindPuz18() {
    // Runs for zoom18 and for the rooms main1 and main4, each of which shows its own copy of the
    // clip; a view without one is left alone.
    auto* clip = artClip("puz18");
    if (!clip) return;
    // Each stage names the label it stands on, the use flag that leads on from it and the label
    // that comes next. With i18_hit set and i13_hit still clear, the mechanism therefore belongs
    // on "a2".
    bindStages(clip, {{"a1", "i18_hit", "a2", "", "", true, {}},
                      {"a2", "i13_hit", "a3", "", "", true, {}},
                      {"a3", "", "", "", "", true,
                       [](engine::EscapeEngine& e, rt::MovieClip& c) {
                           // Only the last stage offers the key, so it cannot be taken before both
                           // objects have been used.
                           e.offer(c.clip("obj19"), pictures::key19, "obj19_taken");
                       }}});
}

// ---- the rooms' pictures of what their close-ups hold ------------------------------------------

// A lock seen from a room: open when solved, else standing still; it is worked, and what it
// holds taken, only in its close-up.
void Escape10::lockState(const DialLock& lock) {
    auto* clip = artClip(str(lock.clip));
    if (!clip) return;
    clip->stop();
    if (flag(str(lock.flag))) {
        clip->gotoAndStop(clip->totalFrames());
    } else {
        // Stopping a clip does not stop its children, which run on timelines of their own, so each
        // dial is stopped by name. An answer of four entries stops dials 1 to 4.
        for (int k = 1; k <= static_cast<int>(lock.answer.size()); ++k)
            if (auto* dial = clip->clip(str(kDialPrefix) + std::to_string(k))) dial->stop();
    }
    // Looked up after the jump above, so that it is the child on the frame now shown. It is only
    // ever hidden here, never offered.
    if (auto* held = clip->clip("obj" + std::to_string(lock.gives)); held && flag("obj" + std::to_string(lock.gives) + "_taken"))
        held->setVisible(false);
}

void Escape10::hideLoose(int picture) {
    // Child name, picture and flag all come from the one number: 7 gives "obj7", 7 and
    // "obj7_taken".
    hideTaken({{"obj" + std::to_string(picture), picture, "obj" + std::to_string(picture) + "_taken"}});
}

// The hub shows copies of what several rooms show, so this repeats their steps: the broomstick and
// kLocks[2] of main2, kLocks[0] and puz18 of main4, the dustbin of main6. A change to one of those
// rooms' steps usually belongs here too.
void Escape10::main1Steps() {
    hideLoose(pictures::broomStick);
    hideLoose(pictures::dustbin);
    lockState(kLocks[2]);
    lockState(kLocks[0]);
    bindPuz18();
}

void Escape10::main2Steps() {
    hideLoose(pictures::broomStick);
    lockState(kLocks[2]);
}

void Escape10::main4Steps() {
    lockState(kLocks[0]);
    bindPuz18();
}

void Escape10::main6Steps() { hideLoose(pictures::dustbin); }

// ---- the title's fish swims once and rests at the end of its way -------------------------------

void Escape10::startHandler() {
    if (auto* fishMc = artClip("fishMc")) {
        // The script is kept by the clip itself; a strong pointer in it would make the clip own
        // itself and never be freed.
        std::weak_ptr<rt::MovieClip> weak = fishMc->self<rt::MovieClip>();
        fishMc->addFrameScript(fishMc->totalFrames(), [weak] {
            if (auto f = weak.lock()) f->stop();
        });
    }
    EscapeEngine::startHandler();
}

// ---- the ending --------------------------------------------------------------------------------

void Escape10::stoppuz27(rt::MovieClip&) { finishLevel(kCongWaitMs); }

// ---- the sequence of zoom10 ----------------------------------------------------------------------

void Escape10::startpuz10(rt::MovieClip& pad) {
    enabletrue();
    pad.stop();
    if (flag(str(kSequenceSolved))) return showLast(pad);
    // A half-entered order is dropped on every entry, in step with the buttons, which all go back
    // to frame 1 below.
    st10_.clear();
    for (int k = 1; k <= kSequenceButtons; ++k) {
        auto* b = pad.clip("N" + std::to_string(k));
        if (!b) continue;
        b->setButtonMode(true);
        b->gotoAndStop(1);
        b->addEventListener(ev::Click, Handler::member(this, &Escape10::ccfun5));
    }
    // N11 shows the hand cursor from the start but gets no listener here; ccfun5 attaches openfun
    // only when the order opens it.
    if (auto* open = pad.clip("N11")) {
        open->stop();
        open->setButtonMode(true);
    }
}

void Escape10::ccfun5(rt::MouseEvent& e) {
    // The pad is reached from the pressed button and not by a fixed name. All ten buttons share
    // this handler, and the button's instance name is what enters the sequence.
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* pad = button ? dynamic_cast<rt::MovieClip*>(button->parent()) : nullptr;
    if (!pad) return;
    playsound("Esc_click");
    button->gotoAndStop(2);
    auto lift = [](rt::MovieClip& p) {
        for (int k = 1; k <= kSequenceButtons; ++k)
            if (auto* b = p.clip("N" + std::to_string(k))) b->gotoAndStop(1);
    };
    Press p = sequencePress(st10_, button->name(), flag(str(kSequenceClue)));
    // A wrong press lifts all the buttons at once, including the one just put on frame 2. A right
    // one leaves it down until the delayed reset below.
    if (p == Press::Wrong) return lift(*pad);
    // The reset acts only on the pad still shown.
    later(kButtonResetMs, pad, [this, lift] {
        if (auto* shown = artClip("puz10")) lift(*shown);
    });
    // A full order without its clue comes back as Right, so it stops here: the buttons keep their
    // listeners and N11 stays dead.
    if (p != Press::Opens) return;
    // The ten listeners go before N11 is armed, so no further press can change the entry or arm
    // N11 a second time.
    for (int k = 1; k <= kSequenceButtons; ++k)
        if (auto* b = pad->clip("N" + std::to_string(k)))
            b->removeEventListener(ev::Click, Handler::member(this, &Escape10::ccfun5));
    if (auto* open = pad->clip("N11")) open->addEventListener(ev::Click, Handler::member(this, &Escape10::openfun));
}

void Escape10::openfun(rt::MouseEvent& e) {
    auto* open = e.currentTargetObject();
    auto* pad = open ? dynamic_cast<rt::MovieClip*>(open->parent()) : nullptr;
    if (!pad) return;
    // Removed first, so a second click cannot restart the opening.
    open->removeEventListener(ev::Click, Handler::member(this, &Escape10::openfun));
    // Set before the clip plays: if the player leaves during the animation, the next entry finds
    // the pad solved and startpuz10 shows its last frame.
    setFlag(str(kSequenceSolved));
    visiblefalse(pictures::paperPiece11);
    pad->gotoAndPlay(2);
}

// ---- the balance of zoom21 -----------------------------------------------------------------------

// The pans start empty on every entry, in the close-up and in the rooms' copies alike, so no
// flag of an earlier visit refuses a weight.
void Escape10::zoom21Handler() { balance_ = {}; }

void Escape10::startpuz20(rt::MovieClip& scale) {
    scale.stop();
    if (flag(str(kBalanceSolved))) return showLast(scale);
    // The pans' state and the art are reset together: images to frame 2, loose weights visible. If
    // only one were reset, a weight could be seen at home while dropWeight still counted it on a
    // pan.
    balance_ = {};
    dragged_ = 0;
    int n = static_cast<int>(kWeights.size());
    // Every weight has two pan images, the left ones first. With ten weights, dw3 is weight 3 on
    // the left pan and dw13 the same weight on the right. Frame 1 shows the weight lying there,
    // frame 2 the empty place.
    for (int k = 1; k <= 2 * n; ++k)
        if (auto* img = scale.clip("dw" + std::to_string(k))) {
            img->gotoAndStop(2);
            img->setButtonMode(true);
            img->addEventListener(ev::MouseDown, Handler::member(this, &Escape10::funw2));
        }
    for (int k = 1; k <= n; ++k)
        if (auto* w = scale.clip("w" + std::to_string(k))) {
            w->setButtonMode(true);
            w->setVisible(true);
            w->addEventListener(ev::MouseDown, Handler::member(this, &Escape10::fun1));
        }
}

void Escape10::fun1(rt::MouseEvent& e) {
    auto* w = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* scale = w ? dynamic_cast<rt::MovieClip*>(w->parent()) : nullptr;
    if (!scale) return;
    dragged_ = numberAfter(w->name(), 1);
    // The highest child index draws the weight over its siblings while it is dragged.
    scale->setChildIndex(w, scale->numChildren() - 1);
    // The release may come after the view is gone; the weak pointer then fails to lock and the
    // drop is ignored.
    std::weak_ptr<rt::MovieClip> held = scale->self<rt::MovieClip>();
    dragClip(w, std::nullopt, false, [this, held] {
        if (auto s = held.lock()) fun(*s);
    });
}

void Escape10::fun(rt::MovieClip& scale) {
    // Taken and cleared at once, so a release with no new press before it finds no weight to drop.
    int n = dragged_;
    dragged_ = 0;
    auto* w = scale.clip("w" + std::to_string(n));
    if (!w) return;
    auto* left = scale.clip("s1");
    auto* right = scale.clip("s2");
    // Both tests need the weight where it was released, so they must come before it is moved home
    // below.
    bool onLeft = left && w->hitTestObject(*left);
    bool onRight = right && w->hitTestObject(*right);
    Pan pan = dropWeight(balance_, n, onLeft, onRight);
    const auto& home = kWeights[static_cast<std::size_t>(n - 1)];
    // The loose weight goes home even when a pan took it. It is then hidden and the pan image
    // stands in for it, so it is already in place when it is shown again.
    w->setX(home.homeX);
    w->setY(home.homeY);
    if (pan != Pan::Home) {
        w->setVisible(false);
        int image = pan == Pan::Left ? n : n + static_cast<int>(kWeights.size());
        if (auto* img = scale.clip("dw" + std::to_string(image))) img->gotoAndStop(1);
        auto* text = dynamic_cast<rt::TextField*>(scale.find(pan == Pan::Left ? "ltxt" : "rtxt"));
        if (text) text->setText(std::to_string(pan == Pan::Left ? balance_.left : balance_.right));
    }
    checkfun(scale);
}

void Escape10::funw2(rt::MouseEvent& e) {
    auto* img = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* scale = img ? dynamic_cast<rt::MovieClip*>(img->parent()) : nullptr;
    if (!scale) return;
    int image = numberAfter(img->name(), 2);
    // Zero means that the pressed image was an empty place; neither the art nor the totals then
    // change.
    int weight = takeOff(balance_, image);
    if (!weight) return;
    img->gotoAndStop(2);
    bool left = image <= static_cast<int>(kWeights.size());
    if (auto* text = dynamic_cast<rt::TextField*>(scale->find(left ? "ltxt" : "rtxt")))
        text->setText(std::to_string(left ? balance_.left : balance_.right));
    if (auto* w = scale->clip("w" + std::to_string(weight))) {
        const auto& home = kWeights[static_cast<std::size_t>(weight - 1)];
        w->setX(home.homeX);
        w->setY(home.homeY);
        w->setVisible(true);
    }
}

// Acts only while the balance is unsolved: one opening, one sound.
void Escape10::checkfun(rt::MovieClip& scale) {
    if (!opensNow(balance_, flag(str(kBalanceSolved)))) return;
    // Set before the delay, so another drop during the wait fails opensNow and cannot start a
    // second opening.
    setFlag(str(kBalanceSolved));
    later(kBalanceOpenMs, &scale, [this] {
        // Looked up again by name when the delay ends, because the view may have changed; with no
        // puz20 shown, neither the animation nor the sound starts.
        if (auto* shown = artClip("puz20")) {
            shown->gotoAndPlay(2);
            playsound("Esc_slide");
        }
    });
}

}  // namespace levels

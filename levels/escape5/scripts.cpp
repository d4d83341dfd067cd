// The scripts of Level 5 that no row says: the knobs and two-stage clips, the holders of the
// pad and of the first lock, the ant tray's clue, the fed man's tallies, the man who takes
// the bugs, and the exit. Everything else is a row of the level's tables (state.cpp).
#include "levels/escape5/escape5.h"
#include "levels/escape5/rules.h"
#include "levels/escape5/tables.h"

namespace levels {

using namespace escape5;
using rt::Handler;
namespace ev = rt::events;

namespace {

// What a knob k1 does once pressed: the flag it sets ("" none) and the frame its clip plays
// on from.
struct Knob {
    const char* clip;
    const char* sets;
    int playsFrom;
};
constexpr Knob kKnobs[] = {
    {"puz19", "puzzlesolved18", 2}, {"puz20", "puzzlesolved51", 2}, {"puz35", "", 2}, {"puz36", "", 3}};

const Knob* knobOf(const std::string& clip) {
    for (const auto& k : kKnobs)
        if (clip == k.clip) return &k;
    return nullptr;
}

// The holders: the navigation child of frame 1, what opens them, and the flags of their
// middle stage and of their tap.
struct Holder {
    const char* clip;
    const char* nav;
    const char* opensWith;
    const char* reached;  // "" none
    const char* tapped;
};
constexpr Holder kHolders[] = {{"puz14", "zoom13", "puzzlesolved13", "puzzlesolved15", "puzzlesolved14"},
                               {"puz26", "zoom25", "puzzlesolved26", "", "puzzlesolved27"}};

const Holder* holderOf(const std::string& clip) {
    for (const auto& h : kHolders)
        if (clip == h.clip) return &h;
    return nullptr;
}

const TwoStage* twoStageOf(const std::string& clip) {
    for (const auto& s : kTwoStages)
        if (clip == "puz" + std::to_string(s.zoom)) return &s;
    return nullptr;
}

}  // namespace

// ---- knobs and two-stage clips -------------------------------------------------------------------

// Whether a clip was opened to its end: its knob's flag, or anything it held taken (a knob
// without a flag of its own leaves only that to tell).
bool Escape5::openedToTheEnd(const rt::MovieClip& clip, const std::string& knobFlag) const {
    if (!knobFlag.empty() && flag(knobFlag)) return true;
    for (const auto& h : kHidings)
        if (h.clip == clip.name() && flag(std::string(h.taken))) return true;
    return false;
}

// Once its first stage is open the clip waits on frame 2 for its knob; once the knob opened
// it, it shows open (in the room too), offering what is still inside.
void Escape5::startTwoStage(rt::MovieClip& clip) {
    clip.stop();
    const TwoStage* s = twoStageOf(clip.name());
    if (!s) return;
    std::string first = "puzzlesolved" + std::to_string(s->solved);
    const Knob* k = knobOf(clip.name());
    if (flag(first) && openedToTheEnd(clip, k ? k->sets : ""))
        clip.gotoAndStop(clip.totalFrames());
    else if (flag(first))
        clip.gotoAndStop(2);
    else
        Click_Movefun(&clip, first, "a1", "Esc_slide");
}

void Escape5::armKnob(rt::MovieClip& clip) {
    auto* knob = clip.clip("k1");
    if (!knob) return;
    knob->setButtonMode(true);
    knob->addEventListener(ev::MouseDown, Handler::member(this, &Escape5::knobPressed));
}

void Escape5::knobPressed(rt::MouseEvent& e) {
    auto* knob = e.currentTargetObject();
    auto* clip = knob ? dynamic_cast<rt::MovieClip*>(knob->parent()) : nullptr;
    const Knob* k = clip ? knobOf(clip->name()) : nullptr;
    if (!k) return;
    knob->removeEventListener(ev::MouseDown, Handler::member(this, &Escape5::knobPressed));
    knob->setButtonMode(false);
    setFlag(k->sets);
    clip->gotoAndPlay(k->playsFrom);
}

// ---- the holders ---------------------------------------------------------------------------------

// Shut, the holder leads to its puzzle through its child; opened by the puzzle, it waits on
// frame 2 for its tap; once tapped open it shows open on every visit, offering what is left.
void Escape5::startHolder(rt::MovieClip& holder) {
    holder.stop();
    const Holder* h = holderOf(holder.name());
    if (!h) return;
    if (auto* nav = holder.find(h->nav)) nav->setButtonMode(true);
    if (flag(h->opensWith) && flag(h->tapped))
        holder.gotoAndStop(holder.totalFrames());
    else if (flag(h->opensWith))
        holder.gotoAndStop(2);
}

void Escape5::midHolder(rt::MovieClip& holder) {
    const Holder* h = holderOf(holder.name());
    if (!h) return;
    setFlag(h->reached);
    Click_Movefun(&holder, h->tapped, "a1", "Esc_slide");
}

// ---- the ant tray and the fed man ------------------------------------------------------------------

void Escape5::showTray(rt::MovieClip& tray) {
    auto* clue = tray.clip("clue");
    if (!clue) return;
    clue->stop();
    if (flag("ant_hit1")) clue->gotoAndStop(2);
    if (flag("ant_hit2")) clue->gotoAndStop(3);
}

// Each of the seven item children shows whether its apple or coin was given; each switches
// input back on when its animation ends.
void Escape5::feedingScene(rt::MovieClip& man) {
    const char* given[] = {"apple_hit1", "apple_hit2", "apple_hit3", "apple_hit4",
                           "apple_hit5", "coin_hit1",  "coin_hit2"};
    for (int k = 1; k <= kApples + kCoins; ++k) {
        engine::ClipRow item;
        item.clip = "i" + std::to_string(k);
        item.flag = given[k - 1];
        bindRow(man.clip(item.clip), item);
    }
}

void Escape5::showTallies(rt::MovieClip& man) {
    auto* coins = man.clip("k1");
    auto* apples = man.clip("k2");
    int c = 0, a = 0;
    for (int k = 1; k <= kCoins; ++k)
        if (flag("coin_hit" + std::to_string(k))) c = k;
    for (int k = 1; k <= kApples; ++k)
        if (flag("apple_hit" + std::to_string(k))) a = k;
    if (coins) coins->gotoAndStop(tallyFrame(c));
    if (apples) apples->gotoAndStop(tallyFrame(a));
}

// ---- the man who takes the bugs -------------------------------------------------------------------

// Tapped, he plays his tap and comes back waiting; input stays on meanwhile.
void Escape5::armMan1(rt::MovieClip& man) {
    if (auto* k1 = man.clip("k1")) {
        k1->setButtonMode(true);
        k1->addEventListener(ev::Click, Handler::member(this, &Escape5::antfn3));
    }
}

void Escape5::antfn3(rt::MouseEvent& e) {
    auto* k1 = e.currentTargetObject();
    auto* man = k1 ? dynamic_cast<rt::MovieClip*>(k1->parent()) : nullptr;
    if (man && !flag("i1_hit")) man->gotoAndPlay(2);
}

void Escape5::midman1(rt::MovieClip& man) {
    man.stop();
    if (!flag("i1_hit")) man.gotoAndStop(1);
}

// The bugs are his: a tap must no longer play over the key he gives.
void Escape5::disarmMan1() {
    auto* k1 = artClip("man1.k1");
    if (!k1) return;
    k1->removeEventListener(ev::Click, Handler::member(this, &Escape5::antfn3));
    k1->setButtonMode(false);
}

// ---- the exit -------------------------------------------------------------------------------------

void Escape5::stopz32(rt::MovieClip&) { finishLevel(kClosingWaitMs); }

}  // namespace levels

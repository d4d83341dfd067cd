// Level 12's three tile boards: the slide of zoom10 after its three balls, the swap of zoom17
// after its five buttons, and the ring of zoom33 whose goal counts once zoom32 was seen.
#include "levels/escape12/escape12.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape12;

namespace {

// The objects a delivery board takes, by its clip name: the place k shows the k-th object.
std::vector<int> deliveredObjects(const std::string& board) {
    using namespace pictures;
    if (board == "m1zm10") return {redBall, blueBall, greenBall};
    return {yellowButton, blueButton, lavenderButton, greenButton, pinkButton};
}

std::string hitOf(int picture) { return "i" + std::to_string(picture) + "_hit"; }

// The tile's highlight: white, drawn inside.
std::vector<rt::GlowFilter> glow(bool on) {
    if (!on) return {};
    rt::GlowFilter g;
    g.color = 0xFFFFFF;
    g.alpha = 1;
    g.blurX = g.blurY = 10;
    g.inner = true;
    return {g};
}

void setGlow(rt::MovieClip& clip, const std::string& tile, bool on) {
    if (auto* t = clip.clip(tile)) t->setFilters(glow(on));
}

}  // namespace

// ---- delivery: frame 1 of zoom10 and zoom17 -------------------------------------------------------

// The board shows the places filled so far; with every object in it goes on to its puzzle.
void Escape12::startDelivery(rt::MovieClip& clip) {
    clip.stop();
    auto objects = deliveredObjects(clip.name());
    bool all = true;
    for (int o : objects) all = all && flag(hitOf(o));
    if (all) {
        clip.gotoAndStop(2);
        return;
    }
    rt::MovieClip* places = clip.name() == "m2zm17" && clip.clip("p1") ? clip.clip("p1") : &clip;
    for (std::size_t k = 0; k < objects.size(); ++k)
        if (auto* a = places->clip("a" + std::to_string(k + 1))) a->setVisible(flag(hitOf(objects[k])));
}

// A use on a delivery board: its place shows, and the last object starts the puzzle at once.
void Escape12::objectDelivered(const std::string& target) {
    if (auto* clip = artClip(target)) startDelivery(*clip);
}

// ---- zoom10: the slide -----------------------------------------------------------------------------

void Escape12::startm1zm10a(rt::MovieClip& slide) {
    if (flag("puzzlesolved17")) {
        showLast(slide);
        return;
    }
    slideChosen_ = 0;
    showCells(slide, "b", dealt(kSlideDeal));
    armNumbered(slide, "b", kSlideCells, rt::Handler::member(this, &Escape12::m_fun));
}

void Escape12::m_fun(rt::MouseEvent& e) {
    auto* slide = dynamic_cast<rt::MovieClip*>(e.currentTargetObject() ? e.currentTargetObject()->parent() : nullptr);
    if (!slide || flag("puzzlesolved17")) return;
    Cells cells = readCells(*slide, "b", kSlideCells);
    if (cells.empty()) return;
    if (slideTap(cells, slideChosen_, numberOf(e)) != SlideTap::Moved) return;
    showCells(*slide, "b", cells);
    if (!slideSolved(cells)) return;
    setFlag("puzzlesolved17");
    disarmNumbered(*slide, "b", kSlideCells, rt::Handler::member(this, &Escape12::m_fun));
    slide->gotoAndPlay(3);
}

// ---- zoom17: the swap ------------------------------------------------------------------------------

void Escape12::startm2zm17a(rt::MovieClip& swap) {
    if (flag("puzzlesolved18")) {
        showLast(swap);
        return;
    }
    swapFirst_ = 0;
    Cells deal = dealt(kSwapDeal);
    showCells(swap, "b", deal);
    for (int k = 1; k <= kSwapTiles; ++k) setGlow(swap, "b" + std::to_string(k), false);
    armNumbered(swap, "b", kSwapTiles, rt::Handler::member(this, &Escape12::fun2));
}

void Escape12::fun2(rt::MouseEvent& e) {
    auto* swap = dynamic_cast<rt::MovieClip*>(e.currentTargetObject() ? e.currentTargetObject()->parent() : nullptr);
    int k = numberOf(e);
    if (!swap || k < 1 || k == swapFirst_ || flag("puzzlesolved18")) return;  // a chosen tile ignores taps
    if (swapFirst_ == 0) {
        swapFirst_ = k;
        setGlow(*swap, "b" + std::to_string(k), true);
        return;
    }
    int first = swapFirst_;
    swapFirst_ = 0;
    setGlow(*swap, "b" + std::to_string(first), false);
    Cells tiles = readCells(*swap, "b", kSwapTiles);
    if (tiles.empty() || !swapTiles(tiles, first, k)) return;  // no neighbours: the choice is undone
    showCells(*swap, "b", tiles);
    if (!swapSolved(tiles)) return;
    setFlag("puzzlesolved18");
    disarmNumbered(*swap, "b", kSwapTiles, rt::Handler::member(this, &Escape12::fun2));
    // The room shows the solved board; the move comes even if the player has left meanwhile.
    std::weak_ptr<Escape12> weak = self<Escape12>();
    later(kSwapLeaveMs, [weak] {
        if (auto self = weak.lock()) self->show("main2");
    });
}

// ---- zoom33: the ring ------------------------------------------------------------------------------

void Escape12::armm4zm33(rt::MovieClip& ring) {
    showCells(ring, "c", dealt(kRingDeal));
    armNumbered(ring, "c", kRingCells, rt::Handler::member(this, &Escape12::m4zm33fun2));
}

void Escape12::m4zm33fun2(rt::MouseEvent& e) {
    auto* ring = dynamic_cast<rt::MovieClip*>(e.currentTargetObject() ? e.currentTargetObject()->parent() : nullptr);
    if (!ring || flag("puzzlesolved20")) return;
    Cells cells = readCells(*ring, "c", kRingCells);
    if (cells.empty() || !ringMove(cells, numberOf(e))) return;
    showCells(*ring, "c", cells);
    if (!ringSolved(cells, flag("clue3_saw"))) return;
    disarmNumbered(*ring, "c", kRingCells, rt::Handler::member(this, &Escape12::m4zm33fun2));
    engine::SolveStep step;
    step.delayMs = kRingSolveMs;
    step.inputOff = true;
    solve(*ring, "puzzlesolved20", step);
}

}  // namespace levels

// The scripts no row says: the clue paper's pairs on puzz3, the sliding tokens of puzz14,
// the slots and colour rows of puzz19, the room copies of the zoom9 and zoom18 results, the
// final door and the clue of zoom1 and zoom17.
#include "levels/escape9/escape9.h"
#include "levels/escape9/rules.h"
#include "levels/escape9/tables.h"
#include "platform/runtime/tween.h"

namespace levels {

using namespace escape9;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string str(std::string_view s) { return std::string(s); }
std::string pool(int n) { return "puzzlesolved" + std::to_string(n); }

rt::MovieClip* parentOf(rt::MouseEvent& e) {
    auto* o = e.currentTargetObject();
    return o ? dynamic_cast<rt::MovieClip*>(o->parent()) : nullptr;
}

}  // namespace

// ---- clues -------------------------------------------------------------------------------------

// zoom1 and zoom17 each mark themselves seen; the second of them gives zoom4's clue.
void Escape9::seenZoom1Or17() {
    setFlag(currentlabel == "zoom1" ? str(kSeenZoom1) : str(kSeenZoom17));
    if (flag(str(kSeenZoom1)) && flag(str(kSeenZoom17))) setFlag(str(kBothSeen));
}

// ---- the pair matching -------------------------------------------------------------------------

void Escape9::armPairs(rt::MovieClip& cards) {
    if (auto* w = cards.clip("wopen")) w->stop();
    for (int k = 1; k <= 4; ++k)
        if (auto* r = cards.clip("r" + std::to_string(k))) r->gotoAndStop(1);
    armNumbered(cards, "r", 4, Handler::member(this, &Escape9::rfun));
    armNumbered(cards, "i", kPairCards, Handler::member(this, &Escape9::rfun));
}

// A pair half entered carries over to the next tap, also in another showing.
void Escape9::rfun(rt::MouseEvent& e) {
    auto* tapped = e.currentTargetObject();
    auto* cards = parentOf(e);
    if (!tapped || !cards || flag(pool(33))) return;
    if (int matched = pairTap(str_, count_, tapped->name()))
        if (auto* r = cards->clip("r" + std::to_string(matched))) r->gotoAndStop(kMatchedFrame);
    for (int k = 1; k <= 4; ++k) {
        auto* r = cards->clip("r" + std::to_string(k));
        if (!r || r->currentFrame() != kMatchedFrame) return;
    }
    if (!flag("clue_seeni1")) return;
    engine::SolveStep open;
    open.sound = "Esc_slide";
    open.delayMs = kPairOpenMs;
    open.spent = {pictures::cluePaper};
    solve(*cards, pool(33), open);
}

// ---- the sliding board ----------------------------------------------------------------------------

void Escape9::startz32(rt::MovieClip& board) {
    board.stop();
    if (flag(str(kSlideSolved))) {
        showLast(board);
        return;
    }
    slide_ = slideStart();
    showSlide(board);
    armNumbered(board, "i", kSlideCells, Handler::member(this, &Escape9::fun14));
}

void Escape9::showSlide(rt::MovieClip& board) {
    showCells(board, "i", slide_.cells);
    for (int k = 1; k <= kSlideCells; ++k) {
        auto* cell = board.clip("i" + std::to_string(k));
        if (!cell) continue;
        if (auto* mark = cell->clip("mc")) mark->gotoAndStop(slide_.selected == k ? 2 : 1);
        int frame = slide_.cells[static_cast<std::size_t>(k)];
        if (frame >= 2 && frame < static_cast<int>(kTokenChildren.size()))
            if (auto* token = cell->clip(str(kTokenChildren[static_cast<std::size_t>(frame)]))) token->stop();
    }
}

void Escape9::fun14(rt::MouseEvent& e) {
    auto* board = parentOf(e);
    int cell = numberOf(e);
    if (!board || cell == 0 || flag(str(kSlideSolved))) return;
    playsound("Esc_click");
    slideTap(slide_, cell);
    showSlide(*board);
    if (!slideSolved(slide_.cells)) return;
    disarmNumbered(*board, "i", kSlideCells, Handler::member(this, &Escape9::fun14));
    for (int k = 1; k <= kSlideCells; ++k)
        if (auto* c = board->clip("i" + std::to_string(k))) {
            c->gotoAndStop(1);
            if (auto* mark = c->clip("mc")) mark->gotoAndStop(2);
        }
    setFlag(str(kSlideSolved));
    playsound("Esc_slide");
    show("main8");
}

// The board shows its end only once solved; the first such showing carries the player on.
void Escape9::stopz32(rt::MovieClip&) {
    if (flag(str(kSlideMoved))) return;
    setFlag(str(kSlideMoved));
    show("main8");
}

// ---- the colour board ----------------------------------------------------------------------------

void Escape9::startpuzz19(rt::MovieClip& board) {
    board.stop();
    if (flag("albtn_hit")) {
        board.gotoAndStop(2);
        return;
    }
    for (const auto& colour : kColourSlots)
        for (const auto& s : colour.slots) {
            auto* slot = board.clip(str(s.clip));
            if (!slot) continue;
            slot->stop();
            std::string flagName = str(s.flag);
            bindClip(
                slot,
                [this, slot, flagName] {
                    slot->stop();
                    if (flag(flagName)) showLast(*slot);
                },
                [this, slot] {
                    slot->stop();
                    enabletrue();
                });
            if (flag(flagName)) showLast(*slot);
        }
}

// The swap board: input comes on here, so a ninth button whose fill is cut short by the
// move to this frame leaves nobody without input.
void Escape9::start1puzz19(rt::MovieClip& board) {
    board.stop();
    enabletrue();
    if (flag(str(kColourSolved))) {
        showLast(board);
        return;
    }
    ++colourVisit_;
    colour_ = colourStart();
    colourBusy_ = false;
    colourHomes_.assign(kColourCells + 1, rt::Point{});
    for (int k = 1; k <= kColourCells; ++k)
        if (auto* c = board.clip("i" + std::to_string(k))) colourHomes_[static_cast<std::size_t>(k)] = {c->x(), c->y()};
    showCells(board, "i", colour_.cells);
    armNumbered(board, "i", kColourCells, Handler::member(this, &Escape9::puzz19m_fun));
}

void Escape9::puzz19m_fun(rt::MouseEvent& e) {
    playsound("Esc_click");
    auto* board = parentOf(e);
    int cell = numberOf(e);
    if (!board || cell == 0 || colourBusy_ || flag(str(kColourSolved))) return;
    auto glow = [board](int k, bool on) {
        if (auto* c = board->clip("i" + std::to_string(k)))
            c->setFilters(on ? std::vector<rt::GlowFilter>{rt::GlowFilter{0xFFFFFF, 1, 10, 10, 2, false, false}} : std::vector<rt::GlowFilter>{});
    };
    auto clearGlows = [glow] {
        for (int k = 1; k <= kColourCells; ++k) glow(k, false);
    };
    switch (colourTapKind(colour_, cell)) {
        case ColourTap::Nothing:
            return;
        case ColourTap::Select:
            colourTap(colour_, cell);
            glow(cell, true);
            return;
        case ColourTap::Clear:
            colourTap(colour_, cell);
            clearGlows();
            return;
        case ColourTap::Cancel:
            colourTap(colour_, cell);
            clearGlows();
            colourBusy_ = true;
            later(kColourSettleMs, board, [this] { colourBusy_ = false; });
            return;
        case ColourTap::Move:
            break;
    }
    colourBusy_ = true;
    // The two cells glide into each other's places, hold there, then jump home showing their
    // exchanged colours.
    int from = colour_.selected;
    auto* a = board->clip("i" + std::to_string(from));
    auto* b = board->clip("i" + std::to_string(cell));
    if (a && b) {
        double seconds = kColourMoveMs / 1000.0;
        rt::Tween::to(a->self<rt::MovieClip>(), seconds, {{"x", b->x()}, {"y", b->y()}}, rt::ease::linear);
        rt::Tween::to(b->self<rt::MovieClip>(), seconds, {{"x", a->x()}, {"y", a->y()}}, rt::ease::linear);
    }
    // The move and the goal test are rule steps: a move the player leaves still ends on the
    // board of its visit and is tested; the cells go home and the board opens only where it
    // still shows.
    escape9::ColourBoard after = colour_;
    colourTap(after, cell);
    const int visit = colourVisit_;
    laterRule(
        2 * kColourMoveMs, board,
        [this, board, after, visit] {
            if (visit == colourVisit_) colour_ = after;
            laterRule(
                kColourSettleMs, board,
                [this, after, visit] {
                    if (visit == colourVisit_) colourBusy_ = false;
                    if (colourSolved(after.cells)) setFlag(str(kColourSolved));
                },
                [this, board, after] {
                    if (!colourSolved(after.cells)) return;
                    playsound("Esc_slide");
                    disarmNumbered(*board, "i", kColourCells, Handler::member(this, &Escape9::puzz19m_fun));
                    later(kColourSolvedMs, board, [board] { board->gotoAndStop(kBoardFrames); });
                });
        },
        [this, board, cell, from, after, clearGlows] {
            clearGlows();
            for (int k : {from, cell})
                if (auto* c = board->clip("i" + std::to_string(k)); c && k < static_cast<int>(colourHomes_.size())) {
                    rt::Tween::killTweensOf(c);
                    c->setX(colourHomes_[static_cast<std::size_t>(k)].x);
                    c->setY(colourHomes_[static_cast<std::size_t>(k)].y);
                }
            showCells(*board, "i", after.cells);
        });
}

// The solved picture carries the player to main11; found already there, the final door
// starts as its own start script would.
void Escape9::stoppuzz19(rt::MovieClip&) {
    if (currentView() != "main11") {
        show("main11");
        return;
    }
    if (auto* door = artClip("fdoorMc")) startfdoorMc(*door);
}

// ---- the room copies of the zoom9 and zoom18 results ------------------------------------------------

void Escape9::bindMain4() {
    if (auto* c = artClip("puzz9")) {
        c->stop();
        bindClip(c, &Escape9::startmpuzz9, &Escape9::stopmpuzz9);
    }
}

void Escape9::bindMain11() {
    if (auto* c = artClip("puzz18")) {
        c->stop();
        c->setButtonMode(true);
        bindClip(c, &Escape9::startmpuzz18, &Escape9::stopmpuzz18);
    }
}

void Escape9::startmpuzz9(rt::MovieClip& clip) {
    clip.stop();
    if (flag(pool(12)))
        showLast(clip);
    else if (flag(pool(10)))
        clip.gotoAndPlay(2);
}

void Escape9::stopmpuzz9(rt::MovieClip& clip) {
    clip.stop();
    enabletrue();
    setFlag(pool(12));
    offer(clip.clip("mc"), pictures::green3, "greenbtn3");
    offer(clip.clip("mc1"), pictures::cluePaper, "cluepaper");
}

void Escape9::startmpuzz18(rt::MovieClip& clip) {
    clip.stop();
    for (int k = 1; k <= 4; ++k)
        if (auto* dial = clip.clip("n" + std::to_string(k))) dial->stop();
    if (flag(pool(20)))
        showLast(clip);
    else if (flag(pool(18)))
        clip.gotoAndPlay(2);
}

void Escape9::stopmpuzz18(rt::MovieClip& clip) {
    clip.stop();
    enabletrue();
    setFlag(pool(20));
    offer(clip.clip("mc"), pictures::pink4, "pinkbtn4");
}

// ---- the final door --------------------------------------------------------------------------------

void Escape9::startfdoorMc(rt::MovieClip& door) {
    door.stop();
    if (flag(str(kColourSolved)))
        door.gotoAndPlay(2);
    else if (flag(str(kFinalDoorPlayed)))
        showLast(door);
}

void Escape9::stopfdoorMc(rt::MovieClip& door) {
    door.stop();
    enabletrue();
    setFlag(str(kFinalDoorPlayed));
    finishLevel();
}

}  // namespace levels

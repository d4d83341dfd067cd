// The three games of Level 11 on their clips: the memory game of zoom16, the row swap of
// zoom26 and the knob sweep of zoom31. Their rules are plain (rules.h); here they are shown.
// Every delayed step names the showing of the game that scheduled it, and is tied to the
// clip it was scheduled on, so a step of an earlier visit counts nothing and touches no clip
// of a later one.
#include "levels/escape11/escape11.h"
#include "levels/escape11/tables.h"
#include <cstdlib>

#include "platform/runtime/tween.h"

namespace levels {

using namespace escape11;
using rt::Handler;
namespace ev = rt::events;

namespace {

// Cards 1..8 are "N1".."N8", 9..16 "S1".."S8".
std::string cardName(int card) {
    return (card <= kPairs ? "N" : "S") + std::to_string(card <= kPairs ? card : card - kPairs);
}

int cardOf(const std::string& name) {
    if (name.size() < 2 || (name[0] != 'N' && name[0] != 'S')) return 0;
    int k = std::atoi(name.c_str() + 1);
    if (k < 1 || k > kPairs) return 0;
    return name[0] == 'N' ? k : k + kPairs;
}

rt::MovieClip* parentClip(rt::DisplayObject* o) { return o ? dynamic_cast<rt::MovieClip*>(o->parent()) : nullptr; }

std::string tileName(int k) { return "n" + std::to_string(k); }

}  // namespace

// ---- the memory game -------------------------------------------------------------------------

void Escape11::listenerfun(rt::MovieClip& board) {
    // A new showing starts the game afresh; a judgement still due for the one that ends (the
    // room's copy shown on the way out) is made first, so its pair or win is not lost.
    if (memory_.waiting()) checkfun(cardBoard_, memory_.showing());
    if (flag("puzzlesolved16")) {
        showLast(board);
        return;
    }
    memory_.start();
    for (int k = 1; k <= 2 * kPairs; ++k)
        if (auto* card = board.clip(cardName(k))) {
            card->stop();
            card->setButtonMode(true);
            card->addEventListener(ev::Click, Handler::member(this, &Escape11::match_fun));
        }
}

void Escape11::showCards(rt::MovieClip& board) {
    for (int k = 1; k <= 2 * kPairs; ++k)
        if (auto* card = board.clip(cardName(k))) card->gotoAndStop(memory_.frameOf(k));
}

void Escape11::match_fun(rt::MouseEvent& e) {
    auto* card = e.currentTargetObject();
    auto* board = parentClip(card);
    if (!board) return;
    auto result = memory_.click(cardOf(card->name()));
    if (result == MemoryGame::Click::Ignored) return;
    showCards(*board);
    if (result != MemoryGame::Click::SecondUp) return;
    std::weak_ptr<rt::MovieClip> weak = board->self<rt::MovieClip>();
    cardBoard_ = weak;
    int showing = memory_.showing();
    // The judgement is a rule: it comes also after the player has left the board.
    laterRule(kCardCheckMs, board, [this, weak, showing] { checkfun(weak, showing); });
}

void Escape11::checkfun(std::weak_ptr<rt::MovieClip> weak, int showing) {
    auto board = weak.lock();
    if (!board) return;
    auto result = memory_.check(showing);
    if (result == MemoryGame::Check::Stale) return;
    showCards(*board);
    if (result != MemoryGame::Check::Won) return;
    for (int k = 1; k <= 2 * kPairs; ++k)
        if (auto* card = board->clip(cardName(k))) {
            card->removeEventListener(ev::Click, Handler::member(this, &Escape11::match_fun));
            card->setButtonMode(false);
        }
    setFlag("puzzlesolved16");
    if (board->onStage()) playsound("Esc_copen");
    later(kCardWinMs, board.get(), [this, weak, showing] {
        if (auto b = weak.lock(); b && showing == memory_.showing()) b->gotoAndPlay(2);
    });
}

// ---- the row swap ----------------------------------------------------------------------------

void Escape11::startmc26(rt::MovieClip& board) {
    // As with the cards: a swap still under way ends before the new showing starts afresh.
    if (swap_.moving()) swapSettled(swapBoard_, swap_.showing());
    if (flag("puzzlesolved26")) {
        showLast(board);
        return;
    }
    swap_.start();
    tileHomes_.assign(kTiles + 1, {0, 0});
    for (int k = 1; k <= kTiles; ++k) {
        auto* tile = board.clip(tileName(k));
        if (!tile) continue;
        tile->setButtonMode(true);
        tile->addEventListener(ev::Click, Handler::member(this, &Escape11::m_fun));
        tile->gotoAndStop(swap_.valueOf(k));
        markTile(board, k, false);
        tileHomes_[static_cast<std::size_t>(k)] = {tile->x(), tile->y()};
    }
}

void Escape11::markTile(rt::MovieClip& board, int tile, bool on) {
    if (auto* t = board.clip(tileName(tile)))
        if (auto* mark = t->clip("m")) mark->gotoAndStop(on ? 2 : 1);
}

void Escape11::m_fun(rt::MouseEvent& e) {
    auto* tile = e.currentTargetObject();
    auto* board = parentClip(tile);
    if (!board || tile->name().size() < 2) return;
    int k = std::atoi(tile->name().c_str() + 1);
    auto result = swap_.select(k);
    if (result == RowSwap::Select::Ignored) return;
    markTile(*board, k, true);
    if (result == RowSwap::Select::First) return;
    std::weak_ptr<rt::MovieClip> weak = board->self<rt::MovieClip>();
    swapBoard_ = weak;
    int showing = swap_.showing();
    auto* a = board->clip(tileName(swap_.first()));
    auto* b = board->clip(tileName(swap_.second()));
    if (result == RowSwap::Select::Cancel) {
        for (auto* t : {a, b})
            if (t) rt::Tween::to(t->self<rt::DisplayObject>(), kSwapTweenMs / 1000.0, {{"scaleX", 1}, {"scaleY", 1}});
        markTile(*board, swap_.first(), false);
        markTile(*board, swap_.second(), false);
        laterRule(kSwapRestMs, board, [this, weak, showing] { swapSettled(weak, showing); });
        return;
    }
    // The two tiles slide into each other's places, settle, and then exchange their kinds. The
    // steps are rules, so a swap the player leaves still ends and is tested.
    if (a && b) {
        double ax = a->x(), ay = a->y();
        rt::Tween::to(a->self<rt::DisplayObject>(), kSwapTweenMs / 1000.0, {{"x", b->x()}, {"y", b->y()}});
        rt::Tween::to(b->self<rt::DisplayObject>(), kSwapTweenMs / 1000.0, {{"x", ax}, {"y", ay}});
    }
    laterRule(kSwapTweenMs, board, [this, weak, showing] { swapMoved(weak, showing, 1); });
}

void Escape11::swapMoved(std::weak_ptr<rt::MovieClip> weak, int showing, int phase) {
    auto board = weak.lock();
    if (!board || showing != swap_.showing() || !swap_.moving()) return;
    auto* a = board->clip(tileName(swap_.first()));
    auto* b = board->clip(tileName(swap_.second()));
    if (phase == 1) {
        for (auto* t : {a, b})
            if (t) rt::Tween::to(t->self<rt::DisplayObject>(), kSwapTweenMs / 1000.0, {{"scaleX", 1}, {"scaleY", 1}});
        laterRule(kSwapTweenMs, board.get(), [this, weak, showing] { swapMoved(weak, showing, 2); });
        return;
    }
    markTile(*board, swap_.first(), false);
    markTile(*board, swap_.second(), false);
    for (int k : {swap_.first(), swap_.second()})
        if (auto* t = board->clip(tileName(k))) {
            t->setX(tileHomes_[static_cast<std::size_t>(k)].first);
            t->setY(tileHomes_[static_cast<std::size_t>(k)].second);
        }
    if (a && b) {
        int fa = a->currentFrame();
        a->gotoAndStop(b->currentFrame());
        b->gotoAndStop(fa);
    }
    laterRule(kSwapRestMs, board.get(), [this, weak, showing] { swapSettled(weak, showing); });
}

void Escape11::swapSettled(std::weak_ptr<rt::MovieClip> weak, int showing) {
    auto board = weak.lock();
    if (!board || !swap_.settle(showing)) return;
    for (int k = 1; k <= kTiles; ++k)
        if (auto* tile = board->clip(tileName(k))) {
            tile->removeEventListener(ev::Click, Handler::member(this, &Escape11::m_fun));
            tile->setButtonMode(false);
        }
    setFlag("puzzlesolved26");
    if (board->onStage()) playsound("Esc_slide");
    later(kSwapOpenMs, board.get(), [weak] {
        if (auto b = weak.lock()) b->gotoAndPlay(2);
    });
}

// ---- the knob sweep --------------------------------------------------------------------------

void Escape11::startmc31(rt::MovieClip& knobs) {
    auto* knob = knobs.clip("m");
    sweep_ = KnobSweep(knob ? knob->totalFrames() : kKnobFrames);
    sweep_.start(knob ? knob->currentFrame() : 1);
    for (int k = 1; k <= kLamps; ++k)
        if (auto* lamp = knobs.clip("q" + std::to_string(k))) lamp->stop();
    if (!knob) return;
    knob->stop();
    if (!flag("clue_click")) return;
    knob->setButtonMode(true);
    knob->addEventListener(ev::Click, Handler::member(this, &Escape11::clickFun));
}

void Escape11::clickFun(rt::MouseEvent& e) {
    auto* knob = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* knobs = parentClip(knob);
    if (!knob || !knobs || flag("puzzlesolved31")) return;
    bool done = sweep_.click();
    knob->gotoAndStop(sweep_.knob());
    playsound("Esc_click");
    for (int k = 1; k <= kLamps; ++k)
        if (auto* lamp = knobs->clip("q" + std::to_string(k)); lamp && sweep_.lit(k)) lamp->gotoAndStop(2);
    if (!done || !flag("clue_click")) return;
    knob->removeEventListener(ev::Click, Handler::member(this, &Escape11::clickFun));
    knob->setButtonMode(false);
    playsound("Esc_slide");
    setFlag("puzzlesolved31");
    visiblefalse(pictures::cluePaper);
    std::weak_ptr<rt::MovieClip> weak = knobs->self<rt::MovieClip>();
    later(kSweepOpenMs, knobs, [weak] {
        if (auto k = weak.lock()) k->gotoAndPlay(2);
    });
}

}  // namespace levels

// The ball board of zoom10: four balls carried one step at a time into their pockets past
// five sliding bars. The cells i1 ... i20 and the bars bar1 ... bar5 are children of
// `zm10_mc`; a cell's frame is its ball, a bar's frame its place. The rules are rules.cpp's;
// this file applies them to the clips, animates a move and tests the goal.
#include <charconv>

#include "levels/escape4/escape4.h"
#include "levels/escape4/rules.h"
#include "levels/escape4/tables.h"
#include "platform/runtime/tween.h"

namespace levels {

using namespace escape4;
using rt::Handler;
namespace ev = rt::events;

namespace {

// The number after a name's prefix ("i12" -> 12), 0 when there is none.
int suffixNumber(const std::string& name, std::size_t prefix) {
    int n = 0;
    if (name.size() <= prefix) return 0;
    auto [p, ec] = std::from_chars(name.data() + prefix, name.data() + name.size(), n);
    return ec == std::errc() && p == name.data() + name.size() ? n : 0;
}

std::string cellName(int k) { return "i" + std::to_string(k); }
std::string barName(int k) { return "bar" + std::to_string(k); }

// The selection glow: red, blur 6 by 6, strength 2, outer.
const rt::GlowFilter kGlow{0xFF0000, 1, 6, 6, 2, false, false};

}  // namespace

Board Escape4::boardOf(rt::MovieClip& board) const {
    Board b;
    for (int k = 1; k <= kCells; ++k)
        if (auto* c = board.clip(cellName(k))) b.cells[static_cast<std::size_t>(k)] = c->currentFrame();
    for (int k = 1; k <= kBars; ++k)
        if (auto* c = board.clip(barName(k))) b.bars[static_cast<std::size_t>(k)] = c->currentFrame();
    return b;
}

// Every entry before the solve starts the board afresh: no ball or bar position is kept.
void Escape4::startzm10_mc(rt::MovieClip& board) {
    ++boardVisit_;
    ballSelection = {};
    boardBusy = false;
    homes_.assign(kCells + 1, {});
    for (int k = 1; k <= kCells; ++k) {
        auto* cell = board.clip(cellName(k));
        if (!cell) continue;
        cell->setButtonMode(true);
        cell->addEventListener(ev::Click, Handler::member(this, &Escape4::zm10_mcm_fun));
        cell->gotoAndStop(kBoardStart[static_cast<std::size_t>(k)]);
        cell->setFilters({});
        homes_[static_cast<std::size_t>(k)] = {cell->x(), cell->y()};
    }
    for (int k = 1; k <= kBars; ++k) {
        auto* bar = board.clip(barName(k));
        if (!bar) continue;
        bar->setButtonMode(true);
        bar->addEventListener(ev::MouseDown, Handler::member(this, &Escape4::barmove));
        bar->gotoAndStop(kBarStart[static_cast<std::size_t>(k)]);
    }
}

void Escape4::glowOff(rt::MovieClip& board) {
    for (int k = 1; k <= kCells; ++k)
        if (auto* c = board.clip(cellName(k))) c->setFilters({});
}

void Escape4::zm10_mcm_fun(rt::MouseEvent& e) {
    if (boardBusy) return;
    auto* cell = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* board = cell ? dynamic_cast<rt::MovieClip*>(cell->parent()) : nullptr;
    if (!board) return;
    int k = suffixNumber(cell->name(), 1);
    switch (ballClick(ballSelection, boardOf(*board), k)) {
        case BallClick::Nothing:
            break;
        case BallClick::Select:
            cell->setFilters({kGlow});
            break;
        case BallClick::Deselect:
            glowOff(*board);
            break;
        case BallClick::Cancel: {
            glowOff(*board);
            boardBusy = true;
            later(kBallSettleMs, board, [this] { endBusy(); });
            break;
        }
        case BallClick::Move: {
            cell->setFilters({kGlow});
            boardBusy = true;
            auto* from = board->clip(cellName(ballSelection.selected));
            if (!from) break;
            // Each cell slides to where the other stands.
            rt::Tween::to(from->self<rt::DisplayObject>(), kBallMoveMs / 1000, {{"x", cell->x()}, {"y", cell->y()}});
            rt::Tween::to(cell->self<rt::DisplayObject>(), kBallMoveMs / 1000, {{"x", from->x()}, {"y", from->y()}});
            moveBall(*board, {ballSelection.selected, ballSelection.target, boardVisit_});
            break;
        }
    }
}

// A move's steps are rule steps on the board of the visit that made it, so a move the player
// leaves still ends and is tested; the cells move only where the board still shows.
void Escape4::moveBall(rt::MovieClip& board, BallMove move) {
    std::weak_ptr<rt::MovieClip> weak = board.self<rt::MovieClip>();
    laterRule(
        kBallMoveMs, &board,
        [this, weak, move] {
            if (auto b = weak.lock()) settleMove(*b, move);
        },
        [weak, move] {
            auto b = weak.lock();
            if (!b) return;
            for (int k : {move.from, move.to})
                if (auto* c = b->clip(cellName(k)))
                    rt::Tween::to(c->self<rt::DisplayObject>(), kBallMoveMs / 1000, {{"scaleX", 1}, {"scaleY", 1}});
        });
}

// A pause while the two cells settle, then the balls change cells.
void Escape4::settleMove(rt::MovieClip& board, BallMove move) {
    std::weak_ptr<rt::MovieClip> weak = board.self<rt::MovieClip>();
    laterRule(
        kBallMoveMs, &board,
        [this, weak, move] {
            if (auto b = weak.lock()) exchangeBalls(*b, move);
        },
        [this, weak, move] {
            auto b = weak.lock();
            if (!b) return;
            glowOff(*b);
            for (int k : {move.from, move.to})
                if (auto* c = b->clip(cellName(k))) {
                    rt::Tween::killTweensOf(c);
                    const auto& home = homes_[static_cast<std::size_t>(k)];
                    c->setX(home.x);
                    c->setY(home.y);
                }
        });
}

void Escape4::exchangeBalls(rt::MovieClip& board, BallMove move) {
    auto* from = board.clip(cellName(move.from));
    auto* to = board.clip(cellName(move.to));
    if (from && to) {
        int ball = from->currentFrame();
        from->gotoAndStop(to->currentFrame());
        to->gotoAndStop(ball);
    }
    std::weak_ptr<rt::MovieClip> weak = board.self<rt::MovieClip>();
    laterRule(kBallSettleMs, &board, [this, weak, move] {
        if (auto b = weak.lock()) moveEnded(*b, move.visit);
    });
}

void Escape4::moveEnded(rt::MovieClip& board, int visit) {
    if (visit == boardVisit_) {
        ballSelection = {};
        boardBusy = false;
    }
    checkfun(board);
}

void Escape4::endBusy() {
    ballSelection = {};
    boardBusy = false;
}

void Escape4::checkfun(rt::MovieClip& board) {
    if (!pocketsSolved(boardOf(board))) return;
    for (int k = 1; k <= kCells; ++k) {
        auto* c = board.clip(cellName(k));
        if (!c) continue;
        c->setButtonMode(false);
        c->removeEventListener(ev::Click, Handler::member(this, &Escape4::zm10_mcm_fun));
    }
    setFlag("puzzlesolved8");
    std::weak_ptr<rt::MovieClip> weak = board.self<rt::MovieClip>();
    later(kBoardOpenDelayMs, &board, [weak] {
        if (auto b = weak.lock()) b->gotoAndPlay(kBoardOpenFrom);
    });
}

// A press on a bar's end slides the bar one step that way, when the cells it comes to are
// free. Ignored while a ball moves: the cells are about to change under the bar's test.
void Escape4::barmove(rt::MouseEvent& e) {
    if (boardBusy) return;
    auto* bar = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* part = e.targetObject();
    auto* board = bar ? dynamic_cast<rt::MovieClip*>(bar->parent()) : nullptr;
    if (!board || !part || part->parent() != bar) return;
    int k = suffixNumber(bar->name(), 3);
    for (std::size_t end = 0; end < kBarEndNames.size(); ++end) {
        if (part->name() != kBarEndNames[end]) continue;
        if (int to = barStep(boardOf(*board), k, static_cast<BarEnd>(end))) bar->gotoAndStop(to);
        return;
    }
}

}  // namespace levels

// Level 14's three boards: the pair swap of zoom17, the peg solitaire of zoom21 and the dial
// sequence of zoom37. Their rules are in rules.cpp; here they are applied to the clips.
#include "levels/escape14/escape14.h"
#include "levels/escape14/tables.h"
#include "platform/runtime/event.h"
#include "platform/runtime/tween.h"

namespace levels {

using namespace escape14;
using rt::Handler;

namespace {

// The pick of a tile or a peg: white, drawn inside. One look for both boards from the level's
// start, so a game resumed past the swap still marks its pegs white.
std::vector<rt::GlowFilter> selectionGlow(bool on) {
    if (!on) return {};
    rt::GlowFilter g;
    g.color = 0xFFFFFF;
    g.alpha = 1;
    g.blurX = g.blurY = 10;
    g.inner = true;
    return {g};
}

void setGlow(rt::MovieClip& board, const std::string& prefix, int k, bool on) {
    if (auto* c = board.clip(prefix + std::to_string(k))) c->setFilters(selectionGlow(on));
}

void clearGlows(rt::MovieClip& board, const std::string& prefix, int count) {
    for (int k = 1; k <= count; ++k) setGlow(board, prefix, k, false);
}

// Two cells of a board cross over: each moves to where the other stands. Where they stood is
// kept, so their landing puts both back in place and only their frames change hands.
struct Crossing {
    int a = 0, b = 0;
    double ax = 0, ay = 0, bx = 0, by = 0;
};

Crossing cross(rt::MovieClip& board, const std::string& prefix, int a, int b, int ms) {
    Crossing c{a, b};
    auto* ca = board.clip(prefix + std::to_string(a));
    auto* cb = board.clip(prefix + std::to_string(b));
    if (!ca || !cb) return c;
    c.ax = ca->x();
    c.ay = ca->y();
    c.bx = cb->x();
    c.by = cb->y();
    rt::Tween::to(ca->self<rt::DisplayObject>(), ms / 1000.0, {{"x", c.bx}, {"y", c.by}});
    rt::Tween::to(cb->self<rt::DisplayObject>(), ms / 1000.0, {{"x", c.ax}, {"y", c.ay}});
    return c;
}

void land(rt::MovieClip& board, const std::string& prefix, const Crossing& c) {
    auto* ca = board.clip(prefix + std::to_string(c.a));
    auto* cb = board.clip(prefix + std::to_string(c.b));
    if (!ca || !cb) return;
    rt::Tween::killTweensOf(ca);
    rt::Tween::killTweensOf(cb);
    ca->setX(c.ax);
    ca->setY(c.ay);
    cb->setX(c.bx);
    cb->setY(c.by);
}

rt::MovieClip* boardOf(rt::MouseEvent& e) {
    auto* c = e.currentTargetObject();
    return c ? dynamic_cast<rt::MovieClip*>(c->parent()) : nullptr;
}

}  // namespace

// ---- zoom17: the pair swap -------------------------------------------------------------------------

void Escape14::startm4zm17(rt::MovieClip& board) {
    board.stop();
    if (flag("num6_corrected")) {
        showLast(board);
        return;
    }
    swapFirst_ = 0;
    swapping_ = false;
    showCells(board, "n", dealt(swapStart()));
    clearGlows(board, "n", kSwapTiles);
    armNumbered(board, "n", kSwapTiles, Handler::member(this, &Escape14::fun2));
}

void Escape14::showm4zm17(rt::MovieClip& board) {
    board.stop();
    if (flag("num6_corrected"))
        showLast(board);
    else
        showCells(board, "n", dealt(swapStart()));
}

// Any two tiles trade places; input is off while they move.
void Escape14::fun2(rt::MouseEvent& e) {
    auto* board = boardOf(e);
    int k = numberOf(e);
    if (!board || swapping_ || k < 1 || k == swapFirst_) return;  // a picked tile stays picked
    setGlow(*board, "n", k, true);
    if (swapFirst_ == 0) {
        swapFirst_ = k;
        return;
    }
    swapping_ = true;
    enablefalse();
    Crossing moving = cross(*board, "n", swapFirst_, k, kSwapMoveMs);
    std::weak_ptr<Escape14> weak = self<Escape14>();
    std::weak_ptr<rt::MovieClip> weakBoard = board->self<rt::MovieClip>();
    laterRule(
        kSwapMoveMs, board,
        [weak, weakBoard, moving] {
            if (auto s = weak.lock()) s->swapLanded(weakBoard, moving.a, moving.b);
        },
        [weakBoard, moving] {
            if (auto b = weakBoard.lock()) land(*b, "n", moving);
        });
}

void Escape14::swapLanded(std::weak_ptr<rt::MovieClip> weakBoard, int first, int second) {
    swapping_ = false;
    swapFirst_ = 0;
    enabletrue();
    auto board = weakBoard.lock();
    if (!board) return;
    Cells tiles = readCells(*board, "n", kSwapTiles);
    if (tiles.empty()) return;
    swapPair(tiles, first, second);
    showCells(*board, "n", tiles);
    clearGlows(*board, "n", kSwapTiles);
    if (!swapSolved(tiles, flag("clue2_saw"))) return;
    disarmNumbered(*board, "n", kSwapTiles, Handler::member(this, &Escape14::fun2));
    setFlag("num6_corrected");
    // The board opens only while the player is still at it.
    later(kSwapSolveMs, board.get(), [weakBoard] {
        if (auto b = weakBoard.lock()) b->gotoAndStop(2);
    });
}

// ---- zoom21: the peg board -------------------------------------------------------------------------

// Every showing starts from the start layout with nothing picked, and is a visit of its own.
void Escape14::zoom21Steps() {
    ++pegVisit_;
    pegFrom_ = 0;
    pegBusy_ = false;
    auto* board = artClip("puz10");
    pegBoard_.reset();
    if (!board) return;
    pegBoard_ = board->self<rt::MovieClip>();
    board->stop();
    showCells(*board, "i", pegStart());
    clearGlows(*board, "i", kPegCells);
    armNumbered(*board, "i", kPegCells, Handler::member(this, &Escape14::mczm36m_fun));
    if (auto* reset = board->clip("_reset")) {
        reset->setButtonMode(true);
        reset->addEventListener(rt::events::Click, Handler::member(this, &Escape14::reset_fun));
    }
}

void Escape14::dropPegPick() {
    pegFrom_ = 0;
    pegBusy_ = false;
    if (auto board = pegBoard_.lock()) clearGlows(*board, "i", kPegCells);
}

// A reset while a jump is under way would fight the landing; it waits for the board to settle.
void Escape14::reset_fun(rt::MouseEvent&) {
    auto board = pegBoard_.lock();
    if (!board || pegBusy_) return;
    showCells(*board, "i", pegStart());
    dropPegPick();
}

void Escape14::mczm36m_fun(rt::MouseEvent& e) {
    auto board = pegBoard_.lock();
    if (!board || boardOf(e) != board.get()) return;
    clearGlows(*board, "i", kPegCells);
    if (pegBusy_) return;
    // The clicked cell goes on top, so a picked peg crosses over the one it jumps.
    if (auto* clicked = e.currentTargetObject()) board->setChildIndex(clicked, board->numChildren() - 1);
    int k = numberOf(e);
    Cells cells = readCells(*board, "i", kPegCells);
    if (cells.empty()) return;
    int visit = pegVisit_;
    std::weak_ptr<Escape14> weak = self<Escape14>();
    switch (pegTap(cells, pegFrom_, k)) {
        case PegTap::Nothing:
            return;
        case PegTap::Pick:
            pegFrom_ = k;
            setGlow(*board, "i", k, true);
            return;
        case PegTap::Drop:
            dropPegPick();
            return;
        case PegTap::Jump: {
            pegBusy_ = true;
            Crossing moving = cross(*board, "i", pegFrom_, k, kJumpMs);
            jump(cells, pegFrom_, k);
            // The jump lands on the board of the visit that started it, also if the player has
            // left it meanwhile; the cells go home only where it still shows.
            std::weak_ptr<rt::MovieClip> weakBoard = board;
            laterRule(
                kJumpMs, board.get(),
                [weak, weakBoard, visit, cells] {
                    auto s = weak.lock();
                    auto b = weakBoard.lock();
                    if (s && b) s->pegLanded(*b, visit, cells);
                },
                [weakBoard, moving] {
                    if (auto b = weakBoard.lock()) land(*b, "i", moving);
                });
            return;
        }
        case PegTap::Refuse:
            pegBusy_ = true;
            later(kPegSettleMs, board.get(), [weak, visit] {
                if (auto s = weak.lock(); s && s->pegVisit_ == visit) s->dropPegPick();
            });
            return;
    }
}

// The jumped board shows its pegs; 100 ms later the pick is dropped (on that visit's board)
// and the win test runs, whatever view shows by then. Only where the board still shows does a
// win move on to zoom22.
void Escape14::pegLanded(rt::MovieClip& board, int visit, const Cells& cells) {
    showCells(board, "i", cells);
    std::weak_ptr<Escape14> weak = self<Escape14>();
    bool solved = pegsSolved(cells);
    laterRule(
        kPegSettleMs, &board,
        [weak, visit, solved] {
            auto s = weak.lock();
            if (!s) return;
            if (s->pegVisit_ == visit) s->dropPegPick();
            if (solved) s->setFlag("puzzlesolved20");
        },
        [weak, solved] {
            if (auto s = weak.lock(); s && solved) s->show("zoom22");
        });
}

// ---- zoom37: the dial sequence ---------------------------------------------------------------------

void Escape14::startm10zm37(rt::MovieClip& puzzle) {
    puzzle.stop();
    if (flag("num7_corrected")) {
        showLast(puzzle);
        return;
    }
    sequenceDone_ = 0;
    for (const char* name : {"n1", "m", "l1", "l2", "l3", "l4"})
        if (auto* c = puzzle.clip(name)) c->gotoAndStop(1);
    if (auto* dial = puzzle.clip("n1")) {
        dial->setButtonMode(true);
        dial->addEventListener(rt::events::Click, Handler::member(this, &Escape14::m10zm37fun));
    }
    if (auto* check = puzzle.clip("b1")) {
        check->setButtonMode(true);
        // The check works only once the magnifier has shown the sequence in zoom36.
        if (flag("i14_hit1")) check->addEventListener(rt::events::Click, Handler::member(this, &Escape14::m10zm37chk));
    }
}

namespace {
void lamps(rt::MovieClip& puzzle, int frame) {
    for (int k = 1; k <= kLamps; ++k)
        if (auto* l = puzzle.clip("l" + std::to_string(k))) l->gotoAndStop(frame);
}
}  // namespace

void Escape14::m10zm37fun(rt::MouseEvent& e) {
    auto* dial = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* puzzle = boardOf(e);
    if (!dial || !puzzle) return;
    lamps(*puzzle, 1);
    dial->gotoAndStop(nextDialFrame(dial->currentFrame(), dial->totalFrames()));
}

void Escape14::m10zm37chk(rt::MouseEvent& e) {
    auto* puzzle = boardOf(e);
    auto* dial = puzzle ? puzzle->clip("n1") : nullptr;
    if (!dial || flag("num7_corrected") || !stepAccepted(sequenceDone_, dial->currentFrame())) return;
    ++sequenceDone_;
    lamps(*puzzle, 2);
    if (auto* progress = puzzle->clip("m")) progress->gotoAndStop(10 * sequenceDone_);
    if (sequenceDone_ < static_cast<int>(kSequence.size())) return;
    setFlag("num7_corrected");
    visiblefalse(pictures::magnifier);
    std::weak_ptr<rt::MovieClip> weakPuzzle = puzzle->self<rt::MovieClip>();
    later(kSequenceSolveMs, puzzle, [weakPuzzle] {
        if (auto p = weakPuzzle.lock()) p->gotoAndStop(2);
    });
}

}  // namespace levels

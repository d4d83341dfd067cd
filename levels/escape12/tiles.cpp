// Level 12's three tile boards: the slide of zoom10 after its three balls, the swap of zoom17
// after its five buttons, and the ring of zoom33 whose goal counts once zoom32 was seen.
#include "levels/escape12/escape12.h"
#include "levels/escape12/rules.h"
#include "levels/escape12/tables.h"
#include "platform/runtime/event.h"
#include "platform/runtime/tween.h"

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

// Two cells of a board trade places in `seconds` with input off; at the end of both tweens they
// stand at home again and `after` runs with input back on.
void Escape12::tradePlaces(rt::MovieClip& board, int a, int b, const std::string& prefix, double seconds,
                           std::function<void(Escape12&, rt::MovieClip&)> after) {
    auto* ca = board.clip(prefix + std::to_string(a));
    auto* cb = board.clip(prefix + std::to_string(b));
    if (!ca || !cb) return;
    enablefalse();
    struct Move {
        std::weak_ptr<rt::MovieClip> board, a, b;
        double ax, ay, bx, by;
        int left = 2;
    };
    auto move = std::make_shared<Move>(Move{board.self<rt::MovieClip>(), ca->self<rt::MovieClip>(),
                                            cb->self<rt::MovieClip>(), ca->x(), ca->y(), cb->x(), cb->y()});
    std::weak_ptr<Escape12> weak = self<Escape12>();
    auto end = [weak, move, after] {
        if (--move->left > 0) return;
        auto a = move->a.lock(), b = move->b.lock(), board = move->board.lock();
        if (a) a->setX(move->ax), a->setY(move->ay);
        if (b) b->setX(move->bx), b->setY(move->by);
        auto self = weak.lock();
        if (!self || !board) return;
        self->enabletrue();
        after(*self, *board);
    };
    rt::Tween::to(ca->self<rt::DisplayObject>(), seconds, {{"x", move->bx}, {"y", move->by}}, rt::ease::quadOut, end);
    rt::Tween::to(cb->self<rt::DisplayObject>(), seconds, {{"x", move->ax}, {"y", move->ay}}, rt::ease::quadOut, end);
}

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
    for (std::size_t k = 0; k < objects.size(); ++k)
        if (auto* a = clip.clip("a" + std::to_string(k + 1))) a->setVisible(flag(hitOf(objects[k])));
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
    slideBusy_ = false;
    showCells(slide, "b", dealt(kSlideDeal));
    armNumbered(slide, "b", kSlideCells, rt::Handler::member(this, &Escape12::m_fun));
}

// A piece chosen, then an empty cell: a neighbour takes the piece (0.5 s there, 0.5 s settling),
// any other empty cell shrugs both off; 100 ms after either the board takes taps again.
void Escape12::m_fun(rt::MouseEvent& e) {
    auto* slide = dynamic_cast<rt::MovieClip*>(e.currentTargetObject() ? e.currentTargetObject()->parent() : nullptr);
    if (!slide || slideBusy_ || flag("puzzlesolved17")) return;
    Cells cells = readCells(*slide, "b", kSlideCells);
    if (cells.empty()) return;
    int piece = slideChosen_, cell = numberOf(e);
    Cells after = cells;
    SlideTap tap = slideTap(after, slideChosen_, cell);
    if (tap != SlideTap::Moved && tap != SlideTap::Refused) return;
    slideBusy_ = true;
    std::weak_ptr<rt::MovieClip> weakSlide = slide->self<rt::MovieClip>();
    // The test comes 100 ms after the move, also if the player has left meanwhile, so a solve
    // is never lost; the board plays only where it still shows.
    auto settle = [weakSlide](Escape12& level, const Cells& shown) {
        std::weak_ptr<Escape12> weak = level.self<Escape12>();
        level.later(kSlideSettleMs, [weak, weakSlide, shown] {
            auto self = weak.lock();
            if (!self) return;
            self->slideBusy_ = false;
            auto board = weakSlide.lock();
            if (!slideSolved(shown) || self->flag("puzzlesolved17")) return;
            self->setFlag("puzzlesolved17");
            if (!board) return;
            self->disarmNumbered(*board, "b", kSlideCells, rt::Handler::member(self.get(), &Escape12::m_fun));
            if (board->onStage()) board->gotoAndPlay(3);
        });
    };
    auto shrink = [slide](int k) {
        if (auto* c = slide->clip("b" + std::to_string(k)))
            rt::Tween::to(c->self<rt::DisplayObject>(), kSlideStepMs / 1000.0,
                          {{"scaleX", kSlideCellScale}, {"scaleY", kSlideCellScale}});
    };
    if (tap == SlideTap::Refused) {
        enablefalse();
        shrink(piece);
        shrink(cell);
        std::weak_ptr<Escape12> weak = self<Escape12>();
        later(kSlideSettleMs, [weak] {
            if (auto self = weak.lock()) {
                self->slideBusy_ = false;
                self->enabletrue();
            }
        });
        return;
    }
    tradePlaces(*slide, piece, cell, "b", kSlideStepMs / 1000.0, [piece, cell, after, settle](Escape12& level, rt::MovieClip& board) {
        // Both settle to their scale, then trade frames at home.
        level.enablefalse();
        auto left = std::make_shared<int>(2);
        std::weak_ptr<rt::MovieClip> weakBoard = board.self<rt::MovieClip>();
        std::weak_ptr<Escape12> weak = level.self<Escape12>();
        auto done = [left, weak, weakBoard, after, settle] {
            if (--*left > 0) return;
            auto self = weak.lock();
            auto b = weakBoard.lock();
            if (!self || !b) return;
            showCells(*b, "b", after);
            self->enabletrue();
            settle(*self, after);
        };
        for (int k : {piece, cell})
            if (auto* c = board.clip("b" + std::to_string(k)))
                rt::Tween::to(c->self<rt::DisplayObject>(), kSlideStepMs / 1000.0,
                              {{"scaleX", kSlideCellScale}, {"scaleY", kSlideCellScale}}, rt::ease::quadOut, done);
    });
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
    setGlow(*swap, "b" + std::to_string(k), true);
    if (swapFirst_ == 0) {
        swapFirst_ = k;
        return;
    }
    int first = swapFirst_;
    Cells tiles = readCells(*swap, "b", kSwapTiles);
    if (tiles.empty() || !swapTiles(tiles, first, k)) {  // no neighbours: the choice is undone
        swapFirst_ = 0;
        setGlow(*swap, "b" + std::to_string(first), false);
        setGlow(*swap, "b" + std::to_string(k), false);
        return;
    }
    tradePlaces(*swap, first, k, "b", kSwapMoveMs / 1000.0, [first, k, tiles](Escape12& level, rt::MovieClip& board) {
        showCells(board, "b", tiles);
        setGlow(board, "b" + std::to_string(first), false);
        setGlow(board, "b" + std::to_string(k), false);
        level.swapFirst_ = 0;
        if (!swapSolved(tiles)) return;
        level.setFlag("puzzlesolved18");
        level.disarmNumbered(board, "b", kSwapTiles, rt::Handler::member(&level, &Escape12::fun2));
        // The room shows the solved board; the move comes even if the player has left meanwhile.
        std::weak_ptr<Escape12> weak = level.self<Escape12>();
        level.later(kSwapLeaveMs, [weak] {
            if (auto self = weak.lock()) self->show("main2");
        });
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
    int tapped = numberOf(e);
    if (cells.empty() || tapped < 1 || tapped > kRingCells || cells[static_cast<std::size_t>(tapped)] == kRingEmpty) return;
    int to = ringMove(cells, tapped);
    if (!to) {  // no empty neighbour: nothing moves
        for (int k = 1; k <= kRingCells; ++k) setGlow(*ring, "c" + std::to_string(k), false);
        return;
    }
    setGlow(*ring, "c" + std::to_string(tapped), true);
    tradePlaces(*ring, tapped, to, "c", kRingMoveMs / 1000.0, [tapped, cells](Escape12& level, rt::MovieClip& board) {
        showCells(board, "c", cells);
        setGlow(board, "c" + std::to_string(tapped), false);
        if (!ringSolved(cells, level.flag("clue3_saw"))) return;
        level.disarmNumbered(board, "c", kRingCells, rt::Handler::member(&level, &Escape12::m4zm33fun2));
        engine::SolveStep step;
        step.delayMs = kRingSolveMs;
        step.inputOff = true;
        level.solve(board, "puzzlesolved20", step);
    });
}

}  // namespace levels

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
    ++slideVisit_;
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
    if (tap == SlideTap::Moved) {
        slideMove(*slide, piece, cell, after);
        return;
    }
    enablefalse();
    for (int k : {piece, cell})
        if (auto* c = slide->clip("b" + std::to_string(k)))
            rt::Tween::to(c->self<rt::DisplayObject>(), kSlideStepMs / 1000.0,
                          {{"scaleX", kSlideCellScale}, {"scaleY", kSlideCellScale}});
    std::weak_ptr<Escape12> weak = self<Escape12>();
    later(kSlideSettleMs, [weak] {
        if (auto self = weak.lock()) {
            self->slideBusy_ = false;
            self->enabletrue();
        }
    });
}

// The piece and the empty cell cross to each other's place in 0.5 s and settle there in 0.5 s;
// then both stand at home again showing their new frames, input back on, and 100 ms later
// the board is tested. The test is a rule step: a move the player leaves still counts, and
// the board plays its opening only where it still shows.
void Escape12::slideMove(rt::MovieClip& slide, int piece, int cell, const Cells& after) {
    auto* a = slide.clip("b" + std::to_string(piece));
    auto* b = slide.clip("b" + std::to_string(cell));
    if (!a || !b) {
        slideBusy_ = false;
        return;
    }
    enablefalse();
    struct Move {
        std::weak_ptr<rt::MovieClip> slide, a, b;
        double ax, ay, bx, by;
        int left = 2;
    };
    auto move = std::make_shared<Move>(Move{slide.self<rt::MovieClip>(), a->self<rt::MovieClip>(), b->self<rt::MovieClip>(),
                                            a->x(), a->y(), b->x(), b->y()});
    std::weak_ptr<Escape12> weak = self<Escape12>();
    auto landed = [weak, move, after] {
        if (--move->left > 0) return;
        auto a = move->a.lock(), b = move->b.lock(), board = move->slide.lock();
        if (a) a->setX(move->ax), a->setY(move->ay);
        if (b) b->setX(move->bx), b->setY(move->by);
        if (board) showCells(*board, "b", after);
        if (auto self = weak.lock()) self->enabletrue();
    };
    auto arrived = [move, landed] {
        if (--move->left > 0) return;
        move->left = 2;
        for (auto& c : {move->a.lock(), move->b.lock()})
            if (c)
                rt::Tween::to(c, kSlideStepMs / 1000.0, {{"scaleX", kSlideCellScale}, {"scaleY", kSlideCellScale}},
                              rt::ease::quadOut, landed);
    };
    rt::Tween::to(a->self<rt::DisplayObject>(), kSlideStepMs / 1000.0, {{"x", move->bx}, {"y", move->by}},
                  rt::ease::quadOut, arrived);
    rt::Tween::to(b->self<rt::DisplayObject>(), kSlideStepMs / 1000.0, {{"x", move->ax}, {"y", move->ay}},
                  rt::ease::quadOut, arrived);
    auto solved = std::make_shared<bool>(false);
    std::weak_ptr<rt::MovieClip> weakSlide = move->slide;
    laterRule(
        2 * kSlideStepMs + kSlideSettleMs, &slide,
        [weak, weakSlide, after, solved, visit = slideVisit_] {
            auto self = weak.lock();
            if (!self) return;
            if (visit == self->slideVisit_) self->slideBusy_ = false;
            if (!slideSolved(after) || self->flag("puzzlesolved17")) return;
            self->setFlag("puzzlesolved17");
            *solved = true;
            if (auto board = weakSlide.lock())
                self->disarmNumbered(*board, "b", kSlideCells, rt::Handler::member(self.get(), &Escape12::m_fun));
        },
        [weakSlide, solved] {
            if (auto board = weakSlide.lock(); board && *solved) board->gotoAndPlay(3);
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
        // The room shows the solved board; the carry comes even if the player has left meanwhile,
        // and at once if the level is left before it.
        std::weak_ptr<Escape12> weak = level.self<Escape12>();
        level.laterRule(kSwapLeaveMs, [weak] {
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

// The seven-node swap of "zoom20" (and its copy in "main3"): a tap on a node next to the
// empty one slides its picture there in half a second; 600 ms after each move the board is
// tested, and the goal opens it 200 ms later (its row then offers the frame inside). The
// move and the test are rule steps: the player may leave while the picture slides.
#include <charconv>

#include "levels/escape3/escape3.h"
#include "levels/escape3/rules.h"
#include "platform/runtime/tween.h"

namespace levels {

using namespace escape3;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string node(int k) { return "i" + std::to_string(k); }

int nodeNumber(const rt::DisplayObject& n) {
    const std::string& name = n.name();
    int k = 0;
    if (name.size() < 2 || name[0] != 'i') return 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), k);
    return ec == std::errc() && p == name.data() + name.size() && k >= 1 && k <= kSwapNodes ? k : 0;
}

// The white inner glow on the tapped node.
const rt::GlowFilter kGlow{0xFFFFFF, 1, 10, 10, 2, true, false};

}  // namespace

// Arms the board while it is unsolved (its row shows it open once solved).
void Escape3::m3zm20fun1(rt::MovieClip& board) {
    // Every visit starts from the start layout; a move of an earlier visit ends on its own board.
    swapTapped_.reset();
    swapEmpty_.reset();
    for (int k = 1; k <= kSwapNodes; ++k) {
        auto* n = board.clip(node(k));
        if (!n) continue;
        n->gotoAndStop(kSwapStart[static_cast<std::size_t>(k)]);
        n->setButtonMode(true);
        n->setFilters({});
        n->setField("num", k);
        n->setField("dx", n->x());
        n->setField("dy", n->y());
        n->addEventListener(ev::Click, Handler::member(this, &Escape3::fun2));
    }
}

void Escape3::setNodesInput(rt::MovieClip& board, bool on) {
    board.setMouseEnabled(on);
    board.setMouseChildren(on);
}

void Escape3::fun2(rt::MouseEvent& e) {
    auto* tapped = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* board = tapped ? dynamic_cast<rt::MovieClip*>(tapped->parent()) : nullptr;
    if (!board || swapMoving() || tapped->currentFrame() == kEmptyFrame) return;
    int k = nodeNumber(*tapped);
    rt::MovieClip* empty = nullptr;
    for (int n : kSwapNeighbours[static_cast<std::size_t>(k)])
        if (auto* c = board->clip(node(n)); c && c->currentFrame() == kEmptyFrame) empty = c;
    if (!empty) {
        for (int n = 1; n <= kSwapNodes; ++n)
            if (auto* c = board->clip(node(n))) c->setFilters({});
        return;
    }
    tapped->setFilters({kGlow});
    swapTapped_ = tapped->self<rt::MovieClip>();
    swapEmpty_ = empty->self<rt::MovieClip>();
    setNodesInput(*board, false);
    // The move is made when the slide ends, on the board of this visit even if the player has
    // left it meanwhile (a slide runs on off the stage). A rule step makes it when the level is
    // left before; due after the slide's end, it finds the move made when it comes on its own.
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakTapped = swapTapped_, weakEmpty = swapEmpty_;
    auto made = std::make_shared<bool>(false);
    auto makeMove = [weak, weakTapped, weakEmpty, made] {
        auto s = weak.lock();
        auto t = weakTapped.lock();
        auto m = weakEmpty.lock();
        if (*made || !s || !t || !m) return;
        *made = true;
        s->swapMoved(*t, *m);
    };
    auto ended = [weak, weakTapped, weakEmpty, makeMove, left = std::make_shared<int>(2)] {
        if (--*left > 0) return;
        makeMove();
        auto s = weak.lock();
        auto t = weakTapped.lock();
        auto m = weakEmpty.lock();
        if (!s || !t || !m) return;
        for (auto* n : {t.get(), m.get()}) {
            n->setX(n->field("dx").toNumber());
            n->setY(n->field("dy").toNumber());
            n->setFilters({});
        }
        if (auto* board = dynamic_cast<rt::MovieClip*>(t->parent())) s->setNodesInput(*board, true);
    };
    rt::Tween::to(empty->self<rt::MovieClip>(), kSwapSlideSeconds, {{"x", tapped->x()}, {"y", tapped->y()}},
                  rt::ease::quadOut, ended);
    rt::Tween::to(tapped->self<rt::MovieClip>(), kSwapSlideSeconds, {{"x", empty->x()}, {"y", empty->y()}},
                  rt::ease::quadOut, ended);
    laterRule(kSwapSlideSeconds * 1000 + kSwapCheckDelayMs, board, makeMove);
}

// The tapped node's picture is now in the empty node; 600 ms later the board is tested.
void Escape3::swapMoved(rt::MovieClip& tapped, rt::MovieClip& empty) {
    if (swapTapped_.lock().get() == &tapped) {
        swapTapped_.reset();
        swapEmpty_.reset();
    }
    empty.gotoAndStop(tapped.currentFrame());
    tapped.gotoAndStop(kEmptyFrame);
    auto* board = dynamic_cast<rt::MovieClip*>(tapped.parent());
    if (!board) return;
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakBoard = board->self<rt::MovieClip>();
    laterRule(kSwapCheckDelayMs, board, [weak, weakBoard] {
        auto s = weak.lock();
        auto b = weakBoard.lock();
        if (s && b) s->checkFun(*b);
    });
}

void Escape3::checkFun(rt::MovieClip& board) {
    if (flag("puzzlesolved24")) return;
    SwapBoard frames{};
    for (int k = 1; k <= kSwapNodes; ++k) {
        auto* n = board.clip(node(k));
        frames[static_cast<std::size_t>(k)] = n ? n->currentFrame() : 0;
    }
    if (!swapSolved(frames)) return;
    for (int k = 1; k <= kSwapNodes; ++k)
        if (auto* n = board.clip(node(k))) {
            n->setButtonMode(false);
            n->removeEventListener(ev::Click, Handler::member(this, &Escape3::fun2));
        }
    setFlag("puzzlesolved24");
    std::weak_ptr<rt::MovieClip> weakBoard = board.self<rt::MovieClip>();
    later(kSwapOpenDelayMs, &board, [weakBoard] {
        if (auto b = weakBoard.lock()) b->gotoAndPlay(2);
    });
}

}  // namespace levels

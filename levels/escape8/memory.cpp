// The colour memory of zoom14: twelve cells shown one a second in a shuffled order (the
// twelfth colour is recorded but never shown), then a colour to find; two right taps win,
// a wrong tap replays the same show with a new colour to find. Random numbers come from the
// game's seedable source, so a run can be replayed.
#include "levels/escape8/escape8.h"
#include "levels/escape8/rules.h"
#include "levels/escape8/tables.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text_field.h"

namespace levels {

using namespace escape8;
using rt::Handler;
namespace ev = rt::events;

namespace {
std::string cellName(int k) { return "i" + std::to_string(k); }

// A tapped right cell: red, blur 10 by 10, strength 10, outer.
rt::GlowFilter tappedGlow() {
    rt::GlowFilter g;
    g.color = 0xFF0000;
    g.blurX = g.blurY = 10;
    g.strength = 10;
    return g;
}
}  // namespace

rt::MovieClip* Escape8::memoryBoard() const {
    return currentView() == "zoom14" ? artClip("zm14_mc") : nullptr;
}

void Escape8::stopShow() {
    if (tick_) cancelLater(tick_);
    if (replay_) cancelLater(replay_);
    tick_ = replay_ = 0;
    no = -1;
}

// A new attempt on every entry while unsolved: a new shuffle and a new show.
void Escape8::startzm14_1_mc(rt::MovieClip& board) {
    board.stop();
    stopShow();
    answering_ = false;
    ++attempt_;
    re(board);
    auto source = [] { return rt::random(); };
    shuffle(Arr, source);
    shuffle(ar, source);
    interval();
}

void Escape8::re(rt::MovieClip& board) {
    for (int k = 1; k <= kMemoryCells; ++k)
        if (auto* c = board.clip(cellName(k))) c->gotoAndStop(1);
}

void Escape8::interval() {
    replay_ = 0;
    auto* board = memoryBoard();
    if (!board) return;
    if (auto* t = board->text("txt")) t->setText("");
    if (auto* swatch = board->clip("color")) swatch->gotoAndStop(1);
    tick_ = later(kShowTickMs, board, [this] { gh(); });
}

// One step of the show; a step that comes after the player has left ends the show.
void Escape8::gh() {
    tick_ = 0;
    auto* board = memoryBoard();
    if (!board || flag("puzzlesolved9")) return;
    ++no;
    enablefalse();
    re(*board);
    given_ = levels::escape8::shownColours(ar, Arr);
    if (int shown = displayedCell(ar, no))
        if (auto* c = board->clip(cellName(shown))) c->gotoAndStop(Arr[static_cast<std::size_t>(no)]);
    if (no < kMemoryCells - 1) {
        tick_ = later(kShowTickMs, board, [this] { gh(); });
        return;
    }
    no = -1;
    auto* first = board->clip(cellName(1));
    selectedColorFrame = colourToFind(rt::random(), first ? first->totalFrames() : kColourFrames);
    clickColorCount = 0;
    answering_ = true;
    armNumbered(*board, "i", kMemoryCells, Handler::member(this, &Escape8::clickmov));
    std::weak_ptr<rt::MovieClip> weak = board->self<rt::MovieClip>();
    later(kSwatchMs, board, [this, weak] {
        if (auto b = weak.lock())
            if (auto* swatch = b->clip("color")) swatch->gotoAndStop(selectedColorFrame);
        enabletrue();
    });
}

void Escape8::clickmov(rt::MouseEvent& e) {
    auto* board = memoryBoard();
    int k = numberOf(e);
    if (!board || !answering_ || k < 1 || k > kMemoryCells) return;
    auto* c = board->clip(cellName(k));
    if (!c) return;
    int colour = given_[static_cast<std::size_t>(k)];
    if (judgeTap(colour, selectedColorFrame) == Tap::Right) {
        c->setFilters({tappedGlow()});
        c->gotoAndStop(colour);
        ++clickColorCount;
        int attempt = attempt_;
        laterRule(kWinTestMs, [this, attempt] { checkfin(attempt); });  // a win test: also after leaving
        return;
    }
    answering_ = false;
    re(*board);
    for (int n = 1; n <= kMemoryCells; ++n)
        if (auto* cell = board->clip(cellName(n))) cell->setFilters({});
    disarmNumbered(*board, "i", kMemoryCells, Handler::member(this, &Escape8::clickmov));
    if (auto* t = board->text("txt")) t->setText(std::string(kWrongText));
    replay_ = later(kReplayMs, board, [this] { interval(); });
}

// One win, only for the attempt still open; the board shows it when it is still in view,
// else at the next entry from the flag.
void Escape8::checkfin(int attempt) {
    if (attempt != attempt_ || !answering_ || flag("puzzlesolved9") || !memoryWon(clickColorCount)) return;
    answering_ = false;
    stopShow();
    enabletrue();
    setFlag("puzzlesolved9");
    auto* board = memoryBoard();
    if (!board) return;
    for (int n = 1; n <= kMemoryCells; ++n)
        if (auto* cell = board->clip(cellName(n))) {
            cell->setFilters({});
            cell->removeEventListener(ev::Click, Handler::member(this, &Escape8::clickmov));
        }
    board->gotoAndStop(2);
}

}  // namespace levels

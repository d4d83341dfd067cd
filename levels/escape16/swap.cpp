// The two-row swap of zoom25 (and its copy in main2): a tap picks a piece, a tap on an empty
// cell of the same row moves it there after a short pause. With the scroll read, the target
// order opens the board. The rule is escape16::swapTap; this file shows it on the clip.
#include "levels/escape16/escape16.h"
#include "levels/escape16/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape16;

// Every visit to an unsolved board starts from the start layout.
void Escape16::armSwap(rt::MovieClip& board) {
    swap_ = swapStart();
    showSwap(board);
    auto handler = rt::Handler::member(this, &Escape16::cellTapped);
    armNumbered(board, "n", kRowCells, handler);
    armNumbered(board, "s", kRowCells, handler);
}

void Escape16::showSwap(rt::MovieClip& board) {
    for (char row : {'n', 's'}) {
        const auto& cells = row == 'n' ? swap_.n : swap_.s;
        const auto& marks = row == 'n' ? swap_.nMarked : swap_.sMarked;
        for (int k = 1; k <= kRowCells; ++k) {
            auto* cell = board.clip(std::string(1, row) + std::to_string(k));
            if (!cell) continue;
            cell->gotoAndStop(cells[static_cast<std::size_t>(k)]);
            if (auto* mark = cell->clip("m")) mark->gotoAndStop(marks[static_cast<std::size_t>(k)] ? 2 : 1);
        }
    }
}

void Escape16::cellTapped(rt::MouseEvent& e) {
    auto* cell = e.currentTargetObject();
    auto* board = cell ? dynamic_cast<rt::MovieClip*>(cell->parent()) : nullptr;
    if (!board || swap_.pending()) return;
    const std::string& name = cell->name();
    if (name.size() < 2) return;
    int number = 0;
    for (char ch : name.substr(1)) {
        if (ch < '0' || ch > '9') return;
        number = number * 10 + (ch - '0');
    }
    SwapTap tap = swapTap(swap_, name[0], number);
    showSwap(*board);
    if (tap != SwapTap::SecondPick) return;
    enablefalse();
    later(kSwapDelayMs, board, [this, weak = std::weak_ptr<rt::MovieClip>(board->self<rt::MovieClip>())] {
        if (auto b = weak.lock()) landSwap(*b);
    });
}

void Escape16::landSwap(rt::MovieClip& board) {
    swapApply(swap_);
    showSwap(board);
    enabletrue();
    // The win test runs after a swap, and only once the scroll has been read.
    if (!flag(std::string(kScrollClue)) || !swapSolved(swap_)) return;
    auto handler = rt::Handler::member(this, &Escape16::cellTapped);
    disarmNumbered(board, "n", kRowCells, handler);
    disarmNumbered(board, "s", kRowCells, handler);
    // Input goes off with the win, not only when the board starts to play.
    enablefalse();
    engine::SolveStep step;
    step.delayMs = kSwapSolvedMs;
    step.playFrom = 2;
    step.inputOff = true;
    solve(board, "puzzle_solved1", step);
}

}  // namespace levels

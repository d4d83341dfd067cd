#include "levels/escape16/rules.h"

#include <algorithm>

namespace levels::escape16 {

std::optional<Move> clickLeadsTo(std::string_view name, std::string_view backFrame, std::string_view lastFrame) {
    if (name.empty()) return std::nullopt;
    if (name == "downbtn") {
        if (backFrame.empty()) return std::nullopt;  // no close-up recorded a room yet
        return Move{std::string(backFrame)};
    }
    if (name == "closeBtn") {
        if (lastFrame.empty()) return std::nullopt;
        return Move{std::string(lastFrame), 2, true};
    }
    if (name == "main1" || name == "bmain1") return Move{"main1"};
    if (name == "main2" || name == "main3") return Move{std::string(name)};
    // The level has no view of these names; going there would leave the player on no view.
    if (name == "main" || name == "main4") return std::nullopt;
    if (name.find("zoom") != std::string_view::npos && name.front() != 'f') {
        // Only the close-ups that exist: a hotspot named past them leads nowhere.
        for (int k = 1; k <= kCloseUps; ++k)
            if (name == "zoom" + std::to_string(k)) return Move{std::string(name)};
        return std::nullopt;
    }
    return std::nullopt;
}

UseMatch useFor(std::string_view view, int picture, const LabelOf& labelOf, const IsSet& isSet, const Meets& meets) {
    for (const auto& use : kUses) {
        if (use.view != view) continue;
        auto at = std::find(use.pictures.begin(), use.pictures.end(), picture);
        if (at == use.pictures.end()) continue;
        std::size_t k = use.effect == UseEffect::Board ? static_cast<std::size_t>(at - use.pictures.begin()) : 0;
        std::string_view flag = use.flags[k];
        if (isSet(flag)) continue;
        if (labelOf(use.target) != use.label) continue;
        if (!meets(use)) continue;
        return UseMatch{&use, flag, use.effect == UseEffect::Board ? static_cast<int>(k) + 1 : 0};
    }
    return {};
}

bool lockOpens(const NumberLock& lock, const std::vector<int>& dials, const IsSet& isSet) {
    for (auto clue : lock.clues)
        if (!isSet(clue)) return false;
    if (dials.size() != lock.answer.size()) return false;
    return std::equal(lock.answer.begin(), lock.answer.end(), dials.begin());
}

int turnDial(int frame) {
    int next = frame + 1;
    return next >= kDialFrames || next < 1 ? 1 : next;
}

const NumberLock* lockOf(std::string_view clip) {
    for (const auto& lock : kLocks)
        if (lock.clip == clip) return &lock;
    return nullptr;
}

bool boardFull(const Board& board, const IsSet& isSet) {
    for (int k = 1; k <= board.pieces; ++k)
        if (!isSet(std::string(board.hitPrefix) + std::to_string(k))) return false;
    return true;
}

std::string_view woodPathRest(const IsSet& isSet) {
    for (const auto& stage : kWoodStages)
        if (!isSet(stage.flag)) return stage.waits;
    return kWoodPathEnd;
}

SwapBoard swapStart() {
    SwapBoard board;
    board.n.push_back(0);
    board.n.insert(board.n.end(), kRowNStart.begin(), kRowNStart.end());
    board.s.push_back(0);
    board.s.insert(board.s.end(), kRowSStart.begin(), kRowSStart.end());
    board.nMarked.assign(kRowCells + 1, false);
    board.sMarked.assign(kRowCells + 1, false);
    return board;
}

namespace {
std::vector<int>& rowOf(SwapBoard& board, char row) { return row == 'n' ? board.n : board.s; }
std::vector<bool>& marksOf(SwapBoard& board, char row) { return row == 'n' ? board.nMarked : board.sMarked; }
void clearPicks(SwapBoard& board) {
    board.firstRow = 0;
    board.firstCell = board.secondCell = 0;
    std::fill(board.nMarked.begin(), board.nMarked.end(), false);
    std::fill(board.sMarked.begin(), board.sMarked.end(), false);
}
}  // namespace

SwapTap swapTap(SwapBoard& board, char row, int cell) {
    if ((row != 'n' && row != 's') || cell < 1 || cell > kRowCells || board.pending()) {
        clearPicks(board);
        return SwapTap::Cleared;
    }
    marksOf(board, row)[static_cast<std::size_t>(cell)] = true;
    int v = rowOf(board, row)[static_cast<std::size_t>(cell)];
    if (board.firstRow == 0 && v != kEmptyCell) {
        board.firstRow = row;
        board.firstCell = cell;
        return SwapTap::FirstPick;
    }
    if (board.firstRow != 0 && v == kEmptyCell && row == board.firstRow) {
        board.secondCell = cell;
        return SwapTap::SecondPick;
    }
    clearPicks(board);
    return SwapTap::Cleared;
}

void swapApply(SwapBoard& board) {
    if (!board.pending()) return;
    auto& cells = rowOf(board, board.firstRow);
    cells[static_cast<std::size_t>(board.secondCell)] = cells[static_cast<std::size_t>(board.firstCell)];
    cells[static_cast<std::size_t>(board.firstCell)] = kEmptyCell;
    clearPicks(board);
}

bool swapSolved(const SwapBoard& board) {
    return std::equal(kRowNGoal.begin(), kRowNGoal.end(), board.n.begin() + 1) &&
           std::equal(kRowSGoal.begin(), kRowSGoal.end(), board.s.begin() + 1);
}

}  // namespace levels::escape16

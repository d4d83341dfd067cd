/*
 * Applies the puzzle rules to plain boards, strings and flags, so callers keep the state and pass
 * it in on each tap. Both boards store cells from index 1, with element 0 as padding, and use a
 * selection of 0 for none. The start functions build that layout, the tap functions change it, and
 * the solved tests compare it with the goal tables. The remaining functions judge button and card
 * input, pick a free slot and turn a clicked name into a view.
 */
#include "levels/escape9/rules.h"

#include <algorithm>

namespace levels::escape9 {

namespace {
// Rejecting 0 keeps taps off the padding element; a board with no cells yet rejects every tap, so
// the indexing that follows stays in bounds.
bool inRange(const engine::Cells& cells, int cell) { return cell >= 1 && cell < static_cast<int>(cells.size()); }
}  // namespace

SlideBoard slideStart() {
    SlideBoard board;
    board.cells.assign(kSlideCells + 1, 1);
    board.cells[0] = 0;
    for (const auto& token : kSlideStart) board.cells[static_cast<std::size_t>(token.cell)] = token.frame;
    return board;
}

bool slideTap(SlideBoard& board, int cell) {
    if (!inRange(board.cells, cell)) return false;
    // Frame 1 is the empty cell; any other frame counts as a token.
    bool holdsToken = board.cells[static_cast<std::size_t>(cell)] != 1;
    if (holdsToken) {
        board.selected = cell;
        return false;
    }
    if (board.selected == 0) return false;
    int from = board.selected;
    if (!engine::isNeighbour(kSlideSteps, from, cell)) {
        board.selected = 0;
        return false;
    }
    // Copy before emptying the source: in the reverse order the token would be lost.
    board.cells[static_cast<std::size_t>(cell)] = board.cells[static_cast<std::size_t>(from)];
    board.cells[static_cast<std::size_t>(from)] = 1;
    board.selected = cell;
    return true;
}

// Only the cells listed in the goal are compared; what the others hold does not matter.
bool slideSolved(const engine::Cells& cells) {
    return std::all_of(kSlideGoal.begin(), kSlideGoal.end(), [&](const Token& t) {
        return inRange(cells, t.cell) && cells[static_cast<std::size_t>(t.cell)] == t.frame;
    });
}

ColourBoard colourStart() {
    ColourBoard board;
    board.cells.push_back(0);
    board.cells.insert(board.cells.end(), kColourStart.begin(), kColourStart.end());
    return board;
}

// Changes nothing, so the level can read the selected cell for its tweens before colourTap resets
// it.
ColourTap colourTapKind(const ColourBoard& board, int cell) {
    if (!inRange(board.cells, cell)) return ColourTap::Nothing;
    bool empty = board.cells[static_cast<std::size_t>(cell)] == kColourEmpty;
    if (board.selected == 0) return empty ? ColourTap::Nothing : ColourTap::Select;
    // Tapping the selected cell again also lands here, since it still holds its colour.
    if (!empty) return ColourTap::Clear;
    return engine::isNeighbour(kColourNeighbours, board.selected, cell) ? ColourTap::Move : ColourTap::Cancel;
}

ColourTap colourTap(ColourBoard& board, int cell) {
    ColourTap kind = colourTapKind(board, cell);
    switch (kind) {
        case ColourTap::Select:
            board.selected = cell;
            break;
        case ColourTap::Move:
            std::swap(board.cells[static_cast<std::size_t>(cell)],
                      board.cells[static_cast<std::size_t>(board.selected)]);
            // Must follow the swap, which still needs the selection as an index.
            board.selected = 0;
            break;
        case ColourTap::Cancel:
        case ColourTap::Clear:
            board.selected = 0;
            break;
        case ColourTap::Nothing:
            break;
    }
    return kind;
}

bool colourSolved(const engine::Cells& cells) {
    // The size test comes first so that std::equal cannot read past a short board.
    return cells.size() == kColourGoal.size() + 1 && std::equal(kColourGoal.begin(), kColourGoal.end(), cells.begin() + 1);
}

Press sequencePress(std::string& pressed, std::string_view button, bool clueSeen) {
    switch (engine::pressInOrder(pressed, kSequence, button)) {
        case engine::PressStep::Wrong:
            return Press::Wrong;
        case engine::PressStep::Right:
            return Press::Right;
        case engine::PressStep::Complete:
            return clueSeen ? Press::Opens : Press::CompleteWithoutClue;
    }
    return Press::Wrong;
}

int pairTap(std::string& pair, int& taps, std::string_view name) {
    // Names join without a separator and in tap order: "i3" then "r1" gives "i3r1", which is not
    // equal to "r1i3".
    pair += name;
    if (++taps < 2) return 0;
    int matched = 0;
    for (std::size_t k = 0; k < kPairs.size(); ++k)
        if (pair == kPairs[k]) matched = static_cast<int>(k) + 1;
    // A wrong pair is emptied too, so the next tap starts a new one.
    pair.clear();
    taps = 0;
    return matched;
}

const Slot* slotFor(int picture, const IsSet& isSet) {
    for (const auto& colour : kColourSlots) {
        if (std::find(colour.buttons.begin(), colour.buttons.end(), picture) == colour.buttons.end()) continue;
        for (const auto& slot : colour.slots)
            if (!isSet(slot.flag)) return &slot;
        // The first colour listing the picture decides; when its slots are full, no later colour
        // is tried.
        return nullptr;
    }
    return nullptr;
}

std::optional<std::string> clickLeadsTo(std::string_view name, std::string_view backFrame, std::string_view lastFrame,
                                        bool slideSolved, bool* refused) {
    if (refused) *refused = false;
    if (name == "downbtn") return backView(backFrame);
    if (name == "closeBtn") return std::string(lastFrame);
    if (name == "main") return std::nullopt;  // the art has no such view
    if (name == "bmain1") return std::string("main1");
    if (name == "dmain3") return std::string("main3");
    for (int k = 1; k <= kRooms; ++k)
        if (name == "main" + std::to_string(k)) return std::string(name);
    // Has to precede the general zoom test, which would return "zoom21A" itself.
    if (name == "zoom21A") return std::string("zoom22");
    // A match means the name is not empty, so front() is valid; "zoom" may stand anywhere in it,
    // but a leading 'f' rules the name out.
    if (name.find("zoom") != std::string_view::npos && name.front() != 'f') {
        if (name == "zoom14" && slideSolved) {
            if (refused) *refused = true;
            return std::nullopt;
        }
        return std::string(name);
    }
    return std::nullopt;
}

std::string backView(std::string_view recorded) {
    return std::string(recorded.empty() ? kFallbackView : recorded);
}

}  // namespace levels::escape9

/*
 * Decides the level's rules without touching a clip: which drop row applies, which stage comes
 * next, which objects are spent, and how three small games move on. Flags and taken objects are
 * read only through the callbacks passed in. The memory game and the row swap refuse clicks after
 * a second pick until check or settle is called with the current showing number, which start
 * raises so that late calls from an earlier visit do nothing.
 */
#include "levels/escape11/rules.h"

#include <algorithm>

namespace levels::escape11 {

// The first fitting row wins, so the order of kDrops matters. A row whose flag is set is passed
// over, which lets a later row take the same object. A row with a stage compares the label and
// ignores the frame.
const DropRow* dropFor(std::string_view view, int object, int frame, std::string_view label, const IsSet& isSet) {
    for (const auto& row : kDrops) {
        if (row.view != view) continue;
        if (std::find(row.objects.begin(), row.objects.end(), object) == row.objects.end()) continue;
        if (isSet(row.flag)) continue;
        if (!row.needs.empty() && !isSet(row.needs)) continue;
        bool onState = row.stage.empty() ? frame == 1 : label == row.stage;
        if (!onState) continue;
        return &row;
    }
    return nullptr;
}

// Gives the first stage not yet passed; one with an empty passedWith is never passed. The list
// must not be empty, as back() is the fallback.
std::string_view stageOf(const std::vector<Stage>& stages, const IsSet& isSet) {
    for (const auto& stage : stages)
        if (stage.passedWith.empty() || !isSet(stage.passedWith)) return stage.label;
    return stages.back().label;
}

bool allSet(const std::vector<std::string_view>& flags, const IsSet& isSet) {
    return std::all_of(flags.begin(), flags.end(), [&](std::string_view f) { return isSet(f); });
}

bool cutterLeavesBar(const IsSet& isSet) { return isSet("wire_hit") && isSet("cutter_hit5"); }

std::vector<int> spentSources(const std::function<bool(int picture)>& taken) {
    std::vector<int> spent;
    for (const auto& c : kConsumptions)
        if (taken(c.product)) spent.push_back(c.source);
    return spent;
}

// ---- the memory game -----------------------------------------------------------------------

void MemoryGame::start() {
    std::fill(frames_.begin(), frames_.end(), kCardDown);
    first_ = second_ = pairs_ = 0;
    ++showing_;
}

MemoryGame::Click MemoryGame::click(int card) {
    if (card < 1 || card > 2 * kPairs || frames_[card] == kCardMatched || second_ != 0) return Click::Ignored;
    if (first_ == 0) {
        first_ = card;
        frames_[card] = kCardUp;
        return Click::TurnedUp;
    }
    if (card == first_) {
        frames_[card] = kCardDown;
        first_ = 0;
        return Click::TurnedBack;
    }
    second_ = card;
    frames_[card] = kCardUp;
    return Click::SecondUp;
}

MemoryGame::Check MemoryGame::check(int showing) {
    // A judgement made early clears second_, so the delayed one for the same pair ends here too.
    if (showing != showing_ || second_ == 0) return Check::Stale;
    bool pair = pairOf(first_) == pairOf(second_);
    frames_[first_] = frames_[second_] = pair ? kCardMatched : kCardDown;
    first_ = second_ = 0;
    if (!pair) return Check::Mismatch;
    return ++pairs_ == kPairs ? Check::Won : Check::Pair;
}

// ---- the row swap --------------------------------------------------------------------------

void RowSwap::start() {
    // Slot 0 is padding, so tiles index from 1.
    values_ = {0};
    values_.insert(values_.end(), kTileStart.begin(), kTileStart.end());
    first_ = second_ = 0;
    moving_ = exchange_ = false;
    ++showing_;
}

RowSwap::Select RowSwap::select(int tile) {
    // A solved board takes no more clicks.
    if (moving_ || tile < 1 || tile > kTiles || solved()) return Select::Ignored;
    if (first_ == 0) {
        first_ = tile;
        return Select::First;
    }
    second_ = tile;
    // Set on a cancel too, so settle must follow either result before another pick.
    moving_ = true;
    const auto& near = kTileNeighbours[first_ - 1];
    exchange_ = tile != first_ && std::find(near.begin(), near.end(), tile) != near.end();
    return exchange_ ? Select::Exchange : Select::Cancel;
}

bool RowSwap::settle(int showing) {
    if (showing != showing_ || !moving_) return false;
    if (exchange_) std::swap(values_[first_], values_[second_]);
    first_ = second_ = 0;
    moving_ = exchange_ = false;
    return solved();
}

bool RowSwap::solved() const {
    for (int k = 1; k <= kTiles; ++k)
        if (values_.size() <= static_cast<size_t>(k) || values_[k] != kTileTarget[k - 1]) return false;
    return true;
}

// ---- the knob sweep ------------------------------------------------------------------------

void KnobSweep::start(int knobFrame) {
    knob_ = knobFrame;
    std::fill(lit_.begin(), lit_.end(), false);
}

// The knob wraps before its last frame: with 5 frames, starting at 1, clicks give 2, 3, 4, 1. Lamp
// 1 lights only on that fourth click.
bool KnobSweep::click() {
    if (litCount() == kLamps) return false;
    ++knob_;
    if (knob_ >= frames_) knob_ = 1;
    int next = litCount();  // lamps light in order: the next dark one is lamp next + 1
    if (knob_ == next + 1 && next < kLamps) {
        lit_[next] = true;
        return next + 1 == kLamps;
    }
    return false;
}

int KnobSweep::litCount() const { return static_cast<int>(std::count(lit_.begin(), lit_.end(), true)); }

}  // namespace levels::escape11

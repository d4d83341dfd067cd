// The rules of Level 11's puzzles on plain values, apart from the art: which drop the table
// takes, the stage a staged clip reaches from the flags, the Cutter rule and the spent
// sources, the memory game, the row swap and the knob sweep. The level applies them to its
// clips; the tests to tables.
//
// The three games carry a showing number: every start of a game (each entry of its view)
// begins a new showing, and a delayed step (a card check, the end of a swap, the win's
// wait) names the showing that started it. A step of an earlier showing does nothing.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "levels/escape11/tables.h"

namespace levels::escape11 {

using IsSet = std::function<bool(std::string_view flag)>;

// The one row a drop of picture `object` in `view` fires, with the target on `frame` and at
// the label `label` (its current label, "" none); null when no row takes it. One drop makes
// at most one use: the first row that matches, and a row whose flag is set takes nothing.
const DropRow* dropFor(std::string_view view, int object, int frame, std::string_view label, const IsSet& isSet);

// The stage a staged clip stands at from the flags: the first whose flag is not yet set.
std::string_view stageOf(const std::vector<Stage>& stages, const IsSet& isSet);

bool allSet(const std::vector<std::string_view>& flags, const IsSet& isSet);

// The Cutter leaves the bar once it has cut both the wire of zoom5 and the Wire of iner1;
// until then it comes back after either use.
bool cutterLeavesBar(const IsSet& isSet);

// The sources whose products are taken, in the order the bar gives them up.
std::vector<int> spentSources(const std::function<bool(int picture)>& taken);

// ---- the memory game -----------------------------------------------------------------------
// Cards 1..8 are "N1".."N8", 9..16 "S1".."S8"; a card pairs with the one 8 places away.
class MemoryGame {
public:
    enum class Click { Ignored, TurnedUp, TurnedBack, SecondUp };
    enum class Check { Stale, Mismatch, Pair, Won };

    // A new showing: every card face down, no pairs.
    void start();
    Click click(int card);
    // The judgement of the two cards turned up, 1000 ms after the second, for `showing`.
    Check check(int showing);

    int showing() const { return showing_; }
    int frameOf(int card) const { return frames_.at(card); }
    int pairs() const { return pairs_; }
    bool waiting() const { return second_ != 0; }
    int first() const { return first_; }
    int second() const { return second_; }

    static int pairOf(int card) { return card > kPairs ? card - kPairs : card; }

private:
    std::vector<int> frames_ = std::vector<int>(2 * kPairs + 1, kCardDown);
    int first_ = 0, second_ = 0, pairs_ = 0, showing_ = 0;
};

// ---- the row swap --------------------------------------------------------------------------
class RowSwap {
public:
    enum class Select { Ignored, First, Exchange, Cancel };

    void start();
    Select select(int tile);
    // The end of a move begun by `select` (after its tweens and 100 ms rest): an exchange
    // swaps the two tiles' kinds. Returns whether the board now shows its target; a step of an
    // earlier showing does nothing and returns false.
    bool settle(int showing);

    int showing() const { return showing_; }
    bool moving() const { return moving_; }
    int valueOf(int tile) const { return values_.at(tile); }
    int first() const { return first_; }
    int second() const { return second_; }
    bool solved() const;

private:
    std::vector<int> values_;
    int first_ = 0, second_ = 0, showing_ = 0;
    bool moving_ = false, exchange_ = false;
};

// ---- the knob sweep ------------------------------------------------------------------------
class KnobSweep {
public:
    explicit KnobSweep(int knobFrames = kKnobFrames) : frames_(knobFrames) {}
    // A new showing: lamps dark, the knob where the art left it.
    void start(int knobFrame = 1);
    // One click: the knob steps (its last frame wraps to 1) and lights the next lamp when it
    // stands at that lamp's position. Returns whether this click completed the sweep.
    bool click();

    int knob() const { return knob_; }
    bool lit(int lamp) const { return lit_.at(lamp - 1); }
    int litCount() const;

private:
    int frames_;
    int knob_ = 1;
    std::vector<bool> lit_ = std::vector<bool>(kLamps, false);
};

}  // namespace levels::escape11

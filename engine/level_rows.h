// The rows a level is written in: one clip row for each puzzle clip its views carry, one
// view row for each close-up and inner view, and the rows of its stages, pads and tiles.
// The engine applies them (level_kit.cpp); a level fills tables of them and writes short
// handlers only for what no row says. How a level is written on them: docs/engine.md.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/puzzle_rules.h"

namespace rt {
class MovieClip;
}

namespace engine {

class EscapeEngine;

// A step of a row, run with the clip the row is bound to (a room copy runs on its own copy).
using ClipStep = std::function<void(EscapeEngine&, rt::MovieClip&)>;
// A step of a view row, run when the view shows.
using ViewStep = std::function<void(EscapeEngine&)>;

// A member of the level class as a row step; the row belongs to that level, so the engine
// it is run with is that level.
template <class T>
ClipStep step(void (T::*fn)(rt::MovieClip&)) {
    return [fn](EscapeEngine& e, rt::MovieClip& c) { (static_cast<T&>(e).*fn)(c); };
}
template <class T>
ViewStep step(void (T::*fn)()) {
    return [fn](EscapeEngine& e) { (static_cast<T&>(e).*fn)(); };
}

// How a clip row is armed while its flag is clear.
enum class Opens {
    Nothing,      // it waits for an object from the bar (a use row plays it), or for nothing
    ClickToOpen,  // a tap plays it from its open label
    Lock,         // its dials open it (`DialRow`)
    Pad,          // its buttons pressed in order open it (`PadRow`)
    Board,        // its slots take a set of objects (`BoardRow`)
    Tiles,        // its cells are turned, swapped or slid to a goal (`TilesRow`)
    Own,          // the row's `arm` step
};

// What the last frame of a clip gives, in this order: spent objects leave the bar, the
// uncovered child is offered (hidden once taken), flags are set, the door child becomes a
// button, the row's `afterStop` runs, the view moves on.
struct Reward {
    std::vector<int> spentFirst;    // pictures that leave the bar
    std::string child;              // below the clip; "" with a picture: "pt" + picture
    int picture = 0;                // 0: nothing offered
    std::string taken;              // the taken flag
    std::vector<std::string> sets;  // flags set
    std::string door;               // the child of the last frame that leads on
    std::string goTo;               // the view shown afterwards ("" stays)
};

// A dial lock on the engine's lock: dials prefix1 ... prefixN, dial k to answer[k - 1].
struct DialRow {
    std::vector<int> answer;
    std::vector<std::string> clues;  // all must be set; empty: none
    std::string prefix = "q";
    std::string sound = "Esc_slide";
    std::string button;  // the lock button child; "" every turn checks
};

// The opening of a solved mechanism: its flag, the objects it spends, a sound, input off and
// the clip playing from `playFrom` (or `playLabel`) after `delayMs` (at once for 0). A delayed
// play runs only while the clip is on the view it was solved in.
struct SolveStep {
    std::string sound;
    bool soundWhenPlaying = false;  // the sound plays with the delayed play, not at the solve
    int delayMs = 0;
    int playFrom = 2;
    std::string playLabel;  // when not empty, instead of `playFrom`
    bool inputOff = false;
    std::vector<int> spent;  // pictures that leave the bar at the solve
};

// Buttons prefix1 ... prefixN pressed in the order of `answer` (their names joined).
struct PadRow {
    int buttons = 4;
    std::string answer;
    std::vector<std::string> clues;  // all must be set for a complete entry to open it
    std::string prefix = "n";
    std::string pressSound;          // "" none
    int pressedFrame = 0;            // a pressed button shows this frame; 0 no change
    bool handCursor = false;
    bool emptiedWhenArmed = false;   // the progress starts empty at every arming
    SolveStep solve;
    bool armedByClues = false;       // until the clues are set the buttons take no press
};

// A board of fixed slots prefix1 ... prefixN, each showing its last frame once its flag
// (flagPrefix + k) is set; the uses play the others.
struct BoardRow {
    std::string flagPrefix;
    int slots = 0;
    std::string prefix = "i";
};

enum class TileMove {
    Cycle,  // button k turns the cells of list k - 1 one place along
    Swap,   // a tap picks a cell, a tap on one of its neighbours swaps the two
    Slide,  // a tap on a cell next to the gap moves it into the gap
};

// Cells prefix1 ... prefixN whose frames are brought to a goal.
struct TilesRow {
    TileMove move = TileMove::Cycle;
    int cells = 0;
    std::string prefix = "i";
    std::vector<int> start;                    // frames laid out at arming, from cell 1; empty: as they stand
    std::vector<int> goal;                     // from cell 1; empty: `solved` decides
    std::function<bool(const Cells&)> solved;  // the goal test on frames (element 0 unused)
    // Cycle: the buttons and the lists they turn.
    std::string buttonPrefix = "n";
    std::vector<std::vector<int>> lists;
    // Swap and slide: the neighbours of each cell, from cell 1.
    std::vector<std::vector<int>> neighbours;
    int gapFrame = 0;                 // slide: the frame of the empty place
    // Swap: the picked cell glows; a move that travels (`moveMs`): the moving cell glows until
    // it lands.
    bool glowPicked = true;
    std::uint32_t glowColour = 0xFFFFFF;
    double glowBlur = 6;
    std::string moveSound;            // played at each move ("" none)
    // The goal test runs this long after a move (0 at once); a move that travels keeps the
    // board closed to taps until then.
    int checkDelayMs = 0;
    // Swap and slide: not 0, a move takes this long: the two cells travel to each other's place
    // while the board takes no taps (the rest of the view stays live), then go home and take
    // their new frames (a cell's name keeps its place).
    int moveMs = 0;
    // Not 0: after crossing, the two cells tween back to full size this long before they go home.
    int settleMs = 0;
    std::vector<std::string> clues;   // the goal opens the clip only once these are set
    // Cells below this number are not on the board (they read as frame 0, taps skip them).
    int firstCell = 1;
    // Swap: a second tap on a tile that is not a neighbour drops the pick (the next tap picks
    // anew) instead of picking the tapped tile.
    bool refusedPairClears = false;
    // The goal reached before its clues were seen leaves the cells movable (else they stop), so
    // the first move that ends in the goal after the clues solves it.
    bool keepArmedWithoutClues = false;
    SolveStep solve;
};

// A step on a fixed middle frame (or on a label, which wins where the two disagree).
struct MiddleStep {
    int frame = 0;
    std::string label;
    ClipStep step;
    bool stopAndInputOn = true;  // the clip stops and input comes on first
};

// One puzzle clip of a level: found by its instance name in every view that shows it, so a
// room copy and its close-up bind the same row and show one state.
struct ClipRow {
    std::string clip;  // the instance name; a child as "mc38.st1"
    std::string flag;  // set: the clip shows its last frame (whose stop step gives the reward)
    Opens opens = Opens::Nothing;
    std::string openLabel = "a1";      // ClickToOpen and Lock play from it
    std::string tapSound = "Esc_slide";
    DialRow dial;
    PadRow pad;
    BoardRow board;
    TilesRow tiles;
    ClipStep arm;    // Own: arms the clip while its flag is clear
    ClipStep start;  // replaces the whole start step (frame 1) when set
    bool inputOnFirst = false;  // the start step switches input on first
    // Not 0: frame 1 waits for one tap (hand cursor) that moves the clip to this frame, where
    // the flag test and the arming run (a lock that waits for a tap, on every arrival).
    int tapFirstTo = 0;
    std::vector<MiddleStep> middle;
    Reward reward;
    bool stopInputOn = true;  // the stop step switches input on first
    ClipStep afterStart, afterStop;
};

// A pick-up lying loose in a view: a child of the art clip.
struct LoosePickup {
    std::string child;
    int picture = 0;
    std::string taken;  // "" the child's own name
};

// A close-up, inner view or room of a level. The engine records rooms and close-ups as the
// view to resume; an inner view (a label "iner...") records nothing.
struct ViewRow {
    std::string label;
    std::string back;                // where "downbtn" leads ("" leaves it; inner views: "")
    std::vector<std::string> clips;  // clip rows bound in this view, in this order
    std::vector<LoosePickup> loose;  // offered, hidden once taken
    std::vector<std::string> clues;  // flags set on entry
    ViewStep steps;                  // further steps, after the clues and before the clips
    std::vector<std::string> hidden; // loose pick-ups of other views, shown here only until taken
};

// One stage of a clip staged through labels: on arrival at `label` the clip stops; when the
// skip flag is set it goes on to `next`; else a tap on `tapChild` ("." the clip itself) sets
// the skip flag and plays from `tapPlays` (a label, or frame 2 when empty).
struct Stage {
    std::string label;
    std::string skipFlag;  // "" the stage waits for a use (the use plays on)
    std::string next;
    std::string tapChild;  // "" no tap
    std::string tapPlays;
    bool inputOn = true;  // input comes on at arrival
    ClipStep then;        // after the stage's own steps
};

}  // namespace engine

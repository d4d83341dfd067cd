// The data a level hands to the room engine: its label table, its examinable objects, its
// table of uses, its navigation additions, its spent objects and its engine rules. A level
// fills these in its constructor; the engine reads them while it runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace engine {

class EscapeEngine;

// What kind of frame a label is. Rooms and close-ups are recorded as the view to resume
// before their handler runs; inner views record nothing.
enum class ViewKind { Engine, Room, CloseUp, Inner };

struct LabelEntry {
    std::string label;
    std::function<void()> handler;
    ViewKind kind = ViewKind::Engine;
    // Where "downbtn" leads from this view; "" leaves backFrame as it was.
    std::string back;
};

// A navigation gate: the hotspot of this name leads anywhere only while the flag has the
// given value; otherwise the click does nothing and no sound plays. A silent gate, once
// open, leads to its label without the arrow sound.
struct Gate {
    std::string flag;
    bool whenSet = true;
    bool silent = false;
};

// Objects that leave the bar once a flag shows them spent (picture frames, in order).
struct SpentObject {
    std::string flag;
    std::vector<int> frames;
};

// A clip's required state: a frame, or (when not empty) the label it stands on.
struct ClipState {
    int frame = 1;
    std::string label;
    std::string clip;  // the clip below the target that must stand there ("" the target)
};

// What a use does to a clip: go to a frame or label, and stop there or play from it.
struct ClipAction {
    std::string clip;  // path below the row's target; "" the target itself
    int frame = 2;
    std::string label;  // when not empty, used instead of the frame
    bool play = true;
};

// One row of a level's table of uses: dropping `objects` on `target` in `view`.
struct UseRow {
    std::string view;                  // the label the art clip must stand on
    std::vector<std::string> objects;  // object names ("i7"); several for a set target
    std::string flag;                  // the row's own use flag; the row fires only while false
    std::string target;                // path below the art clip
    ClipState state;                   // the target must stand there
    std::vector<std::string> needs;    // further flags that must be set first
    std::string hitArea;               // "" the target, else its child ("hit", "vhit")
    bool consume = true;               // hide the slot, free it and close the gap
    bool hideKept = false;             // a slot not consumed is still hidden (it stays taken)
    bool inputOff = true;
    std::vector<ClipAction> actions = {ClipAction{}};
    std::string sound;                 // played when the row fires ("" none)
    std::string set;                   // the set this row belongs to ("" none)
    std::string chain;                 // rows of one first-free chain: the first match ends it
    // Further steps of the row, after the table's effect.
    std::function<void(EscapeEngine&)> then;
};

// Several objects that go into one target; completed when all its flags are set.
struct UseSet {
    std::string name;
    std::vector<std::string> flags;  // or prefix + count (checkvariables)
    std::string prefix;
    int count = 0;
    std::string solvedFlag;  // set on completion ("" none)
    std::string target;      // plays from `playFrom` after `delayMs`
    int playFrom = 2;
    int delayMs = 500;
    std::string sound;  // played at completion ("" none)
    bool inputOff = true;  // false: input stays on while the target waits and plays
    // With inputOff false: input stays on through the wait and goes off as the target starts
    // to play (its last frame switches it on again).
    bool inputOffAtPlay = false;
};

// Rules in which levels differ from the engine's dial locks.
struct LockRules {
    bool resetDialsWhenArmed = false;  // dials go to frame 1 at every arming
    int openDelayMs = 0;               // the open label starts this long after the solve
    bool buttonToFrame2 = false;       // the lock button shows its frame 2 on the solve
};

// Rules in which levels differ from the engine's title and bar.
struct PlayRules {
    bool titleButtonsOnClick = false;  // Play, Continue and back react to a click, not a press
    bool namesOnHover = false;         // the object name shows while the pointer is over a slot
    std::string flightClip = "_tween";
    bool moreGamesOnTitle = false;     // the title arms "mcMoreGames" (a press asks for the store page)
    bool saveAgainAtFinish = false;    // the finish writes the emptied level file once more, last
    bool homeOnFinishSaves = false;    // Home on the finish saves and takes one press only
    bool ratingBeforeReturn = false;   // the finish asks for the rating before the selection's return
    // visiblefalse and visibletrue act only on a taken slot showing the picture (a free slot
    // that still stands on it is left alone)
    bool barTakenSlotsOnly = false;
};

// Rules in which levels differ in how the engine binds their rows.
struct KitRules {
    bool stopClipsWhenBound = false;  // a clip stops where it stands when its row is bound
};

}  // namespace engine

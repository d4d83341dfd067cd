// The boards of Level 15 played by hand: the switch grid, the one-stroke line, the token maze,
// the thirteen-cell swap, the drag maze and the ball track. The rules are those of rules.h;
// this file shows them on the clips.
#include "engine/hit_test.h"
#include "levels/escape15/escape15.h"
#include "levels/escape15/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape15;
namespace ev = rt::events;

namespace {

// Reads the digits of a clip name from position `from` on: "c12" with from 1 gives 1, then 1 * 10
// + 2 = 12. A name that is too short or has a non-digit there gives 0, which strokeTap, tokenPress
// and swapTap all refuse as out of range.
int numberIn(const std::string& name, std::size_t from) {
    if (name.size() <= from) return 0;
    int n = 0;
    for (char ch : name.substr(from)) {
        if (ch < '0' || ch > '9') return 0;
        n = n * 10 + (ch - '0');
    }
    return n;
}

// Gives null both for a null object and for a parent that is not a MovieClip, so the tap handlers
// need only test the result.
rt::MovieClip* parentOf(rt::DisplayObject* o) { return o ? dynamic_cast<rt::MovieClip*>(o->parent()) : nullptr; }

// Element k is the frame of clip prefix + k, and element 0 stays unused. A missing clip leaves 0,
// which is neither off (1) nor on (2), so gridSolved then fails.
Cells framesOf(rt::MovieClip& parent, const std::string& prefix, int count) {
    Cells c(static_cast<std::size_t>(count + 1), 0);
    for (int k = 1; k <= count; ++k)
        if (auto* cell = parent.clip(prefix + std::to_string(k))) c[static_cast<std::size_t>(k)] = cell->currentFrame();
    return c;
}

// Only b has to be visible: a hidden b never counts as touched, and a null on either side gives
// false.
bool overlaps(rt::DisplayObject* a, rt::DisplayObject* b) {
    return a && b && b->visible() && engine::HitTest::complexHitTestObject(*a, *b);
}

// Unlike overlaps, this ignores visibility, so mazeFrame checks that a checkpoint is still showing
// before it asks.
bool meets(rt::DisplayObject* a, rt::DisplayObject* b) { return a && b && a->hitTestObject(*b); }

}  // namespace

// ---- the switch grid -----------------------------------------------------------------------------

void Escape15::armGrid(rt::MovieClip& grid) {
    for (int k = 1; k <= kSwitches; ++k)
        if (auto* s = grid.clip("i" + std::to_string(k))) s->stop();
    armNumbered(grid, "i", kSwitches, rt::Handler::member(this, &Escape15::switchTapped));
}

// The grid is judged only on a tap. If the right pattern is set before clue1_saw, nothing happens;
// the player must flip a switch away and back once the clue is seen.
void Escape15::switchTapped(rt::MouseEvent& e) {
    auto* s = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* grid = parentOf(s);
    if (!s || !grid || flag("puzzcheckfun")) return;
    s->gotoAndStop(switchFlipped(s->currentFrame()));
    if (!flag("clue1_saw") || !gridSolved(framesOf(*grid, "i", kSwitches))) return;
    disarmNumbered(*grid, "i", kSwitches, rt::Handler::member(this, &Escape15::switchTapped));
    setFlag("puzzcheckfun");
    grid->gotoAndPlay(2);
}

// ---- the one-stroke line -------------------------------------------------------------------------

// Every showing of the figure starts with the pen on its node and a clean figure.
void Escape15::armStroke(rt::MovieClip& box) {
    // A solved figure rests on its end stage and gets no tap handlers.
    if (flag("puzzlesolved4")) {
        box.gotoAndStop("s3");
        return;
    }
    stroke_ = strokeStart();
    showStroke(box);
    armNumbered(box, "c", kStrokeNodes, rt::Handler::member(this, &Escape15::nodeTapped));
}

void Escape15::showStroke(rt::MovieClip& box) {
    for (int k = 1; k <= kStrokeNodes; ++k)
        if (auto* node = box.clip("c" + std::to_string(k))) {
            // The rule board stores clip frames directly, so its values go to the art without
            // translation.
            node->gotoAndStop(stroke_.nodes[static_cast<std::size_t>(k)]);
            if (auto* mark = node->find("mc")) mark->setVisible(k == stroke_.selected && stroke_.highlighted);
        }
    for (int k = 1; k <= kStrokeEdges; ++k)
        if (auto* edge = box.clip("q" + std::to_string(k))) edge->gotoAndStop(stroke_.edges[static_cast<std::size_t>(k)]);
}

void Escape15::nodeTapped(rt::MouseEvent& e) {
    auto* node = e.currentTargetObject();
    auto* box = parentOf(node);
    if (!box || flag("puzzlesolved4")) return;
    // The result of strokeTap is not needed: even a refused tap can switch the highlight off, so
    // the figure is redrawn after every tap.
    strokeTap(stroke_, numberIn(node->name(), 1));
    showStroke(*box);
    if (!strokeSolved(stroke_)) return;
    // Nodes keep their handlers here; this flag is what makes nodeTapped ignore later taps.
    setFlag("puzzlesolved4");
    box->gotoAndPlay("p1");
}

// ---- the token maze ------------------------------------------------------------------------------

void Escape15::armToken(rt::MovieClip& panel) {
    if (flag("puzzlesolved17")) {
        panel.gotoAndStop(panel.totalFrames());
        return;
    }
    // An unsolved maze starts over at each arming, with the token back on node 1.
    token_ = tokenStart();
    showToken(panel);
    armNumbered(panel, "s", 4, rt::Handler::member(this, &Escape15::directionTapped));
}

void Escape15::showToken(rt::MovieClip& panel) {
    for (int k = 1; k <= kTokenNodes; ++k)
        if (auto* node = panel.clip("n" + std::to_string(k))) {
            node->gotoAndStop(token_.nodes[static_cast<std::size_t>(k)]);
            // The glow follows token_.token, so exactly the node holding the token is lit.
            if (auto* glow = node->find("glow")) glow->setVisible(k == token_.token);
        }
}

void Escape15::directionTapped(rt::MouseEvent& e) {
    auto* button = e.currentTargetObject();
    auto* panel = parentOf(button);
    if (!panel || flag("puzzlesolved17")) return;
    // The digit in the button's name is the direction, so "s3" presses direction 3. A blocked
    // press leaves the board as it was and the redraw changes nothing.
    tokenPress(token_, numberIn(button->name(), 1));
    showToken(*panel);
    if (!tokenSolved(token_)) return;
    // The buttons go dead before the delayed solve, so no press during the delay can move the
    // token off the goal.
    disarmNumbered(*panel, "s", 4, rt::Handler::member(this, &Escape15::directionTapped));
    engine::SolveStep step;
    step.delayMs = kTokenSolvedDelayMs;
    step.playFrom = 3;
    solve(*panel, "puzzlesolved17", step);
}

// ---- the thirteen-cell swap ----------------------------------------------------------------------

void Escape15::armSwap(rt::MovieClip& panel) {
    swap_ = swapStart();
    showCells(panel, "g", swap_.cells);
    armNumbered(panel, "g", kSwapCells, rt::Handler::member(this, &Escape15::swapCellTapped));
}

void Escape15::swapCellTapped(rt::MouseEvent& e) {
    auto* cell = e.currentTargetObject();
    auto* panel = parentOf(cell);
    if (!panel || flag("puzzlesolved33")) return;
    // A move takes two taps, the piece first and then an empty neighbour. The pick lives in
    // swap_.selected between them, and showCells gets only the cells, so a pick does not change
    // what it draws.
    swapTap(swap_, numberIn(cell->name(), 1));
    showCells(*panel, "g", swap_.cells);
    if (!swapSolved(swap_)) return;
    disarmNumbered(*panel, "g", kSwapCells, rt::Handler::member(this, &Escape15::swapCellTapped));
    engine::SolveStep step;
    step.delayMs = kSwapSolvedDelayMs;
    step.inputOff = true;
    solve(*panel, "puzzlesolved33", step);
}

// ---- the drag maze -------------------------------------------------------------------------------
// The knob is dragged over the four checkpoints and let go on the goal, clear of the outside
// and the walls (pixel-exact). The frame test runs only while the knob is held, so nothing of
// the maze acts once the view is left.

void Escape15::armMaze(rt::MovieClip& maze) {
    if (flag("puzzlesolved3")) {
        maze.gotoAndStop("s3");
        return;
    }
    // A weak pointer, so the level does not keep the clip alive; each later handler locks it and
    // stops when the clip is gone.
    maze_ = maze.self<rt::MovieClip>();
    mazeReleases_ = 0;
    if (auto* knob = maze.clip("b1")) {
        knob->gotoAndStop(1);
        knob->setButtonMode(true);
        knob->addEventListener(ev::MouseDown, rt::Handler::member(this, &Escape15::knobPressed));
    }
}

// Puts the knob back and shows all checkpoints again, so the whole sweep has to be repeated.
void Escape15::resetKnob(rt::MovieClip& maze) {
    if (auto* knob = maze.clip("b1")) {
        knob->setX(kKnobHomeX);
        knob->setY(kKnobHomeY);
    }
    for (int k = 1; k <= kCheckpoints; ++k)
        if (auto* n = maze.find("n" + std::to_string(k))) n->setVisible(true);
}

void Escape15::knobPressed(rt::MouseEvent&) {
    auto maze = maze_.lock();
    if (!maze || currentView() != "zoom11" || flag("puzzlesolved3")) return;
    dragClip(maze->clip("b1"), std::nullopt, false, [this] { knobReleased(); });
    knobHeld_ = true;
    // The listeners sit on gameMc and mazeWatching_ guards them, so repeated presses do not add
    // them twice.
    if (!mazeWatching_ && gameMc) {
        gameMc->addEventListener(ev::EnterFrame, rt::Handler::member(this, &Escape15::mazeFrame));
        gameMc->addEventListener(ev::MouseOut, rt::Handler::member(this, &Escape15::knobOut));
        mazeWatching_ = true;
    }
}

// The pointer slipping off the knob lets it go, as a release does.
void Escape15::knobOut(rt::MouseEvent&) {
    if (knobHeld_) endDrag();
}

// Runs each frame while the knob is held. Touching the outside or a wall resets the attempt;
// otherwise the checkpoints met are hidden, and a hidden checkpoint is the only record that it was
// passed.
void Escape15::mazeFrame(rt::Event&) {
    auto maze = maze_.lock();
    if (!maze || currentView() != "zoom11") {
        stopMaze();
        if (knobHeld_) endDrag();
        return;
    }
    auto* knob = maze->clip("b1");
    if (!knob) return;
    // The walls h1, h2 and so on lie two clips deep, in hit1.hit2. If either level is missing, the
    // wall test is skipped and only the outside counts.
    auto* walls = maze->find("hit1") ? maze->clip("hit1")->find("hit2") : nullptr;
    auto* wallClip = dynamic_cast<rt::MovieClip*>(walls);
    bool hit = overlaps(knob, maze->find("base"));
    for (int k = 1; k <= kWalls && !hit && wallClip; ++k) hit = overlaps(knob, wallClip->find("h" + std::to_string(k)));
    if (hit) {
        resetKnob(*maze);
        // Returning here keeps a frame that touches a wall from also clearing a checkpoint that
        // resetKnob has just shown again.
        return;
    }
    for (int k = 1; k <= kCheckpoints; ++k)
        if (auto* n = maze->find("n" + std::to_string(k)); n && n->visible() && meets(knob, n)) n->setVisible(false);
}

// Judges the attempt when the knob is let go. With one checkpoint still visible, swept is false,
// the knob and checkpoints are reset and mazeReleases_ stays 0. With all hidden and the knob on
// b2, the count becomes 1, the flag is set and the maze goes to s3.
void Escape15::knobReleased() {
    knobHeld_ = false;
    auto maze = maze_.lock();
    // Comes before the null test so that the listeners are removed even when the maze clip no
    // longer exists.
    stopMaze();
    if (!maze) return;
    bool swept = true;
    for (int k = 1; k <= kCheckpoints; ++k)
        if (auto* n = maze->find("n" + std::to_string(k)); n && n->visible()) swept = false;
    auto* knob = maze->clip("b1");
    bool home = swept && meets(knob, maze->find("b2"));
    if (home) {
        ++mazeReleases_;
        if (knob) {
            knob->setX(kKnobHomeX);
            knob->setY(kKnobHomeY);
        }
    } else {
        resetKnob(*maze);
    }
    if (mazeReleases_ != 1 || !swept) return;
    setFlag("puzzlesolved3");
    maze->gotoAndStop("s3");
}

// Ends only the maze's own watch and drag, never another.
void Escape15::stopMaze() {
    if (mazeWatching_ && gameMc) {
        gameMc->removeEventListener(ev::EnterFrame, rt::Handler::member(this, &Escape15::mazeFrame));
        gameMc->removeEventListener(ev::MouseOut, rt::Handler::member(this, &Escape15::knobOut));
    }
    // Cleared even when gameMc is null, so a later press can start a new watch.
    mazeWatching_ = false;
}

// ---- the ball track ------------------------------------------------------------------------------

void Escape15::armTrack(rt::MovieClip& track) {
    track_ = track.self<rt::MovieClip>();
    if (auto* oo = track.find("oo")) oo->setVisible(false);
    auto* ball = track.clip("ball");
    if (!ball) return;
    // The ball's home is read from the art on the first arming only. A later arming could find the
    // ball displaced and would wrongly take that place as home.
    if (!ballHomeKnown_) {
        ballHomeX_ = ball->x();
        ballHomeY_ = ball->y();
        ballHomeKnown_ = true;
    }
    ball->setButtonMode(true);
    ball->addEventListener(ev::MouseDown, rt::Handler::member(this, &Escape15::ballPressed));
}

// Starts the drag and one frame watch, only in the close-up and only until the track is solved.
void Escape15::ballPressed(rt::MouseEvent&) {
    auto track = track_.lock();
    if (!track || currentView() != "zoom16" || flag("puzzcheckfun4")) return;
    dragClip(track->clip("ball"), std::nullopt, false, [this] { ballReleased(); });
    if (!trackWatching_ && gameMc) {
        gameMc->addEventListener(ev::EnterFrame, rt::Handler::member(this, &Escape15::trackFrame));
        trackWatching_ = true;
    }
}

void Escape15::trackFrame(rt::Event&) {
    auto track = track_.lock();
    if (!track || currentView() != "zoom16") {
        stopTrack();
        return;
    }
    auto* ball = track->clip("ball");
    if (!ball) return;
    // The ball must touch base1 and stay clear of base. A missing or hidden base1 counts as
    // leaving the track, because overlaps then gives false.
    if (!overlaps(ball, track->find("base1")) || overlaps(ball, track->find("base"))) {
        endDrag();
        return;
    }
    if (!meets(ball, track->find("b_hit"))) return;
    stopTrack();
    // The flag is set before endDrag below, so if the release callback runs, ballReleased returns
    // at its flag test and does not send the ball home.
    setFlag("puzzcheckfun4");
    ball->setVisible(false);
    if (auto* oo = track->find("oo")) oo->setVisible(true);
    endDrag();
    engine::SolveStep step;
    step.delayMs = kTrackSolvedDelayMs;
    solve(*track, "", step);
}

// An unsolved release stops the watch and returns the ball to the place armTrack recorded; no
// progress is kept between drags.
void Escape15::ballReleased() {
    auto track = track_.lock();
    if (!track || flag("puzzcheckfun4")) return;
    stopTrack();
    if (auto* ball = track->clip("ball")) {
        ball->setX(ballHomeX_);
        ball->setY(ballHomeY_);
    }
}

void Escape15::stopTrack() {
    if (trackWatching_ && gameMc) gameMc->removeEventListener(ev::EnterFrame, rt::Handler::member(this, &Escape15::trackFrame));
    trackWatching_ = false;
}

}  // namespace levels

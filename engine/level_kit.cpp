// The level toolkit: the engine applies a level's clip rows, view rows, stages, pads, boards
// and tiles to the clips of the shown view. Every binding holds the level and its clip weakly
// and acts on the clip it was bound to, so a room copy and its close-up each act for
// themselves.
#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/escape_engine.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/tween.h"

namespace engine {

using rt::Handler;
namespace ev = rt::events;

namespace {

// Numbered children count from 1, so prefix "pt" with k = 3 names the child "pt3".
std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// Null comes back for a null object, for one without a parent and for a parent that is not a
// MovieClip, so callers need a single test.
rt::MovieClip* parentClip(rt::DisplayObject* o) { return o ? dynamic_cast<rt::MovieClip*>(o->parent()) : nullptr; }

// An empty list counts as set: a row that names no clues behaves as if its clues had been seen.
bool allSet(const EscapeEngine& e, const std::vector<std::string>& flags) {
    return std::all_of(flags.begin(), flags.end(), [&](const std::string& f) { return e.flag(f); });
}

}  // namespace

// ---- clip rows -------------------------------------------------------------------------------

std::function<void()> EscapeEngine::clipScript(rt::MovieClip* clip, ClipStep step) {
    // A missing clip or step yields an empty function, not one that does nothing when called.
    if (!clip || !step) return {};
    // Both pointers are weak because the script ends up held by the clip it acts on; a strong
    // pointer to that clip would keep it alive through its own script. A script that outlives the
    // level or the clip does nothing.
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    std::weak_ptr<rt::MovieClip> weakClip = clip->self<rt::MovieClip>();
    return [weak, weakClip, step = std::move(step)] {
        auto s = weak.lock();
        auto c = weakClip.lock();
        if (s && c) step(*s, *c);
    };
}

// The first row with the name wins when two share it. The pointer leads into clipRows, so it must
// not be kept across a change of that vector.
const ClipRow* EscapeEngine::clipRow(const std::string& clipName) const {
    for (const auto& row : clipRows)
        if (row.clip == clipName) return &row;
    return nullptr;
}

void EscapeEngine::bindRows(const std::vector<std::string>& clipNames) {
    for (const auto& name : clipNames) bindRow(name);
}

void EscapeEngine::bindRow(const std::string& clipName) {
    // A name without a row is passed over, so a view may list clips that have no row of their own.
    if (const ClipRow* row = clipRow(clipName)) bindRow(artClip(clipName), *row);
}

void EscapeEngine::bindRow(rt::MovieClip* clip, const ClipRow& rowIn) {
    if (!clip) return;
    if (kitRules.stopClipsWhenBound) clip->stop();
    // The scripts run long after this call, so they share a copy of the row. armBoard depends on
    // that: it passes a row that is a local variable of its loop.
    auto row = std::make_shared<const ClipRow>(rowIn);
    bindClip(clip, clipScript(clip, [row](EscapeEngine& e, rt::MovieClip& c) { e.runStart(c, *row); }),
             clipScript(clip, [row](EscapeEngine& e, rt::MovieClip& c) { e.runStop(c, *row); }));
    // With tapFirstTo above 1 the clip waits on its first frame for a tap, and the choice between
    // showing the end and arming moves to this later frame. The test must match the one in
    // runStart; with 0 or 1 runStart makes that choice itself.
    if (row->tapFirstTo > 1)
        clip->addFrameScript(row->tapFirstTo, clipScript(clip, [row](EscapeEngine& e, rt::MovieClip& c) {
                                 c.stop();
                                 if (!row->flag.empty() && e.flag(row->flag))
                                     showLast(c);
                                 else
                                     e.armRow(c, *row);
                             }));
    for (const auto& m : row->middle) {
        // Where the art's label and the number disagree the label wins, so that going to the
        // label still runs the step.
        int at = m.label.empty() ? m.frame : clip->frameOfLabel(m.label);
        // A label the clip lacks gives 0, and then the number takes over. With label at frame 12
        // and number 10 the step goes to 12; without that label it goes to 10; with no usable
        // number either, it is dropped.
        if (!at) at = m.frame;
        if (at < 1) continue;
        // The step is captured by value, so the script does not depend on the row's list staying
        // in place.
        clip->addFrameScript(at, clipScript(clip, [m](EscapeEngine& e, rt::MovieClip& c) {
                                 if (m.stopAndInputOn) {
                                     c.stop();
                                     e.enabletrue();
                                 }
                                 if (m.step) m.step(e, c);
                             }));
    }
}

// Script of the clip's first frame. It either hands over to the row's own start step, waits for a
// first tap, shows the end of a clip whose flag is set, or arms the puzzle.
void EscapeEngine::runStart(rt::MovieClip& clip, const ClipRow& row) {
    if (row.start) {
        // The row's own start step replaces the whole default: it must stop the clip and turn
        // input on itself if it wants that, and afterStart does not run after it.
        row.start(*this, clip);
        return;
    }
    if (row.inputOnFirst) enabletrue();
    clip.stop();
    // The flag is not looked at here. Even a solved clip waits for the tap, and the script on
    // frame tapFirstTo then finds the flag set and goes to the end.
    if (row.tapFirstTo > 1) {
        clip.setButtonMode(true);
        clip.addEventListener(ev::Click, Handler::member(this, &EscapeEngine::firstTap));
        forgetExpired(firstTaps_);
        // The map is keyed by the clip's bare address; the weak pointer beside it shows whether
        // the clip that was entered is still alive.
        firstTaps_[&clip] = {clip.self<rt::MovieClip>(), row.tapFirstTo};
    } else if (!row.flag.empty() && flag(row.flag))
        showLast(clip);
    else
        armRow(clip, row);
    if (row.afterStart) row.afterStart(*this, clip);
}

void EscapeEngine::firstTap(rt::MouseEvent& e) {
    auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto it = clip ? firstTaps_.find(clip) : firstTaps_.end();
    if (it == firstTaps_.end()) return;
    // Read before the erase, which ends the life of the entry. The entry and the listener both go
    // before the clip moves, so the tap works once per run of the first frame.
    int to = it->second.frame;
    firstTaps_.erase(it);
    clip->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::firstTap));
    clip->setButtonMode(false);
    clip->gotoAndStop(to);
}

// Makes an unsolved clip respond to the player in the way the row's `opens` names. The callers
// that go by the flag come here only while it is not set.
void EscapeEngine::armRow(rt::MovieClip& clip, const ClipRow& row) {
    switch (row.opens) {
        case Opens::Nothing:
            break;
        case Opens::ClickToOpen:
            Click_Movefun(&clip, row.flag, row.openLabel, row.tapSound);
            break;
        case Opens::Lock: {
            LockSpec spec;
            spec.clip = &clip;
            // The number of dials follows from the answer: an answer of four entries makes a lock
            // of four dials.
            spec.dials = static_cast<int>(row.dial.answer.size());
            spec.flag = row.flag;
            spec.answers = row.dial.answer;
            spec.clues = row.dial.clues;
            spec.openLabel = row.openLabel;
            spec.dialPrefix = row.dial.prefix;
            spec.sound = row.dial.sound;
            // A row without a button name passes a null button; a name is looked up inside this
            // clip, so a close-up uses its own button and not the room's.
            spec.button = row.dial.button.empty() ? nullptr : clip.clip(row.dial.button);
            openLock(spec);
            break;
        }
        case Opens::Pad:
            // The pad's state outlives this call, so it gets a shared copy of the row; the
            // reference passed in may not last that long. The tiles below are handled the same
            // way.
            armPad(clip, std::make_shared<const ClipRow>(row));
            break;
        case Opens::Board:
            armBoard(clip, row.board);
            break;
        case Opens::Tiles:
            armTiles(clip, std::make_shared<const ClipRow>(row));
            break;
        case Opens::Own:
            if (row.arm) row.arm(*this, clip);
            break;
    }
}

// Script of the clip's end: input, reward, flags, door and change of view, in that order.
// rerunStop can run it again on the same clip, so the steps have to bear repeating.
void EscapeEngine::runStop(rt::MovieClip& clip, const ClipRow& row) {
    clip.stop();
    if (row.stopInputOn) enabletrue();
    const Reward& r = row.reward;
    for (int f : r.spentFirst) visiblefalse(f);
    if (r.picture) {
        // Without a child name the pick-up is found by its picture: picture 7 means the child
        // "pt7", and the taken flag is passed on as it stands. With a child name, an empty taken
        // flag falls back to that name.
        if (r.child.empty())
            offerChild(&clip, r.picture, r.taken);
        else
            offer(clip.clip(r.child), r.picture, r.taken.empty() ? r.child : r.taken);
    }
    for (const auto& f : r.sets) setFlag(f);
    if (!r.door.empty())
        if (auto* door = clip.find(r.door)) door->setButtonMode(true);
    // Runs after the reward's flags are set, so the row's own step can already read them.
    if (row.afterStop) row.afterStop(*this, clip);
    // Comes last because it changes the view; the steps above still need this clip and its
    // children.
    if (!r.goTo.empty()) show(r.goTo);
}

void EscapeEngine::rerunStop(const std::string& clipName) {
    const ClipRow* row = clipRow(clipName);
    auto* clip = artClip(clipName);
    // Unless the clip stands on its last frame nothing happens, so a reward is not handed out for
    // a clip that has yet to open.
    if (row && clip && clip->currentFrame() == clip->totalFrames()) runStop(*clip, *row);
}

// ---- view rows -------------------------------------------------------------------------------

void EscapeEngine::showView(const ViewRow& row) {
    // The clues are marked before the clips are bound, so a pad in this same view that is armed by
    // them finds them seen at once.
    for (const auto& clue : row.clues) setFlag(clue);
    // One name serves as both the clip and its flag: the clip is hidden once the flag of the same
    // name is set.
    for (const auto& name : row.hidden)
        if (auto* c = artClip(name); c && flag(name)) c->setVisible(false);
    for (const auto& l : row.loose) offer(artClip(l.child), l.picture, l.taken.empty() ? l.child : l.taken);
    // The row's own steps come before the binding, so flags they set count when bindRow's start
    // scripts choose between showing the end and arming.
    if (row.steps) row.steps(*this);
    bindRows(row.clips);
}

// Merges the level's own label entries with its view rows into one table: first the rows in their
// order, then the own entries no row has claimed, then the fallback rooms.
std::vector<LabelEntry> EscapeEngine::viewEntries(std::vector<LabelEntry> own) {
    std::vector<LabelEntry> table;
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    auto ownOf = [&own](const std::string& label) -> LabelEntry* {
        for (auto& e : own)
            if (e.label == label) return &e;
        return nullptr;
    };
    for (std::size_t i = 0; i < viewRows.size(); ++i) {
        const ViewRow& row = viewRows[i];
        // The inner test comes first, so an inner view whose label starts with "main" is still
        // Inner. Otherwise "main3" is a Room and a label with another start a CloseUp.
        ViewKind kind = isInnerView(row.label)              ? ViewKind::Inner
                        : row.label.rfind("main", 0) == 0 ? ViewKind::Room
                                                           : ViewKind::CloseUp;
        std::function<void()> handler;
        // When a row and an own entry share a label, the row's kind and back target hold and just
        // the handler is kept. Clearing the label stops the entry from being added a second time
        // below.
        if (LabelEntry* first = ownOf(row.label)) {
            handler = std::move(first->handler);
            first->label.clear();  // taken into the row's entry
        }
        table.push_back({row.label,
                         [weak, i, first = std::move(handler)] {
                             auto s = weak.lock();
                             if (!s || i >= s->viewRows.size()) return;
                             // The level's own handler runs before the row is applied, so what it
                             // sets up is in place when showView offers pick-ups and binds clips.
                             if (first) first();
                             s->showView(s->viewRows[i]);
                         },
                         kind, kind == ViewKind::Inner ? "" : row.back});
    }
    for (auto& e : own)
        if (!e.label.empty()) table.push_back(std::move(e));
    // Further rooms of the art only become the view to resume.
    for (int n = 1; n <= 12; ++n) {
        std::string room = "main" + std::to_string(n);
        bool listed = std::any_of(table.begin(), table.end(), [&](const LabelEntry& e) { return e.label == room; });
        // Only main5 to main12 get a fallback entry, with no handler and no back target; a missing
        // main1 to main4 is left out of the table.
        if (!listed && n >= 5) table.push_back({room, nullptr, ViewKind::Room, ""});
    }
    return table;
}

// ---- member scripts and stages ---------------------------------------------------------------

void EscapeEngine::onLabel(rt::MovieClip* clip, const std::string& label, ClipStep step) {
    if (!clip || !step) return;
    // A label that stands on several frames gets the step on each of them.
    for (const auto& [frame, name] : clip->labels())
        if (name == label) clip->addFrameScript(frame, clipScript(clip, step));
}

void EscapeEngine::bindStages(rt::MovieClip* clip, const std::vector<Stage>& stages) {
    if (!clip) return;
    for (const auto& stage : stages)
        onLabel(clip, stage.label, [stage](EscapeEngine& e, rt::MovieClip& c) { e.armStage(c, stage); });
}

// Stops at a stage and waits for a tap on its child, unless its skipFlag says the stage is done;
// then it jumps to `next`, if one is given. On that jump `then` does not run, while a done stage
// without `next` stays here, takes no tap and still runs it.
void EscapeEngine::armStage(rt::MovieClip& clip, const Stage& stage) {
    if (stage.inputOn) enabletrue();
    clip.stop();
    if (!stage.skipFlag.empty() && flag(stage.skipFlag)) {
        if (!stage.next.empty()) {
            clip.gotoAndStop(stage.next);
            return;
        }
    } else if (!stage.tapChild.empty()) {
        // The name "." stands for the clip itself, for stages where the whole clip is the target.
        rt::DisplayObject* tap = stage.tapChild == "." ? &clip : clip.find(stage.tapChild);
        if (tap) {
            tap->setButtonMode(true);
            tap->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::stageTapped));
            forgetExpired(stageTaps_);
            // The tapped object is the key, so stages with different tap targets can wait at the
            // same time, while a new stage on the same target replaces the earlier one.
            stageTaps_[tap] = {clip.self<rt::MovieClip>(), stage};
        }
    }
    if (stage.then) stage.then(*this, clip);
}

void EscapeEngine::stageTapped(rt::MouseEvent& e) {
    auto* tap = e.currentTargetObject();
    auto it = tap ? stageTaps_.find(tap) : stageTaps_.end();
    if (it == stageTaps_.end()) return;
    auto clip = it->second.clip.lock();
    // The stage is copied because the erase destroys the entry it sits in, and its flag and label
    // are needed afterwards.
    Stage stage = it->second.stage;
    stageTaps_.erase(it);
    tap->removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::stageTapped));
    tap->setButtonMode(false);
    // If the clip is gone the tap sets no flag, so the stage is not counted as done.
    if (!clip) return;
    // The flag is set before the clip plays on, so if it comes back to this label armStage finds
    // the stage done.
    if (!stage.skipFlag.empty()) setFlag(stage.skipFlag);
    if (stage.tapPlays.empty())
        clip->gotoAndPlay(2);
    else
        clip->gotoAndPlay(stage.tapPlays);
}

// ---- numbered children, solving, pick-ups -------------------------------------------------------

void EscapeEngine::armNumbered(rt::MovieClip& parent, const std::string& prefix, int count, const Handler& onPress,
                               bool handCursor, const std::string& eventType) {
    // Gaps in the numbering are allowed: with children 1, 2 and 4 and a count of 4, the last still
    // gets id 4. The id field is how numberOf later tells which child was pressed.
    for (int k = 1; k <= count; ++k) {
        auto* child = parent.clip(numbered(prefix, k));
        if (!child) continue;
        child->setField("id", k);
        if (handCursor) child->setButtonMode(true);
        child->addEventListener(eventType, onPress);
    }
}

// Undoes armNumbered for one event type. Prefix, handler and event type must be those used for
// arming, or the listener stays. The hand cursor goes off whether or not arming turned it on.
void EscapeEngine::disarmNumbered(rt::MovieClip& parent, const std::string& prefix, int count,
                                  const Handler& onPress, const std::string& eventType) {
    for (int k = 1; k <= count; ++k) {
        auto* child = parent.clip(numbered(prefix, k));
        if (!child) continue;
        child->setButtonMode(false);
        child->removeEventListener(eventType, onPress);
    }
}

// Reads the id that arming left on the child. Without a target it gives 0, which is below the
// first valid number, so callers can refuse it with a range test.
int EscapeEngine::numberOf(rt::MouseEvent& e) {
    auto* o = e.currentTargetObject();
    return o ? o->field("id").toInt() : 0;
}

void EscapeEngine::solve(rt::MovieClip& clip, const std::string& flagName, const SolveStep& s) {
    // The flag is set at once and not after the delay, so a player who leaves while the opening is
    // still waiting keeps the solved puzzle.
    if (!flagName.empty()) setFlag(flagName);
    for (int f : s.spent) visiblefalse(f);
    // The sound has two possible moments: here, at the moment of solving, or inside `play`
    // together with the animation when soundWhenPlaying is set. The two tests exclude each other,
    // so it is heard once.
    if (!s.soundWhenPlaying && !s.sound.empty() && clip.onStage()) playsound(s.sound);
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    auto play = [weak, weakClip, s] {
        auto self = weak.lock();
        auto c = weakClip.lock();
        if (!self || !c) return;
        // Input goes off when the animation starts, not when the puzzle is solved, so taps still
        // get through during delayMs. The row's stopInputOn can turn it on again at the clip's
        // end.
        if (s.inputOff) self->enablefalse();
        if (s.playLabel.empty())
            c->gotoAndPlay(s.playFrom);
        else
            c->gotoAndPlay(s.playLabel);
        if (s.soundWhenPlaying && !s.sound.empty()) self->playsound(s.sound);
    };
    // A solve decided after the player left (a rule step's) shows nothing.
    if (s.delayMs <= 0) {
        if (clip.onStage()) play();
    } else {
        later(s.delayMs, &clip, play);
    }
}

// Jumps straight to the opened picture without playing the way there.
void EscapeEngine::showLast(rt::MovieClip& clip) { clip.gotoAndStop(clip.totalFrames()); }

void EscapeEngine::offerChild(rt::MovieClip* parent, int pictureFrame, const std::string& takenFlag) {
    if (!parent) return;
    offer(parent->clip("pt" + std::to_string(pictureFrame)), pictureFrame, takenFlag);
}

void EscapeEngine::hideTaken(const std::vector<LoosePickup>& loose) {
    // The taken flag falls back to the child's name just as in showView, so both agree on whether
    // a pick-up is gone.
    for (const auto& l : loose)
        if (auto* c = artClip(l.child); c && flag(l.taken.empty() ? l.child : l.taken)) c->setVisible(false);
}

Cells EscapeEngine::readCells(rt::MovieClip& clip, const std::string& prefix, int count) {
    // Index 0 stays unused so that frames[k] belongs to child k: a count of 3 gives four entries.
    // A missing cell returns an empty list, which cannot be mistaken for a board, since even a
    // count of 0 gives one entry.
    Cells frames(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
    for (int k = 1; k <= count; ++k) {
        auto* cell = clip.clip(numbered(prefix, k));
        if (!cell) return {};
        frames[static_cast<std::size_t>(k)] = cell->currentFrame();
    }
    return frames;
}

void EscapeEngine::showCells(rt::MovieClip& clip, const std::string& prefix, const Cells& frames) {
    for (std::size_t k = 1; k < frames.size(); ++k) {
        if (frames[k] < 1) continue;  // not on the board
        if (auto* cell = clip.clip(numbered(prefix, static_cast<int>(k)))) cell->gotoAndStop(frames[k]);
    }
}

// ---- pads --------------------------------------------------------------------------------------

const std::string& EscapeEngine::padProgress(const std::string& padClip) const { return padProgress_[padClip]; }

void EscapeEngine::armPad(rt::MovieClip& clip, const std::shared_ptr<const ClipRow>& row) {
    const PadRow& pad = row->pad;
    // Emptied before the clue test, so a pad that stays unarmed for want of clues also loses its
    // half-entered answer.
    if (pad.emptiedWhenArmed) padProgress_[row->clip].clear();
    // With armedByClues the buttons stay dead until the clues are seen. Without it they take
    // presses at once, and padPressed looks at the clues when the answer is complete.
    if (pad.armedByClues && !allSet(*this, pad.clues)) return;
    forgetExpired(pads_);
    pads_[&clip] = {clip.self<rt::MovieClip>(), row};
    for (int k = 1; k <= pad.buttons; ++k)
        if (auto* b = clip.clip(numbered(pad.prefix, k)); b && pad.pressedFrame) b->gotoAndStop(1);
    armNumbered(clip, pad.prefix, pad.buttons, Handler::member(this, &EscapeEngine::padPressed), pad.handCursor);
    armPressedLook(clip, pad);
}

void EscapeEngine::armPressedLook(rt::MovieClip& clip, const PadRow& pad) {
    // A pad with a pressedFrame leaves its buttons lit as the answer grows; the momentary "down"
    // look is for the other pads. disarmPressedLook makes the same test, so what is armed here is
    // also taken off.
    if (pad.pressedFrame) return;
    for (int k = 1; k <= pad.buttons; ++k)
        if (auto* b = clip.clip(numbered(pad.prefix, k)); b && b->frameOfLabel("down")) b->gotoAndStop(1);
    armNumbered(clip, pad.prefix, pad.buttons, Handler::member(this, &EscapeEngine::padButtonDown), pad.handCursor,
                rt::events::MouseDown);
    // Leaving the button with the mouse held ends the look too, because the release then happens
    // elsewhere and this button gets no MouseUp.
    for (const char* up : {rt::events::MouseUp, rt::events::MouseOut})
        armNumbered(clip, pad.prefix, pad.buttons, Handler::member(this, &EscapeEngine::padButtonUp), pad.handCursor,
                    up);
}

void EscapeEngine::disarmPressedLook(rt::MovieClip& clip, const PadRow& pad) {
    if (pad.pressedFrame) return;
    disarmNumbered(clip, pad.prefix, pad.buttons, Handler::member(this, &EscapeEngine::padButtonDown),
                   rt::events::MouseDown);
    for (const char* up : {rt::events::MouseUp, rt::events::MouseOut})
        disarmNumbered(clip, pad.prefix, pad.buttons, Handler::member(this, &EscapeEngine::padButtonUp), up);
}

void EscapeEngine::padButtonDown(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (button && button->frameOfLabel("down")) button->gotoAndStop("down");
}

void EscapeEngine::padButtonUp(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (button && button->frameOfLabel("down") && button->currentFrame() != 1) button->gotoAndStop(1);
}

// Each press is added to the progress kept under the row's clip name, so a room copy and a
// close-up bound under one name share what was entered. Completing the answer with the clues seen
// disarms the pad and solves it.
void EscapeEngine::padPressed(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* clip = parentClip(button);
    auto it = clip ? pads_.find(clip) : pads_.end();
    if (it == pads_.end() || !it->second.row) return;
    // Held by a shared pointer of its own, so `pad` stays valid even if the entry in pads_ changes
    // during the calls below.
    auto row = it->second.row;
    const PadRow& pad = row->pad;
    // A second copy of the pad may still be armed after the first was solved; its presses end
    // here.
    if (flag(row->flag)) return;
    if (!pad.pressSound.empty()) playsound(pad.pressSound);
    if (pad.pressedFrame) button->gotoAndStop(pad.pressedFrame);
    switch (pressInOrder(padProgress_[row->clip], pad.answer, button->name())) {
        case PressStep::Wrong:
            // On a wrong press the lit buttons go dark again, including the one lit a moment ago.
            if (pad.pressedFrame)
                for (int k = 1; k <= pad.buttons; ++k)
                    if (auto* b = clip->clip(numbered(pad.prefix, k))) b->gotoAndStop(1);
            return;
        case PressStep::Right:
            return;
        case PressStep::Complete:
            break;
    }
    if (!allSet(*this, pad.clues)) return;  // complete but unseen: the next press runs past the answer
    // Both kinds of listener go before solve runs, so presses during the opening animation or its
    // delay do nothing on this copy.
    disarmNumbered(*clip, pad.prefix, pad.buttons, Handler::member(this, &EscapeEngine::padPressed));
    disarmPressedLook(*clip, pad);
    solve(*clip, row->flag, pad.solve);
}

// ---- boards ------------------------------------------------------------------------------------

void EscapeEngine::armBoard(rt::MovieClip& clip, const BoardRow& board) {
    // A board is a set of slots, each bound as a small row of its own. With flagPrefix "s", slot 3
    // shows its last frame once flag "s3" is set.
    for (int k = 1; k <= board.slots; ++k) {
        auto* slotClip = clip.clip(numbered(board.prefix, k));
        if (!slotClip) continue;
        ClipRow slotRow;
        slotRow.clip = slotClip->name();
        slotRow.flag = board.flagPrefix + std::to_string(k);
        bindRow(slotClip, slotRow);
    }
}

// ---- tiles -------------------------------------------------------------------------------------

namespace {
// The frames of a row's cells; cells before `firstCell` are not on the board and read as 0.
// Empty when a cell of the board is missing.
Cells tileFrames(rt::MovieClip& clip, const TilesRow& t) {
    // Indexed like readCells. With 8 cells and firstCell 3 the list has nine entries, 0 to 2 hold
    // 0 and 3 to 8 the frames. A negative count is raised to 0 before the cast, which would
    // otherwise turn it into a huge size.
    Cells frames(static_cast<std::size_t>(std::max(t.cells, 0)) + 1, 0);
    for (int k = std::max(t.firstCell, 1); k <= t.cells; ++k) {
        auto* cell = clip.clip(numbered(t.prefix, k));
        if (!cell) return {};
        frames[static_cast<std::size_t>(k)] = cell->currentFrame();
    }
    return frames;
}

// A board whose cells travel takes no taps (the board and its cells; the rest of the view stays
// live).
void boardTakesTaps(rt::MovieClip& board, bool on) {
    // Both switches are needed: turning off the board alone would leave its child cells taking
    // taps.
    board.setMouseEnabled(on);
    board.setMouseChildren(on);
}

void glowTile(rt::MovieClip& cell, const TilesRow& t, bool on) {
    if (!t.glowPicked) return;
    rt::GlowFilter glow;
    glow.color = t.glowColour;
    glow.blurX = glow.blurY = t.glowBlur;
    // The list replaces the cell's filters as a whole, so an empty list is what takes the glow
    // off.
    cell.setFilters(on ? std::vector<rt::GlowFilter>{glow} : std::vector<rt::GlowFilter>{});
}
}  // namespace

// Copies of a board can be armed under one row name; the one on stage answers. The result is 0
// when nothing is picked or no such board is shown.
int EscapeEngine::pickedTile(const std::string& tilesClip) const {
    for (const auto& [_, state] : tiles_)
        if (auto c = state.clip.lock(); c && state.row && state.row->clip == tilesClip && c->onStage())
            return state.picked;
    return 0;
}

void EscapeEngine::armTiles(rt::MovieClip& clip, const std::shared_ptr<const ClipRow>& row) {
    const TilesRow& t = row->tiles;
    forgetExpired(tiles_);
    // Arming starts without a picked cell and takes a new serial number. A move still travelling
    // from an earlier arming carries the old number and is dropped when it lands.
    tiles_[&clip] = {clip.self<rt::MovieClip>(), row, 0, ++tilesArmings_};
    // An earlier move may have left the board closed to taps, so arming opens it again.
    boardTakesTaps(clip, true);
    if (!t.start.empty()) {
        // The start list counts from 0 and the cells from 1, so one unused entry goes in front:
        // {4, 1, 2} becomes {0, 4, 1, 2}, and cell 1 shows frame 4. showCells skips the entry at
        // 0.
        Cells frames(1, 0);
        frames.insert(frames.end(), t.start.begin(), t.start.end());
        showCells(clip, t.prefix, frames);
    }
    if (t.move == TileMove::Cycle)
        armNumbered(clip, t.buttonPrefix, static_cast<int>(t.lists.size()),
                    Handler::member(this, &EscapeEngine::tilesButtonPressed));
    else
        for (int k = std::max(t.firstCell, 1); k <= t.cells; ++k)
            if (auto* cell = clip.clip(numbered(t.prefix, k))) {
                cell->setField("id", k);
                cell->setButtonMode(true);
                cell->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::tilePressed));
            }
}

// Must choose by the same kind of move as armTiles. Starting at cell 1 even when firstCell is
// higher does no harm, as those cells had no listener.
void EscapeEngine::disarmTiles(rt::MovieClip& clip, const TilesRow& t) {
    if (t.move == TileMove::Cycle)
        disarmNumbered(clip, t.buttonPrefix, static_cast<int>(t.lists.size()),
                       Handler::member(this, &EscapeEngine::tilesButtonPressed));
    else
        disarmNumbered(clip, t.prefix, t.cells, Handler::member(this, &EscapeEngine::tilePressed));
}

void EscapeEngine::tilesButtonPressed(rt::MouseEvent& e) {
    auto* clip = parentClip(e.currentTargetObject());
    auto it = clip ? tiles_.find(clip) : tiles_.end();
    if (it == tiles_.end() || !it->second.row) return;
    const TilesRow& t = it->second.row->tiles;
    int k = numberOf(e);
    if (k < 1 || k > static_cast<int>(t.lists.size())) return;
    if (!t.moveSound.empty()) playsound(t.moveSound);
    Cells frames = tileFrames(*clip, t);
    if (frames.empty()) return;
    // Buttons count from 1 and the lists from 0, so button 2 turns lists[1].
    turnCycle(frames, t.lists[static_cast<std::size_t>(k - 1)]);
    showCells(*clip, t.prefix, frames);
    tilesMoved(*clip, it->second);
}

// One tap on a cell. A slide moves the tapped cell into the gap at once; a swap needs two taps,
// the first picking a cell and the second naming its neighbour. Both then go through travelTiles
// or straight to tileMoveDone.
void EscapeEngine::tilePressed(rt::MouseEvent& e) {
    auto* cell = e.currentTargetObject();
    auto* clip = parentClip(cell);
    auto it = clip ? tiles_.find(clip) : tiles_.end();
    if (it == tiles_.end() || !it->second.row) return;
    TilesState& state = it->second;
    const TilesRow& t = state.row->tiles;
    int k = numberOf(e);
    Cells frames = tileFrames(*clip, t);
    if (k < std::max(t.firstCell, 1) || k > t.cells || frames.empty()) return;
    // Kept so that travelTiles can find the cells that changed by comparing the two lists.
    const Cells before = frames;
    auto glow = [&](int place, bool on) {
        if (place < 1) return;
        if (auto* c = clip->clip(numbered(t.prefix, place))) glowTile(*c, t, on);
    };
    int moving = 0;  // the tapped cell of a slide, the picked cell of a swap
    if (t.move == TileMove::Slide) {
        // A cell that cannot slide ends the tap here, before the sound and without a goal test.
        if (!slideIntoGap(frames, t.neighbours, k, t.gapFrame)) return;
        moving = k;
    } else {
        if (state.picked == 0 || state.picked == k || !isNeighbour(t.neighbours, state.picked, k)) {
            glow(state.picked, false);
            // The condition covers both sides of the "or". With cell 2 picked, tapping 2 again
            // gives 0. Tapping a cell 7 that is no neighbour gives 0 with refusedPairClears and 7
            // without. With nothing picked, the tapped cell is picked.
            state.picked = state.picked == k || (state.picked != 0 && t.refusedPairClears) ? 0 : k;
            glow(state.picked, true);
            return;
        }
        // The swap is made in the list alone; the cells on screen still show their old frames
        // until showCells runs.
        std::swap(frames[static_cast<std::size_t>(state.picked)], frames[static_cast<std::size_t>(k)]);
        moving = state.picked;
        state.picked = 0;
    }
    if (!t.moveSound.empty()) playsound(t.moveSound);
    if (t.moveMs > 0) {
        glow(moving, true);
        travelTiles(*clip, state, before, frames);
        return;
    }
    if (t.move == TileMove::Swap) glow(moving, false);
    showCells(*clip, t.prefix, frames);
    tileMoveDone(*clip, state);
}

// The two cells of a move travel to each other's place while the board takes no taps (and,
// with `settleMs`, tween back to full size); that much is only shown. The move itself is a
// rule: when the travel time is up the board of that arming takes its new frames and is
// tested, also if the player has left it meanwhile.
void EscapeEngine::travelTiles(rt::MovieClip& clip, TilesState& state, const Cells& before, const Cells& after) {
    const TilesRow& t = state.row->tiles;
    std::vector<std::shared_ptr<rt::MovieClip>> moved;
    for (std::size_t k = 1; k < before.size() && k < after.size(); ++k)
        if (before[k] != after[k])
            if (auto* cell = clip.clip(numbered(t.prefix, static_cast<int>(k)))) moved.push_back(cell->self<rt::MovieClip>());
    // Two cells showing the same frame leave the lists equal when swapped, so nothing has moved; a
    // missing clip also leaves fewer than two. The move is then finished at once, with no travel.
    if (moved.size() != 2) {
        showCells(clip, t.prefix, after);
        tileMoveDone(clip, state);
        return;
    }
    boardTakesTaps(clip, false);
    auto a = moved[0], b = moved[1];
    const double ax = a->x(), ay = a->y(), bx = b->x(), by = b->y();
    std::weak_ptr<rt::MovieClip> weakA = a, weakB = b;
    // The cells go back to their own places, because a place keeps its cell for good and the move
    // is expressed by the frames alone. The running tweens are stopped first, or they would go on
    // pulling the cells away.
    auto home = [weakA, weakB, ax, ay, bx, by, row = state.row] {
        for (auto [cell, x, y] : {std::tuple{weakA.lock(), ax, ay}, std::tuple{weakB.lock(), bx, by}})
            if (cell) {
                rt::Tween::killTweensOf(cell.get());
                cell->setX(x);
                cell->setY(y);
                glowTile(*cell, row->tiles, false);
            }
    };
    // Makes the callback for the end of a travel. With settleMs 0 it does nothing and the cells
    // keep their scale.
    auto settle = [seconds = t.settleMs / 1000.0](std::weak_ptr<rt::MovieClip> weak) {
        return [weak, seconds] {
            if (auto cell = weak.lock(); cell && seconds > 0)
                rt::Tween::to(cell, seconds, {{"scaleX", 1}, {"scaleY", 1}}, rt::ease::quadOut);
        };
    };
    const double seconds = t.moveMs / 1000.0;
    rt::Tween::to(a, seconds, {{"x", bx}, {"y", by}}, rt::ease::quadOut, settle(weakA));
    rt::Tween::to(b, seconds, {{"x", ax}, {"y", ay}}, rt::ease::quadOut, settle(weakB));
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    // The wait covers travel and settling: moveMs 300 and settleMs 100 give 400 ms, while the
    // settling tween starts after 300. A negative settleMs counts as 0.
    laterRule(t.moveMs + std::max(0.0, double(t.settleMs)), &clip, [this, home, weakClip, after, arming = state.arming] {
        // Runs before the arming test, so the cells return to their places even when this move no
        // longer counts.
        home();
        auto board = weakClip.lock();
        auto it = board ? tiles_.find(board.get()) : tiles_.end();
        // If the board was armed as number 3 at the tap and has since been armed again as 4, it
        // has a new start and the old frames must not overwrite it.
        if (it == tiles_.end() || it->second.arming != arming) return;
        showCells(*board, it->second.row->tiles.prefix, after);
        tileMoveDone(*board, it->second);
    });
}

// After a move: the goal test, at once or after the row's wait, whatever view shows by then
// (what the solve shows plays only where the board still shows).
void EscapeEngine::tileMoveDone(rt::MovieClip& clip, TilesState& state) {
    if (state.row->tiles.checkDelayMs <= 0) {
        // Taps come back before the goal test, which may then disarm the cells; with a wait, both
        // happen when the wait is over.
        boardTakesTaps(clip, true);
        tilesMoved(clip, state);
        return;
    }
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    laterRule(state.row->tiles.checkDelayMs, &clip, [this, weakClip] {
        auto c = weakClip.lock();
        // The entry is looked up again after the wait instead of keeping the reference `state`,
        // which would dangle if the entry were removed meanwhile.
        auto it = c ? tiles_.find(c.get()) : tiles_.end();
        if (it == tiles_.end()) return;
        boardTakesTaps(*c, true);
        tilesMoved(*c, it->second);
    });
}

// The goal disarms the cells; it opens the clip only once the clues were seen.
void EscapeEngine::tilesMoved(rt::MovieClip& clip, TilesState& state) {
    // A shared pointer of its own keeps the row, and with it `t`, alive through solve, whatever
    // happens to the state's entry.
    auto row = state.row;
    const TilesRow& t = row->tiles;
    Cells frames = tileFrames(clip, t);
    if (frames.empty()) return;
    // The row's own test, if it has one, gets the list with the unused entry 0. The goal list
    // counts from 0, so it is compared without it: frames {0, 1, 2, 3} are tested as {1, 2, 3}. A
    // row with neither is not solved by moving.
    bool reached = t.solved ? t.solved(frames) : (!t.goal.empty() && reachesTarget(t.goal, {frames.begin() + 1, frames.end()}));
    if (!reached) return;
    bool seen = allSet(*this, t.clues);
    // With the goal reached but clues unseen, the cells go dead unless keepArmedWithoutClues is
    // set; in both cases no flag is set, so the puzzle stays unsolved.
    if (seen || !t.keepArmedWithoutClues) disarmTiles(clip, t);
    if (!seen) return;
    solve(clip, row->flag, t.solve);
}

}  // namespace engine

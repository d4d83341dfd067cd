// The scripts of Level 3's clips: the dial locks (one of them waits for a tap first), the
// clips opened by one tap, the slot boards and sockets, the ladders, the two-button sequence
// and the ending. Each clip rests on frame 1 until solved and on its last frame after; its
// first-frame script shows the solved state from the flags, its last-frame script switches
// input on and offers what it uncovered.
#include "levels/escape3/escape3.h"
#include "levels/escape3/rules.h"

namespace levels {

using namespace escape3;
using rt::Handler;
namespace ev = rt::events;

namespace {

std::string str(std::string_view s) { return std::string(s); }

// Finds the pick-up row for a picture number, or null when no row has it; the last-frame scripts
// take null as "this clip gives nothing". The pointer leads into kPickups itself, not to a copy.
const escape3::Pickup* pickupOf(int picture) {
    for (auto& p : kPickups)
        if (p.picture == picture) return &p;
    return nullptr;
}

}  // namespace

// Wraps a member script as a frame function holding both the level and the clip weakly, so a call
// after either is gone does nothing, and a clip that stores the function does not keep itself
// alive through it.
std::function<void()> Escape3::on(rt::MovieClip& clip, ClipScript fn) {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    return [weak, weakClip, fn] {
        auto s = weak.lock();
        auto c = weakClip.lock();
        if (s && c) ((*s).*fn)(*c);
    };
}

template <class Row>
std::function<void()> Escape3::on(rt::MovieClip& clip, const Row& row, void (Escape3::*fn)(const Row&, rt::MovieClip&)) {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    // Only the row's address is kept, so the row must outlive the clip's scripts: pass an entry of
    // a lasting table, never a temporary or a local copy.
    const Row* r = &row;
    return [weak, weakClip, r, fn] {
        auto s = weak.lock();
        auto c = weakClip.lock();
        if (s && c) ((*s).*fn)(*r, *c);
    };
}

// ---- dial locks -----------------------------------------------------------------------------

void Escape3::bindLock(const escape3::Lock& lock, rt::MovieClip& clip) {
    if (!lock.tapFirst) {
        bindClip(&clip, on(clip, lock, &Escape3::startLock), on(clip, lock, &Escape3::stopLock));
        return;
    }
    // Frame 1 takes one tap (on every entry, also once open), frame 2 shows the dials.
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    bindClip(
        &clip,
        [weak, weakClip] {
            auto s = weak.lock();
            auto c = weakClip.lock();
            if (!s || !c) return;
            c->stop();
            c->setButtonMode(true);
            c->addEventListener(ev::Click, Handler::member(s.get(), &Escape3::tapToDials));
        },
        on(clip, lock, &Escape3::stopLock));
    // The tap's jump to frame 2 ends up in startLock, so a lock whose flag is already set goes on
    // from there to its last frame instead of arming its dials again.
    clip.addFrameScript(2, on(clip, lock, &Escape3::dialsShown));
}

void Escape3::startLock(const escape3::Lock& lock, rt::MovieClip& clip) {
    clip.stop();
    if (flag(str(lock.flag)))
        clip.gotoAndStop(clip.totalFrames());
    else
        armLock(lock, clip);
}

void Escape3::armLock(const escape3::Lock& lock, rt::MovieClip& clip) {
    // The dial count is taken from the answer's length, so the two cannot disagree: a row with
    // four entries passes 4.
    openLock(&clip, static_cast<int>(lock.answer.size()), str(lock.flag), lock.answer, str(lock.clue), str(kOpenLabel),
             str(kDialPrefix), "Esc_slide");
}

void Escape3::tapToDials(rt::MouseEvent& e) {
    // The current target is the clip the listener hangs on, not a child that was hit inside it.
    auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!clip) return;
    // The listener must go before frame 2 shows: left in place, it would also catch clicks on the
    // dials inside the clip and send it back to frame 2. Every entry to frame 1 adds it anew.
    clip->removeEventListener(ev::Click, Handler::member(this, &Escape3::tapToDials));
    clip->setButtonMode(false);
    clip->gotoAndStop(2);
}

void Escape3::dialsShown(const escape3::Lock& lock, rt::MovieClip& clip) { startLock(lock, clip); }

// Reached both by solving the lock and by startLock's jump on a later visit, so everything here
// has to bear repeating. A reward number without a pick-up row ends the script once input is back
// on.
void Escape3::stopLock(const escape3::Lock& lock, rt::MovieClip& clip) {
    clip.stop();
    enabletrue();
    const escape3::Pickup* reward = pickupOf(lock.reward);
    if (!reward) return;
    // Spent objects are hidden only while the reward is still untaken; once its flag is set, later
    // visits leave them alone.
    if (!flag(str(reward->flag)))
        for (int spent : lock.spent) visiblefalse(spent);
    offer(clip.clip("mc"), reward->picture, str(reward->flag));
}

// ---- clips opened by one tap ---------------------------------------------------------------------

void Escape3::bindOpening(const Opening& row, rt::MovieClip& clip) {
    bindClip(&clip, on(clip, row, &Escape3::startOpening), on(clip, row, &Escape3::stopOpening));
}

// The flag is only read here; its name is handed to Click_Movefun along with the label and sound
// for the tap.
void Escape3::startOpening(const Opening& row, rt::MovieClip& clip) {
    clip.stop();
    if (flag(str(row.flag)))
        clip.gotoAndStop(clip.totalFrames());
    else
        Click_Movefun(&clip, str(row.flag), str(kOpenLabel), "Esc_click");
}

void Escape3::stopOpening(const Opening& row, rt::MovieClip& clip) {
    clip.stop();
    enabletrue();
    if (const escape3::Pickup* reward = pickupOf(row.reward)) offer(clip.clip("mc"), reward->picture, str(reward->flag));
}

// ---- slot boards, sockets and ladders ------------------------------------------------------------

void Escape3::bindSlot(rt::MovieClip& slot, const std::string& useFlag, std::function<void()> atEnd) {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakSlot = slot.self<rt::MovieClip>();
    bindClip(
        &slot,
        [weak, weakSlot, useFlag] {
            auto s = weak.lock();
            auto c = weakSlot.lock();
            if (!s || !c) return;
            c->stop();
            if (s->flag(useFlag)) c->gotoAndStop(c->totalFrames());
        },
        [weak, weakSlot, atEnd] {
            auto s = weak.lock();
            auto c = weakSlot.lock();
            if (!s || !c) return;
            c->stop();
            s->enabletrue();
            // Runs each time the last frame is reached, also through the jump on a later visit, so
            // atEnd must guard itself against repeats. It comes after enabletrue because it may
            // change the room.
            if (atEnd) atEnd();
        });
}

void Escape3::bindBoard(const Board& board, rt::MovieClip* boardClip) {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    for (int k = 1; k <= board.slots; ++k) {
        std::string name = "a" + std::to_string(k);
        // Without a board clip the slots are looked up in the level's art under the same names a1,
        // a2 and so on; a missing one is skipped.
        auto* slot = boardClip ? boardClip->clip(name) : artClip(name);
        if (!slot) continue;
        std::function<void()> atEnd;
        if (k == board.slots && !board.room.empty()) {
            // The last slot takes the player, once, to the room where the ladder comes down;
            // in that room itself the go-to is to the frame shown, which runs nothing.
            std::string room = str(board.room), ladderDown = str(board.ladderFlag);
            atEnd = [weak, room, ladderDown] {
                if (auto s = weak.lock(); s && !s->flag(ladderDown)) s->show(room);
            };
        }
        // Slots take consecutive flags from firstFlag on: if that were 5, slot a3 would use
        // "i7_hit" (5 + 3 - 1).
        bindSlot(*slot, "i" + std::to_string(board.firstFlag + k - 1) + "_hit", atEnd);
    }
    if (boardClip && board.view == "zoom4")
        if (auto* code = boardClip->clip("B1")) bindSlot(*code, "i3_hit");
}

void Escape3::bindSocket(const Socket& socket, rt::MovieClip& clip) {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    const Socket* row = &socket;
    bindSlot(clip, str(socket.flag), [weak, weakClip, row] {
        auto s = weak.lock();
        auto c = weakClip.lock();
        if (s && c) s->stopSocket(*row, *c);
    });
}

void Escape3::stopSocket(const Socket& socket, rt::MovieClip& clip) {
    if (const escape3::Pickup* reward = pickupOf(socket.reward)) offer(clip.clip("mc"), reward->picture, str(reward->flag));
}

// Two flags drive a ladder: boardFlag sends it to its last frame, and reaching that frame sets the
// ladder's own flag. For a board whose ladderFlag names that same flag, this is what stops its
// last slot from changing the room again.
void Escape3::bindLadder(const Ladder& ladder, rt::MovieClip& clip) {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    std::string boardFlag = str(ladder.boardFlag), down = str(ladder.flag);
    bindClip(
        &clip,
        [weak, weakClip, boardFlag] {
            auto s = weak.lock();
            auto c = weakClip.lock();
            if (!s || !c) return;
            c->stop();
            if (s->flag(boardFlag)) c->gotoAndStop(c->totalFrames());
        },
        [weak, weakClip, down] {
            auto s = weak.lock();
            auto c = weakClip.lock();
            if (!s || !c) return;
            c->stop();
            s->enabletrue();
            if (!s->flag(down)) s->setFlag(down);
        });
}

// ---- the two-button sequence ------------------------------------------------------------------

void Escape3::startm4zm30(rt::MovieClip& seq) {
    seq.stop();
    if (flag("puzzlesolved21")) {
        seq.gotoAndStop(seq.totalFrames());
        return;
    }
    // A half-entered sequence does not survive leaving the view: each unsolved entry starts from
    // nothing.
    m4zm30stz3.clear();
    for (const char* name : {"n1", "n2"})
        if (auto* b = seq.clip(name)) {
            b->setButtonMode(true);
            b->addEventListener(ev::Click, Handler::member(this, &Escape3::m4zm30z3fun));
        }
}

void Escape3::m4zm30z3fun(rt::MouseEvent& e) {
    auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* seq = button ? dynamic_cast<rt::MovieClip*>(button->parent()) : nullptr;
    if (!seq) return;
    // The press is recorded first, whatever the clue flag says. Completing the sequence without
    // "clue7_saw" therefore solves nothing and leaves both buttons listening.
    if (sequencePress(m4zm30stz3, button->name()) != SequenceStep::Complete || !flag("clue7_saw")) return;
    // Both buttons are disarmed before the delay starts, so taps during the wait cannot complete
    // the sequence a second time.
    for (const char* name : {"n1", "n2"})
        if (auto* b = seq->clip(name)) {
            b->setButtonMode(false);
            b->removeEventListener(ev::Click, Handler::member(this, &Escape3::m4zm30z3fun));
        }
    setFlag("puzzlesolved21");
    // Tied to this view: leaving it first drops the step, and the stored flag opens the clip
    // at the next visit.
    std::weak_ptr<Escape3> weak = self<Escape3>();
    std::weak_ptr<rt::MovieClip> weakSeq = seq->self<rt::MovieClip>();
    later(kSequencePlayDelayMs, seq, [weak, weakSeq] {
        auto s = weak.lock();
        auto c = weakSeq.lock();
        if (!s || !c) return;
        // Input goes off only when the clip really starts to play; stopm4zm30 on the last frame
        // turns it on again.
        s->enablefalse();
        c->gotoAndPlay(2);
    });
}

void Escape3::stopm4zm30(rt::MovieClip& seq) {
    seq.stop();
    enabletrue();
    offer(seq.clip("mc"), 11, "symbol7_taken");
}

// ---- the ending ----------------------------------------------------------------------------------

void Escape3::startm6zm39(rt::MovieClip& clip) {
    if (flag("puzzlesolved26")) {
        clip.gotoAndStop(clip.totalFrames());
        return;
    }
    clip.gotoAndPlay(2);
    enablefalse();
}

void Escape3::stopm6zm39(rt::MovieClip& clip) {
    clip.stop();
    // The flag is set before the room changes because startboy reads it on the boy's first frame
    // and leaves him standing there while it is unset.
    setFlag("puzzlesolved26");
    show("main6");
}

// The boy's clip waits on frame 1 until the way out is open; its last frame then ends the level
// through stopboy.
void Escape3::startboy(rt::MovieClip& boy) {
    boy.stop();
    if (flag("puzzlesolved26")) boy.gotoAndPlay(2);
}

void Escape3::stopboy(rt::MovieClip& boy) {
    boy.stop();
    finishLevel();
}

}  // namespace levels

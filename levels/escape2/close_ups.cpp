// Close-ups and inner views: the common scripts of puzzle clips (stopped on frame 1, or on
// their last frame once their flag is set; armed while it is clear; the last frame offers
// what the clip uncovered), the three object boards and the torch assembly of `iner3`.
#include "levels/escape2/escape2.h"
#include "levels/escape2/tables.h"

namespace levels {

using namespace escape2;
using rt::Handler;
namespace ev = rt::events;

namespace {

const PuzzleClip* rowOf(const std::string& clipName) {
    for (const auto& row : Escape2::puzzleClips())
        if (row.clip == clipName) return &row;
    return nullptr;
}

}  // namespace

void Escape2::showView(const ViewRow& row) {
    if (!row.clue.empty()) setFlag(row.clue);
    if (!row.loose.child.empty()) offer(artClip(row.loose.child), row.loose.picture, row.loose.taken);
    for (const auto& name : row.clips) bindPuzzle(name);
}

// The clip's scripts act on the instance they were bound to, so a room copy and its
// close-up each run on their own clip.
void Escape2::bindPuzzle(const std::string& clipName) {
    const PuzzleClip* row = rowOf(clipName);
    auto* clip = artClip(clipName);
    if (!row || !clip) return;
    std::weak_ptr<Escape2> weak = self<Escape2>();
    std::weak_ptr<rt::MovieClip> weakClip = clip->self<rt::MovieClip>();
    auto step = [weak, weakClip, row](void (Escape2::*fn)(const PuzzleClip&, rt::MovieClip&)) {
        return [weak, weakClip, row, fn] {
            auto s = weak.lock();
            auto c = weakClip.lock();
            if (s && c) ((*s).*fn)(*row, *c);
        };
    };
    bindClip(clip, step(&Escape2::startClip), step(&Escape2::stopClip));
}

void Escape2::startClip(const PuzzleClip& row, rt::MovieClip& clip) {
    if (row.inputOnFirst) enabletrue();
    clip.stop();
    if (flag(row.flag)) {
        clip.gotoAndStop(clip.totalFrames());
    } else {
        switch (row.opens) {
            case Opens::Nothing:
                break;
            case Opens::ClickToOpen:
                Click_Movefun(&clip, row.flag, "a1", "Esc_slide");
                break;
            case Opens::Lock:
                openLock(&clip, static_cast<int>(row.answer.size()), row.flag, row.answer, row.clue, "a1", "q",
                         "Esc_slide");
                break;
            case Opens::Board:
                armBoard(row, clip);
                break;
            case Opens::Own:
                if (row.arm) (this->*row.arm)(clip);
                break;
        }
    }
    if (row.afterStart) (this->*row.afterStart)(clip);
}

void Escape2::stopClip(const PuzzleClip& row, rt::MovieClip& clip) {
    enabletrue();
    clip.stop();
    if (row.spentFirst) visiblefalse(row.spentFirst);
    offerReward(clip, row.reward);
    if (!row.door.empty())
        if (auto* door = clip.find(row.door)) door->setButtonMode(true);
    if (row.afterStop) (this->*row.afterStop)(clip);
}

void Escape2::offerReward(rt::MovieClip& clip, const Reward& reward) {
    if (reward.child.empty()) return;
    offer(clip.clip(reward.child), reward.picture, reward.taken);
}

void Escape2::rerunStop(const std::string& clipName) {
    const PuzzleClip* row = rowOf(clipName);
    auto* clip = artClip(clipName);
    if (row && clip && clip->currentFrame() == clip->totalFrames()) stopClip(*row, *clip);
}

// A board's slots show the objects already placed; the drops play the others (uses).
void Escape2::armBoard(const PuzzleClip& row, rt::MovieClip& board) {
    for (int k = 1; k <= row.slots; ++k) {
        auto* slot = board.clip("i" + std::to_string(k));
        if (!slot) continue;
        std::weak_ptr<Escape2> weak = self<Escape2>();
        std::weak_ptr<rt::MovieClip> weakSlot = slot->self<rt::MovieClip>();
        std::string slotFlag = row.slotFlagPrefix + std::to_string(k);
        bindClip(
            slot,
            [weak, weakSlot, slotFlag] {
                auto s = weak.lock();
                auto c = weakSlot.lock();
                if (!s || !c) return;
                c->stop();
                if (s->flag(slotFlag)) c->gotoAndStop(c->totalFrames());
            },
            [weak, weakSlot] {
                auto s = weak.lock();
                auto c = weakSlot.lock();
                if (!s || !c) return;
                s->enabletrue();
                c->stop();
            });
    }
}

// ---- inner views -----------------------------------------------------------------------------

// The book and the thrown switch together are the clue of the exit lock.
void Escape2::clueSeen() {
    if (flag("puzzlesolved26") && flag("puzzlesolved29")) setFlag("puzzlesolved43");
}

void Escape2::stopBook(rt::MovieClip&) { clueSeen(); }

rt::MovieClip* Escape2::torch2() const { return artClip("torch2"); }

// The torch is built in stages, each a label of `torch2`: a tap opens it, the bulb goes in,
// a tap closes the bulb cap, then the two batteries; the last stage offers the working torch.
void Escape2::iner3Handler() {
    auto* torch = torch2();
    if (!torch) return;
    void (Escape2::*stages[])() = {&Escape2::starta1, &Escape2::starta2, &Escape2::starta3,
                                   &Escape2::starta4, &Escape2::starta5, &Escape2::starta6};
    std::weak_ptr<Escape2> weak = self<Escape2>();
    for (const auto& [frame, label] : torch->labels()) {
        for (int k = 1; k <= 6; ++k) {
            if (label != "a" + std::to_string(k)) continue;
            auto fn = stages[k - 1];
            torch->addFrameScript(frame, [weak, fn] {
                if (auto s = weak.lock()) ((*s).*fn)();
            });
        }
    }
}

void Escape2::starta1() {
    auto* torch = torch2();
    if (!torch) return;
    torch->stop();
    if (flag("puzzlesolved31")) {
        torch->gotoAndStop("a2");
        return;
    }
    torch->setButtonMode(true);
    torch->addEventListener(ev::Click, Handler::member(this, &Escape2::mvfun));
}

void Escape2::mvfun(rt::MouseEvent& e) {
    auto* torch = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!torch) return;
    torch->removeEventListener(ev::Click, Handler::member(this, &Escape2::mvfun));
    torch->setButtonMode(false);
    setFlag("puzzlesolved31");
    torch->gotoAndPlay(2);
}

void Escape2::starta2() {
    auto* torch = torch2();
    if (!torch) return;
    enabletrue();
    torch->stop();
    if (flag("lamp_hit")) torch->gotoAndStop("a3");
}

void Escape2::starta3() {
    auto* torch = torch2();
    if (!torch) return;
    enabletrue();
    torch->stop();
    if (flag("puzzlesolved32")) {
        torch->gotoAndStop("a4");
        return;
    }
    if (auto* cap = torch->find("k1")) {
        cap->setButtonMode(true);
        cap->addEventListener(ev::Click, Handler::member(this, &Escape2::mvfun1));
    }
}

void Escape2::mvfun1(rt::MouseEvent& e) {
    if (auto* cap = e.currentTargetObject()) {
        cap->removeEventListener(ev::Click, Handler::member(this, &Escape2::mvfun1));
        cap->setButtonMode(false);
    }
    setFlag("puzzlesolved32");
    if (auto* torch = torch2()) torch->gotoAndPlay("a2");
}

void Escape2::starta4() {
    auto* torch = torch2();
    if (!torch) return;
    enabletrue();
    torch->stop();
    if (flag("battery_hit1")) torch->gotoAndStop("a5");
}

void Escape2::starta5() {
    auto* torch = torch2();
    if (!torch) return;
    enabletrue();
    torch->stop();
    if (flag("battery_hit2")) torch->gotoAndStop("a6");
}

void Escape2::starta6() {
    auto* torch = torch2();
    if (!torch) return;
    enabletrue();
    torch->stop();
    offer(torch->clip("torch3"), pictures::workingTorch, "torch3");
}

}  // namespace levels

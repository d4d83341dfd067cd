// The views and the common scripts of their clips: stopped on frame 1, or on their last frame
// once their flag is set; armed while it is clear (a tap, a lock, a set of sub-clips); the
// last frame switches input on and offers what the clip uncovered. Also the knob box and
// the exit, whose frames carry steps of their own.
#include "levels/escape4/escape4.h"
#include "levels/escape4/tables.h"

namespace levels {

using namespace escape4;

namespace {

const PuzzleClip* rowOf(const std::string& clipName) {
    for (const auto& row : Escape4::puzzleClips())
        if (row.clip == clipName) return &row;
    return nullptr;
}

bool allSet(const engine::EscapeEngine& level, const std::vector<std::string>& flags) {
    for (auto& f : flags)
        if (!level.flag(f)) return false;
    return true;
}

}  // namespace

void Escape4::showView(const ViewRow& row) {
    if (!row.clue.empty()) setFlag(row.clue);
    if (!row.offers.clip.empty()) offer(artClip(row.offers.clip), row.offers.picture, row.offers.taken);
    for (const auto& loose : row.hides)
        if (auto* c = artClip(loose.clip); c && flag(loose.taken)) c->setVisible(false);
    for (const auto& name : row.clips) bindPuzzle(name);
}

// The scripts act on the instance they were bound to, so a room copy and its close-up each
// run on their own clip.
void Escape4::bindPuzzle(const std::string& clipName) {
    const PuzzleClip* row = rowOf(clipName);
    auto* clip = artClip(clipName);
    if (!row || !clip) return;
    clip->stop();
    if (row->opens == Opens::Own) {
        (this->*row->bind)(*clip);
        return;
    }
    std::weak_ptr<Escape4> weak = self<Escape4>();
    std::weak_ptr<rt::MovieClip> weakClip = clip->self<rt::MovieClip>();
    auto step = [weak, weakClip, row](void (Escape4::*fn)(const PuzzleClip&, rt::MovieClip&)) {
        return [weak, weakClip, row, fn] {
            auto s = weak.lock();
            auto c = weakClip.lock();
            if (s && c) ((*s).*fn)(*row, *c);
        };
    };
    bindClip(clip, step(&Escape4::startClip), step(&Escape4::stopClip));
}

void Escape4::startClip(const PuzzleClip& row, rt::MovieClip& clip) {
    clip.stop();
    if (flag(row.flag)) {
        clip.gotoAndStop(clip.totalFrames());
        return;
    }
    switch (row.opens) {
        case Opens::Nothing:
        case Opens::Own:
            break;
        case Opens::ClickToOpen:
            Click_Movefun(&clip, row.flag, "a1", "Esc_click");
            break;
        case Opens::Lock: {
            if (!row.clueFrom.empty() && allSet(*this, row.clueFrom)) setFlag(row.clue);
            const auto& answer = row.lock->answer;
            openLock(&clip, static_cast<int>(answer.size()), row.flag, answer, row.clue, "a1", "n", "Esc_slide");
            break;
        }
        case Opens::Set:
            armSet(row, clip);
            break;
    }
}

void Escape4::stopClip(const PuzzleClip& row, rt::MovieClip& clip) {
    clip.stop();
    enabletrue();
    if (row.picture) offer(clip.clip("oc"), row.picture, row.taken);
    if (row.knife) knifeRule();
}

// Each sub-clip shows its object once placed; the drops play the others (uses).
void Escape4::armSet(const PuzzleClip& row, rt::MovieClip& clip) {
    for (std::size_t k = 0; k < row.subFlags.size(); ++k) {
        auto* sub = clip.clip("n" + std::to_string(k + 1));
        if (!sub) continue;
        std::weak_ptr<Escape4> weak = self<Escape4>();
        std::weak_ptr<rt::MovieClip> weakSub = sub->self<rt::MovieClip>();
        std::string subFlag = row.subFlags[k];
        bindClip(
            sub,
            [weak, weakSub, subFlag] {
                auto s = weak.lock();
                auto c = weakSub.lock();
                if (!s || !c) return;
                c->stop();
                s->enabletrue();
                if (s->flag(subFlag)) c->gotoAndStop(c->totalFrames());
            },
            [weak, weakSub] {
                auto s = weak.lock();
                auto c = weakSub.lock();
                if (!s || !c) return;
                c->stop();
                s->enabletrue();
            });
    }
}

// After one cut the knife comes back to its slot; after both it is gone.
void Escape4::knifeRule() {
    if (checkvariables(2, "knife_hit"))
        visiblefalse(pictures::knife);
    else
        visibletrue(pictures::knife);
}

// ---- the knob box and the exit -------------------------------------------------------------------

void Escape4::onFrame(rt::MovieClip& clip, int frame, std::function<void(Escape4&, rt::MovieClip&)> step) {
    std::weak_ptr<Escape4> weak = self<Escape4>();
    std::weak_ptr<rt::MovieClip> weakClip = clip.self<rt::MovieClip>();
    clip.addFrameScript(frame, [weak, weakClip, step = std::move(step)] {
        auto s = weak.lock();
        auto c = weakClip.lock();
        if (s && c) step(*s, *c);
    });
}

// Frame 1 closed; the knob plays it to frame 9, where it waits for the ball board; the last
// frame shows the key, which is taken on the board itself.
void Escape4::bindKnobBox(rt::MovieClip& box) {
    onFrame(box, 1, [](Escape4& s, rt::MovieClip& c) {
        c.stop();
        if (s.flag("knob_hit1")) c.gotoAndStop(kKnobBoxWaitFrame);
    });
    onFrame(box, kKnobBoxWaitFrame, [](Escape4& s, rt::MovieClip& c) {
        c.stop();
        s.enabletrue();
        if (s.flag("puzzlesolved8")) c.gotoAndStop(c.totalFrames());
    });
    onFrame(box, box.totalFrames(), [](Escape4& s, rt::MovieClip& c) {
        c.stop();
        s.enabletrue();
        if (auto* key = c.clip("oc"); key && s.flag("key_taken2")) key->setVisible(false);
    });
}

// The exit key plays the door open; its last frame ends the level.
void Escape4::bindExit(rt::MovieClip& exit) {
    onFrame(exit, 1, [](Escape4& s, rt::MovieClip& c) {
        c.stop();
        if (s.flag("key_hitv")) c.gotoAndPlay(2);
    });
    onFrame(exit, exit.totalFrames(), [](Escape4& s, rt::MovieClip& c) {
        c.stop();
        if (s.flag("key_hitv")) s.finishLevel();
    });
}

}  // namespace levels

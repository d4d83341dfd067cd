// Dragging an object out of the bar and using it: the press on a slot (examine or drag),
// the release that tests the level's table of uses, sets of objects and the set test.
#include "engine/escape_engine.h"

#include <charconv>

#include "platform/runtime/runtime.h"

namespace engine {

namespace {

int slotNumberOf(const rt::MovieClip& s) {
    const std::string& name = s.name();
    int n = 0;
    if (name.size() < 2) return 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    return ec == std::errc() && p == name.data() + name.size() ? n : 0;
}

}  // namespace

void EscapeEngine::downFun(rt::MouseEvent& e) {
    if (clicked) return;
    auto* s = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!s) return;
    setText("txtObject", objectName(s->currentFrame()));
    globalMc = s->self<rt::MovieClip>();
    clicked = true;
    lastobj1 = std::to_string(slotNumberOf(*s));
    if (auto* p = s->parent()) p->setChildIndex(s, p->numChildren() - 1);
    examineOnTap_.clear();
    auto inner = examinable.find(s->field("strName").toText());
    if (inner != examinable.end()) {
        if (isInnerView(currentView())) return;  // no drag and no view change in an inner view
        // The inner view opens when the press ends as a tap; dragged away, the object only
        // goes home again.
        examineOnTap_ = inner->second;
    }
    s->startDrag();
}

// Any release, wherever the pointer is: the stage hears them all.
void EscapeEngine::upFun(rt::MouseEvent& e) {
    setText("txtObject", "");
    if (!clicked) return;
    auto s = globalMc.lock();
    clicked = false;
    if (!s) return;
    s->stopDrag();
    int n = slotNumberOf(*s);
    std::string examine = std::move(examineOnTap_);
    examineOnTap_.clear();
    if (!examine.empty() && releasedOnItsPlace(*s, n, e)) {
        slotHome(*s, n);
        openInnerView(*s, examine);
        return;
    }
    useObject(*s, s->field("strName").toText(), n);
    slotHome(*s, n);
}

void EscapeEngine::slotHome(rt::MovieClip& s, int n) {
    if (n < 1 || n >= static_cast<int>(posXarray.size())) return;
    s.setX(posXarray[static_cast<std::size_t>(n)]);
    s.setY(posYarray[static_cast<std::size_t>(n)]);
}

// A press ends as a tap when it is released over the slot's own place in the bar.
bool EscapeEngine::releasedOnItsPlace(const rt::MovieClip& s, int n, const rt::MouseEvent& e) const {
    auto* parent = s.parent();
    if (!parent || n < 1 || n >= static_cast<int>(posXarray.size())) return true;
    rt::Rect own = s.bounds(parent);
    own.x += posXarray[static_cast<std::size_t>(n)] - s.x();
    own.y += posYarray[static_cast<std::size_t>(n)] - s.y();
    rt::Point at = parent->globalToLocal({e.stageX, e.stageY});
    return own.contains(at.x, at.y);
}

// The pointer left the stage. A drag whose button is still down goes on (its release ends
// it wherever it happens); one whose release was lost with the pointer ends here, and the
// object goes home untested.
void EscapeEngine::upFun1(rt::Event&) {
    if (!clicked) return;
    auto* r = rt::Runtime::current();
    if (r && r->pointerIsDown()) return;
    auto s = globalMc.lock();
    clicked = false;
    examineOnTap_.clear();
    if (!s) return;
    s->stopDrag();
    slotHome(*s, slotNumberOf(*s));
}

void EscapeEngine::dragClip(rt::MovieClip* clip, std::optional<rt::Rect> bounds, bool lockCenter,
                            std::function<void()> onRelease) {
    endDrag();
    if (!clip) return;
    ownDrag_ = clip->self<rt::MovieClip>();
    ownDragEnd_ = std::move(onRelease);
    clip->startDrag(lockCenter, bounds);
    if (auto* st = inputStage()) st->addEventListener(rt::events::MouseUp, rt::Handler::member(this, &EscapeEngine::ownDragReleased));
}

void EscapeEngine::ownDragReleased(rt::MouseEvent&) { endDrag(); }

void EscapeEngine::endDrag() {
    auto clip = ownDrag_.lock();
    ownDrag_.reset();
    if (auto* st = inputStage()) st->removeEventListener(rt::events::MouseUp, rt::Handler::member(this, &EscapeEngine::ownDragReleased));
    if (!clip) return;
    clip->stopDrag();
    auto done = std::move(ownDragEnd_);
    ownDragEnd_ = nullptr;
    if (done) done();
}

bool EscapeEngine::useObject(rt::MovieClip& slotClip, const std::string& objectName, int slotNumber) {
    bool fired = false;
    std::set<std::string> chainsDone;
    for (const auto& row : uses) {
        if (!row.chain.empty() && chainsDone.count(row.chain)) continue;
        if (!rowMatches(row, slotClip, objectName)) continue;
        if (!row.chain.empty()) chainsDone.insert(row.chain);
        fireRow(row, slotClip, slotNumber);
        fired = true;
    }
    return fired;
}

bool EscapeEngine::rowMatches(const UseRow& row, rt::MovieClip& slotClip, const std::string& objectName) const {
    if (currentView() != row.view || flag(row.flag)) return false;
    if (std::find(row.objects.begin(), row.objects.end(), objectName) == row.objects.end()) return false;
    for (auto& f : row.needs)
        if (!flag(f)) return false;
    auto* target = artClip(row.target);
    if (!target) return false;
    auto* standing = row.state.clip.empty() ? target : target->clip(row.state.clip);
    if (!standing) return false;
    if (row.state.label.empty() ? standing->currentFrame() != row.state.frame
                                : standing->currentLabel() != row.state.label)
        return false;
    rt::DisplayObject* hit = row.hitArea.empty() ? target : target->find(row.hitArea);
    return hit && hit->hitTestObject(slotClip);
}

void EscapeEngine::spendSlot(rt::MovieClip& slotClip, int slotNumber) {
    slotClip.setVisible(false);
    if (slotNumber >= 1 && slotNumber <= kSlots) placed[static_cast<std::size_t>(slotNumber)] = false;
    rearrange();
}

void EscapeEngine::fireRow(const UseRow& row, rt::MovieClip& slotClip, int slotNumber) {
    if (row.consume) {
        slotClip.setVisible(false);
        if (slotNumber >= 1 && slotNumber <= kSlots) placed[static_cast<std::size_t>(slotNumber)] = false;
    } else if (row.hideKept) {
        slotClip.setVisible(false);
    }
    setFlag(row.flag);
    if (row.inputOff) enablefalse();
    playsound(row.sound);
    if (auto* target = artClip(row.target)) {
        for (auto& a : row.actions) {
            auto* c = a.clip.empty() ? target : target->clip(a.clip);
            if (!c) continue;
            if (!a.label.empty()) a.play ? c->gotoAndPlay(a.label) : c->gotoAndStop(a.label);
            else a.play ? c->gotoAndPlay(a.frame) : c->gotoAndStop(a.frame);
        }
    }
    if (row.consume) rearrange();
    if (row.then) row.then(*this);
    if (row.set.empty()) return;
    for (auto& set : useSets)
        if (set.name == row.set) completeSet(set);
}

void EscapeEngine::completeSet(const UseSet& set) {
    bool complete = set.flags.empty() ? checkvariables(set.count, set.prefix) : true;
    for (auto& f : set.flags)
        if (!flag(f)) complete = false;
    if (!complete) return;
    setFlag(set.solvedFlag);
    if (set.inputOff) enablefalse();
    playsound(set.sound);
    auto* target = artClip(set.target);
    if (!target) {
        if (set.inputOff) enabletrue();  // nothing to play, so nothing would switch input on again
        return;
    }
    int from = set.playFrom;
    std::weak_ptr<rt::MovieClip> weakTarget = target->self<rt::MovieClip>();
    bool offAtPlay = !set.inputOff && set.inputOffAtPlay;
    later(set.delayMs, target, [this, weakTarget, from, offAtPlay] {
        auto t = weakTarget.lock();
        if (!t) return;
        if (offAtPlay) enablefalse();
        t->gotoAndPlay(from);
    });
}

bool EscapeEngine::checkvariables(int count, const std::string& prefix) const {
    if (count < 1) return false;
    for (int k = 1; k <= count; ++k)
        if (!flag(prefix + std::to_string(k))) return false;
    return true;
}

}  // namespace engine

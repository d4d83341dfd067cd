// The inventory bar: offering objects for pick-up, the two-leg flight into the first free
// slot, the bookkeeping of taken slots, closing gaps, the slot records in the store object,
// rebuilding the bar at the start of play, the object name and the scroll bar.
#include "engine/escape_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/play_time.h"
#include "engine/scroll_bar.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/tween.h"
#include "platform/storage/stored_value.h"

namespace engine {

using rt::Handler;
namespace ev = rt::events;

namespace {
std::string objectKey(int pictureFrame) { return "i" + std::to_string(pictureFrame); }
std::string recordKey(int slot) { return "inven" + std::to_string(slot); }
}  // namespace

// ---- slots -----------------------------------------------------------------------------

rt::MovieClip* EscapeEngine::strip() const { return artClip("mcContent.mcContainer"); }

rt::MovieClip* EscapeEngine::slot(int n) const {
    auto* s = strip();
    return s && n >= 1 && n <= kSlots ? s->clip("i" + std::to_string(n)) : nullptr;
}

std::string EscapeEngine::objectName(int pictureFrame) const {
    if (pictureFrame < 0 || pictureFrame >= static_cast<int>(strInventoryObject.size())) return "";
    return strInventoryObject[static_cast<std::size_t>(pictureFrame)];
}

int EscapeEngine::slotOfFrame(int pictureFrame) const {
    for (int n = 1; n <= kSlots; ++n)
        if (auto* s = slot(n); s && s->currentFrame() == pictureFrame) return n;
    return 0;
}

int EscapeEngine::checkEmpyplace() const {
    int count = inventaryitemcount > 0 ? std::min(inventaryitemcount, kSlots) : kSlots;
    for (int n = 1; n <= count; ++n)
        if (!placed[static_cast<std::size_t>(n)]) return n;
    return 0;
}

// ---- offering and taking -----------------------------------------------------------------

// Every armed clip keeps its own object and flag, whichever channel armed it and however
// many are armed at once.
void EscapeEngine::arm(rt::MovieClip* clip) {
    clip->setButtonMode(true);
    clip->addEventListener(ev::Click, Handler::member(this, &EscapeEngine::object_takenfunfalse));
}

void EscapeEngine::disarm(rt::MovieClip& clip) {
    if (!pickups_.erase(&clip)) return;
    clip.removeEventListener(ev::Click, Handler::member(this, &EscapeEngine::object_takenfunfalse));
    clip.setButtonMode(false);
}

// The one place an object is offered: a taken object is drawn hidden and never armed, so no
// view, copy or script can offer it twice.
void EscapeEngine::object_takenfun(rt::MovieClip* clip, int pictureFrame, const std::string& flagName) {
    if (!clip) return;
    forgetExpired(pickups_);
    if (!flagName.empty() && flag(flagName)) {
        disarm(*clip);
        clip->setVisible(false);
        return;
    }
    pickups_[clip] = {clip->self<rt::MovieClip>(), pictureFrame, flagName};
    arm(clip);
}

void EscapeEngine::object_takenfun2(rt::MovieClip* c, int f, const std::string& g) { object_takenfun(c, f, g); }
void EscapeEngine::object_takenfun3(rt::MovieClip* c, int f, const std::string& g) { object_takenfun(c, f, g); }
void EscapeEngine::object_takenfun4(rt::MovieClip* c, int f, const std::string& g) { object_takenfun(c, f, g); }

void EscapeEngine::offer(rt::MovieClip* clip, int pictureFrame, const std::string& flagName) {
    object_takenfun(clip, pictureFrame, flagName);
}

bool EscapeEngine::pickupArmed(const rt::MovieClip* clip) const { return pickups_.count(clip) > 0; }

void EscapeEngine::object_takenfunfalse(rt::MouseEvent& e) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTargetObject())) takePickup(*clip);
}

void EscapeEngine::takePickup(rt::MovieClip& clip) {
    auto it = pickups_.find(&clip);
    if (it == pickups_.end() || flight_.active) return;
    Pickup p = it->second;
    // Taken meanwhile through another copy of the object: it is gone from here too.
    if (!p.flag.empty() && flag(p.flag)) {
        disarm(clip);
        clip.setVisible(false);
        return;
    }
    // A full bar refuses before anything moves: the object stays offered, input stays on.
    if (flightSlot(p.frame) == 0) {
        rt::trace::line("level " + std::to_string(levelNumber_) + ": bar full, pick-up refused");
        return;
    }
    playsound("Esc_itemcollect");
    clip.setVisible(false);
    if (!clickFunction(p.frame, p.flag)) {
        clip.setVisible(true);
        return;
    }
    flight_.source = clip.self<rt::MovieClip>();
    disarm(clip);
}

// ---- the flight --------------------------------------------------------------------------

int EscapeEngine::flightSlot(int pictureFrame) const {
    if (stack && pictureFrame == stack->frame)
        if (int s = stack->slotNumber()) return s;
    return checkEmpyplace();
}

void EscapeEngine::keepTween(const std::shared_ptr<rt::Tween>& t) {
    if (t && t->active()) flight_.tweens.push_back(t);
}

bool EscapeEngine::clickFunction(int pictureFrame, const std::string& flagName) {
    if (!gameMc || flight_.active) return false;
    int target = flightSlot(pictureFrame);
    if (target == 0) return false;
    enablefalse();
    flight_ = Flight{};
    flight_.active = true;
    flight_.frame = pictureFrame;
    flight_.flag = flagName;
    if (auto* c = artClip(playRules.flightClip)) flightClip_ = c->self<rt::MovieClip>();
    if (!flightClip_) {
        OncompleteFunction(target, pictureFrame, flagName);  // no flight clip: land at once
        return true;
    }
    flightClip_->gotoAndStop(pictureFrame);
    rt::Point p = gameMc->globalToLocal(rt::Runtime::current() ? rt::Runtime::current()->pointer() : rt::Point{});
    flightClip_->setX(p.x);
    flightClip_->setY(p.y);
    gameMc->addChild(flightClip_);
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    keepTween(rt::Tween::to(flightClip_, 0.8, {{"x", 400}, {"y", 250}, {"scaleX", 5}, {"scaleY", 5}}, rt::ease::quadOut,
                            [weak, target, pictureFrame, flagName] {
                                if (auto self = weak.lock()) self->tweenOncompleteFunction(target, pictureFrame, flagName);
                            }));
    return true;
}

void EscapeEngine::tweenOncompleteFunction(int, int pictureFrame, const std::string& flagName) {
    int target = flightSlot(pictureFrame);  // chosen again: a timer may have freed a slot
    auto* s = slot(target);
    if (!flightClip_ || !s || !s->parent()) {
        if (target && !s) {
            OncompleteFunction(target, pictureFrame, flagName);
            return;
        }
        endFlight(false);
        return;
    }
    flightClip_->gotoAndStop(pictureFrame);
    gameMc->addChild(flightClip_);
    rt::Point onStage = s->parent()->localToGlobal({s->x(), s->y() - 23});
    rt::Point p = gameMc->globalToLocal(onStage);
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    keepTween(rt::Tween::to(flightClip_, 0.8, {{"x", p.x}, {"y", p.y}, {"scaleX", 0.5}, {"scaleY", 0.5}},
                            rt::ease::quadOut, [weak, target, pictureFrame, flagName] {
                                if (auto self = weak.lock()) self->OncompleteFunction(target, pictureFrame, flagName);
                            }));
}

void EscapeEngine::OncompleteFunction(int s, int pictureFrame, const std::string& flagName) {
    if (s < 1 || s > kSlots) {
        endFlight(false);
        return;
    }
    placed[static_cast<std::size_t>(s)] = true;
    auto* sc = slot(s);
    store(recordKey(s), amf3::makeArray({true, true, pictureFrame, objectKey(pictureFrame)}));
    setFlag(flagName);
    if (sc) {
        sc->setVisible(true);
        sc->gotoAndStop(pictureFrame);
        sc->setField("strName", objectKey(pictureFrame));
    }
    if (flightClip_ && flightClip_->parent()) flightClip_->parent()->removeChild(flightClip_.get());
    store("saved", "saved");
    onLanded(s, pictureFrame, flagName);
    flight_.active = false;
    flight_.source.reset();
    if (!sc) {
        OncompleteFunction1();
        return;
    }
    sc->setScaleX(0);
    sc->setScaleY(0);
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    keepTween(rt::Tween::to(sc->self<rt::MovieClip>(), 0.2, {{"scaleX", 1}, {"scaleY", 1}}, rt::ease::quadOut, [weak] {
        if (auto self = weak.lock()) self->OncompleteFunction1();
    }));
}

void EscapeEngine::OncompleteFunction1() {
    flight_.tweens.clear();
    enabletrue();
}

// A flight that cannot go on: everything it moved is put back and input comes on again.
void EscapeEngine::endFlight(bool landed) {
    for (auto& w : flight_.tweens)
        if (auto t = w.lock()) t->kill();
    flight_.tweens.clear();
    if (flight_.active && !landed) {
        if (flightClip_ && flightClip_->parent()) flightClip_->parent()->removeChild(flightClip_.get());
        if (auto src = flight_.source.lock()) {
            src->setVisible(true);
            object_takenfun(src.get(), flight_.frame, flight_.flag);
        }
    }
    // A pop-in cut short leaves no slot shrunk.
    for (int n = 1; n <= kSlots; ++n) {
        auto* s = slot(n);
        if (!s || s->scaleX() == 1) continue;
        s->setScaleX(1);
        s->setScaleY(1);
    }
    flight_ = Flight{};
    enabletrue();
}

// ---- the stacking counter ----------------------------------------------------------------

void EscapeEngine::onLanded(int s, int pictureFrame, const std::string&) {
    if (!stack || pictureFrame != stack->frame) return;
    stack->count += 1;
    store(stack->countKey, std::to_string(static_cast<long long>(stack->count)));
    if (auto* sc = slot(s))
        if (auto* t = sc->text(stack->textPath)) t->setText(std::to_string(static_cast<long long>(stack->count)));
    if (stack->slot.empty()) {
        stack->slot = std::to_string(s);
        store(stack->slotKey, stack->slot);
    }
}

void EscapeEngine::onSlotMoved(int s) {
    if (!stack) return;
    auto* sc = slot(s);
    if (!sc || sc->currentFrame() != stack->frame || !sc->visible()) return;
    stack->slot = std::to_string(s);
    store(stack->slotKey, stack->slot);
    if (auto* t = sc->text(stack->textPath)) t->setText(std::to_string(static_cast<long long>(stack->count)));
}

void EscapeEngine::onSlotRebuilt(int s) {
    if (!stack) return;
    auto* sc = slot(s);
    if (!sc || sc->currentFrame() != stack->frame || !sc->visible()) return;
    if (auto* t = sc->text(stack->textPath)) t->setText(std::to_string(static_cast<long long>(stack->count)));
}

// The bar decides where the stack is: the visible slot showing its picture. A stored slot
// number that names another slot (or none) is replaced and written back, so no later
// arrival lands on another object. A stack handed over whole keeps its last number: nothing
// is left to arrive.
void EscapeEngine::settleStack() {
    if (!stack) return;
    std::string found;
    for (int n = 1; n <= kSlots && found.empty(); ++n)
        if (auto* s = slot(n); s && placed[static_cast<std::size_t>(n)] && s->visible() && s->currentFrame() == stack->frame)
            found = std::to_string(n);
    const bool allArrived = !stack->arrivals.empty() && std::all_of(stack->arrivals.begin(), stack->arrivals.end(),
                                                                    [this](const std::string& f) { return flag(f); });
    if (found.empty() && allArrived) return;
    if (found == stack->slot) return;
    stack->slot = found;
    store(stack->slotKey, found);
}

// ---- leaving and returning ---------------------------------------------------------------

int EscapeEngine::barSlotOf(int pictureFrame) const {
    if (!playRules.barTakenSlotsOnly) return slotOfFrame(pictureFrame);
    for (int n = 1; n <= kSlots; ++n)
        if (auto* s = slot(n); s && placed[static_cast<std::size_t>(n)] && s->currentFrame() == pictureFrame) return n;
    return 0;
}

void EscapeEngine::visiblefalse(int pictureFrame) {
    int n = barSlotOf(pictureFrame);
    if (!n) return;
    slot(n)->setVisible(false);
    placed[static_cast<std::size_t>(n)] = false;
    rearrange();
}

void EscapeEngine::visibletrue(int pictureFrame) {
    int n = barSlotOf(pictureFrame);
    if (!n) return;
    slot(n)->setVisible(true);
    placed[static_cast<std::size_t>(n)] = true;
    rearrange();
}

void EscapeEngine::dropSpent(const std::vector<SpentObject>& table) {
    for (auto& row : table)
        if (flag(row.flag))
            for (int f : row.frames) visiblefalse(f);
}

void EscapeEngine::inerwindowfun() { dropSpent(spentAtStart); }

// Slot `from`'s object passes down into slot `to`; the clips themselves never move.
void EscapeEngine::moveDown(int to, int from) {
    auto* a = slot(to);
    auto* b = slot(from);
    if (a && b) {
        a->gotoAndStop(b->currentFrame());
        a->setField("strName", b->field("strName"));
        if (b->visible()) {
            a->setVisible(true);
        } else {
            a->setVisible(false);
            lastobj = a->name();  // the examined object follows its slot
        }
        b->setVisible(false);
    }
    placed[static_cast<std::size_t>(from)] = false;
    placed[static_cast<std::size_t>(to)] = true;
    onSlotMoved(to);
}

bool EscapeEngine::hasGap() const {
    for (int n = 1; n < kSlots; ++n)
        if (!placed[static_cast<std::size_t>(n)] && placed[static_cast<std::size_t>(n + 1)]) return true;
    return false;
}

void EscapeEngine::rearrange() {
    for (int n = 1; n < kSlots; ++n) {
        if (placed[static_cast<std::size_t>(n)]) continue;
        if (!placed[static_cast<std::size_t>(n + 1)]) break;
        moveDown(n, n + 1);
    }
    // Also after a move out of the last slot, so the records never hold an object twice.
    restore();
}

void EscapeEngine::writeRecord(int n) {
    auto* s = slot(n);
    if (placed[static_cast<std::size_t>(n)] && s)
        store(recordKey(n), amf3::makeArray({true, true, s->currentFrame(), s->field("strName").toText()}));
    else
        store(recordKey(n), amf3::makeArray());
}

void EscapeEngine::restore() {
    for (int n = 1; n <= kSlots; ++n) writeRecord(n);
}

// ---- rebuilding the bar ------------------------------------------------------------------

// A stored record is taken only when it holds one of the level's objects; anything else
// (short, wrong types, a frame the level does not have) is an empty slot.
void EscapeEngine::rebuildSlot(int n, rt::MovieClip& s) {
    const amf3::Value& v = stored(recordKey(n));
    auto rec = v.asArray();
    bool taken = false;
    int pictureFrame = 1;
    if (rec && rec->dense.size() >= 4 && rt::storedBool(rec->dense[0])) {
        // Checked before it is converted: a frame of 1e308, NaN or 2^31 is no picture.
        auto frame = rt::storedWhole<int>(rec->dense[2]);
        if (frame && *frame == rec->dense[2].asNumber()) {
            pictureFrame = *frame;
            taken = isObjectFrame(pictureFrame) && pictureFrame <= s.totalFrames();
        }
    }
    placed[static_cast<std::size_t>(n)] = taken;
    if (!taken) {
        s.gotoAndStop(1);
        s.setVisible(false);
        return;
    }
    s.setVisible(rt::storedBool(rec->dense[1]));
    s.gotoAndStop(pictureFrame);
    s.setField("strName", objectKey(pictureFrame));
}

void EscapeEngine::wireSlot(rt::MovieClip& s) {
    s.setMouseChildren(false);
    s.setButtonMode(true);
    s.addEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::downFun));
    if (playRules.namesOnHover) {
        s.addEventListener(ev::MouseOver, Handler::member(this, &EscapeEngine::mouseOver));
        s.addEventListener(ev::MouseOut, Handler::member(this, &EscapeEngine::mouseOut));
    } else {
        s.addEventListener(ev::MouseDown, Handler::member(this, &EscapeEngine::mouseOver));
        s.addEventListener(ev::MouseUp, Handler::member(this, &EscapeEngine::mouseOut));
    }
}

void EscapeEngine::hideinventary() {
    posXarray.assign(1, 0);
    posYarray.assign(1, 0);
    bool fresh = !saved();
    for (int n = 1; n <= kSlots; ++n) {
        auto* s = slot(n);
        if (fresh) store(recordKey(n), amf3::makeArray());
        if (!s) {
            placed[static_cast<std::size_t>(n)] = false;
            posXarray.push_back(0);
            posYarray.push_back(0);
            continue;
        }
        if (fresh) {
            placed[static_cast<std::size_t>(n)] = false;
            s->gotoAndStop(1);
            s->setVisible(false);
        } else {
            rebuildSlot(n, *s);
        }
        wireSlot(*s);
        posXarray.push_back(s->x());
        posYarray.push_back(s->y());
        onSlotRebuilt(n);
    }
    // Records dropped as unreadable may leave gaps (the bar runs from slot 1 without one)
    // and must not go back to the file.
    if (hasGap()) rearrange();
    else if (!fresh) restore();
    settleStack();
    if (auto* st = inputStage()) {
        inputStage_ = st->self<rt::Container>();
        st->addEventListener(ev::MouseLeave, Handler::member(this, &EscapeEngine::upFun1));
        st->addEventListener(ev::MouseUp, Handler::member(this, &EscapeEngine::upFun));
    }
}

void EscapeEngine::mouseOver(rt::MouseEvent& e) {
    if (auto* s = dynamic_cast<rt::MovieClip*>(e.currentTargetObject())) setText("txtObject", objectName(s->currentFrame()));
}

void EscapeEngine::mouseOut(rt::MouseEvent&) { setText("txtObject", ""); }

// ---- the scroll bar ----------------------------------------------------------------------

void EscapeEngine::ScrollbarContentExampleView() {
    dropScrollBar();
    if (!gameMc) return;
    scrollBar_ = std::make_shared<ScrollBar>();
    gameMc->addChild(scrollBar_);
    std::weak_ptr<EscapeEngine> weak = self<EscapeEngine>();
    scrollBar_->attach(artClip("_mcScrollbar"), [weak](double position) {
        if (auto self = weak.lock()) self->update(position);
    });
}

void EscapeEngine::dropScrollBar() {
    if (!scrollBar_) return;
    scrollBar_->detach();
    if (auto* p = scrollBar_->parent()) p->removeChild(scrollBar_.get());
    scrollBar_.reset();
}

void EscapeEngine::update(double position) {
    auto* s = strip();
    if (!s) return;
    double h = s->height() - 800;  // the window shows 800 px of the strip
    double target = -roundHalfUp(h * position);
    rt::Tween::to(s->self<rt::MovieClip>(), 0.5, {{"y", target}}, rt::ease::expoOut);
}

}  // namespace engine

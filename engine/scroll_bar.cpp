/*
 * Lays an invisible press area and a half-transparent thumb over a track clip and turns the
 * thumb's place along it into a position from 0 to 1. attach builds both parts and follows the
 * track on and off the stage. A press starts the drag and puts move and release listeners on the
 * stage, and released takes them off again. report passes a position on only when it differs from
 * the last one.
 */
#include "engine/scroll_bar.h"

#include <algorithm>

#include "platform/runtime/shape.h"
#include "platform/runtime/stage.h"

namespace engine {

using rt::Handler;
namespace ev = rt::events;

namespace {
constexpr double kMinThumb = 40;
}

void ScrollBar::attach(rt::MovieClip* track, OnScroll onScroll) {
    onScroll_ = std::move(onScroll);
    // The old track is unwatched before trackClip_ is replaced, since afterwards its listeners
    // could not be reached.
    watchTrack(false);
    trackClip_.reset();
    setVisible(track && track->onStage());
    if (!track || !parent()) return;
    trackClip_ = track->self<rt::MovieClip>();
    watchTrack(true);
    track_ = track->bounds(parent());
    setX(track_.x);
    setY(track_.y);
    removeChildren();
    // The whole track takes presses, so a press beside the thumb jumps there.
    auto back = std::make_shared<rt::Shape>();
    back->drawRect(0, 0, track_.width, track_.height, 0x000000, 0);
    addChild(back);
    thumb_ = std::make_shared<rt::MovieClip>();
    thumb_->setName("thumb");
    auto face = std::make_shared<rt::Shape>();
    // A fifth of the track, at least 40, but never longer than the track: a height of 300 gives
    // 60, 100 gives 40 and 30 gives 30.
    double h = std::min(track_.height, std::max(kMinThumb, track_.height / 5));
    face->drawRect(0, 0, track_.width, h, 0xFFFFFF, 0.5);
    thumb_->addChild(face);
    thumb_->setButtonMode(true);
    addChild(thumb_);
    addEventListener(ev::MouseDown, Handler::member(this, &ScrollBar::press));
}

// The drag is ended while onScroll_ is still set, so its final position is still reported; only
// then is the callback dropped.
void ScrollBar::detach() {
    rt::MouseEvent up(ev::MouseUp);
    released(up);
    watchTrack(false);
    removeEventListener(ev::MouseDown, Handler::member(this, &ScrollBar::press));
    onScroll_ = nullptr;
}

void ScrollBar::watchTrack(bool on) {
    auto track = trackClip_.lock();
    if (!track) return;
    auto shown = Handler::member(this, &ScrollBar::trackShown);
    auto gone = Handler::member(this, &ScrollBar::trackGone);
    if (on) {
        track->addEventListener(ev::AddedToStage, shown);
        track->addEventListener(ev::RemovedFromStage, gone);
    } else {
        track->removeEventListener(ev::AddedToStage, shown);
        track->removeEventListener(ev::RemovedFromStage, gone);
    }
}

void ScrollBar::trackShown() { setVisible(true); }

// A drag in progress ends with the track: nothing is left to drag along.
void ScrollBar::trackGone() {
    rt::MouseEvent up(ev::MouseUp);
    released(up);
    setVisible(false);
}

// The distance the thumb's top edge can move: a track of 300 with a thumb of 60 leaves 240.
double ScrollBar::travel() const { return thumb_ ? std::max(0.0, track_.height - thumb_->height()) : 0; }

void ScrollBar::scrollTo(double position) {
    if (!thumb_) return;
    thumb_->setY(std::clamp(position, 0.0, 1.0) * travel());
    report();
}

void ScrollBar::press(rt::MouseEvent& e) {
    if (!thumb_) return;
    // A press beside the thumb centres it on the pointer: at 150 with a thumb of 60 its top goes
    // to 120, which is position 0.5 when the travel is 240.
    if (e.targetObject() != thumb_.get()) {
        rt::Point p = globalToLocal({e.stageX, e.stageY});
        thumb_->setY(std::clamp(p.y - thumb_->height() / 2, 0.0, travel()));
    }
    thumb_->startDrag(false, rt::Rect{0, 0, 0, travel()});
    dragging_ = true;
    rt::Container* st = stage();
    if (!st) return;
    // Kept so that released can reach the same stage even after the bar has left it.
    stage_ = st->self<rt::Container>();
    st->addEventListener(ev::MouseMove, Handler::member(this, &ScrollBar::moved));
    st->addEventListener(ev::MouseUp, Handler::member(this, &ScrollBar::released));
    report();
}

void ScrollBar::moved(rt::MouseEvent&) { report(); }

void ScrollBar::released(rt::MouseEvent&) {
    // detach and trackGone call this whether or not a drag is on, so without one it must do
    // nothing.
    if (!dragging_) return;
    dragging_ = false;
    if (thumb_) thumb_->stopDrag();
    if (auto st = stage_.lock()) {
        st->removeEventListener(ev::MouseMove, Handler::member(this, &ScrollBar::moved));
        st->removeEventListener(ev::MouseUp, Handler::member(this, &ScrollBar::released));
    }
    report();
}

void ScrollBar::report() {
    double t = travel();
    // When the thumb fills the track the travel is 0; the position is then 0 and no division takes
    // place.
    double p = t > 0 && thumb_ ? std::clamp(thumb_->y() / t, 0.0, 1.0) : 0;
    if (p == position_) return;
    position_ = p;
    if (onScroll_) onScroll_(p);
}

}  // namespace engine

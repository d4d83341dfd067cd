/*
 * Ties the art's sound panel to the sound settings, which live on the level and are reached
 * through a weak pointer. init finds the child clips, wires them, places the knob and starts the
 * music. The buttons flip a setting and then refresh the clips, while the volume is read from the
 * knob's place on each frame. dispose takes the listeners off and stops the music.
 */
#include "engine/sound_panel.h"

#include "engine/escape_engine.h"
#include "engine/play_time.h"
#include "engine/sounds.h"
#include "platform/runtime/stage.h"

namespace engine {

using rt::Handler;
namespace ev = rt::events;

namespace {
constexpr double kTrack = 200;

// The pointer carries no ownership: it is valid only while something else holds the clip, so use
// it at once and do not store it.
template <class T>
T* held(const std::weak_ptr<T>& w) {
    return w.lock().get();
}

void toFrame(const std::weak_ptr<rt::MovieClip>& w, int frame) {
    if (auto c = w.lock()) c->gotoAndStop(frame);
}

std::weak_ptr<rt::MovieClip> childClip(rt::MovieClip& panel, const char* name) {
    auto* c = panel.clip(name);
    return c ? c->self<rt::MovieClip>() : std::weak_ptr<rt::MovieClip>();
}
}  // namespace

SoundPanel::SoundPanel(std::string musicClass) : bgsound(std::move(musicClass)) {}

SoundPanel::~SoundPanel() {
    if (mySoundChanel) mySoundChanel->stop();
}

// Looked up afresh at each call, so callers must expect null when the slider is gone or has no
// "mc" child.
rt::MovieClip* SoundPanel::knob() const {
    auto slider = volumeslider.lock();
    return slider ? slider->clip("mc") : nullptr;
}

// gameMc is set even when there is no panel clip, so a later Soundinit can still play the music;
// the clip weak pointers then stay empty and the calls on them do nothing.
void SoundPanel::init(rt::MovieClip* panelClip, const std::shared_ptr<EscapeEngine>& level) {
    gameMc = level;
    if (!panelClip || !level) return;
    thisAccess = panelClip->self<rt::MovieClip>();
    volumeslider = childClip(*panelClip, "volumeslider");
    effectsoundBtn = childClip(*panelClip, "effectsoundBtn");
    bgsoundBtn = childClip(*panelClip, "bgsoundBtn");
    _closeBtn = childClip(*panelClip, "_closeBtn");
    effectMc = childClip(*panelClip, "effectMc");
    musicMc = childClip(*panelClip, "musicMc");
    for (auto* w : {&effectsoundBtn, &effectMc, &bgsoundBtn, &musicMc}) toFrame(*w, 1);
    if (auto* k = knob()) {
        // The knob's authored place, kept on the knob so a later panel finds it unmoved.
        if (!k->hasField("trackX")) {
            k->setField("trackX", k->x());
            k->setField("trackY", k->y());
        }
        // The zero height keeps the dragged knob on its line, and the width lets it move 200 to
        // the right of its authored place.
        bounds = {k->field("trackX").toNumber(), k->field("trackY").toNumber(), kTrack, 0};
    }
    for (auto* w : {&bgsoundBtn, &effectsoundBtn})
        if (auto c = w->lock()) c->setButtonMode(true);
    // The panel class decides the close button's hand, whatever the art set.
    if (auto c = _closeBtn.lock()) c->setButtonMode(closeButtonHandCursor);
    if (auto* k = knob(); k && knobHandCursor) k->setButtonMode(true);
    wire(true);
    if (auto* k = knob()) {
        // With trackX 30 and volumse 0.5 the knob goes to 130 and num1 becomes 100, so checkSlider
        // sees no change on its first frame.
        k->setX(bounds.x + level->volumse * kTrack);
        num1 = roundHalfUp(level->volumse * kTrack);  // the volume the knob shows is applied
    }
    Soundinit();
    panelClip->setVisible(false);
}

// One list serves both adding and removing, so a listener added here is also taken off by dispose.
void SoundPanel::wire(bool on) {
    auto add = [on](rt::DisplayObject* o, const char* type, const Handler& h) {
        if (!o) return;
        if (on) o->addEventListener(type, h);
        else o->removeEventListener(type, h);
    };
    auto panel = thisAccess.lock();
    add(held(effectsoundBtn), ev::Click, Handler::member(this, &SoundPanel::effectcontrol));
    add(held(bgsoundBtn), ev::Click, Handler::member(this, &SoundPanel::bgcontrol));
    add(panel.get(), ev::RemovedFromStage, Handler::member(this, &SoundPanel::died));
    add(panel.get(), ev::EnterFrame, Handler::member(this, &SoundPanel::checkSlider));
    add(knob(), ev::MouseDown, Handler::member(this, &SoundPanel::dragSlider));
    add(held(_closeBtn), ev::Click, Handler::member(this, &SoundPanel::closefun));
    // A release anywhere ends the knob's drag, not only one over the panel.
    if (on && panel) {
        // The stage is remembered because the panel may already be off it when the listeners are
        // removed. A panel not on a stage listens for the release itself.
        rt::Container* st = panel->stage();
        if (!st) st = panel.get();
        releaseStage_ = st->self<rt::Container>();
    }
    add(releaseStage_.lock().get(), ev::MouseUp, Handler::member(this, &SoundPanel::dropSlider));
}

// May run twice, from died and again from dropSoundPanel; by then dragging is false and the
// channel is empty, so there is nothing left to stop.
void SoundPanel::dispose() {
    if (dragging)
        if (auto* k = knob()) k->stopDrag();
    dragging = false;
    wire(false);
    if (mySoundChanel) mySoundChanel->stop();
    mySoundChanel.reset();
}

void SoundPanel::Soundinit() {
    auto level = gameMc.lock();
    if (!level) return;
    // The running loop is stopped before a new one starts, or two would play over each other.
    if (mySoundChanel) mySoundChanel->stop();
    mySoundChanel.reset();
    if (level->bgsoundon) {
        mySoundChanel = sounds::playLoop(bgsound, level->volumse);
        toFrame(bgsoundBtn, 1);
        toFrame(musicMc, 1);
    } else {
        // With the music off this silences every sound playing at that moment, not just the loop.
        sounds::stopAll();
        toFrame(bgsoundBtn, 2);
        toFrame(musicMc, 2);
    }
}

// Frame 1 shows effects on and frame 2 off; the setting itself was already flipped by
// effectcontrol.
void SoundPanel::effectfun() {
    auto level = gameMc.lock();
    if (!level) return;
    int frame = level->effctsound ? 1 : 2;
    toFrame(effectsoundBtn, frame);
    toFrame(effectMc, frame);
}

void SoundPanel::effectcontrol(rt::MouseEvent&) {
    if (auto level = gameMc.lock()) level->effctsound = !level->effctsound;
    effectfun();
}

void SoundPanel::bgcontrol(rt::MouseEvent&) {
    if (auto level = gameMc.lock()) level->bgsoundon = !level->bgsoundon;
    Soundinit();
}

void SoundPanel::dragSlider(rt::MouseEvent&) {
    if (auto* k = knob()) {
        k->startDrag(false, bounds);
        dragging = true;
    }
}

void SoundPanel::dropSlider(rt::MouseEvent&) {
    // The listener is on the stage, so releases that have nothing to do with the knob arrive here
    // too.
    if (!dragging) return;
    dragging = false;
    if (auto* k = knob()) k->stopDrag();
}

void SoundPanel::checkSlider(rt::Event&) {
    auto* k = knob();
    auto level = gameMc.lock();
    if (!k || !level) return;
    // Rounding makes the volume move in steps of 1/200: an offset of 50 gives 0.25. The level
    // keeps the value even when no music plays, and Soundinit uses it at the next start.
    double offset = roundHalfUp(k->x() - bounds.x);
    if (offset == num1) return;
    num1 = offset;
    level->volumse = offset / kTrack;
    if (mySoundChanel) mySoundChanel->setVolume(level->volumse);
}

void SoundPanel::closefun(rt::MouseEvent&) {
    if (auto panel = thisAccess.lock()) panel->setVisible(false);
}

void SoundPanel::died(rt::Event& e) {
    // Acts only when the panel clip itself is the event's target, not one of its children.
    if (e.target != thisAccess.lock().get()) return;
    dispose();
}

}  // namespace engine

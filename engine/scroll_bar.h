// The inventory bar's scroll bar: a thumb laid over the art's track clip `_mcScrollbar`,
// dragged along it, reporting the scroll position from 0 (top) to 1 (bottom). It shows only
// while its track is on the stage: the bar stays on the art clip after play, and the title,
// instructions and finish frames have no track.
#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/geom.h"
#include "platform/runtime/movie_clip.h"

namespace engine {

class ScrollBar : public rt::MovieClip {
public:
    using OnScroll = std::function<void(double)>;

    // Lays the bar over the track, in the coordinates of this bar's parent (add it first).
    void attach(rt::MovieClip* track, OnScroll onScroll);
    // Stops listening; the bar reports nothing more.
    void detach();

    double position() const { return position_; }
    // Moves the thumb to a position (clamped to 0..1) and reports it.
    void scrollTo(double position);
    rt::MovieClip* thumb() const { return thumb_.get(); }

private:
    void press(rt::MouseEvent& e);
    void moved(rt::MouseEvent& e);
    void released(rt::MouseEvent& e);
    void report();
    double travel() const;
    void trackShown();
    void trackGone();
    void watchTrack(bool on);

    std::shared_ptr<rt::MovieClip> thumb_;
    std::weak_ptr<rt::Container> stage_;
    std::weak_ptr<rt::MovieClip> trackClip_;
    OnScroll onScroll_;
    rt::Rect track_;
    double position_ = 0;
    bool dragging_ = false;
};

}  // namespace engine

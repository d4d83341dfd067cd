// A clip with a timeline: frames, labels, frame scripts and the instances the art places
// on each frame. The rules of its playhead are in docs/runtime.md.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/container.h"
#include "platform/runtime/symbol.h"

namespace rt {

class MovieClip : public Container {
public:
    MovieClip();
    ~MovieClip() override;
    MovieClip* asMovieClip() override { return this; }

    // Binds the clip to its symbol and builds the instances of frame 1. Called once, by the
    // movie that creates the clip, before constructed().
    void build(std::shared_ptr<const Symbol> symbol);
    // Runs once the instances of frame 1 exist: where a behaviour class wires its frame
    // scripts and handlers.
    virtual void constructed() {}

    // Gives back what the art built in the clip, so that its movie can go: every child (the
    // timeline's and those code added) leaves it, and it stops. The clip keeps its own
    // timeline (frames and labels), the frame it stands on, its frame scripts, fields and
    // listeners; its frames show nothing until rebuild().
    void releaseInstances();
    // Binds a released clip to its symbol read again (the same timeline) and builds the
    // instances of the frame it stands on, running no script.
    void rebuild(std::shared_ptr<const Symbol> symbol);
    bool released() const { return released_; }

    const ClipDef& def() const;
    const Symbol* symbol() const { return symbol_.get(); }
    // The movie the clip's symbol belongs to (null for a clip made by code).
    std::shared_ptr<const Movie> movie() const;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    // The label of the current frame or of the closest labelled frame before it ("" none).
    std::string currentLabel() const;
    // The label on the current frame itself, "" when it has none.
    std::string currentFrameLabel() const;
    const std::vector<std::pair<int, std::string>>& labels() const;
    int frameOfLabel(const std::string& label) const;  // 0 when the clip has no such label

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Frame scripts, one per frame (frames count from 1); a new one replaces the old, null
    // removes it. The script runs on every arrival at its frame.
    void addFrameScript(int frame, std::function<void()> script);
    bool hasFrameScript(int frame) const;

    // Dragging by the pointer (the runtime moves the clip as the pointer moves).
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    // --- used by the runtime ---------------------------------------------------------
    // The tick's playhead step: moves a playing clip one frame on (looping at the end),
    // rebuilding its instances, and leaves the frame script for the runtime to run.
    bool advance();
    void runFrameScript();
    std::uint64_t moveSerial() const { return moveSerial_; }
    bool frameOnePending() const { return frameOnePending_; }
    // Every clip of this thread that plays and has more than one frame, in no order: only
    // these can move on a frame, so a frame looks at them instead of walking the whole tree.
    static const std::vector<MovieClip*>& moving();
    bool isMoving() const { return movingAt_ != kNotMoving; }
    // Runs frame 1's script if it has not run yet (a new clip's first script).
    // Also run by play() and every go-to before they move.
    void runPendingFrameOne();

protected:
    Object* bubbleParent() const override { return Container::bubbleParent(); }

private:
    struct Slot {
        const Placement* placement = nullptr;
        std::weak_ptr<DisplayObject> instance;  // the tree holds it
        bool present = false;   // the timeline put it here and has not taken it away
        bool detached = false;  // code removed or moved it: not remade within this span
    };
    void moveTo(int frame, bool runScripts);
    void reconcile(int from, int to, std::vector<std::shared_ptr<MovieClip>>* created);
    int insertIndexFor(size_t slot) const;
    void goTo(int frame, bool play);
    void playFrameSounds();  // the art's sound cues of the frame just reached
    void setPlaying(bool on);
    void relistMoving();  // after playing_ or the frame count changed
    int resolveLabel(const std::string& label) const;

    std::shared_ptr<const Symbol> symbol_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool frameOnePending_ = true;
    bool released_ = false;
    std::uint64_t moveSerial_ = 0;
    int scriptDepth_ = 0;
    static constexpr std::size_t kNotMoving = static_cast<std::size_t>(-1);
    std::size_t movingAt_ = kNotMoving;  // its place in moving()
    std::map<int, std::function<void()>> scripts_;
    std::vector<Slot> slots_;  // one per placement of the clip's symbol
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt

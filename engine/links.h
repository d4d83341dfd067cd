// What a level calls outside itself, and what the layers above call on a level. The level reaches the level selection as its parent and
// the shell as the root of the display tree; each implements its interface, and the engine
// finds it by a cast, so the engine needs nothing of their code.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace engine {

// The fields the layers read and write on a level's art clip, named once.
namespace fields {
inline constexpr const char* classInstance = "classInstance";  // the level object bound to the art clip
inline constexpr const char* removegame = "removegame";        // the level asks to be taken off
inline constexpr const char* pausevar = "pausevar";            // play is paused
inline constexpr const char* sount = "sount";                  // the level is in play (its music may run)
}  // namespace fields

// A level in play, as the shell and the level selection reach it: the `classInstance` of
// its art clip. `EscapeEngine` implements it.
class RunningLevel {
public:
    virtual ~RunningLevel() = default;
    // Binds the level to its art clip (the movie's "gamecontainer.gameMc"): stops the clip,
    // reads the level file and registers the label handlers, which run from frame 1 on.
    virtual void init(const std::shared_ptr<rt::MovieClip>& art, rt::DisplayObject* root) = 0;
    // Writes the level's store object whole to its file; never throws.
    virtual void saveData() = 0;
    // Stops the play timer (the level is taken off).
    virtual void stopPlayTimer() = 0;
    // The level's own pause panel is open: play stays paused until the player closes it.
    virtual void keepPaused() = 0;
    // Play goes on after a pause: the level's music starts again.
    virtual void resumeMusic() = 0;
    // The labels of the art clip the level's own code goes to, on top of the ones every
    // level has. The level selection shows no art clip that lacks one: a movie without a
    // label its level goes to would leave the player where no button leads out.
    virtual std::vector<std::string> labelsGoneTo() { return {}; }
};

// The level selection (`kestrin_35`), the level object's parent.
class LevelParent {
public:
    virtual ~LevelParent() = default;
    // Saves the level again, records a finish when the art clip stands on "cong" and removes
    // a level whose art clip is marked "removegame".
    virtual void rootcallfunction() = 0;
};

// The shell (`GameShell`), the root of the display tree.
class LevelShell {
public:
    virtual ~LevelShell() = default;
    // Opens the level's walkthrough page (charging coins the first time).
    virtual void WalkThroughfun(int level) = 0;
    // Opens the store's rating page.
    virtual void rFun() = 0;
    // Shows the rating prompt when the device has one and this version is not rated.
    virtual void checkRFun() = 0;
};

}  // namespace engine

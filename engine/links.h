// What a level calls outside itself. The level reaches the level selection as its parent and
// the shell as the root of the display tree; each implements its interface, and the engine
// finds it by a cast, so the engine needs nothing of their code.
#pragma once

namespace engine {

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

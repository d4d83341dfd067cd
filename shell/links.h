// What the shell calls on its neighbours, which it reaches only through the display tree:
// the level selection (game clip 1, `kestrin_35`) and a running level (the `classInstance`
// of the level's art clip). Each neighbour class implements its interface; the shell finds
// it by a cast, so it needs nothing of their code.
#pragma once

namespace shell {

class LevelSelectionLink {
public:
    virtual ~LevelSelectionLink() = default;
    // Starts loading the prepared packaged level movie (the loading bar's frame 41).
    virtual void lod() = 0;
    // After the pause popup: restarts the level's music when the level is in play with its
    // own pause panel closed.
    virtual void soundreset() = 0;
};

class RunningLevel {
public:
    virtual ~RunningLevel() = default;
    // Writes the level's store object whole to its file; never throws.
    virtual void saveData() = 0;
};

}  // namespace shell

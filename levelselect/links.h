// What the level selection calls on the shell (`GameShell`), which it reaches as the root of
// the display tree. The shell implements this interface and the selection finds it by a cast,
// so the level selection needs nothing of the shell's code.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
class Storage;
}  // namespace rt

namespace levelselect {

// What the shell calls on the level selection (game clip 1, `kestrin_35`), which it reaches
// through the display tree.
class LevelSelectionLink {
public:
    virtual ~LevelSelectionLink() = default;
    // Starts loading the prepared packaged level movie (the loading bar's frame 41).
    virtual void lod() = 0;
    // After the pause popup: restarts the level's music when the level is in play with its
    // own pause panel closed.
    virtual void soundreset() = 0;
};

class SelectionShell {
public:
    virtual ~SelectionShell() = default;

    // The coin balance (`totalCoins`).
    virtual int coinBalance() const = 0;
    // The download base address of level movies (`srcUrl`), ending in "/".
    virtual std::string movieBaseAddress() const = 0;
    // The pause popup (`popupmc`), which the selection shows above a level.
    virtual std::shared_ptr<rt::MovieClip> pausePopup() const = 0;
    // The art clip of the level shown (`currentGameMc`): set on every show, never cleared.
    virtual void setShownLevel(const std::shared_ptr<rt::MovieClip>& artClip) = 0;
    virtual std::shared_ptr<rt::MovieClip> shownLevel() const = 0;
    // The level number chosen on the grid (`currentGameMc1`).
    virtual void setChosenLevel(int level) = 0;

    // The earn-coins panel in the given state.
    virtual void earnCoins(int state) = 0;
    // All sixteen levels are completed.
    virtual void KestrinFin() = 0;
    // The level-unlock panel; the callback gets true after payment, false on close.
    virtual void levelUnlockFun(bool paid, std::function<void(bool)> callback) = 0;
    // The grid's Home button: the last chosen menu game back to its frame 1.
    virtual void VisFun() = 0;
    // An interstitial for the first load of a level in a grid run.
    virtual void funCalGoogleVideo() = 0;

    // The app's private storage (null: nothing is read, writes are dropped) and the game
    // server's base address ("http://host:port"), for the progress file and the time request.
    virtual rt::Storage* privateStorage() const = 0;
    virtual std::string serverBase() const = 0;
    // The language label the player chose (`languge`), for the texts the selection writes.
    virtual std::string language() const { return "english"; }
};

}  // namespace levelselect

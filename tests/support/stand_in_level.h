// A stand-in level selection and shell that host one level on its art, as the real ones do:
// the level object bound to the art clip at "add", saved on every root call, taken off at
// "removegame". For tests of a level without the whole game around it.
#pragma once

#include <type_traits>

#include <functional>
#include <memory>
#include <vector>

#include "engine/links.h"
#include "platform/runtime/movie.h"
#include "platform/sound/sound.h"

namespace testsupport {

template <class Level>
class StandInSelection : public rt::MovieClip, public engine::LevelParent {
public:
    using LevelType = Level;

    // Shows the level's title, making and binding the level object the first time.
    void enter() {
        if (!level) {
            levelClip = movie->instantiateClip(movie->mainSymbol);
            levelClip->setName("level");
            auto* a = levelClip->clip("gamecontainer.gameMc");
            art = a->self<rt::MovieClip>();
            level = newLevel();
            if (tune) tune(*level);
            addChild(level);
            level->init(art, root());
            art->setField("classInstance", level);
        }
        addChild(levelClip);
        art->setField("pausevar", false);
        art->gotoAndStop("add");
    }

    void rootcallfunction() override {
        if (onRootCall) onRootCall();
        ++rootCalls;
        level->saveData();
        if (art->currentLabel() == "cong") ++finishes;
        if (!art->field("removegame").toBool()) return;
        art->setField("removegame", false);
        rt::SoundSystem::instance().stopAll();
        level->stopPlayTimer();
        art->gotoAndStop("start");
        art->setField("sount", false);
        removeChild(levelClip.get());
    }

    rt::MoviePtr movie;
    // Runs on a new level object before it is bound (tests that vary its rules).
    std::function<void(Level&)> tune;
    // Runs first on every call from the level (tests that watch what came before it).
    std::function<void()> onRootCall;
    std::shared_ptr<Level> level;
    std::shared_ptr<rt::MovieClip> levelClip, art;
    int rootCalls = 0;
    int finishes = 0;

protected:
    // A selection of any level (Level the engine itself) makes it by its class name instead.
    virtual std::shared_ptr<Level> newLevel() {
        if constexpr (std::is_default_constructible_v<Level>)
            return std::make_shared<Level>();
        else
            return nullptr;
    }
};

// The shell around it: holds the selection as "selection" and records what the level asks.
template <class Selection>
class StandInShell : public rt::MovieClip, public engine::LevelShell {
public:
    void constructed() override {
        selection = std::make_shared<Selection>();
        selection->setName("selection");
        addChild(selection);
    }
    void WalkThroughfun(int level) override { walkthroughs.push_back(level); }
    void rFun() override { ++ratingPages; }
    void checkRFun() override { ++ratingPrompts; }

    std::shared_ptr<Selection> selection;
    std::vector<int> walkthroughs;
    int ratingPages = 0;
    int ratingPrompts = 0;
};

}  // namespace testsupport

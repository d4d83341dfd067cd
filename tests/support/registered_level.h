// One level of the registry hosted in the stand-in selection and shell (hosted_level.h), made
// as the level selection makes it: its class "Escape<N>" created by name from the class
// table, its art movie as the registry builds it. Each level's tests name their selection
// and fixture on these:
//
//   using Selection = testsupport::RegisteredSelection<levels::Escape6, 6>;
//   class Level6Test : public testsupport::RegisteredLevelTest<Selection> { ... };
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "levels/registry.h"
#include "platform/runtime/movie.h"
#include "tests/support/hosted_level.h"
#include "tests/support/level_movie_once.h"
#include "tests/support/stand_in_level.h"

namespace testsupport {

template <class Level, int Number>
class RegisteredSelection : public StandInSelection<Level> {
public:
    static constexpr int kNumber = Number;

protected:
    std::shared_ptr<Level> newLevel() override {
        return std::dynamic_pointer_cast<Level>(
            rt::ClassRegistry::instance().create("Escape" + std::to_string(Number)));
    }
};

// A session with the level entered on its title; its shell and main movie are named
// "Level<N>Test", its data directory "level<N>-test-...".
template <class Selection>
class RegisteredLevelTest : public HostedLevelTest<Selection> {
protected:
    static constexpr int kNumber = Selection::kNumber;

    // `beforeStart` runs once before the first session starts (a fixed seed).
    explicit RegisteredLevelTest(const std::function<void()>& beforeStart = {})
        : HostedLevelTest<Selection>("Level" + std::to_string(kNumber) + "Test",
                                     "level" + std::to_string(kNumber) + "-test", kNumber) {
        if (beforeStart) beforeStart();
        levels::registerLevelClasses();
        this->levelMovie = builtLevelMovie(kNumber);
        this->startSession();
    }
};

}  // namespace testsupport

// The window draws only when the runtime's revision moves, so what moves it decides what an
// idle screen costs: a change the player can see draws, a change inside a hidden clip or
// off the stage (the hidden busy spinner of the title) does not.
#include <functional>
#include <string>

#include "platform/runtime/text_field.h"
#include "tests/runtime/fixture.h"

namespace rt::testing {
namespace {

class Redraw : public RuntimeTest {
protected:
    // A playing clip inside a holder clip on the stage (the last one taken off).
    void build() {
        if (holder) runtime.stage().removeChild(holder.get());
        holder = onStage("plain");
        holder->stop();
        spinner = make("plain");
        holder->addChild(spinner);
        spinner->play();
    }
    bool redraws(const std::function<void()>& change) {
        auto before = runtime.revision();
        change();
        return runtime.revision() != before;
    }

    MovieClipPtr holder, spinner;
};

TEST_F(Redraw, OnlyChangesThePlayerCanSeeDraw) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> change;
        bool draws;
    };
    auto nothing = [] {};
    auto hideHolder = [this] { holder->setVisible(false); };
    auto takeOff = [this] { runtime.stage().removeChild(holder.get()); };
    auto text = std::make_shared<TextField>();
    const Case cases[] = {
        {"a clip playing in sight", nothing, [this] { frames(3); }, true},
        {"a clip playing inside a hidden one", hideHolder, [this] { frames(3); }, false},
        {"hiding a clip in sight", nothing, [this] { spinner->setVisible(false); }, true},
        {"showing a hidden clip again", hideHolder, [this] { holder->setVisible(true); }, true},
        {"moving a clip inside a hidden one", hideHolder, [this] { spinner->setX(40); }, false},
        {"a clip off the stage", takeOff, [this] { spinner->setX(40); }, false},
        {"putting it on the stage", takeOff, [this] { runtime.stage().addChild(holder); }, true},
        {"text set inside a hidden clip",
         [&] {
             holder->addChild(text);
             hideHolder();
         },
         [&] { text->setText("50"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        c.prepare();
        EXPECT_EQ(redraws(c.change), c.draws);
    }
}

}  // namespace
}  // namespace rt::testing

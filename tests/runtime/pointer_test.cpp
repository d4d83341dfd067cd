#include "tests/runtime/fixture.h"

#include "platform/runtime/text_field.h"

namespace rt::testing {
namespace {

class Pointer : public RuntimeTest {
protected:
    // A clip with a 10x10 square at (x, y) on the stage.
    MovieClipPtr button(const std::string& name, double x, double y, Container* into = nullptr) {
        auto c = std::make_shared<MovieClip>();
        c->setName(name);
        c->addChild(movie->instantiate("square"));
        c->setX(x);
        c->setY(y);
        (into ? *into : runtime.stage()).addChild(c);
        return c;
    }
    std::string nameAt(double x, double y) { return runtime.targetAt(x, y)->name(); }
};

TEST_F(Pointer, PickRule) {
    runtime.stage().setName("stage");
    auto panel = button("panel", 0, 0);
    auto knob = button("knob", 0, 0, panel.get());
    auto top = button("top", 100, 100);
    EXPECT_EQ(nameAt(5, 5), "knob");
    knob->setMouseEnabled(false);  // its square hands the hit up to the panel
    EXPECT_EQ(nameAt(5, 5), "panel");
    panel->setMouseChildren(false);
    knob->setMouseEnabled(true);
    EXPECT_EQ(nameAt(5, 5), "panel");  // hit as a whole
    panel->setMouseEnabled(false);
    EXPECT_EQ(nameAt(5, 5), "stage");  // off as a whole: passes through
    panel->setMouseEnabled(true);
    panel->setMouseChildren(true);
    knob->setVisible(false);
    EXPECT_EQ(nameAt(5, 5), "panel");  // the panel's own square is under the knob's
    EXPECT_EQ(nameAt(50, 50), "stage");

    auto label = std::make_shared<TextField>();
    label->setName("label");
    TextDef f;
    f.width = 50;
    f.height = 20;
    label->setFormat(f);
    top->addChild(label);
    EXPECT_EQ(nameAt(130, 105), "top");  // text fields pass the pointer by default
    label->setMouseEnabled(true);
    EXPECT_EQ(nameAt(130, 105), "label");
}

TEST_F(Pointer, ClickIsDownUpSame) {
    auto a = button("a", 0, 0), b = button("b", 50, 0);
    std::vector<std::string> log;
    for (auto* c : {a.get(), b.get()})
        for (auto* type : {events::MouseDown, events::MouseUp, events::Click})
            c->addEventListener(type, Handler([&log, c, type](Event&) { log.push_back(c->name() + ":" + type); }));
    runtime.pointerDown(5, 5);
    runtime.pointerUp(5, 5);
    runtime.pointerDown(5, 5);
    runtime.pointerUp(55, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown", "a:mouseUp", "a:click", "a:mouseDown", "b:mouseUp"}));
    int stageUps = 0;
    runtime.stage().addEventListener(events::MouseUp, Handler([&](Event&) { ++stageUps; }));
    runtime.pointerUp(500, 500);
    EXPECT_EQ(stageUps, 1);

    // A press acts at once: a press handler that takes its control away (Play leaves the
    // title) leaves the release nothing to click.
    log.clear();
    a->addEventListener(events::MouseDown, Handler([&](Event&) { runtime.stage().removeChild(a.get()); }));
    runtime.pointerDown(5, 5);
    runtime.pointerUp(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown"}));
}

// A release over nothing, or outside the window altogether, still reaches the stage, so a
// drag that a stage listener ends always ends.
TEST_F(Pointer, ReleaseOutsideEndsDrag) {
    auto knob = button("knob", 100, 100);
    runtime.stage().addEventListener(events::MouseUp, Handler([&](Event&) { knob->stopDrag(); }));
    for (Point end : {Point{600, 500}, Point{-40, 900}, Point{5000, -10}}) {
        knob->setX(100);
        knob->setY(100);
        runtime.pointerDown(105, 105);
        knob->startDrag(false, Rect{0, 0, 200, 0});  // a slider: the pointer soon leaves it
        runtime.pointerMove(end.x, end.y);
        runtime.pointerUp(end.x, end.y);
        EXPECT_EQ(runtime.dragged(), nullptr) << end.x << "," << end.y;
        double settled = knob->x();
        runtime.pointerMove(150, 0);
        EXPECT_EQ(knob->x(), settled);
    }
}

// A move finds its target as the display stands, and the dragged clip catches up after:
// a move past the clip's edge leaves it, and the move's handlers see where it followed to.
TEST_F(Pointer, MoveFindsTargetBeforeDrag) {
    runtime.stage().setName("stage");
    auto knob = button("knob", 0, 0);
    std::vector<std::string> log;
    knob->addEventListener(events::MouseOut, Handler([&](Event&) { log.push_back("out"); }));
    knob->addEventListener(events::MouseOver, Handler([&](Event&) { log.push_back("over"); }));
    runtime.stage().addEventListener(events::MouseMove, Handler([&](Event& e) {
        log.push_back(e.targetObject()->name() + " x=" + std::to_string(int(knob->x())));
    }));
    runtime.pointerMove(5, 5);
    runtime.pointerDown(5, 5);
    knob->startDrag();
    log.clear();
    runtime.pointerMove(8, 8);    // inside the knob: it follows
    runtime.pointerMove(60, 60);  // faster than the knob: the pointer leaves it
    runtime.pointerMove(61, 61);  // the knob caught up and is under the pointer again
    EXPECT_EQ(log, (std::vector<std::string>{"knob x=3", "stage x=55", "out", "knob x=56", "over"}));
    knob->stopDrag();
}

TEST_F(Pointer, EventsBubble) {
    auto panel = button("panel", 0, 0);
    auto knob = button("knob", 0, 0, panel.get());
    auto elsewhere = std::make_shared<MovieClip>();
    std::vector<std::string> log;
    knob->addEventListener(events::MouseDown, Handler([&](Event& e) {
        log.push_back("knob");
        elsewhere->addChild(knob);  // moving the target does not change the path
        EXPECT_EQ(e.targetObject(), knob.get());
    }));
    panel->addEventListener(events::MouseDown, Handler([&](Event& e) {
        log.push_back("panel");
        auto& m = static_cast<MouseEvent&>(e);
        EXPECT_EQ(m.localX, 5);
        EXPECT_EQ(e.currentTargetObject(), panel.get());
    }));
    runtime.pointerDown(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"knob", "panel"}));
}

struct Counter : Object {
    int n = 0;
    void onPress() { ++n; }
};

TEST_F(Pointer, SingleWiring) {
    auto a = button("a", 0, 0);
    auto counter = std::make_shared<Counter>();
    a->addEventListener(events::MouseDown, Handler::member(counter.get(), &Counter::onPress));
    a->addEventListener(events::MouseDown, Handler::member(counter.get(), &Counter::onPress));
    int keyed = 0;
    for (int i = 0; i < 3; ++i) a->addEventListener(events::MouseDown, Handler(a.get(), "k", [&](Event&) { ++keyed; }));
    runtime.pointerDown(5, 5);
    EXPECT_EQ(counter->n, 1);
    EXPECT_EQ(keyed, 1);

    // Removal during dispatch: the removed one does not run; one added waits.
    int later = 0, removed = 0;
    Handler victim([&](Event&) { ++removed; });
    Handler adder([&](Event&) { a->addEventListener(events::Click, Handler([&](Event&) { ++later; })); });
    Handler remover([&](Event&) { a->removeEventListener(events::Click, victim); });
    a->addEventListener(events::Click, remover);
    a->addEventListener(events::Click, adder);
    a->addEventListener(events::Click, victim);
    runtime.pointerDown(5, 5);
    runtime.pointerUp(5, 5);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(later, 0);
    a->removeEventListener(events::Click, adder);
    runtime.pointerDown(5, 5);
    runtime.pointerUp(5, 5);
    EXPECT_EQ(later, 1);

    // A member handler whose owner is gone is skipped.
    counter.reset();
    runtime.pointerDown(5, 5);
}

TEST_F(Pointer, DragKeepsOffset) {
    auto holder = button("holder", 100, 0);
    auto slot = button("slot", 10, 10, holder.get());
    runtime.pointerDown(113, 14);  // 3, 4 into the slot
    slot->startDrag();
    runtime.pointerMove(300, 200);
    EXPECT_EQ(slot->x(), 300 - 100 - 3);
    EXPECT_EQ(slot->y(), 200 - 4);
    slot->stopDrag();
    runtime.pointerMove(0, 0);
    EXPECT_EQ(slot->x(), 197);
    // With bounds, in the parent's coordinates; a bound of no height is a slider.
    slot->startDrag(false, Rect{0, 0, 200, 0});
    runtime.pointerMove(-150, 40);
    EXPECT_EQ(slot->x(), 47);  // still the offset of the start, now on the slider
    EXPECT_EQ(slot->y(), 0);
    runtime.pointerMove(900, 900);
    EXPECT_EQ(slot->x(), 200);
    EXPECT_EQ(slot->y(), 0);
    slot->stopDrag();
}

TEST_F(Pointer, PointerLeaveGoesToStage) {
    auto a = button("a", 0, 0);
    int onA = 0, onStage = 0;
    a->addEventListener(events::MouseLeave, Handler([&](Event&) { ++onA; }));
    runtime.stage().addEventListener(events::MouseLeave, Handler([&](Event&) { ++onStage; }));
    runtime.pointerMove(5, 5);
    runtime.pointerLeave();
    EXPECT_EQ(onA, 0);
    EXPECT_EQ(onStage, 1);
}

}  // namespace
}  // namespace rt::testing

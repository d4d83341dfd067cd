// The clip classes of the level art that work by themselves: the store-page buttons and
// the clip that only stops and shows the hand.
#include "engine/store_page_button.h"

#include <gtest/gtest.h>

#include <set>

#include "art/lib/builder.h"
#include "art/lib/pieces.h"
#include "platform/net/browser.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"

namespace enginetest {
namespace {

// Fixture that stands one clip for each store page in a row, plus the hand clip further down, on a
// stage of its own. Each button's instance name is its class name, which is how tap() finds it.
class StorePages : public ::testing::Test {
protected:
    StorePages() : runtime(1280, 800, 30) {
        runtime.setCatchUp(true);
        engine::registerEngineClasses();
        // The recorder takes the place of the system browser, so a tap leaves an entry in
        // opened(). The destructor puts the system browser back for tests that run later in the
        // same process.
        rt::Browser::useRecorder();
        rt::Browser::clearOpened();
        art::MovieBuilder mb("StorePages");
        auto box = art::boxShape(mb, 60, 60, art::colors::button);
        for (auto& page : engine::storePages()) {
            auto c = mb.clip(page.className, 2);
            c.className(page.className).place(box);
        }
        auto hand = mb.clip("_124141copy_101", 3);
        hand.className("_124141copy_101").place(box);
        auto main = mb.clip("StorePages.main", 1);
        main.place(hand.id(), 0, 700).name("hand");
        int i = 0;
        // The boxes are 60 wide and stand 80 apart, at x 0, 80, 160 and so on, so a tap on one
        // can't land on its neighbour.
        for (auto& page : engine::storePages()) main.place(page.className, 80.0 * i++, 0).name(page.className);
        movie = mb.finish(main.id());
        root = movie->instantiateClip(main.id());
        runtime.stage().addChild(root);
        runtime.stepFrame();  // first frames: the buttons wire themselves
    }
    ~StorePages() override { rt::Browser::useSystem(); }
    void tap(const std::string& name) {
        // The bounds are taken in stage coordinates, and the tap lands 5 units inside the top left
        // corner.
        rt::Rect r = root->clip(name)->bounds(&runtime.stage());
        runtime.pointerDown(r.x + 5, r.y + 5);
        runtime.pointerUp(r.x + 5, r.y + 5);
    }
    rt::Runtime runtime;
    rt::MoviePtr movie;
    rt::MovieClipPtr root;
};

TEST_F(StorePages, EachButtonOpensItsOwnPageOnEveryTap) {
    std::set<std::string> addresses;
    for (auto& page : engine::storePages()) {
        // Cleared for each page, so entry 0 below belongs to this page's tap.
        rt::Browser::clearOpened();
        tap(page.className);
        ASSERT_EQ(rt::Browser::opened().size(), 1u) << page.className;
        EXPECT_EQ(rt::Browser::opened()[0], page.address);
        EXPECT_TRUE(rt::Browser::isWebAddress(page.address));
        addresses.insert(page.address);
        tap(page.className);
        EXPECT_EQ(rt::Browser::opened().size(), 2u) << "a second tap opens it again";
    }
    // A set drops duplicates, so equal sizes mean that no two pages share an address.
    EXPECT_EQ(addresses.size(), engine::storePages().size());
}

TEST_F(StorePages, AFirstFrameShownAgainWiresTheTapOnce) {
    auto* button = root->clip(engine::storePages()[0].className);
    // Going back to frame 1 runs its script again. If that added a second handler, the single tap
    // below would record two pages.
    button->gotoAndStop(2);
    button->gotoAndStop(1);
    tap(button->name());
    EXPECT_EQ(rt::Browser::opened().size(), 1u);
}

TEST_F(StorePages, TheHandClipStopsAndShowsTheHand) {
    auto* hand = root->clip("hand");
    runtime.stepFrame();
    EXPECT_EQ(hand->currentFrame(), 1);
    EXPECT_FALSE(hand->isPlaying());
    EXPECT_TRUE(hand->buttonMode());
    tap("hand");
    EXPECT_TRUE(rt::Browser::opened().empty());
}

}  // namespace
}  // namespace enginetest

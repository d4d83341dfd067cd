/*
 * Ties class names used in the art to behaviour: `registerEngineClasses` gives the class registry
 * one factory for each row of the page table and one for the clip that stops and shows the hand. A
 * clip made this way attaches a script to frame 1 in `constructed`, and the wiring happens when
 * that frame runs, not at creation. A tap then opens the address its factory passed to the
 * constructor.
 */
#include "engine/store_page_button.h"

#include "platform/net/browser.h"
#include "platform/runtime/movie.h"

namespace engine {

namespace {
// The store's details page of an app, by its package id.
#define STORE_PAGE(id) "https://play.google.com/store/apps/details?id=" id
}  // namespace

const std::vector<StorePage>& storePages() {
    // Built on the first call and kept, so the returned reference stays valid. The macro joins
    // neighbouring string literals, so an id must be a literal too.
    static const std::vector<StorePage> pages = {
        {"Symbol8copy10_459", STORE_PAGE("com.quarvel.escape.cabin")},
        {"Symbol8copy11_466", STORE_PAGE("com.quarvel.escape.lighthouse")},
        {"Symbol8copy12_465", STORE_PAGE("com.quarvel.escape.museum")},
        {"Symbol8copy14_468", STORE_PAGE("com.quarvel.escape.library")},
        {"Symbol8copy15_469", STORE_PAGE("com.quarvel.escape.garden")},
        {"Symbol8copy16_467", STORE_PAGE("com.quarvel.escape.castle")},
        {"Symbol8copy17_464", STORE_PAGE("com.quarvel.escape.station")},
        {"Symbol8copy18_463", STORE_PAGE("com.quarvel.escape.hotel")},
        {"Symbol8copy6_454", STORE_PAGE("com.quarvel.escape.factory")},
        {"Symbol8copy7_453", STORE_PAGE("com.quarvel.escape.farmhouse")},
        {"Symbol8copy95_449", STORE_PAGE("com.quarvel.escape.temple")},
        {"Symbol8copy9_458", STORE_PAGE("com.quarvel.escape.submarine")},
    };
    return pages;
}

#undef STORE_PAGE

StorePageButton::StorePageButton(std::string address) : address_(std::move(address)) {}

// The first frame wires the tap; a frame that runs again wires it once.
void StorePageButton::constructed() {
    // A strong pointer inside a script the clip itself holds would keep the clip alive for good.
    std::weak_ptr<StorePageButton> weak = self<StorePageButton>();
    addFrameScript(1, [weak] {
        if (auto b = weak.lock()) b->addEventListener(rt::events::Click, rt::Handler::member(b.get(), &StorePageButton::zuvoClick));
    });
}

void StorePageButton::zuvoClick(rt::MouseEvent&) { rt::Browser::open(address_); }

void StopAndHandClip::constructed() {
    std::weak_ptr<StopAndHandClip> weak = self<StopAndHandClip>();
    addFrameScript(1, [weak] {
        if (auto c = weak.lock()) {
            c->stop();
            c->setButtonMode(true);
        }
    });
}

void registerEngineClasses() {
    auto& registry = rt::ClassRegistry::instance();
    for (const auto& page : storePages()) {
        // Captured by value below: this local ends with the loop pass, while the factory runs
        // later.
        std::string address = page.address;
        registry.add(page.className, [address] { return std::make_shared<StorePageButton>(address); });
    }
    registry.add("_124141copy_101", [] { return std::make_shared<StopAndHandClip>(); });
}

}  // namespace engine

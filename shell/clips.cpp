/*
 * Gives the main movie's small clips their behaviour. Most of it sits in frame scripts that
 * constructed() adds, so the work runs when the playhead reaches the frame, not when the clip is
 * made. Clips reach the game through GameShell::of(this) and leave out the shell's part when that
 * gives null. The update notice alone works in two steps, a request and a later answer. At the
 * end, registerShellClasses() ties each class to the name it is created by.
 */
#include "shell/clips.h"

#include <algorithm>
#include <cstdlib>

#include "platform/services/app.h"
#include "platform/net/browser.h"
#include "platform/net/endpoints.h"
#include "platform/net/feed.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/net/url_loader.h"
#include "shell/constants.h"
#include "shell/environment.h"
#include "shell/game_shell.h"

namespace shell {

namespace {
// A null child is passed over, so callers can hand in the result of getChildByName() unchecked and
// art without that button still works.
template <class F>
void onClick(rt::DisplayObject* o, rt::MovieClip* owner, const char* key, F&& fn) {
    if (!o) return;
    o->addEventListener(rt::events::Click, rt::Handler(owner, key, [fn = std::forward<F>(fn)](rt::Event&) { fn(); }));
}
}  // namespace

// ---- intro -------------------------------------------------------------------------------

void IntroAnimation::constructed() {
    // Stopping here keeps the intro from running on or looping while the shell moves to its title
    // frame.
    addFrameScript(kLastFrame, [this] {
        stop();
        if (GameShell* s = GameShell::of(this)) s->gotoAndStop("Title");
    });
}

// ---- language ----------------------------------------------------------------------------

void LanguagePanel::constructed() {
    addFrameScript(1, [this] {
        // Index 0 is copied too, so a button's number is its index: l3 gives languages_[3],
        // "danish". The copy checks no size, so languages_ must hold kLanguageCount + 1 entries.
        std::copy(languageLabels().begin(), languageLabels().end(), languages_.begin());
        onClick(getChildByName("mcClose"), this, "close", [this] { setVisible(false); });
        for (int n = 1; n <= kLanguageCount; ++n) {
            rt::MovieClip* b = clip("l" + std::to_string(n));
            if (!b) continue;
            b->setButtonMode(true);
            // All the buttons share this handler code; the event's current target tells which one
            // was clicked.
            b->addEventListener(rt::events::Click, rt::Handler(this, "select", [this](rt::Event& e) {
                if (auto* button = dynamic_cast<rt::MovieClip*>(e.currentTargetObject())) select(*button);
            }));
        }
        if (rt::MovieClip* first = clip("l1")) first->gotoAndStop(2);
    });
}

// The number comes from the clip's name: "l12" without its first letter is 12. A name without a
// number gives 0 from atoi and is refused by the range test, as is 18 or more. The name must not
// be empty, or substr(1) throws.
void LanguagePanel::select(rt::MovieClip& button) {
    int n = std::atoi(button.name().substr(1).c_str());
    if (n < 1 || n > kLanguageCount) return;
    GameShell* s = GameShell::of(this);
    if (s) s->languge = languages_[n];
    // Every button goes back to normal before the clicked one is marked, so just one shows as
    // chosen.
    for (int i = 1; i <= kLanguageCount; ++i)
        if (rt::MovieClip* b = clip("l" + std::to_string(i))) b->gotoAndStop(1);
    button.gotoAndStop(2);
    // This clip is moved by frame number, unlike the language texts, which go by label; its frames
    // must follow the order of languageLabels().
    if (s)
        if (rt::MovieClip* cont = s->clip("Titlecontinue")) cont->gotoAndStop(n);
}

// The language is read when the frame script runs. A choice made afterwards does not reach a text
// already standing on its language frame.
void LanguageText::constructed() {
    addFrameScript(1, [this] { gotoAndStop(GameShell::languageOf(this)); });
}

// The base call adds the frame script that picks the language; leaving it out would lose the
// translation.
void LanguageCaption::constructed() {
    LanguageText::constructed();
    setMouseEnabled(false);
    setMouseChildren(false);
}

// ---- loading bar, notices, static art ---------------------------------------------------

void PackagedLoadBar::constructed() {
    // The bar waits on its first frame until other code plays it; only then can it reach
    // kLoadFrame and start the load.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLoadFrame, [this] {
        stop();
        if (GameShell* s = GameShell::of(this)) s->loadCall();
    });
}

// Closing hides the notice without removing it, so setVisible(true) is enough to bring it back.
void HidingNotice::constructed() {
    addFrameScript(1, [this] {
        setVisible(false);
        onClick(getChildByName(closeChild_), this, "close", [this] { setVisible(false); });
    });
}

// Replaces the base's script instead of calling it, so a change in HidingNotice::constructed()
// does not reach this class. Reconnecting starts the shell's animation before the gift check and
// leaves this notice's visibility alone.
void ServerNotice::constructed() {
    addFrameScript(1, [this] {
        setVisible(false);
        onClick(getChildByName("btnClose"), this, "close", [this] { setVisible(false); });
        onClick(getChildByName("reconnectBtn"), this, "reconnect", [this] {
            if (GameShell* s = GameShell::of(this)) {
                s->startanim();
                s->checkGiftBoxEnable();
            }
        });
    });
}

void StaticArt::constructed() {
    addFrameScript(1, [this] { stop(); });
    setMouseEnabled(false);
    setMouseChildren(false);
}

// Only the clip itself ignores the pointer; its children can still take it, unlike those of
// StaticArt.
void StaticArtFrame::constructed() {
    addFrameScript(1, [this] { stop(); });
    setMouseEnabled(false);
}

void SocialPageButton::constructed() {
    addFrameScript(1, [this] {
        setButtonMode(true);
        setUseHandCursor(true);
        addEventListener(rt::events::Click, rt::Handler(this, "zuvoClick", [this](rt::Event&) {
            if (!rt::Browser::open(url_)) rt::trace::line("shell: the social page did not open");
        }));
    });
}

// ---- gift --------------------------------------------------------------------------------

void GiftOpeningAnimation::constructed() {
    addFrameScript(kShowAmountFrame, [this] {
        if (GameShell* s = GameShell::of(this)) s->boxcoiFin();
    });
    // Paying is tied to this frame, so the stop matters: art that looped would come past here and
    // call FinboxFun() again.
    addFrameScript(kEndFrame, [this] {
        stop();
        if (GameShell* s = GameShell::of(this)) s->FinboxFun();
    });
}

// ---- update notice -----------------------------------------------------------------------

void UpdateNotice::constructed() {
    addFrameScript(1, [this] { start(); });
}

// First half of the check: it hides the notice and sends the request, and onFeed() decides whether
// to show it. A request that never completes therefore leaves the notice hidden.
void UpdateNotice::start() {
    // Art that loops comes back to frame 1 again and again: one check per appearance (the
    // menu makes a new notice each time it is entered), and a notice shown stays shown.
    if (loader_) return;
    setVisible(false);
    version = rt::App::instance().version();
    // Held as a member so that the loader outlives this call; being set, it also marks the check
    // as done.
    loader_ = rt::make<rt::UrlLoader>(httpClient());
    loader_->addEventListener(rt::events::Complete, rt::Handler::member(this, &UpdateNotice::onFeed));
    auto* runtime = rt::Runtime::current();
    loader_->load(rt::endpoints::feedUrl(serverBase(), runtime ? runtime->timerMs() : 0));
    onClick(getChildByName("closeBtn"), this, "close", [this] { setVisible(false); });
}

// Second half of the check. An unreadable feed is traced and a version that is not newer ends
// quietly; both leave the notice hidden.
void UpdateNotice::onFeed() {
    xml = loader_->data();
    rt::FeedParse parsed = rt::parseUpdateFeed(xml);
    if (!parsed.feed) {
        rt::trace::line("update notice: " + parsed.error);
        return;
    }
    if (!rt::isNewerVersion(version, parsed.feed->newId)) return;
    setVisible(true);
    std::string language = GameShell::languageOf(this);
    for (const char* t : {"txt1", "txt2"})
        if (rt::MovieClip* c = clip(t)) c->gotoAndStop(language);
    // The address is picked at the click, so a _urlStr set after the notice appeared still counts;
    // kStorePageUrl serves when it is empty or there is no shell.
    onClick(getChildByName("goStoreBtn"), this, "store", [this] {
        GameShell* s = GameShell::of(this);
        std::string url = s && !s->_urlStr.empty() ? s->_urlStr : std::string(kStorePageUrl);
        if (!rt::Browser::open(url)) rt::trace::line("update notice: the store page did not open");
    });
}

// ---- registry ----------------------------------------------------------------------------

namespace {
// T must have a default constructor, and each call of the factory makes a new object.
template <class T>
void add(const char* name) {
    rt::ClassRegistry::instance().add(name, [] { return std::make_shared<T>(); });
}
}  // namespace

void registerShellClasses() {
    add<GameShell>("GameShell");
    add<IntroAnimation>("IntroAnimation");
    add<LanguagePanel>("LanguagePanel");
    add<LanguageText>("LanguageText");
    add<LanguageCaption>("LanguageCaption");
    add<PackagedLoadBar>("PackagedLoadBar");
    add<CloseNotice>("CloseNotice");
    add<ClosePanel>("ClosePanel");
    add<TextNotice>("TextNotice");
    add<ServerNotice>("ServerNotice");
    add<StaticArt>("StaticArt");
    add<StaticArtFrame>("StaticArtFrame");
    add<EarnCoinsPanel>("EarnCoinsPanel");
    add<GiftOpeningAnimation>("GiftOpeningAnimation");
    add<UpdateNotice>("UpdateNotice");
    const char* pages[] = {kSocialPageUrl, kMicroblogPageUrl, kThirdSocialPageUrl};
    // SocialPageButton needs an address, so add() cannot make it. Each factory holds its own copy
    // of the string, as url ends with its loop pass. Names count from 1: pages[0] belongs to
    // "SocialPageButton1". The loop bound must match the length of pages.
    for (int i = 0; i < 3; ++i) {
        std::string url = pages[i];
        rt::ClassRegistry::instance().add("SocialPageButton" + std::to_string(i + 1),
                                          [url] { return std::make_shared<SocialPageButton>(url); });
    }
}

}  // namespace shell

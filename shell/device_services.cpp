// The calls into the device services: advertising, push registration, the social network
// and the store rating prompt. Each asks first whether the device has the service.
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "shell/constants.h"
#include "shell/environment.h"
#include "shell/game_shell.h"

namespace shell {

// Initialises the service before asking it for a banner. On a device without advertising it
// returns before any listener is added, so the callbacks for screens and rewards do not come from
// here.
void GameShell::a_startFun() {
    auto& ads = rt::services().ads;
    if (!ads || !ads->isSupported()) return;
    ads->init(banerads);
    ads->setBannerUnitId(banerads);
    ads->showBanner(rt::AdService::BannerSize::Smart, rt::AdService::HAlign::Left, rt::AdService::VAlign::Top);
    ads->addEventListener(rt::serviceEvents::ScreenPresented, rt::Handler::member(this, &GameShell::onScreenPresented));
    ads->addEventListener(rt::serviceEvents::ScreenDismissed, rt::Handler::member(this, &GameShell::onScreenDismissed));
    ads->addEventListener(rt::serviceEvents::RewardedVideoRewarded,
                          rt::Handler::member(this, &GameShell::onRewardedVideoRewarded));
}

// Asks for a full-screen interstitial, not a rewarded video. Whatever the service throws is caught
// and traced, so a failed advert does not interrupt the game.
void GameShell::funCalGoogleVideo() {
    auto& ads = rt::services().ads;
    if (!ads || !ads->isSupported()) return;
    try {
        ads->showInterstitial(videoads);
    } catch (...) {
        rt::trace::line("shell: the interstitial request failed");
    }
}

// Needs the service, its support on this device and available notifications; if one is lacking,
// nothing is initialised. Notices that arrive in the foreground and those that resume the app
// share one handler.
void GameShell::startPush() {
    auto& push = rt::services().push;
    if (!push || !push->isSupported() || !push->notificationsAvailable()) return;
    // Read at the time of the call, so ids replaced through the environment are the ones used.
    rt::ServiceIds ids = serviceIds();
    push->init(ids.pushAppId, ids.pushSender, true);
    push->addEventListener(rt::serviceEvents::AlertDismissed, rt::Handler::member(this, &GameShell::onAlertDismissed));
    push->addEventListener(rt::serviceEvents::ForegroundNotification, rt::Handler::member(this, &GameShell::onNotification));
    push->addEventListener(rt::serviceEvents::ResumedFromNotification, rt::Handler::member(this, &GameShell::onNotification));
    push->addEventListener(rt::serviceEvents::TokenRegistered, rt::Handler::member(this, &GameShell::onTokenRegistered));
    push->addEventListener(rt::serviceEvents::RegistrationFailed, rt::Handler::member(this, &GameShell::onRegFailed));
}

// Makes the null and support tests that createfacefook() relies on.
void GameShell::start_facebook() {
    auto& social = rt::services().social;
    if (!social || !social->isSupported()) return;
    createfacefook();
}

// Uses the service without a null test, so call it only after the tests in start_facebook().
// Support for the network is a separate question from support for the service, and is asked before
// init.
void GameShell::createfacefook() {
    auto& social = rt::services().social;
    if (!social->isNetworkSupported()) return;
    social->init(serviceIds().socialAppId, "");
    social->addEventListener(rt::serviceEvents::LoggedIn, rt::Handler::member(this, &GameShell::onFacebookEvent1));
    for (const char* type : {rt::serviceEvents::LoggedOut, rt::serviceEvents::LoginCancelled, rt::serviceEvents::LoginFailed})
        social->addEventListener(type, rt::Handler::member(this, &GameShell::onFacebookEvent));
}

// Logging in, logging out and a failed or cancelled login all end in these two empty handlers, so
// none of them changes the game's state.
void GameShell::onFacebookEvent1() {}
void GameShell::onFacebookEvent() {}

// Goes straight to rating whenever the service is there, even if this version has been rated;
// checkRFun() is the form that asks first.
void GameShell::Ratingfun1() {
    auto& rating = rt::services().rating;
    if (rating && rating->isSupported()) rating->rateNow();
}

void GameShell::rFun() { Ratingfun1(); }
void GameShell::rateusfunction() { Ratingfun1(); }

// Prompts only while the current version is unrated, so a player who has rated it is not asked
// again.
void GameShell::checkRFun() {
    auto& rating = rt::services().rating;
    if (!rating || !rating->isSupported() || rating->isCurrentVersionRated()) return;
    rating->prompt(kReviewTitle, kReviewMessage);
}

// Push notices change nothing in the game; their texts go nowhere (a token is the player's).
void GameShell::onTokenRegistered(rt::Event& e) { log("token registered: " + std::string(e.type)); }
void GameShell::onRegFailed(rt::Event& e) { log("registration failed: " + std::string(e.type)); }
void GameShell::onAlertDismissed(rt::Event& e) { log("alert dismissed: " + std::string(e.type)); }
void GameShell::onNotification(rt::Event& e) { log("notification: " + std::string(e.type)); }
// Drops its text. The handlers above pass only the event's type, so output added here would show
// from them which event came, not what it carried.
void GameShell::log(const std::string&) {}

}  // namespace shell

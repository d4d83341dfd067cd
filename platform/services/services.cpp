/*
 * Builds the sets of device services behind the process-wide `services()`, and scripts the
 * simulated ones. A simulated call is first recorded in the one `ServiceLog` the set shares, then
 * either answered by events before it returns or left as waiting state for a later scripted step.
 * The ads and social simulations update that state before they dispatch, so a listener that calls
 * back in sees the new state. Scripted steps themselves are not logged, only the calls a service
 * receives.
 */
#include "platform/services/services.h"

#include <cstdlib>

namespace rt {

namespace {

// A variable that is set but empty counts as unset, so an id cannot be blanked from the
// environment.
void overrideFrom(const char* variable, std::string& value) {
    const char* v = std::getenv(variable);
    if (v && *v) value = v;
}

}  // namespace

ServiceIds ServiceIds::fromEnvironment() { return fromEnvironment(ServiceIds{}); }

// `ids` is taken by value, so the caller's defaults stay as they were and only the returned copy
// carries the overrides.
ServiceIds ServiceIds::fromEnvironment(ServiceIds ids) {
    overrideFrom("ESCAPE_AD_BANNER", ids.bannerUnit);
    overrideFrom("ESCAPE_AD_INTERSTITIAL", ids.interstitialUnit);
    overrideFrom("ESCAPE_AD_REWARDED", ids.rewardedVideoUnit);
    overrideFrom("ESCAPE_PUSH_APP_ID", ids.pushAppId);
    overrideFrom("ESCAPE_PUSH_SENDER", ids.pushSender);
    overrideFrom("ESCAPE_SOCIAL_APP_ID", ids.socialAppId);
    return ids;
}

// ---- ServiceLog ---------------------------------------------------------------

void ServiceLog::add(ServiceCall c) {
    // The trace line has to be built before the move below, which empties `c`.
    if (trace_) trace_(c.service + "." + c.call);
    calls_.push_back(std::move(c));
}

int ServiceLog::count(std::string_view service, std::string_view call) const {
    int n = 0;
    for (const auto& c : calls_) n += (c.service == service && c.call == call);
    return n;
}

// The pointer refers into the log's own vector, so it holds only until the next `add` or `clear`.
const ServiceCall* ServiceLog::last(std::string_view service, std::string_view call) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->service == service && it->call == call) return &*it;
    return nullptr;
}

// ---- SimulatedAds ---------------------------------------------------------------

SimulatedAds::SimulatedAds(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

void SimulatedAds::emit(const char* type) {
    Event e(type);
    dispatchEvent(e);
}

void SimulatedAds::init(const std::string& bannerUnitId) { log_->add({"ads", "init", {bannerUnitId}}); }

void SimulatedAds::setBannerUnitId(const std::string& unitId) {
    log_->add({"ads", "setBannerUnitId", {unitId}});
}

void SimulatedAds::showBanner(BannerSize, HAlign h, VAlign v) {
    const char* hs = h == HAlign::Left ? "left" : h == HAlign::Center ? "center" : "right";
    const char* vs = v == VAlign::Top ? "top" : "bottom";
    // The size is logged as "smart" without a look at the argument, since `BannerSize` has that
    // one value.
    log_->add({"ads", "showBanner", {"smart", hs, vs}});
    banner_ = true;
}

void SimulatedAds::showInterstitial(const std::string& unitId) {
    request(Kind::Interstitial, "showInterstitial", unitId);
}

void SimulatedAds::showRewardedVideo(const std::string& unitId) {
    request(Kind::RewardedVideo, "showRewardedVideo", unitId);
}

// The call is logged even when no ad follows. With `autoPlay`, a completed rewarded video sends
// presented, rewarded and dismissed, in that order, before this returns. The object must be owned
// by a `shared_ptr`, as `shared_from_this` needs one.
void SimulatedAds::request(Kind kind, const char* call, const std::string& unitId) {
    log_->add({"ads", call, {unitId}});
    if (!autoPlay) {
        loaded_ = kind;  // a newer request replaces one still waiting
        return;
    }
    // A request made by a listener while an ad is on screen ends here, so ads never overlap.
    if (outcome == Outcome::NoFill || shown_ != Kind::None) return;
    // A listener may drop the service while the ad plays out.
    auto keep = shared_from_this();
    loaded_ = kind;
    present();
    // No check of the kind is needed: `reward` refuses an interstitial, so that one just gets
    // presented and dismissed.
    if (outcome == Outcome::Completes) reward();
    dismiss();
}

bool SimulatedAds::present() {
    if (loaded_ == Kind::None || shown_ != Kind::None) return false;
    // The ad moves from waiting to on screen before the event, so a listener may already call
    // `dismiss`.
    shown_ = loaded_;
    loaded_ = Kind::None;
    emit(serviceEvents::ScreenPresented);
    return true;
}

bool SimulatedAds::reward() {
    if (shown_ != Kind::RewardedVideo) return false;
    emit(serviceEvents::RewardedVideoRewarded);
    return true;
}

bool SimulatedAds::dismiss() {
    if (shown_ == Kind::None) return false;
    // The screen is freed before the event, so a listener can start the next ad from
    // `ScreenDismissed`.
    shown_ = Kind::None;
    emit(serviceEvents::ScreenDismissed);
    return true;
}

// ---- SimulatedPush -------------------------------------------------------------

SimulatedPush::SimulatedPush(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

void SimulatedPush::emit(const char* type, const std::string& text) {
    TextEvent e(type);
    e.text = text;
    dispatchEvent(e);
}

void SimulatedPush::init(const std::string& appId, const std::string& senderNumber, bool flag) {
    log_->add({"push", "init", {appId, senderNumber, flag ? "true" : "false"}});
    // The token event arrives inside `init`, so listeners must be attached before the call.
    if (autoPlay) registerToken("simulated-token");
}

void SimulatedPush::registerToken(const std::string& token) { emit(serviceEvents::TokenRegistered, token); }

void SimulatedPush::failRegistration(const std::string& reason) {
    emit(serviceEvents::RegistrationFailed, reason);
}

void SimulatedPush::notify(const std::string& text, bool resumedApp) {
    emit(resumedApp ? serviceEvents::ResumedFromNotification : serviceEvents::ForegroundNotification, text);
}

void SimulatedPush::dismissAlert() { emit(serviceEvents::AlertDismissed, ""); }

// ---- SimulatedSocial ------------------------------------------------------------

SimulatedSocial::SimulatedSocial(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

void SimulatedSocial::emit(const char* type) {
    Event e(type);
    dispatchEvent(e);
}

void SimulatedSocial::init(const std::string& appId, const std::string& second) {
    log_->add({"social", "init", {appId, second}});
}

void SimulatedSocial::login(const std::vector<std::string>& permissions) {
    log_->add({"social", "login", permissions});
    // Must be set before the automatic answer, because `answerLogin` refuses when nothing waits.
    loginWaiting_ = true;
    if (autoPlay) answerLogin(loginOutcome);
}

void SimulatedSocial::share(const ShareContent& content) {
    log_->add({"social", "share", {content.title, content.text, content.link, content.pictureUrl}});
    lastShare_ = content;
    shareWaiting_ = true;
    if (autoPlay) answerShare(shareOutcome);
}

bool SimulatedSocial::answerLogin(Login outcome) {
    if (!loginWaiting_) return false;
    // Cleared before the event, so a listener that calls `login` again opens a new wait that is
    // not wiped on return.
    loginWaiting_ = false;
    // A cancelled or failed login leaves an existing logged-in state alone.
    if (outcome == Login::LoggedIn) loggedIn_ = true;
    emit(outcome == Login::LoggedIn    ? serviceEvents::LoggedIn
         : outcome == Login::Cancelled ? serviceEvents::LoginCancelled
                                       : serviceEvents::LoginFailed);
    return true;
}

bool SimulatedSocial::answerShare(Share outcome) {
    if (!shareWaiting_) return false;
    shareWaiting_ = false;
    emit(outcome == Share::Finished    ? serviceEvents::ShareFinished
         : outcome == Share::Cancelled ? serviceEvents::ShareCancelled
                                       : serviceEvents::ShareFailed);
    return true;
}

void SimulatedSocial::logOut() {
    // Logging out twice sends a single `LoggedOut`.
    if (!loggedIn_) return;
    loggedIn_ = false;
    emit(serviceEvents::LoggedOut);
}

// ---- SimulatedRating --------------------------------------------------------------

SimulatedRating::SimulatedRating(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

void SimulatedRating::create(const std::string& first, const std::string& title, const std::string& message) {
    log_->add({"rating", "create", {first, title, message}});
}

void SimulatedRating::setAutoPrompt(bool on) {
    log_->add({"rating", "setAutoPrompt", {on ? "true" : "false"}});
    autoPrompt = on;
}

void SimulatedRating::rateNow() { log_->add({"rating", "rateNow", {}}); }

void SimulatedRating::prompt(const std::string& title, const std::string& message) {
    log_->add({"rating", "prompt", {title, message}});
}

// ---- The sets ------------------------------------------------------------------------

Services Services::unsupported() {
    // The order must follow the members of `Services`, which are filled by position.
    return {std::make_shared<AdService>(), std::make_shared<PushService>(), std::make_shared<SocialService>(),
            std::make_shared<RatingService>()};
}

SimulatedServices SimulatedServices::make() {
    SimulatedServices s;
    // The log comes first because each service copies this pointer when it is constructed.
    s.log = std::make_shared<ServiceLog>();
    s.ads = std::make_shared<SimulatedAds>(s.log);
    s.push = std::make_shared<SimulatedPush>(s.log);
    s.social = std::make_shared<SimulatedSocial>(s.log);
    s.rating = std::make_shared<SimulatedRating>(s.log);
    return s;
}

// The result shares ownership of the same objects, so scripting the simulated set also drives what
// the shell holds.
Services SimulatedServices::services() const { return {ads, push, social, rating}; }

Services& services() {
    // Built on the first call and kept until the program ends.
    static Services current = Services::unsupported();
    return current;
}

// Assigns into the existing object: references from `services()` see the new set, while service
// pointers copied earlier still hold the old services.
void setServices(Services s) { services() = std::move(s); }

}  // namespace rt

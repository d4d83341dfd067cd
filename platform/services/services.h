// The device services the shell calls: advertising, push notifications, the social network
// and the store rating prompt.
//
// Each service is an event source (rt::Object). The base classes are a device without the
// service: isSupported() is false and every call does nothing, which is what the desktop
// build uses and what the game expects of such a device (callers ask isSupported() first).
// The Simulated* classes stand in for the real services in tests and the headless driver:
// they record every call in a ServiceLog and produce the service's events, either at once
// (autoPlay, the default: a video plays to its end inside the call) or when the test or
// driver says so (present, reward, dismiss, answerShare ...).
//
// Events are dispatched on the caller's thread, like every other event of the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"

namespace rt {

namespace serviceEvents {
// Advertising: an ad covers the screen / closes again / a rewarded video has paid out.
inline constexpr const char* ScreenPresented = "screenPresented";
inline constexpr const char* ScreenDismissed = "screenDismissed";
inline constexpr const char* RewardedVideoRewarded = "rewardedVideoRewarded";
// Push notifications (TextEvent: the token, the reason, the notification's text).
inline constexpr const char* TokenRegistered = "tokenRegistered";
inline constexpr const char* RegistrationFailed = "registrationFailed";
inline constexpr const char* AlertDismissed = "alertDismissed";
inline constexpr const char* ForegroundNotification = "foregroundNotification";
inline constexpr const char* ResumedFromNotification = "resumedFromNotification";
// Social network: login outcomes and the share dialog's outcome.
inline constexpr const char* LoggedIn = "loggedIn";
inline constexpr const char* LoggedOut = "loggedOut";
inline constexpr const char* LoginCancelled = "loginCancelled";
inline constexpr const char* LoginFailed = "loginFailed";
inline constexpr const char* ShareFinished = "shareFinished";
inline constexpr const char* ShareCancelled = "shareCancelled";
inline constexpr const char* ShareFailed = "shareFailed";
}  // namespace serviceEvents

// The six ids the services are started with. Settings: each defaults to the code constant
// below and may be replaced by an environment variable (fromEnvironment). Not secrets, but
// the debug trace names calls only, never their arguments.
struct ServiceIds {
    std::string bannerUnit = "ca-app-pub-0000000000000000/0000000001";        // ESCAPE_AD_BANNER
    std::string interstitialUnit = "ca-app-pub-0000000000000000/0000000002";  // ESCAPE_AD_INTERSTITIAL
    std::string rewardedVideoUnit = "ca-app-pub-0000000000000000/0000000003"; // ESCAPE_AD_REWARDED
    std::string pushAppId = "00000000-0000-0000-0000-000000000000";           // ESCAPE_PUSH_APP_ID
    std::string pushSender = "000000000000";                                  // ESCAPE_PUSH_SENDER
    std::string socialAppId = "0000000000000000";                             // ESCAPE_SOCIAL_APP_ID

    // The given ids with each replaced by its environment variable where one is set.
    static ServiceIds fromEnvironment(ServiceIds defaults);
    static ServiceIds fromEnvironment();
};

// One call into a simulated service.
struct ServiceCall {
    std::string service;  // "ads", "push", "social", "rating"
    std::string call;     // the method's name
    std::vector<std::string> args;
};

// Every call the simulated services received, oldest first.
class ServiceLog {
public:
    void add(ServiceCall c);
    const std::vector<ServiceCall>& calls() const { return calls_; }
    int count(std::string_view service, std::string_view call) const;
    // The latest such call, or null.
    const ServiceCall* last(std::string_view service, std::string_view call) const;
    void clear() { calls_.clear(); }
    // Where "service.call" lines go (the host's debug trace); none by default.
    void setTrace(std::function<void(const std::string&)> trace) { trace_ = std::move(trace); }

private:
    std::vector<ServiceCall> calls_;
    std::function<void(const std::string&)> trace_;
};

// ---- Advertising ------------------------------------------------------------

class AdService : public Object {
public:
    enum class BannerSize { Smart };  // sizes itself to the screen
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Bottom };

    virtual bool isSupported() const { return false; }
    // Starts the service for the app's publisher, given the banner unit id.
    virtual void init(const std::string& bannerUnitId) { (void)bannerUnitId; }
    // The unit the banner shows.
    virtual void setBannerUnitId(const std::string& unitId) { (void)unitId; }
    // Shows the banner for the rest of the run.
    virtual void showBanner(BannerSize size, HAlign h, VAlign v) { (void)size, (void)h, (void)v; }
    // Loads an interstitial and shows it as soon as it has loaded: ScreenPresented when it
    // covers the screen, ScreenDismissed when the player closes it. An ad that does not
    // load shows nothing and sends nothing.
    virtual void showInterstitial(const std::string& unitId) { (void)unitId; }
    // The same for a rewarded video, with RewardedVideoRewarded when the player has watched
    // enough of it (before ScreenDismissed). Leaving early sends no reward.
    virtual void showRewardedVideo(const std::string& unitId) { (void)unitId; }
};

class SimulatedAds : public AdService {
public:
    enum class Kind { None, Interstitial, RewardedVideo };
    // What an autoPlay request does: play to the end (presented, rewarded for a video,
    // dismissed), be left early (presented, dismissed), or not load at all.
    enum class Outcome { Completes, LeftEarly, NoFill };

    explicit SimulatedAds(std::shared_ptr<ServiceLog> log);

    bool isSupported() const override { return supported; }
    void init(const std::string& bannerUnitId) override;
    void setBannerUnitId(const std::string& unitId) override;
    void showBanner(BannerSize size, HAlign h, VAlign v) override;
    void showInterstitial(const std::string& unitId) override;
    void showRewardedVideo(const std::string& unitId) override;

    // Scripted steps (with autoPlay off). Each returns false and sends nothing when it does
    // not apply: present needs a loaded ad and a free screen; reward needs a rewarded video
    // on screen; dismiss needs an ad on screen.
    bool present();
    bool reward();
    bool dismiss();

    Kind loaded() const { return loaded_; }    // requested, waiting to be presented
    Kind onScreen() const { return shown_; }
    bool bannerShown() const { return banner_; }

    bool supported = true;
    bool autoPlay = true;
    Outcome outcome = Outcome::Completes;

private:
    void request(Kind kind, const char* call, const std::string& unitId);
    void emit(const char* type);

    std::shared_ptr<ServiceLog> log_;
    Kind loaded_ = Kind::None;
    Kind shown_ = Kind::None;
    bool banner_ = false;
};

// ---- Push notifications ------------------------------------------------------

class PushService : public Object {
public:
    virtual bool isSupported() const { return false; }
    // Whether the player allows notifications on this device.
    virtual bool notificationsAvailable() const { return false; }
    // Registers for notifications with the application id and the sender number; `flag` is
    // handed to the service as the shell gives it. Outcome: TokenRegistered or
    // RegistrationFailed; later ForegroundNotification, ResumedFromNotification and
    // AlertDismissed, none of which changes the game.
    virtual void init(const std::string& appId, const std::string& senderNumber, bool flag) {
        (void)appId, (void)senderNumber, (void)flag;
    }
};

class SimulatedPush : public PushService {
public:
    explicit SimulatedPush(std::shared_ptr<ServiceLog> log);

    bool isSupported() const override { return supported; }
    bool notificationsAvailable() const override { return available; }
    // With autoPlay on, registering answers TokenRegistered with "simulated-token".
    void init(const std::string& appId, const std::string& senderNumber, bool flag) override;

    // Scripted events (TextEvent with the given text).
    void registerToken(const std::string& token);
    void failRegistration(const std::string& reason);
    void notify(const std::string& text, bool resumedApp);
    void dismissAlert();

    bool supported = true;
    bool available = true;
    bool autoPlay = true;

private:
    void emit(const char* type, const std::string& text);
    std::shared_ptr<ServiceLog> log_;
};

// ---- Social network ----------------------------------------------------------

struct ShareContent {
    std::string title;
    std::string text;
    std::string link;
    std::string pictureUrl;
};

class SocialService : public Object {
public:
    // Whether the extension exists on this device.
    virtual bool isSupported() const { return false; }
    // Whether the social network itself can be reached through it.
    virtual bool isNetworkSupported() const { return false; }
    // Starts the network with the social application id (the shell passes "" as the second
    // argument).
    virtual void init(const std::string& appId, const std::string& second) { (void)appId, (void)second; }
    virtual bool isLoggedIn() const { return false; }
    // Asks the player to log in with these permissions ("public_profile"). Outcome:
    // LoggedIn, LoginCancelled or LoginFailed.
    virtual void login(const std::vector<std::string>& permissions) { (void)permissions; }
    // Opens the share dialog. Outcome: ShareFinished, ShareCancelled or ShareFailed.
    virtual void share(const ShareContent& content) { (void)content; }
};

class SimulatedSocial : public SocialService {
public:
    enum class Login { LoggedIn, Cancelled, Failed };
    enum class Share { Finished, Cancelled, Failed };

    explicit SimulatedSocial(std::shared_ptr<ServiceLog> log);

    bool isSupported() const override { return supported; }
    bool isNetworkSupported() const override { return networkSupported; }
    void init(const std::string& appId, const std::string& second) override;
    bool isLoggedIn() const override { return loggedIn_; }
    void login(const std::vector<std::string>& permissions) override;
    void share(const ShareContent& content) override;

    // Scripted answers (with autoPlay off) to the login or dialog that waits; false when
    // none waits.
    bool answerLogin(Login outcome);
    bool answerShare(Share outcome);
    void logOut();
    void setLoggedIn(bool on) { loggedIn_ = on; }

    bool loginWaiting() const { return loginWaiting_; }
    bool shareWaiting() const { return shareWaiting_; }
    const ShareContent& lastShare() const { return lastShare_; }

    bool supported = true;
    bool networkSupported = true;
    bool autoPlay = true;
    Login loginOutcome = Login::LoggedIn;  // what autoPlay answers
    Share shareOutcome = Share::Finished;

private:
    void emit(const char* type);
    std::shared_ptr<ServiceLog> log_;
    bool loggedIn_ = false;
    bool loginWaiting_ = false;
    bool shareWaiting_ = false;
    ShareContent lastShare_;
};

// ---- Store rating prompt -----------------------------------------------------

class RatingService : public Object {
public:
    virtual bool isSupported() const { return false; }
    // Creates the prompt (the shell passes "" first, then its title and message).
    virtual void create(const std::string& first, const std::string& title, const std::string& message) {
        (void)first, (void)title, (void)message;
    }
    // Whether the service offers the prompt by itself now and then; the shell turns it off.
    virtual void setAutoPrompt(bool on) { (void)on; }
    // Sends the player to the app's rating page in the store, now.
    virtual void rateNow() {}
    virtual bool isCurrentVersionRated() const { return false; }
    // Shows the prompt with this title and message.
    virtual void prompt(const std::string& title, const std::string& message) { (void)title, (void)message; }
};

class SimulatedRating : public RatingService {
public:
    explicit SimulatedRating(std::shared_ptr<ServiceLog> log);

    bool isSupported() const override { return supported; }
    void create(const std::string& first, const std::string& title, const std::string& message) override;
    void setAutoPrompt(bool on) override;
    void rateNow() override;
    bool isCurrentVersionRated() const override { return rated; }
    void prompt(const std::string& title, const std::string& message) override;

    bool supported = true;
    bool rated = false;  // the player has rated this version (tests set it)
    bool autoPrompt = true;

private:
    std::shared_ptr<ServiceLog> log_;
};

// ---- The set the game uses ----------------------------------------------------

struct Services {
    std::shared_ptr<AdService> ads;
    std::shared_ptr<PushService> push;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<RatingService> rating;

    // A device with none of the services (the desktop default).
    static Services unsupported();
};

// The simulated set, typed so that tests and the driver can script it.
struct SimulatedServices {
    std::shared_ptr<ServiceLog> log;
    std::shared_ptr<SimulatedAds> ads;
    std::shared_ptr<SimulatedPush> push;
    std::shared_ptr<SimulatedSocial> social;
    std::shared_ptr<SimulatedRating> rating;

    static SimulatedServices make();
    Services services() const;
};

// The process-wide set the shell calls; unsupported() until the host sets another.
Services& services();
void setServices(Services s);

}  // namespace rt

// The device services: a desktop without them, and the simulated ones driving the coin
// flows the shell builds on them (video reward, share reward).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/services/services.h"

namespace {

namespace ev = rt::serviceEvents;

// Listens to every event of a service, in order.
struct EventTrail {
    // Entries are the event type alone, or the type, a space and the text when the event is a
    // TextEvent with non-empty text, as in the type followed by " hello".
    std::vector<std::string> seen;
    // The handlers capture this trail by pointer, so it must stay alive at the same address while
    // the source can still dispatch. One trail may listen to several sources; their events then
    // mix in one list in dispatch order.
    void on(rt::Object& source, std::initializer_list<const char*> types) {
        for (const char* type : types) {
            source.addEventListener(type, rt::Handler([this](rt::Event& e) {
                auto* text = dynamic_cast<rt::TextEvent*>(&e);
                seen.push_back(text && !text->text.empty() ? e.type + " " + text->text : e.type);
            }));
        }
    }
};

// Relies on the process-wide set still being the unsupported one, which is why a test that
// installs another set has to put this one back.
TEST(ServicesTest, TheDesktopHasNoServicesAndCallsDoNothing) {
    rt::Services& s = rt::services();
    // A fatal assertion, because the lines below dereference these four pointers.
    ASSERT_TRUE(s.ads && s.push && s.social && s.rating);
    EXPECT_FALSE(s.ads->isSupported());
    EXPECT_FALSE(s.push->isSupported());
    EXPECT_FALSE(s.push->notificationsAvailable());
    EXPECT_FALSE(s.social->isSupported());
    EXPECT_FALSE(s.social->isNetworkSupported());
    EXPECT_FALSE(s.rating->isSupported());
    EXPECT_FALSE(s.rating->isCurrentVersionRated());

    // The listeners go on before the calls, so an event sent from inside a call would be caught
    // too.
    EventTrail trail;
    trail.on(*s.ads, {ev::ScreenPresented, ev::RewardedVideoRewarded, ev::ScreenDismissed});
    trail.on(*s.social, {ev::LoggedIn, ev::ShareFinished});
    s.ads->showRewardedVideo("unit");
    s.ads->showInterstitial("unit");
    s.social->login({"public_profile"});
    s.social->share({"t", "x", "l", "p"});
    s.rating->prompt("t", "m");
    EXPECT_TRUE(trail.seen.empty());
    EXPECT_FALSE(s.social->isLoggedIn());
}

// Gives each test its own simulated set, held directly and not installed through setServices, so
// switches such as autoPlay or outcome cannot leak into another test.
class SimulatedTest : public ::testing::Test {
protected:
    rt::SimulatedServices sim = rt::SimulatedServices::make();
    rt::ServiceIds ids;
    EventTrail trail;
    int coins = 0;

    // The trail and the coin counters are separate listeners on the same services. A test can
    // therefore check the exact event order and the payout independently: coins move on the two
    // paying events and on nothing else.
    void SetUp() override {
        trail.on(*sim.ads, {ev::ScreenPresented, ev::RewardedVideoRewarded, ev::ScreenDismissed});
        trail.on(*sim.social, {ev::LoggedIn, ev::LoggedOut, ev::LoginCancelled, ev::LoginFailed, ev::ShareFinished,
                               ev::ShareCancelled, ev::ShareFailed});
        // The shell's two rewards, as a counter.
        sim.ads->addEventListener(ev::RewardedVideoRewarded, rt::Handler([this](rt::Event&) { coins += 10; }));
        // Listens to ShareFinished alone, so a cancelled or failed share leaves the counter where
        // it was.
        sim.social->addEventListener(ev::ShareFinished, rt::Handler([this](rt::Event&) { coins += 25; }));
    }
};

// With automatic play on, showRewardedVideo runs the whole ad before it returns, so events and
// coins can be read straight after the call. Leaving early still presents and dismisses the ad but
// skips the reward; with no fill there are no events at all.
TEST_F(SimulatedTest, RewardedVideoOutcomes) {
    struct Case {
        rt::SimulatedAds::Outcome outcome;
        std::vector<std::string> events;
        int coins;
    };
    const Case cases[] = {
        {rt::SimulatedAds::Outcome::Completes, {ev::ScreenPresented, ev::RewardedVideoRewarded, ev::ScreenDismissed}, 10},
        {rt::SimulatedAds::Outcome::LeftEarly, {ev::ScreenPresented, ev::ScreenDismissed}, 0},
        {rt::SimulatedAds::Outcome::NoFill, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The fixture lives through the whole loop, so the trail and the counter must be cleared
        // or one case's events would count in the next.
        trail.seen.clear();
        coins = 0;
        sim.ads->outcome = c.outcome;
        sim.ads->showRewardedVideo(ids.rewardedVideoUnit);
        EXPECT_EQ(trail.seen, c.events);
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(sim.ads->onScreen(), rt::SimulatedAds::Kind::None);
    }
    // The log counts calls, not ads shown: the no-fill request is recorded as well, giving three.
    EXPECT_EQ(sim.log->count("ads", "showRewardedVideo"), 3);
    EXPECT_EQ(sim.log->last("ads", "showRewardedVideo")->args, std::vector<std::string>{ids.rewardedVideoUnit});
}

// Repeated videos add up, 10 + 10 = 20, with no once-only rule. The interstitial sends the same
// presented and dismissed pair but no reward event, so the total stays at 20.
TEST_F(SimulatedTest, EveryVideoPaysAndAnInterstitialNever) {
    sim.ads->showRewardedVideo(ids.rewardedVideoUnit);
    sim.ads->showRewardedVideo(ids.rewardedVideoUnit);
    EXPECT_EQ(coins, 20);
    trail.seen.clear();
    sim.ads->showInterstitial(ids.interstitialUnit);
    EXPECT_EQ(trail.seen, (std::vector<std::string>{ev::ScreenPresented, ev::ScreenDismissed}));
    EXPECT_EQ(coins, 20);
}

// With autoPlay off the test plays the ad by hand: show loads it, then present, reward and dismiss
// move it on. A step asked for out of turn returns false and sends no event, as the exact trail
// further down confirms.
TEST_F(SimulatedTest, ScriptedAdWaitsForEachStep) {
    sim.ads->autoPlay = false;
    sim.ads->showRewardedVideo(ids.rewardedVideoUnit);
    EXPECT_TRUE(trail.seen.empty());
    // The request is held as loaded and not yet on screen, which is why reward and dismiss are
    // refused next.
    EXPECT_EQ(sim.ads->loaded(), rt::SimulatedAds::Kind::RewardedVideo);
    EXPECT_FALSE(sim.ads->reward()) << "not on screen yet";
    EXPECT_FALSE(sim.ads->dismiss());

    EXPECT_TRUE(sim.ads->present());
    // The first present used up the loaded ad, so a second one has nothing to show.
    EXPECT_FALSE(sim.ads->present()) << "nothing else loaded";
    EXPECT_TRUE(sim.ads->reward());
    EXPECT_TRUE(sim.ads->dismiss());
    EXPECT_FALSE(sim.ads->reward()) << "gone";
    EXPECT_EQ(trail.seen, (std::vector<std::string>{ev::ScreenPresented, ev::RewardedVideoRewarded, ev::ScreenDismissed}));
    EXPECT_EQ(coins, 10);

    // An interstitial passes through the same load and present steps, but reward is refused
    // because of its kind even while it is on screen.
    sim.ads->showInterstitial(ids.interstitialUnit);
    EXPECT_TRUE(sim.ads->present());
    EXPECT_FALSE(sim.ads->reward()) << "an interstitial pays nothing";
    EXPECT_EQ(coins, 10);
}

// Drives login and share by hand. Each request stays open until it is answered, an answer with
// nothing open returns false, and the outcome given decides which event is sent.
TEST_F(SimulatedTest, ShareNeedsALoginAndOnlyAFinishedSharePays) {
    sim.social->autoPlay = false;
    EXPECT_FALSE(sim.social->isLoggedIn());
    EXPECT_FALSE(sim.social->answerShare(rt::SimulatedSocial::Share::Finished)) << "no dialog open";

    sim.social->login({"public_profile"});
    EXPECT_TRUE(sim.social->loginWaiting());
    // A cancelled login closes the request without logging in, and a new login can be started
    // straight away.
    EXPECT_TRUE(sim.social->answerLogin(rt::SimulatedSocial::Login::Cancelled));
    EXPECT_FALSE(sim.social->isLoggedIn());
    sim.social->login({"public_profile"});
    EXPECT_TRUE(sim.social->answerLogin(rt::SimulatedSocial::Login::LoggedIn));
    EXPECT_TRUE(sim.social->isLoggedIn());
    EXPECT_EQ(sim.log->last("social", "login")->args, std::vector<std::string>{"public_profile"});

    struct Case {
        rt::SimulatedSocial::Share outcome;
        const char* event;
        int coins;
    };
    const Case cases[] = {
        {rt::SimulatedSocial::Share::Cancelled, ev::ShareCancelled, 0},
        {rt::SimulatedSocial::Share::Failed, ev::ShareFailed, 0},
        {rt::SimulatedSocial::Share::Finished, ev::ShareFinished, 25},
    };
    rt::ShareContent content{"16 Free New Quarvel", "I Like this Game", "http://store/app", "http://server/1.jpg"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        coins = 0;
        trail.seen.clear();
        // share only opens the dialog here; the event is sent by answerShare, so the trail must
        // still be empty until then.
        sim.social->share(content);
        EXPECT_TRUE(sim.social->shareWaiting());
        EXPECT_TRUE(trail.seen.empty());
        EXPECT_TRUE(sim.social->answerShare(c.outcome));
        // The first answer closes the dialog. Were a second one accepted, the trail would hold two
        // events and a finished share would pay 50 instead of 25.
        EXPECT_FALSE(sim.social->answerShare(c.outcome)) << "answered once";
        EXPECT_EQ(trail.seen, std::vector<std::string>{c.event});
        EXPECT_EQ(coins, c.coins);
    }
    EXPECT_EQ(sim.social->lastShare().title, "16 Free New Quarvel");
    EXPECT_EQ(sim.log->last("social", "share")->args,
              (std::vector<std::string>{"16 Free New Quarvel", "I Like this Game", "http://store/app", "http://server/1.jpg"}));
}

// By default login, share and logOut each finish inside the call, so state and coins are checked
// with no answer step between. Even empty share content counts as finished and pays 25.
TEST_F(SimulatedTest, AutoPlayAnswersAtOnce) {
    sim.social->login({"public_profile"});
    EXPECT_TRUE(sim.social->isLoggedIn());
    sim.social->share({});
    EXPECT_EQ(coins, 25);
    sim.social->logOut();
    EXPECT_EQ(trail.seen, (std::vector<std::string>{ev::LoggedIn, ev::ShareFinished, ev::LoggedOut}));
}

// The first listener drops the last outside reference while showRewardedVideo is still running.
// The service has to keep itself alive until the ad has played out, and then let go.
TEST_F(SimulatedTest, ServiceReleasedByItsListenerIsSafe) {
    std::shared_ptr<rt::SimulatedAds> ads = std::make_shared<rt::SimulatedAds>(sim.log);
    // A weak pointer, so watching the object does not prolong its life.
    std::weak_ptr<rt::SimulatedAds> watch = ads;
    int heard = 0;
    ads->addEventListener(ev::ScreenPresented, rt::Handler([&](rt::Event&) {
        ++heard;
        ads.reset();
    }));
    ads->addEventListener(ev::ScreenDismissed, rt::Handler([&](rt::Event&) { ++heard; }));
    // The call goes through a raw pointer because the owning one is emptied by the listener in the
    // middle of it.
    rt::SimulatedAds* raw = ads.get();
    raw->showRewardedVideo("unit");
    EXPECT_EQ(heard, 2) << "the ad plays out";
    // Whatever kept the service alive during the call was temporary: after the return no owner is
    // left.
    EXPECT_TRUE(watch.expired());
}

// The flag of notify selects the event: false is heard as a foreground notification, true as a
// resume from one. The message, token or failure reason travels as the event's text.
TEST_F(SimulatedTest, PushAndRatingRecordTheirCalls) {
    EventTrail push;
    // Listening starts before init because the token event is the first one expected.
    push.on(*sim.push, {ev::TokenRegistered, ev::RegistrationFailed, ev::ForegroundNotification,
                        ev::ResumedFromNotification, ev::AlertDismissed});
    sim.push->init(ids.pushAppId, ids.pushSender, true);
    sim.push->notify("hello", false);
    sim.push->notify("again", true);
    sim.push->failRegistration("no network");
    EXPECT_EQ(push.seen, (std::vector<std::string>{std::string(ev::TokenRegistered) + " simulated-token",
                                                   std::string(ev::ForegroundNotification) + " hello",
                                                   std::string(ev::ResumedFromNotification) + " again",
                                                   std::string(ev::RegistrationFailed) + " no network"}));
    // Arguments are logged as text, so the boolean appears as "true".
    EXPECT_EQ(sim.log->last("push", "init")->args, (std::vector<std::string>{ids.pushAppId, ids.pushSender, "true"}));

    sim.rating->create("", "Rate This App", "If you like this app, Please rate it 5 stars!");
    sim.rating->setAutoPrompt(false);
    EXPECT_FALSE(sim.rating->autoPrompt);
    sim.rating->prompt("Write your suggestion", "Please Rate and Write Review To know your Feedback!");
    sim.rating->rateNow();
    EXPECT_EQ(sim.log->count("rating", "prompt"), 1);
    EXPECT_EQ(sim.log->count("rating", "rateNow"), 1);
    // Index 1 is the second argument of create; the first was the empty string.
    EXPECT_EQ(sim.log->last("rating", "create")->args[1], "Rate This App");
}

// A trace line is the service and method name joined by a dot, with no arguments, so identifiers
// stay out of the trace. The log itself still keeps them, as the last check shows.
TEST_F(SimulatedTest, TheTraceNamesCallsButNotTheirIds) {
    std::vector<std::string> trace;
    // The callback refers to the local vector, so no logged call may follow once this test body
    // has ended.
    sim.log->setTrace([&](const std::string& line) { trace.push_back(line); });
    sim.ads->init(ids.bannerUnit);
    sim.ads->showBanner(rt::AdService::BannerSize::Smart, rt::AdService::HAlign::Left, rt::AdService::VAlign::Top);
    sim.push->init(ids.pushAppId, ids.pushSender, true);
    sim.social->init(ids.socialAppId, "");
    EXPECT_EQ(trace, (std::vector<std::string>{"ads.init", "ads.showBanner", "push.init", "social.init"}));
    EXPECT_TRUE(sim.ads->bannerShown());
    // Enum arguments are logged as lower-case words.
    EXPECT_EQ(sim.log->last("ads", "showBanner")->args, (std::vector<std::string>{"smart", "left", "top"}));
}

TEST(ServiceIdsTest, DefaultsHaveTheServicesFormsAndTheEnvironmentOverrides) {
    rt::ServiceIds d;
    for (const std::string* unit : {&d.bannerUnit, &d.interstitialUnit, &d.rewardedVideoUnit}) {
        auto slash = unit->find('/');
        // Must stop the test here: with npos the next line's subtraction would wrap round to the
        // full length of the string.
        ASSERT_NE(slash, std::string::npos);
        EXPECT_EQ(unit->size() - slash - 1, 10u);
        EXPECT_EQ(unit->substr(0, slash), "ca-app-pub-0000000000000000");
    }
    EXPECT_EQ(d.pushAppId.size(), 36u);
    EXPECT_EQ(d.pushSender.size(), 12u);
    EXPECT_EQ(d.socialAppId.size(), 16u);

    // The environment belongs to the whole process, so both variables are removed right after
    // being read and before the checks.
    setenv("ESCAPE_AD_REWARDED", "ca-app-pub-1111111111111111/2222222222", 1);
    setenv("ESCAPE_SOCIAL_APP_ID", "", 1);  // empty: the default stays
    rt::ServiceIds e = rt::ServiceIds::fromEnvironment();
    unsetenv("ESCAPE_AD_REWARDED");
    unsetenv("ESCAPE_SOCIAL_APP_ID");
    EXPECT_EQ(e.rewardedVideoUnit, "ca-app-pub-1111111111111111/2222222222");
    EXPECT_EQ(e.socialAppId, d.socialAppId);
    // A variable that is not set leaves its default alone, so overriding one unit does not touch
    // the others.
    EXPECT_EQ(e.bannerUnit, d.bannerUnit);
}

// The installed set shares its service objects with sim: calls made through rt::services() show up
// in sim's log, and clearing sim.ads->supported is seen from the other side at once.
TEST(ServicesSetTest, TheHostCanSwitchTheSimulatedSetOn) {
    auto sim = rt::SimulatedServices::make();
    rt::setServices(sim.services());
    EXPECT_TRUE(rt::services().ads->isSupported());
    rt::services().ads->showInterstitial("unit");
    EXPECT_EQ(sim.log->count("ads", "showInterstitial"), 1);
    sim.ads->supported = false;
    EXPECT_FALSE(rt::services().ads->isSupported());
    // Puts the process-wide set back, since other tests expect the desktop state.
    rt::setServices(rt::Services::unsupported());
    EXPECT_FALSE(rt::services().ads->isSupported());
}

}  // namespace

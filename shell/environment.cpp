#include "shell/environment.h"

#include <cstdlib>

#include "platform/endpoints.h"
#include "platform/session.h"
#include "shell/constants.h"

namespace shell {

rt::Storage* appStorage() {
    rt::Session* s = rt::Session::current();
    return s ? &s->storage() : nullptr;
}

rt::HttpClient* httpClient() {
    rt::Session* s = rt::Session::current();
    return s ? &s->http() : nullptr;
}

std::string serverBase() {
    rt::Session* s = rt::Session::current();
    return s ? s->serverUrl() : std::string(rt::endpoints::kDefaultServer);
}

namespace {
void overrideFrom(const char* variable, std::string& value) {
    const char* v = std::getenv(variable);
    if (v && *v) value = v;
}
}  // namespace

rt::ServiceIds serviceIds() {
    rt::ServiceIds ids;
    ids.bannerUnit = kBannerUnitId;
    ids.interstitialUnit = kInterstitialUnitId;
    ids.rewardedVideoUnit = kRewardedVideoUnitId;
    ids.pushAppId = kPushAppId;
    ids.pushSender = kPushSenderNumber;
    ids.socialAppId = kSocialAppId;
    overrideFrom("ESCAPE_AD_BANNER", ids.bannerUnit);
    overrideFrom("ESCAPE_AD_INTERSTITIAL", ids.interstitialUnit);
    overrideFrom("ESCAPE_AD_REWARDED", ids.rewardedVideoUnit);
    overrideFrom("ESCAPE_PUSH_APP_ID", ids.pushAppId);
    overrideFrom("ESCAPE_PUSH_SENDER", ids.pushSender);
    overrideFrom("ESCAPE_SOCIAL_APP_ID", ids.socialAppId);
    return ids;
}

}  // namespace shell

/*
 * Looks up the running session anew on each call and hands out its storage, HTTP client and server
 * address. Without a session the pointers are null, while the address falls back to the platform's
 * default.
 */
#include "shell/environment.h"

#include <cstdlib>

#include "platform/net/endpoints.h"
#include "platform/host/session.h"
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

rt::ServiceIds serviceIds() {
    rt::ServiceIds ids;
    ids.bannerUnit = kBannerUnitId;
    ids.interstitialUnit = kInterstitialUnitId;
    ids.rewardedVideoUnit = kRewardedVideoUnitId;
    ids.pushAppId = kPushAppId;
    ids.pushSender = kPushSenderNumber;
    ids.socialAppId = kSocialAppId;
    // The constants go in first as the values to fall back on.
    return rt::ServiceIds::fromEnvironment(ids);
}

}  // namespace shell

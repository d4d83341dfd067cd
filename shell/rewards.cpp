// The share reward (once per installation, checked against server time) and the rewarded
// video (every time).
#include "platform/net/endpoints.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/net/url_loader.h"
#include "shell/constants.h"
#include "shell/environment.h"
#include "shell/game_shell.h"
#include "shell/gift_rules.h"

namespace shell {

void GameShell::postFun() {
    auto& social = rt::services().social;
    if (!social || !social->isSupported()) return;
    if (!social->isLoggedIn()) {
        // Nothing follows the login: the player presses the share button again.
        social->login({kSharePermission});
        return;
    }
    postFun1();
}

void GameShell::postFun1() {
    auto& social = rt::services().social;
    if (!social) return;
    social->addEventListener(rt::serviceEvents::ShareFinished, rt::Handler::member(this, &GameShell::doFacebookAction));
    social->share({kShareTitle, kShareText, _urlStr, _image_url});
}

void GameShell::doFacebookAction() { FBShareSuccess(); }

void GameShell::FBShareSuccess() {
    isFacebookAvaiable = false;
    storeFlag(keys::isFacebookAvaiable, false);
    storeData1();
    checkALLOffers();
    addCoins(FB_SHARE_COINS);
    checkYouHaveEnoughCoins();
}

void GameShell::gettimeFbTimeShare() {
    // Its own slot; a failed check changes nothing.
    if (!shareLoader_) {
        shareLoader_ = rt::make<rt::UrlLoader>(httpClient());
        shareLoader_->addEventListener(rt::events::Complete, rt::Handler::member(this, &GameShell::htmlLoaded1));
    }
    shareLoader_->load(rt::endpoints::timeUrl(serverBase(), deviceTimeMs()));
}

void GameShell::htmlLoaded1() {
    auto time = parseServerTime(shareLoader_ ? shareLoader_->data() : std::string());
    if (!time) {
        rt::trace::line("share: the time reply is not a time");  // as if it had not come
        return;
    }
    std::int64_t reply = *time;
    if (lastFbShare && notLaterThanNow(*lastFbShare, reply) != *lastFbShare) {
        // A share time in the future would keep the share off for ever: it is taken as now
        // (both ways below write the file).
        rt::trace::line("share: the stored share time lies in the future; taken as now");
        lastFbShare = reply;
        storeSeconds(keys::lastFbShare, reply);
    }
    // With no recorded share time the difference is not a number and never reaches a day.
    bool due = lastFbShare && reply - *lastFbShare >= totalWaitTime * 60;
    if (due) {
        lastFbShare = reply;
        storeSeconds(keys::lastFbShare, reply);
        isFacebookAvaiable = true;
        storeFlag(keys::isFacebookAvaiable, true);
        storeData1();
        checkALLOffers();
    } else {
        isFacebookAvaiable = false;
        storeFlag(keys::isFacebookAvaiable, false);
        storeData1();
        if (earn_.mcFBShare) {
            earn_.mcFBShare->gotoAndStop(2);
            setTileInput(earn_.mcFBShare.get(), false);
        }
    }
}

void GameShell::displayIncentivizedAd() {
    auto& ads = rt::services().ads;
    if (!ads || !ads->isSupported()) return;
    try {
        ads->showRewardedVideo(Rewaredvideoads);
    } catch (...) {
        rt::trace::line("shell: the rewarded video request failed");
    }
}

void GameShell::onRewardedVideoRewarded() { doWatchVideoAction(); }

void GameShell::doWatchVideoAction() { WatchVideoSuccess(); }

void GameShell::WatchVideoSuccess() {
    addCoins(WATCH_VIDEO_COINS);
    checkYouHaveEnoughCoins();
}

}  // namespace shell

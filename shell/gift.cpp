// The daily gift box against the server's clock: the time request, availability, the
// weighted draw, the opening animation, the offline opening and the busy animation.
#include "platform/net/endpoints.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/net/url_loader.h"
#include "shell/constants.h"
#include "shell/environment.h"
#include "shell/game_shell.h"
#include "shell/gift_rules.h"
#include "shell/tree.h"

namespace shell {

std::shared_ptr<rt::UrlLoader> GameShell::makeTimeLoader(void (GameShell::*onReply)(), void (GameShell::*onError)()) {
    auto loader = rt::make<rt::UrlLoader>(httpClient());
    loader->addEventListener(rt::events::Complete, rt::Handler::member(this, onReply));
    loader->addEventListener(rt::events::IoError, rt::Handler::member(this, onError));
    return loader;
}

void GameShell::gettime() {
    // One slot: a new request replaces the one in flight. A request that hangs fails after
    // the platform's time-out, so the busy animation always ends.
    if (!timeLoader_) timeLoader_ = makeTimeLoader(&GameShell::htmlLoaded, &GameShell::timeloadingError);
    timeLoader_->load(rt::endpoints::timeUrl(serverBase(), deviceTimeMs()));
}

void GameShell::checkGiftBoxEnable() {
    isGiftOpenTime = false;
    isCheckingTime = true;
    gettime();
}

void GameShell::getGiftOpenTime() {
    isGiftOpenTime = true;
    isCheckingTime = false;
    gettime();
}

void GameShell::htmlLoaded() {
    auto reply = parseServerTime(timeLoader_ ? timeLoader_->data() : std::string());
    if (!reply) {
        // A reply that is no time is no better than no reply.
        rt::trace::line("gift: the time reply is not a time");
        timeloadingError();
        return;
    }
    numCurrentTime = *reply;
    stopanim();
    if (isCheckingTime) {
        if (std::int64_t last = notLaterThanNow(numLastGiftOpenTime, numCurrentTime); last != numLastGiftOpenTime) {
            rt::trace::line("gift: the stored opening time lies in the future; taken as now");
            numLastGiftOpenTime = last;
            storeSeconds(keys::numLastGiftOpenTime, numLastGiftOpenTime);
            storeData1();
        }
        if (numCurrentTime - numLastGiftOpenTime >= totalWaitTime * 60) giftAvailable();
    } else if (isGiftOpenTime) {
        numLastGiftOpenTime = numCurrentTime;
        storeSeconds(keys::numLastGiftOpenTime, numLastGiftOpenTime);
        storeData1();
        openGift();
    }
}

void GameShell::timeloadingError() {
    stopanim();
    if (isGiftBoxAvaiable && isGiftOpenTime) {
        // Offline: the gift opens all the same, a period after the last recorded opening.
        isGiftBoxAvaiable = false;
        storeFlag(keys::isGiftBoxAvaiable, false);
        numLastGiftOpenTime = numLastGiftOpenTime != 0 ? numLastGiftOpenTime + kGiftPeriodSeconds
                                                       : kGiftPeriodSeconds + kOfflineServerTime;
        storeSeconds(keys::numLastGiftOpenTime, numLastGiftOpenTime);
        openGift();
        storeData1();
    } else {
        serverNotConnecting();
    }
}

void GameShell::giftAvailable() {
    isGiftBoxAvaiable = true;
    storeFlag(keys::isGiftBoxAvaiable, true);
    storeData1();
    if (earn_.mcGiftBox && !giftOpening_) earn_.mcGiftBox->gotoAndStop(1);
}

void GameShell::serverNotConnecting() {
    if (earn_.clip)
        if (auto* notice = earn_.clip->getChildByName("mcSeverNotConnect")) notice->setVisible(true);
}

void GameShell::doGiftBoxAction() {
    if (!earn_.mcGiftBox || earn_.mcGiftBox->currentFrame() != 1) {
        stopanim();
        return;
    }
    startanim();
    getGiftOpenTime();
}

void GameShell::openGift() {
    if (!earn_.mcGiftBox || earn_.mcGiftBox->currentFrame() != 1) return;
    GiftDraw draw = drawGift(rt::random());
    randNo1 = draw.coins;
    GetId = draw.picture;
    giftOpening_ = true;
    earn_.mcGiftBox->gotoAndStop(3);
}

void GameShell::boxcoiFin() {
    if (auto coin = child<rt::MovieClip>(earn_.mcGiftBox.get(), "mcGiftBox.coinNo")) coin->gotoAndStop(GetId);
}

void GameShell::FinboxFun() {
    if (!giftOpening_) return;  // a stray end of an animation pays nothing
    giftOpening_ = false;
    if (earn_.mcGiftBox) earn_.mcGiftBox->gotoAndStop(2);
    getCoinFromGiftBox(randNo1);
}

void GameShell::getCoinFromGiftBox(int amount) {
    addCoins(amount);
    isGiftBoxAvaiable = false;
    storeFlag(keys::isGiftBoxAvaiable, false);
    // Coins the file does not hold may be gone at the next start: the notice says so, also
    // when an earlier failed save showed it already.
    if (!storeData1()) showSaveNotice();
    checkALLOffers();
    checkYouHaveEnoughCoins();
}

void GameShell::startanim() {
    rt::MovieClip* anim = loaderAnim();
    if (!anim) return;
    if (auto* txt = anim->clip("txt")) txt->gotoAndStop(languge);
    anim->setVisible(true);
    if (auto* mc = anim->clip("Mc")) mc->play();
}

void GameShell::stopanim() {
    rt::MovieClip* anim = loaderAnim();
    if (!anim) return;
    anim->setVisible(false);
    if (auto* mc = anim->clip("Mc")) mc->stop();
}

}  // namespace shell

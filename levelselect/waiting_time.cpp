// kestrin_35: the waiting time after a completed level, timed against the server's clock.
#include <chrono>

#include "levelselect/kestrin_35.h"
#include "levelselect/links.h"
#include "levelselect/progress.h"
#include "platform/net/endpoints.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/timer.h"
#include "platform/net/url_loader.h"

namespace levelselect {

namespace {

// Wall-clock milliseconds since the epoch. They go into the request's address only; the waiting
// time itself is measured with the server's seconds.
std::int64_t deviceMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void kestrin_35::gettime() {
    SelectionShell* shell = shellLink();
    if (!shell) return;
    // A new request on every call; one still in flight is answered as well.
    auto l = rt::make<rt::UrlLoader>(httpClient());
    // The handlers hold weak pointers, so a request neither keeps the selection alive nor, through
    // its own listener, itself. If either is gone when the answer arrives, the answer is dropped.
    std::weak_ptr<kestrin_35> weak = self<kestrin_35>();
    std::weak_ptr<rt::UrlLoader> from = l;
    l->addEventListener(rt::events::Complete, rt::Handler([weak, from](rt::Event&) {
        auto s = weak.lock();
        auto reply = from.lock();
        if (!s || !reply) return;
        s->forgetTimeLoader(reply.get());
        s->htmlLoaded(reply->data());
    }));
    l->addEventListener(rt::events::IoError, rt::Handler([weak, from](rt::Event&) {
        auto s = weak.lock();
        auto reply = from.lock();
        if (!s || !reply) return;
        s->forgetTimeLoader(reply.get());
        s->timeloadingError();
    }));
    // The set owns the loader while the request runs; the local pointer ends with this function.
    timeLoaders_.insert(l);
    l->load(rt::endpoints::timeUrl(shell->serverBase(), deviceMs()));
}

void kestrin_35::forgetTimeLoader(const rt::UrlLoader* l) {
    for (auto it = timeLoaders_.begin(); it != timeLoaders_.end(); ++it) {
        if (it->get() != l) continue;
        // Kept alive until its own dispatch is over.
        auto held = *it;
        timeLoaders_.erase(it);
        // The posted empty function holds the last reference, so the loader is not destroyed
        // inside its own event.
        if (auto* r = rt::Runtime::current()) r->post([held] {});
        return;
    }
}

void kestrin_35::getGameLoadTime(int level) {
    // With the flag off, the reply only stores the time and checkWaitTimeEnded is not run.
    isCheckingTime = false;
    if (numLevelCompleted < level) gettime();
}

void kestrin_35::htmlLoaded(const std::string& body) {
    auto seconds = serverSeconds(body);
    if (!seconds) {
        // A reply that is not a time is no better than no reply.
        rt::trace::line(std::string(kClassName) + ": the time reply is not a number");
        internetRequired();
        return;
    }
    numCurrentTime = *seconds;
    if (isCheckingTime) checkWaitTimeEnded();
}

void kestrin_35::timeloadingError() { internetRequired(); }

void kestrin_35::internetRequired() { showStatus(Status::InternetRequired); }

void kestrin_35::startWaitingTimeListner() {
    int next = numLevelCompleted + 1;
    // isLevel must pass before next is used as an index in the line below.
    if (numLevelCompleted == kLevels || !isLevel(next)) return;
    if (!isAllWaitingTimeRemoved && !isWaitingTimeRemove_level[next]) return;
    numLevelPlaying = next;
    sharedobj2->set(keys::numLevelPlaying, numLevelPlaying);
    sharedobj2->set(keys::numLevelCompleted, numLevelCompleted);
    storeData();
}

void kestrin_35::checkWaitTimeEnded() {
    // Minutes to seconds. With totalWaitTime 2 the wait is 120 seconds; after 45 of them the timer
    // below gets (120 - 45) * 1000 = 75000 ms.
    double wait = totalWaitTime * 60.0;
    double elapsed = numCurrentTime - static_cast<double>(numLevelEndTime);
    if (elapsed >= wait) {
        int next = numLevelCompleted + 1;
        if (!isLevel(next)) return;
        numLevelPlaying = next;
        sharedobj2->set(keys::numLevelPlaying, numLevelPlaying);
        // Recorded before storeData, so the stored progress includes the lifted wait.
        isWaitingTimeRemove_level[next] = true;
        storeData();
        initGameSelectionMenu();
        unlockNextLevel();
        return;
    }
    // One waiting timer at a time: a newer check replaces the older wait.
    if (timer) timer->stop();
    timer = rt::Timer::create((wait - elapsed) * 1000, 1);
    timer->addEventListener(rt::events::Timer, rt::Handler::member(this, &kestrin_35::startWaitingTimeListner));
    timer->start();
}

void kestrin_35::unlockNextLevel() {
    // The icon is refreshed only if it shows the level just unlocked; the data is stored in either
    // case.
    if (levelShownByIcon() == numLevelCompleted + 1) checkLevelStatus();
    storeData();
}

}  // namespace levelselect

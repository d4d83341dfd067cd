#include "platform/render/painters.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

namespace rt {

struct Painters::State {
    std::mutex m;
    std::condition_variable wake;  // a new round of work, or the end
    std::condition_variable done;  // the round's last piece finished
    const std::vector<std::function<void()>>* work = nullptr;  // the round's, while it lasts
    std::atomic<std::size_t> next{0};  // the next piece to take
    std::size_t finished = 0;
    int busy = 0;  // helpers holding the round's work
    std::uint64_t round = 0;
    bool stop = false;
    std::vector<std::thread> threads;

    // Pieces are taken one by one, so a large picture on one thread leaves the small ones
    // to the others.
    std::size_t takeAll(const std::vector<std::function<void()>>& w) {
        std::size_t n = 0;
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < w.size(); ++n) w[i]();
        return n;
    }

    void helper() {
        std::uint64_t seen = 0;
        std::unique_lock lock(m);
        for (;;) {
            wake.wait(lock, [&] { return stop || round != seen; });
            if (stop) return;
            seen = round;
            // Woken late, after the round ended: nothing to do until the next.
            if (!work) continue;
            const auto* w = work;
            ++busy;
            lock.unlock();
            std::size_t n = takeAll(*w);
            lock.lock();
            finished += n;
            --busy;
            if (busy == 0 && finished == w->size()) done.notify_one();
        }
    }
};

Painters& Painters::shared() {
    // Never destroyed: its helpers wait to the end, and nothing at exit waits for them.
    static Painters* painters = new Painters([] {
        int cores = static_cast<int>(std::thread::hardware_concurrency());
        return std::clamp(cores - 1, 0, 3);
    }());
    return *painters;
}

Painters::Painters(int helpers) : helpers_(std::max(helpers, 0)), state_(std::make_unique<State>()) {}

Painters::~Painters() {
    {
        std::lock_guard lock(state_->m);
        state_->stop = true;
    }
    state_->wake.notify_all();
    for (auto& t : state_->threads) t.join();
}

void Painters::runAll(const std::vector<std::function<void()>>& work) {
    State& s = *state_;
    if (helpers_ == 0 || work.size() < 2) {
        for (auto& w : work) w();
        return;
    }
    {
        std::lock_guard lock(s.m);
        // Threads that cannot be had leave the work to the calling thread.
        while (static_cast<int>(s.threads.size()) < helpers_) {
            try {
                s.threads.emplace_back([&s] { s.helper(); });
            } catch (const std::system_error&) {
                helpers_ = static_cast<int>(s.threads.size());
                break;
            }
        }
        s.work = &work;
        s.next.store(0, std::memory_order_relaxed);
        s.finished = 0;
        ++s.round;
    }
    s.wake.notify_all();
    std::size_t n = s.takeAll(work);
    std::unique_lock lock(s.m);
    s.finished += n;
    // No helper may still hold the work when the caller lets it go.
    s.done.wait(lock, [&] { return s.busy == 0 && s.finished == work.size(); });
    s.work = nullptr;
}

}  // namespace rt

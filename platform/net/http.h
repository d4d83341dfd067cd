// HTTP GET for the game's loaders: the server time, the update feed and level movies.
//
// Runs on the game's single event thread: the client starts no threads of its own and
// every callback is called from inside pump(). Time-outs are measured on the game's
// clock, so a hung request ends in the error path even though the game itself never
// gives up on a load.
//
// Only http:// and https:// addresses are fetched, redirects are followed a few times
// and only to http or https, and TLS peers are always verified.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

// (At namespace scope so that it can be a default argument inside HttpClient.)
struct HttpOptions {
    // A request fails with "time-out" once this much game-clock time has passed without
    // a byte arriving (counted from the start, and again from each arrival).
    std::int64_t timeoutUs = 20'000'000;
    // And once this much has passed since the start, however the bytes trickle in: a server
    // sending a byte now and then must not keep a request alive for ever.
    std::int64_t deadlineUs = 300'000'000;
    // A longer body (announced or received) fails the request.
    std::uint64_t maxBodyBytes = 32ull << 20;
};

class HttpClient {
public:
    struct Callbacks {
        // Bytes of body received so far; total is the announced length, 0 when the server
        // does not announce one. Called with growing `loaded`, at most once per pump, and
        // once more before onComplete when the last bytes came in since the previous call.
        std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
        // The whole body and the final HTTP status (below 400).
        std::function<void(std::string body, int status)> onComplete;
        // Anything else: a bad address, no connection, a status of 400 or more, a body over
        // maxBodyBytes, a time-out ("time-out") or the deadline ("no end within N s"). Exactly one of onComplete and onError ends a request.
        std::function<void(std::string message)> onError;
    };
    using Options = HttpOptions;

    // nowUs: the game's clock in microseconds (real time in the window, virtual in tests
    // and the headless driver).
    explicit HttpClient(std::function<std::int64_t()> nowUs);
    // Drops every request without calling back.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of an http:// or https:// address and returns its id (ids start at 1 and
    // are never reused). A bad address still gets an id; its onError comes on the next pump.
    int get(const std::string& url, Callbacks cb, Options opt = {});
    // Drops the request: none of its callbacks is called afterwards. Unknown ids, finished
    // requests and a request cancelling itself from its own callback are all fine.
    void cancel(int id);
    // Whether any request has not yet delivered its end.
    bool active() const;

    // Moves the transfers on, waiting up to waitMs for socket activity when there are
    // transfers (returns at once when there are none), then delivers progress, completion
    // and errors and fails the requests whose time-out has run out. Callbacks may start new
    // requests (they run from the next pump on) or cancel any request; a pump called from
    // inside a callback does nothing.
    void pump(int waitMs = 0);
    // For a host whose virtual clock jumps: waits up to maxWaitMs of real time until some
    // transfer moves (bytes, end or failure) so that the next pump has it to deliver.
    // Returns at once when nothing is in flight or something is already waiting for pump.
    // A transfer that stayed quiet for a whole window counts as stalled and is not waited
    // for again until it moves, so a hung server costs one window, not one per frame.
    // Calls no callbacks.
    void settle(int maxWaitMs);

    // Expires with the client, so that holders of request ids (loaders) that outlive it
    // know not to call it.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    struct Transfer;
    using TransferPtr = std::shared_ptr<Transfer>;

    void finishTransfer(Transfer& t, int curlCode);
    void detach(Transfer& t);
    void driveCurl(int waitMs);
    bool hasPendingDelivery(const Transfer& t) const;
    void deliver(const TransferPtr& t, std::int64_t now);
    bool isCurrent(const Transfer& t) const;

    std::function<std::int64_t()> nowUs_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    int nextId_ = 1;
    int attached_ = 0;       // transfers with a live curl handle
    bool pumping_ = false;
    std::map<int, TransferPtr> transfers_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace rt

/*
 * Runs HTTP GETs over one curl multi handle on the caller's thread. get() records a Transfer and
 * hands its easy handle to curl; while driveCurl() lets curl work, the curl callbacks only store
 * bytes and bump counters in that Transfer. pump() then compares the counters with what was last
 * delivered and calls the user's callbacks, so none of those run inside curl. settle() drives curl
 * too but delivers nothing, leaving the news for the next pump(). A Transfer stays in transfers_
 * until its end is delivered or it is cancelled, though its curl handle may go earlier.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <vector>

namespace rt {

namespace {

constexpr long kMaxRedirects = 5;

// curl's global set-up belongs to the process, so several clients share one call.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

// Only absolute http and https addresses with a host get a transfer.
bool isFetchable(const std::string& url, std::string& why) {
    CURLU* u = curl_url();
    if (!u) {
        why = "out of memory";
        return false;
    }
    bool ok = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        why = "bad address: " + url;
    } else {
        // Null until curl fills them in, so a part that cannot be read counts as empty; curl_free
        // accepts null.
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        std::string s = scheme ? scheme : "";
        if (s != "http" && s != "https") {
            why = "not an http or https address: " + url;
        } else if (!host || !*host) {
            why = "address without a host: " + url;
        } else {
            ok = true;
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return ok;
}

}  // namespace

// State of one request. curl holds its address for the header, body and private data and for
// errorText, so it must neither move nor die while `easy` is set: detach() comes before the entry
// is erased.
struct HttpClient::Transfer {
    int id = 0;
    Callbacks cb;
    Options opt;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    std::string body;
    std::uint64_t total = 0;
    bool totalRead = false;
    std::uint64_t reported = 0;  // `loaded` last handed to onProgress

    // Bumped by every header or body byte that arrives and by the end; compared at each
    // pump to restart the time-out, and by settle to see that something moved.
    std::uint64_t moves = 0;
    // The value of `moves` at the last deliver(); a difference means activity not yet delivered.
    std::uint64_t movesSeen = 0;
    std::int64_t lastActivityUs = 0;
    std::int64_t startUs = 0;
    // Set by settle() after a quiet window, cleared by deliver() once something moves.
    bool stalled = false;

    // Tells finishTransfer() that onBody() stopped the transfer, which curl itself reports only as
    // a failed write.
    bool overLimit = false;
    enum class End { None, Done, Failed } end = End::None;
    int status = 0;
    std::string error;

    // Headers are not kept, but they count as activity, so a chain of redirects does not look like
    // a hung server.
    static size_t onHeader(char*, size_t size, size_t n, void* self) {
        ++static_cast<Transfer*>(self)->moves;
        return size * n;
    }

    static size_t onBody(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t len = size * n;
        // Tested before the append, so the body never exceeds the limit but may reach it: with a
        // limit of 10 and 8 bytes held, a chunk of 2 fits and one of 3 aborts.
        if (t->body.size() + len > t->opt.maxBodyBytes) {
            t->overLimit = true;
            return 0;  // anything but len aborts the transfer
        }
        if (!t->totalRead) {
            // Read once the body starts: by then the headers are those of the last
            // response after any redirect.
            curl_off_t length = -1;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            t->total = length > 0 ? static_cast<std::uint64_t>(length) : 0;
            t->totalRead = true;
            // Room for the announced body at once: grown by doubling, a level's movie was
            // copied and page-faulted through a string twice as large as itself.
            if (t->total > 0) t->body.reserve(static_cast<std::size_t>(std::min(t->total, t->opt.maxBodyBytes)));
        }
        t->body.append(data, len);
        ++t->moves;
        return len;
    }
};

// The global set-up has to come before the first handle. If curl gives no multi handle, get()
// still works and its requests fail on the next pump.
HttpClient::HttpClient(std::function<std::int64_t()> nowUs) : nowUs_(std::move(nowUs)) {
    initCurlOnce();
    multi_ = curl_multi_init();
}

// The easy handles must leave the multi handle before it is cleaned up.
HttpClient::~HttpClient() {
    for (auto& [id, t] : transfers_) detach(*t);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
}

int HttpClient::get(const std::string& url, Callbacks cb, Options opt) {
    auto t = std::make_shared<Transfer>();
    t->id = nextId_++;
    t->cb = std::move(cb);
    t->opt = opt;
    t->lastActivityUs = t->startUs = nowUs_();
    // Registered before any check, so a failure below only has to set `end` and `error`: the next
    // pump() reports it, after the caller has received the id.
    transfers_[t->id] = t;

    std::string why;
    if (!isFetchable(url, why)) {
        t->end = Transfer::End::Failed;
        t->error = why;
        return t->id;
    }
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        t->end = Transfer::End::Failed;
        t->error = "cannot start a request";
        return t->id;
    }
    t->easy = easy;
    // Without the protocol limits a redirect could lead anywhere curl can go: no request.
    bool limited = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                   curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Until the handle has joined the multi handle it is freed by hand: detach() would also lower
    // attached_, which has not counted it yet.
    if (!limited) {
        curl_easy_cleanup(easy);
        t->easy = nullptr;
        t->end = Transfer::End::Failed;
        t->error = "cannot limit the request to http and https";
        return t->id;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or more then ends as CURLE_HTTP_RETURNED_ERROR instead of delivering the
    // error page as a body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using process signals for its time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl's limit is signed, so a larger unsigned value is capped rather than turned negative by
    // the cast. This stops an announced length early; onBody() covers bodies that announce none.
    const auto maxSize = std::min<std::uint64_t>(opt.maxBodyBytes, std::numeric_limits<curl_off_t>::max());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxSize));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    // Lets driveCurl() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        t->easy = nullptr;
        t->end = Transfer::End::Failed;
        t->error = "cannot start a request";
        return t->id;
    }
    ++attached_;
    return t->id;
}

// Erasing the entry is what silences the request: a pump() under way may still hold the Transfer
// in its list, but isCurrent() then turns it down.
void HttpClient::cancel(int id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    detach(*it->second);
    transfers_.erase(it);
}

bool HttpClient::active() const { return !transfers_.empty(); }

// Gives up only the curl handle; the Transfer keeps its body and end for deliver(). Clearing
// `easy` makes a second call harmless and keeps attached_ in balance.
void HttpClient::detach(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(asMulti(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
    --attached_;
}

void HttpClient::finishTransfer(Transfer& t, int curlCode) {
    long status = 0;
    // Has to be read before detach() frees the handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.status = static_cast<int>(status);
    auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        t.end = Transfer::End::Done;
    } else {
        t.end = Transfer::End::Failed;
        // Comes first because an abort by onBody() would otherwise show up as a write error.
        if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            t.error = "body over the size limit";
        } else if (code == CURLE_HTTP_RETURNED_ERROR) {
            t.error = "HTTP status " + std::to_string(status);
        } else {
            // curl does not fill the buffer for every failure; the general text for the code
            // stands in.
            t.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
    }
    ++t.moves;
    // Let the connection go back to the pool now rather than at delivery.
    detach(t);
}

void HttpClient::driveCurl(int waitMs) {
    // Without a live handle there is nothing to wait for, so a request that failed in get() is
    // reported without a pause.
    if (attached_ == 0) return;
    CURLM* multi = asMulti(multi_);
    if (waitMs > 0) curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result goes by value: detaching the handle inside finishTransfer() makes msg
        // invalid.
        if (t) finishTransfer(*t, msg->data.result);
    }
}

// Whether the next pump() has news from curl for this request. A time-out is not included, as it
// depends on the clock that pump() reads.
bool HttpClient::hasPendingDelivery(const Transfer& t) const {
    return t.end != Transfer::End::None || t.body.size() > t.reported || t.moves != t.movesSeen;
}

// Asked again after user code has run, since a callback may have cancelled this request or another
// one in the list.
bool HttpClient::isCurrent(const Transfer& t) const {
    auto it = transfers_.find(t.id);
    return it != transfers_.end() && it->second.get() == &t;
}

void HttpClient::pump(int waitMs) {
    if (pumping_) return;
    pumping_ = true;
    driveCurl(transfers_.empty() ? 0 : waitMs);
    // Read after the wait, and one value serves every transfer in this round.
    std::int64_t now = nowUs_();
    // A copy, because callbacks may add or erase entries in transfers_. The shared pointers also
    // keep a Transfer alive while its own callback cancels it. Requests started meanwhile are not
    // in the list.
    std::vector<TransferPtr> order;
    order.reserve(transfers_.size());
    for (auto& [id, t] : transfers_) order.push_back(t);
    for (auto& t : order) {
        if (isCurrent(*t)) deliver(t, now);
    }
    pumping_ = false;
}

void HttpClient::deliver(const TransferPtr& t, std::int64_t now) {
    // Comes before the time-out test, so bytes found by this pump restart the count even if the
    // clock has jumped. With a time-out of 20 s and last activity at 5 s, a pump at 25 s fails a
    // silent request but keeps one that has just received a byte.
    if (t->moves != t->movesSeen) {
        t->movesSeen = t->moves;
        t->lastActivityUs = now;
        t->stalled = false;
    }
    if (t->body.size() > t->reported) {
        t->reported = t->body.size();
        if (t->cb.onProgress) t->cb.onProgress(t->reported, t->total);
        if (!isCurrent(*t)) return;
    }
    // Only an unfinished request can run out of time: one that ended in this same pump is
    // delivered as it ended, however late. curl is still working on it, hence the detach().
    if (t->end == Transfer::End::None && now - t->lastActivityUs >= t->opt.timeoutUs) {
        detach(*t);
        t->end = Transfer::End::Failed;
        t->error = "time-out";
    } else if (t->end == Transfer::End::None && now - t->startUs >= t->opt.deadlineUs) {
        detach(*t);
        t->end = Transfer::End::Failed;
        t->error = "no end within " + std::to_string(t->opt.deadlineUs / 1'000'000) + " s";
    }
    if (t->end == Transfer::End::None) return;
    // The request is over before its callback runs, so the callback may cancel it, start
    // another or drop whatever owns it.
    transfers_.erase(t->id);
    if (t->end == Transfer::End::Done) {
        auto done = std::move(t->cb.onComplete);
        if (done) done(std::move(t->body), t->status);
    } else {
        auto failed = std::move(t->cb.onError);
        if (failed) failed(t->error);
    }
}

// Works on real time, since the game's clock may stand still during the wait.
void HttpClient::settle(int maxWaitMs) {
    std::vector<Transfer*> waiting;
    for (auto& [id, t] : transfers_) {
        if (hasPendingDelivery(*t)) return;
        // Stalled transfers do not cause a wait, but driveCurl() still serves them, and a move by
        // one of them ends the wait below.
        if (t->easy && !t->stalled) waiting.push_back(t.get());
    }
    if (waiting.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(maxWaitMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Runs at least once, so a maxWaitMs of 0 still lets curl make progress without waiting.
        driveCurl(static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        for (auto& [id, t] : transfers_) {
            if (hasPendingDelivery(*t)) return;
        }
        if (Clock::now() >= deadline) break;
    }
    // The raw pointers are still valid: no user callback has run, and driveCurl() erases no
    // entries.
    for (Transfer* t : waiting) t->stalled = true;
}

}  // namespace rt

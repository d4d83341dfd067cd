/*
 * Turns the callbacks of one HttpClient request at a time into events. load() drops the old
 * request, resets the results and stores the new id; a later pump of the client ends in
 * onComplete() or onError(). Both clear the id before they dispatch, so a listener can call load()
 * again without cancelling anything. A non-zero requestId_ marks a request in flight.
 */
#include "platform/net/url_loader.h"

namespace rt {

namespace {
HttpClient* processClient = nullptr;
}

UrlLoader::UrlLoader(HttpClient* client) : client_(client) {}

UrlLoader::~UrlLoader() { close(); }

void UrlLoader::setClient(HttpClient* client) { processClient = client; }
HttpClient* UrlLoader::sharedClient() { return processClient; }

// Looked up at each load, so setClient() also reaches loaders made before it was called.
HttpClient* UrlLoader::client() const { return client_ ? client_ : processClient; }

void UrlLoader::load(const std::string& url, HttpClient::Options options) {
    close();
    url_ = url;
    data_.clear();
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    HttpClient* http = client();
    if (!http) {
        onError("no HTTP client");
        return;
    }
    // The callbacks hold the loader alive while its listeners run, so a listener may drop
    // the last reference to it; a loader that is gone has cancelled its request and hears
    // nothing more.
    std::weak_ptr<Object> weak = weak_from_this();
    HttpClient::Callbacks cb;
    cb.onProgress = [this, weak](std::uint64_t loaded, std::uint64_t total) {
        auto keep = weak.lock();
        if (keep) onProgress(loaded, total);
    };
    cb.onComplete = [this, weak](std::string body, int) {
        auto keep = weak.lock();
        if (keep) onComplete(std::move(body));
    };
    cb.onError = [this, weak](std::string message) {
        auto keep = weak.lock();
        if (keep) onError(message);
    };
    requestClient_ = http;
    // close() follows the raw client pointer only while this has not expired, which is how a
    // loader may outlive its client.
    requestClientAlive_ = http->lifetime();
    requestId_ = http->get(url, std::move(cb), options);
}

void UrlLoader::close() {
    if (requestId_ == 0) return;
    if (!requestClientAlive_.expired()) requestClient_->cancel(requestId_);
    requestId_ = 0;
    requestClient_ = nullptr;
}

void UrlLoader::onProgress(std::uint64_t loaded, std::uint64_t total) {
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent e(events::Progress);
    e.bytesLoaded = static_cast<double>(loaded);
    e.bytesTotal = static_cast<double>(total);
    dispatchEvent(e);
}

void UrlLoader::onComplete(std::string body) {
    requestId_ = 0;
    requestClient_ = nullptr;
    data_ = std::move(body);
    // Taken from the body itself, so it is right even when no progress was reported, as with an
    // empty body.
    bytesLoaded_ = data_.size();
    Event e(events::Complete);
    dispatchEvent(e);
}

void UrlLoader::onError(const std::string& message) {
    requestId_ = 0;
    requestClient_ = nullptr;
    TextEvent e(events::IoError);
    e.text = message;
    dispatchEvent(e);
}

}  // namespace rt

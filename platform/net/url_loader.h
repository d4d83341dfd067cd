// Loading a text or binary resource by address: the server time, the update feed and the
// bytes of a downloaded level movie.
//
//   auto loader = rt::make<rt::UrlLoader>();
//   loader->addEventListener(rt::events::Complete, ...);   // loader->data() holds the body
//   loader->addEventListener(rt::events::IoError, ...);    // a TextEvent with the reason
//   loader->load(url);
//
// Events come from HttpClient::pump, never from inside load(): listeners added right after
// load() still hear them. Progress events (ProgressEvent, bytesTotal 0 when the server does
// not say) come first, then exactly one Complete or IoError. An HTTP error status, a body
// over the size limit and a time-out are all IoErrors.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/http.h"
#include "platform/runtime/object.h"

namespace rt {

class UrlLoader : public Object {
public:
    // client: the HTTP client to use; null for the process-wide one (setClient).
    explicit UrlLoader(HttpClient* client = nullptr);
    ~UrlLoader() override;

    // The client of loaders made without one. The host sets it before the game starts and
    // pumps it every frame; it must outlive its requests, but a loader that outlives the
    // client is harmless.
    static void setClient(HttpClient* client);
    static HttpClient* sharedClient();

    // Starts a GET. A request still in flight is dropped first (one request per loader).
    // Without any client the load fails at once with an IoError from inside this call.
    void load(const std::string& url, HttpClient::Options options = {});
    // Drops the request in flight, if any; no event follows.
    void close();

    bool loading() const { return requestId_ != 0; }
    const std::string& url() const { return url_; }
    // The body of the last completed load (text or bytes); empty while loading.
    const std::string& data() const { return data_; }
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

private:
    HttpClient* client() const;
    void onProgress(std::uint64_t loaded, std::uint64_t total);
    void onComplete(std::string body);
    void onError(const std::string& message);

    HttpClient* client_ = nullptr;
    HttpClient* requestClient_ = nullptr;  // the client of the request in flight
    std::weak_ptr<const void> requestClientAlive_;
    int requestId_ = 0;
    std::string url_;
    std::string data_;
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesTotal_ = 0;
};

}  // namespace rt

// Where the shell finds what the host set up: the app's private storage and the base
// address of the server that stands for the maker's web server (both from the running
// session), and the service ids.
#pragma once

#include <string>

#include "platform/services/services.h"

namespace rt {
class HttpClient;
class Storage;
}

namespace shell {

// The running session's storage; null without a session (nothing is read or written).
rt::Storage* appStorage();
// The running session's HTTP client (null: the loaders' process-wide one).
rt::HttpClient* httpClient();
// "scheme://host:port": the session's server setting, else the platform's default.
std::string serverBase();

// The six service ids: the shell's constants, each replaceable by its environment variable
// (the names of rt::ServiceIds::fromEnvironment).
rt::ServiceIds serviceIds();

}  // namespace shell

/*
 * Reduces a server setting to a base address that slash-led paths can follow, taking the first
 * source that passes.
 */
#include "platform/net/endpoints.h"

#include <cstdlib>

#include "platform/net/browser.h"

namespace rt::endpoints {

std::optional<std::string> normaliseServer(std::string_view setting) {
    std::string s(setting);
    if (!s.empty() && s.back() == '/') s.pop_back();
    // Passing this guarantees "://" is present, so the find below cannot miss.
    if (!Browser::isWebAddress(s)) return std::nullopt;
    // Scheme, then "//host[:port]" and nothing more: the paths are fixed.
    auto rest = s.find("://") + 3;
    if (s.find_first_of("/?#@", rest) != std::string::npos) return std::nullopt;
    return s;
}

std::string chooseServer(const char* optionValue, std::string* error) {
    auto tryOne = [error](const char* value, const char* from) -> std::optional<std::string> {
        if (!value || !*value) return std::nullopt;
        auto base = normaliseServer(value);
        // Appends, so both sources may report; text here can accompany a usable result.
        if (!base && error) {
            *error += std::string(from) + " is not an http or https server address: " + value + "\n";
        }
        return base;
    };
    if (auto base = tryOne(optionValue, "--server")) return *base;
    if (auto base = tryOne(std::getenv(kServerEnv), kServerEnv)) return *base;
    return kDefaultServer;
}

}  // namespace rt::endpoints

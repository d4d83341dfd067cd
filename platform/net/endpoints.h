// The addresses the game fetches from the maker's web server, in one place for the shell,
// the level selection and our content server.
//
// The server's base address (scheme, host and port, no path) is a setting: the
// `--server URL` option, else the ESCAPE_SERVER environment variable, else our content
// server on loopback (what ./run starts).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt::endpoints {

inline constexpr int kDefaultPort = 8716;
inline constexpr const char* kDefaultServer = "http://127.0.0.1:8716";
inline constexpr const char* kServerEnv = "ESCAPE_SERVER";

// The time endpoint: GET with query key "id" set to the device time in milliseconds; the
// reply body is the server's time in seconds as decimal text.
inline constexpr const char* kTimePath = "/games/GetDate1.php";
// The update feed: GET with "?" and the milliseconds since start (no key name); the root's
// child `New` carries the newest version in its attribute `id`.
inline constexpr const char* kFeedPath = "/Quarvel16/update.xml";
// The download path of the level movies (levels 3 to 16): "Escape<N>.movie" below it.
inline constexpr const char* kMoviePath = "/android/Quarvel16/";
inline constexpr const char* kMovieExtension = ".movie";

// "http://host:port" from a setting: http or https, a host, nothing after the port but
// an optional "/". Anything else is refused.
std::optional<std::string> normaliseServer(std::string_view setting);

// The base address to use: the option's value if given, else $ESCAPE_SERVER, else the
// default. A value that normaliseServer refuses is reported in *error (when given) and the
// next source is tried.
std::string chooseServer(const char* optionValue, std::string* error = nullptr);

inline std::string timeUrl(const std::string& base, std::int64_t deviceMs) {
    return base + kTimePath + "?id=" + std::to_string(deviceMs);
}

inline std::string feedUrl(const std::string& base, std::int64_t msSinceStart) {
    return base + kFeedPath + "?" + std::to_string(msSinceStart);
}

// The shell's `srcUrl`: the download base address of level movies.
inline std::string movieBaseUrl(const std::string& base) { return base + kMoviePath; }

// "Escape" + N + the movie extension, as in the package and on the server.
inline std::string movieFileName(int level) {
    return "Escape" + std::to_string(level) + kMovieExtension;
}

inline std::string movieUrl(const std::string& base, int level) {
    return movieBaseUrl(base) + movieFileName(level);
}

}  // namespace rt::endpoints

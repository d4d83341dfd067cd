#include "platform/net/browser.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

extern char** environ;

namespace rt {

namespace {

constexpr std::size_t kMaxAddressLength = 4096;
// How long a launcher has to fail before its page counts as opened.
constexpr auto kLauncherVerdict = std::chrono::milliseconds(1000);

struct State {
    bool recording = false;
    std::vector<std::string> opened;
    std::vector<pid_t> launchers;
};

State& state() {
    static State s;
    return s;
}

bool startsWithWebScheme(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    return lower(url.substr(0, 7)) == "http://" || lower(url.substr(0, 8)) == "https://";
}

bool hasHost(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host) ok = true;
        curl_free(host);
    }
    curl_url_cleanup(u);
    return ok;
}

bool launchSystemBrowser(const std::string& url) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The launcher gets no terminal input of ours.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nor any of our other files and sockets.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    // With no browser to hand, xdg-open ends at once with an error: wait for it a moment so
    // that such a page is told as not opened (and not charged for). A launcher still running
    // by then has started a browser and is left to end on its own.
    const auto until = std::chrono::steady_clock::now() + kLauncherVerdict;
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (r < 0 || std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    state().launchers.push_back(pid);
    return true;
}

}  // namespace

bool Browser::isWebAddress(std::string_view url) {
    if (url.size() > kMaxAddressLength || !startsWithWebScheme(url)) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    // The host follows "//" at once ("http:///x" is read as host "x" by lenient parsers).
    std::size_t afterSlashes = url.find("://") + 3;
    if (afterSlashes >= url.size() || url[afterSlashes] == '/' || url[afterSlashes] == '\\') return false;
    return hasHost(std::string(url));
}

bool Browser::open(const std::string& url) {
    reap();
    if (!isWebAddress(url)) return false;
    State& s = state();
    if (s.recording) {
        s.opened.push_back(url);
        return true;
    }
    return launchSystemBrowser(url);
}

void Browser::useSystem() { state().recording = false; }

void Browser::useRecorder() {
    state().recording = true;
    state().opened.clear();
}

bool Browser::recording() { return state().recording; }
const std::vector<std::string>& Browser::opened() { return state().opened; }
void Browser::clearOpened() { state().opened.clear(); }

void Browser::reap(bool wait) {
    auto& launchers = state().launchers;
    std::erase_if(launchers, [wait](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace rt

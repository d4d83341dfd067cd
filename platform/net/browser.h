// Opening a web page in the user's browser: store pages, walkthrough pages, the maker's
// promotion and social pages.
//
// Only http and https addresses are opened. The system backend starts "xdg-open" with the
// address as its one argument (no shell, so nothing in the address is ever run); the
// recording backend, for tests and headless runs, only keeps the list of addresses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Browser {
public:
    // Opens the page; false when the address is refused, the launcher could not start, or it
    // ended with an error within a second (no browser to start). A launcher still running
    // then counts as opened: whether the browser shows the page is not known.
    static bool open(const std::string& url);
    // An absolute http or https address with a host, without white space or control
    // characters, of a sane length.
    static bool isWebAddress(std::string_view url);

    // The host picks where pages go; the system browser is the default.
    static void useSystem();
    static void useRecorder();
    static bool recording();
    // The addresses opened since useRecorder() or clearOpened(), oldest first.
    static const std::vector<std::string>& opened();
    static void clearOpened();

    // Collects the launcher processes that have ended (open() does this too, so that none
    // lingers as a zombie). wait: block until every launcher has ended (tests).
    static void reap(bool wait = false);
};

}  // namespace rt

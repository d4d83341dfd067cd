// The game's server setting and the addresses built from it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/net/endpoints.h"

namespace {

namespace ep = rt::endpoints;

// The paths are fixed by the server, so they are compared as whole strings. The feed address
// carries its number as a bare query with no name, and the movie address is movieBaseUrl, which
// ends in a slash, followed by movieFileName.
TEST(EndpointsTest, AddressesHaveTheServersPaths) {
    const std::string base = "http://127.0.0.1:8716";
    EXPECT_EQ(ep::timeUrl(base, 1505194314123), "http://127.0.0.1:8716/games/GetDate1.php?id=1505194314123");
    EXPECT_EQ(ep::feedUrl(base, 4711), "http://127.0.0.1:8716/Quarvel16/update.xml?4711");
    EXPECT_EQ(ep::movieBaseUrl(base), "http://127.0.0.1:8716/android/Quarvel16/");
    EXPECT_EQ(ep::movieUrl(base, 3), "http://127.0.0.1:8716/android/Quarvel16/Escape3.movie");
    EXPECT_EQ(ep::movieFileName(16), "Escape16.movie");
    // Ties the two constants together, so changing the port in only one of them fails here.
    EXPECT_EQ(std::string(ep::kDefaultServer), "http://127.0.0.1:" + std::to_string(ep::kDefaultPort));
}

TEST(EndpointsTest, ServerSettingMustBeAPlainWebServerAddress) {
    struct Case {
        const char* setting;
        const char* base;  // null: refused
    };
    // The address builders append paths that begin with a slash. A trailing slash is therefore
    // dropped, and a setting with its own path or query is refused: after "?x=1" an appended path
    // would become part of the query.
    const Case cases[] = {
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000"},
        {"http://127.0.0.1:9000/", "http://127.0.0.1:9000"},
        {"https://games.example.com", "https://games.example.com"},
        {"http://[::1]:8716", "http://[::1]:8716"},
        {"http://example.com/games", nullptr},
        {"http://example.com?x=1", nullptr},
        {"http://user@example.com", nullptr},
        {"ftp://example.com", nullptr},
        {"example.com:8716", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        auto base = ep::normaliseServer(c.setting);
        if (c.base) {
            // ASSERT, because the next line dereferences the result.
            ASSERT_TRUE(base);
            EXPECT_EQ(*base, c.base);
        } else {
            EXPECT_FALSE(base);
        }
    }
}

TEST(EndpointsTest, OptionThenEnvironmentThenDefault) {
    // The variable may be set in the shell that runs the tests, which would hide the default.
    unsetenv(ep::kServerEnv);
    EXPECT_EQ(ep::chooseServer(nullptr), ep::kDefaultServer);
    setenv(ep::kServerEnv, "http://10.0.0.2:80", 1);
    EXPECT_EQ(ep::chooseServer(nullptr), "http://10.0.0.2:80");
    EXPECT_EQ(ep::chooseServer("http://10.0.0.3"), "http://10.0.0.3");

    std::string error;
    // A refused option falls back to the environment's server, not straight to the default, and
    // the message names the option that was at fault.
    EXPECT_EQ(ep::chooseServer("file:///tmp", &error), "http://10.0.0.2:80");
    EXPECT_NE(error.find("--server"), std::string::npos);
    setenv(ep::kServerEnv, "javascript:x", 1);
    // Emptied so that the text checked below can only come from the next call.
    error.clear();
    EXPECT_EQ(ep::chooseServer(nullptr, &error), ep::kDefaultServer);
    EXPECT_NE(error.find(ep::kServerEnv), std::string::npos);
    unsetenv(ep::kServerEnv);
}

}  // namespace

// Opening pages: which addresses are opened, and that the system launcher gets the address
// as one argument with no shell in between.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "net_support.h"
#include "platform/net/browser.h"

namespace {

// Both isWebAddress and open must give the same verdict for each address, and opened() must list
// exactly the accepted ones, in the order they were opened.
TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme matches in either case, a host must follow the two slashes, and a space, control
    // character or leading dash refuses the whole address. The zero-byte case passes its length:
    // 19 characters of address, the zero and the x make 21. Without that length the string would
    // end at the zero and become an acceptable address.
    const Case cases[] = {
        {"http://example.com/walkthrough/level5.html", true},
        {"https://play.example.com/store/apps/details?id=com.example.game&hl=en", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"http://127.0.0.1:8716/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://example.com/", false},
        {"market://details?id=com.example", false},
        {"http://", false},
        {"http:///path", false},
        {"example.com", false},
        {"", false},
        {"-http://example.com", false},
        {" http://example.com", false},
        {"http://example.com/a b", false},
        {"http://example.com/\n--flag", false},
        {"http://example.com/\t", false},
        {std::string("http://example.com/\0x", 21), false},
        {"http://example.com/" + std::string(5000, 'a'), false},
    };
    // The recorder setting and its list belong to the class, not to an object, so they outlast
    // this test unless it puts them back. The checks below are all EXPECT, which lets a failing
    // case still reach useSystem at the end.
    rt::Browser::useRecorder();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(rt::Browser::isWebAddress(c.url), c.opens);
        EXPECT_EQ(rt::Browser::open(c.url), c.opens);
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(rt::Browser::opened(), expected);
    rt::Browser::clearOpened();
    EXPECT_TRUE(rt::Browser::opened().empty());
    rt::Browser::useSystem();
}

// A stand-in "xdg-open" on PATH that writes its argument count and arguments to a file.
class SystemBrowserTest : public ::testing::Test {
protected:
    nettest::TempDir bin;
    // Declared after bin because its initialiser reads bin.path(), and members are initialised in
    // declaration order.
    std::filesystem::path out = bin.path() / "args.txt";
    // The null check matters because a std::string cannot be built from a null pointer.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        auto script = bin.path() / "xdg-open";
        // The shell's printf repeats its format for each argument, so the file holds the argument
        // count on the first line and then one argument per line.
        nettest::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out.string() + "'\n");
        // Without the execute bit a PATH search would not run the script.
        chmod(script.c_str(), 0755);
        rt::Browser::useSystem();
    }
    // Runs after a failed ASSERT too, so a changed PATH does not leak into later tests.
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    // Gives an empty string when the launcher never wrote its file.
    std::string launcherSaw() {
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SystemBrowserTest, AddressReachesTheLauncherAsOneArgument) {
    setenv("PATH", (bin.path().string() + ":/usr/bin:/bin").c_str(), 1);
    // Characters a shell would act on.
    const std::string url = "http://127.0.0.1/a;touch${IFS}x|y&z=$(id)'\"`q`";
    ASSERT_TRUE(rt::Browser::open(url));
    // The launcher is a separate process, so it is reaped before its file is read.
    rt::Browser::reap(true);
    EXPECT_EQ(launcherSaw(), "1\n" + url + "\n");
    // A shell would have run the touch command in the address and left a file named x in the
    // working directory.
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(SystemBrowserTest, MissingLauncherReportsFailure) {
    nettest::TempDir empty;
    setenv("PATH", empty.path().c_str(), 1);
    EXPECT_FALSE(rt::Browser::open("http://example.com/"));
    setenv("PATH", (bin.path().string() + ":/usr/bin:/bin").c_str(), 1);
    EXPECT_FALSE(rt::Browser::open("file:///etc/passwd")) << "refused before any launch";
    rt::Browser::reap(true);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(SystemBrowserTest, LauncherThatFindsNoBrowserReportsFailure) {
    // xdg-open ends with 3 when it finds no tool to open the page, 4 when the tool failed.
    for (int code : {3, 4}) {
        SCOPED_TRACE(code);
        nettest::TempDir failing;
        auto script = failing.path() / "xdg-open";
        nettest::writeFile(script, "#!/bin/sh\nexit " + std::to_string(code) + "\n");
        chmod(script.c_str(), 0755);
        setenv("PATH", (failing.path().string() + ":/usr/bin:/bin").c_str(), 1);
        // The script does start here, so a false result has to come from its exit code.
        EXPECT_FALSE(rt::Browser::open("http://example.com/"));
    }
    rt::Browser::reap(true);
}

}  // namespace

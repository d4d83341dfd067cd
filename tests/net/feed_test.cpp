// The update feed: what counts as a feed, and the version comparison behind the notice.
#include <gtest/gtest.h>

#include "platform/net/feed.h"

namespace {

// Each body must yield a feed whose newId is the attribute exactly as written. Nothing is trimmed
// at this stage, so " 2 " keeps its spaces; the version comparison is what tolerates them.
TEST(FeedTest, ReadsTheIdOfTheRootsNewChild) {
    struct Case {
        const char* name;
        std::string body;
        const char* id;
    };
    // With several New children the first one wins: 10 is taken although 11 follows it.
    const Case cases[] = {
        {"plain", "<update><New id=\"1.3\"/></update>", "1.3"},
        {"declaration, BOM and white space", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\n <New id=\" 2 \" x=\"y\">text</New>\n</a>\n", " 2 "},
        {"other children first", "<feed><Old id=\"1\"/><New id=\"10\"/><New id=\"11\"/></feed>", "10"},
        {"any root name", "<rss><New id=\"abc\"/></rss>", "abc"},
        {"a doctype is skipped, not expanded", "<!DOCTYPE a [<!ENTITY e \"9\">]><a><New id=\"4\"/></a>", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::FeedParse p = rt::parseUpdateFeed(c.body);
        ASSERT_TRUE(p.feed) << p.error;
        EXPECT_EQ(p.feed->newId, c.id);
    }
}

// A failed parse has to show in both members: no feed, and a non-empty error.
TEST(FeedTest, BadBodiesFailWithAReason) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The garbage case passes its length so that a zero byte stays in the body. The oversized case
    // is well formed, with 2 << 20 = 2,097,152 spaces before a proper New, so only its size can
    // get it refused.
    const Case cases[] = {
        {"empty", ""},
        {"plain text", "1.3"},
        {"garbage bytes", std::string("\x89garbage<<&\x01\xff\0\0", 14)},
        {"truncated", "<update><New id=\"1."},
        {"unclosed root", "<update><New id=\"1.3\"/>"},
        {"html page", "<html><body><h1>502 Bad Gateway</h1></body>"},
        {"New is not the root's child", "<update><items><New id=\"1.3\"/></items></update>"},
        {"New without id", "<update><New version=\"1.3\"/></update>"},
        {"root is New itself", "<New id=\"1.3\"/>"},
        {"too large", "<a>" + std::string(2 << 20, ' ') + "<New id=\"1\"/></a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::FeedParse p = rt::parseUpdateFeed(c.body);
        EXPECT_FALSE(p.feed);
        EXPECT_FALSE(p.error.empty());
    }
}

// A parser that recursed once per level could run out of stack at 200,000 levels. The first body
// never closes its elements; the second is well formed, about 1.4 million bytes long, and has its
// New at the very bottom.
TEST(FeedTest, DeepNestingDoesNotCrash) {
    std::string deep;
    for (int i = 0; i < 200'000; ++i) deep += "<a>";
    rt::FeedParse open = rt::parseUpdateFeed(deep);
    EXPECT_FALSE(open.feed);
    std::string closed = deep + "<New id=\"1\"/>";
    for (int i = 0; i < 200'000; ++i) closed += "</a>";
    rt::FeedParse p = rt::parseUpdateFeed(closed);
    EXPECT_FALSE(p.feed);  // New is not the root's child
}

// The order is numeric, not textual: 10 is newer than 2, although as text it sorts first. Each
// side must be one whole number, so 1.3.1, abc or an empty text on either side means no notice.
// Surrounding spaces, exponents and hexadecimal are accepted: 1e1 is 10 and beats 1.2, and 0x10 is
// 16, below 17.
TEST(FeedTest, VersionsCompareAsNumbers) {
    struct Case {
        const char* app;
        const char* feed;
        bool newer;
    };
    const Case cases[] = {
        {"1.2", "1.3", true},   {"1.3", "1.3", false}, {"2", "10", true},  {"10", "9", false},
        {"1.0.0", "2", false},  {"1.2", "1.3.1", false}, {"1.2", "abc", false}, {"1.2", "", false},
        {" 1.2 ", "1.3", true}, {"1.2", "1e1", true},  {"0x10", "17", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.feed);
        EXPECT_EQ(rt::isNewerVersion(c.app, c.feed), c.newer);
    }
}

}  // namespace

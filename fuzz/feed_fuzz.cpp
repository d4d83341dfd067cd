// The update feed's parser on any bytes, and the version comparison on what it finds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::FeedParse parsed = rt::parseUpdateFeed(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.feed) rt::isNewerVersion("1.0", parsed.feed->newId);
    return 0;
}

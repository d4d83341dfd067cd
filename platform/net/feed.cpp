#include "platform/net/feed.h"

#include <pugixml.hpp>

#include "platform/runtime/ecma.h"

namespace rt {

namespace {
// A feed is a few hundred bytes; anything near this is not one.
constexpr std::size_t kMaxFeedBytes = 1 << 20;
}

FeedParse parseUpdateFeed(std::string_view body) {
    FeedParse out;
    if (body.size() > kMaxFeedBytes) {
        out.error = "update feed too large";
        return out;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(body.data(), body.size(), pugi::parse_default);
    if (!parsed) {
        out.error = std::string("update feed is not well-formed XML: ") + parsed.description() +
                    " at byte " + std::to_string(parsed.offset);
        return out;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        out.error = "update feed has no root element";
        return out;
    }
    pugi::xml_attribute id = root.child("New").attribute("id");
    if (!id) {
        out.error = "update feed has no New element with an id";
        return out;
    }
    out.feed = UpdateFeed{id.value()};
    return out;
}

bool isNewerVersion(const std::string& appVersion, const std::string& feedId) {
    // NaN on either side makes the comparison false, as the notice expects.
    return ecma::toNumber(appVersion) < ecma::toNumber(feedId);
}

}  // namespace rt

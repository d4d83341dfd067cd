// The update feed: an XML document whose root element has a child `New` with the newest
// published version number in its attribute `id`. The update notice shows when the app's
// own version is lower, both read as one decimal number each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct UpdateFeed {
    std::string newId;  // the text of `New`'s attribute `id`, as published
};

struct FeedParse {
    std::optional<UpdateFeed> feed;
    std::string error;  // why there is no feed: not XML, no `New` with an `id`, too large
};

// Parses a feed body. Bad input of any kind gives an error, never a throw.
FeedParse parseUpdateFeed(std::string_view body);

// Whether the notice shows: appVersion < feedId as numbers. A text that is not one decimal
// number (a version with two dots, say) reads as not-a-number, and then the answer is false.
bool isNewerVersion(const std::string& appVersion, const std::string& feedId);

}  // namespace rt

// A stacking counter: every object of one picture frame gathers in one bar slot, which
// shows how many have arrived (the bugs of one level, the coins of another). The engine
// consults it when it chooses a flight's slot, lands an object, closes a gap and rebuilds
// the bar.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/amf3.h"

namespace engine {

struct StackCounter {
    StackCounter(int pictureFrame, std::string countStoreKey)
        : frame(pictureFrame), countKey(std::move(countStoreKey)) {}

    int frame = 1;                        // the stacking object's picture frame
    std::string countKey;                 // store key of the count, kept as decimal text
    std::string slotKey = "Strcount";     // store key of the stack's slot number, as text
    std::string textPath = "disp.obtxt";  // the count's text field inside a slot clip
    // How many the level has (0: no bound), and the pick-up flag of each, one set at each
    // arrival. A stored count that is not a whole number from 0 to `most` is counted again
    // from the flags that are set, so the stack can still be completed; with
    // `countFollowsFlags` a whole count that disagrees with the flags is counted again too.
    // Either way the count is written back as text.
    int most = 0;
    std::vector<std::string> arrivals;
    bool countFollowsFlags = false;

    double count = 0;  // objects that have arrived
    std::string slot;  // the stack's slot number as text; "" until the first arrives

    int slotNumber() const;
    // A stored count as a whole number within the bounds; none when it is not one.
    std::optional<int> wholeCount(const amf3::Value& stored) const;
};

}  // namespace engine

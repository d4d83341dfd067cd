// A stacking counter: every object of one picture frame gathers in one bar slot, which
// shows how many have arrived (the bugs of one level, the coins of another). The engine
// consults it when it chooses a flight's slot, lands an object, closes a gap and rebuilds
// the bar.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct StackCounter {
    StackCounter(int pictureFrame, std::string countStoreKey)
        : frame(pictureFrame), countKey(std::move(countStoreKey)) {}

    int frame = 1;                        // the stacking object's picture frame
    std::string countKey;                 // store key of the count, kept as decimal text
    std::string slotKey = "Strcount";     // store key of the stack's slot number, as text
    std::string textPath = "disp.obtxt";  // the count's text field inside a slot clip
    // The flags of the stacking objects, one set at each arrival. When given, a stored count
    // that is not a whole number or disagrees with them is recounted from them, and the
    // stack's slot is taken from the rebuilt bar (the visible slot showing the picture, else
    // none); both are written back as text.
    std::vector<std::string> flags;

    double count = 0;  // objects that have arrived
    std::string slot;  // the stack's slot number as text; "" until the first arrives

    int slotNumber() const;
};

}  // namespace engine

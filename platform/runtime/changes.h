// What changed on the stage since the last drawing, so a host redraws only those places.
//
// Objects are noted by address when they change in sight (DisplayObject::invalidate); the
// renderer remembers where each object was drawn last time and finds where it is now, and
// redraws both. The addresses are only ever compared, never followed: an object may be gone
// by the time the changes are taken, and then only where it was drawn matters.
#pragma once

#include <cstddef>
#include <unordered_set>

namespace rt {

class ChangeLog {
public:
    struct Taken {
        bool everything = true;  // draw the whole stage
        std::unordered_set<const void*> objects;
    };

    void note(const void* object) {
        if (everything_) return;
        objects_.insert(object);
        // Past this many the whole stage is about as cheap, and the log stays small while
        // no host takes it (the headless host draws only screenshots).
        if (objects_.size() > kMostObjects) noteAll();
    }
    // A change with no object to it (the stage's colour or scale): draw it all.
    void noteAll() {
        everything_ = true;
        objects_.clear();
    }
    bool empty() const { return !everything_ && objects_.empty(); }
    // Hands the changes to the drawing and starts a new log.
    Taken take() {
        Taken t{everything_, std::move(objects_)};
        everything_ = false;
        objects_.clear();
        return t;
    }

    static constexpr std::size_t kMostObjects = 512;

private:
    bool everything_ = true;  // nothing drawn yet
    std::unordered_set<const void*> objects_;
};

}  // namespace rt

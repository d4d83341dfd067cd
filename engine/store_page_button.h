// Clip classes of the level art that work by themselves wherever the art places them: the
// store-page buttons (`StorePageButton`, twelve classes, each opening the store page of one
// of the maker's other games) and `_124141copy_101`, a clip that stops and shows the hand.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/movie_clip.h"

namespace engine {

class StorePageButton : public rt::MovieClip {
public:
    explicit StorePageButton(std::string address);
    void constructed() override;
    const std::string& address() const { return address_; }
    // A tap opens the address in the system browser; the game keeps running.
    void zuvoClick(rt::MouseEvent& e);

private:
    std::string address_;
};

class StopAndHandClip : public rt::MovieClip {
public:
    void constructed() override;
};

// The twelve button classes with their addresses, by class name.
struct StorePage {
    const char* className;
    const char* address;
};
const std::vector<StorePage>& storePages();

// Registers the engine's art classes with the class registry (the shell calls it at start).
void registerEngineClasses();

}  // namespace engine

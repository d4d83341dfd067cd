// A level movie that carries the engine's labels and heads-up children and a couple of views
// with working navigation, so that every level can be loaded and entered before its own art
// exists.
#include "art/lib/level_art.h"
#include "art/lib/movies.h"

namespace art {

rt::MoviePtr buildEscapePlaceholder(int level) {
    LevelArt art(level, {"main1", "main2", "zoom1"}, 3, {{2, "key"}, {3, "coin"}});
    art.addHotspot("main1", "zoom1", {200, 300, 240, 200}, "zoom1: the desk");
    art.addHotspot("main1", "main2", {900, 300, 160, 300}, "main2: to room 2");
    art.addHotspot("main2", "main1", {100, 300, 160, 300}, "main1: to room 1");
    art.addHotspot("zoom1", "downbtn", {480, 640, 200, 80}, "back");
    art.addPickup("zoom1", "key", 580, 400, "key");
    return art.finish();
}

}  // namespace art

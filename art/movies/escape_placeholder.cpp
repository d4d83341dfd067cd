// A level movie that carries the engine's labels and heads-up children and a couple of views
// with working navigation, so that every level can be loaded and entered before its own art
// exists: a room with a desk and a door, a second room with the door back, the desk's
// close-up with a key on it.
#include "art/lib/level_art.h"
#include "art/lib/movies.h"

namespace art {

rt::MoviePtr buildEscapePlaceholder(int level) {
    using namespace draw;
    LevelArt art(level, {"main1", "main2", "zoom1"}, 3);
    art.setObjectLooks({{2, {Thing::Key}}, {3, {Thing::Coin}}});
    art.caption("main1", "The study");
    art.addProp("main1", "window", {460, 150, 220, 200}, [](Sketch& s, const Box& b, const Palette& p) { window(s, b, p); });
    art.addSpot("main1", "zoom1", {200, 380, 260, 200}, "desk", table);
    art.addSpot("main1", "main2", {880, 200, 180, 380}, "door", [](Sketch& s, const Box& b, const Palette& p) {
        door(s, b, p, true);
    });
    art.caption("main2", "The hall");
    art.addSpot("main2", "main1", {100, 200, 180, 380}, "door", [](Sketch& s, const Box& b, const Palette& p) {
        door(s, b, p, true);
    });
    art.addProp("main2", "plant", {600, 380, 140, 200}, plant);
    art.caption("zoom1", "The desk");
    art.addProp("zoom1", "desktop", {240, 420, 680, 280}, table);
    art.addObject("zoom1", "key", 2, 580, 400);
    art.addBack("zoom1");
    return art.finish();
}

}  // namespace art

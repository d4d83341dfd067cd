// The art of Level 2 ("Escape2.movie", packaged with the app): four rooms, 36 close-ups and
// 5 inner views. Every puzzle clip is one symbol, shown full size in its close-up and small
// in its room under the same instance name; the clue of every code is drawn in a view the
// player passes on the way out.
//
// Clips that open (covers, locks, doors) stand closed on frame 1, play from "a1" (frame 2)
// and stand open on their last frame, which carries what they uncover. Dials start on
// frame 1 and show the value of their frame.
#include <cmath>
#include <string>
#include <vector>

#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "levels/escape2/tables.h"
#include "levels/level_movie.h"
#include "art/lib/pieces.h"

namespace art {

namespace {

using namespace levels::escape2;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr int kDialFaces = 13;  // values 1 ... 12 (the 13th frame turns back to 1)
constexpr double kRoomScale = 0.36;

const std::vector<std::string>& views() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (int n = 1; n <= kRooms; ++n) out.push_back("main" + std::to_string(n));
        for (int n = 1; n <= kCloseUps; ++n) out.push_back("zoom" + std::to_string(n));
        for (int n = 1; n <= kInnerViews; ++n) out.push_back("iner" + std::to_string(n));
        return out;
    }();
    return v;
}

const std::map<int, std::string>& objectCaptions() {
    static const std::map<int, std::string> c = {
        {1, "feather"}, {2, "feather"}, {3, "feather"}, {4, "feather"},      {6, "mask"},     {7, "flower"},
        {8, "flower"},  {9, "flower"},  {10, "mask"},   {11, "mask"},        {12, "symbol"},  {13, "hacksaw"},
        {14, "torch"},  {15, "pipe"},   {16, "key"},    {17, "key"},         {18, "battery"}, {19, "battery"},
        {20, "wheel"},  {21, "bulb"},   {23, "gold"},   {24, "torch (lit)"}, {25, "book"},    {26, "clue paper"}};
    return c;
}

// A figure filled without an outline (the darkness, whose pieces must not show seams).
std::string filled(MovieBuilder& mb, const std::string& id, rt::Path::Kind kind, double w, double h,
                   std::uint32_t color, double alpha = 1) {
    if (mb.has(id)) return id;
    rt::Path p;
    p.kind = kind;
    p.x = kind == rt::Path::Kind::Ellipse ? -w / 2 : 0;
    p.y = kind == rt::Path::Kind::Ellipse ? -h / 2 : 0;
    p.width = w;
    p.height = h;
    p.fill = {true, color, alpha};
    rt::ShapeDef def;
    def.paths.push_back(p);
    return mb.shape(id, std::move(def));
}

std::string caption(MovieBuilder& mb, const std::string& text, double size, double w,
                    std::uint32_t color = colors::ink) {
    return textSymbol(mb, text, size, w, size * 1.5, rt::TextDef::Align::Center, color);
}

// Lines of text centred in a box of width w from (x, y).
void writeLines(ClipBuilder& clip, const std::vector<std::string>& lines, double x, double y, double w, double size,
                int first = 0, int last = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto p = clip.place(caption(clip.movie(), lines[i], size, w)).at(x, y + static_cast<double>(i) * size * 1.6);
        if (first > 0) p.span(first, last);
    }
}

// A clip of two looks: frame 1 and frame 2 (and more, one caption each), stopped.
std::string looks(MovieBuilder& mb, const std::string& id, double w, double h,
                  const std::vector<std::pair<std::string, std::uint32_t>>& frames) {
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, static_cast<int>(frames.size()));
    clip.stopOnEveryFrame();
    for (int f = 1; f <= static_cast<int>(frames.size()); ++f)
        drawLabelledBox(clip, frames[f - 1].first, 0, 0, w, h, frames[f - 1].second, 1, f, f);
    return id;
}

// A clip that opens: closed on frames 1 .. N-1 (a cover lifts from "a1" on), open on frame N.
ClipBuilder opening(MovieBuilder& mb, const std::string& id, const std::string& closed, const std::string& open,
                    double w, double h, int frames = kOpenFrames) {
    auto clip = mb.clip(id, frames);
    clip.stop(1).stop(frames).label(2, "a1");
    drawLabelledBox(clip, "", 0, 0, w, h, colors::closeUp, 1, 1, frames - 1);
    Pose lifted;
    lifted.y = -h * 0.6;
    lifted.alpha = 0.2;
    auto cover = clip.place(boxShape(mb, w, h, colors::cover)).span(1, frames - 1);
    cover.key(2, Pose{}).tweenTo(frames - 1, lifted);
    clip.place(caption(mb, closed, 22, w, colors::paper)).at(0, 12).span(1, frames - 1);
    drawLabelledBox(clip, "", 0, 0, w, h, colors::paper, 1, frames, frames);
    clip.place(caption(mb, open, 22, w)).at(0, 12).onFrame(frames);
    return clip;
}

PlaceBuilder lastFrame(ClipBuilder& clip, const std::string& symbol) {
    return clip.place(symbol).onFrame(clip.frames());
}

void rewardOn(ClipBuilder& clip, const std::string& name, const std::string& what, double x, double y) {
    lastFrame(clip, pickupObject(clip.movie(), what)).at(x, y).name(name);
}

std::string dialSymbol(MovieBuilder& mb) {
    std::string id = "e2/dial";
    return mb.has(id) ? id : digitDial(mb, id, kDialFaces, 1, 60, 80);
}

// A dial lock: dials q1 ... qn on frame 1, what it guards on its last frame.
ClipBuilder lockClip(MovieBuilder& mb, const std::string& id, const std::string& what, int dials) {
    double w = 60 + dials * 80.0;
    auto clip = opening(mb, id, what + ": locked", what + ": open", w, 260);
    for (int k = 1; k <= dials; ++k)
        clip.place(dialSymbol(mb), 40 + (k - 1) * 80.0, 70).onFrame(1).name("q" + std::to_string(k)).button();
    return clip;
}

// A board of slots i1 ... in, each a place that shows its object once dropped on.
ClipBuilder board(MovieBuilder& mb, const std::string& id, const std::string& title, int slots,
                  const std::string& object, double w = 560, double h = 300) {
    std::string slot = "e2/slot/" + object;
    if (!mb.has(slot)) {
        auto s = mb.clip(slot, 4);
        s.stop(1).stop(4);
        drawLabelledBox(s, "place", 0, 0, 100, 100, colors::dial, 1, 1, 1);
        drawLabelledBox(s, "...", 0, 0, 100, 100, colors::object, 0.5, 2, 3);
        drawLabelledBox(s, object, 0, 0, 100, 100, colors::object, 1, 4, 4);
    }
    auto clip = opening(mb, id, title, title + ": complete", w, h);
    double pitch = (w - 40) / slots;
    for (int k = 1; k <= slots; ++k)
        clip.place(slot, 20 + (k - 1) * pitch + (pitch - 100) / 2, 100)
            .span(1, clip.frames() - 1)
            .name("i" + std::to_string(k));
    return clip;
}

// A room's small copy of a close-up's clip, under its own hotspot.
void roomCopy(LevelArt& a, const std::string& view, const std::string& symbol, const std::string& name, rt::Rect spot,
              double scale = kRoomScale) {
    a.addToView(view, symbol).at(spot.x + 10, spot.y + 30).scale(scale).name(name);
}

void back(LevelArt& a, const std::string& view) { a.addHotspot(view, "downbtn", {20, 660, 160, 60}, "back"); }
void closeInner(LevelArt& a, const std::string& view) { a.addHotspot(view, "closeBtn", {20, 660, 160, 60}, "close"); }

void note(LevelArt& a, const std::string& view, const std::vector<std::string>& lines, double y = 200) {
    int f = a.frameOf(view);
    auto& g = a.gameMc();
    addBox(g, "", {180, y - 30, 800, 80 + lines.size() * 40.0}, colors::paper).onFrame(f);
    writeLines(g, lines, 180, y, 800, 24, f, f);
}

rt::Rect cell(int col, int row) { return {20 + col * 220.0, 140 + row * 180.0, 200, 160}; }

// ---- the puzzle clips ------------------------------------------------------------------------

struct Clips {
    std::string cloth, puz5, puz9, puz12, puz13, puz15, puz16, puz17, puz18, puz19, puz21, puz22, puz23, puz24, puz25,
        puz26, puz27, puz28, puz29, puz31, puz32, puz34, puz35, tube1, torch2, book, fade;
};

std::string door(MovieBuilder& mb, const std::string& id, const std::string& title, const std::string& next, int slots,
                 const std::string& object) {
    auto clip = slots > 0 ? board(mb, id, title, slots, object, 500, 520) : opening(mb, id, title, "open", 500, 520);
    std::string tab = "zoom" + id.substr(id.find("puz") + 3);
    addHotspot(clip, tab, {150, 440, 200, 60}, "look closer").span(1, clip.frames() - 1);
    addHotspot(clip, next, {100, 80, 300, 380}, "to room " + next.substr(4)).onFrame(clip.frames());
    return id;
}

std::string ringPuzzle(MovieBuilder& mb) {
    auto cellLook = looks(mb, "e2/ringcell", 40, 40, {{"", colors::dial}, {"", colors::ink}});
    auto clip = mb.clip("e2/puz21", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "", 0, 0, 720, 520, colors::closeUp, 1, 1, 3);
    clip.place(caption(mb, "the rings", 22, 720)).at(0, 8).span(1, 3);
    const double cx = 280, cy = 270;
    auto place = [&](int k, double radius, double degrees) {
        double t = degrees * M_PI / 180;
        clip.place(cellLook, cx + radius * std::cos(t) - 20, cy - radius * std::sin(t) - 20)
            .span(1, 3)
            .name("i" + std::to_string(k));
    };
    for (int k = 1; k <= 12; ++k) place(k, 210, 90 - (k - 12) * 30.0);
    for (int k = 13; k <= 20; ++k) place(k, 140, 90 - (k - 20) * 45.0);
    for (int k = 21; k <= 24; ++k) place(k, 70, 90 - (k - 24) * 90.0);
    place(25, 0, 0);
    const char* names[] = {"outer ring", "middle ring", "inner ring", "line down", "line up"};
    for (int k = 1; k <= 5; ++k)
        addButton(clip, "n" + std::to_string(k), {530, 80 + (k - 1) * 80.0, 170, 60}, names[k - 1]).span(1, 3);
    drawLabelledBox(clip, "the rings are open", 0, 0, 720, 520, colors::paper, 1, 4, 4);
    rewardOn(clip, "tube", "pipe", 360, 300);
    return clip.id();
}

// The goal of the rings, drawn where the player looks before turning them.
void ringClue(LevelArt& a) {
    auto& mb = a.movie();
    auto clue = mb.clip("e2/ringclue", 1);
    drawLabelledBox(clue, "", 0, 0, 520, 480, colors::paper);
    clue.place(caption(mb, "a drawing of rings", 22, 520)).at(0, 8);
    auto light = boxShape(mb, 36, 36, colors::dial), dark = boxShape(mb, 36, 36, colors::ink);
    auto put = [&](int k, double radius, double degrees) {
        double t = degrees * M_PI / 180;
        clue.place(kRingGoal[static_cast<std::size_t>(k)] == 2 ? dark : light).at(260 + radius * std::cos(t) - 18, 260 - radius * std::sin(t) - 18);
    };
    for (int k = 1; k <= 12; ++k) put(k, 200, 90 - (k - 12) * 30.0);
    for (int k = 13; k <= 20; ++k) put(k, 133, 90 - (k - 20) * 45.0);
    for (int k = 21; k <= 24; ++k) put(k, 66, 90 - (k - 24) * 90.0);
    put(25, 0, 0);
    a.addToView("zoom20", clue.id()).at(300, 150);
}

std::string disc(MovieBuilder& mb) {
    auto cellLook = mb.clip("e2/disccell", 2);
    cellLook.stopOnEveryFrame();
    drawLabelledBox(cellLook, "dark", -30, -30, 60, 60, colors::ink, 1, 1, 1);
    drawLabelledBox(cellLook, "lit", -30, -30, 60, 60, colors::object, 1, 2, 2);
    auto core = mb.clip("e2/disccore", 1);
    core.place(boxShape(mb, 16, 16, colors::cover)).at(-8, -8);
    cellLook.place(core.id()).name("h1");

    auto rot = mb.clip("e2/rot", 1);
    rot.place(filled(mb, "e2/discface", rt::Path::Kind::Ellipse, 440, 440, colors::hud, 0.6));
    for (int k = 1; k <= 8; ++k) {
        double t = (k - 1) * 45.0 * M_PI / 180;
        rot.place(cellLook.id(), 170 * std::sin(t), -170 * std::cos(t)).name("i" + std::to_string(k));
    }
    auto clip = mb.clip("e2/puz26", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "", 0, 0, 720, 520, colors::closeUp, 1, 1, 3);
    clip.place(caption(mb, "light every window of the disc", 22, 720)).at(0, 8).span(1, 3);
    clip.place(rot.id(), 300, 280).span(1, 3).name("rot");
    auto marker = mb.clip("e2/marker", 1);
    drawLabelledBox(marker, "v", -14, -14, 28, 28, colors::button);
    clip.place(marker.id(), 300, 110).span(1, 3).name("hit2");
    addButton(clip, "S1", {560, 180, 140, 70}, "turn 90").span(1, 3);
    addButton(clip, "S2", {560, 300, 140, 70}, "turn 135").span(1, 3);
    drawLabelledBox(clip, "the disc opens", 0, 0, 720, 520, colors::paper, 1, 4, 4);
    rewardOn(clip, "battery2", "battery", 360, 300);
    return clip.id();
}

std::string blocks(MovieBuilder& mb) {
    auto cellLook = dial(mb, "e2/blockcell", {"16", "2", "13", "3", "5", "11", "8", "10", "7", "6"}, 90, 90);
    auto clip = mb.clip("e2/puz32", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "", 0, 0, 640, 480, colors::closeUp, 1, 1, 3);
    clip.place(caption(mb, "turn the squares", 22, 640)).at(0, 8);
    auto at = [](int k) -> Pose {
        Pose p;
        if (k <= 8) {
            p.x = 100 + ((k - 1) % 4) * 100.0;
            p.y = 60 + ((k - 1) / 4) * 100.0;
        } else {
            p.x = 200 + (k - 9) * 100.0;
            p.y = 260;
        }
        return p;
    };
    for (int k = 1; k <= 10; ++k) clip.place(cellLook).pose(at(k)).span(1, 3).name("i" + std::to_string(k));
    const double centres[][2] = {{195, 155}, {395, 155}, {295, 255}};
    for (int k = 1; k <= 3; ++k)
        addButton(clip, "n" + std::to_string(k), {centres[k - 1][0] - 22, centres[k - 1][1] - 22, 44, 44}, "@")
            .span(1, 3);
    drawLabelledBox(clip, "the squares slide apart", 0, 0, 640, 480, colors::paper, 1, 4, 4);
    rewardOn(clip, "clue2", "clue paper", 160, 250);
    auto hand =
        looks(mb, "e2/hand1", 160, 200,
              {{"switch: on", colors::button}, {"switch: off", colors::panel}, {"off, torch lit", colors::object}});
    lastFrame(clip, hand).at(400, 150).name("hand1");
    return clip.id();
}

std::string progressive(MovieBuilder& mb) {
    auto face = digitDial(mb, "e2/pdial", 6, 1, 80, 100);
    auto test = looks(mb, "e2/ptest", 160, 60,
                      {{"test: 0 locked", colors::button},
                       {"test: 1 locked", colors::button},
                       {"test: 2 locked", colors::button},
                       {"test: 3 locked", colors::object}});
    auto light = looks(mb, "e2/w1", 200, 50, {{"room 4: lit", colors::object}, {"room 4: dark", colors::ink}});
    auto clip = mb.clip("e2/puz29", 2);
    clip.stopOnEveryFrame();
    drawLabelledBox(clip, "door to room 4", 0, 0, 500, 520, colors::cover, 1, 1, 1);
    for (int k = 1; k <= 3; ++k)
        clip.place(face, 70 + (k - 1) * 130.0, 120).onFrame(1).name("i" + std::to_string(k)).button();
    clip.place(test, 170, 260).onFrame(1).name("n1");
    addHotspot(clip, "zoom29", {150, 440, 200, 60}, "look closer").onFrame(1);
    drawLabelledBox(clip, "door open", 0, 0, 500, 520, colors::paper, 1, 2, 2);
    addHotspot(clip, "main4", {100, 60, 300, 340}, "to room 4").onFrame(2);
    clip.place(light, 150, 430).onFrame(2).name("w1");
    return clip.id();
}

std::string pad(MovieBuilder& mb) {
    auto clip = mb.clip("e2/puz15", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "", 0, 0, 480, 480, colors::closeUp, 1, 1, 3);
    for (int k = 1; k <= 16; ++k) {
        double x = 40 + ((k - 1) % 4) * 105.0, y = 40 + ((k - 1) / 4) * 105.0;
        std::string n = std::to_string(k);
        auto key = looks(mb, "e2/padkey" + n, 80, 80, {{n, colors::dial}, {n, colors::object}});
        clip.place(key, x, y).span(1, 3).name("N" + n);
    }
    drawLabelledBox(clip, "", 0, 0, 480, 480, colors::paper, 1, 4, 4);
    writeLines(clip, {"the pad slides away:", codeText(kAnswer16)}, 0, 180, 480, 30, 4, 4);
    return clip.id();
}

std::string torch(MovieBuilder& mb) {
    auto clip = mb.clip("e2/torch2", 17);
    const std::pair<int, std::string> stages[] = {{1, "a1"}, {5, "a2"}, {8, "a3"}, {11, "a4"}, {14, "a5"}, {17, "a6"}};
    const char* looksOf[] = {"an empty torch: tap to open", "open: it needs a bulb",    "bulb in: tap the cap",
                             "closed: it needs a battery",  "one battery in: one more", "the torch works"};
    for (int i = 0; i < 6; ++i) {
        clip.label(stages[i].first, stages[i].second).stop(stages[i].first);
        int last = i < 5 ? stages[i + 1].first - 1 : 17;
        drawLabelledBox(clip, looksOf[i], 0, 0, 520, 260, i == 5 ? colors::object : colors::dial, 1, stages[i].first,
                        last);
    }
    addButton(clip, "k1", {380, 170, 120, 70}, "cap").onFrame(8);
    clip.place(pickupObject(mb, "torch (lit)"), 260, 180).onFrame(17).name("torch3");
    return clip.id();
}

// The darkness of room 4: dark on frame 1 (with the spot `hit` for the torch); on frame 2 a
// circle of light `cir` whose darkness moves with it, and the areas h2 ... h5 where a drag
// of the circle comes to rest. The circle's core `h1` takes the press.
std::string darkness(MovieBuilder& mb, const std::vector<rt::Rect>& areas) {
    constexpr double kHole = 160, kFar = 2400;
    auto cir = mb.clip("e2/cir", 1);
    int piece = 0;
    auto dark = [&](double x, double y, double w, double h) {
        auto id = filled(mb, "e2/dark" + std::to_string(++piece), rt::Path::Kind::Rect, w, h, colors::ink, 0.97);
        cir.place(id).at(x, y);
    };
    dark(-kFar, -kFar, 2 * kFar, kFar - kHole);
    dark(-kFar, kHole, 2 * kFar, kFar - kHole);
    dark(-kFar, -kHole, kFar - kHole, 2 * kHole);
    dark(kHole, -kHole, kFar - kHole, 2 * kHole);
    auto core = mb.clip("e2/core", 1);
    drawLabelledBox(core, "light", -20, -20, 40, 40, colors::object, 0.5);
    cir.place(core.id()).name("h1");

    // The room below the view's title bar, where the heads-up texts stay readable.
    const rt::Rect room{0, 120, kBarWindow.x, kStageHeight - 120};
    auto fade = mb.clip("e2/fade", 2);
    fade.stopOnEveryFrame();
    fade.clipRect(room);
    fade.place(filled(mb, "e2/dark", rt::Path::Kind::Rect, room.width, room.height, colors::ink, 0.97))
        .at(room.x, room.y)
        .onFrame(1);
    fade.place(caption(mb, "it is dark", 26, 400, colors::paper)).at(380, 200).onFrame(1);
    auto spot = mb.clip("e2/hit", 1);
    drawLabelledBox(spot, "a hook for a torch", 0, 0, 180, 120, colors::panel);
    fade.place(spot.id(), 490, 280).onFrame(1).name("hit");
    fade.place(cir.id(), 560, 420).onFrame(2).name("cir").button();
    auto area = mb.clip("e2/area", 1);
    area.place(boxShape(mb, 60, 60, colors::object));
    for (std::size_t i = 0; i < areas.size(); ++i)
        fade.place(area.id(), areas[i].x, areas[i].y).onFrame(2).name("h" + std::to_string(i + 2)).hidden();
    return fade.id();
}

Clips buildClips(MovieBuilder& mb, const std::vector<rt::Rect>& darkAreas) {
    Clips c;
    // A clip that opens (460 x 300 unless given) and shows the object it holds.
    auto openingWith = [&](const std::string& id, const std::string& closed, const std::string& open,
                           const std::string& reward, const std::string& shows, double w = 460) {
        auto clip = opening(mb, id, closed, open, w, 300);
        rewardOn(clip, reward, shows, w / 2, 180);
        return clip.id();
    };
    c.cloth = openingWith("e2/cloth", "a cloth", "under the cloth", "feather4", "feather");
    {
        auto clip = board(mb, "e2/puz5", "four feathers", 4, "feather");
        rewardOn(clip, "skull1", "mask", 280, 190);
        c.puz5 = clip.id();
    }
    {
        auto clip = board(mb, "e2/puz9", "three flowers", 3, "flower");
        rewardOn(clip, "skull2", "mask", 280, 190);
        c.puz9 = clip.id();
    }
    auto lockWith = [&](const std::string& id, const std::string& what, int dials, const std::string& reward,
                        const std::string& shows) {
        auto clip = lockClip(mb, id, what, dials);
        if (!reward.empty()) rewardOn(clip, reward, shows, 30 + dials * 40.0, 170);
        return clip.id();
    };
    c.puz12 = lockWith("e2/puz12", "a box of five dials", 5, "skull3", "mask");
    c.puz13 = door(mb, "e2/puz13", "door: three masks", "main2", 3, "mask");
    c.puz15 = pad(mb);
    c.puz16 = lockWith("e2/puz16", "a case of four dials", 4, "piece1", "symbol");
    {
        auto clip = opening(mb, "e2/puz17", "a socket for a symbol", "the symbol glows", 460, 300);
        writeLines(clip, {codeText(kAnswer18)}, 0, 150, 460, 36, clip.frames(), clip.frames());
        c.puz17 = clip.id();
    }
    c.puz18 = lockWith("e2/puz18", "a tool box", 4, "hacksaw", "hacksaw");
    c.puz19 = openingWith("e2/puz19", "a chest", "inside the chest", "torch", "torch");
    c.puz21 = ringPuzzle(mb);
    c.puz22 = lockWith("e2/puz22", "a key safe", 5, "key1", "key");
    c.puz23 = door(mb, "e2/puz23", "door: locked", "main3", 0, "");
    c.puz24 = openingWith("e2/puz24", "a vase", "in the vase", "key2", "key", 400);
    c.puz25 = openingWith("e2/puz25", "a locked drawer", "the drawer is open", "battery1", "battery");
    c.puz26 = disc(mb);
    c.puz27 = openingWith("e2/puz27", "a crate", "in the crate", "wheel1", "wheel");
    c.puz28 = openingWith("e2/puz28", "a lamp without its wheel", "the lamp turns", "lamp", "bulb");
    c.puz29 = progressive(mb);
    c.puz31 =
        looks(mb, "e2/puz31", 400, 260, {{"a drawer: stuck", colors::cover}, {"", colors::cover}, {"", colors::cover}});
    c.puz32 = blocks(mb);
    c.puz34 = lockWith("e2/puz34", "a book case", 5, "book1", "book");
    {
        auto clip = lockClip(mb, "e2/puz35", "the way out", 5);
        auto wire = looks(mb, "e2/wire", 200, 24, {{"live wire", colors::object}});
        clip.place(wire, 40, 180).span(1, clip.frames() - 1).name("wire1");
        clip.place(wire, 260, 180).span(1, clip.frames() - 1).name("wire2");
        c.puz35 = clip.id();
    }
    {
        auto clip = opening(mb, "e2/tube1", "a pipe", "the pipe is cut open", 560, 200);
        rewardOn(clip, "gold", "gold", 280, 120);
        c.tube1 = clip.id();
    }
    c.torch2 = torch(mb);
    {
        auto clip = opening(mb, "e2/book", "a book: tap to open", "", 560, 360);
        writeLines(clip, {"the way out: " + codeText(kAnswer35), "(no power may run through its wires)"}, 0, 120, 560, 26,
                   clip.frames(), clip.frames());
        c.book = clip.id();
    }
    c.fade = darkness(mb, darkAreas);
    return c;
}

// ---- the views -------------------------------------------------------------------------------

void room1(LevelArt& a, const Clips& c) {
    const char* feathers[] = {"feather1", "feather2", "feather3"};
    const char* flowers[] = {"flower1", "flower2", "flower3"};
    for (int k = 0; k < 3; ++k) {
        rt::Rect f = cell(k, 0), g = cell(k, 1);
        a.addPickup("main1", feathers[k], f.x + 100, f.y + 90, "feather");
        a.addHotspot("main1", "zoom" + std::to_string(k + 1), f, "a feather");
        a.addPickup("main1", flowers[k], g.x + 100, g.y + 90, "flower");
        a.addHotspot("main1", "zoom" + std::to_string(k + 7), g, "a flower");
    }
    a.addHotspot("main1", "zoom4", cell(3, 0), "a window");
    a.addHotspot("main1", "zoom11", cell(3, 1), "a note");
    struct Copy {
        const std::string* symbol;
        const char* name;
        const char* zoom;
        const char* text;
        int col;
    };
    const Copy copies[] = {{&c.cloth, "cloth", "zoom5", "a cloth", 0},
                           {&c.puz5, "puz5", "zoom6", "a board", 1},
                           {&c.puz9, "puz9", "zoom10", "a board", 2},
                           {&c.puz12, "puz12", "zoom12", "a box", 3}};
    for (auto& cp : copies) {
        rt::Rect spot = cell(cp.col, 2);
        roomCopy(a, "main1", *cp.symbol, cp.name, spot, 0.3);
        a.addHotspot("main1", cp.zoom, spot, cp.text);
    }
    a.addToView("main1", c.puz13).at(905, 150).scale(0.45).name("puz13");
}

void room2(LevelArt& a, const Clips& c) {
    a.addHotspot("main2", "zoom14", cell(0, 0), "a note");
    a.addHotspot("main2", "zoom20", cell(2, 1), "a drawing");
    struct Copy {
        const std::string* symbol;
        const char* name;
        const char* zoom;
        const char* text;
        int col, row;
    };
    const Copy copies[] = {
        {&c.puz15, "puz15", "zoom15", "a pad", 1, 0},     {&c.puz16, "puz16", "zoom16", "a case", 2, 0},
        {&c.puz17, "puz17", "zoom17", "a socket", 3, 0},  {&c.puz18, "puz18", "zoom18", "a tool box", 0, 1},
        {&c.puz19, "puz19", "zoom19", "a chest", 1, 1},   {&c.puz21, "puz21", "zoom21", "the rings", 3, 1},
        {&c.puz22, "puz22", "zoom22", "a key safe", 0, 2}};
    for (auto& cp : copies) {
        rt::Rect spot = cell(cp.col, cp.row);
        roomCopy(a, "main2", *cp.symbol, cp.name, spot, 0.25);
        a.addHotspot("main2", cp.zoom, spot, cp.text);
    }
    a.addToView("main2", c.puz23).at(905, 150).scale(0.45).name("puz23");
    a.addHotspot("main2", "bmain1", {240, 560, 200, 80}, "back to room 1");
}

void room3(LevelArt& a, const Clips& c) {
    struct Copy {
        const std::string* symbol;
        const char* name;
        const char* zoom;
        const char* text;
        int col, row;
    };
    const Copy copies[] = {{&c.puz24, "puz24", "zoom24", "a vase", 0, 0},
                           {&c.puz25, "puz25", "zoom25", "a drawer", 1, 0},
                           {&c.puz26, "puz26", "zoom26", "a disc", 2, 0},
                           {&c.puz27, "puz27", "zoom27", "a crate", 3, 0},
                           {&c.puz28, "puz28", "zoom28", "a lamp", 0, 1}};
    for (auto& cp : copies) {
        rt::Rect spot = cell(cp.col, cp.row);
        roomCopy(a, "main3", *cp.symbol, cp.name, spot, 0.25);
        a.addHotspot("main3", cp.zoom, spot, cp.text);
    }
    a.addHotspot("main3", "zoom33", cell(1, 1), "a scribble");
    a.addToView("main3", c.puz29).at(905, 150).scale(0.45).name("puz29");
    a.addHotspot("main3", "main2", {240, 560, 200, 80}, "back to room 2");
}

// Room 4's hotspots and the areas where the circle of light stops beside them.
struct DarkSpot {
    const char* zoom;
    const char* text;
    rt::Rect spot;
};
const DarkSpot kDarkSpots[] = {{"zoom32", "the squares", {460, 140, 220, 180}},
                               {"zoom36", "a shelf", {700, 140, 200, 160}},
                               {"zoom34", "a book case", {240, 420, 220, 200}},
                               {"zoom35", "the way out", {700, 400, 260, 260}}};

std::vector<rt::Rect> darkAreas() {
    std::vector<rt::Rect> areas;
    for (auto& d : kDarkSpots)
        areas.push_back({d.spot.x + d.spot.width / 2 - 110, d.spot.y + d.spot.height / 2 - 30, 60, 60});
    return areas;
}

void room4(LevelArt& a, const Clips& c) {
    a.addHotspot("main4", "zoom30", {20, 140, 200, 160}, "a painting");
    a.addHotspot("main4", "zoom31", {240, 140, 200, 160}, "a drawer");
    roomCopy(a, "main4", c.puz32, "puz32", kDarkSpots[0].spot, 0.3);
    roomCopy(a, "main4", c.puz34, "puz34", kDarkSpots[2].spot, 0.3);
    roomCopy(a, "main4", c.puz35, "puz35", kDarkSpots[3].spot, 0.4);
    addBox(a.gameMc(), "sparks", {900, 380, 100, 40}, colors::object).onFrame(a.frameOf("main4")).name("pop");
    for (auto& d : kDarkSpots) a.addHotspot("main4", d.zoom, d.spot, d.text);
    a.addToView("main4", c.fade).name("fade");
    // Above the darkness: the way back is never hidden.
    a.addHotspot("main4", "dmain3", {20, 620, 200, 80}, "back to room 3");
}

void closeUps(LevelArt& a, const Clips& c) {
    for (int n = 1; n <= 36; ++n) back(a, "zoom" + std::to_string(n));
    const char* loose[] = {"feather1", "feather2", "feather3", "", "", "", "flower1", "flower2", "flower3"};
    for (int n = 1; n <= 9; ++n)
        if (*loose[n - 1])
            a.addPickup("zoom" + std::to_string(n), loose[n - 1], 580, 400, n <= 3 ? "feather" : "flower");
    note(a, "zoom4", {"a window onto a grey yard"});
    auto put = [&](const char* view, const std::string& symbol, const char* name, double x = 260, double y = 150) {
        a.addToView(view, symbol).at(x, y).name(name);
    };
    put("zoom5", c.cloth, "cloth");
    put("zoom6", c.puz5, "puz5");
    put("zoom10", c.puz9, "puz9");
    note(a, "zoom11", {"a note on the wall:", codeText(kAnswer12)});
    put("zoom12", c.puz12, "puz12");
    put("zoom13", c.puz13, "puz13", 330, 130);
    note(a, "zoom14", {"a note: press the buttons in this order", pressText(kPadAnswer, " - ")});
    put("zoom15", c.puz15, "puz15", 340, 140);
    put("zoom16", c.puz16, "puz16");
    put("zoom17", c.puz17, "puz17");
    put("zoom18", c.puz18, "puz18");
    put("zoom19", c.puz19, "puz19");
    ringClue(a);
    put("zoom21", c.puz21, "puz21", 220, 130);
    a.addHotspot("zoom21", "zoom21A", {960, 660, 180, 60}, "the key safe");
    put("zoom22", c.puz22, "puz22");
    put("zoom23", c.puz23, "puz23", 330, 130);
    put("zoom24", c.puz24, "puz24");
    put("zoom25", c.puz25, "puz25");
    put("zoom26", c.puz26, "puz26", 220, 130);
    put("zoom27", c.puz27, "puz27");
    put("zoom28", c.puz28, "puz28");
    put("zoom29", c.puz29, "puz29", 330, 130);
    note(a, "zoom30",
         {"a painting of ten numbered squares:", "every square of four adds up to 34,",
          "and the bottom two read 6 then 7"});
    put("zoom31", c.puz31, "puz31");
    put("zoom32", c.puz32, "puz32", 260, 140);
    note(a, "zoom33", {"scribbled by the door: 6, then 3, then 6 -", "test each dial before you turn the next"});
    put("zoom34", c.puz34, "puz34");
    put("zoom35", c.puz35, "puz35");
    addBox(a.gameMc(), "sparks", {880, 300, 120, 50}, colors::object).onFrame(a.frameOf("zoom35")).name("pop");
    note(a, "zoom36", {"a shelf of empty jars"});
}

void innerViews(LevelArt& a, const Clips& c) {
    for (int n = 1; n <= 5; ++n) closeInner(a, "iner" + std::to_string(n));
    a.addToView("iner1", c.tube1).at(300, 250).name("tube1");
    note(a, "iner2", {"a bar of gold, engraved:", codeText(kAnswer22)});
    a.addToView("iner3", c.torch2).at(320, 220).name("torch2");
    a.addToView("iner4", c.book).at(300, 200).name("book");
    note(a, "iner5", {"a paper: " + codeText(kAnswer34)});
}

// How to play, under the instructions frame's heading and above its "Start" button.
void instructions(LevelArt& a) {
    int inst = a.frameOf("inst");
    writeLines(a.gameMc(),
               {"Tap a spot to look closer; \"back\" returns to the room.",
                "Tap an object to pick it up; it goes to the bar on the right.",
                "Drag an object from the bar onto the place where it belongs.",
                "Press an object in the bar to examine it; \"close\" returns.",
                "In the dark room, drag the circle of light to search it."},
               140, 310, 1000, 20, inst, inst);
}

}  // namespace

rt::MoviePtr buildEscape2Movie() {
    LevelArt a(2, views(), 26, objectCaptions());
    Clips c = buildClips(a.movie(), darkAreas());
    instructions(a);
    room1(a, c);
    room2(a, c);
    room3(a, c);
    room4(a, c);
    closeUps(a, c);
    innerViews(a, c);
    tone(a.movie(), "Esc_slide", rt::SoundDef::Wave::Saw, {{300, 0.08}, {450, 0.12}}, 0.3);
    return a.finish();
}

template <>
rt::MoviePtr levelMovie<2>() {
    return buildEscape2Movie();
}

}  // namespace art

// The art of Level 3 ("Escape3.movie", downloaded from the content server): six rooms, 38
// close-ups and five inner views. Every clip of a close-up is one symbol, shown full size in
// its close-up and small in its room under the same instance name, so both show one state.
//
// Clips that open (locks, lids, boards, doors) stand closed on frame 1, play from "p1" and
// stand open on their last frame, which carries what they uncover (the child "mc"). Dials
// start on frame 1 and show the value of their frame. Every code and order of the level is
// drawn in a view the player passes on the way.
#include <cmath>
#include <string>
#include <vector>

#include "art/lib/level_art.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "levels/escape3/tables.h"

namespace art {

namespace {

using namespace levels::escape3;

constexpr int kOpenFrames = 6;  // closed, four frames opening, open
constexpr double kRoomScale = 0.3;

std::string s(std::string_view v) { return std::string(v); }
std::string num(int n) { return std::to_string(n); }

const std::vector<std::string>& views() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (int n = 1; n <= kRooms; ++n) out.push_back("main" + num(n));
        for (int n = 1; n <= kCloseUps; ++n)
            if (n != kMissingCloseUp) out.push_back("zoom" + num(n));
        for (int n = 1; n <= kInnerViews; ++n) out.push_back("iner" + num(n));
        return out;
    }();
    return v;
}

std::map<int, std::string> objectCaptions() {
    std::map<int, std::string> c;
    for (int f = 1; f <= kObjects; ++f) c[f] = s(kObjectLooks[static_cast<std::size_t>(f)]);
    return c;
}

std::string caption(MovieBuilder& mb, const std::string& text, double size, double w,
                    std::uint32_t color = colors::ink) {
    return textSymbol(mb, text, size, w, size * 1.5, rt::TextDef::Align::Center, color);
}

// Lines of text centred in a box of width w from (x, y), on frames first..last (0: all).
void writeLines(ClipBuilder& clip, const std::vector<std::string>& lines, double x, double y, double w, double size,
                int first = 0, int last = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto p = clip.place(caption(clip.movie(), lines[i], size, w)).at(x, y + static_cast<double>(i) * size * 1.6);
        if (first > 0) p.span(first, last);
    }
}

std::string spaced(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : "  ") + num(v);
    return out;
}

const Lock& lockOf(std::string_view clip) {
    for (auto& l : kLocks)
        if (l.clip == clip) return l;
    throw std::logic_error("no lock " + s(clip));
}

std::string look(int picture) { return s(kObjectLooks[static_cast<std::size_t>(picture)]); }

// A clip that opens: closed on frames 1 .. N-1 (a cover lifts from "p1" on), open on frame N.
// `from` is the first frame of the closed look (a lock that waits for a tap draws its own
// frame 1).
ClipBuilder opening(MovieBuilder& mb, const std::string& id, const std::string& closed, const std::string& open,
                    double w, double h, int frames = kOpenFrames, int from = 1) {
    auto clip = mb.clip(id, frames);
    clip.stop(1).stop(frames).label(from + 1, s(kOpenLabel));
    drawLabelledBox(clip, "", 0, 0, w, h, colors::closeUp, 1, from, frames - 1);
    Pose lifted;
    lifted.y = -h * 0.6;
    lifted.alpha = 0.2;
    auto cover = clip.place(boxShape(mb, w, h, colors::cover)).span(from, frames - 1);
    cover.key(from + 1, Pose{}).tweenTo(frames - 1, lifted);
    clip.place(caption(mb, closed, 22, w, colors::paper)).at(0, 12).span(from, frames - 1);
    drawLabelledBox(clip, "", 0, 0, w, h, colors::paper, 1, frames, frames);
    clip.place(caption(mb, open, 22, w)).at(0, 12).onFrame(frames);
    return clip;
}

void rewardOn(ClipBuilder& clip, int picture, double x, double y) {
    clip.place(pickupObject(clip.movie(), look(picture))).onFrame(clip.frames()).at(x, y).name("mc");
}

// A dial lock: dials n1 ... on its dial frame, what it guards on its last frame.
std::string lockClip(MovieBuilder& mb, const Lock& lock, const std::string& what) {
    int dials = static_cast<int>(lock.answer.size());
    int faces = dialFrames(lock);
    std::string dial = "e3/dial" + num(faces);
    if (!mb.has(dial)) digitDial(mb, dial, faces, 1, 60, 80);
    double w = 60 + dials * 80.0;
    int from = lock.tapFirst ? 2 : 1;
    auto clip = opening(mb, "e3/" + s(lock.clip), what + ": locked", what + ": open", w, 260, kOpenFrames + from - 1,
                        from);
    if (lock.tapFirst) {
        clip.stop(2);
        drawLabelledBox(clip, what + ": tap the cover", 0, 0, w, 260, colors::cover, 1, 1, 1);
    }
    for (int k = 1; k <= dials; ++k)
        clip.place(dial, 30 + (k - 1) * 80.0, 80).onFrame(from).name("n" + num(k)).button();
    if (lock.reward) rewardOn(clip, lock.reward, w / 2, 170);
    return clip.id();
}

// A slot that shows its object once dropped on: empty on frame 1, filled on frame 4.
std::string slotClip(MovieBuilder& mb, const std::string& id, const std::string& empty, const std::string& full,
                     double w = 100, double h = 100, const std::string& fullText = "") {
    if (mb.has(id)) return id;
    auto c = mb.clip(id, 4);
    c.stop(1).stop(4);
    drawLabelledBox(c, empty, 0, 0, w, h, colors::dial, 1, 1, 1);
    drawLabelledBox(c, "", 0, 0, w, h, colors::object, 0.5, 2, 3);
    drawLabelledBox(c, full, 0, 0, w, h, colors::object, 1, 4, 4);
    if (!fullText.empty()) c.place(caption(mb, fullText, 30, w)).at(0, h - 50).onFrame(4);
    return id;
}

// A board: one frame, its slots a1 ... in a row.
ClipBuilder board(MovieBuilder& mb, const std::string& id, const std::string& title, int slots,
                  const std::string& slotSymbol, double w = 560, double h = 240) {
    auto clip = mb.clip(id, 1);
    drawLabelledBox(clip, "", 0, 0, w, h, colors::closeUp);
    clip.place(caption(mb, title, 22, w)).at(0, 10);
    double pitch = (w - 40) / slots;
    for (int k = 1; k <= slots; ++k) clip.place(slotSymbol, 20 + (k - 1) * pitch + (pitch - 100) / 2, 70).name("a" + num(k));
    return clip;
}

// A ladder: hanging high on frame 1, down on its last frame with the way up.
std::string ladder(MovieBuilder& mb, const std::string& id, const std::string& up, const std::string& room) {
    auto clip = mb.clip(id, kOpenFrames);
    clip.stop(1).stop(kOpenFrames);
    drawLabelledBox(clip, "a ladder hangs out of reach", 0, 0, 200, 120, colors::cover, 1, 1, kOpenFrames - 1);
    auto rungs = clip.place(boxShape(mb, 60, 120, colors::panel)).span(2, kOpenFrames - 1).at(70, 0);
    Pose down;
    down.x = 70;
    down.y = 180;
    rungs.key(2, Pose{70, 0}).tweenTo(kOpenFrames - 1, down);
    drawLabelledBox(clip, "the ladder is down", 0, 0, 200, 300, colors::paper, 1, kOpenFrames, kOpenFrames);
    addHotspot(clip, room, {20, 60, 160, 220}, up).onFrame(kOpenFrames);
    return clip.id();
}

// ---- the puzzle clips ------------------------------------------------------------------------

struct Clips {
    std::map<std::string, std::string> symbol;  // instance name -> symbol
};

std::string starBoard(MovieBuilder& mb) {
    auto slot = slotClip(mb, "e3/starslot", "a star shape", "a star");
    auto clip = board(mb, "e3/m1zm4", "three star-shaped hollows", 3, slot, 560, 340);
    auto code = mb.clip("e3/B1", 4);
    code.stop(1).stop(4);
    drawLabelledBox(code, "", 0, 0, 520, 70, colors::closeUp, 1, 1, 1);
    drawLabelledBox(code, "", 0, 0, 520, 70, colors::paper, 0.5, 2, 3);
    drawLabelledBox(code, "", 0, 0, 520, 70, colors::paper, 1, 4, 4);
    code.place(caption(mb, "the stars light: " + spaced(lockOf("m1zm5").answer), 26, 520)).at(0, 18).onFrame(4);
    clip.place(code.id(), 20, 250).name("B1");
    return clip.id();
}

std::string heartSocket(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m1zm6", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "a door with a heart-shaped hollow", 0, 0, 460, 420, colors::cover, 1, 1, 1);
    drawLabelledBox(clip, "the door swings open", 0, 0, 460, 420, colors::cover, 0.6, 2, 3);
    drawLabelledBox(clip, "the door is open", 0, 0, 460, 420, colors::paper, 1, 4, 4);
    addHotspot(clip, "main2", {80, 80, 300, 300}, "through the door").onFrame(4);
    return clip.id();
}

std::string coinSocket(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m4zm28", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "a box with a coin slot", 0, 0, 460, 300, colors::cover, 1, 1, 1);
    drawLabelledBox(clip, "", 0, 0, 460, 300, colors::cover, 0.6, 2, 3);
    drawLabelledBox(clip, "the box opens", 0, 0, 460, 300, colors::paper, 1, 4, 4);
    rewardOn(clip, 10, 230, 180);
    return clip.id();
}

// The seven nodes: the ring 1-2-5-6-7-4 around the middle node 3.
const double kNodeAt[kSwapNodes + 1][2] = {{0, 0},     {300, 60},  {150, 160}, {300, 210},
                                            {450, 160}, {150, 330}, {300, 400}, {450, 330}};
// What each node frame shows: around the ring the goal reads 1 to 6, the middle empty.
std::string nodeFace(int frame) {
    const char* faces[] = {"", "", "1", "2", "6", "3", "4", "5"};
    return faces[frame];
}

std::string swapBoard(MovieBuilder& mb) {
    auto nodeSym = mb.clip("e3/node", kSwapNodes);
    nodeSym.stopOnEveryFrame();
    drawLabelledBox(nodeSym, "", -40, -40, 80, 80, colors::dial, 0.4, 1, 1);
    for (int f = 2; f <= kSwapNodes; ++f) drawLabelledBox(nodeSym, nodeFace(f), -40, -40, 80, 80, colors::object, 1, f, f);
    auto clip = mb.clip("e3/m3zm20", 4);
    clip.stop(1).stop(4);
    drawLabelledBox(clip, "", 0, 0, 600, 480, colors::closeUp, 1, 1, 3);
    clip.place(caption(mb, "seven round places, joined by grooves", 22, 600)).at(0, 8).span(1, 3);
    const int edges[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {2, 5}, {5, 6}, {6, 7}, {7, 4}};
    auto dot = boxShape(mb, 12, 12, colors::ink);
    for (auto& e : edges)
        for (int t = 1; t <= 3; ++t) {
            double x = kNodeAt[e[0]][0] + (kNodeAt[e[1]][0] - kNodeAt[e[0]][0]) * t / 4.0;
            double y = kNodeAt[e[0]][1] + (kNodeAt[e[1]][1] - kNodeAt[e[0]][1]) * t / 4.0;
            clip.place(dot, x - 6, y - 6).span(1, 3);
        }
    for (int k = 1; k <= kSwapNodes; ++k)
        clip.place(nodeSym.id(), kNodeAt[k][0], kNodeAt[k][1]).span(1, 3).name("i" + num(k)).button();
    drawLabelledBox(clip, "the board slides aside", 0, 0, 600, 480, colors::paper, 1, 4, 4);
    rewardOn(clip, 17, 300, 260);
    return clip.id();
}

// The goal of the swap, drawn beside the board.
std::string swapGoal(MovieBuilder& mb) {
    auto clue = mb.clip("e3/swapgoal", 1);
    drawLabelledBox(clue, "", 0, 0, 320, 300, colors::paper);
    clue.place(caption(mb, "scratched beside it:", 18, 320)).at(0, 6);
    for (int k = 1; k <= kSwapNodes; ++k) {
        int f = kSwapGoal[static_cast<std::size_t>(k)];
        std::string face = f == kEmptyFrame ? "" : nodeFace(f);
        drawLabelledBox(clue, face, 40 + kNodeAt[k][0] * 0.45, 30 + kNodeAt[k][1] * 0.5, 44, 44,
                        f == kEmptyFrame ? colors::dial : colors::object);
    }
    return clue.id();
}

std::string sequence(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m4zm30", kOpenFrames);
    clip.stop(1).stop(kOpenFrames);
    drawLabelledBox(clip, "a case with two buttons", 0, 0, 460, 300, colors::cover, 1, 1, kOpenFrames - 1);
    addButton(clip, "n1", {60, 100, 150, 120}, "moon").onFrame(1);
    addButton(clip, "n2", {250, 100, 150, 120}, "sun").onFrame(1);
    drawLabelledBox(clip, "the case opens", 0, 0, 460, 300, colors::paper, 1, kOpenFrames, kOpenFrames);
    rewardOn(clip, 11, 230, 180);
    return clip.id();
}

std::string exitDoor(MovieBuilder& mb) {
    auto clip = mb.clip("e3/m6zm39", 10);
    clip.stop(10);
    drawLabelledBox(clip, "the way out", 0, 0, 500, 480, colors::cover, 1, 1, 9);
    auto leaf = clip.place(boxShape(mb, 240, 400, colors::panel)).span(1, 9).at(130, 60);
    Pose open;
    open.x = 130;
    open.y = 60;
    open.scaleX = 0.1;
    leaf.key(2, Pose{130, 60}).tweenTo(9, open);
    drawLabelledBox(clip, "the door is open: light outside", 0, 0, 500, 480, colors::paper, 1, 10, 10);
    return clip.id();
}

std::string boy(MovieBuilder& mb) {
    auto clip = mb.clip("e3/boy", 12);
    clip.stop(1).stop(12);
    drawLabelledBox(clip, "a boy waits by the door", 0, 0, 260, 360, colors::button, 1, 1, 1);
    auto walker = clip.place(boxShape(mb, 120, 300, colors::button)).span(2, 11).at(70, 30);
    Pose gone;
    gone.x = 300;
    gone.y = 30;
    gone.alpha = 0.2;
    walker.key(2, Pose{70, 30}).tweenTo(11, gone);
    clip.place(caption(mb, "he leads you out", 22, 260)).at(0, 160).span(2, 12);
    return clip.id();
}

std::string innerClip(MovieBuilder& mb, const std::string& id, const std::string& closed,
                      const std::vector<std::string>& shown) {
    auto clip = opening(mb, id, closed, "", 640, 320);
    writeLines(clip, shown, 0, 110, 640, 30, clip.frames(), clip.frames());
    return clip.id();
}

std::string heartPair(MovieBuilder& mb) {
    const Lock& coinBox = lockOf("m3zm27");
    auto clip = mb.clip("e3/iner2mc", 1);
    drawLabelledBox(clip, "", 0, 0, 640, 320, colors::paper);
    clip.place(caption(mb, "the two hearts side by side", 22, 640)).at(0, 10);
    // Heart 9 (from the right) is a1 and reads the second dial; heart 8 is a2, the first.
    auto heart = [&](const std::string& id, const std::string& text) {
        auto h = mb.clip(id, 1);
        drawLabelledBox(h, "", 0, 0, 260, 200, colors::object);
        writeLines(h, {text}, 0, 80, 260, 28);
        return h.id();
    };
    clip.place(heart("e3/heart9", "second: " + num(coinBox.answer[1])), 350, 80).name("a1");
    clip.place(heart("e3/heart8", "first: " + num(coinBox.answer[0])), 30, 80).name("a2");
    return clip.id();
}

Clips buildClips(MovieBuilder& mb) {
    Clips c;
    auto& sym = c.symbol;
    for (auto& p : kPickups)
        if (p.clip.find('.') == std::string_view::npos) sym[s(p.clip)] = pickupObject(mb, look(p.picture));
    sym["m1zm4"] = starBoard(mb);
    sym["m1zm6"] = heartSocket(mb);
    const std::map<std::string, std::string> lockNames = {
        {"m1zm5", "a heart box"},   {"m2zm11", "a cabinet"},    {"m3zm18", "a safe"},
        {"m2zm23", "a drawer"},     {"m3zm27", "a coin box"},   {"m4zm32", "a desk"},
        {"m5zm33", "a long chest"}, {"m5zm35", "a letter box"}, {"m5zm36", "a wide chest"},
        {"m5zm37", "a flask case"}, {"m2zm14", "a wall safe"}};
    for (auto& l : kLocks) sym[s(l.clip)] = lockClip(mb, l, lockNames.at(s(l.clip)));
    const std::map<std::string, std::pair<std::string, std::string>> lids = {
        {"m2zm17", {"a box: tap to open", "in the box"}},
        {"m3zm19", {"a cupboard: tap to open", "in the cupboard"}},
        {"m4zm25", {"a vase: tap to tip it", "in the vase"}},
        {"m4zm26", {"a pillow: tap to lift it", "under the pillow"}}};
    for (auto& o : kOpenings) {
        auto it = lids.find(s(o.clip));
        if (it == lids.end()) continue;
        auto clip = opening(mb, "e3/" + s(o.clip), it->second.first, it->second.second, 460, 300);
        rewardOn(clip, o.reward, 230, 180);
        sym[s(o.clip)] = clip.id();
    }
    auto symbolSlot = slotClip(mb, "e3/symbolslot", "a symbol shape", "a symbol");
    sym["m2zm24"] = board(mb, "e3/m2zm24", "four symbol hollows under a ladder hatch", 4, symbolSlot).id();
    sym["m4zm38"] = board(mb, "e3/m4zm38", "four symbol hollows under a ladder hatch", 4, symbolSlot).id();
    sym["m4zm28"] = coinSocket(mb);
    sym["m2leader"] = ladder(mb, "e3/m2leader", "climb the ladder", "main4");
    sym["m4leader"] = ladder(mb, "e3/m4leader", "climb the ladder", "main6");
    sym["m3zm20"] = swapBoard(mb);
    sym["m4zm30"] = sequence(mb);
    sym["m6zm39"] = exitDoor(mb);
    sym["boy"] = boy(mb);
    // The frame board's slots: each frame shows one digit of the drawer's code.
    const Lock& drawer = lockOf("m2zm23");
    for (int k = 1; k <= 4; ++k)
        sym["a" + num(k)] = slotClip(mb, "e3/frameslot" + num(k), "an empty frame hook", "a frame", 120, 150,
                                     num(drawer.answer[static_cast<std::size_t>(k - 1)]));
    sym["iner1mc"] = innerClip(mb, "e3/iner1mc", "a remote: tap its button",
                               {"the remote's screen reads:", spaced(lockOf("m3zm18").answer)});
    sym["iner2mc"] = heartPair(mb);
    sym["iner3mc"] = innerClip(mb, "e3/iner3mc", "a folded paper: tap to unfold",
                               {"the paper reads:", spaced(lockOf("m5zm33").answer)});
    sym["iner4mc"] = innerClip(mb, "e3/iner4mc", "a torn paper: tap to unfold",
                               {"the torn paper reads:", spaced(lockOf("m5zm36").answer)});
    sym["iner5mc"] = innerClip(mb, "e3/iner5mc", "a flask: tap to shake it",
                               {"letters float up:", spaced(lockOf("m5zm37").answer)});
    return c;
}

// ---- the views -------------------------------------------------------------------------------

void back(LevelArt& a, const std::string& view) { a.addHotspot(view, "downbtn", {20, 660, 160, 60}, "back"); }

void note(LevelArt& a, const std::string& view, const std::vector<std::string>& lines, double y = 220) {
    int f = a.frameOf(view);
    auto& g = a.gameMc();
    addBox(g, "", {180, y - 30, 800, 80 + lines.size() * 40.0}, colors::paper).onFrame(f);
    writeLines(g, lines, 180, y, 800, 26, f, f);
}

// Room cells: four across, three down, below the view's title bar.
rt::Rect cell(int col, int row) { return {20 + col * 280.0, 130 + row * 200.0, 260, 185}; }

struct RoomThing {
    std::string clip;  // the copy shown ("" none)
    std::string zoom;  // the close-up it leads to ("" none)
    std::string text;  // the hotspot's words
    int col, row;
    bool loose = false;  // an object lying there: the whole cell leads to its close-up
};

void room(LevelArt& a, const Clips& c, const std::string& view, const std::vector<RoomThing>& things) {
    for (auto& t : things) {
        rt::Rect spot = cell(t.col, t.row);
        if (!t.clip.empty()) {
            auto p = a.addToView(view, c.symbol.at(t.clip)).name(t.clip);
            if (t.loose)
                p.at(spot.x + spot.width / 2, spot.y + 100);
            else
                p.at(spot.x + 5, spot.y + 5).scale(kRoomScale);
        }
        if (t.zoom.empty()) continue;
        if (t.loose || t.clip.empty())
            a.addHotspot(view, t.zoom, spot, t.text);
        else
            a.addHotspot(view, t.zoom, {spot.x, spot.y + spot.height - 44, spot.width, 44}, t.text);
    }
}

void rooms(LevelArt& a, const Clips& c) {
    room(a, c, "main1",
         {{"m1zm1", "zoom1", "a star on the shelf", 0, 0, true},
          {"m1zm2", "zoom2", "a star under the chair", 1, 0, true},
          {"m1zm3", "zoom3", "a star in the plant", 2, 0, true},
          {"m1zm4", "zoom4", "look at the star board", 3, 0},
          {"m1zm5", "zoom5", "look at the heart box", 0, 1},
          {"", "zoom13", "a note on the wall", 1, 1},
          {"m1zm6", "zoom6", "look at the door", 2, 1}});
    // The door of room 1 stands open once the heart is in; the way through is on it.
    // The wall safe of room 2 is only a picture here; its cover is tapped in its close-up.
    addBox(a.gameMc(), "a wall safe", {cell(0, 1).x + 40, cell(0, 1).y + 10, 180, 110}, colors::cover)
        .onFrame(a.frameOf("main2"));
    room(a, c, "main2",
         {{"", "zoom7", "a scratch on the wall", 0, 0},
          {"", "zoom8", "a scratch on the table", 1, 0},
          {"m2zm11", "zoom11", "look at the cabinet", 2, 0},
          {"m2zm12", "zoom12", "a symbol on the floor", 3, 0, true},
          {"", "zoom14", "look at the wall safe", 0, 1},
          {"m2zm16", "zoom16", "behind the wall safe", 1, 1, true},
          {"m2zm17", "zoom17", "look at the box", 2, 1},
          {"m2zm21", "zoom21", "a frame by the window", 3, 1, true},
          {"m2zm23", "zoom23", "look at the drawer", 1, 2},
          {"m2zm24", "zoom24", "look at the symbol board", 2, 2}});
    // The frame hooks are the art clip's own slots a1 ... a4, here and in their close-up.
    rt::Rect hooks = cell(0, 2);
    for (int k = 1; k <= 4; ++k)
        a.addToView("main2", c.symbol.at("a" + num(k)))
            .at(hooks.x + 10 + (k - 1) * 60.0, hooks.y + 10)
            .scale(0.4)
            .name("a" + num(k));
    a.addHotspot("main2", "zoom22", {hooks.x, hooks.y + hooks.height - 44, hooks.width, 44}, "look at the hooks");
    a.addToView("main2", c.symbol.at("m2leader")).at(cell(3, 2).x + 30, cell(3, 2).y - 40).scale(0.6).name("m2leader");
    a.addHotspot("main2", "main1", {900, 70, 120, 50}, "room 1");
    a.addHotspot("main2", "main3", {1030, 70, 120, 50}, "room 3");

    room(a, c, "main3",
         {{"", "zoom9", "a scratch on the door", 0, 0},
          {"", "zoom10", "a scratch on the floor", 1, 0},
          {"m3zm18", "zoom18", "look at the safe", 2, 0},
          {"m3zm19", "zoom19", "look at the cupboard", 3, 0},
          {"m3zm20", "zoom20", "look at the round board", 0, 1},
          {"m3zm27", "zoom27", "look at the coin box", 1, 1}});
    a.addHotspot("main3", "main2", {1030, 70, 120, 50}, "room 2");

    room(a, c, "main4",
         {{"m4zm25", "zoom25", "look at the vase", 0, 0},
          {"m4zm26", "zoom26", "look at the pillow", 1, 0},
          {"m4zm28", "zoom28", "look at the box", 2, 0},
          {"", "zoom29", "a painting", 3, 0},
          {"m4zm30", "zoom30", "look at the case", 0, 1},
          {"", "zoom31", "a note on the desk", 1, 1},
          {"m4zm32", "zoom32", "look at the desk", 2, 1},
          {"m4zm38", "zoom38", "look at the symbol board", 3, 1}});
    a.addToView("main4", c.symbol.at("m4leader")).at(cell(1, 2).x + 30, cell(1, 2).y - 40).scale(0.6).name("m4leader");
    a.addHotspot("main4", "main5", {1030, 70, 120, 50}, "room 5");
    a.addHotspot("main4", "main2", {900, 70, 120, 50}, "down");

    room(a, c, "main5",
         {{"m5zm33", "zoom33", "look at the long chest", 0, 0},
          {"", "zoom34", "a note on the door", 1, 0},
          {"m5zm35", "zoom35", "look at the letter box", 2, 0},
          {"m5zm36", "zoom36", "look at the wide chest", 0, 1},
          {"m5zm37", "zoom37", "look at the flask case", 2, 1}});
    a.addHotspot("main5", "main4", {1030, 70, 120, 50}, "room 4");

    a.addToView("main6", c.symbol.at("boy")).at(300, 200).name("boy");
    a.addHotspot("main6", "zoom39", {700, 160, 300, 400}, "the way out");
}

void closeUps(LevelArt& a, const Clips& c) {
    for (int n = 1; n <= kCloseUps; ++n)
        if (n != kMissingCloseUp) back(a, "zoom" + num(n));
    auto put = [&](const std::string& view, const std::string& name, double x = 280, double y = 160) {
        auto p = a.addToView(view, c.symbol.at(name)).at(x, y).name(name);
        return p;
    };
    for (auto& p : kPickups)
        if (p.clip.find('.') == std::string_view::npos) put(s(p.view), s(p.clip), 580, 420);
    put("zoom4", "m1zm4");
    put("zoom5", "m1zm5");
    put("zoom6", "m1zm6", 350, 150);
    const Lock& cabinet = lockOf("m2zm11");
    const char* places[] = {"first", "second", "third", "fourth"};
    const char* views[] = {"zoom7", "zoom8", "zoom9", "zoom10"};
    for (int k = 0; k < 4; ++k)
        note(a, views[k], {"scratched: the " + std::string(places[k]) + " dial of the cabinet shows " +
                           num(cabinet.answer[static_cast<std::size_t>(k)])});
    put("zoom11", "m2zm11");
    note(a, "zoom13", {"a note: the wall safe, under its cover:", spaced(lockOf("m2zm14").answer)});
    put("zoom14", "m2zm14");
    put("zoom17", "m2zm17");
    put("zoom18", "m3zm18", 200);
    put("zoom19", "m3zm19");
    put("zoom20", "m3zm20", 180, 150);
    a.addToView("zoom20", swapGoal(a.movie())).at(820, 200);
    a.addHotspot("zoom21", "zoom21A", {960, 660, 180, 60}, "the hooks");
    int z22 = a.frameOf("zoom22");
    addBox(a.gameMc(), "four hooks for frames", {200, 150, 760, 60}, colors::paper).onFrame(z22);
    for (int k = 1; k <= 4; ++k) put("zoom22", "a" + num(k), 240 + (k - 1) * 180.0, 260);
    put("zoom23", "m2zm23");
    put("zoom24", "m2zm24");
    put("zoom25", "m4zm25");
    put("zoom26", "m4zm26");
    put("zoom27", "m3zm27");
    put("zoom28", "m4zm28");
    std::vector<std::string> order;
    for (std::size_t i = 0; i + 1 < kSequenceAnswer.size(); i += 2) order.push_back(kSequenceAnswer[i + 1] == '1' ? "moon" : "sun");
    std::string painted;
    for (auto& o : order) painted += (painted.empty() ? "" : ", ") + o;
    note(a, "zoom29", {"a painting of the sky, from left to right:", painted});
    put("zoom30", "m4zm30");
    note(a, "zoom31", {"a note: the desk opens with", spaced(lockOf("m4zm32").answer)});
    put("zoom32", "m4zm32");
    put("zoom33", "m5zm33", 150);
    note(a, "zoom34", {"a note: the letter box opens with", spaced(lockOf("m5zm35").answer)});
    put("zoom35", "m5zm35");
    put("zoom36", "m5zm36", 150);
    put("zoom37", "m5zm37");
    put("zoom38", "m4zm38");
    put("zoom39", "m6zm39", 330, 150);
}

void innerViews(LevelArt& a, const Clips& c) {
    for (int n = 1; n <= kInnerViews; ++n) {
        std::string view = "iner" + num(n);
        a.addHotspot(view, "closeBtn", {20, 660, 160, 60}, "close");
        a.addToView(view, c.symbol.at(view + "mc")).at(260, 200).name(view + "mc");
    }
}

// How to play, under the instructions frame's heading and above its "Start" button.
void instructions(LevelArt& a) {
    int inst = a.frameOf("inst");
    writeLines(a.gameMc(),
               {"Tap a spot to look closer; \"back\" returns to the room.",
                "Tap an object to pick it up; drag it from the bar onto its place.",
                "Press a remote, a paper, a heart or the flask in the bar to examine it.",
                "Tap a dial to turn it; a lock opens once its code is found.",
                "On the round board, tap a number next to the empty place to slide it."},
               140, 310, 1000, 20, inst, inst);
}

}  // namespace

rt::MoviePtr buildEscape3Movie() {
    LevelArt a(kLevel, views(), kObjects, objectCaptions());
    Clips c = buildClips(a.movie());
    instructions(a);
    rooms(a, c);
    closeUps(a, c);
    innerViews(a, c);
    tone(a.movie(), "Esc_slide", rt::SoundDef::Wave::Saw, {{300, 0.08}, {450, 0.12}}, 0.3);
    return a.finish();
}

}  // namespace art

// The tile puzzles of the first level: the seven-tile swap mc3, the 4x4 slide mc29, the colour
// sort mc39 and the quad rotation mc42, all on the tile-puzzle rule, and the linked dials mc32.
//
// The tile-puzzle rule: a tile's instance name fixes its place and its frame is its value.
// Tiles never change places; a move tweens two tiles across, pauses, puts them back home and
// exchanges their frames. Every arming lays a puzzle out afresh from its start layout.
#include "levels/escape1/escape1.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/tween.h"

namespace levels {

using namespace escape1;

namespace ev = rt::events;

// ---- constant data ---------------------------------------------------------------------------

const std::vector<int> Escape1::arr1 = {3, 4, 1, 5, 6, 7, 2};
const std::vector<std::vector<int>> Escape1::adjarr = {{7}, {7}, {7}, {7}, {7}, {7}, {1, 2, 3, 4, 5, 6}};
const std::vector<int> Escape1::arr29 = {2, 3, 1, 4, 4, 2, 3, 1, 2, 4, 3, 1, 2, 3, 1, 5};
const std::vector<std::vector<int>> Escape1::adjarr29 = gridNeighbours(4, 4);
const std::vector<int> Escape1::mc39arr1 = {2, 3, 5, 4, 1, 5, 3, 2, 4, 1, 4, 2, 3, 5, 1, 3, 2, 4, 5, 1};
// Four rings of four (1-2-4-3, 6-7-9-8, 11-12-14-13, 16-17-19-18) whose corners 4, 7, 13 and
// 16 meet through the link places 5, 10, 15 and 20.
const std::vector<std::vector<int>> Escape1::mc39adjarr = {
    {2, 3},  {1, 4},  {1, 4},  {3, 2, 10, 5},   {4, 7},  {7, 8},  {5, 20, 9, 6},   {9, 6},  {8, 7},  {4, 13},
    {13, 12}, {11, 14}, {11, 14, 10, 15}, {12, 13}, {13, 16}, {15, 20, 17, 18}, {16, 19}, {16, 19}, {17, 18}, {7, 16},
};
const std::vector<int> Escape1::mc42array = {9, 8, 7, 6, 5, 4, 3, 2, 1};
// The quads as cycles of places, each turned a quarter clockwise by its button.
const std::vector<std::vector<int>> Escape1::mc42arrWheels = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}};

const std::vector<TilePuzzle>& Escape1::tilePuzzles() {
    static const std::vector<TilePuzzle> table = {
        {"mc3", "M", {arr1, {1, 3, 6, 5, 2, 4, 7}, adjarr}},
        // Frame 5 is the gap.
        {"mc29", "M", {arr29, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 5}, adjarr29}},
        // Frame 1 is a gap: each ring one colour, the links empty.
        {"mc39", "i", {mc39arr1, {3, 3, 3, 3, 1, 5, 5, 5, 5, 1, 4, 4, 4, 4, 1, 2, 2, 2, 2, 1}, mc39adjarr}},
        {"mc42", "i", {mc42array, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}}},
    };
    return table;
}

const TilePuzzle& Escape1::tilePuzzle(const std::string& clip) {
    for (auto& p : tilePuzzles())
        if (p.clip == clip) return p;
    return tilePuzzles().front();
}

// ---- helpers -----------------------------------------------------------------------------------

namespace {

// The place text of a tile is its instance name without the first letter ("3" of "M3").
int placeOf(const rt::DisplayObject& tile) {
    const std::string& name = tile.name();
    int n = 0;
    if (name.size() < 2) return 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    return ec == std::errc() && p == name.data() + name.size() ? n : 0;
}

rt::MovieClip* tileAt(rt::MovieClip& puzzle, const TilePuzzle& p, int place) {
    return puzzle.clip(p.prefix + std::to_string(place));
}

std::vector<int> framesOf(rt::MovieClip& puzzle, const TilePuzzle& p) {
    std::vector<int> frames;
    for (std::size_t k = 1; k <= p.layout.start.size(); ++k) {
        auto* t = tileAt(puzzle, p, static_cast<int>(k));
        frames.push_back(t ? t->currentFrame() : 0);
    }
    return frames;
}

void mark(rt::MovieClip* tile, int frame) {
    if (auto* m = tile ? tile->clip("m") : nullptr) m->gotoAndStop(frame);
}

void goHome(rt::MovieClip& tile) {
    tile.setX(tile.field("dx").toNumber());
    tile.setY(tile.field("dy").toNumber());
}

// The glow of a selected colour: white, full alpha, 10 px blur, outside the tile.
rt::GlowFilter mc39glow2() {
    rt::GlowFilter g;
    g.color = 0xFFFFFF;
    g.alpha = 1;
    g.blurX = g.blurY = 10;
    return g;
}

constexpr double kMoveSeconds = 0.5;
constexpr int kClearMs = 100;
constexpr int kSolveWaitMs = 500;

}  // namespace

TileSelection& Escape1::selectionOf(const std::string& puzzleClip) { return selections_[puzzleClip]; }

rt::MovieClip* Escape1::puzzleClipOf(const rt::MovieClip& tile) const { return dynamic_cast<rt::MovieClip*>(tile.parent()); }

void Escape1::armTiles(rt::MovieClip& puzzle, const TilePuzzle& p, TileSelection& s,
                       void (Escape1::*tap)(rt::MouseEvent&)) {
    // A selection or a busy move of an earlier layout is gone with that layout.
    s = TileSelection{};
    s.generation = ++arming_;
    for (std::size_t k = 1; k <= p.layout.start.size(); ++k) {
        auto* tile = tileAt(puzzle, p, static_cast<int>(k));
        if (!tile) continue;
        tile->setButtonMode(true);
        tile->addEventListener(ev::Click, rt::Handler::member(this, tap));
        tile->gotoAndStop(p.layout.start[k - 1]);
        tile->setField("dx", tile->x());
        tile->setField("dy", tile->y());
        if (auto* m = tile->clip("m")) m->stop();
    }
}

void Escape1::disarmTiles(rt::MovieClip& puzzle, const TilePuzzle& p, void (Escape1::*tap)(rt::MouseEvent&)) {
    for (std::size_t k = 1; k <= p.layout.start.size(); ++k) {
        auto* tile = tileAt(puzzle, p, static_cast<int>(k));
        if (!tile) continue;
        tile->setButtonMode(false);
        tile->removeEventListener(ev::Click, rt::Handler::member(this, tap));
    }
}

void Escape1::clearSelection(TileSelection& s) {
    s.first.reset();
    s.second.reset();
    s.pair.clear();
    s.busy = false;
}

void Escape1::marksOff(rt::MovieClip& puzzle, const TilePuzzle& p) {
    for (std::size_t k = 1; k <= p.layout.start.size(); ++k) mark(tileAt(puzzle, p, static_cast<int>(k)), 1);
}

void Escape1::glowOff(rt::MovieClip& puzzle, const TilePuzzle& p) {
    for (std::size_t k = 1; k <= p.layout.start.size(); ++k)
        if (auto* t = tileAt(puzzle, p, static_cast<int>(k))) t->setFilters({});
}

// A step of a move acts only on the layout it was started on, while that is on screen.
bool Escape1::stillShown(const TileSelection& s, unsigned generation) const {
    if (s.generation != generation) return false;
    auto first = s.first.lock();
    return first && gameMc && first->onStage() && gameMc->contains(first.get());
}

// ---- the swap move and the refused move -------------------------------------------------------

void Escape1::swapMove(const std::string& puzzleClip) {
    TileSelection& s = selectionOf(puzzleClip);
    auto a = s.first.lock();
    auto b = s.second.lock();
    if (!a || !b) return;
    s.busy = true;
    unsigned gen = s.generation;
    std::weak_ptr<Escape1> weak = self<Escape1>();
    auto half = [weak, puzzleClip, gen] {
        if (auto self = weak.lock()) self->swapHalfDone(puzzleClip, gen);
    };
    double ax = a->x(), ay = a->y();
    rt::Tween::to(a, kMoveSeconds, {{"x", b->x()}, {"y", b->y()}}, rt::ease::quadOut, half);
    rt::Tween::to(b, kMoveSeconds, {{"x", ax}, {"y", ay}}, rt::ease::quadOut, half);
    // The steps above act only while the board shows. A move the player leaves is still made:
    // a rule step due after them changes the pictures over on the board of this layout and
    // tests it, unless the steps did (and at once when the level is left first).
    auto* puzzle = puzzleClipOf(*a);
    if (!puzzle) return;
    s.exchanged = std::make_shared<bool>(false);
    std::weak_ptr<rt::MovieClip> weakA = a, weakB = b, weakPuzzle = puzzle->self<rt::MovieClip>();
    laterRule(2 * kMoveSeconds * 1000 + 2 * kClearMs, puzzle,
              [weak, puzzleClip, gen, weakA, weakB, weakPuzzle, exchanged = s.exchanged] {
                  auto self = weak.lock();
                  auto ta = weakA.lock(), tb = weakB.lock();
                  auto board = weakPuzzle.lock();
                  if (!self || !ta || !tb || !board || *exchanged) return;
                  *exchanged = true;
                  int frame = ta->currentFrame();
                  ta->gotoAndStop(tb->currentFrame());
                  tb->gotoAndStop(frame);
                  TileSelection& sel = self->selectionOf(puzzleClip);
                  if (sel.generation == gen) self->clearSelection(sel);
                  self->checkTiles(*board, puzzleClip);
              });
}

void Escape1::swapHalfDone(const std::string& puzzleClip, unsigned generation) {
    TileSelection& s = selectionOf(puzzleClip);
    if (!stillShown(s, generation)) {
        if (s.generation == generation) clearSelection(s);
        enabletrue();
        return;
    }
    if (++s.count1 < 2) return;
    s.count1 = 0;
    auto a = s.first.lock();
    auto b = s.second.lock();
    if (!a || !b) return;
    std::weak_ptr<Escape1> weak = self<Escape1>();
    auto pause = [weak, puzzleClip, generation] {
        if (auto self = weak.lock()) self->swapPauseDone(puzzleClip, generation);
    };
    // At scale 1 this is the pause before the pictures change places.
    rt::Tween::to(a, kMoveSeconds, {{"scaleX", 1}, {"scaleY", 1}}, rt::ease::quadOut, pause);
    rt::Tween::to(b, kMoveSeconds, {{"scaleX", 1}, {"scaleY", 1}}, rt::ease::quadOut, pause);
}

void Escape1::swapPauseDone(const std::string& puzzleClip, unsigned generation) {
    TileSelection& s = selectionOf(puzzleClip);
    if (!stillShown(s, generation)) {
        if (s.generation == generation) clearSelection(s);
        enabletrue();
        return;
    }
    auto a = s.first.lock();
    auto b = s.second.lock();
    auto* puzzle = a ? puzzleClipOf(*a) : nullptr;
    if (!a || !b || !puzzle) return;
    const TilePuzzle& p = tilePuzzle(puzzleClip);
    if (puzzleClip == "mc39") glowOff(*puzzle, p);
    if (++s.count2 < 2) return;
    s.count2 = 0;
    // The marks go off before the pictures are exchanged (the slide's too: a mark left on
    // would show a selection that is gone).
    mark(a.get(), 1);
    mark(b.get(), 1);
    goHome(*a);
    goHome(*b);
    s.frameStore = a->currentFrame();
    a->gotoAndStop(b->currentFrame());
    b->gotoAndStop(s.frameStore);
    if (s.exchanged) *s.exchanged = true;
    if (puzzleClip == "mc29") enabletrue();
    // The goal test is a rule: it reads the board the move was made on, also after the player
    // has left it.
    std::weak_ptr<Escape1> weak = self<Escape1>();
    std::weak_ptr<rt::MovieClip> weakPuzzle = puzzle ? puzzle->self<rt::MovieClip>() : nullptr;
    laterRule(kClearMs, puzzle, [weak, weakPuzzle, puzzleClip, generation] {
        auto self = weak.lock();
        if (!self) return;
        TileSelection& sel = self->selectionOf(puzzleClip);
        if (sel.generation != generation) return;
        self->clearSelection(sel);
        if (auto board = weakPuzzle.lock()) self->checkTiles(*board, puzzleClip);
    });
}

void Escape1::refuseMove(const std::string& puzzleClip) {
    TileSelection& s = selectionOf(puzzleClip);
    s.busy = true;
    for (auto* w : {&s.first, &s.second})
        if (auto t = w->lock()) rt::Tween::to(t, kMoveSeconds, {{"scaleX", 1}, {"scaleY", 1}});
    auto first = s.first.lock();
    auto* puzzle = first ? puzzleClipOf(*first) : nullptr;
    unsigned gen = s.generation;
    std::weak_ptr<Escape1> weak = self<Escape1>();
    later(kClearMs, puzzle, [weak, puzzleClip, gen] {
        auto self = weak.lock();
        if (!self) return;
        TileSelection& sel = self->selectionOf(puzzleClip);
        if (sel.generation != gen) return;
        self->clearSelection(sel);
        if (puzzleClip == "mc29") self->enabletrue();
    });
}

void Escape1::checkTiles(rt::MovieClip& puzzle, const std::string& puzzleClip) {
    const TilePuzzle& p = tilePuzzle(puzzleClip);
    if (reachesTarget(p.layout, framesOf(puzzle, p))) solveTiles(&puzzle, puzzleClip);
}

// The flag is set wherever the player is; the board plays (and input goes off) only where it
// still shows.
void Escape1::solveTiles(rt::MovieClip* puzzle, const std::string& puzzleClip) {
    if (!puzzle) return;
    const TilePuzzle& p = tilePuzzle(puzzleClip);
    const bool shown = puzzle->onStage();
    std::weak_ptr<rt::MovieClip> weakPuzzle = puzzle->self<rt::MovieClip>();
    auto playFrom = [weakPuzzle](int frame) {
        return [weakPuzzle, frame] {
            if (auto c = weakPuzzle.lock()) c->gotoAndPlay(frame);
        };
    };
    if (puzzleClip == "mc39") {
        // No sound, input stays on; the flag is recorded at once so that leaving the view
        // (or the level) during the wait cannot lose it.
        disarmTiles(*puzzle, p, &Escape1::mc39m_fun);
        setFlag("puzzlesolved39");
        later(kSolveWaitMs, puzzle, playFrom(14));
        return;
    }
    disarmTiles(*puzzle, p, puzzleClip == "mc3" ? &Escape1::m_fun : &Escape1::m_fun29);
    setFlag(puzzleClip == "mc3" ? "puzzlesolved3" : "puzzlesolved29");
    if (!shown) return;
    enablefalse();
    playsound("Esc_slide");
    later(kSolveWaitMs, puzzle, playFrom(2));
}

// ---- the seven-tile swap mc3 -----------------------------------------------------------------

void Escape1::startgameMcmc3(rt::MovieClip& mc3) {
    mc3.stop();
    if (flag("puzzlesolved3")) {
        showLast(mc3);
        return;
    }
    armTiles(mc3, tilePuzzle("mc3"), selectionOf("mc3"), &Escape1::m_fun);
}

// Every swap exchanges the centre (place 7) with one outer tile.
void Escape1::m_fun(rt::MouseEvent& e) {
    auto* tile = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    playsound("Esc_click");
    if (!tile) return;
    TileSelection& s = selectionOf("mc3");
    if (s.busy) return;
    auto first = s.first.lock();
    if (!first) {
        s.first = tile->self<rt::MovieClip>();
        s.firstPlace = std::to_string(placeOf(*tile));
        s.near = adjarr[static_cast<std::size_t>(placeOf(*tile) - 1)];
        s.pair = {s.first};
        mark(tile, 2);
        return;
    }
    if (s.pair.size() != 1) return;
    s.second = tile->self<rt::MovieClip>();
    s.secondPlace = std::to_string(placeOf(*tile));
    mark(tile, 2);
    s.pair.push_back(s.second);
    if (tile != first.get() && std::count(s.near.begin(), s.near.end(), placeOf(*tile))) {
        swapMove("mc3");
        return;
    }
    refuseMove("mc3");
    mark(first.get(), 1);
    mark(tile, 1);
}

// ---- the 4x4 slide mc29 --------------------------------------------------------------------

namespace {
constexpr int kSlideGap = 5;
constexpr int kColourGap = 1;
}  // namespace

void Escape1::startgameMcmc29(rt::MovieClip& mc29) {
    mc29.stop();
    if (flag("puzzlesolved29")) {
        showLast(mc29);
        return;
    }
    armTiles(mc29, tilePuzzle("mc29"), selectionOf("mc29"), &Escape1::m_fun29);
}

// A picture next to the gap, then the gap: the picture slides in. Input is off from the tap
// on the gap until the pictures are exchanged.
void Escape1::m_fun29(rt::MouseEvent& e) {
    auto* tile = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    playsound("Esc_click");
    if (!tile) return;
    TileSelection& s = selectionOf("mc29");
    if (s.busy) return;
    int place = placeOf(*tile);
    bool gap = tile->currentFrame() == kSlideGap;
    s.tapped = std::to_string(place);
    auto first = s.first.lock();
    if (!first && !gap) {
        s.first = tile->self<rt::MovieClip>();
        s.firstPlace = s.tapped;
        s.near = adjarr29[static_cast<std::size_t>(place - 1)];
        s.pair = {s.first};
        mark(tile, 2);
        return;
    }
    if (!first) return;
    auto* puzzle = puzzleClipOf(*tile);
    if (tile == first.get() || (s.pair.size() == 1 && !gap)) {
        clearSelection(s);
        enabletrue();
        if (puzzle) marksOff(*puzzle, tilePuzzle("mc29"));
        return;
    }
    if (s.pair.size() != 1 || !gap) return;
    s.second = tile->self<rt::MovieClip>();
    s.secondPlace = s.tapped;
    mark(tile, 2);
    s.pair.push_back(s.second);
    enablefalse();
    if (std::count(s.near.begin(), s.near.end(), place)) {
        swapMove("mc29");
        return;
    }
    refuseMove("mc29");
    mark(first.get(), 1);
    mark(tile, 1);
}

// ---- the colour sort mc39 ----------------------------------------------------------------------

void Escape1::start_12mc39(rt::MovieClip& mc39) {
    if (flag("puzzlesolved39")) {
        showLast(mc39);
        return;
    }
    const TilePuzzle& p = tilePuzzle("mc39");
    armTiles(mc39, p, selectionOf("mc39"), &Escape1::mc39m_fun);
    glowOff(mc39, p);
}

// A colour, then a gap next to it: the colour moves in. Another colour tapped while one is
// selected changes nothing; the selected one tapped again lets it go.
void Escape1::mc39m_fun(rt::MouseEvent& e) {
    auto* tile = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!tile) return;
    TileSelection& s = selectionOf("mc39");
    if (s.busy) return;
    int place = placeOf(*tile);
    bool gap = tile->currentFrame() == kColourGap;
    s.tapped = std::to_string(place);
    if (!s.first.lock() && !gap) {
        s.first = tile->self<rt::MovieClip>();
        s.tapped.clear();
        s.firstPlace = std::to_string(place);
        s.near = mc39adjarr[static_cast<std::size_t>(place - 1)];
        s.pair = {s.first};
        tile->setFilters({mc39glow2()});
    }
    auto first = s.first.lock();
    if (!first) return;
    auto* puzzle = puzzleClipOf(*tile);
    const TilePuzzle& p = tilePuzzle("mc39");
    if (!gap && s.firstPlace == s.tapped) {
        clearSelection(s);
        if (puzzle) glowOff(*puzzle, p);
        return;
    }
    if (s.pair.size() != 1 || !gap) return;
    s.second = tile->self<rt::MovieClip>();
    s.secondPlace = s.tapped;
    s.pair.push_back(s.second);
    if (std::count(s.near.begin(), s.near.end(), place)) {
        swapMove("mc39");
        return;
    }
    if (puzzle) glowOff(*puzzle, p);
    refuseMove("mc39");
}

// ---- the quad rotation mc42 --------------------------------------------------------------------

void Escape1::startgameMcmc42(rt::MovieClip& mc42) {
    mc42.stop();
    if (flag("puzzlesolved42")) {
        mc42.gotoAndStop("a1");
        return;
    }
    mc42_ = mc42.self<rt::MovieClip>();
    for (int k = 1; k <= 4; ++k)
        if (auto* b = mc42.clip("n" + std::to_string(k))) {
            b->setButtonMode(true);
            b->addEventListener(ev::Click, rt::Handler::member(this, &Escape1::rotateFun42));
            b->setField("id", k);
        }
    // mc42getpos: tile i<p> shows the start layout's frame for place p and records its home.
    const TilePuzzle& p = tilePuzzle("mc42");
    for (int place = 1; place <= 9; ++place)
        if (auto* t = tileAt(mc42, p, place)) {
            t->gotoAndStop(p.layout.start[static_cast<std::size_t>(place - 1)]);
            t->setField("dx", t->x());
            t->setField("dy", t->y());
        }
    turn42_ = RotationTurn{};
    turn42_.generation = ++arming_;
}

void Escape1::rotateFun42(rt::MouseEvent& e) {
    auto* button = e.currentTargetObject();
    auto* mc42 = button ? dynamic_cast<rt::MovieClip*>(button->parent()) : nullptr;
    int k = button ? button->field("id").toInt() : 0;
    if (!mc42 || k < 1 || k > 4 || !turn42_.cycle.empty()) return;
    const TilePuzzle& p = tilePuzzle("mc42");
    mc42_ = mc42->self<rt::MovieClip>();
    turn42_.cycle = mc42arrWheels[static_cast<std::size_t>(k - 1)];
    turn42_.count = 0;
    auto* last = tileAt(*mc42, p, turn42_.cycle.back());
    turn42_.lastFrame = last ? last->currentFrame() : 0;
    enablefalse();
    std::weak_ptr<Escape1> weak = self<Escape1>();
    unsigned gen = turn42_.generation;
    const auto& cycle = turn42_.cycle;
    for (std::size_t j = 0; j < cycle.size(); ++j) {
        auto* tile = tileAt(*mc42, p, cycle[j]);
        auto* next = tileAt(*mc42, p, cycle[(j + 1) % cycle.size()]);
        if (!tile || !next) continue;
        rt::Tween::to(tile->self<rt::MovieClip>(), kMoveSeconds,
                      {{"x", next->field("dx").toNumber()}, {"y", next->field("dy").toNumber()}}, rt::ease::quadOut,
                      [weak, gen] {
                          if (auto self = weak.lock()) self->tweenEndFun42(gen);
                      });
    }
}

void Escape1::tweenEndFun42(unsigned generation) {
    auto mc42 = mc42_.lock();
    bool shown = mc42 && generation == turn42_.generation && mc42->onStage() && gameMc && gameMc->contains(mc42.get());
    if (!shown) {
        enabletrue();
        return;
    }
    if (++turn42_.count < static_cast<int>(turn42_.cycle.size())) return;
    turn42_.count = 0;
    const TilePuzzle& p = tilePuzzle("mc42");
    std::vector<rt::MovieClip*> tiles;
    for (int place : turn42_.cycle) tiles.push_back(tileAt(*mc42, p, place));
    for (auto* t : tiles)
        if (t) goHome(*t);
    for (std::size_t j = tiles.size() - 1; j >= 1; --j)
        if (tiles[j] && tiles[j - 1]) tiles[j]->gotoAndStop(tiles[j - 1]->currentFrame());
    if (tiles.front()) tiles.front()->gotoAndStop(turn42_.lastFrame);
    tweenEndFun422();
}

void Escape1::tweenEndFun422() {
    turn42_.cycle.clear();
    enabletrue();
    if (auto mc42 = mc42_.lock()) checkfun42(*mc42);
}

// All nine in place opens the puzzle only once the clue of zoom24 was seen.
void Escape1::checkfun42(rt::MovieClip& mc42) {
    const TilePuzzle& p = tilePuzzle("mc42");
    if (!reachesTarget(p.layout, framesOf(mc42, p)) || !flag("clue_seen24")) return;
    for (int k = 1; k <= 4; ++k)
        if (auto* b = mc42.clip("n" + std::to_string(k))) {
            b->setButtonMode(false);
            b->removeEventListener(ev::Click, rt::Handler::member(this, &Escape1::rotateFun42));
        }
    setFlag("puzzlesolved42");
    mc42.gotoAndPlay(2);
}

// ---- the linked dials mc32 ---------------------------------------------------------------------

namespace {
const char* const kLinkedDials[] = {"c1", "n1", "c2", "n2"};
}

void Escape1::startmc32(rt::MovieClip& mc32) {
    mc32.stop();
    if (flag("puzzlesolved32")) {
        showLast(mc32);
        return;
    }
    for (auto* name : kLinkedDials)
        if (auto* d = mc32.clip(name)) {
            d->setButtonMode(true);
            d->gotoAndStop(1);
            d->addEventListener(ev::Click, rt::Handler::member(this, &Escape1::lisfun));
        }
}

void Escape1::lisfun(rt::MouseEvent& e) {
    auto* dial = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    if (!dial) return;
    if (dial->currentFrame() == dial->totalFrames()) dial->gotoAndStop(1);
    else dial->gotoAndStop(dial->currentFrame() + 1);
    if (auto* mc32 = dynamic_cast<rt::MovieClip*>(dial->parent())) checkyfrm(*mc32);
}

// Each pair shows 3 with 5 or 4 with 6; both clue close-ups must have been seen.
void Escape1::checkyfrm(rt::MovieClip& mc32) {
    auto frame = [&](const char* name) {
        auto* d = mc32.clip(name);
        return d ? d->currentFrame() : 0;
    };
    auto pairRight = [&](const char* c, const char* n) {
        return (frame(c) == 3 && frame(n) == 5) || (frame(c) == 4 && frame(n) == 6);
    };
    if (!pairRight("c1", "n1") || !pairRight("c2", "n2") || !flag("clue_seen30") || !flag("clue_seen31")) return;
    for (auto* name : kLinkedDials)
        if (auto* d = mc32.clip(name)) {
            d->setButtonMode(false);
            d->removeEventListener(ev::Click, rt::Handler::member(this, &Escape1::lisfun));
        }
    setFlag("puzzlesolved32");
    playsound("Esc_slide");
    std::weak_ptr<rt::MovieClip> weak = mc32.self<rt::MovieClip>();
    later(300, &mc32, [this, weak] {
        auto c = weak.lock();
        if (!c) return;
        enablefalse();
        c->gotoAndPlay(2);
    });
}

}  // namespace levels

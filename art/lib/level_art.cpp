/*
 * Builds one level's movie as a clip, gameMc, whose frames are its screens: titles, instructions,
 * views, finish and transits. The constructor fixes the frame count, labels the frames and lays
 * their grounds. The add methods then place things on a view's frame, found by its label, and
 * finish() puts the controls and the inventory bar on top, adds the sounds and nests the clip.
 * Later placements stand above earlier ones, so this order matters. A level with its own object
 * looks must set them before addObject and finish() read them.
 */
#include "art/lib/level_art.h"

#include <stdexcept>

#include "art/lib/draw/titles.h"

namespace art {

namespace {

constexpr int kFirstView = 6;  // after the free frame, "add", "start", "inst" and "game"
// From the top of one bar slot to the top of the next; the wells are 92 high, which leaves a gap
// of 8.
constexpr double kSlotPitch = 100;
constexpr double kBarObject = 76;  // an object's picture in its bar slot

using draw::Box;
using draw::Palette;
using draw::Sketch;
using draw::TextStyle;
namespace type = draw::type;
namespace layout = art::layout;

// Picks a view's background. The kind comes from the label's prefix alone, and any label that
// starts with neither "zoom" nor "iner" counts as a room.
enum class ViewKind { Room, CloseUp, Inner };
ViewKind kindOf(const std::string& view) {
    if (view.rfind("zoom", 0) == 0) return ViewKind::CloseUp;
    if (view.rfind("iner", 0) == 0) return ViewKind::Inner;
    return ViewKind::Room;
}

// A button of the title frames that grows in over its frames and rests on the last.
std::string introPill(MovieBuilder& mb, const std::string& id, const std::string& words, const Palette& p,
                      int frames = 8, double w = 240, double h = 72) {
    auto clip = mb.clip(id, frames);
    clip.stop(frames);
    auto face = clip.place(draw::wordButtonClip(mb, words, w, h, p));
    // At a scale of 0.2 an offset of 0.4 of the size keeps the button's centre still while it
    // grows: a width of 240 starts as 48 wide at x 96, so its middle is at 120 from first frame to
    // last.
    Pose small;
    small.scaleX = small.scaleY = 0.2;
    small.x = 0.4 * w;
    small.y = 0.4 * h;
    face.pose(small).tweenTo(frames, Pose{});
    return id;
}

}  // namespace

// The order of this list becomes the order of the view frames once it is passed to the
// constructor. A missing close-up leaves a gap in the names, not in the list: 2 rooms, 3 close-ups
// without number 2 and 1 inner view give main1, main2, zoom1, zoom3, iner1. A count of zero adds
// nothing.
std::vector<std::string> viewLabels(int rooms, int closeUps, int innerViews, const std::set<int>& missingCloseUps) {
    std::vector<std::string> out;
    for (int n = 1; n <= rooms; ++n) out.push_back("main" + std::to_string(n));
    for (int n = 1; n <= closeUps; ++n)
        if (!missingCloseUps.contains(n)) out.push_back("zoom" + std::to_string(n));
    for (int n = 1; n <= innerViews; ++n) out.push_back("iner" + std::to_string(n));
    return out;
}

// The size of gameMc_ is read from views_ and transits_, and its clip comes from mb_, so the class
// must declare those three before it: members initialise in declaration order, whatever the order
// here. The parameters views and transitFrames are moved from, so the body reads the members
// instead. The picture strip gets at least 2 frames.
LevelArt::LevelArt(int level, std::vector<std::string> views, int pictureFrames, std::map<int, std::string> captions,
                   std::vector<std::string> transitFrames)
    : level_(level),
      views_(std::move(views)),
      transits_(std::move(transitFrames)),
      pictureFrames_(std::max(2, pictureFrames)),
      captions_(std::move(captions)),
      palette_(draw::levelPalette(level)),
      mb_("Escape" + std::to_string(level)),
      gameMc_(mb_.clip("Escape" + std::to_string(level) + ".gameMc",
                       kFirstView + static_cast<int>(views_.size() + transits_.size()))),
      prefix_("Escape" + std::to_string(level) + ".") {
    // Each frame is a screen of its own, so the playhead must rest wherever it is sent and not run
    // on into the next screen.
    gameMc_.stopOnEveryFrame();
    // Each label takes its number from frame(), so the labels in the movie and the numbers used
    // for placing cannot drift apart.
    gameMc_.label(frame("add"), "add").label(frame("start"), "start").label(frame("inst"), "inst");
    gameMc_.label(frame("game"), "game");
    for (auto& v : views_) gameMc_.label(frame(v), v);
    gameMc_.label(frame("cong"), "cong");
    for (auto& t : transits_) gameMc_.label(frame(t), t);
    // An opaque ground under every frame, first so that all else stands on it: nothing of the
    // menu shows through the level.
    gameMc_.place(boxShape(mb_, kStageWidth, kStageHeight, palette_.paper));
    // These run before a level can add anything, so the backgrounds lie beneath all that the add
    // methods place later.
    addTitleFrames();
    addViewBackgrounds();
    addFinishFrame();
}

// The one place that knows the frame layout, counted from 1. With 10 views they take frames 6 to
// 15, "cong" is 16 and the first transit is 17; the constructor's frame count follows the same
// sum. An unknown label gives 0, which is no frame. The fixed names are tested first, so a view
// must not reuse one of them.
int LevelArt::frame(const std::string& label) const {
    if (label == "add") return 2;
    if (label == "start") return 3;
    if (label == "inst") return 4;
    if (label == "game") return 5;
    if (label == "cong") return kFirstView + static_cast<int>(views_.size());
    for (size_t i = 0; i < views_.size(); ++i)
        if (views_[i] == label) return kFirstView + static_cast<int>(i);
    for (size_t i = 0; i < transits_.size(); ++i)
        if (transits_[i] == label) return kFirstView + static_cast<int>(views_.size() + 1 + i);
    return 0;
}

int LevelArt::frameOf(const std::string& label) const { return frame(label); }

// Places a symbol on one view's frame only. The first test catches an unknown label, which gives
// 0, as well as the fixed frames before the views; "cong" lies after the views and needs its own
// test. Transit labels pass, so transit frames can be filled this way too.
PlaceBuilder LevelArt::addToView(const std::string& view, const std::string& symbol) {
    int f = frame(view);
    if (f < kFirstView || view == "cong") throw std::logic_error(mb_.movie().name + ": no view \"" + view + "\"");
    return gameMc_.place(symbol).onFrame(f);
}

// The hotspot is made at the area's size and then moved to its corner. Without a caption its
// instance name stands in for one.
PlaceBuilder LevelArt::addHotspot(const std::string& view, const std::string& name, rt::Rect area,
                                  const std::string& caption) {
    auto id = hotspot(mb_, caption.empty() ? name : caption, area.width, area.height);
    return addToView(view, id).at(area.x, area.y).name(name).button();
}

PlaceBuilder LevelArt::addPickup(const std::string& view, const std::string& name, double x, double y,
                                 const std::string& caption) {
    return addToView(view, pickupObject(mb_, caption)).at(x, y).name(name);
}

// ---- in the kit's look ----------------------------------------------------------------------------

void LevelArt::setObjectLooks(std::map<int, draw::ObjectLook> looks) { looks_ = std::move(looks); }

// Gives null for an object without a look. The pointer leads into looks_, so it must not be kept
// across a call of setObjectLooks, which replaces the whole map.
const draw::ObjectLook* LevelArt::lookOf(int frame) const {
    auto it = looks_.find(frame);
    return it == looks_.end() ? nullptr : &it->second;
}

// The plaque goes first so that the words lie over it. They keep half the plaque's height clear at
// each end and 3 above and below.
void LevelArt::caption(const std::string& view, const std::string& text) {
    const rt::Rect r = layout::kCaption;
    addToView(view, draw::propShape(mb_, "plaque", r.width, r.height, palette_, draw::plaque)).at(r.x, r.y);
    TextStyle style{type::heading, palette_.ink, true};
    addToView(view, draw::text(mb_, text, r.width - r.height, r.height - 6, style)).at(r.x + r.height / 2, r.y + 3);
}

PlaceBuilder LevelArt::addBack(const std::string& view, const std::string& name) {
    const rt::Rect r = layout::kBack;
    return addToView(view, draw::wordButtonClip(mb_, "Back", r.width, r.height, palette_))
        .at(r.x, r.y)
        .name(name)
        .button();
}

// Takes the same place as the Back button, so a view should have one or the other. Its instance
// name is fixed, while addBack lets the caller choose.
PlaceBuilder LevelArt::addClose(const std::string& view) {
    const rt::Rect r = layout::kBack;
    return addToView(view, draw::wordButtonClip(mb_, "Close", r.width, r.height, palette_))
        .at(r.x, r.y)
        .name("closeBtn")
        .button();
}

// The drawing works in percent of its own box, from 0 to 100 each way; only the finished shape is
// moved to the box's corner on the stage.
PlaceBuilder LevelArt::addProp(const std::string& view, const std::string& key, rt::Rect box,
                               const draw::PropFn& draw) {
    return addToView(view, draw::propShape(mb_, key, box.width, box.height, palette_, draw)).at(box.x, box.y);
}

// Without a drawing the key is dropped as well, so an undrawn spot is told apart by its size alone
// and never by a key the caller passed.
PlaceBuilder LevelArt::addSpot(const std::string& view, const std::string& name, rt::Rect box, const std::string& key,
                               const draw::PropFn& draw) {
    auto id = draw::spotClip(mb_, draw ? key : "", box.width, box.height, palette_, draw);
    return addToView(view, id).at(box.x, box.y).name(name).button();
}

// Here frame is the object's number in looks_, not a frame of gameMc_. The looks must be set
// first, or this throws.
PlaceBuilder LevelArt::addObject(const std::string& view, const std::string& name, int frame, double x, double y,
                                 double size) {
    const draw::ObjectLook* look = lookOf(frame);
    if (!look) throw std::logic_error(mb_.movie().name + ": object " + std::to_string(frame) + " has no picture");
    return addToView(view, draw::objectClip(mb_, *look, size)).at(x, y).name(name);
}

// The symbol's origin lands on (x, y), which need not be the corner of what it draws;
// addStandingCopy works out that difference.
PlaceBuilder LevelArt::addRoomCopy(const std::string& view, const std::string& symbol, const std::string& name,
                                   double x, double y, double scale) {
    return addToView(view, symbol).at(x, y).scale(scale).name(name);
}

void LevelArt::addFloorShadow(const std::string& view, rt::Rect box) {
    addProp(view, "floorshadow", box, [](Sketch& s, const Box& b, const Palette&) { s.shadow(b.r(0, 0, 100, 100)); });
}

// Stands a copy on a line: x is the middle of what is drawn and bottom is where its feet go. The
// symbol must draw something of non-zero height, since that height divides.
LevelArt::Standing LevelArt::addStandingCopy(const std::string& view, const std::string& symbol, const std::string& name,
                                             double x, double bottom, double height, bool onFloor) {
    rt::Rect d = draw::drawnBounds(mb_.movie(), symbol);
    double scale = height / d.height, w = d.width * scale;
    // Placed before the copy so that it lies under it. It is a tenth wider than the copy and runs
    // from 30 above the feet line to 4 below.
    if (onFloor) addFloorShadow(view, {x - w * 0.55, bottom - 30, w * 1.1, 34});
    // The drawing may start away from the symbol's origin, so its offset is scaled and taken off.
    // With drawn bounds of (10, 20), 100 by 200, and x 500, bottom 700, height 300, the scale is
    // 1.5 and the origin goes to (410, 370); the drawing then fills x 425 to 575 and y 400 to 700.
    double left = x - (d.x + d.width / 2) * scale, top = bottom - (d.y + d.height) * scale;
    addRoomCopy(view, symbol, name, left, top, scale);
    // The box is what the eye sees on the stage; left, top and scale are the placement itself, for
    // putting something else exactly where the copy stands.
    return {{x - w / 2, bottom - height, w, height}, left, top, scale};
}

void LevelArt::addNote(const std::string& view, rt::Rect sheet, const std::vector<std::string>& lines, double size) {
    // This call also checks the view, so the frame looked up next is a valid one. The lines go
    // straight onto gameMc_ and need that frame as both first and last, or they would show on
    // other screens.
    addToView(view, draw::noteShape(mb_, sheet.width, sheet.height, palette_)).at(sheet.x, sheet.y);
    int f = frame(view);
    TextStyle style{size, palette_.ink};
    draw::addLines(gameMc_, lines, {sheet.x + 24, sheet.y + 20, sheet.width - 48, sheet.height - 40}, style, f, f);
}

// The sheet grows by 44 a line and starts 40 above y: three lines at y 300 give a sheet 232 high
// from 260, with its text area starting at 280.
void LevelArt::addNote(const std::string& view, const std::vector<std::string>& lines, double y) {
    addNote(view, {220, y - 40, 700, 100 + static_cast<double>(lines.size()) * 44.0}, lines, draw::type::body);
}

// Shares the left edge and width of the "How to play" heading. The card runs from y 60 to 620 and
// the heading's box ends at 122, so the lines belong between those two.
void LevelArt::instructions(const std::vector<std::string>& lines, double top, double size) {
    int inst = frameOf("inst");
    textLines(gameMc_, lines, 140, top, 1000, size, inst, inst, palette_.ink);
}

// ---- the frames -------------------------------------------------------------------------------------

// The level's own way out, behind the title, the promo and the finish.
std::string LevelArt::titleRoom() {
    // The key is the name by which placeOverBackdrop finds this prop on a frame; under another
    // key, a picture meant to go just above it would land on top of everything there.
    return draw::propShape(mb_, "titleroom", kStageWidth, kStageHeight, palette_,
                           [this](Sketch& s, const Box& b, const Palette& p) { draw::titlePicture(level_, s, b, p); });
}

void LevelArt::addTitleFrames() {
    std::string title = "Level " + std::to_string(level_);
    auto room = titleRoom();
    TextStyle big{type::display, palette_.ink, true};
    // Transit frames get the bare picture without the level's name; whatever else they show is
    // added over it later.
    for (auto& t : transits_) gameMc_.place(room).onFrame(frame(t));
    for (int f = 1; f <= frame("inst"); ++f) {
        gameMc_.place(room).onFrame(f);
        // The instructions frame goes without the big level name, because its card covers that
        // spot and has a heading of its own.
        if (f != frame("inst")) gameMc_.place(draw::text(mb_, title, 800, 80, big), 240, 90).onFrame(f);
    }
    int start = frame("start");
    gameMc_.place(introPill(mb_, prefix_ + "btnPlay", "Play", palette_), 520, 430).onFrame(start).name("btnPlay");
    gameMc_.place(introPill(mb_, prefix_ + "btnContinue", "Continue", palette_), 520, 520)
        .onFrame(start)
        .name("btnContinue");

    int inst = frame("inst");
    const Palette& p = palette_;
    gameMc_.place(draw::propShape(mb_, "instcard", 1100, 560, p, draw::panelCard), 90, 60).onFrame(inst);
    gameMc_.place(draw::text(mb_, "How to play", 1000, 50, {type::title, p.ink, true}), 140, 72).onFrame(inst);
    gameMc_.place(introPill(mb_, prefix_ + "backbtn", "Start", palette_), 520, 650).onFrame(inst).name("backbtn");

    int game = frame("game");
    // The "game" frame comes before the first view and would otherwise show only the paper ground
    // under the controls.
    gameMc_.place(draw::propShape(mb_, "room", layout::kView.width, layout::kView.height, p,
                                  [](Sketch& s, const Box& b, const Palette& q) { draw::roomShell(s, b, q); }))
        .onFrame(game);
}

void LevelArt::addViewBackgrounds() {
    const double w = layout::kView.width, h = layout::kView.height;
    auto room = draw::propShape(mb_, "room", w, h, palette_,
                                [](Sketch& s, const Box& b, const Palette& q) { draw::roomShell(s, b, q); });
    auto closeUp = draw::propShape(mb_, "closeup", w, h, palette_, draw::closeUpBackdrop);
    auto inner = draw::propShape(mb_, "inner", w, h, palette_, draw::innerBackdrop);
    for (auto& v : views_) {
        ViewKind k = kindOf(v);
        // Every view gets exactly one background, and it fills the view area only; the rest of the
        // stage is left for the bar and the controls.
        gameMc_.place(k == ViewKind::Room ? room : k == ViewKind::CloseUp ? closeUp : inner).onFrame(frame(v));
    }
}

void LevelArt::addFinishFrame() {
    int cong = frame("cong");
    const Palette& p = palette_;
    gameMc_.place(titleRoom()).onFrame(cong);
    gameMc_.place(draw::propShape(mb_, "finishcard", 640, 440, p, draw::panelCard), 320, 150).onFrame(cong);
    gameMc_.place(draw::text(mb_, "Level " + std::to_string(level_) + " complete", 600, 50, {type::title, p.ink, true}),
                  340, 168)
        .onFrame(cong);
    gameMc_.place(draw::text(mb_, "Your score", 600, 36, {type::body, p.ink}), 340, 250).onFrame(cong);
    // A named text field rather than a fixed drawing, so that the score can be changed while the
    // movie plays; it starts at 0.
    addText(gameMc_, "score", {440, 290, 400, 64}, "0", type::display, rt::TextDef::Align::Center).onFrame(cong);
    gameMc_.place(draw::wordButtonClip(mb_, "Play again", 240, 70, p), 390, 440).onFrame(cong).name("playagnbtn").button();
    // This name differs from the controls' "Home_btn", so the two buttons must be looked up
    // separately.
    gameMc_.place(draw::wordButtonClip(mb_, "Home", 200, 70, p), 680, 440).onFrame(cong).name("Homebtn").button();
}

// Call this last. The controls go on now so that they cover whatever the level has added, and the
// picture strip is built from the looks and count frame as they stand at this moment. The nesting
// is timeline, then gamecontainer, then gameMc, and the instance names form the path to the game
// clip.
rt::MoviePtr LevelArt::finish() {
    addHud();
    addSounds();
    auto container = mb_.clip(prefix_ + "gamecontainer", 1);
    container.place(gameMc_.id()).name("gameMc");
    auto main = mb_.clip(prefix_ + "timeline", 1);
    main.place(container.id()).name("gamecontainer");
    return mb_.finish(main.id());
}

void LevelArt::addHud() {
    // The controls span "game" and all the views, and nothing else: with 10 views that is frames 5
    // to 15, which keeps them off the titles, "cong" and the transits. Without views the span is
    // just frame 5.
    int first = frame("game");
    int last = kFirstView + static_cast<int>(views_.size()) - 1;
    const Palette& p = palette_;
    // Counts up with each call below, so the order of the calls is the order of the buttons;
    // putting a new one in the middle shifts all that follow.
    int slot = 0;
    auto hud = [&](const std::string& name, draw::Icon icon) {
        rt::Rect r = layout::hudButton(slot++);
        gameMc_.place(draw::iconButtonClip(mb_, icon, r.width, p), r.x, r.y).name(name).button().span(first, last);
    };
    hud("pausebut", draw::Icon::Pause);
    hud("btnMute", draw::Icon::Sound);
    hud("Home_btn", draw::Icon::Home);
    hud("WalkThroughMc", draw::Icon::Hint);
    hud("mcMoreGames", draw::Icon::MoreGames);
    hud("mcNewGameInfo", draw::Icon::News);
    hud("commentMc", draw::Icon::Comment);

    const rt::Rect time = layout::kTime;
    gameMc_.place(draw::propShape(mb_, "timeplaque", time.width, time.height, p, draw::plaque), time.x, time.y)
        .span(first, last);
    addText(gameMc_, "timeText", {time.x + 16, time.y + 4, time.width - 32, time.height - 8}, "0:0", type::heading,
            rt::TextDef::Align::Center)
        .span(first, last);
    // The name plate of a pressed object: empty until the engine writes the name.
    const rt::Rect name = layout::kObjectName;
    gameMc_.place(draw::propShape(mb_, "nameplate", name.width, name.height, p, draw::plaque), name.x, name.y)
        .span(first, last);
    addText(gameMc_, "txtObject", name, "", type::heading, rt::TextDef::Align::Center).span(first, last);

    // Track and thumb form one clip, with the thumb drawn at the very top, its position for an
    // unscrolled bar.
    auto track = mb_.clip(prefix_ + "scrolltrack", 1);
    track.place(draw::propShape(mb_, "track", 20, kStageHeight, p, [](Sketch& s, const Box& b, const Palette& q) {
        s.noOutline();
        s.rect(b.r(0, 0, 100, 100), draw::darker(q.wood, 0.35));
        s.outline();
        s.round(b.r(20, 0.5, 60, 99), 6, draw::darker(q.wood, 0.55));
    }));
    track.place(draw::propShape(mb_, "thumb", 20, 40, p, [](Sketch& s, const Box& b, const Palette& q) {
        s.round(b.r(5, 0, 90, 100), 8, q.accent);
        for (int i = 0; i < 3; ++i) s.line({b.at(30, 35 + i * 15.0), b.at(70, 35 + i * 15.0)}, draw::kWhite, 2);
    }));
    gameMc_.place(track.id(), layout::kScrollTrack.x, 0).name("_mcScrollbar").span(first, last);

    addInventoryBar(first, last);
    addSoundPanel(first, last);

    // Present through the whole span but empty on frame 1; frame 2 holds the dark sheet and the
    // card. It is placed after the bar and the sound panel so that it covers both.
    auto pause = mb_.clip(prefix_ + "pauseMc", 2);
    pause.stopOnEveryFrame();
    pause.place(boxShape(mb_, kStageWidth, kStageHeight, draw::kInk, 0.7)).onFrame(2);
    pause.place(draw::propShape(mb_, "pausecard", 480, 300, p, draw::panelCard), 400, 250).onFrame(2);
    pause.place(draw::text(mb_, "Paused", 440, 50, {type::title, p.ink, true}), 420, 270).onFrame(2);
    pause.place(draw::wordButtonClip(mb_, "Resume", 220, 70, p), 530, 440).onFrame(2).name("MC").button();
    gameMc_.place(pause.id()).name("pauseMc").span(first, last);

    // Off the stage until a flight moves it: frame 1 may show a level's object 1.
    gameMc_.place(pictures(), -2 * kObjectSize, -2 * kObjectSize).name(flightClip_).span(first, last);
}

// The object pictures of the bar's slots and of the flight clip: one strip symbol.
std::string LevelArt::pictures() {
    // Both the bar and the flight clip ask for this symbol, so it is built on the first call and
    // found by its id after that. That first call happens inside finish(), and changes to the
    // looks after it have no effect on the strip.
    std::string id = prefix_ + "objects";
    if (mb_.has(id)) return id;
    // A level without looks gets the plain strip made from its captions instead.
    if (looks_.empty()) return objectStrip(mb_, id, pictureFrames_, captions_);
    auto strip = mb_.clip(id, pictureFrames_);
    strip.stopOnEveryFrame();
    // A press anywhere on a slot takes its object, also where the picture leaves gaps.
    Sketch hit;
    // The square is centred on the origin, from -38 to 38 each way, so a slot is placed by its
    // middle and not by its corner. It has no frame of its own and so serves the whole strip.
    hit.hitArea({-kBarObject / 2, -kBarObject / 2, kBarObject, kBarObject});
    strip.place(hit.shape(mb_, prefix_ + "objecthit"));
    // The object's number is its frame in the strip. Numbers outside the strip are passed over
    // without an error, and a frame without a look shows no picture.
    for (auto& [f, look] : looks_)
        if (f >= 1 && f <= pictureFrames_) strip.place(draw::objectShape(mb_, look, kBarObject)).onFrame(f);
    // Only one object can carry a count; a frame number outside the strip means no badge at all.
    if (countFrame_ >= 1 && countFrame_ <= pictureFrames_) {
        auto count = mb_.clip(prefix_ + "count", 1);
        // The count stands on a small badge in the picture's top right corner, clear of the
        // thing itself.
        count.place(draw::propShape(mb_, "countbadge/corner", 34, 26, palette_, [](Sketch& s, const Box& b, const Palette& q) {
            s.round(b.r(0, 0, 100, 100), 9, draw::lighter(q.paper, 0.3));
        }));
        addText(count, "obtxt", {0, 0, 34, 26}, "", type::label, rt::TextDef::Align::Center);
        // The badge covers x 14 to 48 and y -44 to -18, so it sticks out of the picture by 10 to
        // the right and 6 upwards, yet its top stays inside the slot's well.
        strip.place(count.id(), kBarObject / 2 - 24, -kBarObject / 2 - 6).name("disp").onFrame(countFrame_);
    }
    return id;
}

void LevelArt::addInventoryBar(int first, int last) {
    const Palette& p = palette_;
    auto strip = mb_.clip(prefix_ + "mcContainer", 1);
    // The extra 20 gives the wells room at the ends: with 10 slots the strip is 1020 high and the
    // last well runs from 924 to 1016.
    double stripH = kInventorySlots * kSlotPitch + 20;
    strip.place(draw::propShape(mb_, "barwood", kBarWindow.width, stripH, p, [](Sketch& s, const Box& b,
                                                                                  const Palette& q) {
        s.noOutline();
        s.rect(b.r(0, 0, 100, 100), draw::darker(q.wood, 0.2));
        s.outline();
    }));
    auto well = draw::propShape(mb_, "slotwell", 96, 92, p, [](Sketch& s, const Box& b, const Palette& q) {
        s.round(b.r(0, 0, 100, 100), 14, draw::darker(q.wood, 0.45));
        s.noOutline();
        s.round(b.r(4, 6, 92, 90), 12, draw::lighter(q.paper, 0.1), 0.9);
        s.outline();
    });
    for (int n = 1; n <= kInventorySlots; ++n) strip.place(well, 12, 24 + (n - 1) * kSlotPitch);
    // A well starts at 24 and is 92 high, so its middle is at 70: slot 3 has its well at 224 and
    // its picture centred on 270. The names count from 1, as "i1", "i2" and on.
    for (int n = 1; n <= kInventorySlots; ++n)
        strip.place(pictures(), kBarWindow.width / 2, 70 + (n - 1) * kSlotPitch).name("i" + std::to_string(n));
    // The window cuts the strip to the bar's visible part. The strip is a named child, so it can
    // be moved inside the window while the cut edge stays in place.
    auto window = mb_.clip(prefix_ + "mcContent", 1);
    window.clipRect({0, 0, kBarWindow.width, kBarWindow.height});
    window.place(strip.id()).name("mcContainer");
    gameMc_.place(window.id(), kBarWindow.x, kBarWindow.y).name("mcContent").span(first, last);
}

void LevelArt::addSoundPanel(int first, int last) {
    const Palette& p = palette_;
    // A switch: frame 1 on, frame 2 off.
    auto toggle = [&](const std::string& id, double w) {
        auto clip = mb_.clip(prefix_ + id, 2);
        clip.stopOnEveryFrame();
        for (int f = 1; f <= 2; ++f) {
            bool on = f == 1;
            clip.place(draw::propShape(mb_, on ? "switchon" : "switchoff", w, 56, p,
                                       [on](Sketch& s, const Box& b, const Palette& q) {
                                           // A corner radius of half the height gives fully round
                                           // ends. The flag is captured by value because it lives
                                           // only for one pass of the loop.
                                           s.round(b.r(0, 0, 100, 100), b.area.height / 2,
                                                   on ? q.accent : draw::mix(q.metal, draw::kWhite, 0.3));
                                           s.circle(b.at(on ? 78 : 22, 50), b.area.height * 0.36, draw::kWhite);
                                       }))
                .onFrame(f);
            // The word sits on the side away from the knob: at a width of 110 the "on" box runs
            // from 4 to 70 with the knob centred near 86, and the "off" box from 40 to 106 with
            // the knob near 24.
            clip.place(draw::text(mb_, on ? "on" : "off", w * 0.6, 50, {type::label, on ? draw::kWhite : p.ink, true}),
                       on ? 4 : w * 0.4 - 4, 3)
                .onFrame(f);
        }
        return clip.id();
    };
    auto panelClip = mb_.clip(prefix_ + "_soundmc", 1);
    panelClip.place(draw::propShape(mb_, "soundcard", 500, 320, p, draw::panelCard));
    panelClip.place(draw::text(mb_, "Sound", 400, 44, {type::title, p.ink, true}), 50, 10);
    TextStyle left{type::body, p.ink, false, rt::TextDef::Align::Left};
    panelClip.place(draw::text(mb_, "Music", 120, 40, left), 30, 82);
    // Of the two switches in each row only the left one is made a button; the right one has just a
    // name by which it can be found.
    panelClip.place(toggle("bgsoundBtn", 110), 160, 76).name("bgsoundBtn").button();
    panelClip.place(toggle("musicMc", 110), 330, 76).name("musicMc");
    panelClip.place(draw::text(mb_, "Effects", 120, 40, left), 30, 162);
    panelClip.place(toggle("effectsoundBtn", 110), 160, 156).name("effectsoundBtn").button();
    panelClip.place(toggle("effectMc", 110), 330, 156).name("effectMc");

    // The word stands left of the track, so the knob never covers it.
    panelClip.place(draw::text(mb_, "Volume", 120, 40, left), 30, 240);
    auto knob = mb_.clip(prefix_ + "knob", 1);
    // Shifted by half its size so that its origin is its middle, and the x of "mc" is then the
    // point on the track that the knob marks.
    knob.place(draw::propShape(mb_, "knob", 28, 40, p, [](Sketch& s, const Box& b, const Palette& q) {
                   s.round(b.r(0, 0, 100, 100), 8, q.accent);
               }),
               -14, -20);
    auto slider = mb_.clip(prefix_ + "volumeslider", 1);
    // The track is centred on y 0, level with the knob, and runs from x 0 to 200; the knob starts
    // at its left end.
    slider.place(draw::propShape(mb_, "slidertrack", 200, 12, p, [](Sketch& s, const Box& b, const Palette& q) {
                     s.round(b.r(0, 0, 100, 100), 6, draw::darker(q.paper, 0.25));
                 }),
                 0, -6);
    slider.place(knob.id(), 0, 0).name("mc");
    panelClip.place(slider.id(), 180, 260).name("volumeslider");
    panelClip.place(draw::iconButtonClip(mb_, draw::Icon::Close, 44, p), 446, 10).name("_closeBtn").button();
    // Hidden until the sound button shows it (the engine's panel set-up hides it too).
    gameMc_.place(panelClip.id(), 320, 240).name("_soundmc").span(first, last).hidden();
}

// The three effects have the same names in every level, while the music's name ends in the level
// number: level 3 gets "Esc_soundBg3".
void LevelArt::addSounds() {
    arrowSound(mb_, "Esc_arrowsnd");
    collectSound(mb_, "Esc_itemcollect");
    clickSound(mb_, "Esc_click");
    music(mb_, "Esc_soundBg" + std::to_string(level_), level_);
}

}  // namespace art

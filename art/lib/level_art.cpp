#include "art/lib/level_art.h"

#include <stdexcept>

namespace art {

namespace {

constexpr int kFirstView = 6;  // after the free frame, "add", "start", "inst" and "game"
constexpr rt::Rect kViewArea{0, 0, kBarWindow.x, kStageHeight};
constexpr double kSlotPitch = 100;

std::uint32_t viewColor(const std::string& view) {
    if (view.rfind("zoom", 0) == 0) return colors::closeUp;
    if (view.rfind("iner", 0) == 0) return colors::inner;
    return colors::room;
}

}  // namespace

LevelArt::LevelArt(int level, std::vector<std::string> views, int pictureFrames, std::map<int, std::string> captions)
    : level_(level),
      views_(std::move(views)),
      pictureFrames_(std::max(2, pictureFrames)),
      captions_(std::move(captions)),
      mb_("Escape" + std::to_string(level)),
      gameMc_(mb_.clip("Escape" + std::to_string(level) + ".gameMc", kFirstView + static_cast<int>(views_.size()))),
      prefix_("Escape" + std::to_string(level) + ".") {
    gameMc_.stopOnEveryFrame();
    gameMc_.label(frame("add"), "add").label(frame("start"), "start").label(frame("inst"), "inst");
    gameMc_.label(frame("game"), "game");
    for (auto& v : views_) gameMc_.label(frame(v), v);
    gameMc_.label(frame("cong"), "cong");
    // An opaque ground under every frame, first so that all else stands on it: nothing of the
    // menu shows through the level.
    gameMc_.place(boxShape(mb_, kStageWidth, kStageHeight, colors::paper));
    addTitleFrames();
    addViewBackgrounds();
    addFinishFrame();
}

int LevelArt::frame(const std::string& label) const {
    if (label == "add") return 2;
    if (label == "start") return 3;
    if (label == "inst") return 4;
    if (label == "game") return 5;
    if (label == "cong") return kFirstView + static_cast<int>(views_.size());
    for (size_t i = 0; i < views_.size(); ++i)
        if (views_[i] == label) return kFirstView + static_cast<int>(i);
    return 0;
}

int LevelArt::frameOf(const std::string& label) const { return frame(label); }

PlaceBuilder LevelArt::addToView(const std::string& view, const std::string& symbol) {
    int f = frame(view);
    if (f < kFirstView || view == "cong") throw std::logic_error(mb_.movie().name + ": no view \"" + view + "\"");
    return gameMc_.place(symbol).onFrame(f);
}

PlaceBuilder LevelArt::addHotspot(const std::string& view, const std::string& name, rt::Rect area,
                                  const std::string& caption) {
    auto id = hotspot(mb_, caption.empty() ? name : caption, area.width, area.height);
    return addToView(view, id).at(area.x, area.y).name(name).button();
}

PlaceBuilder LevelArt::addPickup(const std::string& view, const std::string& name, double x, double y,
                                 const std::string& caption) {
    return addToView(view, pickupObject(mb_, caption)).at(x, y).name(name);
}

void LevelArt::addTitleFrames() {
    std::string title = "Level " + std::to_string(level_);
    drawLabelledBox(gameMc_, title, 0, 0, kStageWidth, kStageHeight, colors::paper, 1, 1, 1);
    drawLabelledBox(gameMc_, "add", 0, 0, kStageWidth, kStageHeight, colors::paper, 1, frame("add"), frame("add"));

    int start = frame("start");
    drawLabelledBox(gameMc_, title + ": title", 0, 0, kStageWidth, 300, colors::paper, 1, start, start);
    auto play = introButton(mb_, prefix_ + "btnPlay", "Play");
    auto cont = introButton(mb_, prefix_ + "btnContinue", "Continue");
    gameMc_.place(play, 530, 380).onFrame(start).name("btnPlay");
    gameMc_.place(cont, 530, 480).onFrame(start).name("btnContinue");

    int inst = frame("inst");
    drawLabelledBox(gameMc_, title + ": how to play", 0, 0, kStageWidth, 300, colors::paper, 1, inst, inst);
    auto back = introButton(mb_, prefix_ + "backbtn", "Start");
    gameMc_.place(back, 530, 480).onFrame(inst).name("backbtn");

    int game = frame("game");
    drawLabelledBox(gameMc_, "game", kViewArea.x, kViewArea.y, kViewArea.width, kViewArea.height, colors::room, 1, game,
                    game);
}

void LevelArt::addViewBackgrounds() {
    for (auto& v : views_) {
        int f = frame(v);
        // The view's name sits under the heads-up buttons, at the right, clear of the room's caption.
        drawLabelledBox(gameMc_, "", kViewArea.x, kViewArea.y, kViewArea.width, 120, viewColor(v), 1, f, f);
        auto name = textSymbol(mb_, v, 20, 400, 30, rt::TextDef::Align::Right);
        gameMc_.place(name, kViewArea.width - 420, 70).onFrame(f);
        gameMc_.place(boxShape(mb_, kViewArea.width, kViewArea.height - 120, viewColor(v), 0.6), 0, 120).onFrame(f);
    }
}

void LevelArt::addFinishFrame() {
    int cong = frame("cong");
    drawLabelledBox(gameMc_, "Level " + std::to_string(level_) + " complete", 0, 0, kStageWidth, 260, colors::paper, 1,
                    cong, cong);
    addText(gameMc_, "score", {440, 300, 400, 60}, "0", 40, rt::TextDef::Align::Center).onFrame(cong);
    addButton(gameMc_, "playagnbtn", {430, 420, 200, 70}, "Play again").onFrame(cong);
    addButton(gameMc_, "Homebtn", {650, 420, 200, 70}, "Home").onFrame(cong);
}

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
    int first = frame("game");
    int last = kFirstView + static_cast<int>(views_.size()) - 1;
    auto hud = [&](const std::string& name, rt::Rect area, const std::string& caption) {
        addButton(gameMc_, name, area, caption).span(first, last);
    };
    hud("pausebut", {10, 10, 90, 44}, "pause");
    hud("btnMute", {110, 10, 90, 44}, "sound");
    hud("Home_btn", {210, 10, 90, 44}, "home");
    hud("WalkThroughMc", {310, 10, 140, 44}, "walkthrough");
    hud("mcMoreGames", {460, 10, 140, 44}, "more games");
    hud("mcNewGameInfo", {610, 10, 200, 44}, "news");
    hud("commentMc", {820, 10, 110, 44}, "comment");
    addText(gameMc_, "timeText", {950, 10, 180, 44}, "0:0", 28, rt::TextDef::Align::Right).span(first, last);
    addText(gameMc_, "txtObject", {200, 740, 760, 44}, "", 24, rt::TextDef::Align::Center).span(first, last);

    auto track = mb_.clip(prefix_ + "scrolltrack", 1);
    drawLabelledBox(track, "", 0, 0, 20, kStageHeight, colors::hud);
    drawLabelledBox(track, "=", 0, 0, 20, 40, colors::panel);  // the thumb: a grip, too narrow for a word
    gameMc_.place(track.id(), kBarWindow.x - 20, 0).name("_mcScrollbar").span(first, last);

    addInventoryBar(first, last);
    addSoundPanel(first, last);

    auto pause = mb_.clip(prefix_ + "pauseMc", 2);
    pause.stopOnEveryFrame();
    drawLabelledBox(pause, "Paused", 0, 0, kStageWidth, kStageHeight, colors::panel, 0.85, 2, 2);
    addButton(pause, "MC", {540, 440, 200, 70}, "resume").onFrame(2);
    gameMc_.place(pause.id()).name("pauseMc").span(first, last);

    // Off the stage until a flight moves it: frame 1 may show a level's object 1.
    gameMc_.place(pictures(), -2 * kObjectSize, -2 * kObjectSize).name("_tween").span(first, last);
}

// The object pictures of the bar's slots and of the flight clip: one strip symbol.
std::string LevelArt::pictures() {
    std::string id = prefix_ + "objects";
    return mb_.has(id) ? id : objectStrip(mb_, id, pictureFrames_, captions_);
}

void LevelArt::addInventoryBar(int first, int last) {
    auto strip = mb_.clip(prefix_ + "mcContainer", 1);
    drawLabelledBox(strip, "inventory", 0, 0, kBarWindow.width, kInventorySlots * kSlotPitch + 20, colors::hud);
    for (int n = 1; n <= kInventorySlots; ++n)
        strip.place(pictures(), kBarWindow.width / 2, 70 + (n - 1) * kSlotPitch).name("i" + std::to_string(n));
    auto window = mb_.clip(prefix_ + "mcContent", 1);
    window.clipRect({0, 0, kBarWindow.width, kBarWindow.height});
    window.place(strip.id()).name("mcContainer");
    gameMc_.place(window.id(), kBarWindow.x, kBarWindow.y).name("mcContent").span(first, last);
}

void LevelArt::addSoundPanel(int first, int last) {
    auto toggle = [&](const std::string& id, const std::string& on, const std::string& off, double w) {
        return dial(mb_, prefix_ + id, {on, off}, w, 56);
    };
    auto panelClip = mb_.clip(prefix_ + "_soundmc", 1);
    drawLabelledBox(panelClip, "", 0, 0, 500, 320, colors::panel);
    panelClip.place(textSymbol(mb_, "Sound", 26, 500, 36, rt::TextDef::Align::Center, colors::paper), 0, 10);
    panelClip.place(toggle("bgsoundBtn", "music on", "music off", 200), 30, 60).name("bgsoundBtn").button();
    panelClip.place(toggle("musicMc", "playing", "silent", 160), 300, 60).name("musicMc");
    panelClip.place(toggle("effectsoundBtn", "effects on", "effects off", 200), 30, 140).name("effectsoundBtn").button();
    panelClip.place(toggle("effectMc", "playing", "silent", 160), 300, 140).name("effectMc");

    auto knob = mb_.clip(prefix_ + "knob", 1);
    drawLabelledBox(knob, "|", -10, -18, 20, 36, colors::button);
    auto slider = mb_.clip(prefix_ + "volumeslider", 1);
    drawLabelledBox(slider, "volume", 0, -6, 200, 12, colors::dial);
    slider.place(knob.id(), 0, 0).name("mc");
    panelClip.place(slider.id(), 150, 250).name("volumeslider");
    addButton(panelClip, "_closeBtn", {450, 10, 40, 40}, "x");
    // Hidden until the sound button shows it (the engine's panel set-up hides it too).
    gameMc_.place(panelClip.id(), 390, 240).name("_soundmc").span(first, last).hidden();
}

void LevelArt::addSounds() {
    arrowSound(mb_, "Esc_arrowsnd");
    collectSound(mb_, "Esc_itemcollect");
    clickSound(mb_, "Esc_click");
    music(mb_, "Esc_soundBg" + std::to_string(level_), level_);
}

}  // namespace art

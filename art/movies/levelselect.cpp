#include "art/movies/levelselect.h"

#include <utility>

#include "art/lib/draw/kit.h"
#include "art/lib/pieces.h"
#include "art/movies/languages.h"

namespace art {

namespace {

constexpr int kLevels = 16;
constexpr int kIconsPerPage = 2;
constexpr int kPages = kLevels / kIconsPerPage;
constexpr int kGridFrame = 3;
constexpr std::uint32_t kOpenLook = 0xcfe3c8;   // the page background of the first pages
constexpr std::uint32_t kLaterLook = 0xe3d3c8;  // ... and from the seventh page on
constexpr std::uint32_t kLockColor = 0xc0392b;
constexpr double kIconSize = 190;
constexpr double kBandTop = 540;  // the grid's band: from here to the bottom of the stage

// The lock of an icon: frame 1 the resting picture, frame 2 the waiting lock, each a badge
// with its word in the player's language.
std::string lockClip(MovieBuilder& mb, double w, double h) {
    std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
    std::string id = "levelselect/lock/" + size;
    if (mb.has(id)) return id;
    auto lock = mb.clip(id, 2);
    lock.stopOnEveryFrame();
    const std::pair<const Texts*, std::uint32_t> faces[] = {{&kLocked, colors::panel}, {&kWaiting, kLockColor}};
    for (int f = 1; f <= 2; ++f) {
        auto [words, fill] = faces[f - 1];
        std::string face = f == 1 ? "/locked" : "/waiting";
        lock.place(draw::propShape(mb, "gridlock" + face, w, h, draw::menuPalette(),
                                   [fill](draw::Sketch& s, const draw::Box& b, const draw::Palette&) {
                                       s.round(b.r(0, 0, 100, 100), b.len(30), fill, 0.9);
                                   }))
            .onFrame(f);
        // A line high, in the middle of the badge.
        lock.place(languageClip(mb, id + face, *words, w - 8, 26, draw::type::label, "LanguageText", colors::paper),
                   4, (h - 26) / 2)
            .onFrame(f)
            .name("words");
    }
    return id;
}

// A grid icon: the level's door with its name, and its lock in the corner.
std::string levelIcon(MovieBuilder& mb, int n) {
    using namespace draw;
    std::string id = "levelselect/icon" + std::to_string(n);
    auto icon = mb.clip(id, 1);
    const Palette& p = levelPalette(n);
    icon.place(propShape(mb, "levelicon" + std::to_string(n), kIconSize, kIconSize, p,
                         [](Sketch& s, const Box& b, const Palette& q) {
                             s.round(b.r(0, 0, 100, 100), 12, q.wall);
                             s.noOutline();
                             s.rect(b.r(1, 74, 98, 25), q.floor);
                             s.outline();
                             door(s, Box{b.r(30, 14, 40, 62)}, q, false);
                             s.frame(b.r(0, 0, 100, 100), q.ink, 2, 12);
                         }));
    icon.place(text(mb, std::to_string(n), kIconSize - 20, 34, {type::heading, draw::kWhite, true}), 10, kIconSize - 40);
    icon.place(lockClip(mb, 124, 36)).name("mcLock").at(kIconSize - 130, 6);
    return id;
}

// The pages: page p holds the icons 2p - 1 and 2p.
std::string pages(MovieBuilder& mb) {
    auto grid = mb.clip("levelselect/pages", kPages);
    grid.stopOnEveryFrame();
    for (int n = 1; n <= kLevels; ++n) {
        int page = (n - 1) / kIconsPerPage + 1;
        int column = (n - 1) % kIconsPerPage;
        grid.place(levelIcon(mb, n)).name("a" + std::to_string(n)).onFrame(page).at(column * (kIconSize + 30), 0).button();
    }
    return grid.id();
}

// The selected-level clip: frame N shows level N's door open; `mc` holds the lock over every frame.
std::string selectedLevel(MovieBuilder& mb) {
    using namespace draw;
    auto shown = mb.clip("levelselect/selected", kLevels);
    shown.stopOnEveryFrame();
    for (int n = 1; n <= kLevels; ++n) {
        shown.place(propShape(mb, "selected", 240, 240, levelPalette(n), [](Sketch& s, const Box& b, const Palette& q) {
                 s.round(b.r(0, 0, 100, 100), 14, q.wall);
                 s.noOutline();
                 s.rect(b.r(1, 70, 98, 29), q.floor);
                 s.outline();
                 door(s, Box{b.r(30, 12, 40, 60)}, q, true);
                 s.frame(b.r(0, 0, 100, 100), q.ink, 3, 14);
             }))
            .onFrame(n);
        shown.place(text(mb, std::to_string(n), 220, 40, {type::title, draw::kWhite, true}), 10, 192).onFrame(n);
    }
    auto mc = mb.clip("levelselect/selected.mc", 1);
    mc.place(lockClip(mb, 160, 50)).name("mcLock");
    shown.place(mc.id()).name("mc").at(40, 8);
    return shown.id();
}

std::string background(MovieBuilder& mb) {
    auto panel = mb.clip("levelselect/bpanel", 2);
    panel.stopOnEveryFrame();
    for (int f = 1; f <= 2; ++f)
        panel.place(draw::propShape(mb, f == 1 ? "gridopen" : "gridlater", 1240, 250, draw::menuPalette(),
                                    [f](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                        s.round(b.r(0, 0, 100, 100), 16, f == 1 ? kOpenLook : kLaterLook);
                                        s.frame(b.r(0, 0, 100, 100), p.wood, 4, 16);
                                    }))
            .onFrame(f);
    return panel.id();
}

// The status text wraps: the longest message needs two lines.
std::string statusText(MovieBuilder& mb) {
    rt::TextDef def;
    def.size = 18;
    def.width = 420;
    def.height = 80;
    def.wordWrap = true;
    def.multiline = true;
    def.color = colors::ink;
    return mb.text("levelselect/status", def);
}

// The picture over the chosen level while its movie loads.
std::string loadingBadge(MovieBuilder& mb) {
    auto badge = mb.clip("levelselect/loading", 1);
    badge.place(boxShape(mb, 240, 50, colors::hud));
    badge.place(languageClip(mb, "levelselect/loading/words", kLoading, 224, 30, draw::type::body, "LanguageText",
                             colors::paper),
                8, 10)
        .name("words");
    return badge.id();
}

// A cover over the whole stage that takes every press while a level loads or is shown.
std::string cover(MovieBuilder& mb) {
    auto hider = mb.clip("levelselect/hider", 1);
    hider.place(boxShape(mb, kStageWidth, kStageHeight, colors::ink, 0.35));
    return hider.id();
}

// A bar that fills from its frame `from` to its frame `frames` (frame 1: empty).
std::string fillingBar(MovieBuilder& mb, const std::string& id, int frames, int from, std::uint32_t color) {
    auto bar = mb.clip(id, frames);
    bar.place(boxShape(mb, 500, 24, colors::paper));
    Pose empty;
    empty.scaleX = 0.002;
    Pose full;
    auto fill = bar.place(boxShape(mb, 500, 24, color)).pose(empty);
    if (from > 1) fill.key(from, empty);
    fill.tweenTo(frames, full);
    return bar.id();
}

}  // namespace

std::string addLevelSelection(MovieBuilder& mb) {
    auto sel = mb.clip("kestrin_35", 4);
    sel.className("kestrin_35").label(kGridFrame, "Levels");
    auto onGrid = [](PlaceBuilder p) { return p.onFrame(kGridFrame); };

    // The grid is a band along the bottom of the stage, so that the menu above stays in view.
    const double top = kBandTop;
    onGrid(sel.place(background(mb)).name("bpanel").at(20, top));
    onGrid(addButton(sel, "L1", {30, top + 75, 50, 100}, "<"));
    onGrid(sel.place(pages(mb)).name("icon_clip1").at(95, top + 25));
    onGrid(addButton(sel, "L2", {520, top + 75, 50, 100}, ">"));
    onGrid(sel.place(selectedLevel(mb)).name("icon_clip2").at(590, top + 5).button());
    onGrid(sel.place(statusText(mb)).name("txtInfo").at(845, top + 12));
    onGrid(sel.place(languageClip(mb, "levelselect/coins", kCoins, 92, 30, draw::type::label, "LanguageText"))
               .at(830, top + 112));
    onGrid(addText(sel, "txtCoins", {925, top + 108, 100, 34}, "0", 24, rt::TextDef::Align::Left));
    onGrid(sel.place(languageButton(mb, "levelselect/earnbtn", kEarnCoins, 220, 56, menuButtons()))
               .name("earnbtn")
               .at(1030, top + 100)
               .button());
    onGrid(sel.place(languageButton(mb, "levelselect/Homebtn", kHome, 180, 56, menuButtons()))
               .name("Homebtn")
               .at(845, top + 170)
               .button());
    onGrid(sel.place(loadingBadge(mb)).name("loadimg").at(590, top + 60));
    onGrid(sel.place(cover(mb)).name("mcHider").hidden());
    return sel.id();
}

std::string addLevelLoadPanel(MovieBuilder& mb) {
    auto panel = mb.clip("levelselect/loadpanel", 1);
    drawLabelledBox(panel, "", 0, 0, 640, 260, colors::panel, 0.95);
    panel.place(textSymbol(mb, "Loading level", 26, 640, 40)).at(0, 16);
    panel.place(fillingBar(mb, "levelselect/downloadbar", 100, 1, colors::button)).name("LoaderBar").at(70, 90);
    auto packaged = mb.clipNamed(fillingBar(mb, "levelselect/packagedbar", 41, 2, colors::object));
    packaged.className("PackagedLoadBar");
    panel.place(packaged.id()).name("LoaderBar1").at(70, 90);
    addText(panel, "txtInfo", {270, 124, 100, 30}, "", 20, rt::TextDef::Align::Center);
    addText(panel, "txtInfo1", {20, 150, 600, 34}, "The level could not be loaded. Check the connection and retry.",
            18, rt::TextDef::Align::Center);
    addButton(panel, "refresBtn", {250, 192, 140, 50}, "retry");
    return panel.id();
}

}  // namespace art

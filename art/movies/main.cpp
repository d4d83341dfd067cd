// The main movie: the shell's timeline (start-up with the intro, the title with the
// language choice, the menu with its tiles, panels and notices) and the library clip of the
// pause popup. Every clip the shell's code names is here with the frames it uses.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/draw/kit.h"
#include "art/lib/movies.h"
#include "art/lib/pieces.h"
#include "art/movies/languages.h"
#include "art/movies/levelselect.h"

namespace art {

namespace {

// The fonts the game ships cover Latin, Greek, Cyrillic and Arabic script; Japanese and
// Korean are written in Latin letters so that every frame stays readable.
const Texts kLanguageNames = {"English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά",
                              "Italiano", "Nihongo", "Hangugeo", "Bahasa Melayu", "Polski", "Português",
                              "Русский", "Español", "Svenska", "Türkçe", "Tiếng Việt"};
// Entry n-1 belongs to language number n, in the same order as kLanguageNames, so entry 7
// ("Tsuzukeru") goes with language 8. The tables of words here all keep that order, and a new
// language has to go into each of them at the same place. titleContinue indexes this table
// directly, while the pause popup hands the whole of it to languageButton.
const Texts kContinue = {"Continue", "متابعة", "Fortsæt", "Continuer", "Weiter", "Συνέχεια",
                         "Continua", "Tsuzukeru", "Gyesok", "Teruskan", "Dalej", "Continuar",
                         "Продолжить", "Continuar", "Fortsätt", "Devam", "Tiếp tục"};
const Texts kPleaseWait = {"Please wait...", "يرجى الانتظار", "Vent venligst", "Veuillez patienter",
                           "Bitte warten", "Παρακαλώ περιμένετε", "Attendere prego", "Omachi kudasai",
                           "Jamsiman gidaryeo juseyo", "Sila tunggu", "Proszę czekać", "Aguarde",
                           "Пожалуйста, подождите", "Espere, por favor", "Vänta", "Lütfen bekleyin",
                           "Vui lòng đợi"};
const Texts kChooseLanguage = {"Choose your language", "اختر لغتك", "Vælg dit sprog", "Choisissez votre langue",
                               "Sprache wählen", "Επιλέξτε γλώσσα", "Scegli la lingua", "Gengo o erabu",
                               "Eoneo seontaek", "Pilih bahasa", "Wybierz język", "Escolha o idioma",
                               "Выберите язык", "Elige tu idioma", "Välj språk", "Dil seçin", "Chọn ngôn ngữ"};
const Texts kNoServer = {"Cannot reach the server", "تعذر الوصول إلى الخادم", "Serveren svarer ikke",
                         "Serveur injoignable", "Server nicht erreichbar", "Ο διακομιστής δεν απαντά",
                         "Server non raggiungibile", "Saabaa ni setsuzoku dekimasen", "Seobeo yeongyeol bulga",
                         "Pelayan tidak dapat dihubungi", "Brak połączenia z serwerem", "Servidor indisponível",
                         "Сервер недоступен", "Servidor no disponible", "Servern svarar inte",
                         "Sunucuya ulaşılamıyor", "Không kết nối được máy chủ"};
const Texts kGiftNotReady = {"Your gift is not ready yet", "الهدية غير جاهزة بعد", "Gaven er ikke klar endnu",
                             "Cadeau pas encore prêt", "Geschenk noch nicht bereit", "Το δώρο δεν είναι έτοιμο",
                             "Regalo non ancora pronto", "Purezento wa mada desu", "Seonmul junbi jung",
                             "Hadiah belum sedia", "Prezent jeszcze niegotowy", "Presente ainda não disponível",
                             "Подарок ещё не готов", "El regalo aún no está listo", "Gåvan är inte klar än",
                             "Hediye henüz hazır değil", "Quà chưa sẵn sàng"};
const Texts kNewVersion = {"A new version is available", "يتوفر إصدار جديد", "Ny version tilgængelig",
                           "Nouvelle version disponible", "Neue Version verfügbar", "Νέα έκδοση διαθέσιμη",
                           "Nuova versione disponibile", "Shin baajon ga arimasu", "Sae beojeon isseum",
                           "Versi baharu tersedia", "Dostępna nowa wersja", "Nova versão disponível",
                           "Доступна новая версия", "Nueva versión disponible", "Ny version tillgänglig",
                           "Yeni sürüm mevcut", "Đã có phiên bản mới"};
const Texts kGetItFromStore = {"Get it from the store", "حمّله من المتجر", "Hent den i butikken",
                               "Téléchargez-la sur la boutique", "Jetzt im Store holen",
                               "Κατεβάστε τη από το κατάστημα", "Scaricala dallo store", "Sutoa kara daunroodo",
                               "Seuteoeo-eseo badeuseyo", "Dapatkan di kedai", "Pobierz ze sklepu", "Baixe na loja",
                               "Загрузите в магазине", "Descárgala en la tienda", "Hämta den i butiken",
                               "Mağazadan indirin", "Tải từ cửa hàng"};

// Used both for the coin itself and for the face of the daily gift tile, so changing it recolours
// the two together.
constexpr std::uint32_t kCoinGold = 0xf2c230;
constexpr std::uint32_t kGreyed = 0x9a9a9a;
// The fill of a language button's second frame, the one that marks the language in use.
constexpr std::uint32_t kChosen = 0xf29a30;

// x and y are the top left corner of the bounding box, not the centre. To centre a circle on a
// clip's origin, pass minus half its size, as the spinner does with -40, -40, 80, 80. The ink
// outline is the same for each ellipse, whatever its fill.
rt::Path ellipse(double x, double y, double w, double h, std::uint32_t fill) {
    rt::Path p;
    p.kind = rt::Path::Kind::Ellipse;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = {true, fill, 1};
    p.stroke = {true, colors::ink, 1, 2};
    return p;
}

// Coins are shared by size: the first call for a diameter makes the shape and later calls get the
// same id back. giftOpening relies on this when it asks for the 110 coin once for each of its
// seven frames.
std::string coinShape(MovieBuilder& mb, double d) {
    // The diameter is cut to a whole number for the id, so 44 and 44.5 would share whichever shape
    // was made first. Use whole diameters.
    std::string id = "main/coin/" + std::to_string(int(d));
    if (mb.has(id)) return id;
    rt::ShapeDef def;
    def.paths.push_back(ellipse(0, 0, d, d, kCoinGold));
    // The pale inner disc is inset by a fifth on each side: for a coin of 110 it starts at 22 and
    // is 66 wide, which leaves 22 on the far side.
    def.paths.push_back(ellipse(d * 0.2, d * 0.2, d * 0.6, d * 0.6, 0xf7d75e));
    return mb.shape(id, std::move(def));
}

// A clip of `frames` frames, each its own labelled box (a tile, a lock picture...).
std::string framedBoxes(MovieBuilder& mb, const std::string& id, const std::vector<std::string>& captions, double w,
                        double h, const std::vector<std::uint32_t>& fills) {
    // The captions decide the number of frames, and fills is read at the same index without a
    // check, so it must have at least as many entries. The language buttons pass two of each.
    int frames = static_cast<int>(captions.size());
    auto clip = mb.clip(id, frames);
    // The frame tells a state, not a moment of an animation, so the clip must hold still until
    // code moves it to another frame.
    clip.stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) drawLabelledBox(clip, captions[f - 1], 0, 0, w, h, fills[f - 1], 1, f, f);
    return id;
}

// A round button with a cross: it says "close" in every language.
std::string closeButton(MovieBuilder& mb, double size) {
    return draw::iconButtonClip(mb, draw::Icon::Close, size, menuButtons());
}

// A panel clip drawn on every frame of its timeline, with a title; what differs by frame is
// added by the caller.
ClipBuilder panelClip(MovieBuilder& mb, const std::string& id, int frames, const std::string& title, double w,
                      double h, const std::string& className = "") {
    // Returns the builder and not the id, so that the caller can go on placing things above the
    // background. A title passed here is one fixed text for every language; the callers below pass
    // an empty one and place a languageClip instead.
    auto clip = mb.clip(id, frames);
    clip.stopOnEveryFrame();
    if (!className.empty()) clip.className(className);
    clip.place(boxShape(mb, w, h, colors::panel));
    if (!title.empty()) clip.place(textSymbol(mb, title, 28, w, 40, rt::TextDef::Align::Center, colors::paper), 0, 14);
    return clip;
}

// The area gives the place within the clip as well as the size of the text. The "0" stands there
// until code writes the balance. The menu has a txtCoins of its own, so the earn-coins panel, each
// paying panel and the menu must all be filled separately.
PlaceBuilder addCoinText(ClipBuilder& clip, rt::Rect area, double size = 24) {
    auto id = textSymbol(clip.movie(), "0", size, area.width, area.height, rt::TextDef::Align::Left, colors::paper);
    return clip.place(id, area.x, area.y).name("txtCoins");
}

// ---- frame 1: the intro and the busy animation -----------------------------------------

std::string introAnimation(MovieBuilder& mb) {
    // The clip has no stops and plays through. The logo fades in by frame 30 and is gone by 100,
    // the title rises from frame 20 to 60, and the doors light from 45 to 105. A shorter timeline
    // would cut off the last doors.
    constexpr int frames = 113;
    auto clip = mb.clip("main/intro", frames);
    clip.className("IntroAnimation");
    clip.place(boxShape(mb, kStageWidth, kStageHeight, 0x20242c));

    // One pose serves as both the start and the end of the logo's fade, so the logo changes only
    // in alpha and never moves.
    Pose logoIn;
    logoIn.x = 440;
    logoIn.y = 250;
    logoIn.alpha = 0;
    Pose logoShown = logoIn;
    logoShown.alpha = 1;
    auto logo = mb.clip("main/logo", 1).id();
    mb.clipNamed(logo).place(draw::propShape(mb, "logo", 400, 120, draw::menuPalette(), draw::plaque));
    // The name is placed after the plaque so that it lies on top of it. At 20, 30 a text of 360 by
    // 60 sits centred on the plaque of 400 by 120.
    mb.clipNamed(logo).place(draw::text(mb, "Quarvel Games", 360, 60, {draw::type::title + 6, colors::ink, true}), 20, 30);
    // The key at frame 80 repeats the shown pose to hold the logo still from frame 30. Without it
    // the fade-out would begin at 30 and stretch over 70 frames instead of 20.
    clip.place(logo).pose(logoIn).tweenTo(30, logoShown).key(80, logoShown).tweenTo(100, logoIn);

    auto title = textSymbol(mb, "16 New Escape Games", 56, 1000, 80, rt::TextDef::Align::Center, colors::paper);
    Pose titleIn;
    // The title starts at y 820, below a stage 800 high, and so comes in from under the lower
    // edge. Its width of 1000 at x 140 keeps it centred on a stage 1280 wide.
    titleIn.x = 140;
    titleIn.y = 820;
    Pose titleUp = titleIn;
    titleUp.y = 430;
    clip.place(title).span(20, frames).pose(titleIn).tweenTo(60, titleUp);

    // Sixteen doors light up one by one.
    auto doorLook = [](bool open) {
        // The flag is captured by value because the returned drawing function outlives the call
        // that made it; a reference to the parameter would dangle.
        return [open](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) { draw::door(s, b, p, open); };
    };
    auto door = draw::propShape(mb, "introdoor", 44, 70, draw::menuPalette(), doorLook(false));
    auto lit = draw::propShape(mb, "introdoor/open", 44, 70, draw::menuPalette(), doorLook(true));
    for (int i = 0; i < 16; ++i) {
        // The sixteen doors stand 56 apart, from x 200 to the last one at 1040, which ends at
        // 1084. That puts the row close to the middle of the stage.
        double x = 200 + i * 56;
        clip.place(door, x, 580).span(40, frames);
        // The open door is laid over the closed one, which stays beneath it. Door i lights at
        // frame 45 + 4i: the first at 45, the last at 105, so all sixteen are lit for the end of
        // the intro. Swapping these two placements would hide the lit doors.
        clip.place(lit, x, 580).span(45 + i * 4, frames);
    }
    return clip.id();
}

std::string loaderAnim(MovieBuilder& mb) {
    // The spinner: a dot going round, twelve positions.
    auto spin = mb.clip("main/spinner", 12);
    // Ring and dot are both drawn around their own origin, so the dot's position below is its
    // centre. Its orbit of 30 plus its radius of 8 gives 38, just inside the ring's radius of 40.
    rt::ShapeDef ring;
    ring.paths.push_back(ellipse(-40, -40, 80, 80, 0xffffff));
    spin.place(mb.shape("main/spinner/ring", ring));
    rt::ShapeDef dotDef;
    dotDef.paths.push_back(ellipse(-8, -8, 16, 16, colors::hotspot));
    auto dot = mb.shape("main/spinner/dot", dotDef);
    for (int f = 1; f <= 12; ++f) {
        // Each frame turns the dot by 30 degrees, starting at the top. Frame 1 gives (0, -30) and
        // frame 4, at 90 degrees, gives (30, 0), which is clockwise because y grows downwards. A
        // thirteenth step would land on frame 1 again, so the loop runs without a jump.
        double a = (f - 1) * 30 * 3.14159265358979 / 180;
        spin.place(dot, 30 * std::sin(a), -30 * std::cos(a)).onFrame(f);
    }

    auto anim = mb.clip("main/LoaderAnim", 1);
    // The box is shifted by half its size, 210 and 85, to put the clip's origin in its middle. The
    // main timeline can then place the animation at the centre of the stage, 640, 400.
    anim.place(boxShape(mb, 420, 170, colors::panel, 0.92), -210, -85);
    anim.place(spin.id(), 0, -20).name("Mc");
    anim.place(languageClip(mb, "main/LoaderAnim/txt", kPleaseWait, 400, 40, 22, "", colors::paper), -200, 32)
        .name("txt");
    return anim.id();
}

// ---- frame 2: the title -----------------------------------------------------------------

std::string titleContinue(MovieBuilder& mb) {
    // One frame per language number, in the order of the language list.
    auto clip = mb.clip("main/Titlecontinue", 17);
    // Here the language is the clip's own frame number, so code has to move the clip to the frame
    // of the chosen language. Without the stops the button would run through all the languages.
    clip.stopOnEveryFrame();
    clip.place(boxShape(mb, 300, 80, colors::button));
    for (int f = 1; f <= 17; ++f)
        clip.place(textSymbol(mb, kContinue[f - 1], 30, 300, 44), 0, 18).onFrame(f);
    return clip.id();
}

// The names of the languages stay the same whatever language is set, so that players can find
// their own; only the line above them is translated. The buttons are named l1 to l17, and the
// number in the name is the language number.
std::string languagePanel(MovieBuilder& mb) {
    constexpr double w = 900, h = 400;
    auto panel = mb.clip("main/LanguagePanel", 1);
    panel.className("LanguagePanel");
    panel.place(boxShape(mb, w, h, colors::panel, 0.95));
    panel.place(languageClip(mb, "main/chooseLanguage", kChooseLanguage, w, 40, 26, "LanguageCaption", colors::paper),
                0, 12)
        .name("txtChoose");
    for (int n = 1; n <= 17; ++n) {
        std::string name = kLanguageNames[n - 1];
        // Frame 1 is the plain name and frame 2 the chosen look, with a tick and another fill.
        // Choosing a language means moving its button to frame 2 and the previous one back to
        // frame 1.
        auto button = framedBoxes(mb, "main/language/" + std::to_string(n), {name, name + "  ✓"}, 200, 56,
                                  {colors::paper, kChosen});
        // The buttons fill rows of four. Number 17 gives row 4, column 0, so it stands at 30, 326
        // and ends at 382, inside the panel's height of 400. There is room for three more in that
        // row; a sixth row would run over the lower edge.
        int row = (n - 1) / 4, col = (n - 1) % 4;
        panel.place(button, 30 + col * 215, 70 + row * 64).name("l" + std::to_string(n)).button();
    }
    panel.place(closeButton(mb, 44), w - 56, 8).name("mcClose").button();
    return panel.id();
}

// ---- frame 3: the menu ------------------------------------------------------------------

// A tile's lock picture: frame 1 locked, frame 2 open, each a badge with its word.
std::string tileLock(MovieBuilder& mb) {
    // All the game tiles place this one symbol, so it is built on the first call and returned by
    // id after that. Each tile's placement is named lock1 and is found through its own tile.
    std::string id = "main/lock";
    if (mb.has(id)) return id;
    auto lock = mb.clip(id, 2);
    lock.stopOnEveryFrame();
    // The order of the entries is the order of the frames: locked first, then open. Pointers avoid
    // copying the tables of words.
    const std::pair<const Texts*, std::uint32_t> faces[] = {{&kLocked, colors::cover}, {&kOpen, colors::button}};
    for (int f = 1; f <= 2; ++f) {
        auto [words, fill] = faces[f - 1];
        lock.place(draw::propShape(mb, f == 1 ? "tilelock" : "tilelock/open", 120, 40, menuButtons(),
                                   [fill](draw::Sketch& s, const draw::Box& b, const draw::Palette&) {
                                       s.round(b.r(0, 0, 100, 100), b.len(40), fill);
                                   }))
            .onFrame(f);
        // Both frames name their text "words", which works because only one of the two is present
        // at a time. The text is 108 wide at x 6, centred on the badge of 120.
        lock.place(languageClip(mb, id + (f == 1 ? "/locked" : "/open"), *words, 108, 26, draw::type::label,
                                "LanguageText", colors::paper),
                   6, 7)
            .onFrame(f)
            .name("words");
    }
    return id;
}

std::string gameTile(MovieBuilder& mb, int n, const Texts& name) {
    using namespace draw;
    std::string lock = tileLock(mb);
    auto tile = mb.clip("main/mcGame" + std::to_string(n), 1);
    // A card with a picture of the game's house and its name under it.
    static const std::uint32_t scenes[] = {0x6fa3c7, 0x7fae6b, 0xb07a9c};
    tile.place(propShape(mb, "gamecard" + std::to_string(n), 320, 320, menuPalette(),
                         [n](Sketch& s, const Box& b, const Palette& p) {
                             panelCard(s, b, p);
                             // The scenes repeat after three games: game 3 takes the last and a
                             // game 4 would take the first again. n counts from 1; with 0 the
                             // index would be negative.
                             painting(s, Box{b.r(10, 12, 80, 56)}, p, scenes[(n - 1) % 3]);
                         }));
    tile.place(languageClip(mb, tile.id() + "/name", name, 280, 44, type::heading, "LanguageText", menuPalette().ink),
               20, 220)
        .name("txtName");
    // The first game is always open: its lock picture stays hidden (the code leaves it).
    auto placed = tile.place(lock, 100, 266).name("lock1");
    if (n == 1) placed.hidden();
    return tile.id();
}

// Nothing is placed in this clip: it has two empty frames that hold still. It gives game2 and
// game3 a clip on the menu beside game1, which carries the level selection.
std::string plainGameClip(MovieBuilder& mb, int n) {
    auto clip = mb.clip("main/game" + std::to_string(n), 2);
    clip.stopOnEveryFrame();
    return clip.id();
}

std::string giftOpening(MovieBuilder& mb) {
    // The amount pictures: frame N shows the amount of picture N.
    const char* amounts[] = {"100", "110", "120", "130", "140", "145", "150"};
    // The frame count, the loop below and the list of amounts must agree. Frame 4, for example,
    // shows "+130". The pictures are only art: changing a number here changes what the player
    // reads, not what is paid out.
    auto coins = mb.clip("main/coinNo", 7);
    coins.stopOnEveryFrame();
    for (int f = 1; f <= 7; ++f) {
        // The coin is drawn around the clip's origin, 55 to each side, so that it grows from its
        // centre when the animation scales it.
        coins.place(coinShape(mb, 110), -55, -55).onFrame(f);
        coins.place(textSymbol(mb, std::string("+") + amounts[f - 1], 30, 110, 40), -55, -20).onFrame(f);
    }

    constexpr int frames = 153;
    auto clip = mb.clip("main/GiftOpeningAnimation", frames);
    clip.className("GiftOpeningAnimation");
    // A red parcel with a gold ribbon; its lid lifts off.
    constexpr std::uint32_t red = 0xd0404a, ribbon = 0xf2c230;
    // Positions inside the drawing are in hundredths of the box. The ribbon, 14 of 140, is about
    // 20 wide; the lid's, 12 of 160, is about 19, so the two meet as one band. The colours need no
    // capture because they are compile-time constants.
    auto box = draw::propShape(mb, "giftbox", 140, 100, menuButtons(),
                               [](draw::Sketch& s, const draw::Box& b, const draw::Palette&) {
                                   s.shadow(b.r(0, 0, 100, 100));
                                   s.rect(b.r(0, 0, 100, 100), red);
                                   s.rect(b.r(0, 0, 100, 14), draw::darker(red, 0.18));
                                   s.rect(b.r(43, 0, 14, 100), ribbon);
                               });
    auto lid = draw::propShape(mb, "giftlid", 160, 30, menuButtons(),
                               [](draw::Sketch& s, const draw::Box& b, const draw::Palette&) {
                                   s.rect(b.r(0, 20, 100, 80), draw::lighter(red, 0.06));
                                   s.rect(b.r(44, 20, 12, 80), ribbon);
                                   s.ellipse(b.r(28, 0, 22, 34), ribbon);
                                   s.ellipse(b.r(50, 0, 22, 34), ribbon);
                               });
    // Box and lid share a centre line at x 100, the middle of the tile: the box runs from 30 to
    // 170 and the lid from 20 to 180. The lid's lower edge, at 115, overlaps the top of the box at
    // 110, so no gap shows.
    clip.place(box, 30, 110);
    Pose lidShut;
    lidShut.x = 20;
    lidShut.y = 85;
    Pose lidOpen = lidShut;
    lidOpen.y = 70;  // lifted and tipped, but still over the card
    lidOpen.rotation = -25;
    lidOpen.alpha = 0.3;
    // The key at 30 keeps the lid shut until then; without it the lid would start to lift on the
    // first frame. After frame 70 it stays open and faint to the end.
    clip.place(lid).pose(lidShut).key(30, lidShut).tweenTo(70, lidOpen);
    Pose coinSmall;
    coinSmall.x = 100;
    coinSmall.y = 120;
    coinSmall.scaleX = coinSmall.scaleY = 0.2;
    Pose coinBig;
    coinBig.x = 100;
    coinBig.y = 70;
    // The coin appears at frame 72, just after the lid has opened, and grows from a fifth to full
    // size by frame 100 while rising 50. It then stands still to the end so that the amount can be
    // read. Being placed last, it lies above the lid.
    clip.place(coins.id()).name("coinNo").span(72, frames).pose(coinSmall).tweenTo(100, coinBig);
    return clip.id();
}

// One face of a tile of the earn-coins panel: a card with its words in the player's language.
void tileFace(ClipBuilder& tile, const std::string& id, const Texts& words, std::uint32_t fill, int frame) {
    // The caller gives each face an id of its own, because the faces hold different words. The
    // words are placed after the box, on the same single frame, and end at y 150, which leaves the
    // space from 180 down for a button.
    auto& mb = tile.movie();
    tile.place(boxShape(mb, 200, 250, fill)).onFrame(frame);
    tile.place(languageClip(mb, id, words, 180, 120, 24, "LanguageText", colors::ink, true), 10, 30).onFrame(frame);
}

// Frame 1 is the gift ready, frame 2 the wait until tomorrow and frame 3 the opening. The button
// spans frames 1 and 2, so it cannot be pressed while the parcel opens, but it is still there on
// the greyed face.
std::string giftTile(MovieBuilder& mb, const std::string& opening) {
    auto tile = mb.clip("main/mcGiftBox", 3);
    tile.stopOnEveryFrame();
    tileFace(tile, "main/mcGiftBox/ready", kDailyGift, kCoinGold, 1);
    tileFace(tile, "main/mcGiftBox/tomorrow", kComeBackTomorrow, kGreyed, 2);
    tile.place(languageButton(mb, "main/open/140x50", kOpen, 140, 50, menuButtons()), 30, 180)
        .name("btnGiftBox")
        .span(1, 2)
        .button();
    drawLabelledBox(tile, "", 0, 0, 200, 250, kCoinGold, 0.5, 3, 3);
    // The animation has the same name as the tile that holds it, so from the earn-coins panel its
    // path is mcGiftBox.mcGiftBox. It is there only on frame 3; a lookup on the other frames will
    // not find it.
    tile.place(opening).name("mcGiftBox").onFrame(3);
    return tile.id();
}

// Frame 1 is the offer still open, frame 2 the offer used up. The button is given no frame of its
// own and so stays on both; code that handles a press has to look at the tile's state.
std::string offerTile(MovieBuilder& mb, const std::string& id, const std::string& buttonName, const Texts& available,
                      const Texts& spent, const Texts& buttonCaption) {
    auto tile = mb.clip(id, 2);
    tile.stopOnEveryFrame();
    tileFace(tile, id + "/available", available, colors::closeUp, 1);
    tileFace(tile, id + "/spent", spent, kGreyed, 2);
    tile.place(languageButton(mb, id + "/button", buttonCaption, 140, 50, menuButtons()), 30, 180)
        .name(buttonName)
        .button();
    return tile.id();
}

std::string noticeClip(MovieBuilder& mb, const std::string& id, const std::string& className, const Texts& message,
                       const std::string& textName, bool reconnect) {
    auto clip = mb.clip(id, 1);
    clip.className(className);
    clip.place(boxShape(mb, 560, 220, 0x303846, 0.97));
    clip.place(languageClip(mb, id + "/text", message, 520, 60, 24, "LanguageText", colors::paper), 20, 40)
        .name(textName);
    // A lone close button is centred: (560 - 180) / 2 = 190. With the reconnect button the two
    // stand at 60 and 320, which leaves 60 at each edge and 80 between them.
    clip.place(languageButton(mb, "main/close/180x56", kClose, 180, 56, menuButtons()), reconnect ? 60.0 : 190.0, 140)
        .name("btnClose")
        .button();
    if (reconnect)
        clip.place(languageButton(mb, "main/reconnect", kReconnect, 180, 56, menuButtons()), 320, 140)
            .name("reconnectBtn")
            .button();
    return clip.id();
}

std::string earnCoinsPanel(MovieBuilder& mb) {
    constexpr double w = 1100, h = 700;
    auto panel = panelClip(mb, "main/mcEarnCoins", 1, "", w, h, "EarnCoinsPanel");
    panel.place(languageClip(mb, "main/mcEarnCoins/title", kEarnCoins, w - 400, 40, 28, "LanguageText", colors::paper),
                200, 14)
        .name("txtTitle");
    panel.place(coinShape(mb, 40), 40, 20);
    addCoinText(panel, {90, 26, 200, 36});
    panel.place(closeButton(mb, 50), w - 66, 12).name("btnClose").button();
    // The arguments nest in the order of building: the opening animation is made first and its id
    // goes into the tile that places it.
    panel.place(giftTile(mb, giftOpening(mb)), 40, 100).name("mcGiftBox");
    panel.place(offerTile(mb, "main/mcFBShare", "btnFBShare", kShareOffer, kSharedThanks, kShare), 300, 100)
        .name("mcFBShare");
    panel.place(offerTile(mb, "main/mcTwitterShare", "btnTwitterShare", kInviteFriends, kInvited, kInvite), 560, 100)
        .name("mcTwitterShare");
    panel.place(offerTile(mb, "main/mcGoogleShare", "btnGoogleShare", kShareAgain, kShared, kShare), 820, 100)
        .name("mcGoogleShare");
    panel.place(languageButton(mb, "main/watchvideo", kWatchVideo, 480, 80, menuButtons()), 40, 400)
        .name("mcWatchVideo")
        .button();
    panel.place(languageButton(mb, "main/promocode", kPromoCode, 480, 80, menuButtons()), 580, 400)
        .name("btnGetPromoCode")
        .button();
    const Texts* pages[] = {&kOurPage, &kFollowUs, &kOurPhotos};
    // Pages of 220 at 160, 440 and 720 leave 160 at each side of the panel. They are placed
    // without an instance name, so the numbered class name is what ties each one to its page.
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        // The page's class makes it a button of its own: the words inside take no press.
        auto b = mb.clip("main/SocialPageButton" + n, 1);
        b.className("SocialPageButton" + n);
        b.place(boxShape(mb, 220, 60, colors::hotspot));
        b.place(languageClip(mb, "main/SocialPageButton" + n + "/words", *pages[i], 200, 50, 22, "LanguageCaption",
                             colors::paper),
                10, 5);
        panel.place(b.id(), 160 + i * 280, 540);
    }
    // The two notices come last, so they cover the tiles and buttons. Both are centred, at (1100 -
    // 560) / 2 = 270 and (700 - 220) / 2 = 240, and therefore lie exactly over each other.
    // Anything added to the panel later in the code would stand above them.
    panel.place(noticeClip(mb, "main/mcGiftNotFound", "TextNotice", kGiftNotReady, "txt", false), 270, 240)
        .name("mcGiftNotFound");
    panel.place(noticeClip(mb, "main/mcSeverNotConnect", "ServerNotice", kNoServer, "dtxt1", true), 270, 240)
        .name("mcSeverNotConnect");
    return panel.id();
}

// A message of a panel in the player's language, wrapped over its box.
PlaceBuilder addMessage(ClipBuilder& clip, const std::string& id, const Texts& text, rt::Rect area, double size = 20) {
    // The area serves as text size and as position. The placement is returned so that the caller
    // can add a name or limit it to a frame, as the paying panels do with their two messages.
    return clip.place(languageClip(clip.movie(), id, text, area.width, area.height, size, "LanguageText", colors::paper,
                                   true),
                      area.x, area.y);
}

// A badge of words in the player's language.
std::string languageBadge(MovieBuilder& mb, const std::string& id, const Texts& words, std::uint32_t fill) {
    auto clip = mb.clip(id, 1);
    clip.place(draw::propShape(mb, id, 180, 36, menuButtons(), [fill](draw::Sketch& s, const draw::Box& b,
                                                                       const draw::Palette&) {
        s.round(b.r(0, 0, 100, 100), b.len(40), fill);
    }));
    clip.place(languageClip(mb, id + "/words", words, 164, 32, draw::type::label, "LanguageText", colors::paper), 8, 2)
        .name("words");
    return clip.id();
}

// A panel of the paying pattern: frame 1 when the balance suffices, frame 2 when it does not.
std::string payingPanel(MovieBuilder& mb, const std::string& id, const Texts& title, const Texts& enough,
                        const Texts& shortOf, const Words& confirm, bool indications = false) {
    // Title, coin, balance and close button are on both frames; only the message and the left
    // button change. Code has to move the panel to the frame that fits the balance before it is
    // shown, because nothing here compares the two.
    constexpr double w = 640, h = 400;
    auto panel = panelClip(mb, id, 2, "", w, h);
    panel.place(languageClip(mb, id + "/title", title, w - 40, 40, 28, "LanguageText", colors::paper), 20, 14);
    panel.place(coinShape(mb, 36), 30, 70);
    addCoinText(panel, {76, 74, 200, 34});
    addMessage(panel, id + "/enough", enough, {40, 130, w - 80, 100}, 24).onFrame(1).name("txtOffer");
    addMessage(panel, id + "/short", shortOf, {40, 130, w - 80, 100}, 24).onFrame(2).name("txtShort");
    panel.place(languageButton(mb, id + "/confirm", confirm, 260, 70, menuButtons()), 40, 300)
        .name("btnConfirm")
        .onFrame(1)
        .button();
    // Both frames have a btnConfirm at the same place, but they mean different things: frame 1
    // confirms the purchase, frame 2 leads to earning coins. A handler must check the panel's
    // frame before it takes any coins. This button's symbol is shared by all the paying panels,
    // while the one on frame 1 carries a caption of its own.
    panel.place(languageButton(mb, "main/earn/260x70", kEarnCoins, 260, 70, menuButtons()), 40, 300)
        .name("btnConfirm")
        .onFrame(2)
        .button();
    panel.place(languageButton(mb, "main/close/260x70", kClose, 260, 70, menuButtons()), w - 300, 300)
        .name("btnClose")
        .button();
    // The two badges lie on the same spot on both frames, so with both visible the waiting one
    // covers the other. Code picks one by hiding the other. Only the level panel asks for them.
    if (indications) {
        panel.place(languageBadge(mb, id + "/unlocknow", kUnlockNow, colors::button), w - 220, 70).name("mc_Indication1");
        panel.place(languageBadge(mb, id + "/waiting", kWaiting, colors::cover), w - 220, 70).name("mc_Indication2");
    }
    return panel.id();
}

std::string loadingPanel(MovieBuilder& mb) {
    // The download bar: one frame per percent.
    auto bar = mb.clip("main/LoaderBar", 100);
    bar.stopOnEveryFrame();
    bar.place(boxShape(mb, 600, 30, colors::paper));
    auto fill = boxShape(mb, 6, 30, colors::button);
    // Slice f appears at frame f and stays to the end, so frame N shows N slices of 6: frame 25
    // fills 150 of the 600. There is no frame for zero, and frame 1 already shows one slice. Clamp
    // a percentage to 1 to 100 before using it as a frame.
    for (int f = 1; f <= 100; ++f) bar.place(fill).span(f, 100).at((f - 1) * 6, 0);

    // The packaged bar: it fills over frames 2 to 41, where the load starts.
    auto packaged = mb.clip("main/LoaderBar1", 45);
    // Unlike the bar above, this one has no stops and fills by playing, whatever the real progress
    // is.
    packaged.className("PackagedLoadBar");
    packaged.place(boxShape(mb, 600, 30, colors::paper));
    Pose empty;
    empty.scaleX = 0.01;
    Pose full;
    // The fill starts at a hundredth of its width, 6 of 600, and reaches the full width at frame
    // 41, since a pose left at its defaults is full size. It stays full for the frames up to 45.
    packaged.place(boxShape(mb, 600, 30, colors::hotspot)).span(2, 45).pose(empty).tweenTo(41, full);

    auto panel = mb.clip("main/mcLoadMC", 1);
    // The backdrop covers the whole stage and lets a little of the menu show through. Bars, texts
    // and button must be placed after it to be seen.
    panel.place(boxShape(mb, kStageWidth, kStageHeight, 0x20242c, 0.9));
    panel.place(languageClip(mb, "main/loading/title", kLoadingLevel, kStageWidth, 50, 34, "LanguageText", colors::paper),
                0, 250);
    panel.place(bar.id(), 340, 380).name("LoaderBar");
    panel.place(packaged.id(), 340, 430).name("LoaderBar1");
    // The percentage; on a movie that is not the level's, what is wrong with it.
    panel.place(textSymbol(mb, "", 24, 800, 36, rt::TextDef::Align::Center, colors::paper), 240, 480).name("txtInfo");
    panel.place(languageClip(mb, "main/loading/failed", kLoadFailed, 800, 36, 22, "LanguageText", colors::paper), 240, 530)
        .name("txtInfo1");
    panel.place(languageButton(mb, "main/retry", kRetry, 200, 60, menuButtons()), 540, 590).name("refresBtn").button();
    return panel.id();
}

std::string updateNotice(MovieBuilder& mb) {
    auto clip = mb.clip("main/UpdateNotice", 1);
    clip.className("UpdateNotice");
    clip.place(boxShape(mb, 600, 300, 0x303846, 0.97));
    clip.place(languageClip(mb, "main/update/txt1", kNewVersion, 560, 50, 28, "", colors::paper), 20, 40).name("txt1");
    clip.place(languageClip(mb, "main/update/txt2", kGetItFromStore, 560, 40, 22, "", colors::paper), 20, 100)
        .name("txt2");
    // Two buttons of 220 at 60 and 320 leave 60 at each edge and 40 between them.
    clip.place(languageButton(mb, "main/store", kStore, 220, 64, menuButtons()), 60, 200).name("goStoreBtn").button();
    clip.place(languageButton(mb, "main/later", kLater, 220, 64, menuButtons()), 320, 200).name("closeBtn").button();
    return clip.id();
}

// ---- decorations and the notices nothing shows -------------------------------------------

std::string titleBanner(MovieBuilder& mb) {
    // The title's banner is art only: it never takes the pointer.
    auto clip = mb.clip("main/titleBanner", 1);
    clip.className("StaticArt");
    clip.place(draw::text(mb, "16 New Escape Games", kStageWidth, 90, {draw::type::display + 8, colors::ink, true}));
    return clip.id();
}

std::string menuHeader(MovieBuilder& mb) {
    auto clip = mb.clip("main/menuHeader", 1);
    clip.className("StaticArtFrame");
    clip.place(draw::text(mb, "16 New Escape Games", 800, 60,
                          {draw::type::title + 8, colors::ink, true, rt::TextDef::Align::Left}));
    return clip.id();
}

// A panel with one message and a button that closes it.
std::string closablePanel(MovieBuilder& mb, const std::string& id, const std::string& className, const Texts& message,
                          const std::string& button) {
    // All of these panels are 600 by 300, which is why the main timeline puts each at 340, 250,
    // the centre of the stage. A change of size here needs new positions there.
    auto clip = mb.clip(id, 1);
    clip.className(className);
    clip.place(boxShape(mb, 600, 300, colors::panel));
    addMessage(clip, id + "/message", message, {20, 60, 560, 120}, 26).name("txtMessage");
    clip.place(languageButton(mb, "main/close/200x60", kClose, 200, 60, menuButtons()), 200, 210).name(button).button();
    return clip.id();
}

std::string infoPanel(MovieBuilder& mb) {
    // The button's name goes with the class: ClosePanel is paired with mcClose, and CloseNotice,
    // in the notices below, with btnClose. Change one only together with the other.
    return closablePanel(mb, "main/infoPanel", "ClosePanel", kAbout, "mcClose");
}

std::string tipNotice(MovieBuilder& mb) {
    return closablePanel(mb, "main/tipNotice", "CloseNotice", kGiftTip, "btnClose");
}

// Said when the browser could not be started for a walkthrough page.
std::string pageNotice(MovieBuilder& mb) {
    return closablePanel(mb, "main/pageNotice", "CloseNotice", kNoBrowser, "btnClose");
}

// Said when a save failed; above the level grid and a level shown over it.
std::string saveNotice(MovieBuilder& mb) {
    return closablePanel(mb, "main/saveNotice", "CloseNotice", kSaveFailed, "btnClose");
}

// ---- the pause popup (a library clip) -----------------------------------------------------

void pausePopup(MovieBuilder& mb) {
    // The id has no "main/" in front because the clip is asked for by this name from the library.
    // The background and the words begin at frame 2, so neither shows on frame 1.
    auto popup = mb.clip("popupMc1", 3);
    popup.stopOnEveryFrame();
    popup.place(boxShape(mb, 490, 306, colors::panel, 0.97)).span(2, 3);
    popup.place(languageClip(mb, "popupMc1/paused", kPaused, 450, 60, 34, "LanguageText", colors::paper), 20, 60)
        .span(2, 3)
        .name("txtPaused");
    popup.place(languageButton(mb, "popupMc1/continue", kContinue, 260, 80, menuButtons()), 115, 190)
        .name("continu")
        .button();
}

}  // namespace

// Things placed later stand above those placed earlier, so the order of the calls is the order of
// the layers: on the menu, tiles first, then the games' clips, the panels, the loading screen and
// the notices. Each placement is limited to its frames; the room behind them has no limit and is
// all that frame 4 shows.
rt::MoviePtr buildMainMovie() {
    MovieBuilder mb("Main");
    auto main = mb.clip("Main.timeline", 4);
    // Frames 2 and 3 can be reached by label as well as by number; moving a screen to another
    // frame means changing its label and all its onFrame calls.
    main.className("GameShell").label(2, "Title").label(3, "Levels");
    main.place(draw::propShape(mb, "menuroom", kStageWidth, kStageHeight, draw::menuPalette(),
                               [](draw::Sketch& s, const draw::Box& b, const draw::Palette& p) {
                                   draw::roomShell(s, b, p, 66);
                               }));

    // Frame 1: the intro.
    main.place(introAnimation(mb)).name("intro").onFrame(1);

    // Frame 2: the title and the language choice.
    main.place(titleBanner(mb), 0, 60).name("mcTitleArt").onFrame(2);
    main.place(infoPanel(mb), 340, 250).name("mcInfoPanel").onFrame(2);
    main.place(titleContinue(mb), 490, 680).name("Titlecontinue").onFrame(2).button();
    main.place(languagePanel(mb), 190, 200).name("mcLanguage").onFrame(2);

    // Frame 3: the menu.
    main.place(menuHeader(mb), 40, 30).name("mcMenuArt").onFrame(3);
    main.place(coinShape(mb, 44), 900, 34).onFrame(3);
    main.place(textSymbol(mb, "0", 30, 120, 44, rt::TextDef::Align::Left), 952, 36).name("txtCoins").onFrame(3);
    main.place(languageButton(mb, "main/earnbtn", kEarnCoins, 220, 60, menuButtons()), 1040, 28)
        .name("earnbtn")
        .button()
        .onFrame(3);
    // Three tiles of 320 at 80, 480 and 880 leave 80 at both edges and between them.
    main.place(gameTile(mb, 1, kFirstGame), 80, 200).name("mcGame1").onFrame(3);
    main.place(gameTile(mb, 2, kSecondGame), 480, 200).name("mcGame2").onFrame(3);
    main.place(gameTile(mb, 3, kThirdGame), 880, 200).name("mcGame3").onFrame(3);
    main.place(addLevelSelection(mb)).name("game1").onFrame(3);
    main.place(plainGameClip(mb, 2)).name("game2").onFrame(3);
    main.place(plainGameClip(mb, 3)).name("game3").onFrame(3);
    // Hidden from the start, because the panel would otherwise cover most of the menu. At 90, 50
    // its 1100 by 700 is centred on the stage.
    main.place(earnCoinsPanel(mb), 90, 50).name("mcEarnCoins").onFrame(3).hidden();
    // The number in the caption is only text. If the price the shell charges changes, this suffix
    // has to change with it, and so do those of the level and game panels. The skip panel shows no
    // number on its button.
    main.place(payingPanel(mb, "main/mcWalkthrough", kWalkthrough, kWalkthroughOffer, kWalkthroughShort,
                           withSuffix(kOpen, " (25)")),
               320, 200)
        .name("mcWalkthrough")
        .onFrame(3);
    main.place(payingPanel(mb, "main/mcSkipPuzzle", kSkipPuzzle, kSkipOffer, kSkipShort, wordsOf(kSkip)),
               320, 200)
        .name("mcSkipPuzzle")
        .onFrame(3);
    main.place(payingPanel(mb, "main/mcLevelSection", kUnlockLevel, kUnlockLevelOffer, kUnlockLevelShort,
                           withSuffix(kUnlock, " (100)"), true),
               320, 200)
        .name("mcLevelSection")
        .onFrame(3);
    main.place(payingPanel(mb, "main/mcGameSelection", kUnlockGame, kUnlockGameOffer, kUnlockGameShort,
                           withSuffix(kUnlock, " (500)")),
               320, 200)
        .name("mcGameSelection")
        .onFrame(3);
    main.place(loadingPanel(mb)).name("mcLoadMC").onFrame(3);
    main.place(updateNotice(mb), 340, 250).name("mcUpdateNotice").onFrame(3);
    main.place(tipNotice(mb), 340, 250).name("mcTipNotice").onFrame(3);
    main.place(pageNotice(mb), 340, 250).name("mcPageNotice").onFrame(3);
    main.place(saveNotice(mb), 340, 250).name("mcSaveNotice").onFrame(3);

    // The busy animation stands above everything on frame 1 and on the menu, hidden until
    // a time request runs, and never takes the pointer (the gift button stays pressable
    // under it).
    main.place(loaderAnim(mb), 640, 400).name("LoaderAnim").span(1, 3).hidden().mouseEnabled(false).mouseChildren(false);

    // The popup is built but not placed on the timeline; it only has to be in the library before
    // finish closes the movie.
    pausePopup(mb);
    // The name must match the id of the clip made at the top of the function, as it tells which
    // symbol is the movie's main one.
    return mb.finish("Main.timeline");
}

}  // namespace art

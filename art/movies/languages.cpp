#include "art/movies/languages.h"

#include "art/lib/draw/kit.h"

namespace art {

const std::array<const char*, 17> kLanguages = {
    "english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean",
    "malay", "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese"};

// Japanese and Korean are written in Latin letters, as everywhere in the game's texts.
const Texts kEarnCoins = {"Earn coins", "اكسب عملات", "Tjen mønter", "Gagner des pièces", "Münzen verdienen",
                          "Κέρδισε νομίσματα", "Guadagna monete", "Koin o kasegu", "Koin beolgi", "Dapatkan syiling",
                          "Zdobądź monety", "Ganhar moedas", "Заработать", "Ganar monedas", "Tjäna mynt",
                          "Jeton kazan", "Kiếm xu"};
const Texts kHome = {"Home", "الرئيسية", "Hjem", "Accueil", "Start", "Αρχική", "Inizio", "Hoomu", "Hom",
                     "Utama", "Początek", "Início", "Главная", "Inicio", "Hem", "Ana sayfa", "Trang chủ"};
const Texts kCoins = {"Coins", "العملات", "Mønter", "Pièces", "Münzen", "Νομίσματα", "Monete", "Koin", "Koin",
                      "Syiling", "Monety", "Moedas", "Монеты", "Monedas", "Mynt", "Jetonlar", "Xu"};
const Texts kClose = {"Close", "إغلاق", "Luk", "Fermer", "Schließen", "Κλείσιμο", "Chiudi", "Tojiru", "Datgi",
                      "Tutup", "Zamknij", "Fechar", "Закрыть", "Cerrar", "Stäng", "Kapat", "Đóng"};

const Texts kWalkthrough = {"Walkthrough", "الحل", "Gennemgang", "Solution", "Lösungsweg", "Λύση", "Soluzione",
                            "Kouryaku", "Gongnyak", "Panduan", "Solucja", "Solução", "Прохождение", "Solución",
                            "Genomgång", "Çözüm", "Hướng dẫn"};
const Texts kSkipPuzzle = {"Skip puzzle", "تخطي اللغز", "Spring over", "Passer l'énigme", "Rätsel überspringen",
                           "Παράλειψη γρίφου", "Salta enigma", "Pazuru o tobasu", "Peojeul geonneoddwigi",
                           "Langkau teka-teki", "Pomiń zagadkę", "Pular enigma", "Пропустить", "Saltar acertijo",
                           "Hoppa över", "Bulmacayı geç", "Bỏ qua câu đố"};
const Texts kUnlockLevel = {"Unlock level", "فتح المستوى", "Lås bane op", "Débloquer le niveau", "Level freischalten",
                            "Ξεκλείδωμα επιπέδου", "Sblocca livello", "Reberu kaijo", "Reobel haeje", "Buka tahap",
                            "Odblokuj poziom", "Desbloquear nível", "Открыть уровень", "Desbloquear nivel",
                            "Lås upp nivå", "Seviyeyi aç", "Mở khóa màn"};
const Texts kUnlockGame = {"Unlock game", "فتح اللعبة", "Lås spil op", "Débloquer le jeu", "Spiel freischalten",
                           "Ξεκλείδωμα παιχνιδιού", "Sblocca gioco", "Geemu kaijo", "Geim haeje", "Buka permainan",
                           "Odblokuj grę", "Desbloquear jogo", "Открыть игру", "Desbloquear juego", "Lås upp spel",
                           "Oyunu aç", "Mở khóa trò chơi"};

std::string languageClip(MovieBuilder& mb, const std::string& id, const Texts& texts, double w, double h,
                         double size, const std::string& className, std::uint32_t color) {
    auto clip = mb.clip(id, 17);
    clip.stopOnEveryFrame();
    if (!className.empty()) clip.className(className);
    for (int f = 1; f <= 17; ++f) {
        clip.label(f, kLanguages[f - 1]);
        clip.place(draw::text(mb, texts[f - 1], w, h, {size, color})).onFrame(f);
    }
    return id;
}

const draw::Palette& menuButtons() {
    static const draw::Palette p{0xf4efe2, 0x5d6b7a, 0x7a5c3e, 0x8fa3b8, 0x4caf6a};
    return p;
}

std::string languageButton(MovieBuilder& mb, const std::string& id, const Texts& words, double w, double h,
                           const draw::Palette& palette) {
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    clip.place(draw::propShape(mb, "wordbutton", w, h, palette, [](draw::Sketch& s, const draw::Box& b,
                                                                  const draw::Palette& p) { draw::wordButton(s, b, p); }));
    double inset = std::min(h * 0.3, w * 0.12);
    double size = draw::type::heading;
    for (const char* w0 : words) size = std::min(size, draw::fittedSize(w0, w - 2 * inset, h * 0.9, size, true));
    double lineH = std::min(h * 0.9, size * 1.25 + 4);
    auto caption = mb.clip(id + "/words", 17);
    caption.stopOnEveryFrame();
    caption.className("LanguageCaption");
    for (int f = 1; f <= 17; ++f) {
        caption.label(f, kLanguages[f - 1]);
        caption.place(draw::text(mb, words[f - 1], w - 2 * inset, lineH, {size, draw::kWhite, true}))
            .onFrame(f);
    }
    clip.place(caption.id(), inset, (h * 0.92 - lineH) / 2 + 1);
    return id;
}

}  // namespace art

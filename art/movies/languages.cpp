/*
 * Holds the game's menu and notice phrases in 17 languages and turns them into clips with one
 * frame per language. The position in a table is what ties everything together: entry i of a
 * phrase belongs to entry i of kLanguages and ends up on frame i + 1, under that language's label.
 * A phrase travels from its Texts table through wordsOf or withSuffix, which copy it into Words,
 * to languageClip for plain text or languageButton for a captioned button. Both return the clip's
 * id, by which a caller can place the result.
 */
#include "art/movies/languages.h"

#include <algorithm>

#include "art/lib/draw/kit.h"

namespace art {

// These are the frame labels as well as the order of every phrase table below. English comes first
// and the rest follow by English name, so entry 0 is "english" on frame 1 and entry 16 is
// "vietnamese" on frame 17. Moving a name here without moving the same column in each table would
// show one language's words under another's label. A new language also needs the literal 17 raised
// in both clip builders, in their clip lengths and their loops.
const std::array<const char*, 17> kLanguages = {
    "english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean",
    "malay", "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese"};

// Japanese and Korean are written in Latin letters, as everywhere in the game's texts.
const Texts kEarnCoins = {"Earn coins", "اكسب عملات", "Tjen mønter", "Gagner des pièces", "Münzen verdienen",
                          "Κέρδισε νομίσματα", "Guadagna monete", "Koin o kasegu", "Koin beolgi", "Dapatkan syiling",
                          "Zdobądź monety", "Ganhar moedas", "Заработать", "Ganar monedas", "Tjäna mynt",
                          "Jeton kazan", "Kiếm xu"};
// Home means the start screen, not a house, which is why German has "Start" and Spanish "Inicio".
// A new translation has to follow that sense.
const Texts kHome = {"Home", "الرئيسية", "Hjem", "Accueil", "Start", "Αρχική", "Inizio", "Hoomu", "Hom",
                     "Utama", "Początek", "Início", "Главная", "Inicio", "Hem", "Ana sayfa", "Trang chủ"};
// This is the plural as it stands alone, so it suits a heading or "Coins: 25" but not a place
// after a number. Russian, for one, has "Монеты" here but "25 монет" in the offers below, and
// Polish has "Monety" against "25 monet".
const Texts kCoins = {"Coins", "العملات", "Mønter", "Pièces", "Münzen", "Νομίσματα", "Monete", "Koin", "Koin",
                      "Syiling", "Monety", "Moedas", "Монеты", "Monedas", "Mynt", "Jetonlar", "Xu"};
// Entries are single words or short verbs with no closing punctuation, since they stand as
// captions and not as sentences.
const Texts kClose = {"Close", "إغلاق", "Luk", "Fermer", "Schließen", "Κλείσιμο", "Chiudi", "Tojiru", "Datgi",
                      "Tutup", "Zamknij", "Fechar", "Закрыть", "Cerrar", "Stäng", "Kapat", "Đóng"};

// The sentences about the walkthrough further down use the same noun as this table, such as
// "Lösungsweg" in German and "Panduan" in Malay. Change a word here and the matching sentences
// have to change too, or the player reads two names for one thing.
const Texts kWalkthrough = {"Walkthrough", "الحل", "Gennemgang", "Solution", "Lösungsweg", "Λύση", "Soluzione",
                            "Kouryaku", "Gongnyak", "Panduan", "Solucja", "Solução", "Прохождение", "Solución",
                            "Genomgång", "Çözüm", "Hướng dẫn"};
// Danish, Russian and Swedish say only "skip" and leave the puzzle out, so those entries equal the
// ones in kSkip. That is harmless, because phrases are looked up by position and never by their
// text.
const Texts kSkipPuzzle = {"Skip puzzle", "تخطي اللغز", "Spring over", "Passer l'énigme", "Rätsel überspringen",
                           "Παράλειψη γρίφου", "Salta enigma", "Pazuru o tobasu", "Peojeul geonneoddwigi",
                           "Langkau teka-teki", "Pomiń zagadkę", "Pular enigma", "Пропустить", "Saltar acertijo",
                           "Hoppa över", "Bulmacayı geç", "Bỏ qua câu đố"};
// Names the action alone, without a price. The sentences that state the cost are in
// kUnlockLevelOffer and kUnlockLevelShort.
const Texts kUnlockLevel = {"Unlock level", "فتح المستوى", "Lås bane op", "Débloquer le niveau", "Level freischalten",
                            "Ξεκλείδωμα επιπέδου", "Sblocca livello", "Reberu kaijo", "Reobel haeje", "Buka tahap",
                            "Odblokuj poziom", "Desbloquear nível", "Открыть уровень", "Desbloquear nivel",
                            "Lås upp nivå", "Seviyeyi aç", "Mở khóa màn"};
// Differs from kUnlockLevel only in the noun, so the two tables are best edited side by side to
// keep the same verb in each language.
const Texts kUnlockGame = {"Unlock game", "فتح اللعبة", "Lås spil op", "Débloquer le jeu", "Spiel freischalten",
                           "Ξεκλείδωμα παιχνιδιού", "Sblocca gioco", "Geemu kaijo", "Geim haeje", "Buka permainan",
                           "Odblokuj grę", "Desbloquear jogo", "Открыть игру", "Desbloquear juego", "Lås upp spel",
                           "Oyunu aç", "Mở khóa trò chơi"};

namespace {

// The size at which every word of a wrapped text fits the width on its own, so that lines
// break between words and never inside one ("Tagesgesche-nk").
double wholeWordsSize(const std::string& text, double w, double h, double size) {
    // For "Unlock level" the first pass finds the space at 6 and measures "Unlock" from 0. The
    // second starts at 7, finds no further space, takes the end as 12 and measures "level". Then
    // start becomes 13, past the length, and the loop ends. An empty text never enters the loop
    // and keeps the size it was given.
    std::size_t start = 0;
    while (start < text.size()) {
        // The search goes byte by byte, which works for UTF-8 text because the byte of a space
        // never occurs inside a longer character. Only a plain space parts words: a hyphenated
        // word such as "teka-teki" is measured whole.
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // Two spaces in a row, or one at the start, give an empty piece with end equal to start,
        // which is skipped. The size found so far is passed on as the starting size for the next
        // word, and std::min keeps it from growing again, so the result is that of the most
        // demanding word.
        if (end > start) size = std::min(size, draw::fittedSize(text.substr(start, end - start), w, h, size));
        start = end + 1;
    }
    // The result is at most the size passed in. It speaks for each word alone and says nothing of
    // whether all the wrapped lines together fit the height.
    return size;
}

}  // namespace

// Builds a clip whose 17 frames show the same phrase in one language each, and returns the id it
// was given. With wrap on, each language gets its own size, so a long German word makes only the
// German frame smaller. With wrap off, the given size goes to draw::text unchanged. Unlike
// languageButton, it doesn't first ask the builder whether the id exists, so a caller who may come
// twice has to check that itself.
std::string languageClip(MovieBuilder& mb, const std::string& id, const Words& texts, double w, double h,
                         double size, const std::string& className, std::uint32_t color, bool wrap) {
    // The length has to match the loop below, which writes to frames 1 to 17.
    auto clip = mb.clip(id, 17);
    // The frames are alternatives and not an animation. Without a stop on each one, a playing clip
    // would run on through the languages.
    clip.stopOnEveryFrame();
    // An empty name leaves the clip without a class of its own, for callers that need only the
    // labelled frames.
    if (!className.empty()) clip.className(className);
    for (int f = 1; f <= 17; ++f) {
        // Shrinking happens only for wrapped text, where a word wider than the box would otherwise
        // be broken in the middle. It is worked out inside the loop because the longest word
        // differs from language to language.
        draw::TextStyle style{wrap ? wholeWordsSize(texts[f - 1], w, h, size) : size, color};
        style.wrap = wrap;
        // Frames count from 1 and the arrays from 0, hence f - 1 here and for the text: frame 1 is
        // "english" with texts[0], frame 17 is "vietnamese" with texts[16]. The label lets a
        // language be reached by name, without knowing its frame number.
        clip.label(f, kLanguages[f - 1]);
        // The text is tied to frame f alone. Placed without a frame, the phrases of several
        // languages could lie on top of each other.
        clip.place(draw::text(mb, texts[f - 1], w, h, style)).onFrame(f);
    }
    return id;
}

// Takes a fixed table as it stands and hands a copy to the Words version, so both kinds of input
// get the same frames, labels and sizes. The copy is a temporary that lives until the inner call
// has returned.
std::string languageClip(MovieBuilder& mb, const std::string& id, const Texts& texts, double w, double h,
                         double size, const std::string& className, std::uint32_t color, bool wrap) {
    return languageClip(mb, id, wordsOf(texts), w, h, size, className, color, wrap);
}

// The palette is a local static, built on the first call and shared by later ones. The reference
// therefore stays good for as long as the program runs, and there is no dependence on the order in
// which files set up their globals.
const draw::Palette& menuButtons() {
    static const draw::Palette p{0xf4efe2, 0x5d6b7a, 0x7a5c3e, 0x8fa3b8, 0x4caf6a};
    return p;
}

// Does no building of its own: the Words version below also decides whether a button with this id
// is already there.
std::string languageButton(MovieBuilder& mb, const std::string& id, const Texts& words, double w, double h,
                           const draw::Palette& palette) {
    return languageButton(mb, id, wordsOf(words), w, h, palette);
}

// Builds a one-frame button with a nested 17-frame caption, or reuses the one already built under
// this id. The backing shape is placed once and only the caption differs by language. All
// languages share one text size, so switching language never changes the look of the lettering, at
// the price that one long translation makes the words smaller in every language.
std::string languageButton(MovieBuilder& mb, const std::string& id, const Words& words, double w, double h,
                           const draw::Palette& palette) {
    // The id alone decides reuse; the words, the size and the palette are not compared. A button
    // with other words or measures needs an id of its own, or the caller gets the first one back.
    // The check comes before mb.clip so that the existing clip is not filled a second time.
    if (mb.has(id)) return id;
    auto clip = mb.clip(id, 1);
    clip.place(draw::propShape(mb, "wordbutton", w, h, palette, [](draw::Sketch& s, const draw::Box& b,
                                                                  const draw::Palette& p) { draw::wordButton(s, b, p); }));
    // The side margin follows the height but is capped by the width, so a narrow button keeps room
    // for its words. At 200 by 50 it is min(15, 24) = 15, leaving 170 for text; at 100 by 60 it is
    // min(18, 12) = 12, leaving 76. Because of the cap, the text gets at least 76 percent of the
    // width.
    double inset = std::min(h * 0.3, w * 0.12);
    double size = draw::type::heading;
    // Starts from the heading size and goes down through all the words, each measured with the
    // size left by those before it. The final size therefore fits the longest phrase, whichever
    // language that is, and never exceeds the heading size.
    for (const std::string& w0 : words) size = std::min(size, draw::fittedSize(w0, w - 2 * inset, h * 0.9, size, true));
    // The text box is a little taller than the letters but stays within 90 percent of the button.
    // With a height of 50, size 24 gives min(45, 34) = 34, while size 36 would give 49 and is held
    // at 45.
    double lineH = std::min(h * 0.9, size * 1.25 + 4);
    // The child's id is built from the button's own, so buttons with different ids don't share a
    // caption. The handle for the outer clip stays in use after this call and is needed once more
    // below.
    auto caption = mb.clip(id + "/words", 17);
    caption.stopOnEveryFrame();
    // The class goes on the inner clip because that is the one with a frame per language; the
    // button around it has a single frame and nothing to switch.
    caption.className("LanguageCaption");
    for (int f = 1; f <= 17; ++f) {
        caption.label(f, kLanguages[f - 1]);
        // Uses the same inner width as the measuring loop. If the two drifted apart, the size
        // chosen there would no longer be sure to fit here.
        caption.place(draw::text(mb, words[f - 1], w - 2 * inset, lineH, {size, draw::kWhite, true}))
            .onFrame(f);
    }
    // Centres the caption in the upper 92 percent of the button and then moves it down by 1. For
    // height 50 and a line height of 34 that is (46 - 34) / 2 + 1 = 7. The line height is at most
    // 90 percent of the button's, so the offset can't turn negative. The margin on the left equals
    // the one on the right, since the box was made two insets narrower than the button.
    clip.place(caption.id(), inset, (h * 0.92 - lineH) / 2 + 1).name("words");
    return id;
}

}  // namespace art

// ---- the panels' and notices' words ----------------------------------------------------------

namespace art {

// The price is typed into each translation, here and in kWalkthroughShort, and nothing in these
// tables computes it. A new price means editing both tables in all languages, together with
// whatever charges the coins. In sentences such as these, French addresses the player as "vous"
// and German as "du", which new texts should keep.
const Texts kWalkthroughOffer = {
    "Open this level's walkthrough for 25 coins.", "افتح حل هذا المستوى مقابل 25 عملة.",
    "Åbn banens gennemgang for 25 mønter.", "Ouvrez la solution de ce niveau pour 25 pièces.",
    "Öffne den Lösungsweg dieses Levels für 25 Münzen.", "Άνοιξε τη λύση του επιπέδου για 25 νομίσματα.",
    "Apri la soluzione di questo livello per 25 monete.", "25 koin de kono reberu no kouryaku o hiraku.",
    "25 koin euro i reobel gongnyak yeolgi.", "Buka panduan tahap ini dengan 25 syiling.",
    "Otwórz solucję tego poziomu za 25 monet.", "Abra a solução deste nível por 25 moedas.",
    "Открыть прохождение уровня за 25 монет.", "Abre la solución de este nivel por 25 monedas.",
    "Öppna nivåns genomgång för 25 mynt.", "Bu seviyenin çözümünü 25 jetona aç.",
    "Mở hướng dẫn màn này với 25 xu."};
// The Greek entry ends in ";" because that is the Greek question mark, and French sets a space
// before "?". Neither is a slip to be tidied away. The text closes with a question, so it needs a
// choice beside it that lets the player answer.
const Texts kWalkthroughShort = {
    "You need 25 coins for the walkthrough. Earn some?", "تحتاج إلى 25 عملة للحل. هل تكسب بعضها؟",
    "Du skal bruge 25 mønter til gennemgangen. Tjen nogle?", "Il vous faut 25 pièces pour la solution. En gagner ?",
    "Du brauchst 25 Münzen für den Lösungsweg. Welche verdienen?", "Χρειάζεσαι 25 νομίσματα για τη λύση. Κέρδισε μερικά;",
    "Servono 25 monete per la soluzione. Guadagnarne?", "Kouryaku ni wa 25 koin hitsuyou. Kasegu?",
    "Gongnyak-e 25 koin-i piryohaeyo. Beolkkayo?", "Anda perlu 25 syiling untuk panduan. Dapatkan?",
    "Potrzebujesz 25 monet na solucję. Zdobyć je?", "Você precisa de 25 moedas para a solução. Ganhar?",
    "Для прохождения нужно 25 монет. Заработать?", "Necesitas 25 monedas para la solución. ¿Ganar algunas?",
    "Du behöver 25 mynt för genomgången. Tjäna några?", "Çözüm için 25 jeton gerekli. Kazanmak ister misin?",
    "Bạn cần 25 xu để xem hướng dẫn. Kiếm thêm?"};
// Names no amount in any language, so it stays true whatever a skip costs. The price has to be
// shown elsewhere if the player is to see it.
const Texts kSkipOffer = {
    "Skip this puzzle for coins.", "تخطَّ هذا اللغز مقابل عملات.", "Spring denne gåde over for mønter.",
    "Passez cette énigme contre des pièces.", "Überspringe dieses Rätsel für Münzen.", "Παράλειψε τον γρίφο με νομίσματα.",
    "Salta questo enigma con le monete.", "Koin de kono pazuru o tobasu.", "Koin-euro i peojeul geonneoddwigi.",
    "Langkau teka-teki ini dengan syiling.", "Pomiń tę zagadkę za monety.", "Pule este enigma com moedas.",
    "Пропустить эту загадку за монеты.", "Salta este acertijo con monedas.", "Hoppa över gåtan för mynt.",
    "Bu bulmacayı jetonla geç.", "Bỏ qua câu đố này bằng xu."};
// Like the offer above, it says only that more coins are needed, not how many.
const Texts kSkipShort = {
    "You need more coins to skip.", "تحتاج إلى مزيد من العملات للتخطي.", "Du skal bruge flere mønter for at springe over.",
    "Il vous faut plus de pièces pour passer.", "Du brauchst mehr Münzen zum Überspringen.",
    "Χρειάζεσαι περισσότερα νομίσματα.", "Servono più monete per saltare.", "Tobasu ni wa koin ga tarinai.",
    "Geonneoddwigi-e koin-i bujokhaeyo.", "Anda perlu lebih banyak syiling.", "Potrzebujesz więcej monet.",
    "Você precisa de mais moedas.", "Нужно больше монет.", "Necesitas más monedas para saltar.",
    "Du behöver fler mynt för att hoppa över.", "Geçmek için daha çok jeton gerekli.", "Bạn cần thêm xu để bỏ qua."};
// The 100 is part of each sentence and appears again in kUnlockLevelShort, so the two tables have
// to change together. The wording says "now" in each language, which sets paying apart from
// getting the level later.
const Texts kUnlockLevelOffer = {
    "Unlock this level now for 100 coins.", "افتح هذا المستوى الآن مقابل 100 عملة.", "Lås banen op nu for 100 mønter.",
    "Débloquez ce niveau maintenant pour 100 pièces.", "Schalte dieses Level jetzt für 100 Münzen frei.",
    "Ξεκλείδωσε το επίπεδο τώρα για 100 νομίσματα.", "Sblocca ora questo livello per 100 monete.",
    "100 koin de ima kono reberu o kaijo.", "100 koin-euro jigeum i reobel haeje.", "Buka tahap ini sekarang dengan 100 syiling.",
    "Odblokuj teraz ten poziom za 100 monet.", "Desbloqueie este nível agora por 100 moedas.",
    "Открыть уровень сейчас за 100 монет.", "Desbloquea este nivel ahora por 100 monedas.",
    "Lås upp nivån nu för 100 mynt.", "Bu seviyeyi şimdi 100 jetona aç.", "Mở khóa màn này ngay với 100 xu."};
// Ends in a question about earning coins, as kWalkthroughShort does, and so expects an answer. The
// Greek ";" is again a question mark.
const Texts kUnlockLevelShort = {
    "You need 100 coins to unlock it now. Earn some?", "تحتاج إلى 100 عملة لفتحه الآن. هل تكسب بعضها؟",
    "Du skal bruge 100 mønter nu. Tjen nogle?", "Il vous faut 100 pièces pour le débloquer. En gagner ?",
    "Du brauchst 100 Münzen dafür. Welche verdienen?", "Χρειάζεσαι 100 νομίσματα. Κέρδισε μερικά;",
    "Servono 100 monete per sbloccarlo. Guadagnarne?", "Kaijo ni wa 100 koin hitsuyou. Kasegu?",
    "Haeje-e 100 koin-i piryohaeyo. Beolkkayo?", "Anda perlu 100 syiling. Dapatkan?",
    "Potrzebujesz 100 monet. Zdobyć je?", "Você precisa de 100 moedas. Ganhar?", "Нужно 100 монет. Заработать?",
    "Necesitas 100 monedas. ¿Ganar algunas?", "Du behöver 100 mynt. Tjäna några?",
    "100 jeton gerekli. Kazanmak ister misin?", "Bạn cần 100 xu. Kiếm thêm?"};
// The 500 is written out here and in kUnlockGameShort; both have to agree with the price really
// charged.
const Texts kUnlockGameOffer = {
    "Unlock this game for 500 coins.", "افتح هذه اللعبة مقابل 500 عملة.", "Lås spillet op for 500 mønter.",
    "Débloquez ce jeu pour 500 pièces.", "Schalte dieses Spiel für 500 Münzen frei.",
    "Ξεκλείδωσε το παιχνίδι για 500 νομίσματα.", "Sblocca questo gioco per 500 monete.", "500 koin de kono geemu o kaijo.",
    "500 koin-euro i geim haeje.", "Buka permainan ini dengan 500 syiling.", "Odblokuj tę grę za 500 monet.",
    "Desbloqueie este jogo por 500 moedas.", "Открыть игру за 500 монет.", "Desbloquea este juego por 500 monedas.",
    "Lås upp spelet för 500 mynt.", "Bu oyunu 500 jetona aç.", "Mở khóa trò chơi với 500 xu."};
// A plain statement with no question at the end, unlike the notices for the walkthrough and the
// level, so a single button to dismiss it answers the text.
const Texts kUnlockGameShort = {
    "You need 500 coins for this game.", "تحتاج إلى 500 عملة لهذه اللعبة.", "Du skal bruge 500 mønter til spillet.",
    "Il vous faut 500 pièces pour ce jeu.", "Du brauchst 500 Münzen für dieses Spiel.",
    "Χρειάζεσαι 500 νομίσματα για το παιχνίδι.", "Servono 500 monete per questo gioco.",
    "Kono geemu ni wa 500 koin hitsuyou.", "I geim-e 500 koin-i piryohaeyo.", "Anda perlu 500 syiling.",
    "Potrzebujesz 500 monet na tę grę.", "Você precisa de 500 moedas.", "Для игры нужно 500 монет.",
    "Necesitas 500 monedas para este juego.", "Du behöver 500 mynt för spelet.", "Bu oyun için 500 jeton gerekli.",
    "Bạn cần 500 xu cho trò chơi này."};

// Some languages use one word for both opening and unlocking: Arabic, Malay, Russian and Turkish
// have the same entry here and in kUnlock. The tables stay separate because the other languages
// tell the two apart.
const Texts kOpen = {"Open", "افتح", "Åbn", "Ouvrir", "Öffnen", "Άνοιγμα", "Apri", "Hiraku", "Yeolgi", "Buka",
                     "Otwórz", "Abrir", "Открыть", "Abrir", "Öppna", "Aç", "Mở"};
// The bare verb, for a place where the surrounding text already says what is skipped.
const Texts kSkip = {"Skip", "تخطَّ", "Spring over", "Passer", "Überspringen", "Παράλειψη", "Salta", "Tobasu",
                     "Geonneoddwigi", "Langkau", "Pomiń", "Pular", "Пропустить", "Saltar", "Hoppa över", "Geç", "Bỏ qua"};
const Texts kUnlock = {"Unlock", "افتح", "Lås op", "Débloquer", "Freischalten", "Ξεκλείδωμα", "Sblocca", "Kaijo",
                       "Haeje", "Buka", "Odblokuj", "Desbloquear", "Открыть", "Desbloquear", "Lås upp", "Aç", "Mở khóa"};
// Several entries are cut down to the word for "now" (Greek, Portuguese, Russian, Spanish) or to
// "unlock" (French, Polish). Short forms matter on a languageButton, where the longest of the 17
// phrases sets the text size for all of them.
const Texts kUnlockNow = {"Unlock now", "افتح الآن", "Lås op nu", "Débloquer", "Jetzt frei", "Τώρα", "Sblocca ora",
                          "Ima kaijo", "Jigeum haeje", "Buka kini", "Odblokuj", "Agora", "Сейчас", "Ahora", "Lås upp nu",
                          "Şimdi aç", "Mở ngay"};
const Texts kWaiting = {"Waiting", "انتظار", "Venter", "En attente", "Wartet", "Αναμονή", "In attesa", "Machi",
                        "Daegi", "Menunggu", "Czekanie", "Aguardando", "Ожидание", "Esperando", "Väntar", "Bekliyor",
                        "Đang chờ"};
// Like the other captions in this group it is an order to the game, not a report on the
// connection, so it belongs on something that can be pressed.
const Texts kReconnect = {"Reconnect", "أعد الاتصال", "Forbind igen", "Reconnecter", "Neu verbinden", "Επανασύνδεση",
                          "Riconnetti", "Saisetsuzoku", "Jae-yeongyeol", "Sambung semula", "Połącz ponownie",
                          "Reconectar", "Подключить", "Reconectar", "Anslut igen", "Yeniden bağlan", "Kết nối lại"};
const Texts kStore = {"Store", "المتجر", "Butik", "Boutique", "Store", "Κατάστημα", "Store", "Sutoa", "Seuto-eo",
                      "Kedai", "Sklep", "Loja", "Магазин", "Tienda", "Butik", "Mağaza", "Cửa hàng"};
const Texts kLater = {"Later", "لاحقًا", "Senere", "Plus tard", "Später", "Αργότερα", "Più tardi", "Ato de", "Najung-e",
                      "Nanti", "Później", "Depois", "Позже", "Más tarde", "Senare", "Sonra", "Để sau"};
// German has just "Erneut" and Greek "Ξανά", both meaning "again", which keeps the caption short.
const Texts kRetry = {"Retry", "أعد المحاولة", "Prøv igen", "Réessayer", "Erneut", "Ξανά", "Riprova", "Saishikou",
                      "Dasi sido", "Cuba lagi", "Ponów", "Tentar de novo", "Повторить", "Reintentar", "Försök igen",
                      "Tekrar dene", "Thử lại"};

// The number of rooms is spelled out as a word in each language here, while kFirstGame writes it
// as 16. A search for the digits finds only the latter, so a change in the count needs both tables
// looked up.
const Texts kAbout = {
    "Find the way out of sixteen rooms.", "اعثر على طريق الخروج من ست عشرة غرفة.", "Find vejen ud af seksten rum.",
    "Trouvez la sortie de seize pièces.", "Finde den Weg aus sechzehn Räumen.", "Βρες την έξοδο από δεκαέξι δωμάτια.",
    "Trova l'uscita da sedici stanze.", "Juuroku no heya kara deguchi o sagase.", "Yeolyeoseot bang-eseo nagal gil-eul chajeuseyo.",
    "Cari jalan keluar dari enam belas bilik.", "Znajdź wyjście z szesnastu pokoi.", "Encontre a saída de dezesseis salas.",
    "Найди выход из шестнадцати комнат.", "Encuentra la salida de dieciséis salas.", "Hitta vägen ut ur sexton rum.",
    "On altı odadan çıkış yolunu bul.", "Tìm lối thoát khỏi mười sáu căn phòng."};
const Texts kGiftTip = {
    "Tip: open the daily gift every day for more coins.", "نصيحة: افتح الهدية اليومية كل يوم لتحصل على عملات أكثر.",
    "Tip: åbn den daglige gave hver dag for flere mønter.", "Astuce : ouvrez le cadeau du jour chaque jour pour plus de pièces.",
    "Tipp: Öffne jeden Tag das Tagesgeschenk für mehr Münzen.", "Συμβουλή: άνοιγε το καθημερινό δώρο για περισσότερα νομίσματα.",
    "Consiglio: apri il regalo ogni giorno per più monete.", "Hinto: mainichi purezento o akete koin o fuyasou.",
    "Tip: maeil seonmul-eul yeolmyeon koin-i deo manhajyeoyo.", "Petua: buka hadiah harian setiap hari untuk lebih syiling.",
    "Wskazówka: otwieraj codzienny prezent po więcej monet.", "Dica: abra o presente diário todo dia para mais moedas.",
    "Совет: открывай ежедневный подарок, чтобы получить больше монет.", "Consejo: abre el regalo diario cada día para más monedas.",
    "Tips: öppna den dagliga gåvan varje dag för fler mynt.", "İpucu: daha çok jeton için her gün günlük hediyeyi aç.",
    "Mẹo: mở quà hằng ngày để có thêm xu."};
// The text promises that no coins were taken, in each language. It may be shown only where the
// charge has not been made or has been undone; taking payment before the browser is known to have
// started would make it untrue.
const Texts kNoBrowser = {
    "The walkthrough page could not be opened: no web browser started. No coins were taken.",
    "تعذر فتح صفحة الحل: لم يبدأ أي متصفح. لم تُخصم أي عملات.",
    "Gennemgangen kunne ikke åbnes: ingen browser startede. Ingen mønter blev trukket.",
    "La page de solution n'a pas pu s'ouvrir : aucun navigateur n'a démarré. Aucune pièce n'a été prise.",
    "Die Lösungsseite ließ sich nicht öffnen: kein Browser startete. Es wurden keine Münzen abgezogen.",
    "Η σελίδα λύσης δεν άνοιξε: δεν ξεκίνησε πρόγραμμα περιήγησης. Δεν χρεώθηκαν νομίσματα.",
    "Impossibile aprire la soluzione: nessun browser avviato. Nessuna moneta è stata presa.",
    "Kouryaku peeji o hirakenakatta: burauza ga kidou shinakatta. Koin wa herimasen.",
    "Gongnyak peiji-reul yeol su eopseoyo: beuraujeo-ga sijakdoeji anatseoyo. Koin-eun ppajiji anatseoyo.",
    "Halaman panduan tidak dapat dibuka: tiada pelayar dimulakan. Tiada syiling diambil.",
    "Nie można otworzyć solucji: nie uruchomiono przeglądarki. Nie pobrano monet.",
    "A página da solução não abriu: nenhum navegador iniciou. Nenhuma moeda foi cobrada.",
    "Страница прохождения не открылась: браузер не запустился. Монеты не списаны.",
    "No se pudo abrir la solución: no se inició ningún navegador. No se cobraron monedas.",
    "Genomgången kunde inte öppnas: ingen webbläsare startade. Inga mynt drogs.",
    "Çözüm sayfası açılamadı: tarayıcı başlamadı. Jeton alınmadı.",
    "Không mở được trang hướng dẫn: không có trình duyệt nào khởi động. Không bị trừ xu."};
// Said once when a save fails (a full disk, a folder that cannot be made): what the player
// may lose, and that the game goes on.
const Texts kSaveFailed = {
    "The game could not be saved: new coins and progress may be lost. It tries again at the next save.",
    "تعذر حفظ اللعبة: قد تضيع العملات والتقدم الجديد. ستحاول مرة أخرى عند الحفظ التالي.",
    "Spillet kunne ikke gemmes: nye mønter og fremskridt kan gå tabt. Det prøver igen ved næste gemning.",
    "Sauvegarde impossible : pièces et progrès récents peuvent être perdus. Nouvel essai à la prochaine sauvegarde.",
    "Speichern fehlgeschlagen: neue Münzen und Fortschritt gehen evtl. verloren. Neuer Versuch beim nächsten Speichern.",
    "Η αποθήκευση απέτυχε: νέα νομίσματα και πρόοδος ίσως χαθούν. Νέα προσπάθεια στην επόμενη αποθήκευση.",
    "Salvataggio non riuscito: nuove monete e progressi potrebbero perdersi. Riprova al prossimo salvataggio.",
    "Seebu dekimasen deshita: atarashii koin to shinkou ga kieru kamo. Tsugi no seebu de mata tameshimasu.",
    "Jeojang-e silpaehaesseoyo: sae koin-gwa jinhaeng-i sarajil su isseoyo. Daeum jeojang ttae dasi sidohaeyo.",
    "Permainan tidak dapat disimpan: syiling dan kemajuan baharu mungkin hilang. Cuba lagi pada simpanan seterusnya.",
    "Nie udało się zapisać gry: nowe monety i postęp mogą przepaść. Kolejna próba przy następnym zapisie.",
    "Não foi possível salvar o jogo: moedas e progresso novos podem se perder. Nova tentativa no próximo salvamento.",
    "Не удалось сохранить игру: новые монеты и прогресс могут пропасть. Новая попытка при следующем сохранении.",
    "No se pudo guardar la partida: las monedas y el progreso nuevos pueden perderse. Se reintenta al próximo guardado.",
    "Spelet kunde inte sparas: nya mynt och framsteg kan gå förlorade. Nytt försök vid nästa sparning.",
    "Oyun kaydedilemedi: yeni jetonlar ve ilerleme kaybolabilir. Bir sonraki kayıtta yeniden denenecek.",
    "Không lưu được trò chơi: xu và tiến trình mới có thể bị mất. Sẽ thử lại ở lần lưu sau."};
// Has no closing dots, unlike kLoading, so a suffix such as a level number can follow it directly.
const Texts kLoadingLevel = {"Loading the level", "جارٍ تحميل المستوى", "Indlæser banen", "Chargement du niveau",
                             "Level wird geladen", "Φόρτωση επιπέδου", "Caricamento del livello", "Reberu o yomikomi chuu",
                             "Reobel bulleooneun jung", "Memuatkan tahap", "Wczytywanie poziomu", "Carregando o nível",
                             "Загрузка уровня", "Cargando el nivel", "Läser in nivån", "Seviye yükleniyor", "Đang tải màn"};
// Tells the player to check the connection and try again, so the place that shows it has to offer
// a way to retry.
const Texts kLoadFailed = {
    "The level could not be loaded. Check the connection and retry.", "تعذر تحميل المستوى. تحقق من الاتصال وأعد المحاولة.",
    "Banen kunne ikke indlæses. Tjek forbindelsen og prøv igen.", "Le niveau n'a pas pu être chargé. Vérifiez la connexion et réessayez.",
    "Das Level ließ sich nicht laden. Prüfe die Verbindung und versuche es erneut.",
    "Το επίπεδο δεν φορτώθηκε. Έλεγξε τη σύνδεση και ξαναδοκίμασε.",
    "Impossibile caricare il livello. Controlla la connessione e riprova.",
    "Reberu o yomikomenakatta. Setsuzoku o kakunin shite saishikou shite kudasai.",
    "Reobel-eul bulleol su eopseoyo. Yeongyeol-eul hwagin-hago dasi sidohaseyo.",
    "Tahap tidak dapat dimuatkan. Semak sambungan dan cuba lagi.",
    "Nie udało się wczytać poziomu. Sprawdź połączenie i spróbuj ponownie.",
    "Não foi possível carregar o nível. Verifique a conexão e tente de novo.",
    "Не удалось загрузить уровень. Проверьте соединение и повторите.",
    "No se pudo cargar el nivel. Comprueba la conexión y reintenta.",
    "Nivån kunde inte läsas in. Kontrollera anslutningen och försök igen.",
    "Seviye yüklenemedi. Bağlantıyı kontrol edip tekrar dene.",
    "Không tải được màn chơi. Kiểm tra kết nối và thử lại."};

// The earn-coins panel and the pause popup.
const Texts kDailyGift = {"Daily gift", "هدية يومية", "Daglig gave", "Cadeau du jour", "Tagesgeschenk",
                          "Καθημερινό δώρο", "Regalo del giorno", "Mainichi no purezento", "Maeil seonmul",
                          "Hadiah harian", "Codzienny prezent", "Presente diário", "Ежедневный подарок",
                          "Regalo diario", "Daglig gåva", "Günlük hediye", "Quà hằng ngày"};
// Promises a return on the next day, not after a count of hours, so it fits only a wait that ends
// when the date changes.
const Texts kComeBackTomorrow = {"Come back tomorrow", "عد غدًا", "Kom igen i morgen", "Revenez demain",
                                 "Komm morgen wieder", "Έλα ξανά αύριο", "Torna domani", "Mata ashita",
                                 "Naeil dasi oseyo", "Datang esok", "Wróć jutro", "Volte amanhã", "Приходи завтра",
                                 "Vuelve mañana", "Kom tillbaka i morgon", "Yarın gel", "Mai quay lại"};
// The reward of 25 is typed into each entry. Greek and Russian drop the word for coins and show
// only "+25", so the sign and the number have to stay for the offer to make sense there.
const Texts kShareOffer = {"Share: +25 coins", "شارك: +25 عملة", "Del: +25 mønter", "Partager : +25 pièces",
                           "Teilen: +25 Münzen", "Κοινοποίηση: +25", "Condividi: +25 monete", "Shea: +25 koin",
                           "Gongyu: +25 koin", "Kongsi: +25 syiling", "Udostępnij: +25 monet",
                           "Compartilhar: +25 moedas", "Поделиться: +25", "Compartir: +25 monedas", "Dela: +25 mynt",
                           "Paylaş: +25 jeton", "Chia sẻ: +25 xu"};
// Ten of the languages, from Greek to Vietnamese, only say thanks and leave out "shared". The
// other seven state that sharing took place, so the text belongs after the act and not before it.
const Texts kSharedThanks = {"Shared: thank you", "تمت المشاركة: شكرًا", "Delt: tak", "Partagé : merci",
                             "Geteilt: danke", "Ευχαριστούμε", "Condiviso: grazie", "Arigatou", "Gamsahamnida",
                             "Terima kasih", "Dziękujemy", "Obrigado", "Спасибо", "Compartido: gracias", "Tack",
                             "Teşekkürler", "Cảm ơn"};
const Texts kInviteFriends = {"Invite friends", "ادعُ أصدقاءك", "Inviter venner", "Inviter des amis", "Freunde einladen",
                              "Κάλεσε φίλους", "Invita amici", "Tomodachi o shoutai", "Chingu chodae", "Jemput rakan",
                              "Zaproś znajomych", "Convidar amigos", "Пригласить друзей", "Invitar amigos",
                              "Bjud in vänner", "Arkadaş davet et", "Mời bạn bè"};
const Texts kInvited = {"Invited", "تمت الدعوة", "Inviteret", "Invités", "Eingeladen", "Στάλθηκε", "Invitati",
                        "Shoutai zumi", "Chodae wanryo", "Dijemput", "Zaproszono", "Convidados", "Приглашены",
                        "Invitados", "Inbjudna", "Davet edildi", "Đã mời"};
// Still an invitation to act, in contrast to kShared, which reports a finished act. Mixing them up
// would make a live button look done or a finished one look live.
const Texts kShareAgain = {"Share again", "شارك مجددًا", "Del igen", "Partager encore", "Erneut teilen",
                           "Κοινοποίησε ξανά", "Condividi ancora", "Mou ichido shea", "Dasi gongyu", "Kongsi lagi",
                           "Udostępnij znowu", "Compartilhar de novo", "Поделиться снова", "Compartir otra vez",
                           "Dela igen", "Tekrar paylaş", "Chia sẻ lại"};
// Russian has "Готово", "done", in place of a form of "share"; it still reads as a result, which
// is what counts here.
const Texts kShared = {"Shared", "تمت المشاركة", "Delt", "Partagé", "Geteilt", "Κοινοποιήθηκε", "Condiviso",
                       "Shea zumi", "Gongyu wanryo", "Dikongsi", "Udostępniono", "Compartilhado", "Готово",
                       "Compartido", "Delat", "Paylaşıldı", "Đã chia sẻ"};
const Texts kShare = {"Share", "شارك", "Del", "Partager", "Teilen", "Κοινοποίηση", "Condividi", "Shea", "Gongyu",
                      "Kongsi", "Udostępnij", "Compartilhar", "Поделиться", "Compartir", "Dela", "Paylaş", "Chia sẻ"};
const Texts kInvite = {"Invite", "ادعُ", "Inviter", "Inviter", "Einladen", "Πρόσκληση", "Invita", "Shoutai", "Chodae",
                       "Jemput", "Zaproś", "Convidar", "Пригласить", "Invitar", "Bjud in", "Davet et", "Mời"};
// The reward of 10 stands inside each phrase, so it has to be changed in all the translations when
// the amount paid for a video changes.
const Texts kWatchVideo = {"Watch a video: +10 coins", "شاهد فيديو: +10 عملات", "Se en video: +10 mønter",
                           "Regarder une vidéo : +10 pièces", "Video ansehen: +10 Münzen", "Δες βίντεο: +10 νομίσματα",
                           "Guarda un video: +10 monete", "Douga o miru: +10 koin", "Dongyeongsang bogi: +10 koin",
                           "Tonton video: +10 syiling", "Obejrzyj film: +10 monet", "Assistir vídeo: +10 moedas",
                           "Смотреть видео: +10 монет", "Ver un vídeo: +10 monedas", "Titta på en video: +10 mynt",
                           "Video izle: +10 jeton", "Xem video: +10 xu"};
const Texts kPromoCode = {"Get a promo code", "احصل على رمز ترويجي", "Få en kampagnekode", "Obtenir un code promo",
                          "Aktionscode holen", "Πάρε κωδικό προσφοράς", "Ottieni un codice promo", "Puromo koodo o morau",
                          "Peuromo kodeu batgi", "Dapatkan kod promo", "Zdobądź kod promocyjny", "Obter código promocional",
                          "Получить промокод", "Obtener un código", "Hämta en kampanjkod", "Promosyon kodu al",
                          "Nhận mã khuyến mãi"};
// Neither this caption nor the next two name a network, so the page behind one of them can change
// without a new translation.
const Texts kOurPage = {"Our page", "صفحتنا", "Vores side", "Notre page", "Unsere Seite", "Η σελίδα μας", "La nostra pagina",
                        "Peeji", "Peiji", "Halaman kami", "Nasza strona", "Nossa página", "Наша страница",
                        "Nuestra página", "Vår sida", "Sayfamız", "Trang của chúng tôi"};
const Texts kFollowUs = {"Follow us", "تابعنا", "Følg os", "Suivez-nous", "Folge uns", "Ακολούθησέ μας", "Seguici",
                         "Forou shite", "Paelloeu", "Ikuti kami", "Obserwuj nas", "Siga-nos", "Подпишись", "Síguenos",
                         "Följ oss", "Bizi takip et", "Theo dõi"};
const Texts kOurPhotos = {"Our photos", "صورنا", "Vores fotos", "Nos photos", "Unsere Fotos", "Οι φωτογραφίες μας",
                          "Le nostre foto", "Shashin", "Sajin", "Foto kami", "Nasze zdjęcia", "Nossas fotos",
                          "Наши фото", "Nuestras fotos", "Våra foton", "Fotoğraflarımız", "Ảnh của chúng tôi"};
// Danish and German share the entry "Pause". Equal texts are fine, since each language still has
// its own labelled frame.
const Texts kPaused = {"Paused", "متوقف مؤقتًا", "Pause", "En pause", "Pause", "Παύση", "In pausa", "Ichiji teishi",
                       "Ilsi jeongji", "Dijeda", "Pauza", "Pausado", "Пауза", "En pausa", "Pausat", "Duraklatıldı",
                       "Tạm dừng"};

const Texts kFirstGame = {"16 Rooms: play", "16 غرفة: العب", "16 rum: spil", "16 pièces : jouer", "16 Räume: spielen",
                          "16 δωμάτια: παίξε", "16 stanze: gioca", "16 heya: asobu", "16 bang: peullei",
                          "16 bilik: main", "16 pokoi: graj", "16 salas: jogar", "16 комнат: играть",
                          "16 salas: jugar", "16 rum: spela", "16 oda: oyna", "16 phòng: chơi"};
// The title is translated and its name is respelled or inflected, as with the Swedish genitive or
// the Japanese spelling. It therefore can't be put together from one fixed name and a translated
// noun.
const Texts kSecondGame = {"Tamsel Manor", "قصر تامسل", "Tamsel Herregård", "Manoir Tamsel", "Gut Tamsel",
                           "Έπαυλη Τάμσελ", "Maniero Tamsel", "Tamuseru yakata", "Tamsel jeotaek", "Manor Tamsel",
                           "Dwór Tamsel", "Solar Tamsel", "Усадьба Тамсел", "Mansión Tamsel", "Tamsels herrgård",
                           "Tamsel Konağı", "Dinh thự Tamsel"};
// Word order differs too: French and Italian put the noun before the name, while German joins the
// two with a hyphen.
const Texts kThirdGame = {"Porrick Tower", "برج بوريك", "Porrick Tårn", "Tour Porrick", "Porrick-Turm", "Πύργος Πόρικ",
                          "Torre Porrick", "Porikku tawaa", "Porik tap", "Menara Porrick", "Wieża Porrick",
                          "Torre Porrick", "Башня Поррик", "Torre Porrick", "Porricks torn", "Porrick Kulesi",
                          "Tháp Porrick"};
const Texts kLocked = {"Locked", "مقفل", "Låst", "Verrouillé", "Gesperrt", "Κλειδωμένο", "Bloccato", "Rokku",
                       "Jamgeum", "Berkunci", "Zablokowane", "Bloqueado", "Закрыто", "Bloqueado", "Låst", "Kilitli",
                       "Đã khóa"};
// The three dots are plain full stops inside each entry, so adding them again with withSuffix
// would double them.
const Texts kLoading = {"Loading...", "جارٍ التحميل...", "Indlæser...", "Chargement...", "Lädt...", "Φόρτωση...",
                        "Caricamento...", "Yomikomi chuu...", "Bulleooneun jung...", "Memuatkan...", "Wczytywanie...",
                        "Carregando...", "Загрузка...", "Cargando...", "Läser in...", "Yükleniyor...", "Đang tải..."};

// Adds the same text to the end of a phrase in each language: with ": 25", kCoins gives "Coins:
// 25", "Münzen: 25" and so on. The suffix is not translated, so it should hold only numbers or
// signs that read alike everywhere. It is joined as it comes, with no space put in between.
Words withSuffix(const Texts& texts, const std::string& suffix) {
    // The slots are filled by index and none is added, so Words has to be at least as long as
    // Texts. The strings are copies, which leaves the shared tables untouched and lets the result
    // outlive the suffix.
    Words out;
    for (std::size_t i = 0; i < texts.size(); ++i) out[i] = std::string(texts[i]) + suffix;
    return out;
}

// Goes through withSuffix so that the copying from table to Words is written once and keeps the
// language order in both cases.
Words wordsOf(const Texts& texts) { return withSuffix(texts, ""); }

}  // namespace art

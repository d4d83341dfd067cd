/*
 * Holds the grid's status texts as one table per status and looks one up by status and language
 * label. The lookup picks the table first and then finds the column by scanning the label list, so
 * a text belongs to its language by position alone. The tables are constants that last as long as
 * the program, which is why callers get references into them and not copies.
 */
#include "levelselect/status_texts.h"

#include <cstddef>

#include "levelselect/constants.h"

namespace levelselect {

namespace {

using Texts = std::array<std::string, kLanguageLabels.size()>;

// Japanese and Korean are written in Latin letters, as everywhere in the game's texts. The
// other languages give the two minutes the selection really waits (kTotalWaitMinutes); the
// English text stays as the selection has always written it.
const Texts kLoadGame = {kLoadGameText,
                         "جارٍ تحميل اللعبة",
                         "indlæser spillet",
                         "chargement du jeu",
                         "Spiel wird geladen",
                         "φόρτωση παιχνιδιού",
                         "caricamento del gioco",
                         "geemu o yomikomi chuu",
                         "geim bulleooneun jung",
                         "memuatkan permainan",
                         "wczytywanie gry",
                         "carregando o jogo",
                         "загрузка игры",
                         "cargando el juego",
                         "läser in spelet",
                         "oyun yükleniyor",
                         "đang tải trò chơi"};

// The order must be that of kLanguageLabels. The array type limits only the number of entries from
// above: with one text left out the code still compiles, the languages after the gap show their
// neighbour's text and the last entry is an empty string.
const Texts kWait = {kWaitText,
                     "انتظر دقيقتين بعد إنهاء المستوى السابق لتدخل هنا",
                     "vent 2 minutter efter den forrige bane for at komme ind her",
                     "attendez 2 minutes après le niveau précédent pour entrer ici",
                     "Bitte 2 Minuten nach dem letzten Level warten, um hier hineinzugehen",
                     "περίμενε 2 λεπτά μετά το προηγούμενο επίπεδο για να μπεις εδώ",
                     "attendi 2 minuti dopo il livello precedente per entrare qui",
                     "mae no reberu no ato 2 fun matte kara haitte kudasai",
                     "ijeon reobel hu 2 bun gidaryeoya deureogal su isseoyo",
                     "sila tunggu 2 minit selepas tahap sebelumnya untuk masuk ke sini",
                     "odczekaj 2 minuty po poprzednim poziomie, aby tu wejść",
                     "espere 2 minutos após o nível anterior para entrar aqui",
                     "подождите 2 минуты после прошлого уровня, чтобы войти сюда",
                     "espera 2 minutos tras el nivel anterior para entrar aquí",
                     "vänta 2 minuter efter förra nivån för att komma in här",
                     "buraya girmek için önceki seviyeden sonra 2 dakika bekleyin",
                     "hãy chờ 2 phút sau màn trước để vào đây"};

// Entry 4 is the German text because "german" stands at index 4 of kLanguageLabels, counting from
// 0.
const Texts kLevelComplete = {kLevelCompleteText,
                              "اكتمل المستوى",
                              "Banen er klaret",
                              "Niveau terminé",
                              "Level geschafft",
                              "Το επίπεδο ολοκληρώθηκε",
                              "Livello completato",
                              "Reberu kuria",
                              "Reobel wanryo",
                              "Tahap selesai",
                              "Poziom ukończony",
                              "Nível concluído",
                              "Уровень пройден",
                              "Nivel completado",
                              "Nivån är klar",
                              "Seviye tamamlandı",
                              "Đã hoàn thành màn"};

// Shown for a failed time request and also for a time reply that is not a number, so the wording
// covers both.
const Texts kInternetRequired = {
    kInternetText,
    "يلزم الاتصال بالإنترنت لجلب البيانات من الخادم: فعّل بيانات الجوال أو Wi-Fi",
    "internet kræves for at hente data fra serveren: slå mobildata eller Wi-Fi til",
    "internet est requis pour obtenir les données du serveur : activez les données mobiles ou le Wi-Fi",
    "Internet nötig, um Daten vom Server zu holen: bitte mobile Daten oder WLAN einschalten",
    "απαιτείται internet για δεδομένα από τον διακομιστή: ενεργοποίησε δεδομένα ή Wi-Fi",
    "serve internet per ricevere i dati dal server: attiva i dati mobili o il Wi-Fi",
    "saabaa no deeta ni wa intaanetto ga hitsuyou: mobairu deeta ka Wi-Fi o on ni",
    "seobeo deiteo-e inteonet-i piryohaeyo: mobail deiteo-na Wi-Fi-reul kyeoseyo",
    "internet diperlukan untuk data daripada pelayan: hidupkan data mudah alih atau Wi-Fi",
    "do pobrania danych z serwera potrzebny jest internet: włącz dane komórkowe lub Wi-Fi",
    "é preciso internet para obter os dados do servidor: ative os dados móveis ou o Wi-Fi",
    "нужен интернет, чтобы получить данные с сервера: включите мобильные данные или Wi-Fi",
    "se necesita internet para obtener datos del servidor: activa los datos móviles o el Wi-Fi",
    "internet krävs för att hämta data från servern: slå på mobildata eller wifi",
    "sunucudan veri almak için internet gerekli: mobil veriyi veya Wi-Fi'ı açın",
    "cần internet để lấy dữ liệu từ máy chủ: hãy bật dữ liệu di động hoặc Wi-Fi"};

// Without a default case a compiler can warn when a new Status has no table here.
const Texts& tableOf(Status status) {
    switch (status) {
        case Status::LoadGame: return kLoadGame;
        case Status::Wait: return kWait;
        case Status::LevelComplete: return kLevelComplete;
        case Status::InternetRequired: return kInternetRequired;
    }
    // Reached only by a value outside the enumerators; the function still has to return a table
    // then.
    return kLoadGame;
}

}  // namespace

// The label is compared exactly, with no folding of case: "greek" finds the Greek text, "Greek"
// falls back to English. The reference points into a constant table and may be kept.
const std::string& statusText(Status status, std::string_view language) {
    const Texts& texts = tableOf(status);
    // For "greek" the scan stops at i = 5 and returns the sixth text. Both arrays have the same
    // size by type, so the index fits either.
    for (std::size_t i = 0; i < kLanguageLabels.size(); ++i)
        if (kLanguageLabels[i] == language) return texts[i];
    // Index 0 is the fallback, which is English only while "english" stays first in the label
    // list.
    return texts[0];
}

}  // namespace levelselect

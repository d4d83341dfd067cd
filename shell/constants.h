// The shell's fixed values: coin amounts and prices, earn-panel states, the languages, the
// shell file's name and keys, and the addresses and service ids of the app.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace shell {

// ---- coins ---------------------------------------------------------------------------
inline constexpr std::int32_t FB_SHARE_COINS = 25;
inline constexpr std::int32_t TWITTER_SHARE_COINS = 25;
inline constexpr std::int32_t GOOGLE_PLUS_SHARE_COINS = 25;
inline constexpr std::int32_t WATCH_VIDEO_COINS = 10;
inline constexpr std::int32_t REQUIRED_WALKTHROUGH_COINS = 25;
inline constexpr std::int32_t REQUIRED_LEVEL_UNLOCK_COINS = 100;
inline constexpr std::int32_t REQUIRED_SKIP_PUZZLE_COINS = 50;
inline constexpr std::int32_t REQUIRED_GAME_UNLOCK_COINS = 500;
inline constexpr std::int32_t FIRST_RUN_COINS = 50;
// The most a balance holds (seven digits fit every coin text); a gain past it stops there
// and a stored balance is read within 0 and it.
inline constexpr std::int32_t MAX_COINS = 9'999'999;

// States of the earn-coins panel: where it was opened from.
inline constexpr std::int32_t JUST_EARN_COINS = 0;
inline constexpr std::int32_t LEVEL_ENTRY_EARN_COINS = 2;
inline constexpr std::int32_t ENABLE_WALKTHROUGH_COINS = 5;

// ---- time ----------------------------------------------------------------------------
// The gift and share period, in minutes (compared as seconds: 86,400).
inline constexpr std::int64_t kTotalWaitMinutes = 24 * 60;
// Server time used for an offline gift opening when none was ever recorded.
inline constexpr std::int64_t kOfflineServerTime = 1505194314;
inline constexpr double kSaveProgressMs = 30000;
inline constexpr double kIdleSeconds = 40;

// ---- languages -----------------------------------------------------------------------
// Index 0 names no language; 1..17 are the frame labels of every language clip.
inline constexpr int kLanguageCount = 17;
inline const std::array<std::string, kLanguageCount + 1>& languageLabels() {
    static const std::array<std::string, kLanguageCount + 1> labels = {
        "",        "english", "arabic", "danish",     "french",  "german",  "greek",
        "italian", "japanese", "korean", "malay",     "polish",  "portuguese",
        "russian", "spanish",  "swedish", "turkish",  "vietnamese"};
    return labels;
}
inline constexpr const char* kDefaultLanguage = "english";

// ---- the shell file ------------------------------------------------------------------
inline constexpr const char* kShellFile = "16newQuarvel.conf";
inline constexpr int kWalkthroughFlags = 60;  // flags kept; the levels use 1..16
inline constexpr int kLevels = 16;
namespace keys {
inline constexpr const char* tcoin = "tcoin";
inline constexpr const char* isCoinAdded = "isCoinAdded";
inline constexpr const char* data = "data";
inline constexpr const char* numLastGiftOpenTime = "numLastGiftOpenTime";
inline constexpr const char* isGiftBoxAvaiable = "isGiftBoxAvaiable";
inline constexpr const char* isFacebookAvaiable = "isFacebookAvaiable";
inline constexpr const char* lastFbShare = "lastFbShare";
inline constexpr const char* lastFbInvite = "lastFbInvite";
inline constexpr const char* isTwitterAvaiable = "isTwitterAvaiable";
inline constexpr const char* isKestrinCompleted = "isKestrinCompleted";
inline constexpr const char* isTamselCompleted = "isTamselCompleted";
inline constexpr const char* isTamselOpened = "isTamselOpened";
inline constexpr const char* isPorrickOpened = "isPorrickOpened";
inline std::string walkthrough(int level) { return "isWalkthroughEnabled_level_id_" + std::to_string(level); }
}  // namespace keys

// ---- addresses -----------------------------------------------------------------------
// The app's page in the store (share link, update notice, rating).
inline constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/details?id=air.com.quarvel.escape16";
// The maker's pages.
inline constexpr const char* kPromotionUrl = "https://www.quarvelgames.com/promo/";
inline constexpr const char* kSocialPageUrl = "https://www.facebook.com/quarvelgames";
inline constexpr const char* kMicroblogPageUrl = "https://twitter.com/quarvelgames";
inline constexpr const char* kThirdSocialPageUrl = "https://www.instagram.com/quarvelgames";
// The walkthrough page of level N: this prefix, N, this suffix.
inline constexpr const char* kWalkthroughUrlPrefix = "https://www.quarvelgames.com/walkthrough/16-new-escape-level-";
inline constexpr const char* kWalkthroughUrlSuffix = "/";
// Below the server's base address.
inline constexpr const char* kSharePicturePath = "/android/Quarvel16/1.jpg";

// ---- share dialog and rating prompt --------------------------------------------------
inline constexpr const char* kShareTitle = "16 Free New Quarvel";
inline constexpr const char* kShareText = "I Like this Game";
inline constexpr const char* kSharePermission = "public_profile";
inline constexpr const char* kRateTitle = "Rate This App";
inline constexpr const char* kRateMessage = "If you like this app, Please rate it 5 stars!";
inline constexpr const char* kReviewTitle = "Write your suggestion";
inline constexpr const char* kReviewMessage = "Please Rate and Write Review To know your Feedback!";

// ---- service ids (settings: the environment may replace them, see serviceIds()) -----
inline constexpr const char* kBannerUnitId = "ca-app-pub-4716240388011639/5310735962";
inline constexpr const char* kInterstitialUnitId = "ca-app-pub-4716240388011639/6787469168";
inline constexpr const char* kRewardedVideoUnitId = "ca-app-pub-4716240388011639/8264202367";
inline constexpr const char* kPushAppId = "5c1f8a3e-7d42-4b9e-a0c6-2e8f41d93b75";
inline constexpr const char* kPushSenderNumber = "416093725804";
inline constexpr const char* kSocialAppId = "1874302659187420";

}  // namespace shell

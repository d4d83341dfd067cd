// The texts of the main movie that follow the player's language: one frame per language,
// labelled with the language's name, in the order of the language list. A clip of class
// "LanguageText" or "LanguageCaption" moves to the current language when it first appears.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "art/lib/builder.h"
#include "art/lib/draw/look.h"

namespace art {

using Texts = std::array<const char*, 17>;  // by language number 1..17
using Words = std::array<std::string, 17>;   // the same, made up at build time

extern const std::array<const char*, 17> kLanguages;
extern const Texts kEarnCoins, kHome, kCoins, kClose;
// The titles of the paying panels.
extern const Texts kWalkthrough, kSkipPuzzle, kUnlockLevel, kUnlockGame;

// The messages, buttons and notices of the panels.
extern const Texts kWalkthroughOffer, kWalkthroughShort, kSkipOffer, kSkipShort, kUnlockLevelOffer,
    kUnlockLevelShort, kUnlockGameOffer, kUnlockGameShort;
extern const Texts kOpen, kSkip, kUnlock, kUnlockNow, kWaiting, kReconnect, kStore, kLater, kRetry;
extern const Texts kAbout, kGiftTip, kNoBrowser, kSaveFailed, kLoadingLevel, kLoadFailed;
extern const Texts kDailyGift, kComeBackTomorrow, kShareOffer, kSharedThanks, kInviteFriends, kInvited, kShareAgain,
    kShared, kShare, kInvite, kWatchVideo, kPromoCode, kOurPage, kFollowUs, kOurPhotos, kPaused;
// The menu's game tiles and the locks of the tiles and of the grid's icons.
extern const Texts kFirstGame, kSecondGame, kThirdGame, kLocked, kLoading;

// Every language's text with the same ending (a price: "Unlock (100)").
Words withSuffix(const Texts& texts, const std::string& suffix);
Words wordsOf(const Texts& texts);

// A text clip with one frame per language; every text fits the box (on one line, or wrapped
// over several when wrap is set).
std::string languageClip(MovieBuilder& mb, const std::string& id, const Texts& texts, double w, double h,
                         double size, const std::string& className = "", std::uint32_t color = 0x1e1e24,
                         bool wrap = false);
std::string languageClip(MovieBuilder& mb, const std::string& id, const Words& texts, double w, double h,
                         double size, const std::string& className = "", std::uint32_t color = 0x1e1e24,
                         bool wrap = false);
// A button whose words follow the language: a pill with a caption clip that takes no press.
std::string languageButton(MovieBuilder& mb, const std::string& id, const Texts& words, double w, double h,
                           const draw::Palette& palette);
std::string languageButton(MovieBuilder& mb, const std::string& id, const Words& words, double w, double h,
                           const draw::Palette& palette);
// The buttons' look in the menu and its panels.
const draw::Palette& menuButtons();

}  // namespace art

// The level selection's fixed values: the progress file and its keys, the texts it shows,
// the waiting time and where the pause popup sits over a level.
#pragma once

#include <string>

namespace levelselect {

inline constexpr int kLevels = 16;
// Levels 1 and 2 ship with the app; the others are downloaded.
inline constexpr int kPackagedLevels = 2;
// The linkage name of the level selection's clip.
inline constexpr const char* kClassName = "kestrin_35";

// Whether n names a level (1 ... 16).
inline constexpr bool isLevel(int n) { return n >= 1 && n <= kLevels; }

// ---- the progress file -------------------------------------------------------------------
inline constexpr const char* kProgressFile = "KS1_4981sdsds.conf";
namespace keys {
inline constexpr const char* data = "data";
inline constexpr const char* numLevelPlaying = "numLevelPlaying";
inline constexpr const char* numLevelCompleted = "numLevelCompleted";
inline constexpr const char* endTime = "endTime";
inline constexpr const char* isAllWaitingTimeRemoved = "isAllWaitingTimeRemoved";
inline std::string waitingRemoved(int level) { return "isWaitingTimeRemove_level_" + std::to_string(level); }
inline std::string alreadyEntered(int level) { return "isAllreadyEnter_level_" + std::to_string(level); }
}  // namespace keys

// ---- waiting time --------------------------------------------------------------------------
// Minutes after a completion before the next level opens.
inline constexpr int kTotalWaitMinutes = 2;

// ---- texts -----------------------------------------------------------------------------------
inline constexpr const char* kLoadGameText = "load game";
inline constexpr const char* kWaitText =
    "please wait 1 minute from previous level completed time to entire game here";
inline constexpr const char* kLevelCompleteText = "levelComplete";
inline constexpr const char* kInternetText =
    "internet required to retrive data from server so please enable mobile data or Wifi";

// ---- the shown level -----------------------------------------------------------------------
inline constexpr double kPopupX = 395.35;
inline constexpr double kPopupY = 246.85;
// The labels the selection drives and the room engine needs in a level's art clip; each
// level adds the labels it goes to itself (engine::RunningLevel::labelsGoneTo).
inline constexpr const char* kRequiredLabels[] = {"add", "start", "inst", "game", "main1", "cong"};
// A level's movie names itself "Escape" + N and shows its symbol "Escape" + N + ".timeline".
inline std::string movieName(int level) { return "Escape" + std::to_string(level); }
inline constexpr const char* kMainSymbolSuffix = ".timeline";

// ---- the loading panel -------------------------------------------------------------------
// The packaged bar plays from this frame; the load starts when it reaches its frame 41.
inline constexpr int kPackagedBarFirstFrame = 2;
inline constexpr int kPackagedBarLoadFrame = 41;
// A download of unknown size creeps toward (never reaching) the full bar: half of it at
// this many bytes.
inline constexpr double kUnknownSizeHalfBytes = 256 * 1024;

}  // namespace levelselect

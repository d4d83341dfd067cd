// Readings of stored values and replies that the level selection must not trust: the
// progress file's counters, the server's time and a download's progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/storage/amf3.h"

namespace levelselect {

// "numLevelCompleted" as a count of levels, 0 ... 16. Absent, not a number, or outside the
// range of levels: 0, as if nothing were completed (a bad value never counts as a finish).
int storedCompleted(const amf3::Value& v);
// "numLevelPlaying" as a level, 1 ... 16; anything else: 1.
int storedPlaying(const amf3::Value& v);
// "endTime" in whole server seconds (the fraction dropped); absent or not a finite number: 0.
std::int64_t storedSeconds(const amf3::Value& v);
// A stored flag: true only for the Boolean true.
bool storedFlag(const amf3::Value& v);

// The reply of the time endpoint: decimal seconds, white space around allowed. Empty when
// the body is not a finite number.
std::optional<double> serverSeconds(const std::string& body);

// What the download bar shows for bytes loaded of total. A known size gives the percentage
// to the nearest integer (halves up), kept within 1 ... 100. An unknown size (total 0)
// creeps from 1 toward 99 and never claims the end, which only completion shows.
int downloadPercent(double loaded, double total);
// The text beside the bar: "p%" for a known size, the kilobytes so far for an unknown one.
std::string downloadText(double loaded, double total);

}  // namespace levelselect

// The level's store object and its file: reset, restore, save, and the state flags that are
// mirrored into the store in one step.
#include "engine/escape_engine.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "platform/storage/stored_value.h"

namespace engine {

int StackCounter::slotNumber() const {
    int n = 0;
    auto [p, ec] = std::from_chars(slot.data(), slot.data() + slot.size(), n);
    if (ec != std::errc() || p != slot.data() + slot.size()) return 0;
    return n >= 1 && n <= EscapeEngine::kSlots ? n : 0;
}

std::optional<int> StackCounter::wholeCount(const amf3::Value& v) const {
    std::optional<int> n;
    if (v.isString()) {
        const std::string& text = v.asString();
        int whole = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (!text.empty() && ec == std::errc() && p == text.data() + text.size()) n = whole;
    } else if (auto whole = rt::storedWhole<int>(v); whole && *whole == v.asNumber()) {
        n = whole;
    }
    if (!n || *n < 0 || (most > 0 && *n > most)) return std::nullopt;
    return n;
}

namespace {

// The play clock counts seconds of one game; a stored clock past a day of play is held there.
constexpr std::int32_t kDayOfPlaySeconds = 24 * 60 * 60;

// Seconds as stored: a whole number of the counter's type, within a day of play; anything
// else is 0, the clock of a fresh start.
std::int32_t storedSeconds(const amf3::Value& v) {
    return std::clamp(rt::storedWhole<std::int32_t>(v).value_or(0), 0, kDayOfPlaySeconds);
}

}  // namespace

void EscapeEngine::initshare() {
    sharedobj = amf3::makeObject();
    resets();
    rt::Storage* files = storage();
    if (!files) return;
    auto read = files->read(fileName());
    if (read.state != rt::Storage::ReadResult::Ok) {
        if (read.state == rt::Storage::ReadResult::Corrupt)
            rt::trace::line("level " + std::to_string(levelNumber_) + ": level file unreadable, starting fresh: " +
                            read.error);
        return;
    }
    sharedobj = read.data ? read.data : amf3::makeObject();
    if (saved()) sharedfun();
}

void EscapeEngine::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    timeCount = 0;
    currentlabel = "main1";
    if (gameMc) gameMc->setField(fields::sount, false);
    for (auto& [name, value] : flags_) value = false;
    for (auto& name : stateFlags) flags_[name] = false;
    if (stack) {
        stack->count = 0;
        stack->slot.clear();
    }
    // A half-entered pad of the game before must not count in the new one.
    for (auto& [_, progress] : padProgress_) progress.clear();
    resetLevel();
}

void EscapeEngine::sharedfun() {
    std::string label = sharedobj->value("labelname").asString();
    currentlabel = isResumeView(label) ? label : "main1";
    timeCount = storedSeconds(sharedobj->value("timeCount"));
    for (auto& name : stateFlags) flags_[name] = false;
    for (auto& [name, value] : flags_) value = rt::storedBool(sharedobj->value(name));
    if (stack) {
        // The count goes back to the file as text; one that makes no sense is counted again
        // from the arrivals' flags. A game without a count and without arrivals keeps none.
        const amf3::Value& kept = sharedobj->value(stack->countKey);
        std::optional<int> n = stack->wholeCount(kept);
        if (!stack->arrivals.empty()) {
            int counted = static_cast<int>(std::count_if(stack->arrivals.begin(), stack->arrivals.end(),
                                                         [this](const std::string& f) { return flag(f); }));
            if (!n || (stack->countFollowsFlags && (*n != counted || !kept.isString()))) n = counted;
        }
        stack->count = n.value_or(0);
        if (n && (*n > 0 || !kept.isNullish())) store(stack->countKey, std::to_string(*n));
        stack->slot = sharedobj->value(stack->slotKey).asString();
    }
    restoreLevel();
}

void EscapeEngine::saveData() { save(); }

bool EscapeEngine::save() {
    rt::Storage* files = storage();
    if (!files) {
        lastSaveError_ = "no storage";
    } else {
        try {
            if (files->write(fileName(), sharedobj)) {
                lastSaveError_.clear();
                return true;
            }
            lastSaveError_ = files->lastError();
        } catch (const std::exception& e) {
            lastSaveError_ = e.what();
        }
    }
    rt::trace::line("level " + std::to_string(levelNumber_) + ": saving " + fileName() + " failed: " +
                    lastSaveError_);
    return false;
}

void EscapeEngine::clearStore() { sharedobj = amf3::makeObject(); }

bool EscapeEngine::flag(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void EscapeEngine::setFlag(const std::string& name) {
    if (name.empty()) return;
    flags_[name] = true;
    sharedobj->set(name, true);
}

void EscapeEngine::setFlagInMemory(const std::string& name) {
    if (!name.empty()) flags_[name] = true;
}

void EscapeEngine::store(const std::string& key, amf3::Value v) { sharedobj->set(key, std::move(v)); }

const amf3::Value& EscapeEngine::stored(const std::string& key) const { return sharedobj->value(key); }

bool EscapeEngine::saved() const { return sharedobj->value("saved").asString() == "saved"; }

}  // namespace engine

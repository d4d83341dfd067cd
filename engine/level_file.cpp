// The level's store object and its file: reset, restore, save, and the state flags that are
// mirrored into the store in one step.
#include "engine/escape_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"

namespace engine {

int StackCounter::slotNumber() const {
    int n = 0;
    auto [p, ec] = std::from_chars(slot.data(), slot.data() + slot.size(), n);
    if (ec != std::errc() || p != slot.data() + slot.size()) return 0;
    return n >= 1 && n <= EscapeEngine::kSlots ? n : 0;
}

std::optional<int> StackCounter::wholeCount(const amf3::Value& v) const {
    double n = 0;
    if (v.isString()) {
        const std::string& text = v.asString();
        int whole = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
        n = whole;
    } else if (v.isNumber()) {
        n = v.asNumber();
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(n) || n < 0 || n != std::floor(n)) return std::nullopt;
    if (most > 0 ? n > most : n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

namespace {

// Seconds as stored: a whole, non-negative number that fits the counter; anything else 0.
std::int32_t storedSeconds(const amf3::Value& v) {
    double s = v.asNumber();
    if (!std::isfinite(s) || s < 0) return 0;
    if (s > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(s);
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
    for (auto& [name, value] : flags_) value = sharedobj->value(name).asBool(false);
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

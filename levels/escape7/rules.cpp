/*
 * Answers what a drop, a set of flags or a button press leads to, mostly by walking the level's
 * fixed tables in order. Flags arrive through the isSet callback, so nothing is stored here
 * between calls. The sequence entry lives in the caller's pressed string, handed on by reference.
 */
#include "levels/escape7/rules.h"

#include <algorithm>

namespace levels::escape7 {

const DropRow* dropFor(std::string_view view, std::string_view object, int frame, std::string_view label,
                       const IsSet& isSet) {
    for (const auto& row : kDrops) {
        if (row.view != view) continue;
        if (std::find(row.objects.begin(), row.objects.end(), object) == row.objects.end()) continue;
        if (isSet(row.flag)) continue;
        if (!row.needs.empty() && !isSet(row.needs)) continue;
        // The stage tells apart rows that take the same objects: thread i15 dropped on label a3
        // takes the i9_hit row, not the i15_hit one.
        bool onState = row.stage.empty() ? frame == 1 : label == row.stage;
        if (!onState) continue;
        return &row;
    }
    return nullptr;
}

bool allSet(const std::vector<std::string_view>& flags, const IsSet& isSet) {
    return std::all_of(flags.begin(), flags.end(), [&](std::string_view f) { return isSet(f); });
}

std::string_view boardStage(const IsSet& isSet) {
    // The first unset flag ends the walk, whatever is set after it: i7_hit and i6_hit without
    // i9_hit give a3.
    for (const auto& stage : kBoardStages)
        if (stage.passedWith.empty() || !isSet(stage.passedWith)) return stage.label;
    return kBoardStages.back().label;
}

int deviceFrame(const IsSet& isSet, int lastFrame) {
    if (!isSet("i2_hit")) return 1;
    if (!isSet("i3_hit")) return kDeviceAfterScrewdriver;
    if (!isSet(kFirstSwitch)) return kDeviceArmed;
    // A lastFrame below 141 still yields 141.
    return std::max(lastFrame, kDeviceThrown);
}

Press sequencePress(std::string& pressed, std::string_view button, bool clueSeen) {
    switch (engine::pressInOrder(pressed, kSequence, button)) {
        case engine::PressStep::Wrong:
            return Press::Wrong;
        case engine::PressStep::Right:
            return Press::Right;
        case engine::PressStep::Complete:
            return clueSeen ? Press::Opens : Press::CompleteWithoutClue;
    }
    return Press::Wrong;
}

std::string backView(std::string_view recorded) {
    return std::string(recorded.empty() ? kFallbackView : recorded);
}

}  // namespace levels::escape7

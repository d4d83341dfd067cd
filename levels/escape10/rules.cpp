/*
 * Answers questions about a click or a drop from the arguments and the constants of tables.h,
 * keeping no state of its own. Flags are read through the callbacks passed in, and the only things
 * changed are the sequence entry and the Balance that the caller owns. Uses and boards are found
 * by scanning their tables for the first row that fits, so table order is part of the rules. For
 * the balance, dropWeight and takeOff keep the place of each weight and the two totals in step,
 * while the solve test reads the totals alone.
 */
#include "levels/escape10/rules.h"

#include <algorithm>

#include "engine/puzzle_rules.h"

namespace levels::escape10 {

namespace {

// "zoom7" passes when count is at least 7; "zoom", "zoom07", "zoom7A" and "zoom123" all fail. The
// limit of two digits also keeps n from overflowing.
bool isView(std::string_view name, std::string_view prefix, int count) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    auto digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return false;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= count;
}

}  // namespace

Where navigate(std::string_view name) {
    if (name == "downbtn") return {Move::Back, ""};
    if (name == "closeBtn") return {Move::CloseInner, ""};
    if (isView(name, "main", kRooms)) return {Move::ToView, std::string(name)};
    if (name == "bmain1") return {Move::ToView, "main1"};
    if (name == "dmain3") return {Move::ToView, "main3"};
    // Needs its own line: the trailing letter makes isView refuse the name, so the general zoom
    // test below would lead nowhere.
    if (name == "zoom21A") return {Move::ToView, "zoom22"};
    // A name holding "zoom" leads to the view of that name; one the level lacks leads nowhere
    // rather than to a frame that does not exist.
    if (name.find("zoom") != std::string_view::npos && name.front() != 'f' && isView(name, "zoom", kCloseUps))
        return {Move::ToView, std::string(name)};
    return {};
}

std::string_view backViewOf(std::string_view closeUp) {
    if (isView(closeUp, "main", kRooms)) return closeUp == kHub ? "" : kHub;
    if (!isView(closeUp, "zoom", kCloseUps)) return "";
    // isView has already vetted the digits, so stoi cannot throw and the index is in range:
    // "zoom21" reads kBackViews[20].
    int n = std::stoi(std::string(closeUp.substr(4)));
    return kBackViews[n - 1];
}

std::string_view innerViewOf(int picture) {
    for (const auto& e : kExaminable)
        if (e.picture == picture) return e.innerView;
    return "";
}

const UseRow* useFor(std::string_view view, int object, int frame, std::string_view label, const IsSet& isSet) {
    for (const auto& row : kUses) {
        // A row whose flag is set is passed over, so each use fires once and a later row may still
        // take the same object.
        if (row.view != view || row.object != object || isSet(row.flag)) continue;
        if (!row.needs.empty() && !isSet(row.needs)) continue;
        // A row without a stage needs the target on frame 1; one with a stage goes by the label
        // and ignores the frame.
        bool stands = row.stage.empty() ? frame == 1 : label == row.stage;
        if (stands) return &row;
    }
    return nullptr;
}

BoardDrop boardDropFor(std::string_view view, int object, int frame, const IsSet& isSet) {
    for (const auto& board : kBoards) {
        if (board.view != view || frame != 1 || isSet(board.solved)) continue;
        auto it = std::find(board.objects.begin(), board.objects.end(), object);
        if (it == board.objects.end()) continue;
        int slot = 0;
        if (!board.fixedSlots.empty()) {
            // Fixed slots count from 1, so slot 2 is checked in slotFlags[1]. If it is already
            // filled, slot stays 0 and the drop is refused.
            int fixed = board.fixedSlots[it - board.objects.begin()];
            if (!isSet(board.slotFlags[fixed - 1])) slot = fixed;
        } else {
            // Without fixed slots the piece goes to the lowest empty one: with only the first flag
            // set, slot 2.
            for (size_t k = 0; k < board.slotFlags.size() && slot == 0; ++k)
                if (!isSet(board.slotFlags[k])) slot = static_cast<int>(k) + 1;
        }
        if (slot == 0) return {};
        // Judged as if this drop had already been made: with three slots, 1 and 3 filled, a drop
        // into 2 completes the board.
        bool completes = true;
        for (size_t k = 0; k < board.slotFlags.size(); ++k)
            if (static_cast<int>(k) + 1 != slot && !isSet(board.slotFlags[k])) completes = false;
        return {&board, slot, completes};
    }
    return {};
}

std::vector<int> spentContainers(const IsTaken& taken) {
    std::vector<int> out;
    for (const auto& rule : kSpentRules)
        if (std::all_of(rule.emptiedBy.begin(), rule.emptiedBy.end(), taken)) out.push_back(rule.container);
    return out;
}

Press sequencePress(std::string& entry, std::string_view name, bool clueSet) {
    switch (engine::pressInOrder(entry, kSequence, name)) {
        case engine::PressStep::Wrong:
            return Press::Wrong;
        case engine::PressStep::Right:
            return Press::Right;
        case engine::PressStep::Complete:
            return clueSet ? Press::Opens : Press::Right;
    }
    return Press::Wrong;
}

Pan dropWeight(Balance& b, int weight, bool touchesLeft, bool touchesRight) {
    if (weight < 1 || weight > static_cast<int>(kWeights.size())) return Pan::Home;
    if (b.on[weight] != Pan::Home) return b.on[weight];
    int value = kWeights[weight - 1].value;
    if (touchesLeft) {
        b.on[weight] = Pan::Left;
        b.left += value;
    } else if (touchesRight) {
        b.on[weight] = Pan::Right;
        b.right += value;
    }
    return b.on[weight];
}

int takeOff(Balance& b, int image) {
    int n = static_cast<int>(kWeights.size());
    if (image < 1 || image > 2 * n) return 0;
    int weight = image > n ? image - n : image;
    Pan pan = image > n ? Pan::Right : Pan::Left;
    // The weight must lie on the very pan whose image was pressed; otherwise its value would be
    // taken from a total it was never added to. With ten weights, image 14 asks for weight 4 on
    // the right pan.
    if (b.on[weight] != pan) return 0;
    b.on[weight] = Pan::Home;
    (pan == Pan::Left ? b.left : b.right) -= kWeights[weight - 1].value;
    return weight;
}

// Both totals must match exactly; which weights make them up does not matter.
bool balanced(const Balance& b) { return b.left == kLeftTarget && b.right == kRightTarget; }

bool opensNow(const Balance& b, bool alreadySolved) { return !alreadySolved && balanced(b); }

}  // namespace levels::escape10

// Navigation, examining and uses of the first level: the objects examined in an inner view and
// when each is spent, the twenty drop rules and the two sets, and the few points where the
// level's title and finish differ from the engine's.
#include "levels/escape1/escape1.h"

#include "platform/runtime/text_field.h"

namespace levels {

using namespace escape1;

using engine::ClipAction;
using engine::UseRow;
using engine::UseSet;

namespace {

// An examined object: pressed in the bar it opens its inner view; it leaves the bar once
// its flag shows it spent. In the order in which the start of play applies them.
struct Examined {
    int frame;
    std::string innerView;
    std::string spentWhen;
};

const std::vector<Examined>& examinedObjects() {
    static const std::vector<Examined> table = {
        {2, "iner1", "sling_taken"},      {30, "iner2", "ikey_taken"},     {8, "iner3", "puzzlesolved14"},
        {13, "iner4", "puzzlesolved22"},  {15, "iner5", "box_taken"},      {17, "iner6", "puzzlesolved26"},
        {24, "iner7", "puzzlesolved40"},  {11, "iner8", "puzzlesolved18"}, {16, "iner10", "puzzlesolved25"},
        {29, "iner11", "clue_takeni11"},
    };
    return table;
}

std::string objectKey(int frame) { return "i" + std::to_string(frame); }

// A drop of one object on a clip standing on a frame (or on a label when given).
UseRow drop(std::string view, int object, std::string flag, std::string target, int frame, std::string label = "") {
    UseRow row;
    row.view = std::move(view);
    row.objects = {objectKey(object)};
    row.flag = std::move(flag);
    row.target = std::move(target);
    row.state = {frame, std::move(label), ""};
    return row;
}

// The target plays from a frame, or jumps to it and stops.
UseRow& plays(UseRow& row, int from) {
    row.actions = {ClipAction{"", from, "", true}};
    return row;
}
UseRow& jumps(UseRow& row, int to) {
    row.actions = {ClipAction{"", to, "", false}};
    return row;
}
// The target plays on from where it stands.
UseRow& playsOn(UseRow& row) {
    row.actions = {ClipAction{"", row.state.frame, row.state.label, true}};
    return row;
}
// A child of the target (a socket of a set) plays from frame 2.
UseRow& socket(UseRow& row, std::string child, std::string set) {
    row.actions = {ClipAction{std::move(child), 2, "", true}};
    row.set = std::move(set);
    return row;
}

}  // namespace

void Escape1::fillUses() {
    for (auto& e : examinedObjects()) {
        examinable[objectKey(e.frame)] = e.innerView;
        spentAtStart.push_back({e.spentWhen, {e.frame}});
    }

    auto add = [this](UseRow row) { uses.push_back(std::move(row)); };
    UseRow r;
    add(jumps(r = drop("zoom2", 1, "dwood_hit", "mc2", 1), 20));
    add(playsOn(r = drop("zoom2", 28, "key_hit2", "mc2", 20)));
    r = drop("main1", 27, "sling_hit", "mc6", 1);
    r.inputOff = false;
    add(jumps(r, 2));
    add(plays(r = drop("main1", 4, "stone_hit6", "mc6", 2), 3));
    add(plays(r = drop("zoom8", 6, "stone_hit8", "mc8", 1), 2));
    add(plays(r = drop("zoom15", 9, "lever_hit15", "mc15", 1), 2));
    add(plays(r = drop("zoom17", 10, "magnet_hit", "mc17", 1), 2));
    add(plays(r = drop("zoom19", 12, "brow_hit", "mc19", 1), 2));
    add(plays(r = drop("zoom27", 18, "cupbkey_hit", "mc27", 1, "s1"), 2));
    add(plays(r = drop("zoom28", 19, "screwdriver_hit", "mc28", 1), 2));
    add(socket(r = drop("zoom38", 26, "star_hit1", "mc38", 1), "st1", "stars"));
    add(socket(r = drop("zoom38", 22, "star_hit2", "mc38", 1), "st2", "stars"));
    add(socket(r = drop("zoom39", 20, "wheel_hit1", "mc39", 1), "w1", "wheels"));
    add(socket(r = drop("zoom39", 21, "wheel_hit2", "mc39", 1), "w2", "wheels"));
    add(socket(r = drop("zoom39", 23, "wheel_hit3", "mc39", 1), "w3", "wheels"));
    add(plays(r = drop("zoom41", 25, "lever_hit41", "mc41", 1), 2));
    r = drop("iner1", 3, "wooden_hit", "mci1", 1, "s1");
    r.hitArea = "vhit";
    add(plays(r, 2));
    add(playsOn(r = drop("iner2", 5, "iron_hit", "mci2", 1, "f1")));
    add(playsOn(r = drop("iner2", 7, "stone_hiti2", "mci2", 1, "f2")));
    add(plays(r = drop("iner5", 14, "knife_hit", "mci5", 1, "s1"), 2));

    // Once the last object of a set is in, the whole clip plays from frame 2 after 500 ms.
    UseSet stars;
    stars.name = "stars";
    stars.flags = {"star_hit1", "star_hit2"};
    stars.target = "mc38";
    UseSet wheels;
    wheels.name = "wheels";
    wheels.flags = {"wheel_hit1", "wheel_hit2", "wheel_hit3"};
    wheels.target = "mc39";
    for (UseSet* s : {&stars, &wheels}) {
        s->playFrom = 2;
        s->delayMs = 500;
        useSets.push_back(*s);
    }
}

// Closing an inner view spends only the object that was examined in it.
void Escape1::onInnerViewClosed() {
    auto* s = strip() ? strip()->clip(lastobj) : nullptr;
    if (!s) return;
    std::string name = s->field("strName").toText();
    for (auto& e : examinedObjects())
        if (objectKey(e.frame) == name && flag(e.spentWhen)) visiblefalse(e.frame);
}

}  // namespace levels

// Level 9's data: its flags, objects, drops and the board they fill, its puzzle clips and
// views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape9/escape9.h"
#include "levels/escape9/rules.h"
#include "levels/escape9/tables.h"
#include "platform/runtime/movie.h"

namespace levels {

using namespace escape9;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::UseRow;
using engine::UseSet;
using engine::ViewRow;

namespace {

std::string pool(int n) { return "puzzlesolved" + std::to_string(n); }
std::string str(std::string_view s) { return std::string(s); }
std::string flagOf(int picture) { return str(kObjectFlags[static_cast<std::size_t>(picture)]); }

// The numbered flags first, then the named ones, in the order a resume reads them.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= kNumberedFlags; ++n) flags.push_back(pool(n));
    for (auto f : kNamedFlags) flags.push_back(str(f));
    return flags;
}

Reward gives(int picture) { return Reward{{}, "mc", picture, flagOf(picture), {}, "", ""}; }

// A one-shot move once a clip shows its end: guarded by its own flag.
engine::ClipStep moveOnce(std::string guard, std::string to) {
    return [guard, to](engine::EscapeEngine& e, rt::MovieClip&) {
        if (e.flag(guard)) return;
        e.setFlag(guard);
        e.show(to);
    };
}

ClipRow lockRow(const DialLock& l) {
    ClipRow p;
    p.clip = str(l.clip);
    p.opens = Opens::Lock;
    p.flag = str(l.flag);
    p.dial.answer = l.answer;
    if (!l.clue.empty()) p.dial.clues = {str(l.clue)};
    p.dial.prefix = str(kDialPrefix);
    if (!l.moveFlag.empty()) p.afterStop = moveOnce(str(l.moveFlag), str(l.moveTo));
    if (l.clip == "statue") p.reward = gives(pictures::blue2);
    if (l.clip == "puzz7") p.reward = gives(pictures::green2);
    return p;
}

ClipRow tapRow(const TapClip& t) {
    ClipRow p;
    p.clip = str(t.clip);
    p.opens = Opens::ClickToOpen;
    p.flag = str(t.flag);
    p.openLabel = str(kTapLabel);
    p.tapSound = "Esc_click";
    if (t.gives) p.reward = gives(t.gives);
    if (t.clip == "puzz5") p.afterStop = moveOnce(pool(7), "zoom6");
    return p;
}

// A result animation: plays once from frame 2 when its cause is set, with input off while it
// plays when asked; its end sets its own flag and offers what it uncovers.
ClipRow resultRow(std::string clip, std::string cause, std::string result, bool inputOff, int picture) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = result;
    p.start = [cause, result, inputOff](engine::EscapeEngine& e, rt::MovieClip& c) {
        c.stop();
        if (e.flag(result)) {
            engine::EscapeEngine::showLast(c);
            return;
        }
        if (!e.flag(cause)) return;
        if (inputOff) e.enablefalse();
        c.gotoAndPlay(2);
    };
    if (picture) p.reward = gives(picture);
    p.reward.sets = {result};
    return p;
}

// The nine buttons: each colour is one chain of slots, the first free slot taking the button.
void addDrops(std::vector<UseRow>& uses) {
    for (const auto& colour : kColourSlots) {
        std::vector<std::string> names;
        for (int picture : colour.buttons) names.push_back("i" + std::to_string(picture));
        for (const auto& slot : colour.slots) {
            UseRow row;
            row.view = "zoom19";
            row.objects = names;
            row.flag = str(slot.flag);
            row.target = "puzz19";
            row.state.frame = 1;
            row.chain = "puzz19" + str(colour.slots.front().clip);
            row.set = "buttons";
            row.actions = {engine::ClipAction{str(slot.clip), 2, "", true}};
            uses.push_back(row);
        }
    }
    UseRow key;
    key.view = "main1";
    key.objects = {"i" + std::to_string(pictures::key)};
    key.flag = str(kKeyUsed);
    key.target = "doorMc";
    key.state.frame = 1;
    uses.push_back(key);
}

}  // namespace

Escape9::Escape9() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    EscapeEngine::viewRows = roomRows();
    for (const auto& row : viewRows()) EscapeEngine::viewRows.push_back(row);
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    examinable["i" + std::to_string(pictures::cluePaper)] = "iner1";
    aliases["bmain1"] = "main1";
    aliases["dmain3"] = "main3";
    aliases["zoom21A"] = "zoom22";
    addDrops(uses);
    UseSet buttons;
    buttons.name = "buttons";
    buttons.prefix = "button_hit";
    buttons.count = kButtonSlots;
    buttons.solvedFlag = "albtn_hit";
    buttons.target = "puzz19";
    buttons.playFrom = 2;
    buttons.delayMs = kBoardMoveOnMs;
    useSets.push_back(buttons);
}

void Escape9::resetLevel() {
    // A fresh game starts with no pair half entered.
    str_.clear();
    count_ = 0;
}

// ---- the puzzle clips ------------------------------------------------------------------------

const std::vector<ClipRow>& Escape9::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        for (const auto& l : kLocks) t.push_back(lockRow(l));
        for (const auto& c : kTapClips) t.push_back(tapRow(c));
        t.push_back(resultRow("puzz6", pool(7), pool(8), true, 0));
        t.push_back(resultRow("mpuzz4", pool(3), pool(5), true, pictures::pink1));

        ClipRow pairs;
        pairs.clip = "puzz3";
        pairs.flag = pool(33);
        pairs.opens = Opens::Own;
        pairs.arm = step(&Escape9::armPairs);
        pairs.reward = gives(pictures::key);
        t.push_back(pairs);

        ClipRow sequence;
        sequence.clip = "puzz16";
        sequence.flag = str(pool(16));
        sequence.opens = Opens::Pad;
        sequence.pad.buttons = kSequenceButtons;
        sequence.pad.answer = str(kSequence);
        sequence.pad.clues = {str(kSequenceClue)};
        sequence.pad.prefix = "n";
        sequence.pad.emptiedWhenArmed = true;
        sequence.pad.solve.delayMs = kSequenceOpenMs;
        sequence.pad.solve.inputOff = true;
        sequence.reward = gives(pictures::blue1);
        t.push_back(sequence);

        ClipRow slide;
        slide.clip = "puzz14";
        slide.start = step(&Escape9::startz32);
        slide.afterStop = step(&Escape9::stopz32);
        slide.reward.door = "main8";  // the solved board's passage
        t.push_back(slide);

        ClipRow colours;
        colours.clip = "puzz19";
        colours.start = step(&Escape9::startpuzz19);
        colours.middle = {{2, "", step(&Escape9::start1puzz19), true}};
        colours.afterStop = step(&Escape9::stoppuzz19);
        t.push_back(colours);

        // The door of main1, shown with a hand: the key plays it; its end carries the player on
        // to main3 once.
        ClipRow door;
        door.clip = "doorMc";
        door.flag = str(kKeyUsed);
        door.afterStart = [](engine::EscapeEngine&, rt::MovieClip& c) { c.setButtonMode(true); };
        door.reward.door = "main3";  // the open door leads through, also on later visits
        door.afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            if (e.flag(str(kDoorMoved))) return;
            e.setFlag(str(kDoorMoved));
            e.later(kDoorMoveMs, &c, [&e] { e.show("main3"); });
        };
        t.push_back(door);

        ClipRow finalDoor;
        finalDoor.clip = "fdoorMc";
        finalDoor.start = step(&Escape9::startfdoorMc);
        finalDoor.afterStop = step(&Escape9::stopfdoorMc);
        t.push_back(finalDoor);
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape9::viewRows() {
    static const std::vector<ViewRow> table = [] {
        std::vector<ViewRow> t = engine::closeUpRows(kCloseUps, kBackViews);
        auto at = [&t](int n) -> ViewRow& { return t[static_cast<std::size_t>(n - 1)]; };
        for (const auto& l : kLocks)
            if (l.view.substr(0, 4) == "zoom") at(std::stoi(str(l.view.substr(4)))).clips = {str(l.clip)};
        for (const auto& c : kTapClips) at(std::stoi(str(c.closeUp.substr(4)))).clips = {str(c.clip)};
        at(1).steps = engine::step(&Escape9::seenZoom1Or17);
        at(17).steps = engine::step(&Escape9::seenZoom1Or17);
        at(3).clips = {"puzz3"};
        at(6).clips = {"puzz6"};
        at(12).clues = {str(kSequenceClue)};
        at(13).clues = {pool(14)};
        at(14).clips = {"puzz14"};
        at(15).clues = {pool(15)};
        at(16).clips = {"puzz16"};
        at(19).clips = {"puzz19"};
        // The clue paper's view; the level opens no other inner view.
        t.push_back(ViewRow{"iner1", "", {}, {}, {"clue_seeni1"}, {}, {}});
        return t;
    }();
    return table;
}

const std::vector<ViewRow>& Escape9::roomRows() {
    static const std::vector<ViewRow> table = {
        {"main1", "", {"puzz2", "doorMc"}, {}, {}, {}, {}},
        {"main2", "", {"mpuzz4", "puzz5", "puzz6", "puzz3"}, {}, {}, {}, {}},
        {"main3", "", {"puzz7", "puzz8"}, {}, {}, {}, {}},
        {"main4", "", {}, {}, {"clue_statue"}, engine::step(&Escape9::bindMain4), {}},
        {"main5", "", {"puzz11"}, {}, {}, {}, {}},
        {"main6", "", {"puzz14"}, {}, {}, {}, {}},
        {"main8", "", {"puzz16"}, {}, {}, {}, {}},
        {"main9", "", {"statue"}, {}, {}, {}, {}},
        {"main11", "", {"fdoorMc", "puzz19"}, {}, {}, engine::step(&Escape9::bindMain11), {}},
    };
    return table;
}

std::vector<engine::LabelEntry> Escape9::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape9::makeSoundPanel() { return std::make_shared<EscapesoundMc9>(); }

// The refused zoom14 still sounds; "downbtn" with no back view recorded (a resume straight
// into zoom33) leads to the first room; the rest is the engine's navigation.
void Escape9::zoomFun(rt::MouseEvent& e) {
    auto* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    bool refused = false;
    clickLeadsTo(name, backFrame, lastFrame, flag(str(kSlideSolved)), &refused);
    if (refused) {
        playsound("Esc_arrowsnd");
        return;
    }
    if (name == "downbtn") backFrame = backView(backFrame);
    navigate(name);
}

}  // namespace levels

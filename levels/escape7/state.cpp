// Level 7's data: its flags, objects, drops and the boards they complete, its puzzle clips
// and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape7/escape7.h"
#include "levels/escape7/rules.h"
#include "levels/escape7/tables.h"
#include "platform/runtime/movie.h"

namespace levels {

using namespace escape7;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::solvedPool;
using engine::UseRow;
using engine::UseSet;
using engine::ViewRow;

namespace {

std::string taken(int picture) { return "obj" + std::to_string(picture) + "_taken"; }
std::string child(int picture) { return "obj" + std::to_string(picture); }
std::string str(std::string_view s) { return std::string(s); }

// The four families, whole, as they are reset and restored; the members never set stay
// false and never reach the file.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= 71; ++n) flags.push_back(solvedPool(n));
    for (int n : {1, 3, 4, 6, 5, 8}) flags.push_back("i" + std::to_string(n) + "_hit");
    for (int k = 1; k <= 4; ++k) flags.push_back("symbol_hit" + std::to_string(k));
    for (int n = 1; n <= 40; ++n) flags.push_back(taken(n));
    for (int n : {2, 16, 14, 15, 10, 9, 7}) flags.push_back("i" + std::to_string(n) + "_hit");
    return flags;
}

Reward gives(int picture) { return Reward{{}, child(picture), picture, taken(picture), {}, "", ""}; }

// An offered second object of an opened clip (the threads of zoom18 and zoom22).
engine::ClipStep alsoGives(int picture) {
    return [picture](engine::EscapeEngine& e, rt::MovieClip& c) { e.offer(c.clip(child(picture)), picture, taken(picture)); };
}

ClipRow lockRow(const DialLock& l) {
    ClipRow p;
    p.clip = str(l.clip);
    p.opens = Opens::Lock;
    p.flag = str(l.flag);
    p.dial.answer = l.answer;
    p.dial.clues = {str(l.clue)};
    p.dial.prefix = str(l.prefix);
    if (!l.gives.empty()) p.reward = gives(l.gives[0]);
    if (l.gives.size() > 1) p.afterStop = alsoGives(l.gives[1]);
    return p;
}

ClipRow tapRow(const TapClip& t) {
    ClipRow p;
    p.clip = str(t.clip);
    p.opens = Opens::ClickToOpen;
    p.flag = str(t.flag);
    p.reward = gives(t.gives);
    return p;
}

// The drops of the table, one use row each; each board's rows form one chain, so a drop
// that moves a board on is not taken again by the board's next stage.
void addDrops(std::vector<UseRow>& uses) {
    for (const auto& d : kDrops) {
        UseRow row;
        row.view = str(d.view);
        for (auto o : d.objects) row.objects.push_back(str(o));
        row.flag = str(d.flag);
        row.target = str(d.target);
        row.state.label = str(d.stage);
        if (!d.needs.empty()) row.needs = {str(d.needs)};
        row.chain = row.target;
        if (d.target == "puz23") row.hitArea = "hit";
        std::string place = str(d.place);
        if (d.target == "puz24") {
            // A part shows in its place at once; input stays on.
            row.inputOff = false;
            row.actions = {};
            row.then = [place](engine::EscapeEngine& e) {
                if (auto* p = e.artClip("puz24." + place)) p->setVisible(true);
            };
            row.set = "puz24";
        } else if (d.target == "puz22") {
            row.actions = {ClipAction{place, 2, "", true}};
            row.set = "puz22";
        } else if (!d.goTo.empty()) {
            row.actions = {ClipAction{"", 0, str(d.goTo), false}};
        } else if (!d.stage.empty()) {
            // The hammer: the board plays on from its stage.
            row.actions = {};
            row.then = [](engine::EscapeEngine& e) {
                if (auto* b = e.artClip("puz23")) b->play();
            };
        }
        uses.push_back(row);
    }
}

UseSet boardSet(std::string target, const std::vector<std::string_view>& flags, std::string_view solved) {
    UseSet set;
    set.name = target;
    set.target = target;
    for (auto f : flags) set.flags.push_back(str(f));
    set.solvedFlag = str(solved);
    set.playFrom = 2;
    set.delayMs = kBoardPlayDelayMs;
    set.sound = "Esc_slide";
    return set;
}

}  // namespace

Escape7::Escape7() : EscapeEngine(kLevel), st12(padProgress("puz12")) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    EscapeEngine::viewRows = roomRows();
    for (const auto& row : viewRows()) EscapeEngine::viewRows.push_back(row);
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    gates["zoom24"] = {"i15_hit", true};  // all four threads are in zoom23
    addDrops(uses);
    useSets.push_back(boardSet("puz22", kSymbolFlags, kSymbolsSolved));
    useSets.push_back(boardSet("puz24", kPartFlags, kPartsSolved));
}

// ---- the puzzle clips ------------------------------------------------------------------------

const std::vector<ClipRow>& Escape7::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        for (const auto& l : kLocks) t.push_back(lockRow(l));
        for (auto& row : t)
            if (row.clip == "puz4") row.afterStop = step(&Escape7::stopz4);
        for (const auto& c : kTapClips) t.push_back(tapRow(c));

        // zoom5: the animation lock B hands over to, giving the screwdriver.
        ClipRow handOver;
        handOver.clip = "puz5";
        handOver.flag = solvedPool(5);
        handOver.start = step(&Escape7::startz5);
        handOver.reward = gives(pictures::screwdriver);
        handOver.reward.sets = {solvedPool(5)};
        t.push_back(handOver);

        // The nine buttons: each press clicks and shows the button down; a wrong one lifts
        // them all again; the whole order opens the board only once zoom11 was seen.
        ClipRow buttons;
        buttons.clip = "puz12";
        buttons.flag = solvedPool(11);
        buttons.opens = Opens::Pad;
        buttons.inputOnFirst = true;
        buttons.pad = {kSequenceButtons, str(kSequence), {str(kSequenceClue)}, "N", "Esc_click", 2, true, true, {}, false};
        buttons.reward = gives(pictures::hammer);
        t.push_back(buttons);

        // zoom16: the device, its history replayed by jumps.
        ClipRow device;
        device.clip = "puz16";
        device.start = step(&Escape7::startpuz16);
        device.middle = {{kDeviceAfterScrewdriver, "", step(&Escape7::midpuz16), true},
                         {kDeviceArmed, "", step(&Escape7::mid1puz16), true}};
        device.afterStop = step(&Escape7::stoppuz16);
        t.push_back(device);

        // zoom22: the three symbol places; with all three the board gives two threads.
        ClipRow symbols;
        symbols.clip = "puz22";
        symbols.flag = str(kSymbolsSolved);
        symbols.opens = Opens::Board;
        symbols.board = {"symbol_hit", 3, "i"};
        symbols.reward = gives(pictures::thread3);
        symbols.afterStop = alsoGives(pictures::thread4);
        t.push_back(symbols);

        // zoom24: the six parts, shown as they are placed.
        ClipRow parts;
        parts.clip = "puz24";
        parts.start = step(&Escape7::startz24);
        t.push_back(parts);

        // zoom25: the way out.
        ClipRow exit;
        exit.clip = "puz25";
        exit.start = step(&Escape7::startz25);
        exit.afterStop = step(&Escape7::stopz25);
        t.push_back(exit);
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape7::viewRows() {
    static const std::vector<ViewRow> table = [] {
        std::vector<ViewRow> t = engine::closeUpRows(kCloseUps, kBackViews);
        auto at = [&t](int n) -> ViewRow& { return t[static_cast<std::size_t>(n - 1)]; };
        for (const auto& l : kLocks) {
            at(std::stoi(str(l.view.substr(4)))).clips = {str(l.clip)};
            at(std::stoi(str(l.clueView.substr(4)))).clues = {str(l.clue)};
        }
        for (const auto& c : kTapClips) at(std::stoi(str(c.view.substr(4)))).clips = {str(c.clip)};
        at(11).clues = {str(kSequenceClue)};
        at(5).clips = {"puz5"};
        at(12).clips = {"puz12"};
        at(14).loose = {{child(pictures::fence), pictures::fence, taken(pictures::fence)}};
        at(16).clips = {"puz16"};
        at(19).loose = {{child(pictures::symbol1), pictures::symbol1, taken(pictures::symbol1)}};
        at(22).clips = {"puz22"};
        at(23).steps = engine::step(&Escape7::bindBoard);
        at(24).clips = {"puz24"};
        at(25).clips = {"puz25"};
        for (int k = 1; k <= kInnerViews; ++k) t.push_back(ViewRow{"iner" + std::to_string(k), "", {}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

// A room binds its copies of its close-ups' clips; the loose fence and symbol are taken in
// their close-ups, the room only hides them.
const std::vector<ViewRow>& Escape7::roomRows() {
    static const std::vector<ViewRow> table = [] {
        auto hide = [](int picture) {
            return [picture](engine::EscapeEngine& e) { e.hideTaken({{child(picture), picture, taken(picture)}}); };
        };
        return std::vector<ViewRow>{
            {"main1", "", {}, {}, {}, engine::step(&Escape7::bindBoard), {}},
            {"main2", "", {"puz7", "puz13", "puz15"}, {}, {}, hide(pictures::fence), {}},
            {"main3", "", {"puzz2", "puz4", "puz18", "puz21", "puz22", "puz8", "puz5"}, {}, {}, {}, {}},
            {"main4", "", {"puz12", "puz10", "puz20"}, {}, {}, hide(pictures::symbol1), {}},
        };
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape7::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape7::makeSoundPanel() { return std::make_shared<EscapesoundMc7>(); }

// "downbtn" with no back view recorded (a resume straight into zoom33) leads to the first
// room; the rest is the engine's navigation with the zoom24 gate.
void Escape7::zoomFun(rt::MouseEvent& e) {
    auto* target = e.targetObject();
    if (!target) return;
    if (target->name() == "downbtn" && backFrame.empty()) backFrame = backView(backFrame);
    navigate(target->name());
}

}  // namespace levels

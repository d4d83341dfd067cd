// Level 14's data: its flags, objects, examinable objects, uses, its puzzle clips and views,
// and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape14/escape14.h"
#include "levels/escape14/sound_panel.h"
#include "levels/escape14/tables.h"

namespace levels {

using namespace escape14;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::singleUse;
using engine::solvedPool;
using engine::UseRow;
using engine::ViewRow;

namespace {

std::string taken(int picture) { return std::string(kTakenFlags[static_cast<std::size_t>(picture)]); }
std::string hit(int n) { return "i" + std::to_string(n) + "_hit"; }
std::string object(int picture) { return "i" + std::to_string(picture); }

std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (std::size_t f = 1; f < kTakenFlags.size(); ++f) flags.emplace_back(kTakenFlags[f]);
    flags.push_back("i14_hit1");
    for (int n = 1; n <= 35; ++n) flags.push_back(hit(n));
    for (int n = 1; n <= 71; ++n) flags.push_back(solvedPool(n));
    for (int n = 1; n <= 15; ++n) flags.push_back("num" + std::to_string(n) + "_corrected");
    for (int n = 1; n <= 20; ++n) flags.push_back("clue" + std::to_string(n) + "_saw");
    return flags;
}

// One release uses one object at most: every row is in one chain.
UseRow useOn(std::string view, std::vector<int> pictures, std::string flag, std::string target,
             std::string hitArea = "") {
    UseRow row = singleUse(std::move(view), "", std::move(flag), std::move(target));
    row.objects.clear();
    for (int p : pictures) row.objects.push_back(object(p));
    row.hitArea = std::move(hitArea);
    row.chain = "use";
    return row;
}

// A part of the zoom27 panel: its spot shows, input stays on, then the panel is tested.
UseRow panelPart(std::vector<int> pictures, std::string flag, std::string spot) {
    UseRow row = useOn("zoom27", std::move(pictures), std::move(flag), "m6zm27");
    row.inputOff = false;
    row.actions = {};
    row.then = [spot](engine::EscapeEngine& e) {
        if (auto* s = e.artClip("m6zm27." + spot)) s->setVisible(true);
        static_cast<Escape14&>(e).panelFilled();
    };
    return row;
}

// The magnifier: hidden while it works, given back by the spot's last frame.
UseRow magnified(std::string view, std::string target, int onFrame, int playFrom, std::string flag) {
    UseRow row = useOn(std::move(view), {pictures::magnifier}, "", std::move(target));
    row.consume = false;
    row.hideKept = true;
    row.state.frame = onFrame;
    row.actions = {ClipAction{"", playFrom, "", true}};
    row.then = [flag](engine::EscapeEngine& e) { e.setFlag(flag); };
    return row;
}

}  // namespace

Escape14::Escape14() : EscapeEngine(kLevel) {
    using namespace pictures;
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& e : kExamined) examinable[std::string(e.object)] = std::string(e.view);
    aliases["main1A"] = "main1";
    // The medicine is spent once the filled injection is taken, the first heart once the
    // treated one is: they leave the bar when their view closes and when play starts.
    spentAtStart = {{taken(filledInjection), {medicine}}, {taken(treatedHeart), {heart}}};
    spentOnClose = spentAtStart;
    lockRules.openDelayMs = kLockOpenDelayMs;
    lockRules.buttonToFrame2 = true;
    playRules.namesOnHover = true;
    kitRules.stopClipsWhenBound = true;

    const std::vector<int> pieces = {piece1, piece2, piece3};
    uses.push_back(useOn("zoom2", {key1}, hit(5), "m1zm2", "a1"));
    uses.push_back(useOn("zoom3", {arrow}, hit(16), "m2zm3"));
    uses.push_back(useOn("zoom9", pieces, hit(2), "m3zm9"));
    uses.back().actions = {ClipAction{"a1", 2, "", true}};
    uses.push_back(useOn("zoom9", pieces, hit(3), "m3zm9"));
    uses.back().actions = {ClipAction{"a2", 2, "", true}};
    uses.push_back(panelPart({button1, button2}, hit(17), "a2"));
    uses.push_back(panelPart({button1, button2}, hit(18), "a3"));
    uses.push_back(panelPart({shape}, hit(10), "a1"));
    uses.push_back(useOn("zoom10", pieces, hit(4), "m3zm10"));
    uses.push_back(magnified("zoom34", "m7zm34", 1, 2, hit(14)));
    uses.push_back(magnified("zoom36", "m7zm36", 2, 3, "i14_hit1"));
    uses.push_back(useOn("zoom5", {key2}, hit(6), "m2zm5", "a1"));
    uses.push_back(useOn("iner1", {injection}, hit(11), "iner1mc"));
    uses.push_back(useOn("zoom19", {key3}, hit(7), "m4zm19", "a1"));
    uses.push_back(useOn("iner2", {filledInjection}, hit(12), "iner2mc"));
    uses.push_back(useOn("zoom39", {rod}, hit(19), "m8zm39"));
    uses.push_back(useOn("main3", {sword}, hit(15), "mummy"));
    uses.push_back(useOn("main3", {treatedHeart}, hit(20), "mummy"));
    uses.back().state.label = "s2";
    uses.back().actions = {ClipAction{"", 0, "p2", true}};
    uses.push_back(useOn("zoom40", {key4}, hit(8), "m8zm40"));
}

void Escape14::resetLevel() {
    swapFirst_ = 0;
    swapping_ = false;
    ++pegVisit_;
    pegFrom_ = 0;
    pegBusy_ = false;
    sequenceDone_ = 0;
    keypad_.clear();
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

Reward gives(int picture, std::string child = "mc") { return engine::offers(std::move(child), picture, taken(picture)); }

ClipRow target(std::string clip, std::string flag, Reward reward = {}) {
    return engine::waitsForUse(std::move(clip), std::move(flag), std::move(reward));
}

ClipRow door(std::string clip, std::string flag, std::string room) {
    ClipRow p = target(std::move(clip), std::move(flag));
    p.reward.goTo = std::move(room);
    return p;
}

ClipRow lock(std::string clip, std::string flag, const std::vector<int>& answer, std::string clue, Reward reward = {}) {
    return engine::dialLock(std::move(clip), std::move(flag), answer, {std::move(clue)}, "n", std::move(reward));
}

ClipRow tap(std::string clip, int solved, Reward reward = {}) {
    return engine::tapToOpen(std::move(clip), solvedPool(solved), "Esc_click", std::move(reward));
}

using engine::startedBy;

}  // namespace

const std::vector<ClipRow>& Escape14::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        using namespace pictures;
        std::vector<ClipRow> t;
        // main1 and main9: the crown, the first door, the crown's lock and the rod.
        t.push_back(tap("m1zm1", 1, gives(crown)));
        t.push_back(door("m1zm2", hit(5), "main2"));
        t.push_back(lock("m9zm41", "num5_corrected", kAnswer41, "clue8_saw", gives(key1)));
        t.back().reward.spentFirst = {crown};  // the crown's clue has served
        // main2: the arrow's box, two buttons, the second door and the lock with its button.
        t.push_back(target("m2zm3", hit(16), gives(piece1)));
        t.back().afterStop = step(&Escape14::stopm2zm3);
        t.push_back(tap("m2zm4", 5, gives(button1)));
        t.push_back(tap("m2zm25", 6, gives(button2)));
        t.push_back(door("m2zm5", hit(6), "main4"));
        t.push_back(lock("m2zm7", "num9_corrected", kAnswer7, "clue1_saw"));
        t.back().start = step(&Escape14::startm2zm7);
        t.back().reward.goTo = "main2";
        // main3: the piece sockets and what they open, the lock, the choice.
        t.push_back(target("m3zm9.a1", hit(2)));
        t.push_back(target("m3zm9.a2", hit(3)));
        t.back().afterStop = step(&Escape14::piecePlaced);
        t.push_back(target("m3zm10", hit(4)));
        t.back().afterStop = step(&Escape14::piecePlaced);
        t.push_back(startedBy("m3zm12", "", step(&Escape14::startm3zm12)));
        t.back().afterStop = step(&Escape14::stopm3zm12);
        t.push_back(lock("m3zm13", "num2_corrected", kAnswer13, "clue3_saw"));
        t.back().reward.goTo = "zoom14";
        t.push_back(target("m3zm14", "num2_corrected", gives(key2)));
        t.push_back(tap("m3zm15", 2));
        t.back().afterStop = step(&Escape14::stopm3zm15);
        // main4 and main5: the swap, its key, the third door; the peg board's heart.
        t.push_back(startedBy("m4zm17", "num6_corrected", step(&Escape14::startm4zm17)));
        t.back().reward.goTo = "zoom18";
        t.back().stopInputOn = false;
        t.push_back(target("m4zm18", "num6_corrected", gives(key3)));
        t.back().stopInputOn = false;
        t.push_back(door("m4zm19", hit(7), "main5"));
        t.push_back(target("m5zm22", solvedPool(20), gives(heart)));
        t.back().stopInputOn = false;
        // main6: the panel and what it opens.
        t.push_back(startedBy("m6zm27", "", step(&Escape14::startm6zm27)));
        t.back().reward.goTo = "zoom28";
        t.push_back(startedBy("m6zm28", "", step(&Escape14::startm6zm28), gives(injection)));
        t.back().afterStop = step(&Escape14::stopm6zm28);
        t.back().stopInputOn = false;
        // main7: the key behind the lock, the magnifier, its two spots.
        t.push_back(target("m7zm31", "num3_corrected", gives(key4)));
        t.push_back(lock("m7zm32", "num3_corrected", kAnswer32, hit(14)));
        t.back().reward.goTo = "zoom31";
        t.push_back(tap("m7zm33", 7, gives(magnifier)));
        t.push_back(target("m7zm34", ""));
        t.back().afterStop = step(&Escape14::stopMagnified);
        t.push_back(startedBy("m7zm36", "", step(&Escape14::startm7zm36)));
        t.back().middle = {{2, "s2", {}, true}};
        t.back().afterStop = step(&Escape14::stopMagnified);
        // main8 and main10: the rod's box, the last door, the sequence and the sword.
        t.push_back(target("m8zm39", hit(19), gives(arrow)));
        t.push_back(door("m8zm40", hit(8), "main10"));
        t.push_back(startedBy("m10zm37", "num7_corrected", step(&Escape14::startm10zm37)));
        t.back().reward.goTo = "zoom38";
        t.back().stopInputOn = false;
        t.push_back(target("m10zm38", "num7_corrected", gives(sword)));
        // The inner views: the injection chain, and two boxes only the art can reach.
        t.push_back(target("iner1mc", hit(11), gives(filledInjection)));
        t.push_back(target("iner2mc", hit(12), gives(treatedHeart)));
        t.push_back(tap("iner7mc", 5));
        t.push_back(tap("iner9mc", 6));
        // Every clip of the level opens from "p1".
        for (auto& row : t) row.openLabel = "p1";
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape14::viewRows() {
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        using namespace pictures;
        std::vector<std::string_view> backs(kBacks.begin(), kBacks.end());
        std::vector<ViewRow> closeUps = engine::closeUpRows(kCloseUps, backs);
        auto at = [&closeUps](int n) -> ViewRow& { return closeUps[static_cast<std::size_t>(n - 1)]; };
        const std::pair<int, const char*> clips[] = {
            {1, "m1zm1"},   {2, "m1zm2"},   {3, "m2zm3"},   {4, "m2zm4"},   {5, "m2zm5"},    {7, "m2zm7"},
            {10, "m3zm10"}, {13, "m3zm13"}, {14, "m3zm14"}, {15, "m3zm15"}, {17, "m4zm17"},  {18, "m4zm18"},
            {19, "m4zm19"}, {22, "m5zm22"}, {25, "m2zm25"}, {27, "m6zm27"}, {28, "m6zm28"},  {31, "m7zm31"},
            {32, "m7zm32"}, {33, "m7zm33"}, {34, "m7zm34"}, {36, "m7zm36"}, {37, "m10zm37"}, {38, "m10zm38"},
            {39, "m8zm39"}, {40, "m8zm40"}, {41, "m9zm41"}};
        for (auto [n, clip] : clips) at(n).clips = {clip};
        at(9).clips = {"m3zm9.a1", "m3zm9.a2"};
        at(12).steps = step(&Escape14::zoom12Steps);
        at(21).steps = step(&Escape14::zoom21Steps);
        at(26).loose = {{"m6zm26", shape, taken(shape)}};
        at(42).loose = {{"m9zm42.mc", rod, taken(rod)}};
        for (auto [n, clue] : std::vector<std::pair<int, const char*>>{
                 {8, "clue2_saw"}, {11, "clue3_saw"}, {29, "clue1_saw"}, {35, "clue7_saw"}})
            at(n).clues = {clue};

        std::vector<ViewRow> t = {
            {"main1", "", {"m1zm1"}, {}, {}, step(&Escape14::main1Steps), {}},
            {"main2", "", {"m2zm4", "m2zm3", "m2zm25"}, {}, {}, step(&Escape14::main2Steps), {}},
            {"main3", "", {"m3zm12", "m3zm14", "m3zm9.a1", "m3zm9.a2", "m3zm10"}, {}, {}, step(&Escape14::main3Steps), {}},
            {"main4", "", {"m4zm18"}, {}, {}, step(&Escape14::main4Steps), {}},
            {"main5", "", {"m5zm22"}, {}, {}, {}, {}},
            {"main6", "", {}, {}, {}, step(&Escape14::main6Steps), {}},
            {"main7", "", {"m7zm31", "m7zm33", "m7zm36"}, {}, {}, {}, {}},
            {"main8", "", {"m8zm39"}, {}, {}, step(&Escape14::main8Steps), {}},
            {"main9", "", {"m9zm41"}, {}, {}, step(&Escape14::main9Steps), {}},
            {"main10", "", {"m10zm38"}, {}, {}, {}, {}},
        };
        t.insert(t.end(), closeUps.begin(), closeUps.end());
        t.push_back(ViewRow{"iner1", "", {"iner1mc"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner2", "", {"iner2mc"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner3", "", {}, {}, {"clue8_saw"}, {}, {}});
        for (int n = 4; n <= 6; ++n) t.push_back(ViewRow{"iner" + std::to_string(n), "", {}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner7", "", {"iner7mc"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner8", "", {}, {}, {}, step(&Escape14::iner8Steps), {}});
        t.push_back(ViewRow{"iner9", "", {"iner9mc"}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape14::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape14::makeSoundPanel() { return std::make_shared<EscapesoundMc14>(); }

// zoom11 opens only after the right choice and until zoom13's lock is open; zoom12 only before
// the choice. An inner view shown with nothing examined has nowhere to go back to and stays.
void Escape14::zoomFun(rt::MouseEvent& e) {
    auto* target = e.targetObject();
    std::string name = target ? target->name() : "";
    if (name == "zoom11" && (!flag("puzzlesolved3") || flag("num2_corrected"))) return;
    if (name == "zoom12" && flag("puzzlesolved3")) return;
    if (name == "closeBtn" && lastFrame.empty()) return;
    navigate(name);
}

// A release without a press on a slot leaves the name shown by the pointer over a slot.
void Escape14::upFun(rt::MouseEvent& e) {
    if (!clicked) return;
    EscapeEngine::upFun(e);
}

}  // namespace levels

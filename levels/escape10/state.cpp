// Level 10's data: its flags, objects, uses and boards, its puzzle clips and views, and the
// label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape10/escape10.h"
#include "levels/escape10/rules.h"
#include "levels/escape10/tables.h"
#include "platform/runtime/movie.h"

namespace levels {

using namespace escape10;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::ViewRow;

namespace {

std::string pool(int n) { return "puzzlesolved" + std::to_string(n); }
std::string taken(int picture) { return "obj" + std::to_string(picture) + "_taken"; }
std::string child(int picture) { return "obj" + std::to_string(picture); }
std::string objName(int picture) { return "i" + std::to_string(picture); }
std::string str(std::string_view s) { return std::string(s); }

// Every family whole, as they are reset and restored: 133 keys, of which those nothing sets
// stay false and never reach the file.
std::vector<std::string> levelFlags() {
    // The families add up as 71 + 35 + 6 + 4 + 4 + 2 + 11 = 133. A flag that a row or handler of
    // this level uses should have its name in one of them.
    std::vector<std::string> flags;
    for (int n = 1; n <= 71; ++n) flags.push_back(pool(n));
    for (int n = 1; n <= 35; ++n) flags.push_back(taken(n));
    for (int k = 1; k <= 6; ++k) flags.push_back("ball_hit" + std::to_string(k));
    for (int k = 1; k <= 4; ++k) flags.push_back("piece_hit" + std::to_string(k));
    for (int k = 1; k <= 4; ++k) flags.push_back("diamond_hit" + std::to_string(k));
    flags.push_back("shell_hit3");
    flags.push_back("shell_hit4");
    for (int n : {8, 10, 13, 16, 17, 18, 19, 20, 22, 27, 30}) flags.push_back("i" + std::to_string(n) + "_hit");
    return flags;
}

// Child, picture and flag all derive from the one number, so they cannot drift apart: 21 gives
// "obj21", 21 and "obj21_taken".
Reward gives(int picture) { return Reward{{}, child(picture), picture, taken(picture), {}, "", ""}; }

engine::ClipStep alsoGives(int picture) {
    // The picture is captured by value because the step is stored in a row and runs long after
    // this function has returned.
    return [picture](engine::EscapeEngine& e, rt::MovieClip& c) {
        e.offer(c.clip(child(picture)), picture, taken(picture));
    };
}

ClipRow lockRow(const DialLock& l) {
    ClipRow p;
    p.clip = str(l.clip);
    p.opens = Opens::Lock;
    p.flag = str(l.flag);
    p.dial.answer = l.answer;
    p.dial.clues = {str(l.clue)};
    p.dial.prefix = str(kDialPrefix);
    p.reward = gives(l.gives);
    // A lock whose spends is 0 uses up nothing.
    if (l.spends) p.reward.spentFirst = {l.spends};
    return p;
}

ClipRow tapRow(const TapClip& t) {
    ClipRow p;
    p.clip = str(t.clip);
    p.opens = Opens::ClickToOpen;
    p.flag = str(t.flag);
    // A Reward made by gives() names one object, so a second one is offered by a step run after
    // the clip stops. The list may be empty; entries past the second are not read.
    if (!t.gives.empty()) p.reward = gives(t.gives[0]);
    if (t.gives.size() > 1) p.afterStop = alsoGives(t.gives[1]);
    return p;
}

// A clip that waits for its object: the use row plays it; its last frame gives.
ClipRow waitingRow(const std::string& clip, const std::string& useFlag, int picture) {
    ClipRow p;
    p.clip = clip;
    p.flag = useFlag;
    // Picture 0 means that the clip gives no object, as for a door or the exit.
    if (picture) p.reward = gives(picture);
    return p;
}

}  // namespace

Escape10::Escape10() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The qualified name is needed: inside this class viewRows means the static function, which
    // hides the engine's member of the same name.
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& e : kExaminable) examinable[objName(e.picture)] = str(e.innerView);
    lockRules.resetDialsWhenArmed = true;
    playRules.flightClip = "_tween1";
    // The same three pairs are written out in navigate() in rules.cpp; a change to one place needs
    // the other.
    aliases["bmain1"] = "main1";
    aliases["dmain3"] = "main3";
    aliases["zoom21A"] = "zoom22";

    for (const auto& u : kUses) {
        engine::UseRow row;
        row.view = str(u.view);
        row.objects = {objName(u.object)};
        row.flag = str(u.flag);
        row.target = str(u.target);
        row.hitArea = str(u.hitPart);
        row.state.label = str(u.stage);
        if (!u.needs.empty()) row.needs = {str(u.needs)};
        // A staged use plays on from the label its target already stands on. A row without a stage
        // keeps the actions a UseRow starts with.
        if (!u.stage.empty()) row.actions = {engine::ClipAction{"", 0, str(u.stage), true}};
        row.chain = u.view == "zoom18" ? "puz18" : "";
        uses.push_back(row);
    }
    // The boards: a drop shows its piece in its sub-slot at once; input stays on.
    for (const auto& b : kBoards) {
        // One row is made for each pair of object and slot the board allows. Three objects that
        // fit any of three slots make nine rows; with fixed slots they make three.
        for (std::size_t k = 0; k < b.objects.size(); ++k) {
            for (std::size_t s = 0; s < b.slotFlags.size(); ++s) {
                // Fixed slots count from 1 and s from 0. An empty fixedSlots means that any object
                // fits any slot, so no pair is skipped.
                if (!b.fixedSlots.empty() && b.fixedSlots[k] != static_cast<int>(s) + 1) continue;
                engine::UseRow row;
                row.view = str(b.view);
                row.objects = {objName(b.objects[k])};
                row.flag = str(b.slotFlags[s]);
                row.target = str(b.clip);
                row.inputOff = false;
                // The drop itself plays nothing; the clip moves only through the set below, once
                // all its flags are in.
                row.actions = {};
                std::string slot = str(b.clip) + ".i" + std::to_string(s + 1);
                // The path, such as "box.i2", is captured by value, since the callback is kept in
                // uses after this loop's variables are gone.
                row.then = [slot](engine::EscapeEngine& e) {
                    if (auto* c = e.artClip(slot)) c->setVisible(true);
                };
                row.set = str(b.clip);
                // With fixed slots, the rows are chained per object. Without them, the next line
                // gives all the board's rows one chain, and they are pushed with each object's
                // slots from the lowest up, the order in which boardDropFor fills them.
                row.chain = str(b.clip) + objName(b.objects[k]);
                if (b.fixedSlots.empty()) row.chain = str(b.clip);
                uses.push_back(row);
            }
        }
        engine::UseSet set;
        // The name ties the set to its rows: it must equal the row.set given above, and both are
        // the board's clip name.
        set.name = str(b.clip);
        set.target = str(b.clip);
        for (auto f : b.slotFlags) set.flags.push_back(str(f));
        set.solvedFlag = str(b.solved);
        set.playFrom = 2;
        set.delayMs = kBoardPlayDelayMs;
        set.sound = "Esc_slide";
        set.inputOff = false;
        useSets.push_back(set);
    }
}

const std::vector<ClipRow>& Escape10::puzzleClips() {
    // Built once, on the first call, and shared from then on; the constructor works from its own
    // copy in clipRows.
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        for (const auto& l : kLocks) t.push_back(lockRow(l));
        for (const auto& c : kTapClips) t.push_back(tapRow(c));
        t.push_back(waitingRow("puz6", "i8_hit", pictures::diamond9));
        t.push_back(waitingRow("puz8", "i10_hit", pictures::paperPiece11));
        t.push_back(waitingRow("puz14", "i16_hit", pictures::key17));
        t.push_back(waitingRow("puz15", "i17_hit", 0));
        // Acts on the row pushed last, so it must stay directly after the puz15 line. This clip's
        // reward is a door and not an object.
        t.back().reward.door = "zoom16";
        t.push_back(waitingRow("puz19", "i19_hit", pictures::remote));
        t.push_back(waitingRow("puz22", "i20_hit", 0));
        t.push_back(waitingRow("puz24", "i22_hit", pictures::waterBottle));
        t.push_back(waitingRow("paper1", "i27_hit", 0));

        ClipRow balls = waitingRow("puz5", "puzzlesolved5", pictures::key8);
        // A start step replaces nothing in the row: the flag and reward come from waitingRow,
        // while the handler sets up the board on entry.
        balls.start = step(&Escape10::startpuz5);
        balls.reward.spentFirst = {pictures::cluePaper};
        t.push_back(balls);

        ClipRow pad = waitingRow("puz10", str(kSequenceSolved), pictures::brokenKey);
        pad.start = step(&Escape10::startpuz10);
        t.push_back(pad);

        ClipRow scale = waitingRow("puz20", str(kBalanceSolved), pictures::diamond21);
        // The handler only arms the weights. The flag named in this row is set later by checkfun,
        // when both totals match.
        scale.start = step(&Escape10::startpuz20);
        t.push_back(scale);

        ClipRow glass = waitingRow("glass", pool(23), pictures::clay);
        glass.start = step(&Escape10::startglass);
        // The second stage is bound to "a1", the label on which startglass leaves a filled glass.
        glass.middle = {{2, "a1", step(&Escape10::midglass), true}};
        t.push_back(glass);

        ClipRow box = waitingRow("box", pool(21), pictures::box25);
        box.start = step(&Escape10::startbox);
        t.push_back(box);

        ClipRow exit = waitingRow("puz27", str(kEscapeUse), 0);
        // The exit gives nothing; when its clip has stopped, this step finishes the level.
        exit.afterStop = step(&Escape10::stoppuz27);
        t.push_back(exit);
        return t;
    }();
    return table;
}

const std::vector<ViewRow>& Escape10::viewRows() {
    static const std::vector<ViewRow> table = [] {
        std::vector<ViewRow> t = engine::closeUpRows(kCloseUps, kBackViews);
        // Close-up n is row n - 1, which holds only because the close-ups come first in t. The
        // reference is for immediate use: a later push_back may move the rows and leave it
        // dangling.
        auto at = [&t](int n) -> ViewRow& { return t[static_cast<std::size_t>(n - 1)]; };
        // The number follows the four letters of "zoom": "zoom12" gives 12 and so row 11.
        for (const auto& l : kLocks) at(std::stoi(str(l.view.substr(4)))).clips = {str(l.clip)};
        // The prefix test matters: the part of "iner3" after four letters is also "3", so without
        // it an inner view's clip would overwrite the clips of zoom3. Inner views name their clips
        // in their own rows below.
        for (const auto& c : kTapClips)
            if (c.view.substr(0, 4) == "zoom") at(std::stoi(str(c.view.substr(4)))).clips = {str(c.clip)};
        for (auto [n, clip] : std::vector<std::pair<int, std::string>>{
                 {5, "puz5"}, {6, "puz6"}, {8, "puz8"}, {10, "puz10"}, {14, "puz14"}, {15, "puz15"},
                 {19, "puz19"}, {21, "puz20"}, {24, "puz24"}, {27, "puz27"}})
            at(n).clips = {clip};
        // Two clips stand in this view, so it is set apart from the single-clip list above.
        // Assigning clips replaces the whole list rather than adding to it.
        at(22).clips = {"puz22", "puz27"};
        at(7).loose = {{child(pictures::broomStick), pictures::broomStick, taken(pictures::broomStick)}};
        at(9).loose = {{child(pictures::dustbin), pictures::dustbin, taken(pictures::dustbin)}};
        at(18).steps = engine::step(&Escape10::bindPuz18);
        t.push_back(ViewRow{"iner1", "", {"paper"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner2", "", {"bucket"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner3", "", {"paper1"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner4", "", {}, {}, {"puzzlesolved17"}, {}, {}});
        t.push_back(ViewRow{"iner5", "", {"bottle"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner6", "", {"battery"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner7", "", {"glass"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner8", "", {"box"}, {}, {}, {}, {}});
        // Rooms bind their copies of their close-ups' clips.
        t.push_back(ViewRow{"main1", "", {"puz22", "puz1", "puz2", "puz3", "puz5", "puz19", "puz8", "puz10", "puz24",
                                          "puz26", "puz27", "puz14", "puz15", "puz11", "puz23", "puz6", "puz13",
                                          "puz20", "puz17"},
                            {}, {}, engine::step(&Escape10::main1Steps), {}});
        // Rooms other than the hub name it as their back view, while main1 has an empty one;
        // backViewOf() gives the same answers.
        t.push_back(ViewRow{"main2", str(kHub), {"puz22", "puz27"}, {}, {}, engine::step(&Escape10::main2Steps), {}});
        t.push_back(ViewRow{"main3", str(kHub), {"puz1", "puz2", "puz5"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"main4", str(kHub), {"puz8", "puz10", "puz24", "puz26", "puz15"}, {}, {},
                            engine::step(&Escape10::main4Steps), {}});
        t.push_back(ViewRow{"main5", str(kHub), {"puz14"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"main6", str(kHub), {"puz11", "puz17", "puz23"}, {}, {}, engine::step(&Escape10::main6Steps),
                            {}});
        t.push_back(ViewRow{"main7", str(kHub), {"puz3", "puz6", "puz13", "puz20", "puz19"}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape10::levelLabels() {
    // Ties the reset of the pans to entering zoom21, so balance_ is cleared there even when the
    // scale is already solved and startpuz20 returns early.
    return viewEntries({closeUp("zoom21", "main7", &Escape10::zoom21Handler)});
}

std::shared_ptr<engine::SoundPanel> Escape10::makeSoundPanel() { return std::make_shared<EscapesoundMc10>(); }

}  // namespace levels

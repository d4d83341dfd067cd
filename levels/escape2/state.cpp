// Level 2's data: its flags, objects, examinable objects, uses and sets, spent objects, its
// puzzle clips and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape2/escape2.h"
#include "levels/escape2/sound_panel.h"
#include "levels/escape2/rules.h"
#include "levels/escape2/tables.h"
#include "platform/runtime/movie.h"

namespace levels {

using namespace escape2;
using engine::ClipAction;
using engine::singleUse;
using engine::solvedPool;
using engine::UseRow;
using engine::UseSet;

namespace {

// Gathers the flag names the level starts with. They are spelt out here, while addSet and
// addBatteries build theirs from a prefix and a number: feather_hit with 4 slots gives
// feather_hit1 to feather_hit4. A set with more slots needs its new names in this list too.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    // The numbers belong to solved states, not to clips: puz12 is solved under 4 and puz21 under
    // 38.
    for (int n : {1,  2,  3,  4,  5,  6,  7,  10, 11, 20, 21, 22, 23, 24, 25, 26,
                  27, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43})
        flags.push_back(solvedPool(n));
    // The same word is the child clip's name and its flag wherever gives or loose makes the row,
    // so a rename has to happen in both places.
    for (const char* taken : {"feather1", "feather2", "feather3", "feather4", "skull1", "skull2", "skull3", "flower1",
                              "flower2",  "flower3",  "piece1",   "hacksaw",  "torch",  "tube",   "key1",   "key2",
                              "battery1", "battery2", "wheel1",   "lamp",     "gold",   "torch3", "book1",  "clue2"})
        flags.emplace_back(taken);
    for (const char* used :
         {"feather_hit1", "feather_hit2", "feather_hit3", "feather_hit4", "flower_hit1", "flower_hit2", "flower_hit3",
          "skull_hit1", "skull_hit2", "skull_hit3", "piece_hit", "key_hit1", "key_hit2", "wheel_hit", "hacksaw_hit",
          "lamp_hit", "battery_hit1", "battery_hit2", "torch_hit"})
        flags.emplace_back(used);
    return flags;
}

// One set of objects that fills one clip. The target is also the set's name, and the slot flags
// are the prefix with 1 to slots appended.
struct SetOfObjects {
    std::string view, target, slotFlagPrefix, solvedFlag;
    std::vector<std::string> objects;
    int slots;
};

// The objects of a set fill the target's slots i1, i2, ... in order, whichever comes first.
void addSet(std::vector<UseRow>& uses, std::vector<UseSet>& sets, const SetOfObjects& s) {
    UseSet set;
    set.name = s.target;
    set.solvedFlag = s.solvedFlag;
    set.target = s.target;
    set.playFrom = 2;
    set.delayMs = kSetPlayDelayMs;
    set.sound = "Esc_slide";
    for (int k = 1; k <= s.slots; ++k) {
        UseRow row;
        row.view = s.view;
        row.objects = s.objects;
        row.flag = s.slotFlagPrefix + std::to_string(k);
        row.target = s.target;
        // The i names here are children of the target, while those in row.objects are inventory
        // objects: for puz9 the objects i7 to i9 fill the children i1 to i3.
        row.actions = {ClipAction{"i" + std::to_string(k), 2, "", true}};
        // All rows of a set carry the same word as set.name; that shared name is what ties the
        // slots together.
        row.set = s.target;
        row.chain = s.target;
        uses.push_back(row);
        set.flags.push_back(row.flag);
    }
    sets.push_back(set);
}

// The two batteries go into the torch one stage after the other; with both in, the torch
// plays on to the working torch.
void addBatteries(std::vector<UseRow>& uses) {
    for (int k = 1; k <= 2; ++k) {
        // The labels and flags pair up as in iner3Handler, where a4 waits for battery_hit1 and a5
        // for battery_hit2. Either battery fits either stage, since both rows list both objects.
        std::string stage = k == 1 ? "a4" : "a5";
        UseRow row;
        row.view = "iner3";
        row.objects = {"i18", "i19"};
        row.flag = "battery_hit" + std::to_string(k);
        row.target = "torch2";
        row.state.label = stage;
        row.actions = {ClipAction{"", 0, stage, true}};
        row.chain = "batteries";
        // Both rows carry this step, and it does nothing until the second battery is in.
        row.then = [](engine::EscapeEngine& level) {
            if (!level.flag("battery_hit1") || !level.flag("battery_hit2")) return;
            // The flag is set before the clip is looked up, so the solved state stands even when
            // torch2 is not in the view.
            level.setFlag(solvedPool(34));
            level.playsound("Esc_slide");
            auto* torch = level.artClip("torch2");
            if (!torch) return;
            // The view may be left during the delay, so the callback holds the clip weakly and
            // does nothing if it is gone.
            std::weak_ptr<rt::MovieClip> weak = torch->self<rt::MovieClip>();
            level.later(kSetPlayDelayMs, torch, [weak] {
                // Only while the stage scripts have not yet carried it to the working torch.
                if (auto t = weak.lock(); t && t->currentLabel() != "a6") t->gotoAndPlay("a5");
            });
        };
        uses.push_back(row);
    }
}

}  // namespace

// Fills the engine's tables; the rows refer to clips, flags and objects by string, so a misspelt
// name still compiles. st15 is a reference, bound here to the press record of puz15 once the base
// has been built.
Escape2::Escape2() : EscapeEngine(kLevel), st15(padProgress("puz15")) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The qualified name is needed because the static function viewRows of this class hides the
    // engine's field of that name. The rooms go in first, the close-ups and inner views after
    // them.
    EscapeEngine::viewRows = roomRows();
    for (const auto& row : viewRows()) EscapeEngine::viewRows.push_back(row);
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    // Each pair joins an inventory object with an inner view, such as i14 with iner3, where the
    // torch is put together.
    examinable = {{"i15", "iner1"}, {"i23", "iner2"}, {"i14", "iner3"}, {"i25", "iner4"}, {"i26", "iner5"}};
    // With gold taken the pipe is used up, and with torch3 taken the empty torch is. The line
    // below copies this list, so the order of the two matters.
    spentAtStart = {{"gold", {pictures::pipe}}, {"torch3", {pictures::emptyTorch}}};
    spentOnClose = spentAtStart;

    // The arguments run view, object, flag, target: i12 used in zoom17 raises piece_hit on puz17.
    // That flag is then the clue of the lock puz18.
    uses.push_back(singleUse("zoom17", "i12", "piece_hit", "puz17"));
    uses.push_back(singleUse("zoom23", "i16", "key_hit1", "puz23"));
    uses.push_back(singleUse("zoom25", "i17", "key_hit2", "puz25"));
    uses.push_back(singleUse("zoom28", "i20", "wheel_hit", "puz28"));
    uses.push_back(singleUse("iner1", "i13", "hacksaw_hit", "tube1"));
    UseRow bulb = singleUse("iner3", "i21", "lamp_hit", "torch2");
    // The bulb fits only at label a2, the stage of iner3Handler that waits for lamp_hit; before
    // the first tap the torch is still at a1.
    bulb.state.label = "a2";
    bulb.actions = {ClipAction{"", 0, "a2", true}};
    uses.push_back(bulb);
    // The working torch lights the dark and stays in its slot, counted as held.
    UseRow torch = singleUse("main4", "i24", "torch_hit", "fade");
    torch.hitArea = "hit";
    torch.consume = false;
    torch.actions = {ClipAction{"", 2, "", false}};
    uses.push_back(torch);
    // View and clip numbers differ here: zoom6 shows puz5 and zoom10 shows puz9. The prefix, slot
    // count and solved number of each set are repeated in the board rows of puzzleClips and have
    // to agree with them.
    addSet(uses, useSets, {"zoom6", "puz5", "feather_hit", solvedPool(1), {"i1", "i2", "i3", "i4"}, 4});
    addSet(uses, useSets, {"zoom10", "puz9", "flower_hit", solvedPool(2), {"i7", "i8", "i9"}, 3});
    addSet(uses, useSets, {"zoom13", "puz13", "skull_hit", solvedPool(5), {"i6", "i10", "i11"}, 3});
    addBatteries(uses);
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

using engine::ClipRow;
using engine::Reward;
using engine::ViewRow;

// gives("feather4", 4) offers the child feather4 with picture 4 and uses feather4 as the flag as
// well.
Reward gives(std::string child, int picture) { return Reward{{}, child, picture, child, {}, "", ""}; }

// A dial lock. The number n picks the solved flag, and the clue is a full flag name; an empty clue
// leaves the clue list empty instead of adding a nameless one.
ClipRow lock(std::string clip, int n, std::vector<int> answer, std::string clue, Reward reward) {
    ClipRow p;
    p.clip = std::move(clip);
    p.opens = Opens::Lock;
    p.flag = solvedPool(n);
    p.dial.answer = std::move(answer);
    if (!clue.empty()) p.dial.clues = {std::move(clue)};
    p.reward = std::move(reward);
    return p;
}

// A clip that a click opens. The flag is a full name, so callers wrap numbers in solvedPool
// themselves.
ClipRow tap(std::string clip, std::string flag, Reward reward) {
    ClipRow p;
    p.clip = std::move(clip);
    p.opens = Opens::ClickToOpen;
    p.flag = std::move(flag);
    p.reward = std::move(reward);
    return p;
}

// Leaves the way of opening at its default, for clips whose flag is raised elsewhere, as piece_hit
// is by a use row. The board, pad and tile rows start from it and then set their own way of
// opening.
ClipRow target(std::string clip, std::string flag, Reward reward) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = std::move(flag);
    p.reward = std::move(reward);
    return p;
}

// The prefix i matches the children that addSet's actions address, so slot 2 is the child i2 in
// both tables.
ClipRow board(std::string clip, int n, std::string slotFlags, int slots, Reward reward) {
    ClipRow p = target(std::move(clip), solvedPool(n), std::move(reward));
    p.opens = Opens::Board;
    p.board = {std::move(slotFlags), slots, "i"};
    return p;
}


// Buttons n1 ... turn the cell lists of the table; the goal opens the clip 300 ms later.
ClipRow turning(std::string clip, int n, const std::vector<std::vector<int>>& lists, const Cells& start,
                std::function<bool(const Cells&)> solved, Reward reward) {
    ClipRow p = target(std::move(clip), solvedPool(n), std::move(reward));
    p.opens = Opens::Tiles;
    p.tiles.move = engine::TileMove::Cycle;
    // Element 0 of start is unused, so it is left out of both the count and the copied frames: 13
    // elements make 12 cells. The vector must hold at least that element.
    p.tiles.cells = static_cast<int>(start.size()) - 1;
    p.tiles.start.assign(start.begin() + 1, start.end());
    p.tiles.solved = std::move(solved);
    p.tiles.lists = lists;
    p.tiles.solve.sound = "Esc_slide";
    p.tiles.solve.soundWhenPlaying = true;
    return p;
}

}  // namespace

// Built once, on the first call, and shared afterwards. A line with t.back() refines the row
// pushed just before it, so a row inserted between the two would take the setting meant for its
// neighbour.
const std::vector<ClipRow>& Escape2::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        // The cloth gives the fourth feather; the other three lie loose in zoom1 to zoom3. The
        // feathers open puz5 for skull1, the flowers open puz9 for skull2, the lock puz12 gives
        // skull3, and the three skulls fill puz13.
        t.push_back(tap("cloth", solvedPool(30), gives("feather4", 4)));
        t.push_back(board("puz5", 1, "feather_hit", 4, gives("skull1", 6)));
        t.push_back(board("puz9", 2, "flower_hit", 3, gives("skull2", 10)));
        t.push_back(lock("puz12", 4, kAnswer12, solvedPool(3), gives("skull3", 11)));
        t.push_back(board("puz13", 5, "skull_hit", 3, {}));
        // This clip gives no object; its reward is the way into main2. The rows of puz23 and puz29
        // do the same for main3 and main4.
        t.back().reward.door = "main2";
        // The sixteen buttons: each press clicks and shows the button pressed; a wrong one
        // lifts them all again.
        ClipRow pad = target("puz15", solvedPool(37), {});
        pad.opens = Opens::Pad;
        pad.inputOnFirst = true;
        // The clue is flag 6, which the view zoom14 carries. The pad's own flag 37 is in turn the
        // clue of puz16.
        pad.pad = {kPadButtons, std::string(kPadAnswer), {solvedPool(6)}, "N", "Esc_click", 2, true, true, {}, false};
        t.push_back(pad);
        t.push_back(lock("puz16", 7, kAnswer16, solvedPool(37), gives("piece1", 12)));
        t.push_back(target("puz17", "piece_hit", {}));
        t.push_back(lock("puz18", 10, kAnswer18, "piece_hit", gives("hacksaw", 13)));
        t.push_back(tap("puz19", solvedPool(11), gives("torch", 14)));
        t.push_back(turning("puz21", 38, kRingLists, ringStart(), ringSolved, gives("tube", 15)));
        t.back().tiles.clues = {solvedPool(20)};
        t.back().tiles.solve.delayMs = kRingPlayDelayMs;
        t.push_back(lock("puz22", 21, kAnswer22, solvedPool(27), gives("key1", 16)));
        // The gold is used up when this lock opens. The clue, flag 27, is carried by iner2, the
        // inner view joined to object i23.
        t.back().reward.spentFirst = {pictures::gold};
        t.push_back(target("puz23", "key_hit1", {}));
        t.back().reward.door = "main3";
        t.push_back(tap("puz24", solvedPool(22), gives("key2", 17)));
        t.push_back(target("puz25", "key_hit2", gives("battery1", 18)));
        // Scripted puzzles raise their flag themselves, so the number here has to match the
        // script: finalCheck sets 40 for the disc, and check1 sets 36 for the dials of puz29.
        t.push_back(engine::armedBy("puz26", solvedPool(40), step(&Escape2::startz26), gives("battery2", 19)));
        t.push_back(tap("puz27", solvedPool(23), gives("wheel1", 20)));
        t.push_back(target("puz28", "wheel_hit", gives("lamp", 21)));
        t.push_back(engine::armedBy("puz29", solvedPool(36), step(&Escape2::startz29), {}));
        t.back().reward.door = "main4";
        // Sets the light w1 by the wall switch, separately from the dials, which startz29 arms.
        t.back().afterStop = step(&Escape2::stopz29);
        t.push_back(target("puz31", "", {}));  // never moves further
        t.back().inputOnFirst = true;
        t.push_back(turning("puz32", 25, kBlockLists, blockStart(), blockSolved, gives("clue2", 26)));
        t.back().tiles.moveSound = "Esc_click";
        t.back().tiles.solve.delayMs = kBlockPlayDelayMs;
        // The wall switch sits inside this clip and takes a click only once clue2, the reward of
        // this same puzzle, is held.
        t.back().afterStop = step(&Escape2::stopz32);
        t.push_back(lock("puz34", 35, kAnswer34, solvedPool(42), gives("book1", 25)));
        t.back().reward.spentFirst = {pictures::cluePaper};
        t.back().inputOnFirst = true;
        // The clue, flag 43, is set by clueSeen once both the book and the thrown switch are in.
        t.push_back(lock("puz35", 24, kAnswer35, solvedPool(43), {}));
        t.back().afterStart = step(&Escape2::setWires);
        // Runs at each stop of the clip, but stopz35 ends the level only when flag 24 is set.
        t.back().afterStop = step(&Escape2::stopz35);
        t.push_back(target("tube1", "hacksaw_hit", gives("gold", 23)));
        t.push_back(tap("book", solvedPool(29), {}));
        // The book and the switch may come in either order, because closefun calls clueSeen as
        // well; whichever is second sets the clue.
        t.back().afterStop = step(&Escape2::stopBook);
        t.push_back(target("fade", "torch_hit", {}));
        // The stop step returns the torch and makes the circle of light draggable, so it belongs
        // to the lit darkness, after torch_hit.
        t.back().afterStop = step(&Escape2::stopfade);
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape2::viewRows() {
    // The helpers below capture one another by reference, which is sound because they are used
    // only while this initializer runs; the finished rows keep none of them.
    static const std::vector<ViewRow> table = [] {
        auto zoom = [](int n) { return "zoom" + std::to_string(n); };
        // For a view with one object to pick up, whose child name doubles as its taken flag.
        auto loose = [&zoom](int n, std::string back, std::string child, int picture) {
            return ViewRow{zoom(n), std::move(back), {}, {{child, picture, child}}, {}, {}, {}};
        };
        auto clips = [&zoom](int n, std::string back, std::vector<std::string> c) {
            return ViewRow{zoom(n), std::move(back), std::move(c), {}, {}, {}, {}};
        };
        // For a view that only carries a clue flag: clue(11, "main1", 3) pairs zoom11 with flag 3,
        // the clue of puz12.
        auto clue = [&zoom](int n, std::string back, int flag) {
            return ViewRow{zoom(n), std::move(back), {}, {}, {solvedPool(flag)}, {}, {}};
        };
        auto plain = [&clips](int n, std::string back) { return clips(n, std::move(back), {}); };
        // Usable only where view and clip share a number, as zoom12 and puz12 do; zoom6 shows puz5
        // and goes through clips instead.
        auto puz = [&clips](int n, std::string back) { return clips(n, std::move(back), {"puz" + std::to_string(n)}); };
        // The second field is the room to go back to. It does not follow the numbering strictly:
        // zoom33 belongs to main3 between neighbours of main4. Inner views leave it empty, being
        // reached through an object.
        return std::vector<ViewRow>{
            loose(1, "main1", "feather1", 1),
            loose(2, "main1", "feather2", 2),
            loose(3, "main1", "feather3", 3),
            plain(4, "main1"),
            clips(5, "main1", {"cloth"}),
            clips(6, "main1", {"puz5"}),
            loose(7, "main1", "flower1", 7),
            loose(8, "main1", "flower2", 8),
            loose(9, "main1", "flower3", 9),
            clips(10, "main1", {"puz9"}),
            clue(11, "main1", 3),
            puz(12, "main1"),
            puz(13, "main1"),
            clue(14, "main2", 6),
            puz(15, "main2"),
            puz(16, "main2"),
            puz(17, "main2"),
            puz(18, "main2"),
            puz(19, "main2"),
            clue(20, "main2", 20),
            puz(21, "main2"),
            puz(22, "main2"),
            puz(23, "main2"),
            puz(24, "main3"),
            puz(25, "main3"),
            puz(26, "main3"),
            puz(27, "main3"),
            puz(28, "main3"),
            puz(29, "main3"),
            plain(30, "main4"),
            puz(31, "main4"),
            puz(32, "main4"),
            plain(33, "main3"),
            puz(34, "main4"),
            puz(35, "main4"),
            plain(36, "main4"),
            ViewRow{"iner1", "", {"tube1"}, {}, {}, {}, {}},
            ViewRow{"iner2", "", {}, {}, {solvedPool(27)}, {}, {}},
            ViewRow{"iner3", "", {}, {}, {}, engine::step(&Escape2::iner3Handler), {}},
            ViewRow{"iner4", "", {"book"}, {}, {}, {}, {}},
            ViewRow{"iner5", "", {}, {}, {solvedPool(42)}, {}, {}},
        };
    }();
    return table;
}

// A room binds its copies of its close-ups' clips; the loose feathers and flowers are taken
// in their close-ups, the room only hides them. The door hotspots inside clips show a hand.
const std::vector<ViewRow>& Escape2::roomRows() {
    static const std::vector<ViewRow> table = [] {
        // Returns a step that runs later, each time a room is set up, so the path is captured by
        // value. A room without that clip is left as it is.
        auto door = [](std::string path) {
            return [path](engine::EscapeEngine& e) {
                if (auto* c = e.artClip(path)) c->setButtonMode(true);
            };
        };
        // The clip names must be those of the close-ups, since the same clip rows are bound to
        // both. The last list of main1 names the loose objects to hide once taken. In main4 the
        // step decides the darkness instead of marking a door.
        return std::vector<ViewRow>{
            {"main1", "", {"puz13", "puz12", "puz9", "puz5", "cloth"}, {}, {}, door("puz13.zoom13"),
             {"feather1", "feather2", "feather3", "flower1", "flower2", "flower3"}},
            {"main2", "", {"puz15", "puz16", "puz17", "puz18", "puz19", "puz21", "puz23", "puz22"}, {}, {},
             door("puz23.zoom23"), {}},
            {"main3", "", {"puz24", "puz25", "puz26", "puz27", "puz28", "puz29"}, {}, {}, door("puz29.zoom29"), {}},
            {"main4", "", {"puz35", "puz32", "puz34", "fade"}, {}, {}, engine::step(&Escape2::main4Handler), {}},
        };
    }();
    return table;
}

// The labels come from the view rows, so a new view needs a row and no entry of its own here.
std::vector<engine::LabelEntry> Escape2::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape2::makeSoundPanel() { return std::make_shared<EscapesoundMc2>(); }

// The clue paper landing while its puzzle is shown makes the wall switch usable at once.
void Escape2::onLanded(int slot, int pictureFrame, const std::string& flagName) {
    // The base goes first, so that its handling of the landed object is finished before stopz32
    // reads the clue2 flag. Without the rerun the hand would stay without its click listener until
    // the clip's stop step next ran, since the earlier run found no clue.
    EscapeEngine::onLanded(slot, pictureFrame, flagName);
    if (flagName == "clue2" && currentView() == "zoom32") rerunStop("puz32");
}

}  // namespace levels

// Level 8's data: its flags, objects, examinable objects, uses and sets, spent objects, its
// puzzle clips and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape8/escape8.h"
#include "levels/escape8/rules.h"
#include "levels/escape8/sound_panel.h"
#include "levels/escape8/tables.h"

namespace levels {

using namespace escape8;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::singleUse;
using engine::solvedPool;
using engine::UseRow;
using engine::UseSet;
using engine::ViewRow;

namespace {

std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= 24; ++n) flags.push_back(solvedPool(n));
    for (int n : {30, 31, 32}) flags.push_back(solvedPool(n));
    // Starts at 1 because element 0 of the taken flags is an empty name that only keeps the
    // picture numbers aligned.
    for (std::size_t f = 1; f < kTakenFlags.size(); ++f) flags.emplace_back(kTakenFlags[f]);
    for (const char* used : {"symbol_hit1", "symbol_hit2", "symbol_hit3", "key1_hit", "key_hit2", "key_hit3",
                             "bell_hit1", "bell_hit2", "bell_hit3", "money_hit1", "money_hit2", "money_hit3",
                             "money_hit4", "money_hit5", "lever_hit"})
        flags.emplace_back(used);
    return flags;
}

// Three objects that each fill their own place of a target; with all three in, the target
// plays on after its delay.
void addPlaces(std::vector<UseRow>& uses, std::vector<UseSet>& sets, const std::string& view,
               const std::string& target, const std::string& flagPrefix, const std::string& solved,
               const std::vector<std::pair<std::string, int>>& objectToPlace) {
    UseSet set;
    set.name = target;
    set.prefix = flagPrefix;
    // The count is fixed, so objectToPlace must hold exactly three pairs; with fewer, the set
    // would wait for a flag that no use here sets.
    set.count = 3;
    set.solvedFlag = solved;
    set.target = target;
    set.delayMs = kSetPlayDelayMs;
    for (std::size_t k = 0; k < objectToPlace.size(); ++k) {
        // The flag number follows the object's position in the list, not its place. For zoom4 the
        // first pair is i1 with place 2, so i1 sets symbol_hit1 but acts on n2.
        UseRow row = singleUse(view, objectToPlace[k].first, flagPrefix + std::to_string(k + 1), target);
        row.actions = {ClipAction{"n" + std::to_string(objectToPlace[k].second), 2, "", true}};
        row.set = target;
        uses.push_back(row);
    }
    sets.push_back(set);
}

// The five moneys fill the stand's stages in order, whichever money comes: the stand's frame
// decides the stage.
void addMoneys(std::vector<UseRow>& uses) {
    // The five rows share view, target and objects, so the stand's frame and the previous flag
    // tell them apart, the same rule as moneyStage. On frame 3 with money_hit2 set, whichever
    // money is dropped sets money_hit3 and sends the stand to frame 4; the fifth sends it to frame
    // 6.
    for (int k = 1; k <= kMoneys; ++k) {
        UseRow row;
        row.view = "zoom17";
        row.objects.assign(kMoneyObjects.begin(), kMoneyObjects.end());
        row.flag = "money_hit" + std::to_string(k);
        row.target = "zm17_mc";
        row.state.frame = k;
        if (k > 1) row.needs = {"money_hit" + std::to_string(k - 1)};
        row.actions = {k < kMoneys ? ClipAction{"", k + 1, "", false} : ClipAction{"", kMoneys + 1, "", true}};
        row.chain = "moneys";
        uses.push_back(row);
    }
}

std::vector<engine::SpentObject> spentTable() {
    std::vector<engine::SpentObject> t;
    for (const auto& s : kSpent) t.push_back({std::string(s.flag), s.frames});
    return t;
}

}  // namespace

// The two public strings are references to what padProgress returns, so they follow the presses
// without being updated here. given_ has 13 elements so that a cell number from 1 to 12 indexes it
// directly.
Escape8::Escape8()
    : EscapeEngine(kLevel), zm8_mcstz3(padProgress("zm8_mc")), zm28_mcstz3(padProgress("zm28_mc")),
      Arr(kMemoryColours), given_(kMemoryCells + 1, 0) {
    // Cell numbers 1 to 12 in order; ar[k] is paired with Arr[k] during the show. Later entries
    // shuffle both lists again from the order the last one left, not from this one.
    for (int k = 1; k <= kMemoryCells; ++k) ar.push_back(k);
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The qualifier is needed: inside this class the plain name finds the static function
    // viewRows, which hides the engine's member.
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& e : kExamined) examinable[std::string(e.object)] = std::string(e.view);
    // One table feeds all three lists, so a row added to kSpent reaches each of them.
    spentAtStart = spentTable();
    spentOnClose = spentAtStart;
    spentOnLockOpen = spentAtStart;

    // symbolPlace crosses the first two symbols: i1 goes to n2, i2 to n1 and i3 to n3. The bells
    // below go straight across, i17 to n1 and so on.
    addPlaces(uses, useSets, "zoom4", "zm4_mc", "symbol_hit", solvedPool(1),
              {{"i1", symbolPlace(1)}, {"i2", symbolPlace(2)}, {"i3", symbolPlace(3)}});
    uses.push_back(singleUse("zoom5", "i4", "key1_hit", "zm5_mc"));
    UseRow key2 = singleUse("zoom11", "i8", "key_hit2", "zm11_mc");
    key2.state.frame = 2;  // only once the cells are filled
    uses.push_back(key2);
    addMoneys(uses);
    uses.push_back(singleUse("zoom18", "i21", "key_hit3", "zm18_mc"));
    uses.push_back(singleUse("zoom21", "i15", "lever_hit", "zm21_mc"));
    addPlaces(uses, useSets, "zoom27", "zm27_mc", "bell_hit", solvedPool(18), {{"i17", 1}, {"i18", 2}, {"i19", 3}});
}

// stopShow cancels the pending show or replay step, so none reaches the new game. A win test
// already waiting is not cancelled, but checkfin refuses it while answering_ is false. attempt_ is
// not reset: its numbers keep rising, so such a test cannot match a later entry either.
void Escape8::resetLevel() {
    stopShow();
    answering_ = false;
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

// The picture number is also the index of the taken flag, so it must be 1 to 21; the lookup is
// unchecked. gives(9) offers picture 9 with the flag money_taken2.
Reward gives(int picture) {
    return engine::offers("oc", picture, std::string(kTakenFlags[static_cast<std::size_t>(picture)]));
}


// n is the number of the flag the lock sets when solved, while clue is the full name of the flag
// it depends on. This is how the puzzles are chained: zm9_mc names solvedPool(4), the flag of the
// zm8_mc pad.
ClipRow lock(std::string clip, int n, const std::vector<int>& answer, std::string clue, Reward reward) {
    return engine::dialLock(std::move(clip), solvedPool(n), answer, {std::move(clue)}, "n", std::move(reward));
}

ClipRow tap(std::string clip, std::string flag, Reward reward = {}) {
    return engine::tapToOpen(std::move(clip), std::move(flag), "Esc_click", std::move(reward));
}


// The order is the button names joined in the order pressed, so "n3n5n12n14" is four presses on a
// pad of 16 buttons. The row begins as one that waits for a use and is then turned into a pad.
ClipRow pad(std::string clip, int n, int buttons, std::string_view order, std::string clue) {
    ClipRow p = engine::waitsForUse(std::move(clip), solvedPool(n));
    p.opens = Opens::Pad;
    p.pad.buttons = buttons;
    p.pad.answer = std::string(order);
    p.pad.clues = {std::move(clue)};
    p.pad.handCursor = true;
    p.pad.solve.delayMs = kPressStepMs;
    return p;
}

// A board of tiles exchanged with a neighbour, the picked tile glowing until the exchange
// lands; its solve sets the flag at once and plays the board after the delay.
ClipRow swaps(std::string clip, int n, int cells, std::vector<int> start, const std::vector<std::vector<int>>& nb,
              std::function<bool(const Cells&)> solved, int delayMs, int playFrom) {
    // cells is the highest tile number, and start and nb are given tile 1 first, so their
    // positions must agree with the tile numbers.
    ClipRow p = engine::waitsForUse(std::move(clip), solvedPool(n));
    p.opens = Opens::Tiles;
    p.tiles.move = engine::TileMove::Swap;
    p.tiles.cells = cells;
    p.tiles.start = std::move(start);
    p.tiles.neighbours = nb;
    p.tiles.solved = std::move(solved);
    p.tiles.refusedPairClears = true;
    p.tiles.glowPicked = true;
    p.tiles.glowBlur = kSwapGlowBlur;
    // The three times follow one another: 500 ms to cross, 500 to settle and 100 before release,
    // so about 1100 ms pass before the board takes another tap.
    p.tiles.moveMs = kSwapCrossMs;
    p.tiles.settleMs = kSwapSettleMs;
    p.tiles.checkDelayMs = kSwapReleaseMs;
    p.tiles.solve.delayMs = delayMs;
    p.tiles.solve.playFrom = playFrom;
    return p;
}

}  // namespace

// The second stage of zoom28: its board, armed on frame 2 once the presses are solved.
const ClipRow& Escape8::board28Row() {
    // Built once, on the first call; the reference handed out stays valid for the rest of the run.
    static const ClipRow row = [] {
        // The leading 0 keeps positions in step with tile numbers: without it the 9 meant for tile
        // 2 would land on tile 1.
        std::vector<int> start = {0};  // tile 1 is not on the board
        start.insert(start.end(), kStart28.begin(), kStart28.end());
        // The last tile, 8, leaves corner 9 off the board, and firstCell below leaves off corner
        // 1, so the full 3 x 3 neighbour lists can be shared with zoom12. This stage has flag
        // number 20; the presses before it have 19.
        ClipRow p = swaps("zm28_mc", 20, kLastTile28, start, kGridNeighbours, board28Solved, kSolveMs28, 3);
        p.tiles.firstCell = kFirstTile28;
        return p;
    }();
    return row;
}

const std::vector<ClipRow>& Escape8::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        // solvedPool(1) must be the same flag the zoom4 set receives in the constructor, since
        // that set is what marks the three symbols as placed.
        t.push_back(engine::armedBy("zm4_mc", solvedPool(1), step(&Escape8::startzm4), gives(4)));
        t.push_back(engine::waitsForUse("zm5_mc", "key1_hit"));
        t.push_back(tap("zm6_mc", solvedPool(2), gives(5)));
        // Depends on flag 21, which the tap on in1_mc in the last row sets; that clip belongs to
        // iner1, the view opened by examining i5.
        t.push_back(lock("zm7_mc", 3, kAnswer7, solvedPool(21), gives(6)));
        // Flag 22 comes from the iner2 view row, so the clue paper i6 has to be examined first.
        // Solving the pad then spends that paper here, as kSpent has no entry for it.
        t.push_back(pad("zm8_mc", 4, kButtons8, kPressOrder8, solvedPool(22)));
        t.back().pad.solve.spent = {pictures::cluePaper};
        t.push_back(lock("zm9_mc", 5, kAnswer9, solvedPool(4), gives(7)));
        // The cell fill: frame 1 the board, frame 2 the keyhole, the last frame the money.
        t.push_back(engine::armedBy("zm11_mc", solvedPool(6), step(&Escape8::startzm11), gives(9)));
        // Flag 6 marks only the filled cells, not the end of the clip, so a filled board goes back
        // to the keyhole on frame 2, where the i8 use applies. Otherwise the board is armed from
        // its own row; the name looked up must stay that of this row because the result is
        // dereferenced.
        t.back().start = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            c.stop();
            if (e.flag(solvedPool(6)))
                c.gotoAndStop(2);
            else
                e.armRow(c, *e.clipRow("zm11_mc"));
        };
        t.back().middle = {{2, "", step(&Escape8::startzm11Key), true}};
        // The board starts with tile k on frame k, and its goal binds five tiles: 2 and 8 trade
        // frames, 4 and 6 trade frames, 5 keeps its own. The corners may show anything.
        t.push_back(swaps("zm12_mc", 7, 9, kStart12, kGridNeighbours, board12Solved, kSolveMs12, 2));
        t.push_back(lock("zm13_mc", 8, kAnswer13, solvedPool(7), gives(10)));
        // The win does not come from the row: checkfin sets the flag itself and moves a visible
        // board to frame 2. Until then startzm14_1_mc shuffles and shows anew on each entry.
        t.push_back(engine::armedBy("zm14_mc", solvedPool(9), step(&Escape8::startzm14_1_mc), gives(11)));
        t.push_back(lock("zm16_mc", 11, kAnswer16, solvedPool(31), gives(12)));
        t.push_back(engine::waitsForUse("zm17_mc", "money_hit5", gives(13)));
        t.back().afterStart = step(&Escape8::startzm17);
        // These steps bring the stand forward to the stage its flags record, one frame at a time.
        // With money_hit2 set but not money_hit3, frame 2 passes on to 3 and stops there; frame 5
        // with money_hit5 jumps to the last frame. k is captured by value because the loop has
        // ended when the step runs.
        for (int k = 2; k <= kMoneys; ++k)
            t.back().middle.push_back({k, "", [k](engine::EscapeEngine& e, rt::MovieClip& c) {
                                           if (e.flag("money_hit" + std::to_string(k)))
                                               c.gotoAndStop(k == kMoneys ? c.totalFrames() : k + 1);
                                       },
                                       true});
        t.push_back(engine::waitsForUse("zm18_mc", "key_hit3"));
        // The door gives no object; its reward is the way to zoom30, the exit.
        t.back().reward.goTo = "zoom30";
        t.push_back(lock("zm19_mc", 12, kAnswer19, solvedPool(23), gives(14)));
        // board20Solved is told the clue was seen because the row's own clues list below carries
        // that condition, through flag 32 from the zoom32 view. The lambda therefore judges the
        // tiles alone.
        t.push_back(swaps("zm20_mc", 13, kTiles20, kStart20, kBoard20Neighbours,
                          [](const Cells& c) { return board20Solved(c, true); }, kSolveMs20, 2));
        t.back().tiles.clues = {solvedPool(32)};
        t.back().tiles.keepArmedWithoutClues = true;
        t.back().reward = gives(15);
        // The flag set by using the lever i15 here is also the one the zm22_mc lock in the next
        // row depends on.
        t.push_back(engine::waitsForUse("zm21_mc", "lever_hit"));
        t.push_back(lock("zm22_mc", 14, kAnswer22, "lever_hit", gives(16)));
        // Flag 15 is set by the zoom23 view, so that close-up has to be visited before this lock.
        t.push_back(lock("zm24_mc", 16, kAnswer24, solvedPool(15), gives(17)));
        t.push_back(tap("zm25_mc", solvedPool(17), gives(18)));
        ClipRow bells = engine::waitsForUse("zm27_mc", solvedPool(18), gives(20));
        bells.opens = Opens::Board;
        // The prefix and count must match the bell set built in the constructor: bell_hit1 to
        // bell_hit3 stand for places n1 to n3.
        bells.board = {"bell_hit", 3, "n"};
        t.push_back(bells);
        // Two stages: the presses on frame 1, the board on frame 2, the key on the last frame.
        ClipRow z28 = pad("zm28_mc", 19, kButtons28, kPressOrder28, solvedPool(24));
        // Half-entered presses are dropped when the pad is armed again, unlike those of zoom8,
        // which are kept through a game.
        z28.pad.emptiedWhenArmed = true;
        z28.pad.solve.spent = {pictures::glass1, pictures::glass2, pictures::glass3};
        z28.pad.solve.inputOff = true;
        z28.start = step(&Escape8::startzm28);
        // Frame 2 hands over to startzm28Board and the row from board28Row, whose solve plays on
        // from frame 3 towards the key. The press flag alone must therefore not be read as the
        // whole close-up being done.
        z28.middle = {{2, "", step(&Escape8::startzm28Board), true}};
        z28.reward = gives(21);
        t.push_back(z28);
        // The exit has no solved flag and no arming step; its behaviour comes wholly from the
        // start and stop steps set below.
        t.push_back(engine::armedBy("zm30_mc", "", {}));
        t.back().start = step(&Escape8::startzm30);
        t.back().afterStop = step(&Escape8::stopzm30);
        t.push_back(tap("in1_mc", solvedPool(21)));
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape8::viewRows() {
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        // The helpers below hold zoom by reference, which works because they are called only while
        // this table is being built and are not stored in it.
        auto zoom = [](int n) { return "zoom" + std::to_string(n); };
        auto clip = [&zoom](int n, std::string back) {
            return ViewRow{zoom(n), std::move(back), {"zm" + std::to_string(n) + "_mc"}, {}, {}, {}, {}};
        };
        // The object's picture is given apart from the close-up's number because the two can
        // differ: zoom10 holds picture 8 and zoom26 picture 19.
        auto loose = [&zoom](int n, std::string back, int picture) {
            std::string c = "zm" + std::to_string(n) + "_mc";
            return ViewRow{zoom(n), std::move(back), {}, {{c, picture, std::string(kTakenFlags[picture])}}, {}, {}, {}};
        };
        // Opening such a view is what sets its flag, and a puzzle elsewhere depends on it: zoom23
        // sets flag 15 for the zm24_mc lock. The optional step is for views that do more than
        // that.
        auto clue = [&zoom](int n, std::string back, int flag, engine::ViewStep then = {}) {
            return ViewRow{zoom(n), std::move(back), {}, {}, {solvedPool(flag)}, std::move(then), {}};
        };
        auto plain = [&zoom](int n, std::string back) { return ViewRow{zoom(n), std::move(back), {}, {}, {}, {}, {}}; };
        // A room row names clips that also have a close-up row leading back to that room, such as
        // zm5_mc in main1 and zoom5. A clip renamed in one place must be renamed in both, and in
        // puzzleClips.
        return std::vector<ViewRow>{
            {"main1", "", {"zm5_mc", "zm4_mc", "zm24_mc"}, {}, {}, step(&Escape8::main1Steps), {}},
            {"main2", "",
             {"zm22_mc", "zm16_mc", "zm9_mc", "zm20_mc", "zm7_mc", "zm25_mc", "zm27_mc", "zm13_mc", "zm28_mc"},
             {}, {}, step(&Escape8::main2Steps), {}},
            {"main3", "", {"zm6_mc", "zm11_mc", "zm12_mc", "zm21_mc", "zm19_mc", "zm8_mc"}, {}, {},
             step(&Escape8::main3Steps), {}},
            {"main4", "", {"zm17_mc"}, {}, {}, {}, {}},
            loose(1, "main1", 1),
            loose(2, "main1", 2),
            loose(3, "main1", 3),
            clip(4, "main1"),
            clip(5, "main1"),
            clip(6, "main3"),
            clip(7, "main2"),
            clip(8, "main3"),
            clip(9, "main2"),
            loose(10, "main1", 8),
            clip(11, "main3"),
            clip(12, "main3"),
            clip(13, "main2"),
            clip(14, "main2"),
            clue(15, "main3", 10, step(&Escape8::clueViewsSeen)),
            clip(16, "main2"),
            clip(17, "main4"),
            clip(18, "main4"),
            clip(19, "main3"),
            clip(20, "main2"),
            clip(21, "main3"),
            clip(22, "main2"),
            clue(23, "main4", 15),
            clip(24, "main1"),
            clip(25, "main2"),
            loose(26, "main3", 19),
            clip(27, "main2"),
            clip(28, "main2"),
            plain(29, "main3"),
            clip(30, "main4"),
            clue(31, "main2", 30, step(&Escape8::clueViewsSeen)),
            clue(32, "main3", 32),
            plain(33, "main3"),
            plain(34, "main4"),
            plain(35, "main4"),
            plain(36, "main4"),
            ViewRow{"iner1", "", {"in1_mc"}, {}, {}, {}, {}},
            ViewRow{"iner2", "", {}, {}, {solvedPool(22)}, {}, {}},
            ViewRow{"iner3", "", {}, {}, {solvedPool(23)}, {}, {}},
            ViewRow{"iner4", "", {}, {}, {}, step(&Escape8::iner4Steps), {}},
        };
    }();
    return table;
}

// The labels come from the view rows the constructor stored, so a new view needs a row in the
// table above and no entry here.
std::vector<engine::LabelEntry> Escape8::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape8::makeSoundPanel() { return std::make_shared<EscapesoundMc8>(); }

}  // namespace levels

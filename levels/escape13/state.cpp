// Level 13's data: its flags, objects, examinable objects, uses and boards, spent objects,
// its puzzle clips and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape13/escape13.h"
#include "levels/escape13/rules.h"
#include "levels/escape13/sound_panel.h"
#include "levels/escape13/tables.h"

namespace levels {

using namespace escape13;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::UseRow;
using engine::UseSet;
using engine::ViewRow;

namespace {

// Flag names come from the same helpers the rows use, so a row and its flag cannot differ in
// spelling. The list holds 71 + 53 + 53 = 177 names. A row that needs a number beyond these ranges
// needs the constant in tables.h raised too.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= kPuzzleFlags; ++n) flags.push_back(solved(n));
    for (int n = 1; n <= kObjectFlags; ++n) flags.push_back(taken(n));
    for (int n = 1; n <= kObjectFlags; ++n) flags.push_back(used(n));
    return flags;
}

// Takes the first entries of kSpent in their order, so that order decides what a shorter sweep
// leaves out. The index is not checked: steps must not exceed kSpent.size().
std::vector<engine::SpentObject> spentTable(std::size_t steps) {
    std::vector<engine::SpentObject> t;
    for (std::size_t k = 0; k < steps; ++k) t.push_back({std::string(kSpent[k].flag), {kSpent[k].picture}});
    return t;
}

// One object on a target that waits on frame 1 for it; the drop plays it from `from`.
UseRow useOn(const std::string& view, int picture, const std::string& target, int onFrame = 1, int from = 2) {
    // The picture number gives both names: 14 becomes object "i14" and flag "obj14_hit".
    UseRow row = engine::singleUse(view, "i" + std::to_string(picture), used(picture), target);
    row.hitArea = "hit";
    // The frame gates the drop, and the action starts on the frame after it: 1 then 2 by default,
    // 2 then 3 for the seeds, 77 then 78 for the second jar.
    row.state.frame = onFrame;
    row.actions = {ClipAction{"", from, "", true}};
    return row;
}

// The drops onto a board: each object fills its own slot, and the last one fills the board.
// The balls of zoom34 are only shown and leave input on; the board test is the level's own.
void addBoard(std::vector<UseRow>& uses, std::vector<UseSet>& sets, const Board& board,
              const std::function<void(engine::EscapeEngine&)>& placed) {
    const std::string view(board.view), clip(board.clip);
    // An empty function marks an ordinary board; passing one selects the balls' branch below.
    const bool balls = static_cast<bool>(placed);
    UseSet set;
    set.name = clip;
    set.solvedFlag = solved(board.solvedFlag);
    set.target = clip;
    set.delayMs = kBoardStepMs;
    for (std::size_t k = 0; k < board.slots.size(); ++k) {
        const BoardSlot& s = board.slots[k];
        std::string slot = "n" + std::to_string(k + 1);
        UseRow row = useOn(view, s.picture, clip);
        // On zoom20, button 15 must land on "hit", while 16 and 17 are taken over the whole board.
        if (s.anywhere) row.hitArea.clear();
        if (balls) {
            row.inputOff = false;
            // Drops the action useOn put in, so a ball does not send the board itself on to frame
            // 2.
            row.actions.clear();
            // The names and the callback are captured by value because the row outlives this loop.
            // The clip is looked up at drop time; if it or the slot is absent nothing is shown,
            // but placed still runs.
            row.then = [slot, clip, placed](engine::EscapeEngine& e) {
                if (auto* b = e.artClip(clip); b && b->clip(slot)) b->clip(slot)->setVisible(true);
                placed(e);
            };
        } else {
            // The slot plays, not the board: this replaces the action on the whole clip with one
            // on n1, n2 and so on.
            row.actions = {ClipAction{slot, 2, "", true}};
            // Must equal set.name, which ties the row to its set. For zoom13 the set gathers
            // obj9_hit, obj10_hit, obj12_hit and obj13_hit, and leads to puzzlesolved11.
            row.set = clip;
            set.flags.push_back(row.flag);
        }
        uses.push_back(row);
    }
    if (!balls) sets.push_back(set);
}

}  // namespace

Escape13::Escape13() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The qualifier is needed: this class's own viewRows() hides the engine's member of the same
    // name.
    EscapeEngine::viewRows = viewRows();
    // The index is the picture frame, which is why the list opens with an empty name for frame 0.
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& e : kExamined) examinable[std::string(e.object)] = std::string(e.view);
    spentAtStart = spentTable(kSpent.size());
    spentOnClose = spentAtStart;
    // Leaves out the seed packet, the third entry, which goes with the sweep on close instead.
    spentOnLockOpen = spentTable(kSweptOnLockOpen);

    // In the order the views are tested: zoom6, zoom11, the boards, zoom24, iner1, zoom15, zoom31.
    uses.push_back(useOn("zoom6", pictures::jar1, "zm6_mc"));
    uses.push_back(useOn("zoom11", pictures::crowbar, "zm11_mc"));
    for (std::size_t b = 0; b < 3; ++b) addBoard(uses, useSets, kBoards[b], {});
    uses.push_back(useOn("zoom24", pictures::key2, "zm24_mc"));
    // The cast relies on the engine handed in being the Escape13 whose constructor filled this
    // table.
    addBoard(uses, useSets, kBoards[3], [](engine::EscapeEngine& e) { static_cast<Escape13&>(e).ballPlaced(); });
    // The seeds wait on frame 2 and the jar on frame 77, which the pot reaches only by playing on
    // from the seeds, so the jar cannot go in first.
    uses.push_back(useOn("iner1", pictures::seeds, "in1_mc", pot::whole, pot::seedsFrom));
    uses.push_back(useOn("iner1", pictures::jar2, "in1_mc", pot::rest, pot::jarFrom));
    uses.push_back(useOn("zoom15", pictures::key1, "zm15_mc"));
    uses.push_back(useOn("zoom31", pictures::knife, "zm31_mc"));
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

Reward gives(int picture) { return engine::offers("oc", picture, taken(picture)); }


// Every lock of the level: dials n1 ..., no lock button (every turn checks), open from "a1".
ClipRow lock(std::string clip, int solvedFlag, const std::vector<int>& answer, std::string clue, Reward reward) {
    std::vector<std::string> clues;
    // Without this test a lock with no clue would carry a clue flag with an empty name.
    if (!clue.empty()) clues.push_back(std::move(clue));
    return engine::dialLock(std::move(clip), solved(solvedFlag), answer, std::move(clues), "n", std::move(reward));
}

ClipRow tap(std::string clip, int flag, Reward reward = {}) {
    return engine::tapToOpen(std::move(clip), solved(flag), "Esc_click", std::move(reward));
}

// A board of slots: its flag set, it shows its last frame; else its slots are armed.
ClipRow board(std::string clip, int solvedFlag, Reward reward) {
    return engine::armedBy(std::move(clip), solved(solvedFlag), engine::step(&Escape13::armSlots), std::move(reward));
}

}  // namespace

// Kept apart from puzzleClips() because zm23_mc already has its board row there. Both name
// puzzlesolved17 and offer the same key, so a change to one must be made in the other.
const ClipRow& Escape13::lock4Row() {
    static const ClipRow row = lock("zm23_mc", 17, kAnswer23, "", gives(pictures::key2));
    return row;
}

// Built once, on the first call. Inside, t.back() amends the row just pushed, so those lines must
// stay directly below their push_back.
const std::vector<ClipRow>& Escape13::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        t.push_back(engine::waitsForUse("zm6_mc", used(pictures::jar1), gives(pictures::jar2)));
        // The clue, puzzlesolved3, is the flag the finished flower pot sets further down.
        t.push_back(lock("zm7_mc", 1, kAnswer1, solved(3), gives(9)));
        t.back().reward.spentFirst = {1, 2, 3, 4};  // the pot pieces have served
        t.push_back(lock("zm9_mc", 9, kAnswer2, solved(8), gives(10)));
        t.push_back(tap("zm10_mc", 10, gives(pictures::crowbar)));
        t.push_back(engine::waitsForUse("zm11_mc", used(pictures::crowbar), gives(12)));
        t.push_back(board("zm13_mc", 11, gives(pictures::key1)));
        t.push_back(engine::waitsForUse("zm15_mc", used(pictures::key1)));
        t.back().afterStop = step(&Escape13::stopzm15_mc);
        t.push_back(lock("zm17_mc", 13, kAnswer17, solved(12), gives(15)));
        t.push_back(tap("zm19_mc", 14, gives(17)));
        t.push_back(board("zm20_mc", 15, gives(18)));
        // The wheels' board, then lock 4 on frame 2, then the key on the last frame.
        t.push_back(board("zm23_mc", 17, gives(pictures::key2)));
        // The row is keyed on puzzlesolved17, the lock's flag, and not on puzzlesolved16, which
        // the full board sets. A board with its wheels in but lock 4 still shut therefore does not
        // count as finished.
        t.back().start = step(&Escape13::startzm23_mc);
        t.back().middle = {{kLock4Frame, "", step(&Escape13::startzm23_mc1), true}};
        t.push_back(engine::waitsForUse("zm24_mc", used(pictures::key2)));
        t.back().afterStop = step(&Escape13::stopzm24_mc);
        t.push_back(lock("zm26_mc", 19, kAnswer26, solved(18), gives(pictures::cluePaper)));
        // Its clue comes from in2_mc in iner2, the view of the clue paper; its own flag,
        // puzzlesolved20, then marks that paper as spent.
        t.push_back(lock("zm27_mc", 20, kAnswer27, solved(4), gives(pictures::knife)));
        t.push_back(tap("zm28_mc", 21, gives(pictures::cigar)));
        t.push_back(lock("zm29_mc", 22, kAnswer29, solved(5), gives(25)));
        t.push_back(engine::waitsForUse("zm31_mc", used(pictures::knife), gives(26)));
        t.push_back(tap("zm32_mc", 23, gives(27)));
        // The balls' board: placed on frame 1, tapped on frame 2, the final run from frame 3.
        t.push_back(engine::waitsForUse("zm34_mc", ""));
        t.back().start = step(&Escape13::startzm34_mc);
        t.back().middle = {{kBallsTapFrame, "", step(&Escape13::startzm34_mc1), true}};
        t.push_back(lock("zm35_mc", 25, kAnswer35, solved(30), gives(pictures::moneyBag)));
        t.back().start = step(&Escape13::startzm35_mc);
        // The flower pot: pieces, whole, seeds in, finished.
        t.push_back(engine::waitsForUse("in1_mc", ""));
        t.back().start = step(&Escape13::startin1_mc);
        // These stops are the frames the two drops wait for. Seeds play from 3 to the stop at 77,
        // the jar from 78 to the last frame, 84. Without a stop the clip would run past the frame
        // its drop needs.
        t.back().middle = {{pot::whole, "", {}, true}, {pot::rest, "", {}, true}};
        t.back().reward.sets = {solved(3)};
        t.push_back(tap("in2_mc", 4));
        t.push_back(tap("in4_mc", 6));
        t.back().afterStop = step(&Escape13::stopin4_mc);
        t.push_back(tap("in5_mc", 7, gives(pictures::seeds)));
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape13::viewRows() {
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        std::vector<std::string_view> backs(kBacks.begin(), kBacks.end());
        std::vector<ViewRow> closeUps = engine::closeUpRows(kCloseUps, backs);
        // Close-ups count from 1 and the vector from 0: at(15) is closeUps[14]. Changes through it
        // must come before closeUps is copied into the table below.
        auto at = [&closeUps](int n) -> ViewRow& { return closeUps[static_cast<std::size_t>(n - 1)]; };
        auto clipOf = [](int n) { return "zm" + std::to_string(n) + "_mc"; };
        // Objects lying loose: the close-up's clip is the object itself.
        const std::pair<int, int> loose[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},  {12, 13}, {18, 16},
                                             {21, 19}, {22, 20}, {33, 28}, {36, 7}};
        // Pairs are close-up, then picture, and the two often differ: {12, 13} puts zm12_mc in
        // zoom12 as picture 13 with flag obj13_taken.
        for (auto [n, picture] : loose) at(n).loose = {{clipOf(n), picture, taken(picture)}};
        // Pairs of close-up and flag. These are the clues the locks zm9_mc, zm17_mc and zm26_mc
        // ask for, in that order.
        for (auto [n, flag] : std::vector<std::pair<int, int>>{{8, 8}, {16, 12}, {25, 18}}) at(n).clues = {solved(flag)};
        for (int n : {6, 7, 9, 10, 11, 13, 15, 17, 19, 20, 23, 24, 26, 27, 28, 29, 31, 32, 34, 35}) at(n).clips = {clipOf(n)};

        // Rooms list the same clip names as their close-ups, so one clip row serves both showings
        // of a puzzle.
        std::vector<ViewRow> t = {
            {"main1", "", {"zm6_mc", "zm7_mc", "zm9_mc", "zm10_mc", "zm11_mc", "zm13_mc", "zm15_mc"}, {}, {},
             step(&Escape13::main1Steps), {}},
            {"main2", "", {"zm17_mc", "zm19_mc", "zm20_mc", "zm23_mc", "zm24_mc", "zm34_mc"}, {}, {},
             step(&Escape13::main2Steps), {}},
            {"main3", "", {"zm26_mc", "zm27_mc", "zm29_mc", "zm31_mc", "zm35_mc"}, {}, {}, step(&Escape13::main3Steps), {}},
            {"main4", "", {"zm28_mc", "zm32_mc"}, {}, {}, {}, {}},
        };
        t.insert(t.end(), closeUps.begin(), closeUps.end());
        t.push_back(ViewRow{"iner1", "", {"in1_mc"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner2", "", {"in2_mc"}, {}, {}, {}, {}});
        // Has no clip, only the clue that lock zm29_mc needs. The cigar is examined here, and that
        // lock's flag, puzzlesolved22, marks it as spent.
        t.push_back(ViewRow{"iner3", "", {}, {}, {solved(5)}, {}, {}});
        t.push_back(ViewRow{"iner4", "", {"in4_mc"}, {}, {}, {}, {}});
        t.push_back(ViewRow{"iner5", "", {"in5_mc"}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape13::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape13::makeSoundPanel() { return std::make_shared<EscapesoundMc13>(); }

}  // namespace levels

// Level 4's data: its flags, objects, examinable objects, uses and sets, spent objects, its
// clip table and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape4/escape4.h"
#include "levels/escape4/sound_panel.h"
#include "levels/escape4/tables.h"

namespace levels {

using namespace escape4;
using engine::ClipAction;
using engine::solvedPool;
using engine::UseRow;
using engine::UseSet;

namespace {

// Gathers the names that the rows of this file refer to by string: solved flags, taken flags and
// the flags of the use rows. A new row's flag has to be listed here in the same spelling;
// `clu_taken1` and `clue_taken2`, for instance, are two separate names in use.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    // Number 19 is left out, so the loop gives 28 solved flags; no row below asks for 19 either.
    for (int n = 1; n <= 29; ++n)
        if (n != 19) flags.push_back(solvedPool(n));
    for (const char* taken : {"wheel_taken1", "egg_taken1",   "wheel_taken2", "key_taken1",    "knife_taken1",
                              "paper_taken1", "box_taken1",   "key_taken2",   "scroll_taken1", "lever_taken",
                              "clue_paper",   "toy_taken1",   "toy_taken2",   "key_taken3",    "clu_taken1",
                              "symbol_taken1", "symbol_taken2", "pin_taken",  "clue_taken2",   "key_taken4",
                              "wheel_taken3", "sponge_taken1", "knob_taken1"})
        flags.emplace_back(taken);
    for (const char* used : {"wheel_hit1", "wheel_hit2", "wheel_hit3", "key_hit1", "knob_hit1", "key_hit2",
                             "lever_hit", "toy_hit1", "toy_hit2", "key_hit3", "symbol_hit1", "symbol_hit2",
                             "pin_hit", "key_hitv", "knife_hit1", "knife_hit2"})
        flags.emplace_back(used);
    flags.emplace_back("egg_Move");
    return flags;
}

// One object on one target clip that waits on frame 1 and plays from frame 2.
UseRow single(std::string view, int object, std::string flag, std::string target) {
    // Sets only the view, object, flag and target; `addSet` and `knifeCut` start from this row and
    // change the rest. The object's number becomes a name, 7 giving `i7`.
    UseRow row;
    row.view = std::move(view);
    row.objects = {"i" + std::to_string(object)};
    row.flag = std::move(flag);
    row.target = std::move(target);
    return row;
}

// Objects that each go into their own sub-clip n1, n2, ... of one target; the whole target
// plays once all are in.
void addSet(std::vector<UseRow>& uses, std::vector<UseSet>& sets, const std::string& view, const std::string& target,
            const std::string& prefix, const std::vector<int>& objects, const std::string& solved) {
    // The set and its rows are tied by the name of the target: it is the set's `name` and each
    // row's `set`. The call for zoom5 gives wheel1 the flag `wheel_hit1` and sub-clip n1, wheel2
    // `wheel_hit2` and n2, wheel3 `wheel_hit3` and n3, with a count of 3. The order of `objects`
    // therefore fixes which flag and sub-clip an object gets.
    UseSet set;
    set.name = target;
    set.prefix = prefix;
    set.count = static_cast<int>(objects.size());
    set.solvedFlag = solved;
    set.target = target;
    set.playFrom = 2;
    set.delayMs = kSetPlayDelayMs;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        UseRow row = single(view, objects[k], prefix + std::to_string(k + 1), target);
        row.actions = {ClipAction{"n" + std::to_string(k + 1), 2, "", true}};
        row.set = target;
        uses.push_back(row);
    }
    sets.push_back(set);
}

// The knife cuts twice and stays in its slot, hidden while its target plays; after the
// second cut it leaves the bar.
UseRow knifeCut(std::string view, std::string flag, std::string target) {
    // `target` is copied here, not moved like the other two strings, because the callback below
    // still needs it. That callback keeps its own copy, since it runs after this function has
    // returned.
    UseRow row = single(std::move(view), pictures::knife, std::move(flag), target);
    row.consume = false;
    row.then = [target](engine::EscapeEngine& level) {
        if (auto slot = level.globalMc.lock()) slot->setVisible(false);
        // The first cut ends here, whichever of the two targets it was made on, so the knife stays
        // for the other one. The delayed removal is reached only when the check over both
        // `knife_hit` flags passes.
        if (!level.checkvariables(2, "knife_hit")) return;
        level.enablefalse();
        level.later(kKnifeGoneDelayMs, level.artClip(target), [&level] { level.visiblefalse(pictures::knife); });
    };
    return row;
}

}  // namespace

// Copies the fixed tables into the engine's members and builds the rows in code. A use row and a
// clip row for the same clip meet through equal strings: `single` gives zm6_mc the flag
// `key_hit1`, and `levelClipRows` gives that clip the same one. A name changed on one side alone
// breaks the pair.
Escape4::Escape4() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    examinable = kExaminable;
    // Clue papers leave once their lock is open; containers once what they held is taken.
    spentOnLockOpen = {{solvedPool(7), {pictures::paper6}},
                       {solvedPool(11), {pictures::paper11}},
                       {solvedPool(16), {pictures::paper15}},
                       {solvedPool(18), {pictures::paper19}}};
    // The keys are the taken flags of the rewards in in1_mc, in4_mc and in5_mc, so two containers
    // form a chain: the box goes once the sponge is taken, the sponge once the knob is.
    spentAtStart = {{"wheel_taken3", {pictures::egg}},
                    {"sponge_taken1", {pictures::box}},
                    {"knob_taken1", {pictures::sponge}}};
    // A copy made at this point: a row added to `spentAtStart` further down would not reach
    // `spentOnClose`.
    spentOnClose = spentAtStart;

    uses.push_back(single("zoom6", pictures::key1, "key_hit1", "zm6_mc"));
    uses.push_back(single("zoom9", pictures::knob, "knob_hit1", "zm9_mc"));
    uses.push_back(single("zoom11", pictures::key2, "key_hit2", "zm11_mc"));
    // `lever_hit` is also read by `startzm15_mc`, which sends the clip to its first turn when the
    // flag is set.
    uses.push_back(single("zoom15", pictures::lever, "lever_hit", "zm15_mc"));
    uses.push_back(single("zoom19", pictures::key3, "key_hit3", "zm19_mc"));
    uses.push_back(single("zoom25", pictures::pin, "pin_hit", "zm25_mc"));
    uses.push_back(single("zoom27", pictures::exitKey, "key_hitv", "zm27_mc"));
    // Prefix, number of objects and solved number must agree with the `set` row of the same clip
    // in `levelClipRows`: `wheel_hit`, 3 and 5 for zm5_mc.
    addSet(uses, useSets, "zoom5", "zm5_mc", "wheel_hit", {pictures::wheel1, pictures::wheel2, pictures::wheel3},
           solvedPool(5));
    addSet(uses, useSets, "zoom18", "zm18_mc", "toy_hit", {pictures::toy1, pictures::toy2}, solvedPool(14));
    addSet(uses, useSets, "zoom24", "zm24_mc", "symbol_hit", {pictures::symbol1, pictures::symbol2}, solvedPool(17));
    uses.push_back(knifeCut("zoom28", "knife_hit1", "zm28_mc"));
    uses.push_back(knifeCut("iner5", "knife_hit2", "in5_mc"));
    clipRows = levelClipRows();
    viewRows = levelViewRows();
}

// ---- the clips --------------------------------------------------------------------------------

namespace {

using engine::ClipRow;
using engine::Opens;

// A dial lock, with its clip name and answer taken from the tables. `solved` is the number of the
// lock's own flag, `clue` the flag of the hint that goes with it: zm2_mc has 2 for itself and, as
// its clue, the flag of the zm1_mc tap.
ClipRow lock(const LockData& data, int solved, std::string clue, int picture, std::string taken) {
    ClipRow r;
    r.clip = data.clip;
    r.flag = solvedPool(solved);
    r.opens = Opens::Lock;
    r.dial.answer = data.answer;
    r.dial.clues = {std::move(clue)};
    r.dial.prefix = "n";
    // The braces fill the reward by position, so a field added or moved in its type would shift
    // the values here and in `tap` and `target`.
    r.reward = {{}, "oc", picture, std::move(taken), {}, "", ""};
    return r;
}

ClipRow tap(std::string clip, std::string flag, int picture = 0, std::string taken = "") {
    ClipRow r;
    r.clip = std::move(clip);
    r.flag = std::move(flag);
    r.opens = Opens::ClickToOpen;
    r.tapSound = "Esc_click";
    // Picture 0 means that the cover hides no object, and `taken` is then dropped; zm1_mc and
    // in6_mc are such rows.
    if (picture) r.reward = {{}, "oc", picture, std::move(taken), {}, "", ""};
    return r;
}

// A clip that an object from the bar plays (a use row), showing what it uncovered.
ClipRow target(std::string clip, std::string flag, int picture = 0, std::string taken = "") {
    ClipRow r;
    r.clip = std::move(clip);
    r.flag = std::move(flag);
    if (picture) r.reward = {{}, "oc", picture, std::move(taken), {}, "", ""};
    return r;
}

// A set: the sub-clips n1, n2, ... each show their object once its flag is set.
ClipRow set(std::string clip, int solved, std::string prefix, int count, int picture, std::string taken) {
    ClipRow r = target(std::move(clip), solvedPool(solved), picture, std::move(taken));
    r.opens = Opens::Board;
    r.board = {std::move(prefix), count, "n"};
    return r;
}

}  // namespace

std::vector<engine::ClipRow> Escape4::levelClipRows() {
    using namespace pictures;
    using engine::step;
    std::vector<ClipRow> t;
    t.push_back(tap("zm1_mc", solvedPool(1)));
    t.push_back(lock(kLockZm2, 2, solvedPool(1), wheel1, "wheel_taken1"));
    t.push_back(lock(kLockZm4, 4, solvedPool(3), egg, "egg_taken1"));
    t.push_back(set("zm5_mc", 5, "wheel_hit", 3, key1, "key_taken1"));
    t.push_back(target("zm6_mc", "key_hit1"));
    t.push_back(tap("zm7_mc", solvedPool(6), knife, "knife_taken1"));
    t.push_back(lock(kLockZm8, 7, solvedPool(20), box, "box_taken1"));
    {
        // This row has neither flag nor reward; it leaves the clip to three scripts, one at the
        // start, one at `kKnobBoxWaitFrame` and one after the stop.
        ClipRow r;
        r.clip = "zm9_mc";
        r.start = step(&Escape4::startzm9_mc);
        r.middle = {{kKnobBoxWaitFrame, "", step(&Escape4::startzm9_9mc)}};
        r.afterStop = step(&Escape4::stopzm9_mc);
        t.push_back(r);
    }
    {
        // `Opens::Own` goes with `arm`: `startzm10_mc` puts the balls and bars in place and adds
        // their listeners, and `checkfun` raises the solved flag once the pockets are right.
        ClipRow r = target("zm10_mc", solvedPool(8), key2, "key_taken2");
        r.opens = Opens::Own;
        r.arm = step(&Escape4::startzm10_mc);
        t.push_back(r);
    }
    t.push_back(target("zm11_mc", "key_hit2"));
    t.push_back(lock(kLockZm13, 10, solvedPool(9), scroll, "scroll_taken1"));
    {
        // The flag is empty because no single one tells how far the lever is: each of the three
        // turns has its own. The frames must be those that `rotatefun` compares with, as a press
        // on any other frame is ignored. A script whose turn is already made sends the clip on, so
        // with two turns made the clip passes the first two stages and waits at the third.
        ClipRow r = target("zm15_mc", "", paper11, "clue_paper");
        r.start = step(&Escape4::startzm15_mc);
        r.middle = {{kLeverStageFrames[0], "", step(&Escape4::startzm15_8mc)},
                    {kLeverStageFrames[1], "", step(&Escape4::startzm15_22mc)},
                    {kLeverStageFrames[2], "", step(&Escape4::startzm15_35mc)}};
        t.push_back(r);
    }
    t.push_back(lock(kLockZm16, 11, solvedPool(23), toy1, "toy_taken1"));
    {
        // Progress is held by two flags that the scripts check themselves, one for the cover and
        // one for the circuit, so the row's own flag stays empty.
        ClipRow r = target("zm17_mc", "", toy2, "toy_taken2");
        r.start = step(&Escape4::startzm17_mc);
        r.middle = {{kCircuitWaitFrame, "", step(&Escape4::startzm17_4mc)}};
        t.push_back(r);
    }
    t.push_back(set("zm18_mc", 14, "toy_hit", 2, key3, "key_taken3"));
    t.push_back(target("zm19_mc", "key_hit3"));
    t.push_back(lock(kLockZm22, 16, solvedPool(29), symbol1, "symbol_taken1"));
    t.push_back(set("zm24_mc", 17, "symbol_hit", 2, pin, "pin_taken"));
    t.push_back(target("zm25_mc", "pin_hit", paper19, "clue_taken2"));
    t.push_back(lock(kLockZm26, 18, solvedPool(25), exitKey, "key_taken4"));
    {
        ClipRow r;
        r.clip = "zm27_mc";
        r.start = step(&Escape4::startzm27_mc);
        r.afterStop = step(&Escape4::stopzm27_mc);
        t.push_back(r);
    }
    t.push_back(target("zm28_mc", "knife_hit1", paper6, "paper_taken1"));
    // `t.back()` is the row just pushed, so no other row may be pushed between these two lines.
    // in5_mc, the knife's other target, gets the same script.
    t.back().afterStop = step(&Escape4::knifeRule);
    t.push_back(tap("in1_mc", "egg_Move", wheel3, "wheel_taken3"));
    t.push_back(tap("in4_mc", solvedPool(21), sponge, "sponge_taken1"));
    t.push_back(target("in5_mc", "knife_hit2", knob, "knob_taken1"));
    t.back().afterStop = step(&Escape4::knifeRule);
    t.push_back(tap("in6_mc", solvedPool(22)));
    return t;
}

// ---- the views -------------------------------------------------------------------------------

std::vector<engine::ViewRow> Escape4::levelViewRows() {
    using engine::LoosePickup;
    using engine::ViewRow;
    auto clip = [](int n) { return "zm" + std::to_string(n) + "_mc"; };
    auto zoom = [](int n, std::string back, std::vector<std::string> clips = {}) {
        ViewRow r;
        r.label = "zoom" + std::to_string(n);
        r.back = std::move(back);
        r.clips = std::move(clips);
        return r;
    };
    // Each loose object is defined once and used twice, in the `loose` list of its close-up and in
    // the hiding done by its room, so both follow one taken flag. wheel2, for example, is offered
    // in zoom29 and hidden in main1.
    const LoosePickup lever{"zm14_mc", pictures::lever, "lever_taken"};
    const LoosePickup paper15{"zm20_mc", pictures::paper15, "clu_taken1"};
    const LoosePickup symbol2{"zm23_mc", pictures::symbol2, "symbol_taken2"};
    const LoosePickup wheel2{"mn1_mc", pictures::wheel2, "wheel_taken2"};
    // A room only hides the loose objects its close-ups offer.
    auto hides = [](std::vector<LoosePickup> loose) {
        // The list is captured by value, because the returned function is kept in a row after the
        // parameter is gone.
        return [loose](engine::EscapeEngine& e) { e.hideTaken(loose); };
    };
    auto clue = engine::step(&Escape4::combinedClue);

    std::vector<ViewRow> t;
    t.push_back({"main1", "", {"zm1_mc", "zm6_mc", "zm2_mc", "zm4_mc", "zm5_mc"}, {}, {}, hides({wheel2}), {}});
    t.push_back({"main2",
                 "",
                 {"zm9_mc", "zm13_mc", "zm7_mc", "zm28_mc", "zm8_mc", "zm16_mc", "zm11_mc"},
                 {},
                 {},
                 hides({symbol2, lever}),
                 {}});
    t.push_back({"main3", "", {"zm19_mc", "zm15_mc", "zm17_mc", "zm18_mc", "zm25_mc"}, {}, {}, {}, {}});
    // This room needs two steps in one callback, so the lambda runs both: it hides paper15 if
    // taken, then runs the combined clue.
    t.push_back({"main4",
                 "",
                 {"zm26_mc", "zm24_mc", "zm22_mc", "zm27_mc"},
                 {},
                 {},
                 [paper15, clue](engine::EscapeEngine& e) {
                     e.hideTaken({paper15});
                     clue(e);
                 },
                 {}});
    for (int n : {1, 2, 4, 5, 6}) t.push_back(zoom(n, "main1", {clip(n)}));
    t.push_back(zoom(3, "main1"));
    // A clue number links a view to a lock: zoom3 names 3, which zm4_mc lists as its clue, and
    // zoom12 names 9 for zm13_mc.
    t.back().clues = {solvedPool(3)};
    t.push_back(zoom(29, "main1"));
    t.back().loose = {wheel2};
    for (int n : {7, 8, 9, 10, 11, 13, 16, 28}) t.push_back(zoom(n, "main2", {clip(n)}));
    t.push_back(zoom(14, "main2"));
    t.back().loose = {lever};
    t.push_back(zoom(21, "main2"));
    t.back().clues = {solvedPool(15)};
    t.push_back(zoom(23, "main2"));
    t.back().loose = {symbol2};
    t.push_back(zoom(12, "main3"));
    t.back().clues = {solvedPool(9)};
    for (int n : {15, 17, 18, 19, 25}) t.push_back(zoom(n, "main3", {clip(n)}));
    t.push_back(zoom(33, "main3"));
    t.push_back(zoom(20, "main4"));
    t.back().loose = {paper15};
    for (int n : {22, 24, 26, 27}) t.push_back(zoom(n, "main4", {clip(n)}));
    // zoom22 was pushed by the loop above together with three others, so it is found again by its
    // label.
    for (auto& r : t)
        if (r.label == "zoom22") r.steps = clue;
    for (int n : {30, 31, 32, 34, 35, 36}) t.push_back(zoom(n, "main4"));
    // Inner views set no back label. A `clueFlag` of 0 means no clue; 20, 23 and 25 are the clue
    // numbers of the locks zm8_mc, zm16_mc and zm26_mc.
    auto inner = [](int n, std::vector<std::string> clips, int clueFlag = 0) {
        ViewRow r;
        r.label = "iner" + std::to_string(n);
        r.clips = std::move(clips);
        if (clueFlag) r.clues = {solvedPool(clueFlag)};
        return r;
    };
    t.push_back(inner(1, {"in1_mc"}));
    t.push_back(inner(2, {}, 20));
    t.push_back(inner(3, {}));
    t.push_back(inner(4, {"in4_mc"}));
    t.push_back(inner(5, {"in5_mc"}));
    t.push_back(inner(6, {"in6_mc"}));
    t.push_back(inner(7, {}, 23));
    t.push_back(inner(8, {}, 24));
    t.push_back(inner(9, {}, 25));
    t.push_back(inner(10, {}));
    t.push_back(inner(11, {}));
    return t;
}

// The labels come from the view rows, not from a second list, so a view is added in
// `levelViewRows` alone.
std::vector<engine::LabelEntry> Escape4::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape4::makeSoundPanel() { return std::make_shared<EscapesoundMc4>(); }

}  // namespace levels

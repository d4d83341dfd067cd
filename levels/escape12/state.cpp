// Level 12's data: its flags, objects, examinable objects, uses, its puzzle clips and views,
// and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape12/escape12.h"
#include "levels/escape12/sound_panel.h"
#include "levels/escape12/tables.h"

namespace levels {

using namespace escape12;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::singleUse;
using engine::solvedPool;
using engine::UseRow;
using engine::ViewRow;

namespace {

// Picture numbers index kTakenFlags directly, so the number must be one the table holds;
// levelFlags() skips slot 0.
std::string taken(int picture) { return std::string(kTakenFlags[static_cast<std::size_t>(picture)]); }
// Marks an object as used in its place: hit(20) gives "i20_hit", the flag the man scene waits for.
std::string hit(int picture) { return "i" + std::to_string(picture) + "_hit"; }

// The numbered ranges are wider than the level's needs: hit flags run to 30 for 20 objects.
// Handlers write the same names out as literals, so solvedPool(21) on the dials' row is the
// "puzzlesolved21" that m1zm5fun sets.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (std::size_t f = 1; f < kTakenFlags.size(); ++f) flags.emplace_back(kTakenFlags[f]);
    for (int n = 1; n <= 71; ++n) flags.push_back(solvedPool(n));
    for (int n = 1; n <= 20; ++n) flags.push_back("clue" + std::to_string(n) + "_saw");
    for (int n = 1; n <= 30; ++n) flags.push_back(hit(n));
    for (int n = 1; n <= 15; ++n) flags.push_back("num" + std::to_string(n) + "_corrected");
    return flags;
}

// A use whose own steps show what it delivered (a place of a board that takes several objects).
UseRow delivery(const std::string& view, int picture, const std::string& target) {
    // Starts from an ordinary single use to get its object, flag and target, then drops the clip
    // action and the input lock. The constructor adds a then step that calls objectDelivered for
    // the board.
    UseRow row = singleUse(view, "i" + std::to_string(picture), hit(picture), target);
    row.inputOff = false;
    row.actions = {};
    return row;
}

}  // namespace

// Fills the engine's tables from the level's data, then lists what each object can be used on. A
// use row sets a hit flag, and the clip rows and room handlers read that flag to decide what to
// show, so both sides must name the same one.
Escape12::Escape12() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The qualifier is needed: inside this class the plain name finds the static viewRows(), which
    // hides the engine's member.
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& e : kExamined) examinable[std::string(e.object)] = std::string(e.view);
    aliases["main1A"] = "main1";
    // Both the drawing and the ring are gated on puzzlesolved25, which m4mc1a3 sets when the man
    // scene reaches "s3".
    gates["zoom32"] = {solvedPool(25), true};
    gates["zoom33"] = {solvedPool(25), true};
    lockRules.resetDialsWhenArmed = true;
    lockRules.openDelayMs = kLockOpenDelayMs;
    playRules.ratingBeforeReturn = true;
    kitRules.stopClipsWhenBound = true;

    for (int stone = 1; stone <= 3; ++stone) {
        UseRow row = singleUse("zoom4", "i" + std::to_string(stone), hit(stone), "m1zm4");
        // Each stone moves its own place on the board: stone 2 is tied to i2_hit and sends child
        // "a2" to frame 2. startm1zm4 binds the same child names, and stonePlaced opens the board
        // after the last one.
        row.actions = {ClipAction{"a" + std::to_string(stone), 2, "", true}};
        uses.push_back(row);
    }
    // The object is a literal here while its flag comes from the picture constant. Both must carry
    // the same number, as they do in delivery(), where one argument makes the two; the lever,
    // wheel and key below follow the same rule.
    uses.push_back(singleUse("zoom9", "i17", hit(pictures::rod), "m1zm9"));
    for (int ball : {pictures::redBall, pictures::blueBall, pictures::greenBall}) {
        UseRow row = delivery("zoom10", ball, "m1zm10");
        // The cast relies on the engine handing the step the level that owns this row, which is an
        // Escape12.
        row.then = [](engine::EscapeEngine& e) { static_cast<Escape12&>(e).objectDelivered("m1zm10"); };
        uses.push_back(row);
    }
    // The loop counts through picture numbers, so the buttons must stay consecutive from
    // yellowButton to pinkButton with no other object between them.
    for (int button = pictures::yellowButton; button <= pictures::pinkButton; ++button) {
        UseRow row = delivery("zoom17", button, "m2zm17");
        row.then = [](engine::EscapeEngine& e) { static_cast<Escape12&>(e).objectDelivered("m2zm17"); };
        uses.push_back(row);
    }
    uses.push_back(singleUse("zoom24", "i18", hit(pictures::lever), "m3zm24"));
    uses.push_back(singleUse("zoom31", "i20", hit(pictures::wheel), "m4zm31"));
    uses.push_back(singleUse("zoom28", "i19", hit(pictures::key), "m3zm28"));
}

// Drops the progress that no flag records: half-entered sequences and the choices on the two
// boards. A lights reset still pending stays in pendingReset_ until it runs or armSequence cancels
// it.
void Escape12::resetLevel() {
    entries_.clear();
    swapFirst_ = 0;
    slideChosen_ = 0;
    slideBusy_ = false;
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

// The reward sits in child "mc", the same child showRoomLock hides in a room once the taken flag
// is set.
Reward gives(int picture) { return engine::offers("mc", picture, taken(picture)); }

// The flag is set from outside the row: by a use in the constructor, or for m3zm18.a1 by solving
// the sequence of zoom18.
ClipRow target(std::string clip, std::string flag, Reward reward = {}) {
    return engine::waitsForUse(std::move(clip), std::move(flag), std::move(reward));
}

// The clue may be any flag, including another puzzle's solve. Without one the list stays empty, so
// no nameless flag is added to it.
ClipRow lock(std::string clip, int solved, const std::vector<int>& answer, std::string clue, Reward reward = {}) {
    std::vector<std::string> clues;
    if (!clue.empty()) clues.push_back(std::move(clue));
    return engine::dialLock(std::move(clip), solvedPool(solved), answer, std::move(clues), "n", std::move(reward));
}

ClipRow tap(std::string clip, int solved, Reward reward = {}) {
    return engine::tapToOpen(std::move(clip), solvedPool(solved), "Esc_click", std::move(reward));
}

using engine::startedBy;

}  // namespace

const std::vector<ClipRow>& Escape12::puzzleClips() {
    // Built on the first call and shared by all instances, so the rows hold member steps and never
    // a this pointer; the constructor gives each level its own copy.
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        using namespace pictures;
        std::vector<ClipRow> t;
        // main1's close-ups.
        t.push_back(startedBy("m1zm4", "", step(&Escape12::startm1zm4), gives(greenBall)));
        ClipRow dials = startedBy("m1zm5", solvedPool(21), {}, gives(cluePaper1));
        // The dials use an arm step in place of a start step. armm1zm5 puts each dial back to
        // frame 1, so turns made before leaving are not kept.
        dials.start = {};
        dials.arm = step(&Escape12::armm1zm5);
        t.push_back(dials);
        // startSequence looks its rules up by clip name, so this name and flag must agree with the
        // row in sequences(); a name not found there is stopped and never armed.
        t.push_back(startedBy("m1zm6", solvedPool(8), step(&Escape12::startSequence), gives(redBall)));
        t.push_back(target("m1zm9", hit(rod)));
        t.back().afterStop = step(&Escape12::stopm1zm9);
        ClipRow slide = startedBy("m1zm10", "", step(&Escape12::startDelivery));
        // Frame 1 is the delivery stage and frame 2 the playable slide, which is why the second
        // step hangs on frame 2. stopm1zm9 shows the panel at the same two stages.
        slide.middle = {{2, "", step(&Escape12::startm1zm10a), true}};
        slide.stopInputOn = false;
        t.push_back(slide);
        // main2's close-ups.
        t.push_back(tap("m2zm11", 12, gives(yellowButton)));
        t.push_back(lock("m2zm14", 2, kAnswer14, "clue4_saw", gives(greenButton)));
        t.push_back(lock("m2zm16", 3, kAnswer16, "clue1_saw", gives(pinkButton)));
        ClipRow swap = startedBy("m2zm17", "", step(&Escape12::startDelivery));
        // Same two stages as the slide: buttons are delivered on frame 1 and the tiles are swapped
        // on frame 2, the frame main2Steps checks before it shows the dealt tiles.
        swap.middle = {{2, "", step(&Escape12::startm2zm17a), true}};
        swap.stopInputOn = false;
        t.push_back(swap);
        // main3's close-ups.
        t.push_back(target("m3zm18.a1", solvedPool(15), gives(mask1)));
        t.push_back(lock("m3zm19", 4, kAnswer19, ""));
        // The clue is the solve of zoom19's lock, so the two locks are linked in that order;
        // zoom27's lock below depends on zoom26's sequence in the same way.
        t.push_back(lock("m3zm20", 5, kAnswer20, solvedPool(4), gives(cluePaper2)));
        t.push_back(startedBy("m3zm23", solvedPool(19), step(&Escape12::startSequence), gives(lever)));
        t.push_back(target("m3zm24", hit(pictures::lever), gives(cluePaper3)));
        t.push_back(startedBy("m3zm25", solvedPool(10), step(&Escape12::startSequence), gives(mask2)));
        t.push_back(startedBy("m3zm26", solvedPool(11), step(&Escape12::startSequence)));
        t.push_back(lock("m3zm27", 6, kAnswer27, solvedPool(11), gives(key)));
        t.push_back(target("m3zm28", hit(pictures::key)));
        // main4's close-ups.
        t.push_back(lock("m4zm30", 7, kAnswer30, "clue2_saw", gives(wheel)));
        t.push_back(target("m4zm31", hit(pictures::wheel)));
        // back() means the row just pushed, so this line must stay directly below it. In main4,
        // m4mc1a1 finds i20_hit set and starts the man scene.
        t.back().reward.goTo = "main4";
        ClipRow ring = startedBy("m4zm33", solvedPool(20), {});
        ring.start = {};
        ring.arm = step(&Escape12::armm4zm33);
        // The return to main4 leads to the way out: startm4zm33a finds puzzlesolved20 set there
        // and opens the door.
        ring.reward.goTo = "main4";
        ring.stopInputOn = false;
        t.push_back(ring);
        // The masks' inner views.
        t.push_back(tap("iner3mc", 22));
        t.push_back(tap("iner5mc", 23));
        // Every clip of the level opens from "p1".
        for (auto& row : t) row.openLabel = "p1";
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape12::viewRows() {
    // A row holds the view, the view behind it, its clips, its loose objects, its clue flags and
    // its own step; the last field is empty throughout. The helpers below cover close-ups that
    // need just one of these.
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        using namespace pictures;
        auto zoom = [](int n) { return "zoom" + std::to_string(n); };
        auto clip = [&zoom](int n, std::string back, std::string name) {
            return ViewRow{zoom(n), std::move(back), {std::move(name)}, {}, {}, {}, {}};
        };
        auto loose = [&zoom](int n, std::string back, std::string name, int picture) {
            // The clip, picture and taken flag are the same three that looseOf builds in
            // rooms.cpp, so an object taken in its close-up is also hidden in the room.
            return ViewRow{zoom(n), std::move(back), {}, {{std::move(name), picture, taken(picture)}}, {}, {}, {}};
        };
        auto clue = [&zoom](int n, std::string back, std::string flag) {
            return ViewRow{zoom(n), std::move(back), {}, {}, {std::move(flag)}, {}, {}};
        };
        // Rooms have no view behind them, while zoom10 goes back to zoom9, whose panel shows the
        // slide. Clips that a room displays in its own way are left out of its list and handled by
        // its step: m2zm14 and m2zm17 in main2Steps, m3zm27 in main3Steps, m4zm33 in main4Steps.
        return std::vector<ViewRow>{
            {"main1", "", {"m1zm4", "m1zm6", "m1zm9", "m1zm5"}, {}, {}, step(&Escape12::main1Steps), {}},
            {"main2", "", {"m2zm16", "m2zm11"}, {{"m2mc1", blueButton, taken(blueButton)}}, {},
             step(&Escape12::main2Steps), {}},
            {"main3", "",
             {"m3zm20", "m3zm25", "m3zm19", "m3zm23", "m3zm24", "m3zm26", "m3zm28", "m3zm18.a1"}, {}, {},
             step(&Escape12::main3Steps), {}},
            {"main4", "", {"m4zm30"}, {}, {}, step(&Escape12::main4Steps), {}},
            loose(1, "main1", "m1zm1", stone1),
            loose(2, "main1", "m1zm2", stone2),
            loose(3, "main1", "m1zm3", stone3),
            clip(4, "main1", "m1zm4"),
            clip(5, "main1", "m1zm5"),
            clip(6, "main1", "m1zm6"),
            loose(7, "main1", "m1zm7", blueBall),
            loose(8, "main1", "m1zm8", rod),
            clip(9, "main1", "m1zm9"),
            clip(10, "zoom9", "m1zm10"),
            clip(11, "main2", "m2zm11"),
            loose(13, "main2", "m2zm13", lavenderButton),
            clip(14, "main2", "m2zm14"),
            clue(15, "main2", "clue1_saw"),
            clip(16, "main2", "m2zm16"),
            clip(17, "main2", "m2zm17"),
            {"zoom18", "main3", {"m3zm18.a1"}, {}, {}, step(&Escape12::zoom18Steps), {}},
            clip(19, "main3", "m3zm19"),
            clip(20, "main3", "m3zm20"),
            clip(23, "main3", "m3zm23"),
            clip(24, "main3", "m3zm24"),
            clip(25, "main3", "m3zm25"),
            clip(26, "main3", "m3zm26"),
            clip(27, "main3", "m3zm27"),
            clip(28, "main3", "m3zm28"),
            clue(29, "main4", "clue2_saw"),
            clip(30, "main4", "m4zm30"),
            clip(31, "main4", "m4zm31"),
            clue(32, "main4", "clue3_saw"),
            clip(33, "main4", "m4zm33"),
            clue(34, "main2", "clue4_saw"),
            ViewRow{"iner1", "", {}, {}, {"clue7_saw"}, {}, {}},
            ViewRow{"iner2", "", {}, {}, {"clue8_saw"}, {}, {}},
            ViewRow{"iner3", "", {"iner3mc"}, {}, {}, {}, {}},
            ViewRow{"iner4", "", {}, {}, {"clue9_saw"}, {}, {}},
            ViewRow{"iner5", "", {"iner5mc"}, {}, {}, {}, {}},
        };
    }();
    return table;
}

// The entries come from viewEntries() alone, so a new view is added as a row in viewRows(), not
// here.
std::vector<engine::LabelEntry> Escape12::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape12::makeSoundPanel() { return std::make_shared<EscapesoundMc12>(); }

}  // namespace levels

// Level 5's data: its flags, objects, the bug stack, its uses and sets, its puzzle clips and
// views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape5/escape5.h"
#include "levels/escape5/rules.h"
#include "levels/escape5/sound_panel.h"
#include "levels/escape5/tables.h"

namespace levels {

using namespace escape5;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::singleUse;
using engine::solvedPool;
using engine::UseRow;
using engine::UseSet;
using engine::ViewRow;

namespace {

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= 71; ++n) flags.push_back(solvedPool(n));
    // The number moves within the name: objects 1 to 3 use obj_taken1 to obj_taken3, later ones
    // obj4_taken to obj50_taken. Rows that name these flags must follow the same split.
    for (int n = 1; n <= 3; ++n) flags.push_back(numbered("obj_taken", n));
    for (int n = 4; n <= 50; ++n) flags.push_back("obj" + std::to_string(n) + "_taken");
    for (const char* f : {"bluekey_taken", "brownkey_taken", "ant1_taken", "ant2", "i1_hit", "i11_hit", "i20_hit",
                          "i36_hit", "i44_hit", "i45_hit", "i46_hit", "i47_hit", "i48_hit"})
        flags.emplace_back(f);
    for (int n = 1; n <= 4; ++n) flags.push_back(numbered("ant_hit", n));
    for (int n = 1; n <= kApples; ++n) flags.push_back(numbered("apple_hit", n));
    for (int n = 1; n <= kCoins; ++n) flags.push_back(numbered("coin_hit", n));
    return flags;
}

std::vector<std::string> bugFlags() {
    std::vector<std::string> flags;
    // The same filter as bugsCollected in rules.cpp, so the stack's arrivals and that count speak
    // of the same table rows.
    for (const auto& h : kHidings)
        if (h.picture == pictures::bug) flags.emplace_back(h.taken);
    return flags;
}

// A set filled place by place: row k sets prefix + k and runs the actions of place k.
void addSet(std::vector<UseRow>& uses, const std::string& view, const std::string& target,
            const std::vector<std::string>& objects, const std::string& prefix, const std::string& set,
            const std::vector<std::vector<ClipAction>>& places) {
    // The length of places decides how many rows are made, so it must match the number of flags
    // the matching useSets entry lists. For the tray, k = 0, 1, 2 makes rows for ant_hit1,
    // ant_hit2 and ant_hit3.
    for (std::size_t k = 0; k < places.size(); ++k) {
        UseRow row = singleUse(view, "", prefix + std::to_string(k + 1), target);
        // The single object name was left empty above because this list replaces it: every row
        // gets the whole list, so no object is tied to one place.
        row.objects = objects;
        row.actions = places[k];
        row.set = set;
        // The prefix doubles as the chain name, which keeps apples (apple_hit) and coins
        // (coin_hit) in separate chains although both belong to the set "feeding".
        row.chain = prefix;
        uses.push_back(row);
    }
}

ClipAction plays(std::string child) { return ClipAction{std::move(child), 2, "", true}; }
ClipAction shows(std::string child, int frame) { return ClipAction{std::move(child), frame, "", false}; }

}  // namespace

// st13 is a reference member, so it has to be bound here; it then reads the pad's current progress
// with no update step in this class.
Escape5::Escape5() : EscapeEngine(kLevel), st13(padProgress("puz13")) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The qualifier is needed: plain viewRows names this class's static function, which hides the
    // base field of the same name.
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    stack = engine::StackCounter(pictures::bug, "spiderCount");
    stack->most = kBugs;
    stack->arrivals = bugFlags();
    examinable = {{"i15", "iner1"}};
    // The packet goes once the cut fish food is out of its tin.
    spentAtStart = spentOnClose = {{"obj44_taken", {pictures::fishFood}}};

    // The arguments run view, object, flag, clip. The flag must equal the one in that clip's row
    // in puzzleClips, here i20_hit for "food", or the use and the clip would follow different
    // states.
    uses.push_back(singleUse("iner1", "i14", "i20_hit", "food"));
    // The bug stack, whole, while the man waits or has just begun to tap.
    for (int frame : {1, 2}) {
        // A row's state holds one frame, so the two frames in which the man accepts the bugs need
        // a row each. takesBugs names the same two frames; change both places together.
        UseRow bugs = singleUse("main5", "i1", "i1_hit", "man1");
        bugs.state.frame = frame;
        bugs.chain = "man1";
        bugs.actions = {ClipAction{"", kMan1Frames, "", false}};
        // The callback receives the base engine, so the cast is needed to reach disarmMan1. It
        // holds because these rows are added only to an Escape5's own uses.
        bugs.then = [](engine::EscapeEngine& level) { static_cast<Escape5&>(level).disarmMan1(); };
        uses.push_back(bugs);
    }
    uses.push_back(singleUse("main3", "i11", "i11_hit", "door2", "Esc_door"));
    uses.push_back(singleUse("main2", "i18", "i44_hit", "water"));
    uses.push_back(singleUse("main1", "i13", "i48_hit", "bird"));
    uses.push_back(singleUse("zoom18", "i19", "i45_hit", "puz18", "Esc_copen"));
    uses.push_back(singleUse("zoom32", "i20", "i46_hit", "puz32", "Esc_copen"));
    uses.push_back(singleUse("zoom28", "i16", "i36_hit", "puz28", "Esc_copen"));
    UseRow pot = singleUse("main2", "i12", "i47_hit", "pool");
    pot.hitArea = "k1";
    uses.push_back(pot);

    // The tray takes any three ants, place by place.
    addSet(uses, "zoom7", "puz7", {"i2", "i3", "i4"}, "ant_hit", "tray",
           {{shows("clue", 2), plays("i1")}, {shows("clue", 3), plays("i2")}, {plays("i3")}});
    // The name "tray" ties this entry to the rows addSet made above, and the listed flags are the
    // ones those rows set.
    useSets.push_back({"tray", {"ant_hit1", "ant_hit2", "ant_hit3"}, "", 0, solvedPool(52), "puz7", 2, kSetPlayDelayMs,
                       "Esc_slide"});
    // The man eats five apples and takes two coins, each kind counted apart.
    std::vector<std::vector<ClipAction>> apples, coins;
    // Apple 2, for example, plays child i2 and puts k2 on frame 3, since a tally's frame is one
    // more than the number given.
    for (int k = 1; k <= kApples; ++k) apples.push_back({plays(numbered("i", k)), shows("k2", tallyFrame(k))});
    // The coins' children follow the apples': with five apples, coin 1 plays i6 and puts k1 on
    // frame 2. feedingScene pairs flags and children in the same order.
    for (int k = 1; k <= kCoins; ++k) coins.push_back({plays(numbered("i", kApples + k)), shows("k1", tallyFrame(k))});
    addSet(uses, "main3", "man2", {"i5", "i6", "i7", "i8", "i9"}, "apple_hit", "feeding", apples);
    addSet(uses, "main3", "man2", {"i10", "i17"}, "coin_hit", "feeding", coins);
    useSets.push_back({"feeding",
                       {"apple_hit1", "apple_hit2", "apple_hit3", "apple_hit4", "apple_hit5", "coin_hit1", "coin_hit2"},
                       "", 0, solvedPool(54), "man2", kMan2Frames, kSetPlayDelayMs, "Esc_slide"});
}

// The bug stack goes to the man only whole.
bool Escape5::useObject(rt::MovieClip& slotClip, const std::string& objectName, int slotNumber) {
    // Checked before the engine looks at its rows, because the rows know the man's frame but not
    // the size of the stack. Where man1 is not on show the bugs are refused as well. Other objects
    // go straight to the engine.
    if (objectName == "i1") {
        auto* man = artClip("man1");
        if (!man || !takesBugs(spiderCount(), man->currentFrame())) return false;
    }
    return EscapeEngine::useObject(slotClip, objectName, slotNumber);
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

// Every object that lies in this clip, offered at its last frame (hidden once taken).
engine::ClipStep offersOf(const std::string& clip) {
    std::vector<Hiding> here;
    for (const auto& h : kHidings)
        if (h.clip == clip) here.push_back(h);
    // A clip that holds nothing gets an empty step.
    if (here.empty()) return {};
    // The list is captured by value because the step is stored in a row and runs long after this
    // function has returned.
    return [here](engine::EscapeEngine& level, rt::MovieClip& c) {
        for (const auto& h : here) level.offer(c.clip(std::string(h.child)), h.picture, std::string(h.taken));
    };
}

ClipRow row(std::string clip, std::string flag, Opens opens = Opens::Nothing) {
    ClipRow r;
    r.clip = std::move(clip);
    r.flag = std::move(flag);
    r.opens = opens;
    // Reads r.clip, not the parameter, which was moved from above. A row that later assigns its
    // own afterStop replaces this step and with it the offers.
    r.afterStop = offersOf(r.clip);
    return r;
}

}  // namespace

const std::vector<ClipRow>& Escape5::puzzleClips() {
    // Built once, on the first call. Each t.back() refines the row pushed just before it, so a new
    // row must not be put between a push and its refinements.
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        for (const auto& c : kTapClips) {
            t.push_back(row(numbered("puz", c.zoom), solvedPool(c.solved), Opens::ClickToOpen));
            t.back().tapSound = std::string(c.sound);
        }
        for (const auto& c : kTwoStages) {
            // Opens stays at Nothing because startTwoStage arms the first tap itself and picks the
            // frame on later visits; frame 2 is where the knob is armed.
            t.push_back(row(numbered("puz", c.zoom), solvedPool(c.solved)));
            t.back().start = step(&Escape5::startTwoStage);
            t.back().middle = {{2, "", step(&Escape5::armKnob), true}};
        }
        // The knob of close-up 19 opens its clip, whose inside is a clue.
        t.push_back(row("puz19", solvedPool(18), Opens::Own));
        // The press sets puzzlesolved18 and plays the clip from frame 2, as the knob table in
        // scripts.cpp says.
        t.back().arm = step(&Escape5::armKnob);
        for (const char* clip : {"grass", "stone"}) {
            // The std::string makes this compare characters; two plain char pointers would be
            // compared by address.
            t.push_back(row(clip, solvedPool(clip == std::string("grass") ? 46 : 49), Opens::ClickToOpen));
            t.back().tapSound = "";
        }
        // The tray: its three places show their ants; the coin once all three are in.
        t.push_back(row("puz7", solvedPool(52), Opens::Board));
        // Flag prefix, number of places, child prefix: place 2 pairs ant_hit2 with child i2, the
        // same pairing the tray's uses make.
        t.back().board = {"ant_hit", kTrayPlaces, "i"};
        // Rebuilds the clue from the flags: frame 2 after one ant, frame 3 after two or more,
        // matching what the uses show as the ants go in.
        t.back().afterStart = step(&Escape5::showTray);
        // The pad: its right order, once its clue was seen, leads back to the holder.
        ClipRow pad = row("puz13", solvedPool(13), Opens::Pad);
        pad.inputOnFirst = true;
        pad.pad = {kPadButtons, std::string(kPadAnswer), {solvedPool(24)}, "N", "Esc_click", 2, true, true, {}, false};
        pad.pad.solve.sound = "Esc_slide";
        // zoom14 shows the holder puz14, which startHolder, finding the pad solved but the holder
        // not yet tapped, puts on frame 2.
        pad.middle = {{2, "", [](engine::EscapeEngine& e, rt::MovieClip&) { e.show("zoom14"); }, true}};
        t.push_back(pad);
        for (const char* holder : {"puz14", "puz26"}) {
            // No single flag can describe a holder: startHolder reads two from its own table, one
            // for the solved puzzle and one for the tap. The row still supplies the offers.
            t.push_back(row(holder, ""));
            t.back().start = step(&Escape5::startHolder);
            t.back().middle = {{2, "", step(&Escape5::midHolder), true}};
        }
        for (const auto& l : kLocks) {
            ClipRow lock = row(numbered("puz", l.zoom), solvedPool(l.solved), Opens::Lock);
            lock.dial = {l.answer, {std::string(l.clue)}, "q", "Esc_slide", ""};
            t.push_back(lock);
        }
        // These three lines find the locks by position from the end, so they must come straight
        // after the loop and depend on the order of kLocks. The fourth from last leads to zoom26,
        // the next two to zoom33, where the cups are; the last gets no destination here. Adding or
        // reordering locks means checking these offsets.
        t[t.size() - 4].reward.goTo = "zoom26";
        t[t.size() - 3].reward.goTo = "zoom33";
        t[t.size() - 2].reward.goTo = "zoom33";
        t.push_back(row("cup1", solvedPool(28)));
        t.push_back(row("cup2", solvedPool(29)));
        t.back().inputOnFirst = true;
        // Nothing is armed on rows like this one: the flag is set by an object use from the
        // constructor, here i19 on puz18.
        t.push_back(row("puz18", "i45_hit"));
        t.push_back(row("puz28", "i36_hit"));
        t.push_back(row("puz32", "i46_hit"));
        // Replaces the offers step that row() put here, so the clip's last frame ends the level
        // instead.
        t.back().afterStop = step(&Escape5::stopz32);
        t.push_back(row("food", "i20_hit"));
        // The rooms' own clips.
        t.push_back(row("bird", "i48_hit"));
        t.push_back(row("door", solvedPool(48), Opens::ClickToOpen));
        t.back().tapSound = "Esc_door";
        t.back().reward.door = "main3";
        t.push_back(row("water", "i44_hit"));
        t.push_back(row("pool", "i47_hit"));
        t.push_back(row("door2", "i11_hit"));
        t.back().reward.door = "main4";
        t.push_back(row("man2", solvedPool(54), Opens::Own));
        t.back().arm = step(&Escape5::feedingScene);
        // Sets both tallies from the flags when the scene is built; the feeding uses move them one
        // by one after that.
        t.back().afterStart = step(&Escape5::showTallies);
        t.push_back(row("man1", "i1_hit", Opens::Own));
        t.back().arm = step(&Escape5::armMan1);
        // At the end of his tap midman1 sends the man back to frame 1 unless he has the bugs. Past
        // frame 2 takesBugs refuses them, so this return is what lets the player offer them again.
        t.back().middle = {{kMan1TapEnd, "", step(&Escape5::midman1), false}};
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape5::viewRows() {
    static const std::vector<ViewRow> table = [] {
        std::vector<ViewRow> t;
        // The returned step keeps its own copy of the list, since it is stored in the static table
        // and called later.
        auto hide = [](std::vector<engine::LoosePickup> loose) {
            return [loose](engine::EscapeEngine& e) { e.hideTaken(loose); };
        };
        t.push_back({"main1", "", {"bird", "door", "puz2", "puz3", "puz4", "puz5", "puz6", "puz7"}, {}, {}, {}, {}});
        t.push_back({"main2", "",
                     {"pool", "puz8", "puz9", "puz10", "puz11", "puz12", "grass", "puz14", "water", "puz15", "puz16",
                      "puz17"},
                     {}, {}, hide({{"obj1", 2, "obj_taken1"}}), {}});
        t.push_back({"main3", "",
                     {"puz18", "puz19", "puz20", "puz21", "puz22", "puz23", "puz26", "man2", "door2"},
                     {}, {}, hide({{"ant1", 2, "ant1_taken"}, {"obj32", 3, "obj32_taken"}}), {}});
        // The room's copies of the two cup locks only show them: unbound (their opening leads
        // on to the cups' close-up), they stand open once their lock is solved.
        auto cupLocks = [](engine::EscapeEngine& e) {
            // The clip list of main4 below names neither puz29 nor puz30, so this hook sets their
            // copies; one whose lock is unsolved keeps its frame.
            for (const auto& l : kLocks)
                if (l.zoom == 29 || l.zoom == 30)
                    if (auto* c = e.artClip(numbered("puz", l.zoom)); c && e.flag(solvedPool(l.solved)))
                        c->gotoAndStop(c->totalFrames());
        };
        t.push_back({"main4", "", {"puz28", "puz32", "cup1", "cup2", "puz35", "puz36"}, {}, {}, cupLocks, {}});
        t.push_back({"main5", "", {"puz37", "puz38", "puz39", "puz40", "puz41", "puz42", "stone", "man1"}, {}, {},
                     hide({{"obj43", 17, "obj43_taken"}}), {}});
        for (int n = 1; n <= kCloseUps; ++n) {
            std::string label = numbered("zoom", n);
            // kBackOf is indexed by the close-up's number, so its element 0 is not read here.
            ViewRow v{label, std::string(kBackOf[static_cast<std::size_t>(n)]), {}, {}, {}, {}, {}};
            // Only hidings without a clip become loose pick-ups; those inside a clip are offered
            // by that clip's afterStop, and listing them here too would handle them twice.
            for (const auto& h : kHidings)
                if (h.view == label && h.clip.empty()) v.loose.push_back({std::string(h.child), h.picture, std::string(h.taken)});
            // By default close-up n shows puz + n, as zoom13 shows puz13. The branches cover views
            // with a second clip or with clips of other names, and the numbers excluded in the
            // last one get no clip at all.
            if (n == 12)
                v.clips = {"puz12", "grass"};
            else if (n == 33)
                v.clips = {"cup1", "cup2"};
            else if (n == 42)
                v.clips = {"puz42", "stone"};
            else if (n != 1 && n != 24 && n != 27 && n != 31 && n != 34 && n != 43 && n != 44)
                v.clips = {numbered("puz", n)};
            // The same flag the pad puz13 asks for, so this view is what makes its answer count.
            if (n == 24) v.clues = {solvedPool(24)};
            if (n == 27) v.clues = {solvedPool(25)};
            if (n == 31) v.clues = {solvedPool(31)};
            t.push_back(v);
        }
        t.push_back({"iner1", "", {"food"}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

// The entries are built from the rows the constructor assigns, so those must be in place first.
std::vector<engine::LabelEntry> Escape5::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape5::makeSoundPanel() { return std::make_shared<EscapesoundMc5>(); }

}  // namespace levels

// Level 11's data: its flags, objects, examinable objects, drops, spent sources, its puzzle
// clips and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "engine/sound_panel.h"
#include "levels/escape11/escape11.h"
#include "levels/escape11/tables.h"

namespace levels {

using namespace escape11;
using engine::ClipAction;
using engine::ClipRow;
using engine::LoosePickup;
using engine::Opens;
using engine::Reward;
using engine::solvedPool;
using engine::step;
using engine::UseRow;
using engine::ViewRow;

namespace {

class EscapesoundMc11 : public engine::SoundPanel {
public:
    EscapesoundMc11() : SoundPanel("Esc_soundBg11") { closeButtonHandCursor = true; }
};

std::string taken(int picture) { return "obj_taken" + std::to_string(picture); }

std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= 71; ++n) flags.push_back(solvedPool(n));
    for (int n = 1; n <= 30; ++n) flags.push_back(taken(n));
    // These names are matched as text with the flags in kDrops and in the steps of views.cpp, so a
    // spelling such as "screwdiver_hit5" can only change in all of those places together.
    for (const char* f : {"stone_hit", "screwdiver_hit5", "cutter_hit5", "fuse_hit7", "knife_hit", "key_hit",
                          "ironrod_hit", "hammer_hit", "can_hit", "battery_hit", "bwire_hit1", "bwire_hit2",
                          "rwire_hit1", "rwire_hit2", "wire_hit", "fuse_hit", "saw_hit", "symbol_hit1",
                          "symbol_hit2", "symbol_hit3", "symbol_hit4", "funnel_hit", "btry_hit33", "funnel_hit33",
                          "fuel_hit33", "clue_click", "funnel_hit1"})
        flags.emplace_back(f);
    return flags;
}

// The drop table as the engine's uses. All rows form one chain: a release makes at most one
// use, so a wire that carries a staged clip past its stage cannot feed the next stage too.
std::vector<UseRow> dropRows() {
    std::vector<UseRow> rows;
    for (const DropRow& d : kDrops) {
        UseRow row;
        row.view = std::string(d.view);
        for (int object : d.objects) row.objects.push_back("i" + std::to_string(object));
        row.flag = std::string(d.flag);
        row.target = std::string(d.target);
        // A row with no stage keeps the default state, which the table defines as the target
        // standing on its frame 1.
        if (!d.stage.empty()) row.state.label = std::string(d.stage);
        if (!d.needs.empty()) row.needs = {std::string(d.needs)};
        // Only the Cutter's two rows are kept, in zoom5 and in iner1. The slot is hidden rather
        // than used up because cutterRule may have to bring the Cutter back after the first of the
        // two uses.
        row.consume = !d.kept;
        row.hideKept = d.kept;
        if (!d.plays.empty()) {
            // Only the symbol rows name a child: Symbol 8 plays "st1" inside mc24 from frame 2.
            // The set name ties the four rows to the UseSet built in the constructor, so both must
            // use the same text.
            row.actions = {ClipAction{std::string(d.plays), 2, "", true}};
            row.set = "symbols";
        } else if (!d.stage.empty()) {
            // A staged clip is played from its stage's label, not from frame 2: the Battery
            // dropped on mc32 at "f1" plays on from "f1". Rows with neither a child nor a stage
            // keep the default action.
            row.actions = {ClipAction{"", 0, std::string(d.stage), true}};
        }
        row.chain = "drop";
        rows.push_back(std::move(row));
    }
    return rows;
}

Reward gives(int picture) { return engine::offers("", picture, taken(picture)); }


// The dials are the children "n1", "n2" and so on, one for each number in the answer. For mc2 that
// means n1 on frame 4, n2 on 6 and n3 on 3, with puzzlesolved1 as the clue that must be set.
ClipRow lock(const DialLock& l, Reward reward) {
    return engine::dialLock(std::string(l.clip), std::string(l.flag), l.answer, {std::string(l.clue)}, "n", std::move(reward));
}

ClipRow tap(std::string clip, std::string flag) { return engine::tapToOpen(std::move(clip), std::move(flag), "Esc_click"); }


// A clip whose start is its own step (it decides from the flags where it stands).
ClipRow started(std::string clip, engine::ClipStep start, Reward reward = {}) {
    // The row is made with an empty flag and its start is then replaced, so the given step has to
    // stop the clip and pick its frame itself.
    ClipRow p = engine::waitsForUse(std::move(clip), "", std::move(reward));
    p.start = std::move(start);
    return p;
}

// The child's name comes from the picture number, not the view's: picture 8 lies in zoom17 as
// "pt8". The rooms hide their copies by the same names.
LoosePickup loose(int picture) { return {"pt" + std::to_string(picture), picture, taken(picture)}; }

}  // namespace

Escape11::Escape11() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    // The base must be named here because this class's method viewRows hides the base's field of
    // the same name.
    EscapeEngine::viewRows = viewRows();
    // Entry 0 is an empty name, so a picture frame indexes the list directly: frame 1 is "Cutter".
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& e : kExaminables) examinable["i" + std::to_string(e.picture)] = std::string(e.view);
    // The product's flag decides when the source goes: once obj_taken28 is set, picture 22 is
    // spent. The order of kConsumptions is kept, and the copy for closing is made only after this
    // list is full.
    for (const auto& c : kConsumptions) spentAtStart.push_back({taken(c.product), {c.source}});
    spentOnClose = spentAtStart;
    uses = dropRows();
    // Once all four symbol flags are set, mc24 itself opens after kSymbolsOpenMs. On a later visit
    // startmc24 finds the same flags set and shows the last frame instead.
    engine::UseSet symbols;
    symbols.name = "symbols";
    for (auto f : kSymbolFlags) symbols.flags.emplace_back(f);
    symbols.target = "mc24";
    symbols.delayMs = kSymbolsOpenMs;
    useSets.push_back(symbols);
    playRules.ratingBeforeReturn = true;
    playRules.barTakenSlotsOnly = true;
}

// The table is built once and shared by every instance, so its rows hold only names, numbers and
// member steps, nothing belonging to one game.
const std::vector<ClipRow>& Escape11::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        std::vector<ClipRow> t;
        t.push_back(lock(kLocks[0], gives(pictures::cutter)));
        t.push_back(engine::waitsForUse("mc3", "stone_hit", gives(pictures::wire)));
        t.push_back(started("mc5", step(&Escape11::startmc5)));
        // With the ScrewDriver in, startmc5 moves the clip to "s2". The step on that frame then
        // jumps to the last frame if the Cutter has been used too, so a finished clip passes
        // through both.
        t.back().middle = {{kMc5CutterFrame, "s2", step(&Escape11::start2mc5), true}};
        t.back().afterStop = step(&Escape11::cutterRule);
        ClipRow mc7 = lock(kLocks[1], {});
        // This replaces the start that the lock row came with. startmc7 goes to "w1" once the lock
        // is solved, and otherwise looks this row up by the name "mc7" and arms the dials from it.
        mc7.start = step(&Escape11::startmc7);
        mc7.middle = {{3, "w1", step(&Escape11::start2mc7), false}, {4, "", step(&Escape11::start3mc7), true}};
        mc7.afterStop = step(&Escape11::stopmc7);
        t.push_back(mc7);
        // fuse_hit7 is set by the drop in zoom7, not here. It begins a chain of one-time moves:
        // mc7 ends and leads to zoom10, mc10 to zoom11, and mc11 back to main2, each move setting
        // a flag of its own.
        t.push_back(engine::waitsForUse("mc10", "fuse_hit7"));
        t.back().afterStop = step(&Escape11::stopmc10);
        t.push_back(started("mc11", step(&Escape11::startmc11)));
        t.back().afterStop = step(&Escape11::stopmc11);
        t.push_back(engine::waitsForUse("mc12", "fuse_hit7"));
        // The switch responds only with fuse_hit7 set. Its end sets puzzlesolved43 and leads to
        // main2, where mc14 needs both flags to play its scene.
        t.push_back(engine::armedBy("mc13", solvedPool(13), step(&Escape11::armSwitch)));
        t.back().afterStop = step(&Escape11::stopmc13);
        t.push_back(started("mc14", step(&Escape11::startmc14)));
        t.back().afterStop = step(&Escape11::stopmc14);
        t.push_back(lock(kLocks[2], gives(pictures::bwire4)));
        // stopOffersSecond chooses by clip name: mc15 gives picture 5 and any other clip gives 6,
        // so a third clip using this step would need a case there.
        t.back().afterStop = step(&Escape11::stopOffersSecond);
        t.push_back(engine::armedBy("mc16", solvedPool(16), step(&Escape11::listenerfun), gives(pictures::bwire7)));
        t.back().afterStop = step(&Escape11::stopOffersSecond);
        t.push_back(engine::waitsForUse("mc20", "knife_hit", gives(pictures::symbol11)));
        t.push_back(lock(kLocks[3], gives(pictures::key)));
        t.push_back(started("mc23", step(&Escape11::startmc23), gives(pictures::symbol13)));
        t.push_back(started("mc24", step(&Escape11::startmc24), gives(pictures::funnel14)));
        t.push_back(tap("mc25", solvedPool(25)));
        t.push_back(engine::armedBy("mc26", solvedPool(26), step(&Escape11::startmc26), gives(pictures::hammer)));
        t.push_back(engine::armedBy("mc31", solvedPool(31), step(&Escape11::startmc31), gives(pictures::battery19)));
        t.push_back(started("mc34", step(&Escape11::startmc34)));
        t.back().afterStop = step(&Escape11::stopmc34);
        t.push_back(engine::waitsForUse("mci1", "wire_hit", gives(pictures::cutWire)));
        // The Cutter's other use ends here, so the rule runs after both mc5 and mci1, whichever
        // comes second.
        t.back().afterStop = step(&Escape11::cutterRule);
        t.push_back(engine::waitsForUse("mci2", "fuse_hit", gives(pictures::fuse28)));
        t.push_back(engine::waitsForUse("mci3", "saw_hit", gives(pictures::rod)));
        t.push_back(engine::waitsForUse("mci4", "funnel_hit", gives(pictures::can24)));
        t.push_back(tap("mci5", "clue_click"));
        return t;
    }();
    return table;
}

const std::vector<ViewRow>& Escape11::viewRows() {
    static const std::vector<ViewRow> table = [] {
        // The rooms list the same clip names as their close-ups, so one clip row serves both. mc11
        // is left out of main2 because main2Steps sets its frame without ever playing it, and the
        // staged clips are bound by the room steps.
        std::vector<ViewRow> t = {
            {"main1", "", {}, {}, {}, step(&Escape11::main1Steps), {}},
            {"main2", "", {"mc2", "mc3", "mc10", "mc12", "mc13", "mc14", "mc5", "mc7"}, {}, {},
             step(&Escape11::main2Steps), {}},
            {"main3", "", {"mc15", "mc20", "mc22", "mc24", "mc25", "mc31"}, {}, {}, step(&Escape11::main3Steps), {}},
            {"main4", "", {"mc16", "mc23", "mc26"}, {}, {}, step(&Escape11::main4Steps), {}},
        };
        auto closeUps = engine::closeUpRows(kCloseUps, kBacks);
        // Takes the close-up's own number, from 1 to kCloseUps, so at(1) is index 0. It refers to
        // closeUps, so it must not be used after the rows are moved out below.
        auto at = [&closeUps](int n) -> ViewRow& { return closeUps[static_cast<std::size_t>(n - 1)]; };
        // Views 1, 6 and 21 give the clues for the locks mc2, mc7 and mc22. The clue for mc15 is
        // puzzlesolved46, set when mc11 ends, so it has no row here.
        at(1).clues = {solvedPool(1)};
        at(6).clues = {solvedPool(6)};
        at(21).clues = {solvedPool(21)};
        for (auto [n, clip] : std::vector<std::pair<int, const char*>>{
                 {2, "mc2"},   {3, "mc3"},   {5, "mc5"},   {7, "mc7"},   {10, "mc10"}, {11, "mc11"},
                 {12, "mc12"}, {13, "mc13"}, {14, "mc14"}, {15, "mc15"}, {16, "mc16"}, {20, "mc20"},
                 {22, "mc22"}, {23, "mc23"}, {24, "mc24"}, {25, "mc25"}, {26, "mc26"}, {31, "mc31"},
                 {34, "mc34"}})
            at(n).clips = {clip};
        for (auto [n, picture] : std::vector<std::pair<int, int>>{
                 {4, pictures::screwdriver}, {17, pictures::symbol8}, {18, pictures::symbol9}, {19, pictures::knife},
                 {27, pictures::ironRod},    {28, pictures::saw},     {29, pictures::can18},   {35, pictures::cluePaper},
                 {36, pictures::stone}})
            at(n).loose = {loose(picture)};
        for (auto [n, clip] : std::vector<std::pair<int, const char*>>{{30, "mc30"}, {32, "mc32"}, {33, "mc33"}})
            at(n).steps = [clip = std::string(clip)](engine::EscapeEngine& e) {
                // The cast holds because this table is handed only to an Escape11. The name is
                // captured as a string of its own, since the step runs long after the loop has
                // ended.
                static_cast<Escape11&>(e).bindStaged(clip);
            };
        for (auto& row : closeUps) t.push_back(std::move(row));
        for (int k = 1; k <= kInnerViews; ++k)
            t.push_back({"iner" + std::to_string(k), "", {"mci" + std::to_string(k)}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape11::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape11::makeSoundPanel() { return std::make_shared<EscapesoundMc11>(); }

// The Funnel landing while zoom30 shows: the last stage offers the Can at once.
void Escape11::onLanded(int slot, int pictureFrame, const std::string& flagName) {
    // The base handles the landing first, because mc30b4 offers the Can only if it finds the taken
    // flag of the Funnel or the Can already set.
    EscapeEngine::onLanded(slot, pictureFrame, flagName);
    // In any other view nothing is done here: the next bindStaged of mc30 reaches mc30b4 again
    // through its last stage, "b4".
    if (flagName != taken(pictures::funnel29) || currentView() != "zoom30") return;
    if (auto* c = artClip("mc30")) mc30b4(*c);
}

}  // namespace levels

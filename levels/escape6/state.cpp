// Level 6's data: its flags, objects, examinable clue papers, the ten uses, the coin stack, its
// puzzle clips and views, and the label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape6/escape6.h"
#include "levels/escape6/sound_panel.h"
#include "levels/escape6/tables.h"

namespace levels {

using namespace escape6;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::solvedPool;
using engine::UseRow;
using engine::ViewRow;

namespace {

// The declared ranges are reset and restored whole, as the level file may hold any of them.
std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= 71; ++n) flags.push_back(solvedPool(n));
    for (int n = 1; n <= 30; ++n) flags.push_back("coin" + std::to_string(n));
    for (int n = 1; n <= 30; ++n) flags.push_back("i" + std::to_string(n) + "_hit");
    for (int n = 1; n <= 20; ++n) flags.push_back("clue" + std::to_string(n) + "_saw");
    for (const char* taken : {"yellowball_taken", "pinkball_taken", "orangeball_taken", "brownball_taken",
                              "spaner_taken", "cluepaper1_taken", "cluepaper2_taken", "cluepaper3_taken",
                              "cluepaper4_taken", "key_taken", "screwdriver_taken", "crowbar_taken", "button_taken"})
        flags.emplace_back(taken);
    return flags;
}

// An object dropped on a target standing on frame 1 (or a label) plays it on.
UseRow use(std::string view, int picture, std::string target, engine::ClipState state = {},
           ClipAction action = ClipAction{}) {
    UseRow row;
    row.view = std::move(view);
    row.objects = {"i" + std::to_string(picture)};
    row.flag = "i" + std::to_string(picture) + "_hit";
    row.target = std::move(target);
    row.state = std::move(state);
    row.actions = {std::move(action)};
    return row;
}

// Each ball goes into its own slot of the box, wherever over the box it is dropped.
UseRow ball(int picture, const std::string& slotName) {
    return use("zoom8", picture, "m2zm8", {1, "", slotName}, ClipAction{slotName, 2, "", true});
}

}  // namespace

Escape6::Escape6() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    clipRows = puzzleClips();
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    examinable = {{"i7", "iner1"}, {"i8", "iner2"}, {"i9", "iner3"}, {"i10", "iner4"}};
    stack = engine::StackCounter(pictures::coin, "coincount");
    stack->arrivals.assign(kCoinFlags.begin(), kCoinFlags.end());
    stack->countFollowsFlags = true;

    uses = {
        use("zoom1", pictures::button, "m1zm1", {0, "s2", ""}, ClipAction{"", 0, "p1", true}),
        ball(pictures::yellowBall, "a1"),
        ball(pictures::brownBall, "a2"),
        ball(pictures::orangeBall, "a3"),
        ball(pictures::pinkBall, "a4"),
        use("zoom7", pictures::spanner, "m2zm7"),
        use("zoom7", pictures::key, "m2zm7", {0, "s2", ""}, ClipAction{"", 0, "p2", true}),
        use("zoom16", pictures::crowBar, "m2zm16"),
        use("main2", pictures::coin, "m2man", {}, ClipAction{"", 0, "p2", true}),
        use("zoom20", pictures::screwdriver, "m5zm20"),
    };
}

// The man takes the stack only whole; a part of it goes back to its slot.
bool Escape6::useObject(rt::MovieClip& slotClip, const std::string& objectName, int slotNumber) {
    if (objectName == "i" + std::to_string(pictures::coin) && coincount() != kCoins) return false;
    return EscapeEngine::useObject(slotClip, objectName, slotNumber);
}

// ---- the puzzle clips ------------------------------------------------------------------------

namespace {

Reward gives(std::string child, int picture, std::string taken) {
    Reward r;
    r.child = std::move(child);
    r.picture = picture;
    r.taken = std::move(taken);
    return r;
}

Reward leadsTo(std::string room) {
    Reward r;
    r.goTo = std::move(room);
    return r;
}

// A clip opened by a tap from "p1", with what its last frame uncovers.
ClipRow tap(std::string clip, int n, Reward reward) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = solvedPool(n);
    p.opens = Opens::ClickToOpen;
    p.openLabel = "p1";
    p.tapSound = "Esc_click";
    p.reward = std::move(reward);
    return p;
}

// A clip a tool opens (its use plays it from frame 2).
ClipRow toolPlace(std::string clip, std::string hitFlag, Reward reward) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = std::move(hitFlag);
    p.reward = std::move(reward);
    return p;
}

ClipRow lock(std::string clip, int n, const std::vector<int>& answer, std::string clue, std::string room) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = solvedPool(n);
    p.opens = Opens::Lock;
    p.openLabel = "p1";
    p.dial.answer = answer;
    p.dial.clues = {std::move(clue)};
    p.dial.prefix = "n";
    p.dial.sound = "Esc_slide";
    p.reward = leadsTo(std::move(room));
    return p;
}

// A panel of buttons pressed in order; 300 ms after the last press it plays to its reward.
ClipRow panel(std::string clip, int n, int buttons, std::string_view order, std::string clue, std::string prefix,
              int spentPaper) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = solvedPool(n);
    p.opens = Opens::Pad;
    p.pad.buttons = buttons;
    p.pad.answer = std::string(order);
    p.pad.clues = {std::move(clue)};
    p.pad.prefix = std::move(prefix);
    p.pad.handCursor = true;
    p.pad.emptiedWhenArmed = true;
    p.pad.armedByClues = true;
    p.pad.solve.delayMs = kPanelPlayDelayMs;
    p.pad.solve.inputOff = true;
    p.pad.solve.spent = {spentPaper};
    p.reward = leadsTo("main1");
    return p;
}

// A sliding board: a tap slides a tile into the gap beside it, glowing on its way; the goal
// solves it once its clue was seen, and until then its tiles stay movable.
ClipRow board(std::string clip, int n, const Board& b, std::string clue) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = solvedPool(n);
    p.opens = Opens::Tiles;
    p.tiles.move = engine::TileMove::Slide;
    p.tiles.cells = b.cells;
    p.tiles.start = b.start;
    p.tiles.goal = b.goal;
    p.tiles.neighbours = b.neighbours;
    p.tiles.gapFrame = b.cells;
    p.tiles.moveMs = kTileMoveMs;
    if (!clue.empty()) p.tiles.clues = {std::move(clue)};
    p.tiles.keepArmedWithoutClues = true;
    p.tiles.solve.playFrom = 2;
    return p;
}

// A coin box: its own arming (a tap opens it until its coin is taken) and its open frame.
ClipRow coinBox(std::string clip, engine::ClipStep arm, engine::ClipStep open) {
    ClipRow p;
    p.clip = std::move(clip);
    p.opens = Opens::Own;
    p.arm = std::move(arm);
    p.middle = {{kCoinBoxOpenFrame, "", std::move(open), true}};
    return p;
}

}  // namespace

const std::vector<ClipRow>& Escape6::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        // The door's panel: solved, it plays to "s2" and waits for the button; with the button
        // it plays on to "s3", whose stop step returns to main1 where the door opens.
        ClipRow exitPanel = board("m1zm1", 28, kBoard3x3, "");
        exitPanel.tiles.solve.delayMs = kSolve3x3DelayMs;
        exitPanel.start = step(&Escape6::startm1zm1);
        exitPanel.middle = {{0, "s2", step(&Escape6::m1zm1fun2), true}};
        exitPanel.reward = leadsTo("main1");
        t.push_back(exitPanel);
        t.push_back(panel("m1zm2", 9, kButtons2, kOrder2, "clue2_saw", "n", pictures::cluePaper2));
        t.push_back(panel("m1zm3", 10, kButtons3, kOrder3, "clue4_saw", "a", pictures::cluePaper4));
        t.back().afterStart = step(&Escape6::armPressAnimations);
        // The tap clue replays on every visit; its first tap is the clue of the zoom21 lock.
        ClipRow tapClue;
        tapClue.clip = "m1zm4";
        tapClue.opens = Opens::Own;
        tapClue.arm = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            e.Click_Movefun(&c, solvedPool(12), "p1", "Esc_click");
        };
        t.push_back(tapClue);
        for (const char* box : {"m1zm5", "m1zm6", "m2zm10", "m2zm11"}) 
            t.push_back(coinBox(box, step(&Escape6::armCoinBox), step(&Escape6::openCoinBox)));
        t.push_back(tap("door", 19, gives("mc", pictures::brownBall, "brownball_taken")));
        t.push_back(tap("m2book", 20, gives("mc", pictures::coin, "coin13")));
        t.push_back(tap("m4door", 21, gives("mc", pictures::coin, "coin14")));
        t.push_back(tap("m3zm13", 5, gives("mc", pictures::coin, "coin5")));
        t.push_back(tap("m3zm14", 6, gives("mc1", pictures::coin, "coin6")));
        t.push_back(tap("m3zm15", 7, gives("mc", pictures::coin, "coin7")));
        t.back().afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            e.offer(c.clip("mc1"), pictures::coin, "coin8");
        };
        t.push_back(tap("m6zm23", 22, gives("mc1", pictures::coin, "coin15")));
        t.push_back(tap("m6zm22", 14, {}));
        t.back().afterStop = step(&Escape6::stopm6zm22);
        t.push_back(tap("m6zm22.obj1", 15, gives("mc", pictures::coin, "coin17")));
        t.push_back(toolPlace("m2zm16", "i13_hit", gives("mc", pictures::coin, "coin10")));
        t.back().afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            e.offer(c.clip("mc1"), pictures::key, "key_taken");
        };
        t.push_back(toolPlace("m5zm20", "i12_hit", gives("mc1", pictures::coin, "coin11")));
        t.back().afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            e.offer(c.clip("mc"), pictures::cluePaper3, "cluepaper3_taken");
        };
        ClipRow balls;
        balls.clip = "m2zm8";
        balls.flag = solvedPool(13);
        balls.start = step(&Escape6::startm2zm8);
        balls.reward = leadsTo("main2");
        t.push_back(balls);
        t.push_back(board("m3zm12", 26, kBoard4x4, "clue9_saw"));
        t.back().reward = leadsTo("main3");
        t.push_back(board("m5zm19", 25, kBoardSix, "clue1_saw"));
        t.back().tiles.solve.spent = {pictures::cluePaper1};
        t.back().reward = leadsTo("main5");
        t.push_back(lock("m4zm17", 16, kAnswer17, solvedPool(27), "main4"));
        t.push_back(lock("m4zm18", 17, kAnswer18, "clue3_saw", "main4"));
        t.back().reward.spentFirst = {pictures::cluePaper3};
        t.push_back(lock("m6zm21", 18, kAnswer21, solvedPool(12), "main6"));
        return t;
    }();
    return table;
}

// ---- the views -------------------------------------------------------------------------------

const std::vector<ViewRow>& Escape6::viewRows() {
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        auto zoom = [](int n) { return "zoom" + std::to_string(n); };
        auto back = [](int n) { return "main" + std::to_string(kRoomOfZoom[static_cast<std::size_t>(n)]); };
        auto clips = [&](int n, std::vector<std::string> c, std::vector<std::string> clues = {}) {
            return ViewRow{zoom(n), back(n), std::move(c), {}, std::move(clues), {}, {}};
        };
        std::vector<ViewRow> v = {
            // Rooms: their copies of the close-ups' clips, their loose coins and their own steps.
            {"main1", "", {"door"}, {{"mc2", pictures::coin, "coin12"}, {"mc3", pictures::coin, "coin18"}}, {},
             step(&Escape6::main1Handler), {}},
            {"main2", "", {"m2book"}, {}, {}, step(&Escape6::main2Handler), {}},
            {"main3", "", {"m3zm13", "m3zm14", "m3zm15", "m2zm16"}, {{"m3mc1", pictures::coin, "coin20"}}, {},
             step(&Escape6::main3Handler), {}},
            {"main4", "", {"m4door"}, {}, {}, step(&Escape6::main4Handler), {}},
            {"main5", "", {"m5zm20"}, {{"m5mc1", pictures::coin, "coin21"}}, {}, step(&Escape6::main5Handler), {}},
            {"main6", "", {"m6zm23", "m6zm22"},
             {{"m6bar", pictures::crowBar, "crowbar_taken"}, {"m6mc", pictures::coin, "coin16"}}, {},
             step(&Escape6::main6Handler), {}},
            clips(1, {"m1zm1"}),
            clips(2, {"m1zm2"}),
            clips(3, {"m1zm3"}),
            clips(4, {"m1zm4"}),
            clips(5, {"m1zm5"}),
            clips(6, {"m1zm6"}, {"clue5_saw"}),
            ViewRow{"zoom7", "main2", {}, {}, {}, [](engine::EscapeEngine& e) {
                        static_cast<Escape6&>(e).bindSpannerAndKey(e.artClip("m2zm7"));
                    }, {}},
            clips(8, {"m2zm8"}),
            clips(9, {}, {"clue9_saw"}),
            clips(10, {"m2zm10"}, {"clue6_saw"}),
            clips(11, {"m2zm11"}, {"clue7_saw"}),
            clips(12, {"m3zm12"}),
            clips(13, {"m3zm13"}),
            clips(14, {"m3zm14"}, {"clue8_saw"}),
            clips(15, {"m3zm15"}),
            clips(16, {"m2zm16"}),
            clips(17, {"m4zm17"}),
            clips(18, {"m4zm18"}),
            clips(19, {"m5zm19"}),
            clips(20, {"m5zm20"}),
            clips(21, {"m6zm21"}),
            clips(22, {"m6zm22"}),
            ViewRow{"zoom23", "main6", {"m6zm23"}, {{"m6mc", pictures::coin, "coin16"}}, {}, {}, {}},
        };
        for (int n = 1; n <= kInnerViews; ++n)
            v.push_back(ViewRow{"iner" + std::to_string(n), "", {}, {}, {"clue" + std::to_string(n) + "_saw"}, {}, {}});
        return v;
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape6::levelLabels() {
    return viewEntries({closeUp("zoom17", "main4", &Escape6::zoom17Handler)});
}

std::shared_ptr<engine::SoundPanel> Escape6::makeSoundPanel() { return std::make_shared<EscapesoundMc6>(); }

}  // namespace levels

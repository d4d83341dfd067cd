// Level 16's data: its flags, objects, uses and boards, its stateful clips and views, and the
// label table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape16/escape16.h"
#include "levels/escape16/sound_panel.h"
#include "levels/escape16/tables.h"

namespace levels {

using namespace escape16;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::UseRow;
using engine::UseSet;
using engine::ViewRow;

namespace {

// The bar's name for an object, from its picture number: the scroll, picture 23, is "i23". Use
// rows and the examinable map share this form.
std::string objectOf(int picture) { return "i" + std::to_string(picture); }

// Looks the flag up by position, so kOffers must stay sorted by picture with no gaps: picture 17
// reads element 16, key_taken2.
std::string takenFlag(int picture) { return std::string(kOffers[static_cast<std::size_t>(picture - 1)].flag); }

// The uses of the bar's objects, one row per accepted object on a board (each fills its own
// place), one row per target elsewhere.
void addUses(std::vector<UseRow>& uses, std::vector<UseSet>& sets) {
    for (const auto& use : kUses) {
        if (use.effect == UseEffect::Board) {
            // Every Board use needs a kBoards entry whose clip equals its target, since the set's
            // prefix, piece count and solved flag come from there.
            const Board* board = nullptr;
            for (const auto& b : kBoards)
                if (b.clip == use.target) board = &b;
            UseSet set;
            set.name = std::string(use.target);
            // Prefix and count together name the flags of the pieces: on door3, statue_hit1 to
            // statue_hit7.
            set.prefix = std::string(board->hitPrefix);
            set.count = board->pieces;
            set.solvedFlag = std::string(board->solved);
            set.target = std::string(use.target);
            set.delayMs = kBoardPlaysMs;
            set.inputOff = false;  // the pieces go in with input on; the play switches it off
            set.inputOffAtPlay = true;
            sets.push_back(set);
            // Position k ties an object to its flag and its piece, so pictures and flags must run
            // in step. On door3, picture 15 is at k = 3, which gives statue_hit4 and the piece
            // door3.i4.
            for (std::size_t k = 0; k < use.pictures.size(); ++k) {
                UseRow row;
                row.view = std::string(use.view);
                row.objects = {objectOf(use.pictures[k])};
                row.flag = std::string(use.flags[k]);
                row.target = std::string(use.target);
                row.state.label = std::string(use.label);
                row.inputOff = false;
                row.actions = {};
                // Links the row to the set pushed above through the shared name, the board's clip.
                row.set = set.name;
                // The number here is the place on the board, not the picture: mushroom 12 shows
                // mushroomwood.i2, although its object name is "i12".
                std::string piece = std::string(use.target) + "." + std::string(kPiecePrefix) + std::to_string(k + 1);
                // The path is captured by value because the handler runs long after this loop's
                // string is gone.
                row.then = [piece](engine::EscapeEngine& e) {
                    if (auto* p = e.artClip(piece)) p->setVisible(true);
                };
                uses.push_back(row);
            }
            continue;
        }
        UseRow row;
        row.view = std::string(use.view);
        // All accepted objects share one row and one flag. On the wood path any of the three woods
        // therefore sets wood_hit1 while the path stands on s1; the label, not the wood, tells the
        // three uses apart.
        for (int p : use.pictures) row.objects.push_back(objectOf(p));
        row.flag = std::string(use.flags[0]);
        row.target = std::string(use.target);
        row.state.label = std::string(use.label);
        row.hitArea = std::string(use.bounds);
        // Only PlayFrom switches input off. The parrot's two uses, GotoAndStop and PlayOn, leave
        // it on.
        row.inputOff = use.effect == UseEffect::PlayFrom;
        // The last value chooses between playing from the label and stopping on it; it is false
        // only for GotoAndStop, the ladder's use.
        row.actions = {ClipAction{"", 0, std::string(use.to), use.effect != UseEffect::GotoAndStop}};
        uses.push_back(row);
    }
}

// The reward of a clip that hands out an object through its child "oc", tied to that object's own
// pick-up flag.
Reward gives(int picture) { return engine::offers("oc", picture, takenFlag(picture)); }



}  // namespace

// Copies the level's tables into the engine's fields. The flags keep the order of kFlags, because
// a resume reads them in that order.
Escape16::Escape16() : EscapeEngine(kLevel) {
    stateFlags.assign(kFlags.begin(), kFlags.end());
    clipRows = puzzleClips();
    // The static function hides the engine's field of the same name, so the field needs the
    // qualifier; the call on the right is the level's own table.
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    // Examining the scroll in the bar leads to the inner view, where scroll2 can be unrolled for
    // the swap's clue.
    examinable[objectOf(pictures::scroll)] = std::string(kInnerView);
    playRules.titleButtonsOnClick = true;
    addUses(uses, useSets);
}

// Builds the clip rows once, on the first call, and returns the same table afterwards. Lines that
// use t.back() refine the row pushed just before them, so nothing may be pushed in between.
const std::vector<ClipRow>& Escape16::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        for (const auto& lock : kLocks) {
            // Each lock starts as an ordinary waiting clip and then becomes a dial lock. numlock2,
            // for example, opens on 4, 2, 3, 5 only after Clue2_Saw to Clue5_Saw are set, and then
            // offers the crowbar.
            ClipRow p = engine::waitsForUse(std::string(lock.clip), std::string(lock.flag), gives(lock.gives));
            p.opens = Opens::Lock;
            p.openLabel = std::string(kLockOpenLabel);
            p.dial.answer = lock.answer;
            p.dial.clues.assign(lock.clues.begin(), lock.clues.end());
            p.dial.prefix = std::string(kDialPrefix);
            p.dial.sound = std::string(kLockSound);
            t.push_back(p);
        }
        // The two-row swap: solved, it takes the scroll out of the bar and gives key 17.
        t.push_back(engine::armedBy("puzzle1", "puzzle_solved1", step(&Escape16::armSwap), gives(pictures::key2)));
        t.back().reward.spentFirst = {pictures::scroll};

        t.push_back(engine::waitsForUse("plant1", "spade_hit1", gives(pictures::statue1)));
        t.push_back(engine::waitsForUse("plant2", "water_hit1"));
        // This clue is the one numlock1 waits for, so plant2 has to be watered before that lock
        // can open.
        t.back().reward.sets = {std::string(kWateredClue)};
        // The stick's animation carries the player out to main3, once: a later visit jumps
        // straight to the last frame, past this step.
        t.push_back(engine::waitsForUse("plant3", "hook_hit1"));
        t.back().middle = {{0, "out", [](engine::EscapeEngine& e, rt::MovieClip&) { e.show("main3"); }, true}};
        t.push_back(engine::waitsForUse("stone1", "crowbar_hit1", gives(pictures::statue3)));
        t.push_back(engine::waitsForUse("door1", "key_hit1"));
        t.push_back(engine::waitsForUse("door2", "key_hit2", gives(pictures::statue6)));
        // showPieces is the arming step of both boards; the pieces dropped later are shown one by
        // one by the handlers from addUses.
        for (const auto& board : kBoards)
            t.push_back(engine::armedBy(std::string(board.clip), std::string(board.solved), step(&Escape16::showPieces),
                            gives(board.gives)));

        // The parrot: the ladder brings it to frame 2; the last key plays it to the end, whose
        // last frame ends the level (also when the key was given before a resume).
        ClipRow parrot = engine::armedBy("parrot", "key_hit3", [](engine::EscapeEngine& e, rt::MovieClip& c) {
            // Without the ladder the parrot is left where it stands. The test matters on a rebuilt
            // view, where the ladder may already have been used.
            if (e.flag("ladder_hit1")) c.gotoAndStop(2);
        });
        // Input goes off at the label "off" rather than at the drop, as the key's use is a PlayOn
        // row that leaves it on.
        parrot.middle = {{0, "off", [](engine::EscapeEngine& e, rt::MovieClip&) { e.enablefalse(); }, false}};
        parrot.afterStop = [](engine::EscapeEngine& e, rt::MovieClip&) { e.finishLevel(kCongDelayMs); };
        t.push_back(parrot);

        // The scroll of the inner view unrolls at a tap; unrolled, it is the swap's clue.
        ClipRow scroll = engine::waitsForUse("scroll2", "open_1");
        // Opens at a tap instead of a dropped object, so open_1 has no entry in kUses.
        scroll.opens = Opens::ClickToOpen;
        scroll.openLabel = "s2";
        scroll.tapSound = "";
        // landSwap checks this flag before it tests the layout, so the right order alone does not
        // open puzzle1.
        scroll.reward.sets = {std::string(kScrollClue)};
        t.push_back(scroll);
        return t;
    }();
    return table;
}

// Builds the view rows once: the three rooms by hand, the close-ups from the tables, then the
// inner view. Clips such as plant1 or puzzle1 are listed under both a room and a close-up, so both
// views show the same state.
const std::vector<ViewRow>& Escape16::viewRows() {
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        std::vector<ViewRow> t = {
            {"main1", "", {"numlock1", "stone1", "door1"}, {}, {}, step(&Escape16::main1Steps), {}},
            {"main2", "", {"plant1", "plant2", "numlock2", "numlock3", "mushroomwood", "numlock4", "puzzle1", "parrot"},
             {}, {}, [](engine::EscapeEngine& e) {
                 // Each entry pairs a clip with its picture and pick-up flag, so what was taken in
                 // a close-up is gone from the room too.
                 e.hideTaken({{"wood1", 1, "wood_taken1"}, {"wood2", 2, "wood_taken2"}, {"wood3", 3, "wood_taken3"},
                              {"mushroom2", 12, "mushroom_taken2"}, {"scroll1", 23, "scroll_taken1"}});
             },
             {}},
            {"main3", "", {"plant3", "door2", "numlock5", "door3"}, {}, {}, step(&Escape16::main3Steps), {}},
        };
        auto zooms = engine::closeUpRows(kCloseUps, kBackViews);
        // Finds a close-up's row for the loops below to extend. Labels must match a row exactly,
        // as an unmatched one yields the first row.
        auto zoom = [&zooms](std::string_view label) -> ViewRow& {
            for (auto& row : zooms)
                if (row.label == label) return row;
            return zooms.front();
        };
        // Only offers without a holder are loose in the view; the others sit in a clip's "oc" and
        // come with that clip's reward.
        for (const auto& offer : kOffers)
            if (offer.holder.empty())
                zoom(offer.closeUp).loose.push_back({std::string(offer.clip), offer.picture, std::string(offer.flag)});
        for (const auto& clue : kClueViews) zoom(clue.view).clues.push_back(std::string(clue.flag));
        for (const auto& lock : kLocks) zoom(lock.closeUp).clips.push_back(std::string(lock.clip));
        // The close-ups of the remaining stateful clips; the locks were added from their own table
        // just above.
        for (const auto& [view, clip] : std::vector<std::pair<std::string_view, std::string>>{
                 {"zoom6", "plant1"}, {"zoom9", "plant2"}, {"zoom16", "stone1"}, {"zoom22", "mushroomwood"},
                 {"zoom25", "puzzle1"}, {"zoom26", "door1"}, {"zoom28", "plant3"}, {"zoom29", "door2"},
                 {"zoom32", "door3"}, {"zoom33", "parrot"}})
            zoom(view).clips.push_back(clip);
        // The wood path has no clip row, so its close-up rebuilds it through a step.
        zoom("zoom4").steps = step(&Escape16::woodPath);
        // The rows are copied here, so every zoom(...) change has to come before this line.
        t.insert(t.end(), zooms.begin(), zooms.end());
        t.push_back(ViewRow{std::string(kInnerView), "", {"scroll2"}, {}, {}, {}, {}});
        return t;
    }();
    return table;
}

// The labels are derived from the view rows, so a new view needs no second list.
std::vector<engine::LabelEntry> Escape16::levelLabels() { return viewEntries(); }

std::shared_ptr<engine::SoundPanel> Escape16::makeSoundPanel() { return std::make_shared<EscapesoundMc16>(); }

}  // namespace levels

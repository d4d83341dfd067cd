// Level 3's data handed to the engine: its flags, objects, examined objects, the uses of its
// boards and sockets, the silent gate of "zoom16", and its clip and view rows built from the
// tables.
#include <algorithm>
#include <memory>

#include "levels/escape3/escape3.h"
#include "levels/escape3/sound_panel.h"

namespace levels {

using namespace escape3;
using engine::ClipAction;
using engine::ClipRow;
using engine::LoosePickup;
using engine::Opens;
using engine::UseRow;
using engine::ViewRow;

namespace {

std::string str(std::string_view s) { return std::string(s); }
std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }
std::string useFlag(int k) { return "i" + std::to_string(k) + "_hit"; }

const Pickup& pickupOf(int picture) { return kPickups[static_cast<std::size_t>(picture - 1)]; }

std::vector<std::string> levelFlags() {
    std::vector<std::string> flags;
    for (int n = 1; n <= 71; ++n) flags.push_back(numbered("puzzlesolved", n));
    for (int n = 1; n <= 20; ++n) flags.push_back("clue" + std::to_string(n) + "_saw");
    for (auto& p : kPickups) flags.emplace_back(p.flag);
    flags.emplace_back("lamb_click");  // declared and kept; nothing in the level sets it
    for (int k = 1; k <= 30; ++k) flags.push_back(useFlag(k));
    return flags;
}

std::vector<std::string> objectNames(const std::vector<int>& pictures) {
    std::vector<std::string> names;
    for (int p : pictures) names.push_back("i" + std::to_string(p));
    return names;
}

// The object "mc" a clip's last frame uncovers (none for 0).
engine::Reward rewardOf(int picture) {
    engine::Reward r;
    if (!picture) return r;
    r.child = "mc";
    r.picture = picture;
    r.taken = str(pickupOf(picture).flag);
    return r;
}

// What an open lock spends leaves the bar, unless its own object is taken already.
engine::ClipStep spendUnlessTaken(std::vector<int> spent, std::string taken) {
    return [spent, taken](engine::EscapeEngine& level, rt::MovieClip&) {
        if (level.flag(taken)) return;
        for (int p : spent) level.visiblefalse(p);
    };
}

// ---- uses -----------------------------------------------------------------------------------------

// A board takes its object into the first free slot: one row per slot, one chain per board.
void addBoardUses(std::vector<UseRow>& uses, const Board& board) {
    for (int k = 1; k <= board.slots; ++k) {
        std::string slot = numbered("a", k);
        UseRow row;
        row.view = str(board.view);
        row.objects = objectNames(board.objects);
        row.flag = useFlag(board.firstFlag + k - 1);
        row.chain = str(board.view);
        if (board.slotHit) {
            row.target = slot;  // the art clip's own hook: the frame goes onto the free hook itself
        } else {
            row.target = str(board.clip);
            row.actions = {ClipAction{slot, 2, "", true}};
        }
        bool last = k == board.slots;
        if (last && !board.solvedFlag.empty()) {
            std::string solved = str(board.solvedFlag);
            row.then = [solved](engine::EscapeEngine& level) { level.setFlag(solved); };
        }
        if (last && board.view == "zoom4") {
            // The third star shows the code a moment later.
            row.then = [](engine::EscapeEngine& level) {
                auto* code = level.artClip(str(kStarCode));
                if (!code) return;
                std::weak_ptr<rt::MovieClip> weak = code->self<rt::MovieClip>();
                level.later(kStarCodeDelayMs, code, [weak] {
                    if (auto c = weak.lock()) c->gotoAndPlay(2);
                });
            };
        }
        uses.push_back(row);
    }
}

// ---- clip rows --------------------------------------------------------------------------------------

std::string slotName(const Board& board, int k) {
    return (board.clip.empty() ? "" : str(board.clip) + ".") + numbered("a", k);
}

void addSlotRows(std::vector<ClipRow>& rows, const Board& board) {
    for (int k = 1; k <= board.slots; ++k) {
        ClipRow slot;
        slot.clip = slotName(board, k);
        slot.flag = useFlag(board.firstFlag + k - 1);
        if (k == board.slots && !board.room.empty()) {
            // The last slot takes the player, once, to the room where the ladder comes down;
            // in that room itself the go-to is to the frame shown, which runs nothing.
            std::string room = str(board.room), down = str(board.ladderFlag);
            slot.afterStop = [room, down](engine::EscapeEngine& level, rt::MovieClip&) {
                if (!level.flag(down)) level.show(room);
            };
        }
        rows.push_back(slot);
    }
}

// ---- view rows --------------------------------------------------------------------------------------

bool isLoose(const Pickup& p) { return p.clip.find('.') == std::string_view::npos; }


std::vector<ViewRow> viewRowsOf() {
    std::vector<ViewRow> rows;
    std::vector<LoosePickup> loose;
    for (auto& p : kPickups)
        if (isLoose(p)) loose.push_back({str(p.clip), p.picture, str(p.flag)});
    for (auto& r : kRoomClips) {
        ViewRow room;
        room.label = str(r.room);
        // A room binds every clip row of its copies; a loose object is taken in its close-up.
        std::vector<LoosePickup> here;
        for (auto name : r.clips) {
            bool isLooseHere = false;
            for (auto& l : loose)
                if (l.child == name) {
                    here.push_back(l);
                    isLooseHere = true;
                }
            if (isLooseHere) continue;
            room.clips.emplace_back(name);
            for (auto& board : kBoards)
                if (board.clip == name)
                    for (int k = 1; k <= board.slots; ++k) room.clips.push_back(slotName(board, k));
            if (name == "m1zm4") room.clips.push_back(str(kStarCode));
        }
        if (r.room == "main2")
            for (auto& board : kBoards)
                if (board.clip.empty())
                    for (int k = 1; k <= board.slots; ++k) room.clips.push_back(slotName(board, k));
        room.steps = [here](engine::EscapeEngine& level) { level.hideTaken(here); };
        static const Lock& kWallSafe = *std::find_if(kLocks.begin(), kLocks.end(), [](const Lock& l) { return l.clip == "m2zm14"; });
        // Room 2's picture of the wall safe only shows it: shut, or open once its lock is.
        if (r.room == "main2")
            room.steps = [here](engine::EscapeEngine& level) {
                level.hideTaken(here);
                if (auto* safe = level.artClip("m2zm14")) {
                    if (level.flag(str(kWallSafe.flag))) engine::EscapeEngine::showLast(*safe);
                    else safe->gotoAndStop(1);
                }
            };
        rows.push_back(room);
    }
    for (int n = 1; n <= kCloseUps; ++n) {
        if (n == kMissingCloseUp) continue;
        ViewRow v;
        v.label = numbered("zoom", n);
        v.back = str(kBackView[static_cast<std::size_t>(n)]);
        for (auto& c : kClueViews)
            if (c.view == v.label) v.clues.emplace_back(c.flag);
        for (auto& l : loose)
            for (auto& p : kPickups)
                if (p.view == v.label && str(p.clip) == l.child) v.loose.push_back(l);
        // The close-up's clip is named after its room and itself: m<room>zm<zoom>.
        for (int room = 1; room <= kRooms; ++room) {
            std::string clip = "m" + std::to_string(room) + "zm" + std::to_string(n);
            bool isLooseClip = false;
            for (auto& l : v.loose) isLooseClip = isLooseClip || l.child == clip;
            if (isLooseClip) continue;
            for (auto& r : kRoomClips)
                for (auto name : r.clips)
                    if (name == clip) v.clips.push_back(clip);
            if (clip == "m2zm14") v.clips.push_back(clip);
            if (clip == "m6zm39") v.clips.push_back(clip);
        }
        for (auto& board : kBoards)
            if (board.view == v.label) {
                for (int k = 1; k <= board.slots; ++k) v.clips.push_back(slotName(board, k));
                if (board.view == "zoom4") v.clips.push_back(str(kStarCode));
            }
        rows.push_back(v);
    }
    for (int n = 1; n <= kInnerViews; ++n) {
        ViewRow v;
        v.label = numbered("iner", n);
        if (n != 2) v.clips = {v.label + "mc"};
        rows.push_back(v);
    }
    return rows;
}

}  // namespace

std::vector<ClipRow> Escape3::clipRowsOf() {
    std::vector<ClipRow> rows;
    for (auto& lock : kLocks) {
        ClipRow r;
        r.clip = str(lock.clip);
        r.flag = str(lock.flag);
        r.opens = Opens::Lock;
        r.openLabel = str(kOpenLabel);
        r.dial.answer = lock.answer;
        r.dial.clues = {str(lock.clue)};
        r.dial.prefix = str(kDialPrefix);
        r.reward = rewardOf(lock.reward);
        if (!lock.spent.empty()) r.afterStop = spendUnlessTaken(lock.spent, r.reward.taken);
        rows.push_back(r);
    }
    for (auto& o : kOpenings) {
        ClipRow r;
        r.clip = str(o.clip);
        r.flag = str(o.flag);
        r.opens = Opens::ClickToOpen;
        r.openLabel = str(kOpenLabel);
        r.tapSound = "Esc_click";
        r.reward = rewardOf(o.reward);
        rows.push_back(r);
    }
    for (auto& board : kBoards) addSlotRows(rows, board);
    ClipRow code;
    code.clip = str(kStarCode);
    code.flag = "i3_hit";
    rows.push_back(code);
    for (auto& s : kSockets) {
        ClipRow r;
        r.clip = str(s.clip);
        r.flag = str(s.flag);
        r.reward = rewardOf(s.reward);
        rows.push_back(r);
    }
    for (auto& l : kLadders) {
        ClipRow r;
        r.clip = str(l.clip);
        r.flag = str(l.boardFlag);  // the full board brings it down
        r.reward.sets = {str(l.flag)};
        rows.push_back(r);
    }
    ClipRow sequence;
    sequence.clip = "m4zm30";
    sequence.flag = "puzzlesolved21";
    sequence.opens = Opens::Pad;
    sequence.pad.buttons = 2;
    sequence.pad.answer = str(kSequenceAnswer);
    sequence.pad.clues = {"clue7_saw"};
    sequence.pad.emptiedWhenArmed = true;
    sequence.pad.solve.delayMs = kSequencePlayDelayMs;
    sequence.pad.solve.inputOff = true;
    sequence.reward = rewardOf(11);
    rows.push_back(sequence);
    ClipRow swap;
    swap.clip = "m3zm20";
    swap.flag = "puzzlesolved24";
    swap.opens = Opens::Own;
    swap.arm = engine::step(&Escape3::m3zm20fun1);
    swap.stopInputOn = false;  // input stays on while the board opens
    swap.reward = rewardOf(17);
    rows.push_back(swap);
    ClipRow way;
    way.clip = "m6zm39";
    way.start = engine::step(&Escape3::startm6zm39);
    way.stopInputOn = false;
    way.reward.sets = {"puzzlesolved26"};
    way.reward.goTo = "main6";
    rows.push_back(way);
    ClipRow boy;
    boy.clip = "boy";
    boy.start = engine::step(&Escape3::startboy);
    boy.afterStop = engine::step(&Escape3::stopboy);
    rows.push_back(boy);
    return rows;
}

Escape3::Escape3() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (auto& e : kExamined) examinable[str(e.object)] = str(e.inner);
    // The way to the symbol behind the lock of zoom14 opens with the lock, silently.
    gates = {{"zoom16", {"puzzlesolved11", true, true}}};
    for (auto& board : kBoards) addBoardUses(uses, board);
    for (auto& s : kSockets) {
        UseRow row;
        row.view = str(s.view);
        row.objects = {"i" + std::to_string(s.object)};
        row.flag = str(s.flag);
        row.target = str(s.clip);
        uses.push_back(row);
    }
    clipRows = clipRowsOf();
    // The wall safe: frame 1 waits for a tap, frame 2 shows the dials (or the open safe).
    for (auto& r : clipRows)
        if (r.clip == "m2zm14") {
            r.start = engine::step(&Escape3::startm2zm14);
            r.middle = {{2, "", engine::step(&Escape3::dialsShown), false}};
        }
    viewRows = viewRowsOf();
}

std::vector<engine::LabelEntry> Escape3::levelLabels() {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    auto run = [weak](void (Escape3::*fn)()) {
        return [weak, fn] {
            if (auto s = weak.lock()) ((*s).*fn)();
        };
    };
    using engine::ViewKind;
    // Steps before a view's rows: the clue of the cabinet is judged before its lock is armed.
    return viewEntries({{"zoom11", run(&Escape3::grantCabinetClue), ViewKind::CloseUp, "main2"},
                        {"main2", run(&Escape3::showSymbolBehindSafe), ViewKind::Room, ""},
                        {"iner2", run(&Escape3::iner2Handler), ViewKind::Inner, ""}});
}

std::shared_ptr<engine::SoundPanel> Escape3::makeSoundPanel() { return std::make_shared<EscapesoundMc3>(); }

}  // namespace levels

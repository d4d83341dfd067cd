// Level 3's data handed to the engine: its flags, objects, examined objects, the uses of its
// boards and sockets, the gate of "zoom16" and the label table.
#include <memory>

#include "levels/escape3/escape3.h"
#include "levels/escape3/sound_panel.h"

namespace levels {

using namespace escape3;
using engine::ClipAction;
using engine::UseRow;

namespace {

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }
std::string useFlag(int k) { return "i" + std::to_string(k) + "_hit"; }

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

// A board takes its object into the first free slot: one row per slot, one chain per board.
void addBoard(std::vector<UseRow>& uses, const Board& board) {
    for (int k = 1; k <= board.slots; ++k) {
        std::string slot = numbered("a", k);
        UseRow row;
        row.view = std::string(board.view);
        row.objects = objectNames(board.objects);
        row.flag = useFlag(board.firstFlag + k - 1);
        row.chain = std::string(board.view);
        if (board.slotHit) {
            row.target = slot;  // the art clip's own slot: the frame goes onto the free slot itself
        } else {
            row.target = std::string(board.clip);
            row.actions = {ClipAction{slot, 2, "", true}};
        }
        bool last = k == board.slots;
        if (last && !board.solvedFlag.empty()) {
            std::string solved(board.solvedFlag);
            row.then = [solved](engine::EscapeEngine& level) { level.setFlag(solved); };
        }
        if (last && board.view == "zoom4") {
            // The third star shows the code a moment later.
            row.then = [](engine::EscapeEngine& level) {
                auto* code = level.artClip(std::string(kStarCode));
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

}  // namespace

Escape3::Escape3() : EscapeEngine(kLevel) {
    stateFlags = levelFlags();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (auto& e : kExamined) examinable[std::string(e.object)] = std::string(e.inner);
    // The way to the symbol behind the lock of zoom14 opens with the lock, silently.
    gates = {{"zoom16", {"puzzlesolved11", true, true}}};
    for (auto& board : kBoards) addBoard(uses, board);
    for (auto& s : kSockets) {
        UseRow row;
        row.view = std::string(s.view);
        row.objects = {"i" + std::to_string(s.object)};
        row.flag = std::string(s.flag);
        row.target = std::string(s.clip);
        uses.push_back(row);
    }
}

std::vector<engine::LabelEntry> Escape3::levelLabels() {
    std::weak_ptr<Escape3> weak = self<Escape3>();
    auto run = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    using engine::ViewKind;
    std::vector<engine::LabelEntry> table;
    for (int n = 1; n <= 12; ++n) {
        std::string room = numbered("main", n);
        std::function<void()> handler;
        if (n <= kRooms) handler = run([room](Escape3& s) { s.roomHandler(room); });
        table.push_back({room, handler, ViewKind::Room, ""});
    }
    for (int n = 1; n <= kCloseUps; ++n) {
        if (n == kMissingCloseUp) continue;
        table.push_back({numbered("zoom", n), run([n](Escape3& s) { s.closeUpHandler(n); }), ViewKind::CloseUp,
                         std::string(kBackView[static_cast<std::size_t>(n)])});
    }
    table.push_back({"iner1", run([](Escape3& s) { s.innerHandler("iner1mc"); }), ViewKind::Inner, ""});
    table.push_back({"iner2", run([](Escape3& s) { s.iner2Handler(); }), ViewKind::Inner, ""});
    for (int n = 3; n <= kInnerViews; ++n) {
        std::string clip = numbered("iner", n) + "mc";
        table.push_back({numbered("iner", n), run([clip](Escape3& s) { s.innerHandler(clip); }), ViewKind::Inner, ""});
    }
    return table;
}

std::shared_ptr<engine::SoundPanel> Escape3::makeSoundPanel() { return std::make_shared<EscapesoundMc3>(); }

}  // namespace levels

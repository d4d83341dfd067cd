// The handlers of Level 3's views. A room binds its copies of its close-ups' clips; a
// close-up sets its clue flag, offers its loose object and binds its clip; an inner view binds
// the clip it shows. What each clip does is its script's (clips.cpp, swap.cpp).
#include "levels/escape3/escape3.h"

namespace levels {

using namespace escape3;

namespace {

std::string str(std::string_view s) { return std::string(s); }

bool isLoose(const escape3::Pickup& p) { return p.clip.find('.') == std::string_view::npos; }

const escape3::Pickup* looseObject(const std::string& clipName) {
    for (auto& p : kPickups)
        if (isLoose(p) && p.clip == clipName) return &p;
    return nullptr;
}

template <class Rows>
auto rowNamed(const Rows& rows, const std::string& clipName) -> decltype(&rows.front()) {
    for (auto& r : rows)
        if (r.clip == clipName) return &r;
    return nullptr;
}

}  // namespace

// Binds the scripts of one clip of the shown view by its name.
void Escape3::bindNamed(const std::string& name) {
    auto* clip = artClip(name);
    if (!clip) return;
    if (const escape3::Pickup* loose = looseObject(name)) {
        // Taken in its close-up; the room only stops showing it once taken.
        if (isInnerView(currentView()) || currentView().rfind("main", 0) == 0)
            clip->setVisible(!flag(str(loose->flag)));
        else
            offer(clip, loose->picture, str(loose->flag));
        return;
    }
    if (auto* lock = rowNamed(kLocks, name)) return bindLock(*lock, *clip);
    if (auto* opening = rowNamed(kOpenings, name)) return bindOpening(*opening, *clip);
    if (auto* board = rowNamed(kBoards, name)) return bindBoard(*board, clip);
    if (auto* socket = rowNamed(kSockets, name)) return bindSocket(*socket, *clip);
    if (auto* ladder = rowNamed(kLadders, name)) return bindLadder(*ladder, *clip);
    if (name == "m3zm20") return bindClip(clip, on(*clip, &Escape3::m3zm20fun1), on(*clip, &Escape3::m3zm20fun2));
    if (name == "m4zm30") return bindClip(clip, on(*clip, &Escape3::startm4zm30), on(*clip, &Escape3::stopm4zm30));
    if (name == "m6zm39") return bindClip(clip, on(*clip, &Escape3::startm6zm39), on(*clip, &Escape3::stopm6zm39));
    if (name == "boy") return bindClip(clip, on(*clip, &Escape3::startboy), on(*clip, &Escape3::stopboy));
}

void Escape3::roomHandler(const std::string& room) {
    for (auto& r : kRoomClips)
        if (r.room == room)
            for (auto name : r.clips) bindNamed(str(name));
    if (room == "main2") {
        for (auto& board : kBoards)
            if (board.clip.empty()) bindBoard(board, nullptr);  // the frame board on the wall
        if (auto* symbol = artClip("m2zm16"))
            symbol->setVisible(flag("puzzlesolved11") && !flag("symbol4_taken"));
    }
}

void Escape3::closeUpHandler(int zoom) {
    std::string view = "zoom" + std::to_string(zoom);
    if (view == "zoom11") {
        bool all = true;
        for (auto clue : kFourClues) all = all && flag(str(clue));
        if (all) setFlag("puzzlesolved23");
    }
    for (auto& c : kClueViews)
        if (c.view == view) setFlag(str(c.flag));
    // The close-up's clip is named after its room and itself: m<room>zm<zoom>.
    for (int room = 1; room <= kRooms; ++room) bindNamed("m" + std::to_string(room) + "zm" + std::to_string(zoom));
    for (auto& board : kBoards)
        if (board.view == view && board.clip.empty()) bindBoard(board, nullptr);
}

void Escape3::innerHandler(const std::string& clip) { bindNamed(clip); }

// Both hearts together tell the code of the coin box; each shows only once taken.
void Escape3::iner2Handler() {
    if (flag("heart8_taken") && flag("heart9_taken")) setFlag("clue1_saw");
    if (auto* a1 = artClip("iner2mc.a1")) a1->setVisible(flag("heart9_taken"));
    if (auto* a2 = artClip("iner2mc.a2")) a2->setVisible(flag("heart8_taken"));
}

}  // namespace levels

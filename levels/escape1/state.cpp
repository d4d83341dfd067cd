// What the first level remembers: its 101 state flags (each saved under its own name), its
// thirty objects, the map from the art's frame labels to the handlers, and the resets.
#include "levels/escape1/escape1.h"

#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"

namespace levels {

using namespace escape1;

const std::vector<Escape1::Object>& Escape1::objects() {
    static const std::vector<Object> table = [] {
        // The taken flag of each object, by picture frame.
        const char* const taken[] = {
            "branch_taken",  "wood_taken",        "rope_taken",    "rock_taken",    "iron_taken6",   "stone_taken",
            "stone_taken10", "clue_taken12",      "lever_taken14", "magnet_taken",  "mob_taken",     "key_taken18",
            "clue_taken21",  "knife_taken",       "pillow_taken",  "clue_takeni11", "clue_taken25",  "key_taken26",
            "screwdriver_taken", "wheel_taken32", "wheel_taken34", "star_taken37",  "wheel_taken38", "clue_taken39",
            "lever_taken40", "star_taken36",      "sling_taken",   "ikey_taken",    "box_taken",     "wood2_taken",
        };
        std::vector<Object> t;
        for (int f = 1; f <= kObjects; ++f)
            t.push_back({f, std::string(kObjectNames[static_cast<std::size_t>(f)]), taken[f - 1]});
        return t;
    }();
    return table;
}

const std::vector<std::string>& Escape1::flagNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& o : objects()) n.push_back(o.takenFlag);
        // Uses: set when an object is dropped on its target.
        for (auto* f : {"dwood_hit", "key_hit2", "sling_hit", "stone_hit6", "stone_hit8", "lever_hit15", "magnet_hit",
                        "brow_hit", "cupbkey_hit", "screwdriver_hit", "star_hit1", "star_hit2", "wheel_hit1",
                        "wheel_hit2", "wheel_hit3", "lever_hit41", "wooden_hit", "iron_hit", "stone_hiti2", "knife_hit"})
            n.push_back(f);
        // Clues seen.
        for (auto* f : {"clue_seen8", "clue_seen9", "clue_seen11", "clue_seen13", "clue_seen14", "clue_seen15",
                        "clue_seen20", "clue_seen24", "clue_seen30", "clue_seen31", "clue_seen33", "clue_seen35",
                        "clue_seeni3", "clue_seeni4", "clue_seeni6", "clue_seeni7", "clue_seeni8", "clue_seeni10"})
            n.push_back(f);
        // Taps that opened a clip.
        for (auto* f : {"clue_clicki3", "clue_clicki4", "clue_clicki6", "clue_clicki7", "clue_clicki8", "box_clicki11",
                        "pillow_click37"})
            n.push_back(f);
        // Puzzles solved, and the ending.
        for (int p : {3, 10, 12, 14, 16, 18, 21, 22, 25, 26, 27, 29, 30, 32, 34, 36, 39, 40, 42})
            n.push_back("puzzlesolved" + std::to_string(p));
        n.push_back("button_click");
        n.push_back("girl_anim");
        // Reset and restored like the rest, though nothing of the level sets them.
        for (auto* f : {"pillow_click", "whhel_taken34", "key_taken13", "lever_taken", "puzzlesolved24"}) n.push_back(f);
        return n;
    }();
    return names;
}

Escape1::Escape1() : EscapeEngine(kLevel) {
    stateFlags = flagNames();
    kitRules.stopClipsWhenBound = true;
    // The title also arms the more-games button; the finish writes the emptied file as its
    // last step; Home on the finish saves and takes one press only.
    playRules.moreGamesOnTitle = true;
    playRules.saveAgainAtFinish = true;
    playRules.homeOnFinishSaves = true;
    clipRows = clipRules();
    viewRows = closeUps();
    strInventoryObject.assign(kObjects + 1, "");
    for (auto& o : objects()) strInventoryObject[static_cast<std::size_t>(o.frame)] = o.name;
    fillUses();
}

// Play, the finish and Play again start a fresh game: a half-entered pad from the game
// before must not count in the new one.
void Escape1::resetLevel() {
    selections_.clear();
    turn42_ = RotationTurn{};
}

const TileSelection& Escape1::tileSelection(const std::string& puzzleClip) const {
    static const TileSelection none;
    auto it = selections_.find(puzzleClip);
    return it == selections_.end() ? none : it->second;
}

std::shared_ptr<engine::SoundPanel> Escape1::makeSoundPanel() { return std::make_shared<EscapesoundMc1>(); }

// ---- the label map ---------------------------------------------------------------------------

std::vector<engine::LabelEntry> Escape1::levelLabels() {
    // main5 is the room of zoom24; main5 ... main12 only record the view to resume.
    return viewEntries({room("main1", &Escape1::main1Handler), room("main2", &Escape1::main2Handler),
                        room("main3", &Escape1::main3Handler), room("main4", &Escape1::main4Handler)});
}

// The art is checked once, when the level is first shown.
void Escape1::addHandler() {
    checkArtOnce();
    EscapeEngine::addHandler();
}

void Escape1::checkArtOnce() {
    if (artChecked_ || !gameMc) return;
    artChecked_ = true;
    auto movie = gameMc->movie();
    if (!movie || !gameMc->symbol()) return;
    artFaults_ = checkArt(*movie, gameMc->symbol()->id);
    for (auto& fault : artFaults_) rt::trace::line("Escape1 art: " + fault);
}

}  // namespace levels

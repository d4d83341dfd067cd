// Escape1: the first level. Four furnished rooms (main1 to main4) and a small fifth view
// (main5), 44 close-ups, ten inner views, thirty objects, nine dial locks, four pads pressed
// in order, five tile puzzles, and an ending in which a figure walks off once the last puzzle
// is solved.
//
// The level is written on the level toolkit: its flags and objects (state.cpp), its drop
// rules and examined objects (uses.cpp), the rows of its views' clips, locks and pads
// (close_ups.cpp, answers in locks.cpp) and its tile puzzles (tiles.cpp). The handlers apply the tables to the view
// on screen; every visit rebuilds the view from the flags.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/escape_engine.h"
#include "engine/sound_panel.h"
#include "levels/escape1/rules.h"
#include "levels/escape1/tables.h"

namespace rt {
class Movie;
}

namespace levels {

class Escape1;

namespace escape1 {

// One of the tile puzzles: its tiles are the clip's children prefix1 ... prefixN.
struct TilePuzzle {
    std::string clip;
    std::string prefix;
    TileLayout layout;
};

// The selection of a tile puzzle between taps, kept by the level (never saved). Every
// arming starts it afresh, so nothing of an earlier layout is carried over.
struct TileSelection {
    std::weak_ptr<rt::MovieClip> first, second;   // mc1, mc2 / mc129, mc229 / mc39mc1, mc39mc2
    std::vector<std::weak_ptr<rt::MovieClip>> pair;  // temparr / temparr29 / mc39temparr
    bool busy = false;                             // selecte / selecte29 / mc39selecte
    std::string firstPlace, secondPlace, tapped;   // str, str2, str3c ...
    std::vector<int> near;                         // nearr: neighbours of the first tile
    int count1 = 0, count2 = 0;                    // completion counters of a move's tweens
    int frameStore = 0;                            // tempfrm
    unsigned generation = 0;                       // which arming the selection belongs to
    std::shared_ptr<bool> exchanged;               // the running move's pictures have changed places
};

// The quad rotation's state during a turn.
struct RotationTurn {
    std::vector<int> cycle;  // mc42arrRotate
    int lastFrame = 0;       // mc42frame
    int count = 0;           // count1
    unsigned generation = 0;
};

}  // namespace escape1

// The level's sound panel: the engine's panel with the first level's music.
class EscapesoundMc1 : public engine::SoundPanel {
public:
    EscapesoundMc1();
};

class Escape1 : public engine::EscapeEngine {
public:
    static constexpr int kLevel = escape1::kLevel;
    static constexpr int kObjects = escape1::kObjects;

    Escape1();

    using TilePuzzle = escape1::TilePuzzle;
    using TileSelection = escape1::TileSelection;

    // ---- constant data of the puzzles ------------------------------------------------------
    // Dial k of a lock must show frame answer[k - 1]; a pad's answer is its buttons' names in
    // the order to press them (tables.h).
    static const std::vector<int>&ansarrz14, &ansarrz16, &ansarrz18, &ansarrz21, &ansarrz25, &ansarrz26, &ansarrz27,
        &ansarrz36, &ansarrz40;
    static const std::string &mc10strsz3, &mc12strsz3, &mc22strsz3, &mc34strsz3;
    static const std::vector<int> arr1, arr29, mc39arr1, mc42array;
    static const std::vector<std::vector<int>> adjarr, adjarr29, mc39adjarr, mc42arrWheels;

    // ---- the tables ----------------------------------------------------------------------------
    struct Object {
        int frame;
        std::string name;  // shown in the name field
        std::string takenFlag;
    };
    static const std::vector<Object>& objects();
    static const std::vector<std::string>& flagNames();  // all 101 state flags
    static const std::vector<TilePuzzle>& tilePuzzles();
    static const TilePuzzle& tilePuzzle(const std::string& clip);
    // The clip rows of every view (close_ups.cpp): locks, pads, click-to-open clips, targets.
    static const std::vector<engine::ClipRow>& clipRules();
    // The room each close-up's "downbtn" leads back to.
    static std::string roomOf(const std::string& closeUp);

    // Frame facts of the art that the scripts rely on: the middle frames addressed both by
    // number and by label, the labels the drops and scripts look for, enough frames on every
    // dial and tile. Empty when the art is sound; else one clear line per fault.
    static std::vector<std::string> checkArt(const rt::Movie& movie, const std::string& artClipSymbol);
    const std::vector<std::string>& artFaults() const { return artFaults_; }

    // ---- state the tests read -------------------------------------------------------------
    const TileSelection& tileSelection(const std::string& puzzleClip) const;

    // ---- view handlers ------------------------------------------------------------------------
    void main1Handler();
    void main2Handler();
    void main3Handler();
    void main4Handler();
    void iner2Handler();
    // The art is checked once, when the level is first shown.
    void addHandler() override;

    // ---- clip scripts that are more than a table row -----------------------------------------
    void startmc2(rt::MovieClip& mc2);
    void start2mc2(rt::MovieClip& mc2);
    void stopmc2(rt::MovieClip& mc2);
    void startmc6(rt::MovieClip& mc6);
    void start1mc6(rt::MovieClip& mc6);
    void startmc27(rt::MovieClip& mc27);
    void start2mc27(rt::MovieClip& mc27);
    void startmc28(rt::MovieClip& mc28);
    void start2mc28(rt::MovieClip& mc28);
    void startmc38(rt::MovieClip& mc38);
    void startmc39(rt::MovieClip& mc39);
    void stopgameMcmc42(rt::MovieClip& mc42);
    void switch_mcFun(rt::MouseEvent& e);
    void startgameMcgirlMc(rt::MovieClip& girl);
    void stopgameMcgirlMc(rt::MovieClip& girl);
    void startmc43(rt::MovieClip& mc43);
    void stopmc43(rt::MovieClip& mc43);

    // ---- tile puzzles -------------------------------------------------------------------------
    void startgameMcmc3(rt::MovieClip& mc3);
    void startgameMcmc29(rt::MovieClip& mc29);
    void start_12mc39(rt::MovieClip& mc39);
    void startgameMcmc42(rt::MovieClip& mc42);
    void startmc32(rt::MovieClip& mc32);
    void m_fun(rt::MouseEvent& e);
    void m_fun29(rt::MouseEvent& e);
    void mc39m_fun(rt::MouseEvent& e);
    void rotateFun42(rt::MouseEvent& e);
    void lisfun(rt::MouseEvent& e);

    // ---- the rooms' pictures of their close-ups -------------------------------------------------
    // Stops a room's copy of a clip; shows its last frame when the flag is set, and then
    // hides the uncovered object once its taken flag is set too.
    void mirror(const std::string& clipName, const std::string& flagName, const std::string& pickup = "",
                const std::string& takenFlag = "");

    using engine::EscapeEngine::flag;
    using engine::EscapeEngine::setFlag;

protected:
    std::vector<engine::LabelEntry> levelLabels() override;
    void resetLevel() override;
    std::shared_ptr<engine::SoundPanel> makeSoundPanel() override;
    void onInnerViewClosed() override;

private:
    static const std::vector<engine::ViewRow>& closeUps();
    void fillUses();
    void checkArtOnce();

    // Tile puzzles.
    TileSelection& selectionOf(const std::string& puzzleClip);
    void armTiles(rt::MovieClip& puzzle, const TilePuzzle& p, TileSelection& s,
                  void (Escape1::*tap)(rt::MouseEvent&));
    void disarmTiles(rt::MovieClip& puzzle, const TilePuzzle& p, void (Escape1::*tap)(rt::MouseEvent&));
    void swapMove(const std::string& puzzleClip);
    void swapHalfDone(const std::string& puzzleClip, unsigned generation);
    void swapPauseDone(const std::string& puzzleClip, unsigned generation);
    void refuseMove(const std::string& puzzleClip);
    void clearSelection(TileSelection& s);
    void marksOff(rt::MovieClip& puzzle, const TilePuzzle& p);
    void glowOff(rt::MovieClip& puzzle, const TilePuzzle& p);
    bool stillShown(const TileSelection& s, unsigned generation) const;
    void checkTiles(rt::MovieClip& puzzle, const std::string& puzzleClip);
    void solveTiles(rt::MovieClip* puzzle, const std::string& puzzleClip);
    void tweenEndFun42(unsigned generation);
    void tweenEndFun422();
    void checkfun42(rt::MovieClip& mc42);
    void checkyfrm(rt::MovieClip& mc32);
    rt::MovieClip* puzzleClipOf(const rt::MovieClip& tile) const;

    std::map<std::string, TileSelection> selections_;
    escape1::RotationTurn turn42_;
    std::weak_ptr<rt::MovieClip> mc42_;
    unsigned arming_ = 0;
    bool artChecked_ = false;
    std::vector<std::string> artFaults_;
};

}  // namespace levels

// The steps of Level 8's views that no row says: the rooms' loose objects, the paired clue
// views, the glasses view, the symbol places, the money stand's stages, the two stages of
// zoom28 and the exit. Everything else is a row of the level's tables (state.cpp).
#include "levels/escape8/escape8.h"
#include "levels/escape8/tables.h"

namespace levels {

using namespace escape8;

namespace {
engine::LoosePickup looseOf(const std::string& clip, int picture) {
    return {clip, picture, std::string(kTakenFlags[static_cast<std::size_t>(picture)])};
}
}  // namespace

// ---- rooms ---------------------------------------------------------------------------------------

// A room only hides what lies loose in its close-ups once taken; the close-up offers it.
void Escape8::main1Steps() {
    hideTaken({looseOf("zm1_mc", 1), looseOf("zm2_mc", 2), looseOf("zm3_mc", 3), looseOf("zm10_mc", pictures::key2)});
}

// The room shows the memory board solved, never its show.
void Escape8::main2Steps() {
    auto* board = artClip("zm14_mc");
    if (!board) return;
    board->stop();
    if (!flag("puzzlesolved9")) return;
    board->gotoAndStop(board->totalFrames());
    if (auto* oc = board->clip("oc")) oc->setVisible(!flag("money_taken4"));
}

void Escape8::main3Steps() { hideTaken({looseOf("zm26_mc", pictures::bell3)}); }

// ---- clue views ----------------------------------------------------------------------------------

// zoom15 and zoom31 are one clue: whichever is seen second completes the pair.
void Escape8::clueViewsSeen() {
    if (flag("puzzlesolved10") && flag("puzzlesolved30")) setFlag("puzzlesolved31");
}

// One part of the picture per glass taken; all three together are the clue of zoom28.
void Escape8::iner4Steps() {
    const char* glasses[] = {"glass_taken1", "glass_taken2", "glass_taken3"};
    bool all = true;
    for (int k = 1; k <= 3; ++k) {
        bool taken = flag(glasses[k - 1]);
        all = all && taken;
        if (auto* part = artClip("n" + std::to_string(k))) part->setVisible(taken);
    }
    if (all) setFlag("puzzlesolved24");
}

// ---- zoom4: the symbol places ----------------------------------------------------------------------

// Each place shows its symbol once it is in; symbol 2 fills n1, symbol 1 n2, symbol 3 n3.
void Escape8::startzm4(rt::MovieClip& places) {
    const std::pair<const char*, const char*> placeFlags[] = {
        {"n1", "symbol_hit2"}, {"n2", "symbol_hit1"}, {"n3", "symbol_hit3"}};
    for (const auto& [child, hit] : placeFlags) {
        engine::ClipRow place;
        place.clip = child;
        place.flag = hit;
        bindRow(places.clip(child), place);
    }
}

// ---- zoom17: the money stand ------------------------------------------------------------------------

// Frame 1 replays the first stored stage; frames 2 to 5 replay the next ones (middle steps).
void Escape8::startzm17(rt::MovieClip& stand) {
    if (!flag("money_hit5") && flag("money_hit1")) stand.gotoAndStop(2);
}

// ---- zoom28: presses, then the board ----------------------------------------------------------------

void Escape8::startzm28(rt::MovieClip& board) {
    board.stop();
    if (flag("puzzlesolved19"))
        board.gotoAndStop(2);
    else if (const auto* row = clipRow("zm28_mc"))
        armRow(board, *row);
}

void Escape8::startzm28Board(rt::MovieClip& board) {
    if (flag("puzzlesolved20"))
        showLast(board);
    else
        armRow(board, board28Row());
}

// ---- the exit ------------------------------------------------------------------------------------------

// The exit plays only once the key has turned: without it nothing ends the level.
void Escape8::startzm30(rt::MovieClip& exit) {
    exit.stop();
    if (flag("key_hit3")) exit.gotoAndPlay(2);
}

void Escape8::stopzm30(rt::MovieClip&) {
    stopShow();
    finishLevel();
}

}  // namespace levels

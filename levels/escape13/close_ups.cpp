// The steps of Level 13's views that no row says: the rooms' loose objects, the slot boards,
// the balls of zoom34, the two doors, the last lock's clue, the flower pot and the money bag.
// Everything else is a row of the level's tables (state.cpp).
#include "levels/escape13/escape13.h"
#include "levels/escape13/rules.h"
#include "levels/escape13/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape13;

namespace {

engine::LoosePickup looseOf(int zoom, int picture) {
    return {"zm" + std::to_string(zoom) + "_mc", picture, taken(picture)};
}

std::string ballFlag(int k) { return solved(kFirstBallFlag + k - 1); }

// The ball's number from its name ("n3": 3); 0 for any other name.
int ballOf(const std::string& name) {
    if (name.size() != 2 || name[0] != 'n' || name[1] < '1' || name[1] > '0' + kBalls) return 0;
    return name[1] - '0';
}

}  // namespace

// ---- rooms ---------------------------------------------------------------------------------------

// A room only hides what lies loose in its close-ups once taken; the close-up offers it.
void Escape13::main1Steps() {
    hideTaken({looseOf(1, 1), looseOf(2, 2), looseOf(3, 3), looseOf(4, 4), looseOf(5, 5), looseOf(12, 13),
               looseOf(36, pictures::seedPacket)});
}

void Escape13::main2Steps() { hideTaken({looseOf(18, 16), looseOf(21, 19), looseOf(22, 20)}); }

void Escape13::main3Steps() { hideTaken({looseOf(33, 28)}); }

// ---- slot boards -----------------------------------------------------------------------------------

// Each slot shows its object in place once used; the drops play the others (the uses).
void Escape13::armSlots(rt::MovieClip& board) {
    for (const auto& b : kBoards) {
        if (b.clip != board.name()) continue;
        for (std::size_t k = 0; k < b.slots.size(); ++k) {
            engine::ClipRow slot;
            slot.clip = "n" + std::to_string(k + 1);
            slot.flag = used(b.slots[k].picture);
            slot.inputOnFirst = true;
            bindRow(board.clip(slot.clip), slot);
        }
    }
}

// The wheels' board: full, it waits on frame 2 for lock 4.
void Escape13::startzm23_mc(rt::MovieClip& board) {
    board.stop();
    if (flag(solved(16)))
        board.gotoAndStop(kLock4Frame);
    else
        armSlots(board);
}

void Escape13::startzm23_mc1(rt::MovieClip& board) {
    if (flag(lock4Row().flag))
        showLast(board);
    else
        armRow(board, lock4Row());
}

// The balls' board: frame 1 shows the balls placed so far; full, it waits on frame 2.
void Escape13::startzm34_mc(rt::MovieClip& board) {
    board.stop();
    if (flag(solved(kBoards[3].solvedFlag))) {
        board.gotoAndStop(kBallsTapFrame);
        return;
    }
    for (int k = 1; k <= kBalls; ++k)
        if (auto* ball = board.clip("n" + std::to_string(k)))
            ball->setVisible(flag(used(kBoards[3].slots[static_cast<std::size_t>(k - 1)].picture)));
}

void Escape13::ballPlaced() {
    if (!boardFull(kBoards[3], [this](const std::string& f) { return flag(f); })) return;
    setFlag(solved(kBoards[3].solvedFlag));
    auto* board = artClip(std::string(kBoards[3].clip));
    if (!board) return;
    std::weak_ptr<rt::MovieClip> weak = board->self<rt::MovieClip>();
    later(kBoardStepMs, board, [weak] {
        if (auto b = weak.lock()) b->gotoAndStop(kBallsTapFrame);
    });
}

// Frame 2: the balls to tap; the tapped ones rest on their last frame.
void Escape13::startzm34_mc1(rt::MovieClip& board) {
    bool all = true;
    for (int k = 1; k <= kBalls; ++k) all = all && flag(ballFlag(k));
    if (all) {
        showLast(board);
        return;
    }
    for (int k = 1; k <= kBalls; ++k) bindClip(board.clip("n" + std::to_string(k)), &Escape13::startBall, &Escape13::stopBall);
}

void Escape13::startBall(rt::MovieClip& ball) {
    ball.stop();
    if (flag(ballFlag(ballOf(ball.name())))) {
        showLast(ball);
        return;
    }
    ball.setButtonMode(true);
    ball.addEventListener(rt::events::MouseDown, rt::Handler::member(this, &Escape13::zm34_n1fun));
}

void Escape13::stopBall(rt::MovieClip& ball) {
    ball.stop();
    enabletrue();
}

// Each ball counts once; only the tap that completes the four starts the final run, so it
// plays once however often the balls are tapped afterwards.
void Escape13::zm34_n1fun(rt::MouseEvent& e) {
    auto* ball = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    int k = ball ? ballOf(ball->name()) : 0;
    if (!k || ball->currentFrame() != 1) return;
    Taps taps{};
    for (int b = 1; b <= kBalls; ++b) taps[static_cast<std::size_t>(b - 1)] = flag(ballFlag(b));
    bool completes = tapBall(taps, k);
    setFlag(ballFlag(k));
    auto* board = dynamic_cast<rt::MovieClip*>(ball->parent());
    ball->gotoAndPlay(2);
    if (!completes || !board) return;
    std::weak_ptr<rt::MovieClip> weak = board->self<rt::MovieClip>();
    later(kBoardStepMs, board, [this, weak] {
        if (auto b = weak.lock()) b->gotoAndPlay(kBallsRunFrom);
        enabletrue();
    });
}

// ---- doors and the last lock ---------------------------------------------------------------------

// A door leads on only from its own close-up; the room that shows it stays.
void Escape13::stopzm15_mc(rt::MovieClip&) {
    if (currentlabel == "zoom15") show("main2");
}

void Escape13::stopzm24_mc(rt::MovieClip&) {
    if (currentlabel == "zoom24") show("main3");
}

// The four balls tapped are the last lock's clue, counted each time the lock shows.
void Escape13::startzm35_mc(rt::MovieClip& lock) {
    lock.stop();
    if (flag(solved(25))) {
        showLast(lock);
        return;
    }
    bool all = true;
    for (int k = 1; k <= kBalls; ++k) all = all && flag(ballFlag(k));
    if (all) setFlag(solved(30));
    if (const auto* row = clipRow("zm35_mc")) armRow(lock, *row);
}

// ---- the flower pot and the money bag --------------------------------------------------------------

// The pot comes to rest as far as its flags allow: the pieces held, put together, the seeds
// in, finished (whose last frame sets the first lock's clue again).
void Escape13::startin1_mc(rt::MovieClip& pot) {
    pot.stop();
    PotFlags f;
    for (int k = 1; k <= kPotPieces; ++k) f.held[static_cast<std::size_t>(k - 1)] = flag(taken(k));
    if (potAssembles(f)) setFlag(solved(2));
    f.complete = flag(solved(2));
    f.seedsIn = flag(used(pictures::seeds));
    f.jarIn = flag(used(pictures::jar2));
    int rest = potResting(f);
    if (rest == pot::frames) {
        showLast(pot);
        return;
    }
    if (rest != pot::pieces) {
        pot.gotoAndStop(rest);
        return;
    }
    for (int k = 1; k <= kPotPieces; ++k)
        if (auto* piece = pot.clip("n" + std::to_string(k))) piece->setVisible(f.held[static_cast<std::size_t>(k - 1)]);
}

// The bag opened ends the level at once.
void Escape13::stopin4_mc(rt::MovieClip&) { finishLevel(); }

}  // namespace levels

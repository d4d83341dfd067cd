// The cell fill of zoom11: three pieces dragged onto ten cells, each piece filling the states
// it completes (rules.cpp); ten full cells open the keyhole on frame 2, where key 8 turns and
// the last frame offers a money. The cells' and pieces' frames live only in the art.
#include "levels/escape8/escape8.h"
#include "levels/escape8/rules.h"
#include "levels/escape8/tables.h"

namespace levels {

using namespace escape8;
using rt::Handler;
namespace ev = rt::events;

namespace {
std::string piece(int k) { return "i" + std::to_string(k); }
std::string cellName(int k) { return "clip" + std::to_string(k); }
}  // namespace

// Puts the board in its starting state: pieces on frame 1, cells empty, listeners attached.
// Partial fills are not restored, since only the full board sets a flag.
void Escape8::startzm11(rt::MovieClip& board) {
    if (auto* gen = board.clip("gen")) {
        gen->setButtonMode(true);
        gen->addEventListener(ev::Click, Handler::member(this, &Escape8::genFun1));
    }
    // One slot more than there are pieces, so piece k uses index k and slot 0 stays unused.
    posXarray1.assign(kFillPieces + 1, 0);
    posYarray1.assign(kFillPieces + 1, 0);
    for (int k = 1; k <= kFillPieces; ++k) {
        auto* p = board.clip(piece(k));
        if (!p) continue;
        p->gotoAndStop(1);
        // pieceReleased reads this id back to learn which piece was dropped.
        p->setField("id", k);
        p->setButtonMode(true);
        p->addEventListener(ev::MouseDown, Handler::member(this, &Escape8::downFun1));
        // The home position has to be read before any drag moves the piece; pieceReleased puts it
        // back here.
        posXarray1[static_cast<std::size_t>(k)] = p->x();
        posYarray1[static_cast<std::size_t>(k)] = p->y();
    }
    for (int k = 1; k <= kFillCells; ++k)
        if (auto* c = board.clip(cellName(k))) c->gotoAndStop(cell::empty);
}

// The keyhole stage: once the key has turned, on to the money.
void Escape8::startzm11Key(rt::MovieClip& board) {
    if (flag("key_hit2")) showLast(board);
}

// Puts every piece back on frame 1, while the cells keep what has been filled so far. The board is
// reached as the parent of the clicked clip.
void Escape8::genFun1(rt::MouseEvent& e) {
    auto* board = e.currentTargetObject() ? dynamic_cast<rt::MovieClip*>(e.currentTargetObject()->parent()) : nullptr;
    if (!board) return;
    for (int k = 1; k <= kFillPieces; ++k)
        if (auto* p = board->clip(piece(k))) p->gotoAndStop(1);
}

void Escape8::downFun1(rt::MouseEvent& e) {
    auto* p = dynamic_cast<rt::MovieClip*>(e.currentTargetObject());
    auto* board = p ? dynamic_cast<rt::MovieClip*>(p->parent()) : nullptr;
    if (!board) return;
    // The last child index draws on top, so the dragged piece passes over the cells and the other
    // pieces.
    board->setChildIndex(p, board->numChildren() - 1);
    // The release callback holds the piece weakly, so it neither keeps the clip alive nor touches
    // one that is gone.
    std::weak_ptr<rt::MovieClip> weak = p->self<rt::MovieClip>();
    dragClip(p, std::nullopt, false, [this, weak] { pieceReleased(weak); });
}

// The lowest cell under the piece that takes it is filled; the piece goes home either way.
void Escape8::pieceReleased(std::weak_ptr<rt::MovieClip> weak) {
    auto p = weak.lock();
    auto* board = p ? dynamic_cast<rt::MovieClip*>(p->parent()) : nullptr;
    if (!board) return;
    int k = p->field("id").toInt();
    if (k < 1 || k > kFillPieces) return;
    // Cell states are simply the clips' current frames, copied with index 0 unused; a cell missing
    // from the art stays 0.
    Cells cells(kFillCells + 1, 0);
    for (int c = 1; c <= kFillCells; ++c)
        if (auto* cl = board->clip(cellName(c))) cells[static_cast<std::size_t>(c)] = cl->currentFrame();
    // The overlap is tested against a child area of the cell chosen by piece, so piece 2 looks for
    // kDropAreas[1]. This must run before the piece is sent home, because hitTestObject uses its
    // present position.
    int hit = firstAcceptingCell(k, cells, [&](int c) {
        auto* cl = board->clip(cellName(c));
        auto* area = cl ? cl->find(std::string(kDropAreas[static_cast<std::size_t>(k - 1)])) : nullptr;
        return area && p->hitTestObject(*area);
    });
    p->setX(posXarray1[static_cast<std::size_t>(k)]);
    p->setY(posYarray1[static_cast<std::size_t>(k)]);
    // Zero means no cell took the piece, which leaves its frame and all cells unchanged.
    if (!hit) return;
    board->clip(cellName(hit))->gotoAndStop(fillCell(k, cells[static_cast<std::size_t>(hit)]));
    // Frame 2 marks the piece as used. Both this and the cell's new frame must be in place before
    // checkypuz, which reads the frames afresh.
    p->gotoAndStop(2);
    checkypuz(*board);
}

void Escape8::checkypuz(rt::MovieClip& board) {
    Cells cells(kFillCells + 1, 0);
    for (int c = 1; c <= kFillCells; ++c)
        if (auto* cl = board.clip(cellName(c))) cells[static_cast<std::size_t>(c)] = cl->currentFrame();
    if (boardFull(cells)) {
        // With the board full, the reset clip and the pieces are disconnected so that nothing can
        // change during the wait before frame 2.
        if (auto* gen = board.clip("gen")) gen->removeEventListener(ev::Click, Handler::member(this, &Escape8::genFun1));
        for (int k = 1; k <= kFillPieces; ++k)
            if (auto* p = board.clip(piece(k))) {
                p->setVisible(false);
                p->setButtonMode(false);
                p->removeEventListener(ev::MouseDown, Handler::member(this, &Escape8::downFun1));
            }
        // The flag is set at once, not after the delay, so the solve is recorded even if the board
        // goes away before frame 2 shows.
        setFlag("puzzlesolved6");
        std::weak_ptr<rt::MovieClip> weak = board.self<rt::MovieClip>();
        later(kFillSolveMs, &board, [weak] {
            if (auto b = weak.lock()) b->gotoAndStop(2);
        });
        return;
    }
    Cells pieces(kFillPieces + 1, 0);
    for (int k = 1; k <= kFillPieces; ++k)
        if (auto* p = board.clip(piece(k))) pieces[static_cast<std::size_t>(k)] = p->currentFrame();
    // On a board not yet full, the piece frames are adjusted as plain values in the copy, then
    // written back to the clips below.
    readyPiecesWhenAllUsed(pieces);
    for (int k = 1; k <= kFillPieces; ++k)
        if (auto* p = board.clip(piece(k))) p->gotoAndStop(pieces[static_cast<std::size_t>(k)]);
}

}  // namespace levels

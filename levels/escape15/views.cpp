// The steps of Level 15's views that no row says: the promo before the title, the rooms'
// loose things, the window and its pane, the gate of main1, the man and gate of main2, the
// monitor's stages, the socket board, the hole of the box and the clue papers' view.
#include "levels/escape15/escape15.h"
#include "levels/escape15/tables.h"
#include "platform/runtime/event.h"

namespace levels {

using namespace escape15;

// ---- the promo ---------------------------------------------------------------------------------

// The promo plays at every entry into the level. Should "add" be reached with the promo already
// seen, the title follows at once rather than leaving the player on a still promo.
void Escape15::addHandler() {
    if (!gameMc) return;
    if (flag(std::string(kPromoSeen))) {
        gameMc->gotoAndStop("start");
        return;
    }
    gameMc->gotoAndStop(std::string(kPromoLabel));
}

void Escape15::promoHandler() {
    auto* promo = artClip(std::string(kPromoClip));
    if (!promo) {
        if (gameMc) gameMc->gotoAndStop("start");
        return;
    }
    promo->stop();
    bindClip(promo, &Escape15::startpromo, &Escape15::stoppromo);
    startpromo(*promo);
}

void Escape15::startpromo(rt::MovieClip& promo) {
    promo.stop();
    if (flag(std::string(kPromoSeen))) return;
    enablefalse();
    promo.gotoAndPlay(2);
}

void Escape15::stoppromo(rt::MovieClip& promo) {
    setFlagInMemory(std::string(kPromoSeen));
    enabletrue();
    promo.stop();
    if (gameMc) gameMc->gotoAndStop("start");
}

// ---- rooms ---------------------------------------------------------------------------------------

namespace {
void hideOnceTaken(engine::EscapeEngine& e, std::string_view room) {
    for (const auto& copy : kRoomCopies)
        if (copy.room == room)
            if (auto* c = e.artClip(std::string(copy.child))) c->setVisible(!e.flag(std::string(copy.flag)));
}
}  // namespace

void Escape15::main1Steps() {
    hideOnceTaken(*this, "main1");
    bindWindow();
    bindGate1(false);
}

void Escape15::main2Steps() {
    hideOnceTaken(*this, "main2");
    if (auto* maze = artClip("puzz3")) {
        maze->stop();
        bindStages(maze, {{"s1", "i10_hit", "s2", "", "", false, {}},
                          {"s2", "", "", "", "", true, engine::step(&Escape15::armMaze)},
                          {"s3", "", "", "", "", true, [](engine::EscapeEngine& e, rt::MovieClip& c) {
                               static_cast<Escape15&>(e).stopMaze();
                               e.offer(c.clip("gun"), pictures::gun, "gun_taken");
                               e.offer(c.clip("ball1"), pictures::diamond12, "ball1_taken");
                           }}});
    }
    if (currentView() == "main2") bindMan1();
}

void Escape15::main3Steps() {
    hideOnceTaken(*this, "main3");
    if (auto* cpu = artClip("cpu")) cpu->gotoAndStop(1);
    bindMonitor();
}

void Escape15::main4Steps() {
    hideOnceTaken(*this, "main4");
    bindSockets();
}

// ---- the window of main1 and zoom1 ---------------------------------------------------------------

void Escape15::zoom1Steps() { bindWindow(); }

void Escape15::bindWindow() {
    auto* windows = artClip("windows");
    if (!windows) return;
    windows->stop();
    onLabel(windows, "s1", &Escape15::windowStage1);
    onLabel(windows, "s2", &Escape15::windowStage2);
    windows->gotoAndStop("s1");
}

// Taking the rod does not move the window on; it stands on its pane at the next showing.
void Escape15::windowStage1(rt::MovieClip& windows) {
    windows.stop();
    auto* rod = windows.clip("rod");
    if (flag("rod_taken")) {
        if (rod) rod->setVisible(false);
        windows.gotoAndStop("s2");
        return;
    }
    offer(rod, pictures::rod, "rod_taken");
}

void Escape15::windowStage2(rt::MovieClip& windows) {
    windows.stop();
    auto* pane = windows.clip("w2");
    if (!pane) return;
    pane->stop();
    bindStages(pane, {{"s1", "piece3_hit", "s2", "", "", false, {}},
                      {"s2", "paper1_hit", "s3", "", "", true, {}},
                      {"s3", "", "", "", "", true, engine::step(&Escape15::paneStage3)}});
    pane->gotoAndStop("s1");
}

void Escape15::paneStage3(rt::MovieClip& pane) {
    rodRule();
    offer(pane.clip("fire"), pictures::firePaper, "fire_taken");
}

// The rod serves the floor and the window, in either order; after both it is spent.
void Escape15::rodRule() {
    if (flag("piece1_hit") && flag("paper1_hit"))
        visiblefalse(pictures::rod);
    else
        visibletrue(pictures::rod);
}

// ---- the gate of main1 ---------------------------------------------------------------------------

void Escape15::zoom7Steps() { bindGate1(true); }

// The close-up runs the gate's stages; the room only shows the stage its flags reach.
void Escape15::bindGate1(bool hooks) {
    auto* gate = artClip("gate1");
    if (!gate) return;
    gate->stop();
    if (!hooks) {
        std::string stage = "s1";
        if (flag("i7_hit")) stage = "s2";
        if (flag("i8_hit")) stage = "s3";
        if (flag("i5_hit")) stage = "s4";
        gate->gotoAndStop(stage);
        return;
    }
    bindStages(gate, {{"s1", "i7_hit", "s2", "", "", true, {}},
                      {"s2", "i8_hit", "s3", "", "", true, {}},
                      {"s3", "i5_hit", "s4", "", "", true, {}},
                      {"s4", "", "", "", "", true, [](engine::EscapeEngine& e, rt::MovieClip&) { e.show("main1"); }}});
    gate->gotoAndStop("s1");
}

// ---- the man and the gate of main2 -----------------------------------------------------------------

void Escape15::bindMan1() {
    auto* man = artClip("man1");
    auto* gate = artClip("gate2");
    if (!man || !gate) return;
    man->stop();
    gate->stop();
    onLabel(man, "s1", [](engine::EscapeEngine& e, rt::MovieClip& m) {
        m.stop();
        if (auto* g = e.artClip("gate2")) g->stop();
        if (e.flag("i9_hit")) m.gotoAndStop("s2");
    });
    // The man moves on once he has the stick and the gun has been taken.
    onLabel(man, "s2", [](engine::EscapeEngine& e, rt::MovieClip& m) {
        m.stop();
        e.enabletrue();
        if (e.flag("gun_taken") && !e.flag("gate2_hit")) m.gotoAndPlay("p2");
    });
    onLabel(man, "s4", [](engine::EscapeEngine& e, rt::MovieClip& m) {
        m.stop();
        e.enabletrue();
        if (e.flag("gate2_hit")) return;
        e.setFlag("gate2_hit");
        if (auto* g = e.artClip("gate2")) g->gotoAndPlay(2);
    });
    bindClip(gate, [this] {
        if (auto* g = artClip("gate2"); g && flag("gate2_hit")) g->gotoAndStop(g->totalFrames());
    }, [this] {
        if (auto* g = artClip("gate2")) g->stop();
        if (auto* m = artClip("man1")) m->gotoAndStop("s4");
    });
    man->gotoAndStop("s1");
    gate->gotoAndStop(1);
}

// ---- the monitor of zoom21 and main3 ---------------------------------------------------------------

void Escape15::bindMonitor() {
    auto* monitor = artClip("monitor1");
    if (!monitor) return;
    monitor->stop();
    for (const auto& stage : kMonitorStages) onLabel(monitor, std::string(stage.label), &Escape15::monitorStage);
    monitor->gotoAndStop("s1");
}

void Escape15::monitorStage(rt::MovieClip& monitor) {
    monitor.stop();
    enabletrue();
    std::string label = monitor.currentLabel();
    std::size_t k = 0;
    while (k < kMonitorStages.size() && kMonitorStages[k].label != label) ++k;
    if (k == kMonitorStages.size()) return;
    const MonitorStage& stage = kMonitorStages[k];
    if (k + 1 == kMonitorStages.size()) {
        setFlag(std::string(stage.flag));
        return;
    }
    if (flag(std::string(stage.flag))) {
        if (stage.spentAfter) visiblefalse(stage.spentAfter);
        monitor.gotoAndStop(std::string(kMonitorStages[k + 1].label));
        return;
    }
    if (stage.button.empty()) {
        // A code stage: its lock with its own button.
        for (const auto& row : clipRows)
            if (row.clip == "monitor1" && row.flag == stage.flag) armRow(monitor, row);
        return;
    }
    if (!stage.needs.empty() && !flag(std::string(stage.needs))) return;
    if (auto* b = monitor.clip(std::string(stage.button))) {
        b->setButtonMode(stage.buttonMode);
        b->addEventListener(rt::events::Click, rt::Handler::member(this, &Escape15::monitorButton));
    }
}

void Escape15::monitorButton(rt::MouseEvent& e) {
    auto* b = e.currentTargetObject();
    auto* monitor = b ? dynamic_cast<rt::MovieClip*>(b->parent()) : nullptr;
    if (!monitor) return;
    b->removeEventListener(rt::events::Click, rt::Handler::member(this, &Escape15::monitorButton));
    b->setButtonMode(false);
    for (std::size_t k = 0; k + 1 < kMonitorStages.size(); ++k)
        if (kMonitorStages[k].button == b->name()) {
            setFlag(std::string(kMonitorStages[k].flag));
            monitor->gotoAndStop(std::string(kMonitorStages[k + 1].label));
            return;
        }
}

// ---- the socket board of zoom29 and main4 ----------------------------------------------------------

namespace {
bool allSockets(const engine::EscapeEngine& e) {
    for (std::size_t k = 1; k < kSocketDiamonds.size(); ++k)
        if (!e.flag("i" + std::to_string(kSocketDiamonds[k]) + "_hit")) return false;
    return true;
}
}  // namespace

void Escape15::bindSockets() {
    auto* board = artClip("rpuzz");
    if (!board) return;
    board->stop();
    onLabel(board, "s1", &Escape15::socketsStage1);
    onLabel(board, "s2", &Escape15::socketsStage2);
    onLabel(board, "s3", [](engine::EscapeEngine& e, rt::MovieClip& c) {
        c.stop();
        e.enabletrue();
        e.offer(c.clip("elgun"), pictures::elgun, "elgun_taken");
    });
    board->gotoAndStop("s1");
}

void Escape15::socketsStage1(rt::MovieClip& board) {
    board.stop();
    if (allSockets(*this)) {
        board.gotoAndStop("s2");
        return;
    }
    for (std::size_t k = 1; k < kSocketDiamonds.size(); ++k) {
        auto* socket = board.clip("b" + std::to_string(k));
        if (!socket) continue;
        socket->stop();
        std::string f = "i" + std::to_string(kSocketDiamonds[k]) + "_hit";
        bindClip(socket, [this, f, w = std::weak_ptr<rt::MovieClip>(socket->self<rt::MovieClip>())] {
            auto s = w.lock();
            if (!s) return;
            s->stop();
            if (flag(f)) s->gotoAndStop(s->totalFrames());
        }, [this, w = std::weak_ptr<rt::MovieClip>(socket->self<rt::MovieClip>())] {
            if (auto s = w.lock()) socketFilled(*s);
        });
        if (flag(f)) socket->gotoAndStop(socket->totalFrames());
    }
}

void Escape15::socketFilled(rt::MovieClip& socket) {
    socket.stop();
    enabletrue();
    if (!allSockets(*this)) return;
    if (auto* board = dynamic_cast<rt::MovieClip*>(socket.parent())) board->gotoAndStop("s2");
}

void Escape15::socketsStage2(rt::MovieClip& board) {
    board.stop();
    enabletrue();
    if (flag("puzzlesolved29")) {
        board.gotoAndStop("s3");
        return;
    }
    for (const auto& row : clipRows)
        if (row.clip == "rpuzz") armRow(board, row);
}

// ---- the box of iner2 ------------------------------------------------------------------------------

// Before the ball is in, the box's hole rests empty; should the hole come round to its start
// with the ball in, it shows the ball sunk in, and its end lets the figure show.
void Escape15::bindBallHole(rt::MovieClip& box) {
    bindClip(box.clip("b1"), &Escape15::startBallHole, &Escape15::stopBallHole);
}

void Escape15::startBallHole(rt::MovieClip& hole) {
    hole.stop();
    if (flag("i4_hit")) hole.gotoAndStop(hole.totalFrames());
}

void Escape15::stopBallHole(rt::MovieClip& hole) {
    hole.stop();
    enabletrue();
    if (!flag("i4_hit")) return;
    if (auto* box = dynamic_cast<rt::MovieClip*>(hole.parent())) box->gotoAndStop(2);
}

// ---- the clue papers ------------------------------------------------------------------------------

void Escape15::iner3Steps() {
    bool all = true;
    for (std::size_t k = 0; k < kPapersTaken.size(); ++k) {
        bool taken = flag(std::string(kPapersTaken[k]));
        if (auto* paper = artClip("cp" + std::to_string(k + 1))) paper->setVisible(taken);
        all = all && taken;
    }
    if (all) setFlag(std::string(kPapersClue));
}

}  // namespace levels

// Level 15's data: its flags, objects and uses, its stateful clips and views, and the label
// table built from them.
#include <memory>

#include "engine/row_makers.h"
#include "levels/escape15/escape15.h"
#include "levels/escape15/sound_panel.h"
#include "levels/escape15/tables.h"

namespace levels {

using namespace escape15;
using engine::ClipAction;
using engine::ClipRow;
using engine::Opens;
using engine::Reward;
using engine::UseRow;
using engine::ViewRow;

namespace {

std::string objectOf(int picture) { return "i" + std::to_string(picture); }

const Offer& offerOf(int picture) {
    for (const auto& o : kOffers)
        if (o.picture == picture) return o;
    return kOffers.front();
}

// Offers an object lying in a clip (hidden once taken).
void offerIn(engine::EscapeEngine& e, rt::MovieClip& parent, int picture) {
    const Offer& o = offerOf(picture);
    e.offer(parent.clip(std::string(o.clip)), picture, std::string(o.flag));
}

engine::ClipStep offers(std::vector<int> pictures) {
    return [pictures](engine::EscapeEngine& e, rt::MovieClip& c) {
        for (int p : pictures) offerIn(e, c, p);
    };
}

ClipRow target(std::string clip, std::string flag) {
    ClipRow p;
    p.clip = std::move(clip);
    p.flag = std::move(flag);
    return p;
}

ClipRow own(std::string clip, std::string flag, engine::ClipStep arm) {
    ClipRow p = target(std::move(clip), std::move(flag));
    p.opens = Opens::Own;
    p.arm = std::move(arm);
    return p;
}

ClipRow lockRow(const Lock& lock) {
    ClipRow p = target(std::string(lock.clip), std::string(lock.flag));
    p.opens = Opens::Lock;
    p.openLabel = std::string(lock.openLabel);
    p.dial.answer = lock.answer;
    if (!lock.clue.empty()) p.dial.clues = {std::string(lock.clue)};
    p.dial.prefix = std::string(lock.prefix);
    p.dial.sound = std::string(kLockSound);
    p.dial.button = std::string(lock.button);
    return p;
}

void addUses(std::vector<UseRow>& uses) {
    for (const auto& u : kUses) {
        UseRow row;
        row.view = std::string(u.view);
        row.objects = {objectOf(u.picture)};
        row.flag = std::string(u.flag);
        row.target = std::string(u.target);
        row.state.frame = u.frame;
        row.state.label = std::string(u.label);
        if (!u.bounds.empty()) row.hitArea = std::string(u.bounds.substr(u.bounds.find('.') + 1));
        if (!u.needs.empty()) row.needs = {std::string(u.needs)};
        // The rod serves twice: its slot is only hidden, and its last use spends it.
        row.consume = !u.held;
        row.hideKept = u.held;
        std::string played;
        if (!u.played.empty()) played = std::string(u.played.substr(u.played.find('.') + 1));
        row.actions = {ClipAction{played, u.playFrame, std::string(u.playLabel), true}};
        uses.push_back(row);
    }
}

}  // namespace

Escape15::Escape15() : EscapeEngine(kLevel) {
    stateFlags.assign(kFlags.begin(), kFlags.end());
    clipRows = puzzleClips();
    EscapeEngine::viewRows = viewRows();
    strInventoryObject.assign(kObjectNames.begin(), kObjectNames.end());
    for (const auto& x : kExamined) examinable[objectOf(x.picture)] = std::string(x.view);
    playRules.namesOnHover = true;
    // The rod stays in its slot, hidden, between its two uses: only a taken slot may be shown
    // again or dropped.
    playRules.barTakenSlotsOnly = true;
    addUses(uses);
}

const std::vector<ClipRow>& Escape15::puzzleClips() {
    static const std::vector<ClipRow> table = [] {
        using engine::step;
        std::vector<ClipRow> t;
        // The switch grid: solved with the clue seen, it plays and gives the ball.
        t.push_back(own("puzz1", "puzzcheckfun", step(&Escape15::armGrid)));
        t.back().afterStop = offers({pictures::ball});
        // The floor opens under the rod and gives the box.
        t.push_back(target("floors", "piece1_hit"));
        t.back().afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            static_cast<Escape15&>(e).rodRule();
            offerIn(e, c, pictures::box);
        };
        // The book opens at a tap and holds two papers.
        ClipRow book = target("book", "book_hit");
        book.opens = Opens::ClickToOpen;
        book.openLabel = "p1";
        book.tapSound = "Esc_click";
        book.afterStop = offers({pictures::paper1, pictures::paper2});
        t.push_back(book);
        // The second monitor switches on at a tap; lit, it is the clue of the 24-dial lock.
        ClipRow monitor = target("monitor3", "puzzlesolved22");
        monitor.opens = Opens::ClickToOpen;
        monitor.openLabel = "p1";
        monitor.tapSound = "Esc_click";
        monitor.afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            c.gotoAndStop("s2");
            e.setFlagInMemory(std::string(kMonitorClue));
        };
        t.push_back(monitor);
        // The men, the computer and the gates that an object plays.
        t.push_back(target("man2", "man2_hit"));
        t.push_back(target("cpu", "cd_hit"));
        t.push_back(target("man3", "man3_hit"));
        t.back().afterStop = offers({pictures::key1});
        t.push_back(target("gate3", "gate3_hit"));
        t.back().reward.goTo = "zoom32";
        // The scene behind the gate plays on every showing and ends in the last room.
        ClipRow scene = target("man4", "");
        scene.start = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            c.gotoAndPlay(2);
            e.enablefalse();
        };
        scene.reward.goTo = "main5";
        t.push_back(scene);
        t.push_back(target("gate4", "gate4_hit"));
        t.back().afterStop = [](engine::EscapeEngine& e, rt::MovieClip&) { e.finishLevel(0); };
        // The number locks.
        t.push_back(lockRow(kLocks[0]));
        // Opened while the disc is still there, it takes the three clue papers back.
        t.back().afterStop = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            if (!e.flag("cd_taken"))
                for (int p : {pictures::cluepaper1, pictures::cluepaper2, pictures::cluepaper3}) e.visiblefalse(p);
            offerIn(e, c, pictures::cd);
        };
        t.push_back(lockRow(kLocks[1]));
        t.back().afterStop = offers({pictures::password1, pictures::diamond19});
        // The socket board's lock and the monitor's two code locks are armed by their stages
        // (views.cpp), not bound as clips of their own.
        // Their dials show on a later stage, which arms them; the start step is the stage's.
        for (std::size_t k = 2; k < kLocks.size(); ++k) {
            t.push_back(lockRow(kLocks[k]));
            t.back().start = [](engine::EscapeEngine&, rt::MovieClip&) {};
        }
        // The sequence panel.
        ClipRow seq = target("cpuzz", "puzzlesolved10");
        seq.opens = Opens::Pad;
        seq.pad.buttons = kSequenceButtons;
        seq.pad.answer = std::string(kSequenceAnswer);
        seq.pad.clues = {"clue10_saw"};
        seq.pad.prefix = "c";
        seq.pad.pressedFrame = 2;
        seq.pad.handCursor = true;
        seq.pad.emptiedWhenArmed = true;
        seq.pad.solve.delayMs = kSequenceSolvedDelayMs;
        seq.pad.solve.inputOff = true;
        seq.afterStop = offers({pictures::cluepaper1});
        t.push_back(seq);
        // The slide: the goal shows the last frame at once.
        ClipRow slide = target("mov_mc", "puzzlesolved6");
        slide.opens = Opens::Tiles;
        slide.tiles.move = engine::TileMove::Slide;
        slide.tiles.cells = kSlideCells;
        slide.tiles.prefix = "i";
        slide.tiles.start = kSlideStart;
        slide.tiles.goal = kSlideGoal;
        slide.tiles.neighbours = kSlideNeighbours;
        slide.tiles.gapFrame = kSlideGap;
        slide.tiles.solve.playLabel = "end";
        slide.afterStop = offers({pictures::password2, pictures::diamond20});
        t.push_back(slide);
        // The swap, the token maze and the ball track are played by hand (boards.cpp).
        t.push_back(own("puzz33", "puzzlesolved33", step(&Escape15::armSwap)));
        t.back().afterStop = offers({pictures::key2});
        ClipRow stars = target("starpuzz", "puzzlesolved17");
        stars.arm = [](engine::EscapeEngine& e, rt::MovieClip& c) {
            if (e.flag("i15_hit")) c.gotoAndStop(2);
        };
        stars.opens = Opens::Own;
        stars.middle = {{2, "", step(&Escape15::armToken), true}};
        stars.afterStop = offers({pictures::cluepaper3});
        t.push_back(stars);
        t.push_back(own("puzz16", "puzzcheckfun4", step(&Escape15::armTrack)));
        t.back().afterStop = offers({pictures::cluepaper2});
        return t;
    }();
    return table;
}

const std::vector<ViewRow>& Escape15::viewRows() {
    static const std::vector<ViewRow> table = [] {
        using engine::step;
        std::vector<ViewRow> t = {
            {"main1", "", {"puzz1", "floors"}, {}, {}, step(&Escape15::main1Steps), {}},
            {"main2", "", {}, {}, {}, step(&Escape15::main2Steps), {}},
            {"main3", "", {"man2", "npuzz", "cpuzz", "monitor3", "fpuzz", "mov_mc", "starpuzz", "puzz16"}, {}, {},
             step(&Escape15::main3Steps), {}},
            {"main4", "", {"man3", "gate3"}, {}, {}, step(&Escape15::main4Steps), {}},
            {"main5", "", {"puzz33", "gate4"}, {}, {}, {}, {}},
        };
        for (const auto& c : kCloseUps) t.push_back(ViewRow{std::string(c.label), std::string(c.back), {}, {}, {}, {}, {}});
        auto view = [&t](std::string_view label) -> ViewRow& {
            for (auto& row : t)
                if (row.label == label) return row;
            t.push_back(ViewRow{std::string(label), "", {}, {}, {}, {}, {}});
            return t.back();
        };
        for (const auto& o : kOffers)
            if (o.holder.empty() || o.holder == "bucket")
                view(o.closeUp).loose.push_back({o.holder.empty() ? std::string(o.clip)
                                                                  : std::string(o.holder) + "." + std::string(o.clip),
                                                 o.picture, std::string(o.flag)});
        for (const auto& c : kClueViews) view(c.view).clues.push_back(std::string(c.flag));
        for (auto [label, clip] : std::vector<std::pair<std::string_view, std::string>>{
                 {"zoom2", "floors"},   {"zoom3", "puzz1"},   {"zoom13", "man2"},   {"zoom15", "cpuzz"},
                 {"zoom16", "puzz16"},  {"zoom18", "starpuzz"}, {"zoom19", "npuzz"}, {"zoom20", "cpu"},
                 {"zoom22", "monitor3"}, {"zoom23", "fpuzz"}, {"zoom25", "mov_mc"}, {"zoom30", "man3"},
                 {"zoom31", "gate3"},   {"zoom32", "man4"},   {"zoom33", "puzz33"}, {"main5", "gate4"},
                 {"iner1", "book"}})
            view(label).clips.push_back(clip);
        view("zoom1").steps = step(&Escape15::zoom1Steps);
        view("zoom7").steps = step(&Escape15::zoom7Steps);
        view("zoom11").steps = [](engine::EscapeEngine& e) { static_cast<Escape15&>(e).main2Steps(); };
        view("zoom21").steps = step(&Escape15::bindMonitor);
        view("zoom29").steps = step(&Escape15::bindSockets);
        view("iner2").steps = [](engine::EscapeEngine& e) {
            auto* box = e.artClip("puzz2");
            if (!box) return;
            box->stop();
            e.bindStages(box, {{"s1", "i4_hit", "s2", "", "", false, engine::step(&Escape15::bindBallHole)},
                               {"s2", "", "", "", "", true, engine::step(&Escape15::armStroke)},
                               {"s3", "", "", "", "", true, offers({pictures::acid})}});
        };
        view("iner3").steps = step(&Escape15::iner3Steps);
        return t;
    }();
    return table;
}

std::vector<engine::LabelEntry> Escape15::levelLabels() {
    auto table = viewEntries();
    table.push_back({std::string(kPromoLabel), script(&Escape15::promoHandler), engine::ViewKind::Engine, ""});
    return table;
}

std::shared_ptr<engine::SoundPanel> Escape15::makeSoundPanel() { return std::make_shared<EscapesoundMc15>(); }

// Spent examinable objects leave the bar when play starts.
void Escape15::inerwindowfun() {
    if (flag("cd_taken"))
        for (int p : {pictures::cluepaper1, pictures::cluepaper2, pictures::cluepaper3}) visiblefalse(p);
    if (flag("paper1_taken") && flag("paper2_taken")) visiblefalse(pictures::book);
    if (flag("liquid_taken")) visiblefalse(pictures::box);
}

void Escape15::onInnerViewClosed() {
    if (flag("liquid_taken")) visiblefalse(pictures::box);
    if (flag("paper1_taken") && flag("paper2_taken")) visiblefalse(pictures::book);
}

}  // namespace levels

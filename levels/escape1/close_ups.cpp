// The close-ups and inner views of the first level, and the scripts of every clip its views
// carry. A view holds no state of its own: each visit binds its clips, whose start scripts
// rebuild what the flags say (a finished mechanism goes straight to its last frame, whose stop
// script gives its reward again).
#include "levels/escape1/escape1.h"

#include <charconv>

namespace levels {

using namespace escape1;

namespace {

ClipScript call(void (Escape1::*fn)(rt::MovieClip&)) {
    return [fn](Escape1& e, rt::MovieClip& c) { (e.*fn)(c); };
}

// Start scripts that the table rows share.
ClipScript toLast(std::string flagName) {
    return [flagName](Escape1& e, rt::MovieClip& c) {
        c.stop();
        if (e.flag(flagName)) e.showLast(c);
    };
}

// A clip that a tap plays open once (from "a1"), remembering the tap in its flag.
ClipScript clickOpen(std::string flagName) {
    return [flagName](Escape1& e, rt::MovieClip& c) {
        c.stop();
        if (e.flag(flagName)) e.showLast(c);
        else e.Click_Movefun(&c, flagName, "a1", "Esc_click");
    };
}

ClipScript lock(std::string clip) {
    return [clip](Escape1& e, rt::MovieClip& c) {
        for (auto& l : Escape1::dialLocks())
            if (l.clip == clip) e.startLock(c, l);
    };
}

ClipScript pad(std::string clip) {
    return [clip](Escape1& e, rt::MovieClip& c) {
        for (auto& p : Escape1::pads())
            if (p.clip == clip) e.startPad(c, p);
    };
}

// Rewards, read as the tables say them.
Reward offers(int frame, std::string takenFlag) {
    Reward r;
    r.offer = frame;
    r.offerFlag = std::move(takenFlag);
    return r;
}
Reward removesThenOffers(int removed, int frame, std::string takenFlag) {
    Reward r = offers(frame, std::move(takenFlag));
    r.remove = {removed};
    return r;
}
Reward sets(std::string flagName) {
    Reward r;
    r.set = {std::move(flagName)};
    return r;
}
Reward goesTo(std::string view) {
    Reward r;
    r.goTo = std::move(view);
    return r;
}
Reward then(void (Escape1::*fn)(rt::MovieClip&), bool inputOn = true) {
    Reward r;
    r.then = call(fn);
    r.inputOn = inputOn;
    return r;
}

int viewNumber(const std::string& label) {
    int n = 0;
    if (label.size() < 5) return 0;
    auto [p, ec] = std::from_chars(label.data() + 4, label.data() + label.size(), n);
    return ec == std::errc() && p == label.data() + label.size() ? n : 0;
}

}  // namespace

// ---- the clips -----------------------------------------------------------------------------

const std::vector<ClipRule>& Escape1::clipRules() {
    static const std::vector<ClipRule> table = [] {
        std::vector<ClipRule> t = {
            // main1 and its close-ups
            {"mc2", call(&Escape1::startmc2), {{20, "", call(&Escape1::start2mc2)}}, then(&Escape1::stopmc2)},
            {"mc3", call(&Escape1::startgameMcmc3), {}, offers(2, "wood_taken")},
            {"mc6", call(&Escape1::startmc6), {{2, "", call(&Escape1::start1mc6), false}}, offers(5, "iron_taken6")},
            {"mc8", toLast("stone_hit8"), {}, sets("clue_seen8")},
            {"mc10", pad("mc10"), {}, offers(7, "stone_taken10")},
            // main2
            {"mc12", pad("mc12"), {}, offers(8, "clue_taken12")},
            {"mc14", lock("mc14"), {}, removesThenOffers(8, 9, "lever_taken14")},
            {"mc15", toLast("lever_hit15"), {}, sets("clue_seen15")},
            {"mc16", lock("mc16"), {}, offers(10, "magnet_taken")},
            {"mc17", toLast("magnet_hit"), {}, offers(11, "mob_taken")},
            {"mc18", lock("mc18"), {}, removesThenOffers(11, 12, "key_taken18")},
            {"mc19", toLast("brow_hit"), {}, goesTo("main3")},
            {"mc42", call(&Escape1::startgameMcmc42), {}, then(&Escape1::stopgameMcmc42)},
            {"girlMc", call(&Escape1::startgameMcgirlMc), {}, then(&Escape1::stopgameMcgirlMc, false)},
            // main3
            {"mc21", lock("mc21"), {}, offers(13, "clue_taken21")},
            {"mc22", pad("mc22"), {}, offers(14, "knife_taken")},
            {"mc25", lock("mc25"), {}, removesThenOffers(16, 17, "clue_taken25")},
            {"mc26", lock("mc26"), {}, removesThenOffers(17, 18, "key_taken26")},
            {"mc27", call(&Escape1::startmc27), {{21, "a1", call(&Escape1::start2mc27)}}, offers(19, "screwdriver_taken")},
            {"mc28", call(&Escape1::startmc28), {{112, "a2", call(&Escape1::start2mc28)}}, Reward{}},
            {"mc29", call(&Escape1::startgameMcmc29), {}, goesTo("main4")},
            // main4
            {"mc32", call(&Escape1::startmc32), {}, offers(20, "wheel_taken32")},
            {"mc34", pad("mc34"), {}, offers(21, "wheel_taken34")},
            {"mc36", lock("mc36"), {}, offers(26, "star_taken36")},
            {"mc37", clickOpen("pillow_click37"), {}, offers(22, "star_taken37")},
            {"mc38", call(&Escape1::startmc38), {}, offers(23, "wheel_taken38")},
            {"mc38.st1", toLast("star_hit1"), {}, Reward{}},
            {"mc38.st2", toLast("star_hit2"), {}, Reward{}},
            {"mc39", call(&Escape1::startmc39), {{13, "a2", call(&Escape1::start_12mc39)}}, offers(24, "clue_taken39")},
            {"mc39.w1", toLast("wheel_hit1"), {}, Reward{}},
            {"mc39.w2", toLast("wheel_hit2"), {}, Reward{}},
            {"mc39.w3", toLast("wheel_hit3"), {}, Reward{}},
            {"mc40", lock("mc40"), {}, removesThenOffers(24, 25, "lever_taken40")},
            {"mc41", toLast("lever_hit41"), {}, goesTo("main5")},
            {"mc43", call(&Escape1::startmc43), {}, then(&Escape1::stopmc43)},
            // inner views
            {"mci1", toLast("wooden_hit"), {}, offers(27, "sling_taken")},
            {"mci3", clickOpen("clue_clicki3"), {}, sets("clue_seeni3")},
            {"mci4", clickOpen("clue_clicki4"), {}, sets("clue_seeni4")},
            {"mci5", toLast("knife_hit"), {}, offers(29, "box_taken")},
            {"mci6", clickOpen("clue_clicki6"), {}, sets("clue_seeni6")},
            {"mci7", clickOpen("clue_clicki7"), {}, sets("clue_seeni7")},
            {"mci8", clickOpen("clue_clicki8"), {}, sets("clue_seeni8")},
            {"mci11", clickOpen("box_clicki11"), {}, offers(16, "clue_takeni11")},
        };
        // The clue of mc14 is whole once both of its halves were seen, in either order.
        for (auto& rule : t)
            if (rule.clip == "mci3")
                rule.stop.then = [](Escape1& e, rt::MovieClip&) {
                    if (e.flag("clue_seen13")) e.setFlag("clue_seen14");
                };
        return t;
    }();
    return table;
}

// ---- the views ------------------------------------------------------------------------------

struct Escape1::CloseUp {
    std::string label;
    std::vector<std::string> clips;       // clips of the view bound to their rules
    std::function<void(Escape1&)> steps;  // the view's own steps, before the clips
};

namespace {

std::function<void(Escape1&)> offersHere(int frame, std::string takenFlag) {
    return [frame, takenFlag](Escape1& e) { e.offerChild(e.gameMc.get(), frame, takenFlag); };
}

std::function<void(Escape1&)> setsHere(std::string flagName) {
    return [flagName](Escape1& e) { e.setFlag(flagName); };
}

}  // namespace

const std::vector<Escape1::CloseUp>& Escape1::closeUps() {
    static const std::vector<CloseUp> table = [] {
        std::vector<CloseUp> t = {
            {"zoom1", {}, offersHere(1, "branch_taken")},
            {"zoom4", {}, offersHere(3, "rope_taken")},
            {"zoom5", {}, offersHere(4, "rock_taken")},
            {"zoom6", {}, {}},
            {"zoom7", {}, offersHere(6, "stone_taken")},
            {"zoom9", {}, setsHere("clue_seen9")},
            {"zoom11", {}, setsHere("clue_seen11")},
            {"zoom13", {}, [](Escape1& e) {
                 e.setFlag("clue_seen13");
                 if (e.flag("clue_seeni3")) e.setFlag("clue_seen14");
             }},
            {"zoom20", {}, setsHere("clue_seen20")},
            {"zoom23", {}, offersHere(15, "pillow_taken")},
            {"zoom24", {}, setsHere("clue_seen24")},
            {"zoom30", {}, setsHere("clue_seen30")},
            {"zoom31", {}, setsHere("clue_seen31")},
            {"zoom33", {}, setsHere("clue_seen33")},
            {"zoom35", {}, [](Escape1& e) {
                 if (auto* c = e.artClip("mc35")) c->stop();
                 e.setFlag("clue_seen35");
             }},
            {"zoom44", {}, {}},
            {"iner10", {}, setsHere("clue_seeni10")},
            {"iner2", {}, [](Escape1& e) {
                 if (auto* c = e.artClip("mci2")) e.bindMci2(*c);
             }},
            {"iner9", {}, {}},
        };
        // The close-ups named after their clip: zoomN shows mcN.
        for (int n : {2, 3, 8, 10, 12, 14, 15, 16, 17, 18, 19, 21, 22, 25, 26, 27, 28, 29, 32, 34, 36, 37, 38, 39, 40,
                      41, 42, 43})
            t.push_back({"zoom" + std::to_string(n), {"mc" + std::to_string(n)}, {}});
        for (int n : {1, 3, 4, 5, 6, 7, 8, 11})
            t.push_back({"iner" + std::to_string(n), {"mci" + std::to_string(n)}, {}});
        return t;
    }();
    return table;
}

std::string Escape1::roomOf(const std::string& closeUp) {
    if (closeUp.rfind("zoom", 0) != 0) return "";
    int n = viewNumber(closeUp);
    if (n >= 1 && n <= 10) return "main1";
    if ((n >= 11 && n <= 19) || n == 42) return "main2";
    if ((n >= 20 && n <= 23) || (n >= 25 && n <= 29)) return "main3";
    if (n == 24) return "main5";
    if ((n >= 30 && n <= 41) || n == 43 || n == 44) return "main4";
    return "";
}

std::vector<engine::LabelEntry> Escape1::closeUpLabels() {
    std::vector<engine::LabelEntry> entries;
    std::weak_ptr<Escape1> weak = self<Escape1>();
    for (auto& view : closeUps()) {
        const CloseUp* v = &view;
        bool inner = isInnerView(view.label);
        entries.push_back({view.label,
                           [weak, v] {
                               if (auto self = weak.lock()) self->showCloseUp(*v);
                           },
                           inner ? engine::ViewKind::Inner : engine::ViewKind::CloseUp, roomOf(view.label)});
    }
    return entries;
}

void Escape1::showCloseUp(const CloseUp& view) {
    if (view.steps) view.steps(*this);
    for (auto& c : view.clips) bind(c);
}

// ---- binding -----------------------------------------------------------------------------------

void Escape1::bind(const std::string& clipName) {
    for (auto& rule : clipRules())
        if (rule.clip == clipName) bind(artClip(clipName), rule);
}

void Escape1::bind(rt::MovieClip* clip, const ClipRule& rule) {
    if (!clip) return;
    clip->stop();
    std::weak_ptr<Escape1> weak = self<Escape1>();
    std::weak_ptr<rt::MovieClip> weakClip = clip->self<rt::MovieClip>();
    auto attach = [&](int frame, ClipScript s) {
        clip->addFrameScript(frame, [weak, weakClip, s = std::move(s)] {
            auto self = weak.lock();
            auto c = weakClip.lock();
            if (self && c && s) s(*self, *c);
        });
    };
    attach(1, rule.start ? rule.start : ClipScript([](Escape1&, rt::MovieClip& c) { c.stop(); }));
    for (auto& m : rule.middle) {
        // Where the art's label and the number disagree the label wins, so that going to
        // the label still runs the script (checkArt reports the fault).
        int at = m.label.empty() ? m.frame : clip->frameOfLabel(m.label);
        attach(at ? at : m.frame, [script = m.script, inputOn = m.inputOn](Escape1& e, rt::MovieClip& c) {
            c.stop();
            if (inputOn) e.enabletrue();
            script(e, c);
        });
    }
    Reward reward = rule.stop;
    attach(clip->totalFrames(), [reward](Escape1& e, rt::MovieClip& c) {
        c.stop();
        if (reward.inputOn) e.enabletrue();
        e.give(c, reward);
    });
}

void Escape1::give(rt::MovieClip& clip, const Reward& reward) {
    for (int f : reward.remove) visiblefalse(f);
    if (reward.offer) offerChild(&clip, reward.offer, reward.offerFlag);
    for (auto& f : reward.set) setFlag(f);
    if (reward.then) reward.then(*this, clip);
    if (!reward.goTo.empty()) show(reward.goTo);
}

void Escape1::offerChild(rt::MovieClip* parent, int pictureFrame, const std::string& takenFlag) {
    if (!parent) return;
    offer(parent->clip("pt" + std::to_string(pictureFrame)), pictureFrame, takenFlag);
}

void Escape1::showLast(rt::MovieClip& clip) { clip.gotoAndStop(clip.totalFrames()); }

void Escape1::mirror(const std::string& clipName, const std::string& flagName, const std::string& pickup,
                     const std::string& takenFlag) {
    auto* c = artClip(clipName);
    if (!c) return;
    c->stop();
    if (!flag(flagName)) return;
    showLast(*c);
    if (!pickup.empty() && flag(takenFlag))
        if (auto* p = c->clip(pickup)) p->setVisible(false);
}

// ---- scripts of single clips -----------------------------------------------------------------

// The door of zoom2: a stick wedged in (frame 20, the wood falls out), then the iron key.
void Escape1::startmc2(rt::MovieClip& mc2) {
    mc2.stop();
    if (flag("dwood_hit")) mc2.gotoAndStop(20);
}

void Escape1::start2mc2(rt::MovieClip& mc2) {
    offerChild(&mc2, 30, "wood2_taken");
    if (flag("key_hit2")) showLast(mc2);
}

// The door opens onto main2, once: afterwards zoom2 stays on the open door.
void Escape1::stopmc2(rt::MovieClip&) {
    if (flag("puzzlesolved30")) return;
    setFlag("puzzlesolved30");
    show("main2");
}

// The cupboard of zoom27: the key opens it onto a dial lock (frame 21, "a1").
void Escape1::startmc27(rt::MovieClip& mc27) {
    mc27.stop();
    if (flag("cupbkey_hit")) mc27.gotoAndStop("a1");
}

void Escape1::start2mc27(rt::MovieClip& mc27) { lock("mc27")(*this, mc27); }

// The panel of zoom28: the screwdriver opens it onto the step (frame 112, "a2"); the step
// moves once the 4x4 slide is solved.
void Escape1::startmc28(rt::MovieClip& mc28) {
    mc28.stop();
    if (flag("screwdriver_hit")) mc28.gotoAndStop("a2");
}

void Escape1::start2mc28(rt::MovieClip& mc28) {
    if (auto* step = mc28.clip("step")) step->stop();
    if (flag("puzzlesolved29")) showLast(mc28);
}

// The star sockets of zoom38; the symbol behind them shows once both stars are in.
void Escape1::startmc38(rt::MovieClip& mc38) {
    mc38.stop();
    if (flag("star_hit1") && flag("star_hit2")) {
        showLast(mc38);
        return;
    }
    for (auto& rule : clipRules())
        if (rule.clip.rfind("mc38.", 0) == 0) bind(mc38.clip(rule.clip.substr(5)), rule);
}

// The wheel sockets of zoom39; with all three wheels in, the colour slide (frame 13, "a2").
void Escape1::startmc39(rt::MovieClip& mc39) {
    mc39.stop();
    if (flag("wheel_hit1") && flag("wheel_hit2") && flag("wheel_hit3")) {
        mc39.gotoAndStop("a2");
        return;
    }
    for (auto& rule : clipRules())
        if (rule.clip.rfind("mc39.", 0) == 0) bind(mc39.clip(rule.clip.substr(5)), rule);
}

// The wood of iner2 in its three states: two irons hammer it open onto the iron key.
void Escape1::bindMci2(rt::MovieClip& mci2) {
    mci2.stop();
    std::weak_ptr<Escape1> weak = self<Escape1>();
    std::weak_ptr<rt::MovieClip> weakClip = mci2.self<rt::MovieClip>();
    auto at = [&](const std::string& label, std::function<void(Escape1&, rt::MovieClip&)> s) {
        for (auto& [frame, name] : mci2.labels())
            if (name == label)
                mci2.addFrameScript(frame, [weak, weakClip, s] {
                    auto self = weak.lock();
                    auto c = weakClip.lock();
                    if (self && c) s(*self, *c);
                });
    };
    at("f1", [](Escape1& e, rt::MovieClip& c) {
        c.stop();
        if (e.flag("iron_hit")) c.gotoAndStop("f2");
    });
    at("f2", [](Escape1& e, rt::MovieClip& c) {
        c.stop();
        e.enabletrue();
        if (e.flag("stone_hiti2")) c.gotoAndStop("f3");
    });
    at("f3", [](Escape1& e, rt::MovieClip& c) {
        c.stop();
        e.enabletrue();
        e.offerChild(&c, 28, "ikey_taken");
    });
}

}  // namespace levels

// The close-ups and inner views of the first level, and the scripts of every clip its views
// carry. A view holds no state of its own: each visit binds its clips, whose start scripts
// rebuild what the flags say (a finished mechanism goes straight to its last frame, whose stop
// script gives its reward again).
#include "levels/escape1/escape1.h"

#include <charconv>

namespace levels {

using namespace escape1;

namespace {

using engine::ClipRow;
using engine::ClipStep;
using engine::MiddleStep;
using engine::Opens;
using engine::Reward;
using engine::step;

// A clip a use plays: it shows its last frame once its flag is set.
ClipRow toLast(std::string clip, std::string flagName, Reward reward = {}) {
    ClipRow r;
    r.clip = std::move(clip);
    r.flag = std::move(flagName);
    r.reward = std::move(reward);
    return r;
}

// A clip that a tap plays open once (from "a1"), remembering the tap in its flag.
ClipRow clickOpen(std::string clip, std::string flagName, Reward reward) {
    ClipRow r = toLast(std::move(clip), std::move(flagName), std::move(reward));
    r.opens = Opens::ClickToOpen;
    r.tapSound = "Esc_click";
    return r;
}

// A dial lock: dials prefix1 ... prefixN to the answer; it opens from "a1" once every dial is
// right and the clue was seen, testing after every turn.
ClipRow lock(std::string clip, const std::vector<int>& answer, std::string prefix, int n, std::string clue,
             std::string sound, Reward reward) {
    ClipRow r = toLast(std::move(clip), "puzzlesolved" + std::to_string(n), std::move(reward));
    r.opens = Opens::Lock;
    r.dial.answer = answer;
    r.dial.prefix = std::move(prefix);
    if (!clue.empty()) r.dial.clues = {std::move(clue)};
    r.dial.sound = std::move(sound);
    return r;
}

// A pad of buttons n1 ... nN pressed in the order of its answer: the buttons take taps
// without a hand cursor, a sound or a change of frame; solved, the flag is set at once and
// the clip opens 300 ms later, with input off.
ClipRow pad(std::string clip, int buttons, const std::string& answer, std::vector<std::string> clues, int n,
            std::string sound, Reward reward, bool emptiedWhenArmed = false, std::vector<int> spent = {}) {
    ClipRow r = toLast(std::move(clip), "puzzlesolved" + std::to_string(n), std::move(reward));
    r.opens = Opens::Pad;
    r.pad.buttons = buttons;
    r.pad.answer = answer;
    r.pad.clues = std::move(clues);
    r.pad.emptiedWhenArmed = emptiedWhenArmed;
    r.pad.solve = {std::move(sound), false, 300, 2, "", true, std::move(spent)};
    return r;
}

// A clip with scripts of its own.
ClipRow own(std::string clip, ClipStep start, Reward reward = {}, std::vector<MiddleStep> middle = {}) {
    ClipRow r;
    r.clip = std::move(clip);
    r.start = std::move(start);
    r.reward = std::move(reward);
    r.middle = std::move(middle);
    return r;
}

// Rewards, read as the tables say them; an offered object is the clip's child "pt" + frame.
Reward offers(int frame, std::string takenFlag) { return Reward{{}, "", frame, std::move(takenFlag), {}, "", ""}; }
Reward removesThenOffers(int removed, int frame, std::string takenFlag) {
    Reward r = offers(frame, std::move(takenFlag));
    r.spentFirst = {removed};
    return r;
}
Reward sets(std::string flagName) { return Reward{{}, "", 0, "", {std::move(flagName)}, "", ""}; }
Reward goesTo(std::string view) { return Reward{{}, "", 0, "", {}, "", std::move(view)}; }

ClipRow then(ClipRow r, ClipStep after, bool inputOn = true) {
    r.afterStop = std::move(after);
    r.stopInputOn = inputOn;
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

const std::vector<ClipRow>& Escape1::clipRules() {
    static const std::vector<ClipRow> table = [] {
        std::vector<ClipRow> t = {
            // main1 and its close-ups
            then(own("mc2", step(&Escape1::startmc2), {}, {{20, "", step(&Escape1::start2mc2)}}), step(&Escape1::stopmc2)),
            own("mc3", step(&Escape1::startgameMcmc3), offers(2, "wood_taken")),
            own("mc6", step(&Escape1::startmc6), offers(5, "iron_taken6"), {{2, "", step(&Escape1::start1mc6), false}}),
            toLast("mc8", "stone_hit8", sets("clue_seen8")),
            pad("mc10", 4, mc10strsz3, {"clue_seen9", "clue_seen8"}, 10, "Esc_copen", offers(7, "stone_taken10")),
            // main2
            pad("mc12", 4, mc12strsz3, {"clue_seen11"}, 12, "Esc_dopen", offers(8, "clue_taken12"), true),
            lock("mc14", ansarrz14, "n", 14, "clue_seen14", "Esc_dopen", removesThenOffers(8, 9, "lever_taken14")),
            toLast("mc15", "lever_hit15", sets("clue_seen15")),
            lock("mc16", ansarrz16, "N", 16, "clue_seen15", "Esc_slide", offers(10, "magnet_taken")),
            toLast("mc17", "magnet_hit", offers(11, "mob_taken")),
            lock("mc18", ansarrz18, "N", 18, "clue_seeni8", "Esc_slide", removesThenOffers(11, 12, "key_taken18")),
            toLast("mc19", "brow_hit", goesTo("main3")),
            then(own("mc42", step(&Escape1::startgameMcmc42)), step(&Escape1::stopgameMcmc42)),
            then(own("girlMc", step(&Escape1::startgameMcgirlMc)), step(&Escape1::stopgameMcgirlMc), false),
            // main3
            lock("mc21", ansarrz21, "N", 21, "clue_seen20", "Esc_slide", offers(13, "clue_taken21")),
            pad("mc22", 6, mc22strsz3, {"clue_seeni4"}, 22, "Esc_copen", offers(14, "knife_taken"), false, {13}),
            lock("mc25", ansarrz25, "N", 25, "clue_seeni10", "Esc_slide", removesThenOffers(16, 17, "clue_taken25")),
            lock("mc26", ansarrz26, "N", 26, "clue_seeni6", "Esc_slide", removesThenOffers(17, 18, "key_taken26")),
            own("mc27", step(&Escape1::startmc27), offers(19, "screwdriver_taken"), {{21, "a1", step(&Escape1::start2mc27)}}),
            own("mc28", step(&Escape1::startmc28), {}, {{112, "a2", step(&Escape1::start2mc28)}}),
            own("mc29", step(&Escape1::startgameMcmc29), goesTo("main4")),
            // main4
            own("mc32", step(&Escape1::startmc32), offers(20, "wheel_taken32")),
            pad("mc34", 4, mc34strsz3, {"clue_seen33"}, 34, "Esc_copen", offers(21, "wheel_taken34")),
            lock("mc36", ansarrz36, "n", 36, "clue_seen35", "Esc_slide", offers(26, "star_taken36")),
            clickOpen("mc37", "pillow_click37", offers(22, "star_taken37")),
            own("mc38", step(&Escape1::startmc38), offers(23, "wheel_taken38")),
            toLast("mc38.st1", "star_hit1"),
            toLast("mc38.st2", "star_hit2"),
            own("mc39", step(&Escape1::startmc39), offers(24, "clue_taken39"), {{13, "a2", step(&Escape1::start_12mc39)}}),
            toLast("mc39.w1", "wheel_hit1"),
            toLast("mc39.w2", "wheel_hit2"),
            toLast("mc39.w3", "wheel_hit3"),
            lock("mc40", ansarrz40, "N", 40, "clue_seeni7", "Esc_slide", removesThenOffers(24, 25, "lever_taken40")),
            toLast("mc41", "lever_hit41", goesTo("main5")),
            then(own("mc43", step(&Escape1::startmc43)), step(&Escape1::stopmc43)),
            // inner views
            toLast("mci1", "wooden_hit", offers(27, "sling_taken")),
            // The clue of mc14 is whole once both of its halves were seen, in either order.
            then(clickOpen("mci3", "clue_clicki3", sets("clue_seeni3")),
                 [](engine::EscapeEngine& e, rt::MovieClip&) {
                     if (e.flag("clue_seen13")) e.setFlag("clue_seen14");
                 }),
            clickOpen("mci4", "clue_clicki4", sets("clue_seeni4")),
            toLast("mci5", "knife_hit", offers(29, "box_taken")),
            clickOpen("mci6", "clue_clicki6", sets("clue_seeni6")),
            clickOpen("mci7", "clue_clicki7", sets("clue_seeni7")),
            clickOpen("mci8", "clue_clicki8", sets("clue_seeni8")),
            clickOpen("mci11", "box_clicki11", offers(16, "clue_takeni11")),
        };
        // mc27's lock stands behind the cupboard door: it is armed from its middle frame.
        for (auto& r : t)
            if (r.clip == "mc27") {
                ClipRow l = lock("mc27", ansarrz27, "N", 27, "", "Esc_slide", {});
                r.flag = l.flag;
                r.dial = l.dial;
                r.opens = Opens::Lock;
            }
        return t;
    }();
    return table;
}

// ---- the views ------------------------------------------------------------------------------

namespace {

engine::ViewRow offersHere(std::string label, int frame, std::string takenFlag) {
    return {std::move(label), "", {}, {{"pt" + std::to_string(frame), frame, std::move(takenFlag)}}, {}, {}, {}};
}

engine::ViewRow setsHere(std::string label, std::string flagName) {
    return {std::move(label), "", {}, {}, {std::move(flagName)}, {}, {}};
}

engine::ViewRow steps(std::string label, engine::ViewStep s) { return {std::move(label), "", {}, {}, {}, std::move(s), {}}; }

}  // namespace

const std::vector<engine::ViewRow>& Escape1::closeUps() {
    static const std::vector<engine::ViewRow> table = [] {
        std::vector<engine::ViewRow> t = {
            offersHere("zoom1", 1, "branch_taken"),
            offersHere("zoom4", 3, "rope_taken"),
            offersHere("zoom5", 4, "rock_taken"),
            steps("zoom6", {}),
            offersHere("zoom7", 6, "stone_taken"),
            setsHere("zoom9", "clue_seen9"),
            setsHere("zoom11", "clue_seen11"),
            steps("zoom13",
                  [](engine::EscapeEngine& e) {
                      e.setFlag("clue_seen13");
                      if (e.flag("clue_seeni3")) e.setFlag("clue_seen14");
                  }),
            setsHere("zoom20", "clue_seen20"),
            offersHere("zoom23", 15, "pillow_taken"),
            setsHere("zoom24", "clue_seen24"),
            setsHere("zoom30", "clue_seen30"),
            setsHere("zoom31", "clue_seen31"),
            setsHere("zoom33", "clue_seen33"),
            steps("zoom35",
                  [](engine::EscapeEngine& e) {
                      if (auto* c = e.artClip("mc35")) c->stop();
                      e.setFlag("clue_seen35");
                  }),
            steps("zoom44", {}),
            setsHere("iner10", "clue_seeni10"),
            steps("iner2", engine::step(&Escape1::iner2Handler)),
        };
        // The close-ups named after their clip: zoomN shows mcN.
        for (int n : {2, 3, 8, 10, 12, 14, 15, 16, 17, 18, 19, 21, 22, 25, 26, 27, 28, 29, 32, 34, 36, 37, 38, 39, 40,
                      41, 42, 43})
            t.push_back({"zoom" + std::to_string(n), "", {"mc" + std::to_string(n)}, {}, {}, {}, {}});
        for (int n : {1, 3, 4, 5, 6, 7, 8, 11})
            t.push_back({"iner" + std::to_string(n), "", {"mci" + std::to_string(n)}, {}, {}, {}, {}});
        for (auto& v : t) v.back = roomOf(v.label);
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

void Escape1::start2mc27(rt::MovieClip& mc27) {
    if (flag("puzzlesolved27"))
        showLast(mc27);
    else if (auto* row = clipRow("mc27"))
        armRow(mc27, *row);
}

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
        if (rule.clip.rfind("mc38.", 0) == 0) bindRow(mc38.clip(rule.clip.substr(5)), rule);
}

// The wheel sockets of zoom39; with all three wheels in, the colour slide (frame 13, "a2").
void Escape1::startmc39(rt::MovieClip& mc39) {
    mc39.stop();
    if (flag("wheel_hit1") && flag("wheel_hit2") && flag("wheel_hit3")) {
        mc39.gotoAndStop("a2");
        return;
    }
    for (auto& rule : clipRules())
        if (rule.clip.rfind("mc39.", 0) == 0) bindRow(mc39.clip(rule.clip.substr(5)), rule);
}

// The wood of iner2 in its three states: two irons hammer it open onto the iron key.
void Escape1::iner2Handler() {
    auto* mci2 = artClip("mci2");
    if (!mci2) return;
    mci2->stop();
    bindStages(mci2, {
                         {"f1", "iron_hit", "f2", "", "", false, {}},
                         {"f2", "stone_hiti2", "f3", "", "", true, {}},
                         {"f3", "", "", "", "", true,
                          [](engine::EscapeEngine& e, rt::MovieClip& c) { e.offerChild(&c, 28, "ikey_taken"); }},
                     });
}

}  // namespace levels

// Click navigation between views by the clicked hotspot's instance name, and the opening
// and closing of inner views from the inventory bar.
#include "engine/escape_engine.h"

#include <charconv>

namespace engine {

namespace {

const char* kArrow = "Esc_arrowsnd";

// "main1" ... "main12": a room label a hotspot may carry.
bool isRoomName(const std::string& name) {
    if (name.size() < 5 || name.compare(0, 4, "main") != 0) return false;
    int n = 0;
    const char* first = name.data() + 4;
    const char* last = name.data() + name.size();
    auto [p, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && p == last && *first != '0' && n >= 1 && n <= 12;
}

}  // namespace

bool EscapeEngine::isInnerView(const std::string& label) { return label.rfind("iner", 0) == 0; }

void EscapeEngine::zoomFun(rt::MouseEvent& e) {
    if (auto* target = e.targetObject()) navigate(target->name());
}

std::vector<std::string> EscapeEngine::labelsGoneTo() {
    std::set<std::string> labels;
    for (const LabelEntry& e : labelTable()) {
        if (e.handler) labels.insert(e.label);
        if (!e.back.empty()) labels.insert(e.back);
    }
    for (const auto& [object, innerView] : examinable) labels.insert(innerView);
    for (const auto& [hotspot, label] : aliases) labels.insert(label);
    return {labels.begin(), labels.end()};
}

bool EscapeEngine::navigate(const std::string& name) {
    if (name.empty()) return false;
    auto gate = gates.find(name);
    if (gate != gates.end() && flag(gate->second.flag) != gate->second.whenSet) return false;
    // A name that leads to no label of the art does nothing, not even a sound.
    auto known = [this](const std::string& label) { return gameMc && gameMc->frameOfLabel(label) != 0; };
    if (gate != gates.end() && gate->second.silent) {
        auto a = aliases.find(name);
        const std::string& label = a != aliases.end() ? a->second : name;
        if (!known(label)) return false;
        show(label);
        return true;
    }
    auto soundThenGo = [this, &known](const std::string& label) {
        if (!known(label)) return false;
        playsound(kArrow);
        show(label);
        return true;
    };
    if (name == "downbtn") {
        if (backFrame.empty()) return false;  // no way back recorded in this view
        show(backFrame);
        playsound(kArrow);
        return true;
    }
    if (name == "closeBtn") {
        if (lastFrame.empty()) return false;  // no inner view open
        closeInnerView();
        return true;
    }
    if (name == "main" || isRoomName(name)) return soundThenGo(name);
    if (name == "bmain1") return soundThenGo("main1");
    if (name == "dmain3") return soundThenGo("main3");
    if (name == "zoom21A") return soundThenGo("zoom22");
    if (auto a = aliases.find(name); a != aliases.end()) return soundThenGo(a->second);
    if (name.find("zoom") != std::string::npos && name[0] != 'f') {
        if (!known(name)) return false;
        show(name);
        playsound(kArrow);
        return true;
    }
    return false;
}

void EscapeEngine::openInnerView(rt::MovieClip& slotClip, const std::string& innerLabel) {
    if (isInnerView(currentView())) return;
    lastFrame = currentView();
    slotClip.setVisible(false);
    lastobj = slotClip.name();
    show(innerLabel);
}

void EscapeEngine::closeInnerView() {
    std::string back = lastFrame;
    playsound(kArrow);
    endInnerView();
    playsound(kArrow);
    show(back);
}

// The examined object is back in the bar and what the view spent leaves it, whatever took
// the player out of the view: "closeBtn", a timed move, a carry or a level's script.
void EscapeEngine::endInnerView() {
    if (lastFrame.empty()) return;
    if (auto* s = strip() ? strip()->clip(lastobj) : nullptr) s->setVisible(true);
    dropSpent(spentOnClose);
    onInnerViewClosed();
    lastFrame.clear();
    lastobj.clear();
}

}  // namespace engine

// The driver lines every level's tests are written in: taking an offered object, using one
// from the bar, turning dials to an answer, pressing buttons in order, tapping a stage on.
// A path is the driver's path of a clip ("**.puz12", "game1.gameMc.mc14").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport::lines {

// A pick-up's flight into the bar and its pop-in.
inline constexpr const char* kFlight = "wait 2000\n";

// Takes an offered clip and lets it fly into the bar.
inline std::string take(const std::string& path) { return "click " + path + "\n" + kFlight; }

// Drags the bar's object N (its slot, by the picture's name "iN") onto a target.
inline std::string use(const std::string& barSlots, int object, const std::string& target, int waitMs = 400) {
    return "drag " + barSlots + "[strName=i" + std::to_string(object) + "] " + target + "\nwait " +
           std::to_string(waitMs) + "\n";
}

// Turns the dials prefix1 ... of a lock from frame 1 to the answer (frame v takes v - 1 taps).
inline std::string dials(const std::string& lock, const std::string& prefix, const std::vector<int>& answer) {
    std::string s;
    for (std::size_t k = 0; k < answer.size(); ++k)
        for (int t = 1; t < answer[k]; ++t) s += "click " + lock + "." + prefix + std::to_string(k + 1) + "\n";
    return s;
}

// Presses the buttons prefix<k> of a clip in this order.
inline std::string presses(const std::string& clip, const std::string& prefix, const std::vector<int>& buttons) {
    std::string s;
    for (int b : buttons) s += "click " + clip + "." + prefix + std::to_string(b) + "\n";
    return s;
}

// Taps a stage of a staged clip on (the clip itself, or its child).
inline std::string tapStage(const std::string& path, int waitMs = 0) {
    return "click " + path + "\n" + (waitMs ? "wait " + std::to_string(waitMs) + "\n" : "");
}

// The same steps inside a level's game screen: every path is found anywhere under the stage
// ("**."), and a step into a view checks its label on the game clip.
namespace inLevel {

inline std::string take(const std::string& path) { return lines::take("**." + path); }

// Drags the bar's object N onto a path.
inline std::string use(int object, const std::string& target, int waitMs = 400) {
    return lines::use("**.", object, "**." + target, waitMs);
}

// Into a view by its hotspot of the same name ("zoom7"), or by a hotspot leading to it.
inline std::string go(const std::string& hotspot, const std::string& view) {
    return "click **." + hotspot + "\nexpect label **.gameMc " + view + "\n";
}
inline std::string enter(const std::string& view) { return go(view, view); }
inline std::string enter(int zoom) { return enter("zoom" + std::to_string(zoom)); }
inline std::string back() { return "click **.downbtn\n"; }
// Into room N by its hotspot "main<N>".
inline std::string room(int n) { return enter("main" + std::to_string(n)); }

// Turns the dials prefix1 ... of a lock from frame 1 to the answer.
inline std::string dials(const std::string& lock, const std::string& prefix, const std::vector<int>& answer) {
    return lines::dials("**." + lock, prefix, answer);
}
// Presses the children prefix<k> of a clip in this order, waiting after each press.
inline std::string presses(const std::string& clip, const std::string& prefix, const std::vector<int>& children,
                           int waitMs = 0) {
    if (!waitMs) return lines::presses("**." + clip, prefix, children);
    std::string s;
    for (int k : children) s += lines::tapStage("**." + clip + "." + prefix + std::to_string(k), waitMs);
    return s;
}
// Taps two children prefix<a>, prefix<b> of a board for each pair (a pick and where it goes),
// waiting after each pair.
inline std::string pairs(const std::string& board, const std::string& prefix,
                         const std::vector<std::pair<int, int>>& picks, int waitMs = 0) {
    std::string s;
    for (auto [a, b] : picks)
        s += lines::tapStage("**." + board + "." + prefix + std::to_string(a)) +
             lines::tapStage("**." + board + "." + prefix + std::to_string(b), waitMs);
    return s;
}

// Presses an examinable object in the bar: its inner view shows; and closes it again.
inline std::string examine(int picture, const std::string& inner) {
    return "click **.[strName=i" + std::to_string(picture) + "]\nexpect label **.gameMc " + inner + "\n";
}
inline std::string closeView(const std::string& backTo) { return go("closeBtn", backTo); }

}  // namespace inLevel

}  // namespace testsupport::lines

// Level 1's fixed data, read by the level and by its art: object names, the answers of its
// dial locks and pads, and its views. A changed answer changes its clue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels::escape1 {

inline constexpr int kLevel = 1;
inline constexpr int kObjects = 30;

// The names shown while an object is pressed, by picture frame.
inline const std::vector<std::string_view> kObjectNames = {
    "",           "Stick",      "Stick",       "Rope",   "Stone",  "Iron",       "Stone",  "Iron",
    "Clue Paper", "Lever Part", "Magnet",      "Mobile", "Key",    "Clue Paper", "Knife",  "Pillow",
    "Clue Paper", "Clue Paper", "Key",         "ScrewDriver",      "Symbol",     "Symbol", "Star",
    "Symbol",     "Clue Paper", "Lever",       "Star",   "Sling Shot",       "Iron Key",   "Box",    "Wood",
};

// ---- dial locks: the frame each dial must show, dial 1 first -------------------------------
inline const std::vector<int> kAnswer14 = {5, 6, 8, 9};
inline const std::vector<int> kAnswer16 = {4, 3, 2, 1};
inline const std::vector<int> kAnswer18 = {7, 5, 4, 6, 3};
inline const std::vector<int> kAnswer21 = {2, 4, 3, 1};
inline const std::vector<int> kAnswer25 = {3, 1, 4, 2};
inline const std::vector<int> kAnswer26 = {4, 2, 1, 3};
inline const std::vector<int> kAnswer27 = {5, 4, 6, 8};
inline const std::vector<int> kAnswer36 = {2, 1, 4, 6};
inline const std::vector<int> kAnswer40 = {5, 4, 3, 2};

// ---- pads: the instance names of the buttons in the order to press them ----------------------
inline const std::string kPad10 = "n1n2n3n4";
inline const std::string kPad12 = "n1n1n1n1n1n2n2n2n3n3n4";
inline const std::string kPad22 = "n2n3n6n5n4n1";
inline const std::string kPad34 = "n1n2n4n2n1n3";

// ---- views -------------------------------------------------------------------------------------
inline constexpr int kRooms = 5;
inline constexpr int kCloseUps = 44;
inline const std::vector<int> kInnerViews = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

}  // namespace levels::escape1

// The answers of the first level's nine dial locks and four pads; their rows are in
// close_ups.cpp.
#include "levels/escape1/escape1.h"

namespace levels {

using namespace escape1;

// ---- constant data ---------------------------------------------------------------------------

// Dial k of a lock must show frame answer[k - 1].
const std::vector<int> Escape1::ansarrz14 = {5, 6, 8, 9};
const std::vector<int> Escape1::ansarrz16 = {4, 3, 2, 1};
const std::vector<int> Escape1::ansarrz18 = {7, 5, 4, 6, 3};
const std::vector<int> Escape1::ansarrz21 = {2, 4, 3, 1};
const std::vector<int> Escape1::ansarrz25 = {3, 1, 4, 2};
const std::vector<int> Escape1::ansarrz26 = {4, 2, 1, 3};
const std::vector<int> Escape1::ansarrz27 = {5, 4, 6, 8};
const std::vector<int> Escape1::ansarrz36 = {2, 1, 4, 6};
const std::vector<int> Escape1::ansarrz40 = {5, 4, 3, 2};

// A pad's answer: the instance names of its buttons in the order to press them.
const std::string Escape1::mc10strsz3 = "n1n2n3n4";
const std::string Escape1::mc12strsz3 = "n1n1n1n1n1n2n2n2n3n3n4";
const std::string Escape1::mc22strsz3 = "n2n3n6n5n4n1";
const std::string Escape1::mc34strsz3 = "n1n2n4n2n1n3";

}  // namespace levels

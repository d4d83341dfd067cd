// The answers of the first level's nine dial locks and four pads, by the names the level's
// scripts give them (the values are in tables.h; their rows are in close_ups.cpp).
#include "levels/escape1/escape1.h"
#include "levels/escape1/tables.h"

namespace levels {

using namespace escape1;

const std::vector<int>& Escape1::ansarrz14 = kAnswer14;
const std::vector<int>& Escape1::ansarrz16 = kAnswer16;
const std::vector<int>& Escape1::ansarrz18 = kAnswer18;
const std::vector<int>& Escape1::ansarrz21 = kAnswer21;
const std::vector<int>& Escape1::ansarrz25 = kAnswer25;
const std::vector<int>& Escape1::ansarrz26 = kAnswer26;
const std::vector<int>& Escape1::ansarrz27 = kAnswer27;
const std::vector<int>& Escape1::ansarrz36 = kAnswer36;
const std::vector<int>& Escape1::ansarrz40 = kAnswer40;

const std::string& Escape1::mc10strsz3 = kPad10;
const std::string& Escape1::mc12strsz3 = kPad12;
const std::string& Escape1::mc22strsz3 = kPad22;
const std::string& Escape1::mc34strsz3 = kPad34;

}  // namespace levels

// What the shell calls on its neighbours, which it reaches only through the display tree:
// the level selection (game clip 1, `kestrin_35`) and a running level (the `classInstance`
// of the level's art clip). The interfaces belong to the lower layers (engine/links.h,
// levelselect/links.h); the shell finds them by a cast, so it needs nothing of their code.
#pragma once

#include "engine/links.h"
#include "levelselect/links.h"

namespace shell {

using engine::RunningLevel;
using levelselect::LevelSelectionLink;
namespace fields = engine::fields;

}  // namespace shell

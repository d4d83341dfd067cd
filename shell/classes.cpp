#include "shell/classes.h"

namespace shell {
void registerGameClasses() {}
}  // namespace shell

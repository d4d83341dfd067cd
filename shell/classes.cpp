#include "shell/classes.h"

#include "levelselect/kestrin_35.h"
#include "shell/clips.h"

namespace shell {
void registerGameClasses() {
    registerShellClasses();
    levelselect::registerClasses();
}
}  // namespace shell

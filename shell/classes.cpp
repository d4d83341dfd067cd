/*
 * Fills the class registry in four calls, one per group of classes, beginning with the shell's
 * own.
 */
#include "shell/classes.h"

#include "engine/store_page_button.h"
#include "levels/registry.h"
#include "levelselect/kestrin_35.h"
#include "shell/clips.h"

namespace shell {
void registerGameClasses() {
    registerShellClasses();
    engine::registerEngineClasses();
    levels::registerLevelClasses();
    levelselect::registerClasses();
}
}  // namespace shell

#include "shell/classes.h"

#include "engine/store_page_button.h"
#include "levels/escape1/escape1.h"
#include "levels/escape2/escape2.h"
#include "levels/escape4/escape4.h"
#include "levelselect/kestrin_35.h"
#include "shell/clips.h"

namespace shell {
void registerGameClasses() {
    registerShellClasses();
    engine::registerEngineClasses();
    levels::registerEscape1();
    levels::registerEscape2();
    levels::registerEscape4();
    levelselect::registerClasses();
}
}  // namespace shell

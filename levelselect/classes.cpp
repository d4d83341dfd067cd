#include "levelselect/kestrin_35.h"
#include "levelselect/stand_in_level.h"
#include "platform/runtime/movie.h"

namespace levelselect {

void registerClasses() {
    rt::ClassRegistry::instance().add(kClassName, [] { return std::make_shared<kestrin_35>(); });
    registerLevelStandIns();
}

}  // namespace levelselect

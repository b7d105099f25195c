/*
 * Calls the registration function of each content folder in turn, startup first and debug last; a
 * new folder needs its call here.
 */
#include "content/Content.h"

namespace vallum {

void RegisterContent() {
    RegisterStartupContent();
    RegisterWorldContent();
    RegisterUnitContent();
    RegisterBattleContent();
    RegisterInterfaceContent();
    RegisterMenuContent();
    RegisterMapContent();
    RegisterEconomyContent();
    RegisterAdContent();
    RegisterTutorialContent();
    RegisterDebugContent();
}

}  // namespace vallum

#include "content/Content.h"
#include "content/units/Effects.h"
#include "content/units/Missiles.h"
#include "content/units/Soldiers.h"

namespace vallum {

void RegisterUnitContent() {
    // PENDING(MainController): RegisterSoldiers();
    // PENDING(MainController): RegisterMissiles();
    RegisterEffects();
}

}  // namespace vallum

/*
 * Gathers the registration of soldiers, missiles and their effects behind one call.
 */
#include "content/Content.h"
#include "content/units/Effects.h"
#include "content/units/Missiles.h"
#include "content/units/Soldiers.h"

namespace vallum {

void RegisterUnitContent() {
    RegisterSoldiers();
    RegisterMissiles();
    RegisterEffects();
}

}  // namespace vallum

/*
 * Fills the world by running the five registration steps in a fixed order.
 */
#include "content/world/WorldContent.h"

#include "content/Content.h"

namespace vallum {

void RegisterWorldContent() {
    RegisterLands();
    RegisterHomeCity();
    RegisterWalls();
    RegisterTowers();
    RegisterDitch();
}

}  // namespace vallum

#pragma once

namespace vallum {

/// Every template under "Soldiers/": cohorts, wall archers and generals.
void RegisterSoldiers();

}  // namespace vallum

#pragma once

#include "engine/core/List.h"

namespace vallum {

/// One of the general's technologies, which are bought with experience points.
struct GeneralTechnology {
    const char* key;    ///< in the store
    const char* group;  ///< with `index`, its member of the cloud snapshot
    int index;
    int* level;  ///< its field of the progress
    int (*levelCap)();
    int (*costPerLevel)();
};

/// The city's eight, the army's eight, then war cry, boulder shower and arrow shower.
extern const Array<GeneralTechnology, 19> kGeneralTechnologies;

}  // namespace vallum

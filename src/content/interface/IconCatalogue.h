#pragma once

#include "engine/scene/Object.h"

namespace vallum {

/// Gives a scene its `IconLoader`, with the pictures of all goods.
void AddIconCatalogue(Object& object);

}  // namespace vallum

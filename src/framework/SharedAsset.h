#pragma once

#include "engine/scene/Handle.h"

namespace vallum {

/// Data that no object carries and that several may share, held by `std::shared_ptr`.
class SharedAsset : public Entity {};

}  // namespace vallum

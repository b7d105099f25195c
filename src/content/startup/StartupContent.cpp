#include "content/Content.h"

namespace vallum {

void RegisterStartupContent() {}

}  // namespace vallum

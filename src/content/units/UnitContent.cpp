#include "content/Content.h"

namespace vallum {

void RegisterUnitContent() {}

}  // namespace vallum

#include "content/Content.h"

namespace vallum {

void RegisterDebugContent() {}

}  // namespace vallum

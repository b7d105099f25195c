#include "content/Content.h"

namespace vallum {

void RegisterInterfaceContent() {}

}  // namespace vallum

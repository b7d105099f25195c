#include "content/Content.h"

namespace vallum {

void RegisterAdContent() {}

}  // namespace vallum

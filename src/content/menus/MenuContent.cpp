#include "content/Content.h"

namespace vallum {

void RegisterMenuContent() {}

}  // namespace vallum

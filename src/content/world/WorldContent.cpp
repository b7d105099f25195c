#include "content/Content.h"

namespace vallum {

void RegisterWorldContent() {}

}  // namespace vallum

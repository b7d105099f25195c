#include "content/Content.h"

namespace vallum {

void RegisterMapContent() {}

}  // namespace vallum

#include "content/Content.h"

namespace vallum {

void RegisterEconomyContent() {}

}  // namespace vallum

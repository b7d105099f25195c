#include "content/Content.h"

namespace vallum {

void RegisterTutorialContent() {}

}  // namespace vallum

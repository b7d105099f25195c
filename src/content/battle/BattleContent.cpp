#include "content/Content.h"

namespace vallum {

void RegisterBattleContent() {}

}  // namespace vallum

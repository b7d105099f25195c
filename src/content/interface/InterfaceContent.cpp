#include "content/Content.h"
#include "content/interface/DisplayParts.h"

namespace vallum {

void RegisterInterfaceContent() {
    Display::RegisterStatsTemplates();
    Display::RegisterBanners();
}

}  // namespace vallum

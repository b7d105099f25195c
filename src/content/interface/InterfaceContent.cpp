/*
 * Runs the `Display` registrations in turn: stats templates, banners, then boost windows.
 */
#include "content/Content.h"
#include "content/interface/DisplayParts.h"

namespace vallum {

void RegisterInterfaceContent() {
    Display::RegisterStatsTemplates();
    Display::RegisterBanners();
    Display::RegisterBoostWindows();
}

}  // namespace vallum

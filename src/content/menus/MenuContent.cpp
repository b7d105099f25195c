/*
 * Gathers the registration calls of the separate menu groups behind one function, so a new group
 * needs its own line here.
 */
#include "content/Content.h"
#include "content/menus/ShellWindows.h"
#include "content/menus/UpgradeWindows.h"

namespace vallum {

void RegisterMenuContent() {
    RegisterShellWindows();
    RegisterCloudWindows();
    RegisterAnnouncements();
    RegisterUnitsTree();
    RegisterGeneralTree();
    RegisterAmmunitionWindows();
    RegisterHeroWindows();
    RegisterLevelUp();
    RegisterSorcererWindows();
}

}  // namespace vallum

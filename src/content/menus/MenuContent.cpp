#include "content/Content.h"
#include "content/menus/ShellWindows.h"

namespace vallum {

void RegisterMenuContent() {
    RegisterShellWindows();
    RegisterCloudWindows();
    RegisterAnnouncements();
}

}  // namespace vallum

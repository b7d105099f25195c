#pragma once

namespace vallum {

/// The pause window with its exit prompts, the language picker and the no-connection notice.
void RegisterShellWindows();
void RegisterCloudWindows();
/// The popups that announce something unlocked.
void RegisterAnnouncements();

}  // namespace vallum

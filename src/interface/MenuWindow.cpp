/*
 * Hands back key presses to the derived window and builds captions that the windows share.
 */
#include "interface/MenuWindow.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "interface/SfxUIController.h"

namespace vallum {

void MenuWindow::OnEnable() {
    shownInFrame_ = Time::FrameCount();
}

void MenuWindow::OnFrame() {
    // Enabled in frame 120, a window ignores a press in that frame and reacts from frame 121 on.
    if (Input::BackPressed() && Time::FrameCount() != shownInFrame_) OnBackKey();
}

void MenuWindow::PlaySound(SfxUI sound) {
    PlayInterfaceSound(sound);
}

std::string MenuWindow::LevelLine(int level) {
    return ToUpper(Translate("NORMAL/level")) + " " + ToText(level);
}

std::string MenuWindow::MaximumText() {
    return ToUpper(Translate("NORMAL/max_big"));
}

}  // namespace vallum

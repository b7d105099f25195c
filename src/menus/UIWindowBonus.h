#pragma once

#include "framework/QuarnSignal.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// The window over the unit tree that shows which kind of soldier beats which. The tree cannot be closed meanwhile.
class UIWindowBonus : public MenuWindow {
public:
    QuarnSignal onPopupClose;

    void ButtonPressCloseWindow();

    void OnCreate() override;
    void OnStart() override { PlaySound(SfxUI::WindowOpen); }
    void OnDestroy() override;

private:
    void OnBackKey() override { ButtonPressCloseWindow(); }
};

}  // namespace vallum

#pragma once

#include "framework/QuarnSignal.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// A plain announcement, which destroys itself when it is closed.
class UIWindowUnlock : public MenuWindow {
public:
    /// Dispatched as it closes, for whatever is to be announced next.
    QuarnSignal onClose;

    void CloseWindow();

    void OnCreate() override;

private:
    void OnBackKey() override { CloseWindow(); }
};

}  // namespace vallum

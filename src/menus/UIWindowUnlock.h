#pragma once

#include "interface/MenuWindow.h"

namespace vallum {

/// A plain announcement, which destroys itself when it is closed.
class UIWindowUnlock : public MenuWindow {
public:
    void CloseWindow();

    void OnCreate() override;

private:
    void OnBackKey() override { CloseWindow(); }
};

}  // namespace vallum

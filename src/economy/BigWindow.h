#pragma once

#include "interface/MenuWindow.h"

namespace vallum {

/// A window of the economy that takes the whole screen. It leaves the back key to a small window above it.
class BigWindow : public MenuWindow {
public:
    virtual void CloseStore() = 0;

protected:
    /// Gives the screen back to the display.
    void Hide();

private:
    void OnBackKey() override;
};

}  // namespace vallum

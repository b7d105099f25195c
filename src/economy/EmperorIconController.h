#pragma once

#include <memory>

#include "economy/EconomyWidgets.h"

namespace vallum {

class UIIconHandle;

/// The home screen's icon of the emperor's gifts, with a badge for the claims that wait.
class EmperorIconController : public Behaviour {
public:
    std::shared_ptr<UIIconHandle> icon;
    Handle<Object> claimsGo;
    Handle<Label> claimsText;

    void Show();
    void Hide();

private:
    void ShowClaims(int claims);
};

}  // namespace vallum

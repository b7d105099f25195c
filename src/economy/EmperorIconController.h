#pragma once

#include "economy/EconomyWidgets.h"

namespace vallum {

/// The home screen's icon of the emperor's gifts, with a badge for the claims that wait.
class EmperorIconController : public Behaviour {
public:
    Handle<Object> claimsGo;
    Handle<Label> claimsText;

    void Show();
    void Hide();

private:
    void ShowClaims(int claims);
};

}  // namespace vallum

#pragma once

#include "engine/ui/Label.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// A window that names what a new level has brought.
class WindowLevelUp : public MenuWindow {
public:
    Handle<Label> textUpgradeReceived;
    std::string textUpgradeSoldier = "+1 ROMAN SOLDIER SLOT";
    std::string textUpgradeMercenary = "+1 MERCENARY SOLDIER SLOT";
    std::string textUpgradeCohort = "+1 SOLDIER PER SQUAD";

    /// 0 to 2 for the three texts; any other leaves the text as it is.
    void InitializeWindow(int messageID);
    void ButtonClose();

    void OnCreate() override;

private:
    void OnBackKey() override { ButtonClose(); }
};

/// The banner of a new player level. With an animator beside it, it fades and removes itself after a while.
class AnimationLevelUp : public Behaviour {
public:
    void CloseAnimation();
    void DestroyMe() { Destroy(Owner()); }

    void OnStart() override;
};

}  // namespace vallum

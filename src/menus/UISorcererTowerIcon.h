#pragma once

#include "economy/BuildingIcon.h"
#include "interface/MenuWindow.h"

namespace vallum {

class SorcererTowerController;

/// The button over the sorcerer tower. It shows whether the tower is idle, busy or done, and draws the camera to a
/// finished potion.
class UISorcererTowerIcon : public BuildingIcon {
public:
    Handle<SorcererTowerController> sorcererTowerController;

    void UpdateIconStatus() override;
    void MoveCamera();
    void CameraMovedCompleted();

    void OnCreate() override;
    void OnStart() override { SetIconGlow(false); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnGlowing() override;
};

/// The announcement of the sorcerer tower. Closing it glides the camera there.
class UISorcererTowerUnlocked : public MenuWindow {
public:
    void CloseWindow();
    void MoveCamera();

    void OnStart() override;

private:
    void OnBackKey() override { CloseWindow(); }
};

}  // namespace vallum

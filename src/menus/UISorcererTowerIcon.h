#pragma once

#include "economy/BuildingIcon.h"

namespace vallum {

/// The button of the sorcerer's tower. It draws the camera to itself while a finished potion waits.
class UISorcererTowerIcon : public BuildingIcon {
public:
    void UpdateIconStatus() override;
    void MoveCamera();
    void CameraMovedCompleted();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnGlowing() override;
};

}  // namespace vallum

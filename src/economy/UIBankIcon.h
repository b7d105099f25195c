#pragma once

#include "economy/BuildingIcon.h"

namespace vallum {

/// The bank's button. When the bank is full it draws the camera to itself, once in a run.
class UIBankIcon : public BuildingIcon {
public:
    void UpdateIconStatus() override;
    void MoveCamera();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnGlowing() override;
};

}  // namespace vallum

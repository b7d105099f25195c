#pragma once

#include "engine/ui/Image.h"
#include "interface/MenuWindow.h"

namespace vallum {

class SorcererTowerController;

/// The button over the sorcerer tower. It shows whether the tower is idle, busy or done, and draws the camera to a
/// finished potion.
class UISorcererTowerIcon : public Behaviour {
public:
    Handle<Image> imageBackground, imageButtonStatus, imageButtonFill, imageIconGlow;
    /// Idle, then busy or finished.
    Array<Sprite, 2> spriteButtonStatus;
    /// Normal, then finished.
    Array<Sprite, 2> spriteButtonBackground;
    Handle<SorcererTowerController> sorcererTowerController;

    void UpdateIconStatus();
    bool iconGlow() const { return imageIconGlow->Owner().ActiveSelf(); }
    void SetIconGlow(bool on) { AnimateButtonGlow(imageIconGlow, on); }
    void AnimateButtonGlow(Image* image, bool enabled);
    void MoveCamera();
    void CameraMovedCompleted();
    void AnimationPayReward();
    void AnimationPayRewardFinished();

    void OnCreate() override;
    void OnStart() override { SetIconGlow(false); }
    void OnFrame() override;
    void OnDestroy() override;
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

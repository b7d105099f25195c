#pragma once

#include "economy/EconomyWidgets.h"

namespace vallum {

/// The button over a building of the home city that fills up with something to collect, and glows when it is full.
class BuildingIcon : public Behaviour {
public:
    Handle<Image> imageBackground, imageButtonStatus, imageButtonFill, imageIconGlow;
    /// Empty and holding something; normal and full.
    Array<Sprite, 2> spriteButtonStatus, spriteButtonBackground;

    virtual void UpdateIconStatus() = 0;
    bool iconGlow() const;
    void SetIconGlow(bool on);
    /// Lets the fill run out.
    void AnimationPayReward();
    void AnimationPayRewardFinished();

protected:
    void ShowState(bool holding, bool full, float fill);
    /// The glow has just come on.
    virtual void OnGlowing() = 0;
};

}  // namespace vallum

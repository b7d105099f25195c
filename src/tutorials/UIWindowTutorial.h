#pragma once

#include "engine/scene/Object.h"
#include "framework/QuarnSignal.h"

namespace vallum {

/// A popup of a tutorial, or a hint that is shown once. It may stop the game's time for as long as it lives.
class UIWindowTutorial : public Behaviour {
public:
    /// Whether any such popup is up.
    static inline bool WindowOpen = false;

    bool freezeGame = false;
    /// A step of a tutorial does not.
    bool closesOnBackKey = false;
    /// Dispatched by the close button, and not when the popup is taken away.
    QuarnSignal onClosePopup;

    void ButtonPressCloseWindow();
    void TryFreezeGame();
    void TryUnfreezeGame();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    static inline int shownCount_ = 0;

    float oldTimescale = 1;
    bool frozen_ = false;
    bool shown_ = false;
};

}  // namespace vallum

#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class MainController;
class SfxUIController;

/// Asks whether the player really wants to quit the game, leave the invasion or give up the wave. It hides the pause
/// window for as long as it stands.
class UIWindowExit : public Behaviour {
public:
    static inline bool IsWindowOpen = false;

    void ButtonPressNo();
    void ButtonPressYesGame();
    void ButtonPressYesBattle();
    void ButtonPressYesWave();

    void OnCreate() override;
    /// Late in the frame, so that the pause window does not take the same back key for its own.
    void OnAfterFrame() override;

private:
    Handle<MainController> mainController;
    Handle<SfxUIController> sfxUiController;
    Handle<Object> pauseMenuObject;
};

/// The notice that a service cannot be reached. Closing it leaves a window beneath it as that was.
class UINoConnection : public Behaviour {
public:
    void Close();

    void OnCreate() override;

private:
    bool overSmallWindow_ = false;
};

}  // namespace vallum

#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class QuarnEngine;

/// Every window of the cloud save, and the start-up's sign-in error window.
class UIWindowCloud : public Behaviour {
public:
    static inline bool IsWindowOpen = false;

    void OnCreate() override;

    void RetryGPGConnection();
    void LoadWithoutGPGConnection();
    void ButtonPressCloseMainMenu();

private:
    Handle<QuarnEngine> quarnEngine;
};

}  // namespace vallum

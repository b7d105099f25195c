#pragma once

#include "data/Enums.h"
#include "engine/scene/Object.h"

namespace vallum {

/// An element of the display that hangs under one of three parents, depending on the screen.
struct UISituationalComponent {
    Handle<Object> transform;
    Handle<Object> attackTransform;
    Handle<Object> defenseTransform;
    Handle<Object> defaultTransform;

    void RefreshByWorldScreen(WorldScreen worldScreen) const {
        const bool invading = worldScreen == WorldScreen::Attack || worldScreen == WorldScreen::AttackStarted;
        const Handle<Object>& atHome = worldScreen == WorldScreen::Defence ? defenseTransform : defaultTransform;
        transform->SetParent(invading ? attackTransform : atHome, false);
    }
};

}  // namespace vallum

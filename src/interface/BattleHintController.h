#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace vallum {

/// While it is switched on, points out the spawn panel to a player who lets a wave begin and sends nobody out.
class BattleHintController : public Behaviour {
public:
    static constexpr auto PATH_POPUP = "Canvas/Tutorial/CanvasTutorial_2";

    float battleHintTime = 5;

    bool battleHintEnabled() const { return _battleHintEnabled; }
    void SetBattleHintEnabled(bool enabled);
    /// A popup that waits for a cohort may only stop the time when one is ready.
    static void LimitFreeze(Object& popup);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnWaveStart() { hintTimer = 0; }
    /// Also at the end of the wave, when there is no panel left to point at.
    void OnUnitSpawn();
    void CreatePopup();

    bool _battleHintEnabled = false;
    /// Seconds since the wave began; none while it is not counting.
    std::optional<float> hintTimer;
    Handle<Object> currentPopup;
};

}  // namespace vallum

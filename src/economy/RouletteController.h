#pragma once

#include <map>
#include <memory>

#include "data/Definitions.h"
#include "data/Stored.h"
#include "economy/EconomyWidgets.h"
#include "economy/RoulettePrize.h"
#include "engine/audio/Sound.h"

namespace vallum {

class UIIconHandle;

/// The prize wheel. It keeps the timer of the free spin on server time, turns the wheel onto a prize drawn by weight,
/// pays it, and owns the side icon.
class RouletteController : public Behaviour {
public:
    enum class State { IDLE, SPINNING, STOPPING };

    // From the balance.
    static inline bool featureActive = true;
    static inline int videoRewardNeededCount = 1, rouletteSpinCost = 1;
    static inline int enableTargetLevel = 0, enableTargetExperience = 0;
    /// In the order of the wheel.
    static inline List<RoulettePrize> prizes;
    static void SetRoulettePrices(List<RoulettePrize> prizesScr, const List<RoulettePrizeData>& prizesData);

    static constexpr Stored<int> freespinCount{"RouletteFreespinCount", 1};
    static constexpr Stored<int> respinCount{"RouletteRespinCount"};
    static constexpr Stored<int> videoRewardWinWavesCounter{"RouletteVideoRewardsWinWavesCounter"};
    static constexpr Stored<int> videoRewardsToday{"RouletteVideoRewardsToday"};
    /// Seconds until the next free spin.
    static float freespinTimer();
    static void SetFreespinTimer(float seconds);
    static int rouletteFreespinTimeInSeconds();
    static std::string GetFormatedFreespinTime();

    Handle<Object> roulettePanel, rouletteWheel, roulettePointer, freespinTimerObject;
    /// The wheel's disc, and its pictures by the number of prizes.
    Handle<Image> wheelFace;
    std::map<int, Sprite> wheelFaces;
    Handle<Button> spinStopButton, closeButton;
    Handle<Label> freespinTimerText;
    Handle<Toggle> notificationToggle;
    Sound sfxRolling, tuneReward;

    bool rouletteEnabled = false;
    int freespinMaxCounter = 1;
    float rouletteSaveTime = 10;
    float rouletteItemsDistance = 10;
    /// Of the first cell from the top, in cells.
    float startAngleOffset = 0.5f;
    float turnsBeforeStop = 2;
    float turnsBeforeEnableStop = 1;
    /// Degrees a second.
    float rouletteMaxSpeed = 100;
    float pointerKnockback = 10;
    float pointerSensibility = 0.1f;
    float rouletteVolumeScale = 1;

    /// The wheel has been turning for a while.
    bool stopEnabled = false;
    int targetPrizeIndex = 0;
    /// Set from the debug console.
    bool videoRewardSpinAvailable = false;

    bool popupOpen() const;
    void CheckRouletteAvailability();
    void OpenRoulette();
    void CloseRoulette();
    void TrySpinStopRoulette();
    void SetNotificationAvailability(bool isOn);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BuildWheel();
    void InitFreespin();
    void AdvanceFreespinTimer(float seconds);
    /// Counts seconds that passed without frames.
    void CatchUp(float seconds);
    /// Earns or spends a free spin; the timer starts again either way.
    void ChangeFreespins(int change);
    void SaveFreespinTime();
    void SetNotification();
    void RefreshButtonFromState();

    float CellAngle() const;
    void SetWheelAngle(float degrees);
    void Spin();
    void BeginStopping();
    void Land();
    void Unlock();
    void MovePointer();
    void PlaySound(Sound sound, float volume) const;

    std::shared_ptr<UIIconHandle> rouletteIcon;
    RoulettePrize targetPrize;
    State rouletteState = State::IDLE;
    /// From the start of a spin until its popup closes.
    bool uiLocked = false;
    float timerRouletteSave = 0;
    double timerRemainder_ = 0;
    float wheelAngle_ = 0;
    float lastRouletteAngle = 0;
    float pointerAngle_ = 0;
    float rouletteTotalDelta = 0;
};

}  // namespace vallum

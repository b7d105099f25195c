#pragma once

#include "engine/scene/Behaviour.h"

namespace vallum {

class QuarnEngine;

/// The bank collects the colonies' gold while the game is away. It stamps the server time every few seconds, and at
/// the next start or resume adds the income of the minutes since the last stamp, up to its capacity.
class BankController : public Behaviour {
public:
    static constexpr const char* keyTimeStamp = "bankCheckTimeStamp";
    static constexpr const char* keyBankLevel = "bankCheckLevel";
    static constexpr const char* keyMoneyPerMinute = "bankCheckColoniesIncome";
    static constexpr const char* keyPendingReward = "bankCheckPendingReward";
    static constexpr const char* keyBankNotification = "bankNotification";

    /// The time away has been accounted for.
    static inline bool RewardCalculated = false;
    /// The icon has shown that.
    bool IsChecked = false;
    bool isBackFromBackground = false;
    float timeToCheckStatusFlag = 10;
    float backFromBackgroundTime = 1;

    void Initialize(QuarnEngine* engine);
    void CheckStatus();
    void ForceStatus() { CheckStatus(); }
    bool IsReady() const { return RewardCalculated; }
    /// -1 when nothing waits.
    int GetRewardAccumulated() const;
    /// The capacity; level -1 stands for the level at the last stamp.
    int GetMaxReward(int bankLevel) const;
    float GetRewardPerMinute(int bankLevel) const;
    void PayReward(bool giveExtra);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void CheckReward();
    void SaveBankStamp();
    void SetNotification();
    void ComeBackFromBackground();

    Handle<QuarnEngine> quarnEngine;
    float timeToCheckStatus = 0;
    float backFromBackgroundCounter = 0;
};

}  // namespace vallum

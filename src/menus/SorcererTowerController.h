#pragma once

#include <optional>

#include "data/Definitions.h"
#include "data/Stored.h"
#include "engine/scene/Object.h"
#include "engine/text/DateTime.h"

namespace vallum {

class QuarnEngine;

/// Keeps the one potion that the sorcerer tower is crafting. The craft runs on server time, also while the game does
/// not.
class SorcererTowerController : public Behaviour {
public:
    /// The values of `status`. `kAnnounced` is a finished craft that the tower's icon has shown since the last check.
    static constexpr int kIdle = 0, kCrafting = 1, kFinished = 2, kAnnounced = 3;
    static constexpr Stored<bool> notificationWanted{"sorcererTowerNotification"};

    int status = kIdle;

    void Initialize(QuarnEngine* engine);
    /// Refreshes `status`. True when there was a craft to judge.
    bool CheckStatus();
    /// Loads the saved craft; one that cannot be read counts as none.
    void UpdateCrafting();

    /// `potionId` is a position in the balance's potions. Without server time no craft starts.
    void Craft(int potionId);
    void SaveStamp(int potionId);
    void SetNotification();
    /// Collects the crafted potion. The caller sets `status`.
    void AddPotion();
    void AddPotion(std::string_view potionName, int amount);

    const std::optional<PotionDefinition>& CurrentPotion() const { return potionDefinition; }
    DateTime CraftedTime() const { return craftedTime; }
    /// What was left at the last check; negative once the craft is finished.
    TimeSpan TimeDifference() const { return timeDifference; }
    bool IsPotionWaiting() const { return potionDefinition && status >= kFinished; }
    /// In minutes.
    int GetPotionCraftTime() const { return potionDefinition ? potionDefinition->craftTime : 0; }
    /// The most gems that finishing early can cost.
    int GetPotionPrice() const { return GetPotionCraftTime(); }
    float GetMinutesDifference() const;

    bool CanShowFinishNowByAd() const;
    bool CanShowDuplicateByAd() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool HasServerTime() const;

    Handle<QuarnEngine> quarnEngine;
    bool isInitialized = false;
    float timeToCheckStatus = 0;
    std::optional<PotionDefinition> potionDefinition;
    DateTime craftedTime;
    TimeSpan timeDifference;
};

}  // namespace vallum

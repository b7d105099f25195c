#pragma once

#include <optional>

#include "data/Definitions.h"
#include "data/Stored.h"
#include "engine/scene/Behaviour.h"

namespace vallum {

class QuarnEngine;

/// Keeps the one potion that the sorcerer's tower is crafting. A craft runs on server time, across restarts.
class SorcererTowerController : public Behaviour {
public:
    /// `Announced` is a finished craft that the tower's icon has shown.
    enum class Status { Idle, Crafting, Finished, Announced };

    static constexpr Stored<bool> notificationWanted{"sorcererTowerNotification"};

    Status status = Status::Idle;
    float timeToCheckStatusFlag = 1;

    void Initialize(QuarnEngine* engine);
    /// Refreshes `status`; true when there was a craft to look at.
    bool CheckStatus();
    /// Loads the saved craft. One that cannot be read counts as none.
    void UpdateCrafting();
    /// `potionId` is a position in the balance's potions.
    void Craft(int potionId);
    void SaveStamp(int potionId);
    void SetNotification();
    void AddPotion(std::string_view potionName, int amount);
    /// Collects the crafted potion.
    void AddPotion();

    /// Null while idle.
    const PotionDefinition* CurrentPotion() const { return potionDefinition ? &*potionDefinition : nullptr; }
    bool IsFinished() const { return potionDefinition && status >= Status::Finished; }
    DateTime CraftedTime() const { return craftedTime; }
    /// What was left at the last check; negative once finished.
    TimeSpan TimeDifference() const { return timeDifference; }
    int GetPotionCraftTime() const { return potionDefinition.value().craftTime; }
    int GetPotionPrice() const { return GetPotionCraftTime(); }
    float GetMinutesDifference() const;
    bool CanShowFinishNowByAd() const;
    bool CanShowDuplicateByAd() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Handle<QuarnEngine> quarnEngine;
    float timeToCheckStatus = 0;
    std::optional<PotionDefinition> potionDefinition;
    DateTime craftedTime;
    TimeSpan timeDifference;
};

}  // namespace vallum

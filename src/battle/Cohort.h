#pragma once

#include "data/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace vallum {

class AudioSource;
class CohortSoldier;

/// One formation of up to eight soldiers, which are its children. It holds what they share: side, people, kind, hero
/// perk, base stats, ranges and sounds.
///
/// A spawner makes it from a template, calls `SetCohortData`, writes `stance` and `perk`, and calls `InitializeCohort`.
/// It destroys itself some time after its last soldier is gone.
class Cohort : public Behaviour {
public:
    static constexpr int kMostSoldiers = 8;

    Faction faction = Faction::Humans;
    CohortStance stance = CohortStance::Defender;
    CohortType type = CohortType::Mixed;
    CohortSubType subType = CohortSubType::None;
    /// Carried by a hero's own cohort and by his escort.
    HeroeType perk = HeroeType::None;
    bool isMounted = false;
    bool isHeroe = false;
    float moveSpeed = 0;
    float javalineReloadSpeed = 0;
    int javalinesAmount = 0;
    float javalineRange = 0;
    float precisionRadiusError = 0;
    float statsHP = 0, statsATK = 0, statsRATK = 0, statsDEF = 0;
    /// A slot reads as none once its soldier is removed.
    List<Handle<CohortSoldier>> soldiersArray = List<Handle<CohortSoldier>>(kMostSoldiers);
    float safeDistance = 0;
    float findTargetDistance = 0;
    /// Seconds between a soldier's decisions.
    float syncTime = 0.4f;
    float destroyTime = 0;
    List<Handle<Object>> elephantArchers;
    List<Sound> sfxAttackMelee, sfxAttackRanged, sfxDie, sfxHorseGallop, sfxElephant;
    /// For each slot, whether its soldier is dead, removed or has fled. Written through `SetDead`.
    List<bool> deadSoldier;
    float probSound = 0.3f;

    void SetDead(int slot, bool dead = true);
    bool IsElephant() const { return isElephant_; }
    const Handle<Object>& GateTransform() const { return gate_; }
    /// The defenders' forward limit, and the line where attackers enter the field.
    const Handle<Object>& WarfareTransform() const { return warfare_; }
    const Handle<Object>& WarfareStartTransform() const { return warfareStart_; }

    /// Romans fold `def` into their health; of any other people the first `armorAttached` soldiers wear it as armour.
    void SetCohortData(float hp, float atk, float ratk, float def, std::uint8_t armorAttached);
    /// Keeps the first `unitsAmount` soldiers and prepares them.
    void InitializeCohort(int unitsAmount);
    /// Wounds every soldier within a boulder's blast.
    void CheckRadiusCollision(const Bounds& boundsToCheck, float damage, bool isBonusSiege);
    /// One who flees still counts.
    bool IsAnySoldierAlive() const;
    /// Whether it fights for the player on the present screen.
    bool IsPlayerSide() const;
    /// Of its health bars: green for the player's side, red for the other.
    Color BarColor() const { return Color::Hex(IsPlayerSide() ? 0x74d63e : 0xec4430); }
    /// Whether it follows that hero, and is not the hero himself.
    bool Escorts(HeroeType hero) const { return perk == hero && !isHeroe; }

    void PlaySoundAttackMelee(AudioSource& audioSource) const;
    void PlaySoundAttackRanged(AudioSource& audioSource) const;
    void PlaySoundDie(AudioSource& audioSource) const;
    void PlaySoundHorseGallop(AudioSource& audioSource) const;
    void PlaySoundElephantTrump(AudioSource& audioSource) const;
    void DestroyElephantArchers();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool isElephant_ = false;
    bool allUnitsDead_ = false;
    /// How many of `deadSoldier` are set, so that a frame need not read them all.
    int deadCount_ = 0;
    Handle<Object> gate_, warfare_, warfareStart_;
};

}  // namespace vallum

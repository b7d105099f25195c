/*
 * Manages a cohort as a row of soldier slots with shared stats, from set-up to removal. `OnCreate`
 * hands the soldiers their common values, `InitializeCohort` cuts the row down to the units
 * present, and `OnStart` has them join their side. `deadSoldier` and `deadCount_` change together
 * through `SetDead`, and once the count equals the number of slots the cohort runs out its
 * `destroyTime` and goes. Soldier handles may be null, so the loops test them.
 */
#include "battle/Cohort.h"

#include <fmt/format.h>

#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "battle/BattleTags.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace vallum {
namespace {

namespace Volumes = AudioPrefsController;

constexpr float kElephantArchersOutlive = 1;

}  // namespace

void Cohort::OnCreate() {
    // Noted now because the archers' list is emptied later.
    isElephant_ = !elephantArchers.empty();
    for (CohortSoldier* soldier : soldiersArray) {
        if (!soldier) continue;
        soldier->cohortParent = this;
        soldier->moveSpeed = moveSpeed;
        soldier->javalinesAmount = javalinesAmount;
        soldier->precisionRadiusError = precisionRadiusError;
    }
    SetCohortData(statsHP, statsATK, statsRATK, statsDEF, kMostSoldiers);
    deadSoldier.assign(soldiersArray.size(), false);
    deadCount_ = 0;

    gate_ = Object::FindWithTag(BattleTag::kGate);
    warfare_ = Object::FindWithTag(BattleTag::kFieldEnd);
    warfareStart_ = Object::FindWithTag(BattleTag::kFieldStart);
}

// Overwrites the health of the cohort and its soldiers, so it has to run before
// `InitializeCohort`, or the commander's bonus is lost.
void Cohort::SetCohortData(float hp, float atk, float ratk, float def, std::uint8_t armorAttached) {
    statsHP = hp;
    statsATK = atk;
    statsRATK = ratk;
    statsDEF = def;

    int armored = 0;
    for (CohortSoldier* soldier : soldiersArray) {
        if (!soldier) continue;
        soldier->statsATK = atk;
        soldier->statsRATK = ratk;
        if (faction == Faction::Humans) {
            // Humans carry their defence as health: 100 and 20 make 120 without armour. Other
            // factions keep 100 and may get 20 as armour.
            soldier->statsHP = hp + def;
            soldier->statsARMOR = 0;
        } else {
            soldier->statsHP = hp;
            // Null slots were skipped above, so an armour count of 2 means the first two soldiers
            // who exist.
            if (armored++ < armorAttached) soldier->statsARMOR = def;
        }
    }
}

void Cohort::InitializeCohort(int unitsAmount) {
    const float commanderBonus =
        Escorts(HeroeType::RomanCommander)
            ? BattleRules::HeroBonus(ConfigPrefsController::gameBalance.heroeRomanCommanderHealth)
            : 0;
    // The bonus is a share of health and defence together: 100 health, 20 defence and a bonus of
    // 0.1 give 112.
    if (unitsAmount > 0) statsHP += commanderBonus * (statsHP + statsDEF);

    for (int slot = 0; slot < soldiersArray.Count(); ++slot) {
        CohortSoldier* soldier = soldiersArray[slot];
        // With 10 slots and 6 units, slots 6 to 9 are dead from the start, as is an empty slot
        // below 6. With 0 units the whole cohort counts as dead.
        SetDead(slot, !soldier || slot >= unitsAmount);
        if (deadSoldier[slot]) {
            if (soldier) DestroyNow(&soldier->Owner());
            continue;
        }

        soldier->unitIndex = slot;
        if (perk != HeroeType::None && !isHeroe) {
            // The effects are numbered one below the perk, so a perk of value 3 loads
            // ParticlesHero_2. Made a child of the soldier, the effect moves with him.
            Instantiate(fmt::format("NewParticles/ParticlesHero_{}", static_cast<int>(perk) - 1),
                        soldier->Position() + Vec3(0, 0.05f, 0), Euler(90, 0, 0), &soldier->Owner());
        }
        // Raised before the soldier's own set-up, which thus starts from the full health.
        soldier->statsHP += commanderBonus * (statsDEF + soldier->statsHP);
        soldier->InitializeCohort();
    }
}

void Cohort::OnStart() {
    for (CohortSoldier* soldier : soldiersArray) {
        if (soldier) soldier->JoinSide();
    }
}

void Cohort::OnFrame() {
    // The gate is looked for again as long as the handle is empty.
    if (!gate_) gate_ = Object::FindWithTag(BattleTag::kGate);

    if (allUnitsDead_) {
        destroyTime -= Time::Delta();
        if (destroyTime <= 0) Destroy(Owner());
    } else if (deadCount_ == deadSoldier.Count()) {
        // This flag lets the branch run once, so the archers' removal is scheduled a single time.
        // The countdown starts on the next frame.
        allUnitsDead_ = true;
        if (!elephantArchers.empty()) CallAfter(kElephantArchersOutlive, {this, &Cohort::DestroyElephantArchers});
    }
}

void Cohort::SetDead(int slot, bool dead) {
    // A death reported twice must not be counted twice, or the count would no longer match the
    // slots.
    if (deadSoldier[slot] == dead) return;
    deadSoldier[slot] = dead;
    deadCount_ += dead ? 1 : -1;
}

void Cohort::DestroyElephantArchers() {
    // The member is emptied before the archers are destroyed, so a second call finds nothing.
    for (Object* archer : std::exchange(elephantArchers, {})) Destroy(archer);
}

bool Cohort::IsAnySoldierAlive() const {
    // Asks for health above 0, not for the flags in `deadSoldier`.
    return std::ranges::any_of(soldiersArray, [](const auto& soldier) { return soldier && soldier->statsHP > 0; });
}

bool Cohort::IsPlayerSide() const {
    // Defenders are the player's at home and attackers are his elsewhere, which is when both sides
    // of the comparison agree.
    return (stance == CohortStance::Defender) == MainController::IsAtHome();
}

void Cohort::CheckRadiusCollision(const Bounds& boundsToCheck, float damage, bool isBonusSiege) {
    for (CohortSoldier* soldier : soldiersArray) {
        if (!soldier || !soldier->InAction() || !soldier->myColliderCapsule) continue;
        // Bounds are compared rather than exact shapes, and touching the blast at its edge costs
        // the same damage as standing in its middle.
        if (!soldier->myColliderCapsule->WorldBounds().Intersects(boundsToCheck)) continue;
        soldier->Hitted(BattleRules::AmmoDamage(damage, isBonusSiege, type == CohortType::Siege));
    }
}

void Cohort::PlaySoundAttackMelee(AudioSource& audioSource) const {
    if (type != CohortType::Siege) {
        // Here `probSound` is the chance that a blow is heard. For siege cohorts it is merely a
        // switch: above 0, the sound is asked for at each call.
        PlayBattleSound(audioSource, sfxAttackMelee, Volumes::volumeBattleMelee, probSound);
    } else if (probSound > 0) {
        PlayBattleSound(audioSource, sfxAttackMelee, Volumes::volumeBattleSiegeAttack);
    }
}

void Cohort::PlaySoundAttackRanged(AudioSource& audioSource) const {
    PlayBattleSound(audioSource, sfxAttackRanged, Volumes::volumeBattleRanged, probSound);
}

void Cohort::PlaySoundDie(AudioSource& audioSource) const {
    // Deaths, like the gallop and the trumpeting below, do not depend on `probSound`.
    PlayBattleSound(audioSource, sfxDie, Volumes::volumeBattleDie);
}

void Cohort::PlaySoundHorseGallop(AudioSource& audioSource) const {
    PlayBattleSound(audioSource, sfxHorseGallop, Volumes::volumeBattleHorseGallop);
}

void Cohort::PlaySoundElephantTrump(AudioSource& audioSource) const {
    PlayBattleSound(audioSource, sfxElephant, Volumes::volumeBattleElephantTrump);
}

}  // namespace vallum

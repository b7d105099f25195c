/*
 * Hurls a group of boulders down and clears them away after the last landing. Each boulder reports
 * to its shower through `boulderIndex`, and the shower's countdown waits until no entry of
 * `isStucked` is false.
 */
#include "battle/BouldersShower.h"

#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "battle/BattleTags.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace vallum {

void BouldersShower::OnCreate() {
    // The entries must exist before a boulder lands, since a landing writes straight to its index.
    isStucked.assign(bouldersRigidbodyArray.size(), false);
}

void BouldersShower::OnStart() {
    const float towardsEnemy = MainController::IsAtHome() ? 1 : -1;
    for (Body* boulder : bouldersRigidbodyArray) {
        // The sideways push is towards positive x at home and negative x otherwise; the downward
        // one is at least 800.
        boulder->AddForce({towardsEnemy * Random::Range(100.0f, 300.0f), -Random::Range(800.0f, 1100.0f), 0});
    }
    PlayBattleSound(*Sibling<AudioSource>(), sfxStart, AudioPrefsController::volumeBattlePowerBoulderStart);
}

void BouldersShower::OnFrame() {
    // With no boulders there is no false entry, and the countdown starts at once.
    if (isStucked.Contains(false)) return;
    timeToDestroy -= Time::Delta();
    if (timeToDestroy <= 0) Destroy(Owner());
}

void BouldersShower::PlaySfxHit() {
    // A landing that nobody could hear leaves the sound to the next one.
    if (!PlayerPrefsController::isSfx || std::exchange(playedSfxHit_, true)) return;
    PlayBattleSound(*Sibling<AudioSource>(), sfxHit, AudioPrefsController::volumeBattlePowerBoulderHit);
}

void PowerBoulderBehaviour::OnStart() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const float earned =
        balance.generalPowerBouldersDamagePerLevel * PlayerPrefsController::GeneralTechPowers_CatapultsShower;
    // Only the part earned by level is raised by the buff: base 50, earned 20 and a buff of 2 give
    // 90.
    arrowATK = balance.generalPowerBouldersDamageBase + BattleRules::SkillBonus(earned);
}

void PowerBoulderBehaviour::OnContactEnter(Collider& other) {
    constexpr float kExplosionSeconds = 2;
    if (IsStucked() || !other.Owner().HasTag(BattleTag::kFloor)) return;
    Stick();
    boulderShower->PlaySfxHit();
    // This comes before `Settle`, which would shift the blast by moving the boulder.
    CheckRadiusEffectCollision();
    boulderShower->isStucked[boulderIndex] = true;
    Destroy(Settle(), kExplosionSeconds);
    Destroy(particlesToDestroy);
}

void PowerBoulderBehaviour::CheckRadiusEffectCollision() const {
    // The shower is the player's on either side of the wall, so the enemy list serves both cases.
    // `true` gives siege cohorts the big ammunition bonus, while others take the plain damage.
    Blast(Armies().cohortsEnemyArray, true);
}

}  // namespace vallum

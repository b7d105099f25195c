#pragma once

#include "data/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"

namespace vallum {

class Animator;
class CohortSoldier;

enum class WallArcherAction { Idle, Attack };

/// An archer on a wall or on an elephant's back. He reloads, picks the nearest enemy in range and draws; the event of
/// his animation looses the arrow.
class WallArcher : public Behaviour {
public:
    bool isSiegeArcher = false;
    Faction faction = Faction::Humans;
    float archerATK = 0;
    float timeArrowPerMeter = 0;
    float precisionRadiusError = 0;
    /// Seconds between shots.
    float rateOfFire = 0;
    float maxRange = 14;
    Handle<CohortSoldier> targetScript;
    Template prefabArrow;
    WallArcherAction actualAction = WallArcherAction::Idle;
    /// Seconds between searches while he has no target.
    float timeToCheckSituationFlag = 0.5f;
    Handle<Animator> myAnimator;
    /// The bow.
    Handle<Object> rangedPositionTransform;
    List<Sound> sfxShoot;
    float probSound = 0.8f;

    void SetAction(WallArcherAction action);
    void FindTarget();
    void SpawnArrow();
    void PlaySoundShoot() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    float ArrowDamage() const;

    float rateOfFireCounter_ = 0;
    float timeToCheckSituationCounter_ = 0;
};

/// Passes the event of the animator on its object to the archer.
class WallArcherArrowSpawn : public Behaviour {
public:
    Handle<WallArcher> wallArcherScript;

    void SpawnArrow() { wallArcherScript->SpawnArrow(); }

    void OnCreate() override;
};

}  // namespace vallum

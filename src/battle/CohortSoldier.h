#pragma once

#include "data/Enums.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace vallum {

struct AnimationGraph;
class Animator;
class AudioSource;
class Body;
class BoxCollider;
class CapsuleCollider;
class Cohort;
class GateController;
class MainController;
class SpriteRenderer;

/// One soldier, rider, ram or elephant. A few times a second he decides what to do, and walks by his body's velocity
/// in between; touching an enemy or the gate starts a fight, and the events of his animation deal the blows.
///
/// His conduct is in CohortSoldier.cpp, damage and death in CohortSoldierCombat.cpp, his bars in CohortSoldierBars.cpp.
class CohortSoldier : public Behaviour {
public:
    /// The scale of a health bar's front at full health.
    static inline const Vec3 kFullBar{0.47f, 0.3f, 1};

    Template prefabJavaline;
    int unitIndex = 0;
    float statsHP = 0, statsATK = 0, statsRATK = 0, statsARMOR = 0;
    float moveSpeed = 0;
    int javalinesAmount = 0;
    float precisionRadiusError = 0;
    float javalineReloadCounter = 0;
    Handle<CohortSoldier> targetScript;
    Handle<GateController> gateScript;
    CohortSoldierStatus status = CohortSoldierStatus::Idle;
    Handle<Cohort> cohortParent;

    Handle<Animator> myAnimator, horseAnimator;
    Handle<CapsuleCollider> myColliderCapsule;
    /// What missiles hit; each lies on an object with a `CohortSoldierArrowReceiver`.
    Handle<BoxCollider> arrowReceiverColider;
    List<Handle<BoxCollider>> extraArrowReceiverColider;
    Handle<Object> rangedPositionTransform;
    /// The horses that a rider may get, a gait and a coat for each.
    List<std::shared_ptr<const AnimationGraph>> animatorHorseRandom;
    List<Sprite> spriteHorseRandom;

    Handle<Object> transformMainHealth, transformHealth;
    Handle<SpriteRenderer> rendererHealthBack;
    Handle<Object> transformArmorMask, objectArmor, transformMainBarArmor;

    /// Neither dead nor fleeing.
    bool InAction() const { return status != CohortSoldierStatus::Dead && status != CohortSoldierStatus::Flee; }
    Vec3 Position() const { return Owner().Position(); }

    void InitializeCohort();
    /// Tags him and his hit boxes for his cohort's side; from then on others find him.
    void JoinSide();

    // Conduct.
    void UpdateSituation(CohortSoldierStatus newStatus);
    void CheckSituation();
    void SearchEnemies();
    void CheckObstaclesFront(Vec3 directionGo);
    void SetMeeleeAttack(Object& targetObject);
    void SetGateAttack(Object& gateObject);

    // Damage and death.
    /// Every wound comes through here. `targetMelee` is who struck it, if anyone.
    void Hitted(float damage, bool isMelee = false, Object* targetMelee = nullptr);
    void ShootJavaline();
    void HitEnemyMeelee();
    void KilledSoldier();
    void TryFlee(float chanceFlee);
    void Surrender();
    float CalculateKillReward() const;
    float CalculateKillExp() const;
    void DropGems() const;

    // Bars.
    void ShowHealthDamage();
    void FinishedShowingHealthDamage();
    void ShowArmorDamage();
    void FinishedShowingArmorDamage();
    /// Keeps the bars turned to the camera, whichever way he faces.
    void RotationDamage();

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    void OnDestroy() override;

private:
    bool IsAttacker() const;
    void DecideAgainstTarget();
    void DecideAlone();
    void Face(bool towardsHigherX);
    void Animate(std::string_view own, std::string_view horse);
    void Halt();
    void Walk(Vec3 direction);
    bool IsBlocked(Vec3 from, Vec3 direction) const;
    bool IsBehindElephant() const;

    void Flash();
    float JavelinDamage();
    float MeleeDamage() const;
    void PayReward() const;
    void RemoveBody();

    void InitializeBars();

    Handle<MainController> mainController_;
    Handle<AudioSource> audioSource_;
    Handle<SpriteRenderer> renderer_, horseRenderer_, rendererHealth_;
    Handle<Body> body_;
    Handle<BoxCollider> colliderBox_;
    float fullArmor_ = 0;
    float checkSituationTimeCounter_ = 0;
    bool siegeAlreadyAdvancing_ = false;
    bool obstacleFront_ = false, obstacleLeft_ = false, obstacleRight_ = false;
};

/// Passes the events of the animator on its object to the soldier.
class CohortSoldierAnimationActions : public Behaviour {
public:
    Handle<CohortSoldier> cohortSoldierScript;

    void SpawnJavaline() { cohortSoldierScript->ShootJavaline(); }
    void HitEnemyMeelee() { cohortSoldierScript->HitEnemyMeelee(); }

    void OnCreate() override;
};

/// Marks a hit box, and passes what strikes it to the soldier.
class CohortSoldierArrowReceiver : public Behaviour {
public:
    Handle<CohortSoldier> soldierScript;

    void Hitted(float damage) { soldierScript->Hitted(damage); }
};

}  // namespace vallum

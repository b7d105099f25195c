/*
 * Deals with wounds, blows, throws, death and flight. Animation events call HitEnemyMeelee or
 * ShootJavaline, which work out the damage and pass it to the enemy, the gate or a new missile.
 * Hitted takes it off armour and health and may end in KilledSoldier; TryFlee may end in
 * Surrender. Both ends set the status first, then pay the reward and strip the body, and since
 * Hitted and TryFlee ignore anyone out of action, neither pays him out a second time.
 */
#include "battle/ArrowBehaviour.h"
#include "battle/BattleRules.h"
#include "battle/BattleTags.h"
#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/DropItemBehaviour.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

using Status = CohortSoldierStatus;
namespace Config = ConfigPrefsController;
namespace Player = PlayerPrefsController;

constexpr float kFlashSeconds = 0.15f;
/// Both are light, since a tint darkens the ink and the colours of a figure alike.
constexpr Color kFlashColor{1, 0.5f, 0.42f};
constexpr Color kDeadColor{0.84f, 0.84f, 0.88f};
constexpr int kUnderTheLiving = -1;
/// A javelin is thrown at the ground this far behind its mark, so that it passes through at the height of the chest.
constexpr float kOverthrow = 5;
// Flight time grows with distance: a throw over 20 units takes 2 seconds.
constexpr float kJavelinSecondsPerUnit = 0.1f;
constexpr float kCriticalHitSeconds = 2;

// Grows in a straight line with the level: a base of 0.2 and 0.05 per level give 0.35 at level 3.
float WarCryBonus() {
    const GameBalance& balance = Config::gameBalance;
    return balance.generalPowerWarCryDamageBase +
           balance.generalPowerWarCryDamagePerLevel * Player::GeneralTechPowers_WarCry;
}

/// A wave's reward is shared among its soldiers. There has been none when a session begins with an invasion.
int SoldiersOfWave() {
    return std::max(WaveController::amountSoldiers, 1);
}

}  // namespace

void CohortSoldier::Hitted(float damage, bool isMelee, Object* targetMelee) {
    if (!InAction()) return;
    const bool siege = cohortParent->type == CohortType::Siege;
    if (!siege) Flash();

    // Even the weakest blow counts as 1, so repeated hits always wear a soldier down.
    damage = std::max(1.0f, damage);
    // Remembered before the armour is reduced, so that the blow which breaks it still shows its
    // bar.
    const bool armorHit = statsARMOR > 0;
    if (!armorHit) {
        statsHP -= damage;
    } else if (Player::GetBoostValue(BoostType::SHIELD) >= 1) {
        // With this boost a single hit takes all the armour, but nothing of it carries over to
        // health.
        statsARMOR = 0;
    } else {
        // What the armour cannot absorb goes on to health: 30 damage against 20 armour costs 10
        // health and leaves no armour. Health has to be worked out first, while the armour is
        // still whole.
        statsHP -= std::max(damage - statsARMOR, 0.0f);
        statsARMOR = std::max(statsARMOR - damage, 0.0f);
    }
    if (statsHP <= 0) {
        cohortParent->PlaySoundDie(*audioSource_);
        KilledSoldier();
    }

    // A man at the gate turns on whoever strikes him by hand. If the blow killed him, his status
    // is already Dead and this is skipped.
    if (status == Status::AttackingGate && !siege && isMelee && targetMelee) SetMeeleeAttack(*targetMelee);
    if (armorHit && objectArmor) ShowArmorDamage();
    if (transformHealth) {
        RotationDamage();
        ShowHealthDamage();
    }
}

void CohortSoldier::Flash() {
    if (!renderer_) return;
    Tweens::Cancel(renderer_->Owner());
    // Starting from white keeps a second hit during a flash from taking the half-tinted colour as
    // the one to return to.
    renderer_->color = Color::White();
    // The tween takes its starting colour later in the frame, so a mortal blow fades back to the grey of the dead.
    Tweens::Tint(*renderer_, kFlashColor, kFlashSeconds).PingPong(1).With(Ease::InOutSine).Unscaled();
}

// Runs when the animation lets go. If the target's object has vanished since the throw began,
// nothing is thrown or used up, and he goes back to Idle to decide afresh.
void CohortSoldier::ShootJavaline() {
    if (!InAction()) return;
    const Cohort& cohort = *cohortParent;
    const bool atGate = status == Status::ShootingGate;
    if (targetScript || atGate) {
        if (cohort.type != CohortType::Ranged) --javalinesAmount;
        javalineReloadCounter = cohort.javalineReloadSpeed;

        const Vec3 hand = rangedPositionTransform->Position();
        const Vec3 mark = atGate ? cohort.GateTransform()->Position() : targetScript->Position();
        const Vec2 error = Random::InsideUnitCircle() * precisionRadiusError;
        const Vec3 beyond = mark + Normalized(mark - hand) * kOverthrow;
        // The scatter is a disc on the ground, so the error's y is added to z and the height is 0.
        const Vec3 landing{beyond.x + error.x, 0, beyond.z + error.y};
        const Vec3 start = hand + ArrowBehaviour::kReleaseOffset;

        const std::string_view tag = atGate         ? BattleTag::kGateJavelin
                                     : IsAttacker() ? BattleTag::kAttackerJavelin
                                                    : BattleTag::kDefenderJavelin;
        // The middle of the path keeps the height of the hand, so the missile flies level at first
        // and falls in the second half.
        const Vec3 middle{(hand.x + landing.x) / 2, hand.y, (hand.z + landing.z) / 2};
        ArrowBehaviour::Create(prefabJavaline, start, mark - hand, tag)
            .SetTarget(middle, landing, kJavelinSecondsPerUnit * Distance(start, landing), JavelinDamage(), nullptr);
        cohort.PlaySoundAttackRanged(*audioSource_);
    }
    UpdateSituation(Status::Idle);
}

float CohortSoldier::JavelinDamage() {
    const GameBalance& balance = Config::gameBalance;
    const Cohort& cohort = *cohortParent;
    float bonus = 0;
    // The target is missing when he shoots at the gate, so it is tested before its cohort is read.
    if (targetScript && cohort.subType == CohortSubType::Javaline &&
        targetScript->cohortParent->subType == CohortSubType::Spear) {
        bonus = statsRATK * balance.bonusDamageJavalineVsSpear;
    }

    if (cohort.faction == Faction::Humans) {
        if (UpgradesController::isExtraDamageActive)
            bonus += (bonus + statsRATK) * UpgradesController::extraDamageAmount;
        if (Config::IsBoostActivated(BoostType::DAMAGE)) bonus *= BattleRules::BoostModifier(BoostType::DAMAGE);
        if (UpgradesController::isWarcryActive) bonus += (bonus + statsRATK) * BattleRules::SkillBonus(WarCryBonus());
    }

    if (cohort.perk == HeroeType::Gladiator && Random::Value() < balance.heroeGladiatorCriticalHitChance) {
        Destroy(Instantiate("NewParticles/CriticalHit", Position() + kUp * 1.5f, Euler(-90, 0, 0), &Owner()),
                kCriticalHitSeconds);
        // Comes last, so a critical hit multiplies the bonuses gathered above as well.
        bonus += BattleRules::HeroBonus(balance.heroeGladiatorCriticalHitDamage) * (bonus + statsRATK);
    }
    return statsRATK + bonus;
}

void CohortSoldier::HitEnemyMeelee() {
    if (!InAction() || (!targetScript && !gateScript)) return;
    // Worked out before the blow, while the target is still known to be there, since the bonus
    // depends on its cohort.
    const float damage = MeleeDamage();
    if (targetScript) {
        if (cohortParent->perk == HeroeType::BarbarianCommander) {
            // Fear is tried before the wound. If the enemy flees, the Hitted that follows returns
            // at once and he leaves unhurt.
            targetScript->TryFlee(BattleRules::HeroBonus(Config::gameBalance.heroeBarbarianCommanderFear));
        }
        targetScript->Hitted(damage, true, &Owner());
    } else {
        gateScript->Hitted(damage);
    }
    cohortParent->PlaySoundAttackMelee(*audioSource_);
}

float CohortSoldier::MeleeDamage() const {
    const GameBalance& balance = Config::gameBalance;
    const Cohort& cohort = *cohortParent;
    float bonus = 0;
    // The commander himself gets no bonus from his own perk; his escort does.
    if (cohort.Escorts(HeroeType::RomanCommander)) {
        bonus = statsATK * BattleRules::HeroBonus(balance.heroeRomanCommanderAttack);
    }
    if (targetScript) {
        const CohortSubType enemy = targetScript->cohortParent->subType;
        // Both pairings work one way: a spear gains against riders, but riders gain nothing
        // against spears.
        if (cohort.subType == CohortSubType::Spear && enemy == CohortSubType::Mounted) {
            bonus += statsATK * balance.bonusDamageSpearVsMounted;
        } else if (cohort.subType == CohortSubType::Mounted && enemy == CohortSubType::Javaline) {
            bonus += statsATK * balance.bonusDamageMountedVsJavaline;
        }
    }

    if (cohort.faction == Faction::Humans) {
        if (UpgradesController::isExtraDamageActive)
            bonus += (bonus + statsATK) * UpgradesController::extraDamageAmount;
        if (Config::IsBoostActivated(BoostType::DAMAGE)) {
            bonus += statsATK + BattleRules::BoostModifier(BoostType::DAMAGE);
        }
        if (UpgradesController::isWarcryActive) bonus += (bonus + statsATK) * WarCryBonus();
    }
    return bonus + statsATK;
}

void CohortSoldier::KilledSoldier() {
    Cohort& cohort = *cohortParent;
    if (cohort.type != CohortType::Siege) {
        for (SpriteRenderer* renderer : {renderer_.Get(), horseRenderer_.Get()}) {
            if (!renderer) continue;
            renderer->color = kDeadColor;
            renderer->sortingOrder = kUnderTheLiving;
        }
    }
    // Has to come before RemoveBody, as it stops the physics body that is destroyed there.
    UpdateSituation(Status::Dead);
    cohort.SetDead(unitIndex);

    // His escort carries the same perk, so `isHeroe` is needed: the extra money ends with the
    // hero, not with one of his men.
    if (cohort.perk == HeroeType::Arcani && cohort.isHeroe) UpgradesController::isExtraMoneyActive = false;
    if (IsAttacker() && MainController::IsAtHome()) DropGems();
    PayReward();
    RemoveBody();
}

// Heroes and siege units stand fast. A chance of 0 never makes anyone flee, since the comparison
// is strict.
void CohortSoldier::TryFlee(float chanceFlee) {
    if (!InAction() || cohortParent->isHeroe || cohortParent->type == CohortType::Siege) return;
    if (chanceFlee > Random::Value()) Surrender();
}

// Pays like a kill, but the cohort is not told yet: OnFrame calls SetDead once he has run out of
// sight.
void CohortSoldier::Surrender() {
    UpdateSituation(Status::Flee);
    PayReward();
    RemoveBody();
}

void CohortSoldier::PayReward() const {
    if (cohortParent->IsPlayerSide()) return;
    mainController_->KilledEnemy(CalculateKillReward(), MainController::IsAtHome() ? CalculateKillExp() : 0);
}

// Takes him off the roster and out of physics at once, so nothing finds or touches him any more.
// The figure itself stays, to lie there or to run away.
void CohortSoldier::RemoveBody() {
    Roster::Leave(*this);
    DestroyNow(colliderBox_);
    DestroyNow(myColliderCapsule);
    DestroyNow(body_);
    for (BoxCollider* hitBox : extraArrowReceiverColider) DestroyNow(hitBox);
    if (arrowReceiverColider) DestroyNow(&arrowReceiverColider->Owner());
}

float CohortSoldier::CalculateKillReward() const {
    const GameBalance& balance = Config::gameBalance;
    float gold = Config::GetUnitsBarbarianIncomeMoney(Player::playerWave(), SoldiersOfWave());
    // The shares compound: 10 gold at 0.1 per level and level 3 becomes 13, and an extra share of
    // 0.5 raises that to 19.5.
    gold += gold * balance.generalBaseIncomeKillPerLevel * Player::GeneralTechBase_IncomeKill;
    if (UpgradesController::isExtraMoneyActive) gold += gold * balance.heroeArcaniExtraMoney;
    return gold;
}

float CohortSoldier::CalculateKillExp() const {
    const float experience = Config::GetUnitsBarbarianIncomeExp(Player::playerWave(), SoldiersOfWave());
    return experience +
           experience * Config::gameBalance.generalBaseExperienceKillPerLevel * Player::GeneralTechBase_ExperienceKill;
}

void CohortSoldier::DropGems() const {
    if (cohortParent->faction == Faction::Humans) return;
    // Gems are dropped only if the injector supplies a dropper; otherwise the death goes on
    // without them.
    if (const auto loot = Inject<DropItemBehaviour>()) loot->DropGems(Position());
}

}  // namespace vallum

/*
 * Times the shower as a whole and moves its arrows one by one. An arrow that lands is handed from
 * the shower to whatever it touched, so the end of the shower no longer takes it along.
 */
#include "battle/ArrowsShower.h"

#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "battle/BattleTags.h"
#include "battle/MainController.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace vallum {

void ArrowsShower::OnFrame() {
    timeToDestroy -= Time::Delta();
    if (timeToDestroy <= 0) Destroy(Owner());
}

void PowerArrowBehaviour::OnStart() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    // The buff scales the earned part but not the base: base 10, 2 per level, level 5 and a buff
    // of 1.5 give 10 + 15 = 25.
    const float earned =
        balance.generalPowerArrowsDamagePerLevel * PlayerPrefsController::GeneralTechPowers_ArchersShower;
    arrowATK = balance.generalPowerArrowsDamageBase + BattleRules::SkillBonus(earned);
}

void PowerArrowBehaviour::OnFrame() {
    if (IsStucked()) return Linger();
    Owner().SetPosition(Owner().Position() + Owner().Up() * (speedMove * Time::Delta()));
}

void PowerArrowBehaviour::OnContactEnter(Collider& other) {
    Object& touched = other.Owner();
    const WorldScreen screen = MainController::worldScreen;
    // The player's enemies are the attackers in defence and the defenders in an attack. On another
    // screen only the ground stops the arrow.
    const bool enemy = (screen == WorldScreen::Defence && touched.HasTag(BattleTag::kAttackerHitBox)) ||
                       (screen == WorldScreen::AttackStarted && touched.HasTag(BattleTag::kDefenderHitBox));
    if (IsStucked() || (!enemy && !touched.HasTag(BattleTag::kFloor))) return;

    PlayBattleSound(*Sibling<AudioSource>(), sfxHitSomething, AudioPrefsController::volumeBattlePowerArrowHit);
    Stick();
    Owner().SetParent(&touched);
    if (enemy) Strike(touched, arrowATK);
}

}  // namespace vallum

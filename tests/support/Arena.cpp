/*
 * Builds a small battlefield for tests and puts cohorts on it. `SetUp` registers the templates,
 * then creates the tagged markers, the controllers and the gate. `Spawn` enters each cohort in the
 * field's friend or enemy list, which `Clear` later empties, and `RunUntil` moves time on.
 */
#include "support/Arena.h"

#include "battle/BattleTags.h"
#include "content/Content.h"
#include "content/units/Ground.h"
#include "content/units/Mechanisms.h"
#include "content/world/Battlefield.h"

namespace vallum {

void Arena::SetUp() {
    RegisterUnitContent();
    Template::Register("Walls/BrokenDoorLvl1",
                       [](Object& door) { AddBrokenDoor(door, {&door.AddChild("plank", kUp)}); });
    AddBattleGround();
    PlayerPrefsController::playerExpLevels.clear();
    MainController::worldScreen = WorldScreen::Defence;

    Object& root = Object::Create("arena");
    root.AddChild("start", Battlefield::kStart).SetTag(BattleTag::kFieldStart);
    root.AddChild("end", Battlefield::kEnd).SetTag(BattleTag::kFieldEnd);
    root.SetTag(BattleTag::kController);
    battle = root.Add<MainController>();
    battle->SetEnabled(false);
    battle->gateLife = battle->gateLifeActual = 1000;
    field = root.Add<UpgradesController>();
    field->SetEnabled(false);
    gate = AddGate(root.AddChild("gate", Battlefield::kGate), 1);
}

void Arena::TearDown() {
    // Comparing with an empty list makes a failure print the lines themselves. Whatever was logged
    // during the test fails it.
    EXPECT_EQ(log_.lines, std::vector<std::string>());
}

Cohort& Arena::Spawn(const Troops& troops) {
    const Quat facing = Euler(0, troops.stance == CohortStance::Attacker ? 180 : 0, 0);
    Cohort& cohort = *Instantiate("Soldiers/" + troops.path, troops.position, facing)->Get<Cohort>();
    cohort.SetCohortData(troops.hp, troops.attack, troops.attack, troops.defence, 0);
    cohort.stance = troops.stance;
    // A hero keeps the perk of its own template.
    if (!cohort.isHeroe) cohort.perk = troops.escortOf;
    cohort.InitializeCohort(troops.soldiers);
    (cohort.IsPlayerSide() ? field->cohortsFriendArray : field->cohortsEnemyArray).push_back(cohort);
    return cohort;
}

CohortSoldier& Arena::Dummy(const Troops& troops) {
    // Needs at least one soldier in `troops`.
    CohortSoldier& soldier = *Spawn(troops).soldiersArray[0];
    soldier.Owner().SetPosition(troops.position);
    soldier.SetEnabled(false);
    return soldier;
}

void Arena::Clear() {
    for (auto* cohorts : {&field->cohortsFriendArray, &field->cohortsEnemyArray}) {
        // The list is emptied before the cohorts are destroyed, so the loop walks a copy that
        // nothing else can change. Handles may be null by then.
        for (Cohort* cohort : std::exchange(*cohorts, {})) {
            if (cohort) DestroyNow(&cohort->Owner());
        }
    }
}

bool Arena::RunUntil(const std::function<bool()>& condition, float seconds) {
    constexpr float kFrame = 1 / 30.0f;
    for (; seconds > 0 && !condition(); seconds -= kFrame) Loop::Frame(kFrame);
    // Asked once more, as the last frame may have fulfilled it.
    return condition();
}

}  // namespace vallum

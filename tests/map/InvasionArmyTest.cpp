/*
 * Plays the same invasion twice, first with a potion and then without, and compares the health of
 * the cohorts row by row. HealthOfRows sets up the army and the enemy city, loads the battle,
 * starts the wave and polls the field until the game leaves that scene. The results are paired by
 * order of arrival.
 */
#include <gtest/gtest.h>

#include "battle/Cohort.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveRoman.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/Loop.h"
#include "engine/scene/Scenes.h"
#include "framework/QuarnInjector.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

/// Marches on a strong city with swordsmen in each row. Returns the health of each cohort as it arrives.
List<float> HealthOfRows(const std::string& potion) {
    auto& army = Object::Create("WaveRoman").Add<WaveRoman>();
    // Stepping by a whole row fills the first column of each row, so every row sends one cohort.
    for (int slot = 0; slot < WaveRoman::kSlots; slot += WaveRoman::kColumns) {
        army.unitTypeSelected[slot] = ArmyType::Soldier;
        army.unitIndexSelected[slot] = static_cast<int>(UnitType::Sword);
    }
    EnemyPrefsController::SetLevel(30, Faction::Goblins, 90, CityCharacter::None, 0, CityTerrain::Goblins);
    MainController::worldScreen = WorldScreen::Attack;
    Scenes::Load("MainScene");
    Loop::RunFor(1);
    // The potion is set after the scene has loaded and before the wave starts.
    ConfigPrefsController::activatedPotions[0] = potion;
    Inject<MainController>()->StartWave(false);

    List<float> health;
    List<Handle<Cohort>> seen;
    while (Scenes::Current() == "MainScene") {
        Loop::RunFor(0.2f);
        const Handle<UpgradesController> field = Inject<UpgradesController>();
        // Once the field is gone, the loop walks the cohorts already seen. Each of those is
        // skipped, so the list does not grow while it is being read.
        for (const Handle<Cohort>& cohort : field ? field->cohortsFriendArray : seen) {
            if (!cohort || seen.Contains(cohort)) continue;
            seen.push_back(cohort);
            health.push_back(cohort->statsHP);
        }
    }
    // The army outlives the change of scene, so it is removed by hand before the next run creates
    // its own.
    DestroyNow(Object::Find("WaveRoman"));
    return health;
}

using InvasionArmy = WholeGame;

TEST_F(InvasionArmy, APotionStrengthensAllThreeRows) {
    StartFrom("fresh");
    PlayerPrefsController::AddPotion("hp", 1);

    const List<float> strong = HealthOfRows("hp"), plain = HealthOfRows("");
    ASSERT_EQ(strong.Count(), 3);
    ASSERT_EQ(plain.Count(), 3);
    // A modifier of 0.25 would give a factor of 1.25, so 200 health would become 250.
    const float factor = 1 + ConfigPrefsController::GetPotionDefinition("hp")->modifier;
    for (int row = 0; row < 3; ++row) EXPECT_NEAR(strong[row], plain[row] * factor, 0.01f) << row;
}

}  // namespace
}  // namespace vallum

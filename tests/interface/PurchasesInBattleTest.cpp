/*
 * Buys a unit level, an ammunition level and a hero level by tapping through the windows, starts
 * the next wave, and compares the number on the window with the one carried in battle. Figure
 * reads a label as a number and Friends gives the player's cohorts. The figures have to be read
 * while their window is still open.
 */
#include "battle/ArrowVoltBehaviour.h"
#include "battle/Cohort.h"
#include "battle/UpgradesController.h"
#include "engine/text/Format.h"
#include "engine/ui/Inspector.h"
#include "framework/QuarnInjector.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

/// What a window promised for a purchase is what fights in the very next wave.
class PurchasesInBattle : public WholeGame {
protected:
    void SetUp() override { StartFrom("middle"); }

    // Thousands separators are removed before parsing, so "1,250" gives 1250. The result is
    // dereferenced unchecked, so the label must hold nothing but a number.
    static double Figure(const std::string& label) { return *TryParseDouble(Replace(Text(label), ",", "")); }
    static const List<Handle<Cohort>>& Friends() { return Inject<UpgradesController>()->cohortsFriendArray; }
};

TEST_F(PurchasesInBattle, AUnitLevelStrengthensTheCohortsThatAreSentOut) {
    Tap("unitsButton");
    Tap("buttonUnitMelee3");
    const double before = Figure("healthStat");
    Tap("buttonUpgrade");
    // Read again after the purchase, because these labels show the current level. The two other
    // tests read a separate label for the next level before they buy.
    const double health = Figure("healthStat"), attack = Figure("attackStat");
    EXPECT_GT(health, before);

    for (const char* button : {"buttonClose", "nextWaveButton"}) Tap(button);
    RunUntil([] { return Inspector::TapPoint("buttonDefenceUnits0").has_value(); });
    Tap("buttonDefenceUnits0");
    // The cohort just sent out is expected at the end of the list.
    const Cohort& cohort = *Friends().back();
    EXPECT_NEAR(cohort.statsHP, health, 1);
    EXPECT_NEAR(cohort.statsATK, attack, 1);
}

TEST_F(PurchasesInBattle, AnAmmunitionLevelSharpensTheBolts) {
    Tap("buttonUpgradeTower0");
    const double promised = Figure("upgradeTowerTextSmallDamageNew");
    EXPECT_GT(promised, Figure("upgradeTowerTextSmallDamageOld"));
    for (const char* button : {"upgradeTowerButtonSmallLvl", "ButtonClose", "nextWaveButton"}) Tap(button);

    RunUntil([] { return Inspector::TapPoint("buttonDefenceTower").has_value(); });
    Touch("buttonDefenceTower");
    // Other bolts may be in flight too, so the highest value seen is kept. It starts at 0, which
    // also serves as the sign that no bolt has been found yet.
    float strongest = 0;
    RunUntil(
        [&] {
            for (const Object* root : Object::Roots()) {
                if (const auto bolt = root->GetBelow<ArrowVoltBehaviour>())
                    strongest = std::max(strongest, bolt->arrowATK);
            }
            return strongest > 0;
        },
        1);
    EXPECT_NEAR(strongest, promised, 0.06);
}

TEST_F(PurchasesInBattle, AHeroLevelStrengthensTheHeroOnTheField) {
    Tap("buttonUpgradeHeroe0");
    const double promised = Figure("healthBars1Next");
    EXPECT_GT(promised, Figure("healthBars1"));
    for (const char* button : {"upgradeHeroeButtonLvl1", "ButtonClose", "nextWaveButton"}) Tap(button);

    // The list can hold empty handles, so each one is tested before its fields are read. There is
    // no wait, as the hero is expected on the field as soon as the wave starts.
    const auto gladiator = std::ranges::find_if(Friends(), [](const Cohort* cohort) {
        return cohort && cohort->isHeroe && cohort->perk == HeroeType::Gladiator;
    });
    ASSERT_NE(gladiator, Friends().end());
    EXPECT_NEAR((*gladiator)->statsHP, promised, 0.06);
}

}  // namespace
}  // namespace vallum

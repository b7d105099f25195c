/*
 * Sets technology levels and balance values directly, then asks ArmyCatalogue for its cards and
 * checks their order, levels and prices. The cards are requested again after each change, so a
 * result kept from an earlier call would fail. The levels are static and each step builds on the
 * one before.
 */
#include <gtest/gtest.h>

#include "data/EnemyPrefsController.h"
#include "map/ArmyCard.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

class Catalogue : public testing::Test {
protected:
    GameBalance& balance = LoadPackagedBalance();
    ArmyCatalogue catalogue;

    void SetUp() override {
        // Gives the sprite lists their full length with empty sprites, so that looking up a
        // picture by index stays in range.
        catalogue.spriteUnitsMercenaryArray.resize(kMercenaryCount);
        catalogue.spriteUnitsSoldierArray.fill(List<Sprite>(Progress::UnitsTechMelee.size()));
    }

    /// The unit and the level of every soldier's card.
    std::vector<std::pair<UnitType, int>> Soldiers() const {
        std::vector<std::pair<UnitType, int>> soldiers;
        for (const ArmyCard& card : catalogue.Cards(ArmyType::Soldier))
            soldiers.emplace_back(static_cast<UnitType>(card.unitIndex), card.level);
        return soldiers;
    }
};

TEST_F(Catalogue, CompletedNodesOpenLinesAndRaiseTheirCards) {
    using enum UnitType;
    using Expected = std::vector<std::pair<UnitType, int>>;
    // A node is complete at 3, so 2 does not raise the card yet.
    Progress::UnitsTechMelee[0] = 2;
    EXPECT_EQ(Soldiers(), (Expected{{Sword, 0}}));

    Progress::UnitsTechMelee.fill(3);
    Progress::UnitsTechSpear = {3, 3, 2};
    EXPECT_EQ(Soldiers(), (Expected{{Archer, 0}, {Spear, 2}, {Sword, 9}}));

    // Ranged node 1 is completed without node 0, and the archer still goes from 0 to 2. The level
    // follows the furthest completed node, not the number of them.
    Progress::UnitsTechSpear[2] = Progress::UnitsTechRanged[1] = 3;
    EXPECT_EQ(Soldiers(), (Expected{{Archer, 2}, {Spear, 3}, {Sword, 9}, {Mounted, 0}, {Siege, 0}}));
}

TEST_F(Catalogue, AMercenarysDiscountIsCutFromThePriceForThatCity) {
    Progress::UnitsTechMercenary[0] = true;
    Progress::GeneralTechArmy_MercenaryCost = 2;
    balance.generalArmyMercenaryCostPerLevel = 0.05f;
    balance.unitStats_Italian_Ranged_Cost = 5.2f;
    balance.colony_cost = {1, 3};

    EnemyPrefsController::LevelIndexSelected = 1;
    // Two levels at 0.05 cut 5.2 to 4.68. Times 3 that is 14.04, shown as 14. Rounding before
    // multiplying would give 15. For the next city 4.68 alone is rounded to 5.
    EXPECT_EQ(catalogue.Cards(ArmyType::Mercenary)[0].cost, 14);
    EnemyPrefsController::LevelIndexSelected = 2;
    EXPECT_EQ(catalogue.Cards(ArmyType::Mercenary)[0].cost, 5);
}

}  // namespace
}  // namespace vallum

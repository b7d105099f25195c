/*
 * Works out bonuses from the balance tables and the player's stock, and strips decorations that a
 * level has not earned. The functions keep no state of their own.
 */
#include "battle/BattleRules.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"

namespace vallum::BattleRules {

float BoostModifier(BoostType boost) {
    const BoostDefinition* definition = ConfigPrefsController::GetBoostDefinition(boost);
    return definition ? definition->modifier : 1;
}

float HeroBonus(float value) {
    if (PlayerPrefsController::GetBoostValue(BoostType::HERO) < 1) return value;
    return value * BoostModifier(BoostType::HERO);
}

float SkillBonus(float value) {
    const float buff = PlayerPrefsController::GetBuff(BuffType::SKILLDAMAGE);
    // The buff is a factor, and 0 or less means that there is none.
    return buff > 0 ? value * buff : value;
}

float AmmoDamage(float damage, bool bigAmmo, bool siegeTarget) {
    // The bonus needs a match: big against siege, or small against the rest. With damage 20 and a
    // bonus of 0.5 a match gives 30, a mismatch 20.
    if (bigAmmo != siegeTarget) return damage;
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    return damage + damage * (bigAmmo ? balance.bonusBigAmmoVsSiege : balance.bonusSmallAmmoVsSoldier);
}

void RemoveUnearned(const List<Handle<Object>>& decorations, std::initializer_list<int> levels, int level) {
    int index = 0;
    for (const int needed : levels) {
        // For levels {10, 25} and level 12, index 0 stays and index 1 goes. A list shorter than
        // the levels is allowed.
        if (level < needed && decorations.HasIndex(index)) DestroyNow(decorations[index]);
        ++index;
    }
}

}  // namespace vallum::BattleRules

#pragma once

#include <initializer_list>

#include "data/Enums.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Small rules that soldiers, defences and missiles share.
namespace BattleRules {

/// 1 when the balance defines no boosts.
float BoostModifier(BoostType boost);
/// The bonus of a hero's perk, raised while the player has a hero boost in stock.
float HeroBonus(float value);
/// The bonus of one of the general's powers, raised while the player has the buff for them.
float SkillBonus(float value);
/// With the bonus of big ammunition against engines and elephants, or of small ammunition against men.
float AmmoDamage(float damage, bool bigAmmo, bool siegeTarget);

/// Destroys each decoration whose level, at the same index, is above `level`.
void RemoveUnearned(const List<Handle<Object>>& decorations, std::initializer_list<int> levels, int level);

}  // namespace BattleRules
}  // namespace vallum

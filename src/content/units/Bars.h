#pragma once

/// The bars above a soldier who is `height` tall.
namespace vallum {

class CohortSoldier;
class Object;

void AddHealthBar(CohortSoldier& soldier, float height, bool large);
/// A small shield beside the health bar, which drains as the armour is worn down.
void AddArmorBar(CohortSoldier& soldier, float height);
/// It belongs to the cohort's object, so that it does not turn with the hero.
void AddHeroBar(Object& cohort, CohortSoldier& hero, float height);

}  // namespace vallum

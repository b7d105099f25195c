/*
 * Gathers a hero's figures, level share and text key from the balance data and the player's
 * levels, by an index that starts at 0.
 */
#include "menus/HeroStats.h"

#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Strings.h"

namespace vallum::HeroStats {
namespace {

HeroeType TypeOf(int hero) {
    return static_cast<HeroeType>(hero + 1);
}

}  // namespace

Array<float, kCount> At(int hero, int level) {
    using namespace ConfigPrefsController;
    const auto attack = TypeOf(hero) == HeroeType::Gladiator ? GetUnitsRomanHeroRangedAttack : GetUnitsRomanHeroAttack;
    // The order has to follow Stat, by which callers index the result.
    return {GetUnitsRomanHeroHealth(hero, level), attack(hero, level), GetUnitsRomanHeroDefence(hero, level)};
}

float Progress(int hero) {
    // The cast keeps the fraction: level 5 of 20 gives 0.25, where whole numbers would give 0.
    return static_cast<float>(PlayerPrefsController::HeroeLvl[hero]) /
           ConfigPrefsController::gameBalance.upgradeHeroMax;
}

std::string DescriptionKey(int hero) {
    return "HEROES/hero_description_" + ToLowerInvariant(NameOf(TypeOf(hero)));
}

}  // namespace vallum::HeroStats

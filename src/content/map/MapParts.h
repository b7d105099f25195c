#pragma once

#include "content/kit/Kit.h"

namespace vallum {

class CityIcon;
class UIIncomeColonies;
class UIWindowAttack;
class UIWindowUpgradeColony;

/// By `Faction`, as pictures and texts name them.
inline constexpr Array<const char*, 5> kPeoples{"roman", "italian", "gaul", "iberian", "carthaginian"};

/// The land, its roads and its fog. Returns the cities of assets/cities.json.
List<Handle<CityIcon>> BuildWorldMap();
/// The water's glints, which the map takes from a template of their own.
void RegisterWorldMapTemplates();
/// Has its picture drawn ahead, so that the map opens at once.
void PreloadWorldMap();
UIWindowAttack& BuildAttackWindow();
UIWindowUpgradeColony& BuildColonyWindow();
void RegisterAttackTemplates();

/// The colonies' payout with its timer, for the map and for the home city.
UIIncomeColonies& AddColonyIncome(Kit::Parent parent, const Place& place);

}  // namespace vallum

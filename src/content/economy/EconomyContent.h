#pragma once

#include "economy/RoulettePrize.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Adds the bank, the roulette and the catalogue of goods to the object that carries the battle's controllers, once
/// the display is built. The icons of the offer and of the emperor's gifts go into `homeIcons`.
void AddEconomy(Object& gameController, Object& homeIcons);

/// The looks of each type of prize; the balance chooses among them.
List<RoulettePrize> RoulettePrizeTemplates();

}  // namespace vallum

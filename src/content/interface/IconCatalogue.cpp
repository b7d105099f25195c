/*
 * Registers sprites with the object's `IconLoader`: a boost keeps its plain name, while a potion
 * gains a suffix, so `hp` and `hp_potion` stay apart.
 */
#include "content/interface/IconCatalogue.h"

#include "framework/IconLoader.h"

namespace vallum {

void AddIconCatalogue(Object& object) {
    auto& icons = object.Add<IconLoader>();
    for (const std::string boost : {"xp", "money", "power", "damage", "hp", "reload", "recharge", "hero", "shield"}) {
        icons.Add(boost, Sprite("boosts/" + boost));
    }
    for (const std::string potion : {"hp", "damage", "skills"}) {
        icons.Add(potion + "_potion", Sprite("goods/" + potion + "_potion"));
    }
}

}  // namespace vallum

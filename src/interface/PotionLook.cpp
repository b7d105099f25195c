/*
 * Derives a potion's sprite name and translation keys from its potionName in lower case, so the
 * icons and texts must be filed under that form.
 */
#include "interface/PotionLook.h"

#include "data/Definitions.h"
#include "engine/core/Math.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/IconLoader.h"
#include "framework/QuarnInjector.h"

namespace vallum::PotionLook {
namespace {

std::string TextStem(const PotionDefinition& potion) {
    return "SORCERERTOWER/potion_" + ToLowerInvariant(potion.potionName);
}

}  // namespace

Sprite Icon(const PotionDefinition& potion) {
    return Inject<IconLoader>()->GetSprite(ToLowerInvariant(potion.potionName) + "_potion");
}

std::string Name(const PotionDefinition& potion) {
    return ToUpper(Translate(TextStem(potion) + "_name"));
}

std::string Description(const PotionDefinition& potion, int count) {
    // The modifier is rounded to whole hundredths before it is multiplied: 0.126 becomes 13, and
    // three potions show 39, not 38.
    return ToUpper(Translate(TextStem(potion) + "_description", count * RoundToInt(potion.modifier * 100)));
}

}  // namespace vallum::PotionLook

/*
 * Connects the parts of the economy to the game in two stages. `RegisterEconomyContent` registers
 * the content of every part, and `AddEconomy` equips one scene with the icon catalogue, the bank,
 * the roulette and the icons for the home display. The catalogue maps the names used by the rules
 * to pictures, often several names to one picture.
 */
#include "content/economy/EconomyContent.h"

#include "content/economy/EconomyParts.h"
#include "content/figures/Figures.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "framework/IconLoader.h"

namespace vallum {
namespace {

constexpr int kGemPictures = 12;

/// The picture of each kind of item, by `ItemType`.
constexpr Array<const char*, 10> kItemPictures{
    "goods/gift",           "goods/gems3", "goods/gold3",        "goods/boost_pack", "icons/kind_hero",
    "icons/kind_mercenary", "goods/gold6", "boosts/skilldamage", "goods/hp_potion",  "goods/xp_points"};

/// Every picture that the rules ask for by the name of a pack, an item or a potion.
void FillCatalogue(IconLoader& icons) {
    // Gem pictures count from 1 up to and including 12, unlike heroes and mercenaries, which count
    // from 0.
    for (int i = 1; i <= kGemPictures; ++i) icons.Add("gems" + ToText(i), Sprite("goods/gems" + ToText(i)));
    for (int i = 0; i < kHeroCount; ++i) icons.Add("hero" + ToText(i), FigurePicture("hero/" + ToText(i)));
    for (int i = 0; i < kMercenaryCount; ++i) icons.Add("mercenary" + ToText(i), FigurePicture(kMercenaryFigures[i]));
    // Each potion gets three entries: "hp" gives `hp_potion`, `hp_potion_pack` and `store_hp`. The
    // store entry shows the picture of the single potion.
    for (const std::string potion : {"hp", "damage", "skills"}) {
        for (const std::string& key : {potion + "_potion", potion + "_potion_pack"})
            icons.Add(key, Sprite("goods/" + key));
        icons.Add("store_" + potion, Sprite("goods/" + potion + "_potion"));
    }
    // The key and the picture's file both come from the enum's name in lower case, so a new boost
    // needs a picture of that name under `boosts/`.
    for (const std::string_view name : kEnumNames<BoostType>) {
        icons.Add(ToLowerInvariant(name), Sprite("boosts/" + ToLowerInvariant(name)));
    }
    for (const std::string_view name : kEnumNames<BuffType>) {
        icons.Add("icon_" + ToLowerInvariant(name), Sprite("boosts/" + ToLowerInvariant(name)));
    }
    for (int type = 0; type < kItemPictures.Count(); ++type) {
        const std::string name = ToLowerInvariant(kEnumNames<ItemType>[type]);
        // The same picture is entered three times, under the bare name and with the prefixes
        // `icon_` and `store_`. The index runs over pictures and enum names together, so both must
        // have the same order.
        for (const char* prefix : {"", "icon_", "store_"}) icons.Add(prefix + name, Sprite(kItemPictures[type]));
    }
}

}  // namespace

// `gameController` must already have the display's `UIController`, which `AddBank` reads straight
// away.
void AddEconomy(Object& gameController, Object& homeIcons) {
    FillCatalogue(gameController.Add<IconLoader>());
    EconomyParts::AddBank(gameController);
    EconomyParts::AddRoulette(gameController);
    EconomyParts::AddEmperorIcon(homeIcons, gameController);
    EconomyParts::AddOfferIcon(homeIcons);
}

void RegisterEconomyContent() {
    EconomyParts::RegisterStore();
    EconomyParts::RegisterOffer();
    EconomyParts::RegisterEmperorGifts();
    EconomyParts::RegisterBank();
    EconomyParts::RegisterRoulette();
    EconomyParts::RegisterRewards();
}

}  // namespace vallum

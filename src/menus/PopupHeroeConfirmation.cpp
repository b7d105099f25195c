/*
 * Shows a pack with its price and passes the purchase on to the callback given to Initialize. Both
 * Buy and CloseWindow release IsWindowSmallOpen, which Initialize set, and end in Dismiss, so the
 * popup serves for one answer.
 */
#include "menus/PopupHeroeConfirmation.h"

#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "framework/IconLoader.h"
#include "framework/QuarnInjector.h"
#include "menus/HeroStats.h"

namespace vallum {

void PopupHeroeConfirmation::Initialize(const StorePackDefinition& pack, int price, CallbackFunction onBuy) {
    packData = pack;
    finalPrice = price;
    callback = std::move(onBuy);
    Touch_Battle::IsWindowSmallOpen = true;

    imgUnit->sprite = Inject<IconLoader>()->GetSprite(pack.name);
    txtUnitPrice->SetText(ToText(price));

    Array<float, HeroStats::kCount> stats;
    float progress = 0;
    // The pack needs at least one item. For a hero, itemId is his index; for another sort the name
    // and description are left as they were.
    if (pack.items[0].itemType() == ItemType::HERO) {
        const int hero = ParseInt(pack.items[0].itemId);
        txtUnitName->SetText(ConfigPrefsController::unitsStats_Hero_Name[hero]);
        txtUnitDescription->SetKey(HeroStats::DescriptionKey(hero));
        stats = HeroStats::At(hero, PlayerPrefsController::HeroeLvl[hero]);
        progress = HeroStats::Progress(hero);
    }
    txtHealth->SetText(FormatNumber(stats[HeroStats::kHealth], "0.##"));
    txtAttack->SetText(FormatNumber(stats[HeroStats::kAttack], "0.##"));
    txtDefence->SetText(FormatNumber(stats[HeroStats::kDefence], "0.##"));
    // The three bars share one value, the hero's level against the highest, and do not reflect the
    // three stats.
    healthBar->fillAmount = attackBar->fillAmount = defenseBar->fillAmount = progress;
}

void PopupHeroeConfirmation::Buy() {
    // The flag first, because the store answers with the popup of the goods, which holds it in turn.
    Touch_Battle::IsWindowSmallOpen = false;
    // The callback is taken out of the member before it runs, so the popup no longer holds it
    // during the call.
    std::exchange(callback, {})(packData, finalPrice);
    Dismiss();
}

void PopupHeroeConfirmation::CloseWindow() {
    Touch_Battle::IsWindowSmallOpen = false;
    Dismiss();
}

void PopupHeroeConfirmation::Dismiss() {
    PlaySound(SfxUI::ClickClose);
    Destroy(Owner());
}

}  // namespace vallum

/*
 * Shows an unlocked character and decides on closing where the player goes next. Open creates the
 * window and fills it at once; SetCharacterData keeps the kind and index, because ButtonPressClose
 * chooses by them.
 */
#include "menus/UIWindowInfo.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "map/MapController.h"
#include "map/Touch_Map.h"
#include "menus/HeroStats.h"

namespace vallum {

void UIWindowInfo::Open(CityCharacter character, int index) {
    Instantiate("Windows/CanvasUnlockedCharacter")->Get<UIWindowInfo>()->SetCharacterData(character, index);
}

void UIWindowInfo::OnCreate() {
    (MainController::IsAtHome() ? Touch_Battle::IsWindowSmallOpen : Touch_Map::IsWindowOpen) = true;
}

void UIWindowInfo::SetCharacterData(CityCharacter character, int index) {
    using namespace ConfigPrefsController;
    armyType = character;
    characterIndex = index;
    const bool hero = character == CityCharacter::Hero;
    // Other kinds keep the prefab's contents. The index must fit the picture arrays: 0 to 3 for a
    // hero, 0 to 8 for a mercenary.
    if (!hero && character != CityCharacter::Mercenary) return;

    textTitle->SetKey(hero ? "TUTORIAL/unlock_subtitle_hero" : "TUTORIAL/unlock_subtitle_mercenary");
    textName->SetText(hero ? unitsStats_Hero_Name[index] : unitsStats_Mercenary_Name[index]);
    std::string description = Translate(hero ? HeroStats::DescriptionKey(index) : "HEROES/mercenary_description");
    // A hero still at level 0 gets an extra line below the description.
    if (hero && PlayerPrefsController::HeroeLvl[index] == 0) description += "\n" + Translate("HEROES/in_store");
    textDescription->SetText(description);
    imageSoldier->sprite = hero ? spriteHero[index] : spriteMercenary[index];
    imageSoldier->Sibling<Widget>()->SetAnchoredPosition(hero ? positionHero[index] : positionMercenary[index]);
}

void UIWindowInfo::ButtonPressClose() {
    PlaySound(SfxUI::ClickClose);
    // Both flags are cleared, so it does not matter which of them OnCreate raised.
    Touch_Map::IsWindowOpen = Touch_Battle::IsWindowSmallOpen = false;
    // A map takes precedence and is refreshed. Without one, the hero matching heroUnlockId leads
    // to the store, and any other character has the heroes set anew.
    if (const auto map = Inject<MapController>()) {
        map->UpdateMapStatus(false);
    } else if (armyType == CityCharacter::Hero && characterIndex == ConfigPrefsController::gameBalance.heroUnlockId) {
        if (const auto display = Inject<UIController>()) display->ButtonPressStore();
    } else {
        Inject<UpgradesController>()->SetHeroes();
    }
    Destroy(Owner());
}

}  // namespace vallum

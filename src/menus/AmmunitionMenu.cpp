#include "menus/AmmunitionMenu.h"

#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "menus/UIBallistaMenu.h"
#include "menus/UICatapultMenu.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
using ConfigPrefsController::gameBalance;
using ConfigPrefsController::upgradesModel;

constexpr const char* kOneDecimal = "###,###,###.#";
constexpr const char* kTwoDecimals = "###,###,###.##";

}  // namespace

void AmmunitionMenu::Initialize(int slot) {
    slot_ = slot;
    UpdateBars();
    Refresh(slot);
}

void AmmunitionMenu::UpdateBars() {
    for (const int kind : {kBig, kSmall}) {
        const Ammunition ammunition = AmmunitionOf(kind);
        UIController::UpdateLevelBars(columns[kind].ammoLevel, ammunition.level, ammunition.maximum);
    }
}

void AmmunitionMenu::Refresh(int slot) {
    lastRefreshedSlot_ = slot;
    for (const int kind : {kBig, kSmall}) {
        const Column& column = columns[kind];
        const Ammunition ammunition = AmmunitionOf(kind);
        const auto damageAt = [&](int level) {
            const float damage = ammunition.damageBase + ammunition.damagePerLevel * level;
            return FormatNumber(damage + damage * ammunition.bonus, ammunition.damageFormat);
        };
        const bool capped = ammunition.level >= ammunition.maximum, inUse = KindIn(slot) == kind;

        column.textLevel->SetText(LevelLine(ammunition.level));
        column.textDamageOld->SetText(damageAt(ammunition.level));
        column.textDamageNew->SetText(capped ? ammunition.maximumText : damageAt(ammunition.level + 1));
        column.textPrice->SetText(capped ? ammunition.maximumText : FormatNumber(ammunition.price, "###,###,###"));
        column.buttonLevel->SetInteractable(!capped && Player::playerMoney() >= ammunition.price);
        column.buttonSelect->SetInteractable(!inUse);
        column.buttonSelect->label->SetKey(inUse ? "AMMO/in_use" : "AMMO/use");
        column.inUseMark->SetActive(inUse);
    }
}

void AmmunitionMenu::Choose(int kind) {
    PlaySound(SfxUI::ClickDefault);
    Load(slot_, kind);
    Refresh(slot_);
    Inject<UpgradesController>()->SetInitialStructure(false);
    Player::SaveBoughtBuilding();
}

void AmmunitionMenu::Buy(int kind) {
    PlaySound(SfxUI::ClickBuy);
    const Ammunition ammunition = AmmunitionOf(kind);
    Player::playerMoney -= ammunition.price;
    ++ammunition.level;
    Refresh(slot_);
    UpdateBars();
    Player::SaveBoughtBuilding();
}

void AmmunitionMenu::ButtonClose() {
    PlaySound(SfxUI::ClickDefault);
    Inject<UIController>()->BackFromUpgradeWindow();
    Owner().SetActive(false);
}

AmmunitionMenu::Ammunition UIBallistaMenu::AmmunitionOf(int kind) const {
    const float bonus = gameBalance.generalBaseTowerDamagePerLevel * Player::GeneralTechBase_TowerDamage;
    if (kind == kBig) {
        int& level = Player::TowerAmmoBigLvl;
        return {level,
                gameBalance.upgradeTowerAmmoBigMax,
                upgradesModel.GetTowerAmmoBigPrice(level),
                gameBalance.damageTowerAmmoBigBase,
                gameBalance.damageTowerAmmoBigPerLevel,
                bonus,
                kTwoDecimals,
                MaximumText()};
    }
    int& level = Player::TowerAmmoSmallLvl;
    return {level,
            gameBalance.upgradeTowerAmmoSmallMax,
            upgradesModel.GetTowerAmmoSmallPrice(level),
            gameBalance.damageTowerAmmoSmallBase,
            gameBalance.damageTowerAmmoSmallPerLevel,
            bonus,
            kOneDecimal,
            "MAX"};
}

int UIBallistaMenu::KindIn(int slot) const {
    return static_cast<int>(Player::TowerAmmo[slot]);
}

void UIBallistaMenu::Load(int slot, int kind) {
    Player::TowerAmmo[slot] = static_cast<TowerAmmoType>(kind);
    const auto display = Inject<UIController>();
    display->buttonUpgradeTower[slot]->icon->sprite = display->spriteTowerAmmo[kind];
}

AmmunitionMenu::Ammunition UICatapultMenu::AmmunitionOf(int kind) const {
    const float bonus = gameBalance.generalBaseCatapultDamagePerLevel * Player::GeneralTechBase_CatapultDamage;
    if (kind == kBig) {
        int& level = Player::CatapultAmmoBigLvl;
        return {level,
                gameBalance.upgradeCatapultAmmoBigMax,
                upgradesModel.GetCatapultAmmoBigPrice(level),
                gameBalance.damageCatapultAmmoBigBase,
                gameBalance.damageCatapultAmmoBigPerLevel,
                bonus,
                kOneDecimal,
                MaximumText()};
    }
    int& level = Player::CatapultAmmoSmallLvl;
    return {level,
            gameBalance.upgradeCatapultAmmoSmallMax,
            upgradesModel.GetCatapultAmmoSmallPrice(level),
            gameBalance.damageCatapultAmmoSmallBase,
            gameBalance.damageCatapultAmmoSmallPerLevel,
            bonus,
            kOneDecimal,
            MaximumText()};
}

int UICatapultMenu::KindIn(int slot) const {
    return static_cast<int>(Player::CatapultAmmo[slot]);
}

void UICatapultMenu::Load(int slot, int kind) {
    Player::CatapultAmmo[slot] = static_cast<CatapultAmmoType>(kind);
    const auto display = Inject<UIController>();
    display->buttonUpgradeCatapult[slot]->icon->sprite = display->spriteCatapultAmmo[kind];
}

}  // namespace vallum

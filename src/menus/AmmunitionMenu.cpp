/*
 * Fills the two columns of an ammunition window and carries out its purchases and choices.
 * Initialize fixes the slot that Choose and Buy later work on. The derived window supplies the
 * ammunition and the kind in use through virtual calls, and Refresh asks for them anew each time,
 * so a change has to be stored before it is called.
 */
#include "menus/AmmunitionMenu.h"

#include "battle/UpgradesController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"

namespace vallum {

namespace Player = PlayerPrefsController;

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
        const auto damageAt = [&](int level) { return FormatNumber(ammunition.Damage(level), DamageFormat(kind)); };
        // At the maximum the capped text replaces both the price and the damage of the next level,
        // so level + 1 is not looked up beyond the top.
        const bool capped = ammunition.level >= ammunition.maximum, inUse = KindIn(slot) == kind;

        column.textLevel->SetText(LevelLine(ammunition.level));
        column.textDamageOld->SetText(damageAt(ammunition.level));
        column.textDamageNew->SetText(capped ? CappedText(kind) : damageAt(ammunition.level + 1));
        column.textPrice->SetText(capped ? CappedText(kind) : FormatNumber(ammunition.Price(), "###,###,###"));
        column.buttonLevel->SetInteractable(!capped && Player::playerMoney() >= ammunition.Price());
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
    Inject<UIController>()->SetTowersUpgradeIcons();
    Player::SaveBoughtBuilding();
}

void AmmunitionMenu::Buy(int kind) {
    PlaySound(SfxUI::ClickBuy);
    const Ammunition ammunition = AmmunitionOf(kind);
    Player::playerMoney -= ammunition.Price();
    // The local object is const, yet this raises the player's level, since level refers to the
    // stored value. The price is taken off first, while it is still that of the level being
    // bought.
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

}  // namespace vallum

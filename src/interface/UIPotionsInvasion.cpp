/*
 * Lets the player fill potion slots from a picker and lists the selected potions with their
 * effects. Tapping a slot stores its number and opens the popup, which writes the chosen name into
 * `Config::activatedPotions` and calls back into `UpdateWindow` to redraw the slots. That array is
 * the state the slot window and the popup share, and a slot whose name is empty counts as free.
 */
#include "interface/UIPotionsInvasion.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/PotionLook.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"

namespace vallum {
namespace {

namespace Config = ConfigPrefsController;

void Click() {
    PlayInterfaceSound(SfxUI::ClickDefault);
}

const std::string& PotionOfPack(int pack) {
    return Config::gameBalance.potionPacks[pack].items[0].itemId;
}

// Potions already selected come off the owned amount, so with 3 owned and 2 selected the picker
// offers 1.
int FreeStock(const std::string& potionName) {
    return PlayerPrefsController::GetPotionAmount(potionName) - Config::GetPotionsSelected(potionName);
}

}  // namespace

void UIPotionsInvasionPopup::Initialize(int slot, SelectPotionCallback callback) {
    slotId = slot;
    selectPotionCallback = std::move(callback);
    // The label list sets the number of entries, so the balance needs at least that many packs,
    // each with a first item, and the image and amount lists must be as long.
    for (int pack = 0; pack < nameTexts.Count(); ++pack) {
        const PotionDefinition& potion = *Config::GetPotionDefinition(PotionOfPack(pack));
        nameTexts[pack]->SetText(Replace(PotionLook::Name(potion), " ", "\n"));
        potionImages[pack]->sprite = PotionLook::Icon(potion);
        amountTexts[pack]->SetText("X" + ToText(FreeStock(PotionOfPack(pack))));
    }
    Owner().SetActive(true);
}

void UIPotionsInvasionPopup::SelectPotion(int potionId) {
    Click();
    const std::string& name = PotionOfPack(potionId);
    // With nothing left, the slot keeps its content and the callback is not called; the popup
    // closes before the store opens.
    if (FreeStock(name) <= 0) {
        Hide();
        return Inject<UIController>()->OpenStore(false, -1, true, false);
    }
    Config::activatedPotions[slotId] = name;
    // Must run before `Hide`, which drops the callback, and after the name is stored, since the
    // slots are redrawn from the array.
    selectPotionCallback();
    Hide();
}

void UIPotionsInvasionPopup::Close() {
    Click();
    Hide();
}

void UIPotionsInvasionPopup::Hide() {
    Owner().SetActive(false);
    selectPotionCallback = nullptr;
}

void UIPotionsInvasion::OnStart() {
    uiPotionsInvasionPopup->Hide();
    Config::activatedPotions.fill("");
    UpdateWindow();
}

void UIPotionsInvasion::AddPotion(int slot) {
    slotId = slot;
    Click();
    ShowInvasionPopup();
}

void UIPotionsInvasion::RemovePotion(int slot) {
    Click();
    Config::activatedPotions[slot].clear();
    UpdateWindow();
}

void UIPotionsInvasion::ShowInvasionPopup() {
    uiPotionsInvasionPopup->Initialize(slotId, {this, &UIPotionsInvasion::UpdateWindow});
}

void UIPotionsInvasion::UpdateWindow() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string& name = Config::activatedPotions[slot];
        plusImages[slot]->Owner().SetActive(name.empty());
        potionImages[slot]->Owner().SetActive(!name.empty());
        descriptionTexts[slot]->Owner().SetActive(!name.empty());
        if (name.empty()) continue;
        const PotionDefinition& potion = *Config::GetPotionDefinition(name);
        potionImages[slot]->sprite = PotionLook::Icon(potion);
        descriptionTexts[slot]->SetText(PotionLook::Description(potion));
    }
}

void UIPotionsActivated::Initialize() {
    // Counts the rows in use, so skipped potions leave no gaps: selected counts of 0, 2 and 1 fill
    // rows 0 and 1, and the panels from 2 on are turned off.
    int shown = 0;
    for (const PotionDefinition& potion : Config::gameBalance.potions) {
        const int count = Config::GetPotionsSelected(potion.potionName);
        if (count == 0) continue;
        potionImages[shown]->sprite = PotionLook::Icon(potion);
        potionDescriptions[shown++]->SetText(PotionLook::Description(potion, count));
    }
    for (int panel = 0; panel < potionsPanels.Count(); ++panel) potionsPanels[panel]->SetActive(panel < shown);
}

}  // namespace vallum

/*
 * Builds the potion parts of the interface from `Kit` and hands their images and texts to the
 * behaviours that run them. `AddPotionSlots` makes the picker, a root object of its own, and then
 * the panel whose slots call `AddPotion` and `RemovePotion`. `AddActivePotions` builds a separate
 * list with a panel for each potion of the game balance. Pieces are matched by index alone, so
 * they must be stored in the order of the packs, slots and potions.
 */
#include "content/interface/Potions.h"

#include "content/kit/Kit.h"
#include "data/ConfigPrefsController.h"
#include "engine/text/Format.h"
#include "interface/UIPotionsInvasion.h"

namespace vallum {
namespace {

using Kit::Hue;

UIPotionsInvasionPopup& BuildPicker() {
    // An entry for each pack of the store, in the store's order, three to a row.
    constexpr int kColumns = 3;
    constexpr float kEntryWidth = 200, kEntryHeight = 220, kGap = 16, kFrame = 164;
    const List<StorePackDefinition>& packs = ConfigPrefsController::gameBalance.potionPacks;
    // Rounds up: 4 packs give (4 + 2) / 3 = 2 rows, so the grid is 2 * 236 - 16 = 456 high and the
    // window 620. With no packs, the minimum of one row keeps the grid height from going negative.
    const int rows = std::max((packs.Count() + kColumns - 1) / kColumns, 1);
    const float gridHeight = rows * (kEntryHeight + kGap) - kGap;
    Object& root = Object::Create("uiPotionsInvasionPopup");
    auto& picker = root.Add<UIPotionsInvasionPopup>();
    const auto window = Kit::Window(root, {.title = "POTIONS/choose",
                                           .size{kColumns * (kEntryWidth + kGap) + 80, gridHeight + kFrame},
                                           .onClose{&picker, &UIPotionsInvasionPopup::Close}});
    Kit::Caption(window.body, "POTIONS/hint", Kit::kNote.Sized(21), Place::Bottom(2, 52));
    Object& grid = Kit::Grid(window.body, "potions", Place::Top(8, gridHeight), kColumns, kGap);
    for (int pack = 0; pack < packs.Count(); ++pack) {
        // `pack` is captured by value, since the tap comes long after the loop variable is gone.
        Button& entry = Kit::CardButton(grid, "SelectPotion" + ToText(pack), Hue::Purple, {},
                                        Place::Sized(kEntryWidth, kEntryHeight),
                                        {&picker, [&picker, pack] { picker.SelectPotion(pack); }});
        // Replaces the even margin that `CardButton` gave the picture: the name ends 14 + 60 = 74
        // below the top, so the picture begins at 76.
        Widget::Put(entry.icon->Owner(), Place::Fill(20, 76, 20, 50));
        picker.potionImages.push_back(entry.icon);
        picker.nameTexts.push_back(
            Kit::Text(entry, "nameTexts" + ToText(pack), Kit::kLight.Sized(22), Place::Top(14, 60, 12)));
        picker.amountTexts.push_back(
            Kit::Text(entry, "amountTexts" + ToText(pack), Kit::kLight.Sized(30), Place::Bottom(16, 36, 12)));
    }
    root.SetActive(false);
    return picker;
}

}  // namespace

void AddPotionSlots(Object& parent) {
    Image& panel = Kit::Panel(parent, "potionSlots", Kit::Surface::Glass, Place::Sized(396, 164));
    auto& slots = panel.Owner().Add<UIPotionsInvasion>();
    slots.uiPotionsInvasionPopup = BuildPicker();
    Kit::Caption(panel, "POTIONS/title", Kit::kLight.Sized(20).Upper(), Place::Top(4, 28, 12));

    Object& row = Kit::Row(panel, "slots", Place::Bottom(8, 124), 8);
    for (int slot = 0; slot < UIPotionsInvasion::kSlots; ++slot) {
        const std::string number = ToText(slot);
        Image& card = Kit::Picture(row, "slot", Kit::CardSprite(Hue::Purple), Place::Sized(120, 124));
        Button& add = Kit::PictureButton(card, "AddPotion" + number, {}, Place::Fill(),
                                         {&slots, [&slots, slot] { slots.AddPotion(slot); }});
        Kit::Picture(add, "plus", "icons/plus", Place::Sized(52, 52));
        // This is the unseen face of the whole button; the visible `plus` is its child.
        slots.plusImages[slot] = add.face;
        // Made after the add button on the same card, so it is drawn over it. The 48 at the bottom
        // leave room for the description.
        slots.potionImages[slot] =
            Kit::PictureButton(card, "RemovePotion" + number, "goods/hp_potion", Place::Fill(8, 8, 8, 48),
                               {&slots, [&slots, slot] { slots.RemovePotion(slot); }})
                .face;
        slots.descriptionTexts[slot] =
            Kit::Text(card, "descriptionTexts" + number, Kit::kLight.Sized(16).Wrapped(), Place::Bottom(10, 40, 8));
    }
}

void AddActivePotions(Object& parent) {
    auto& list = Kit::Column(parent, "potionsActivated", Place::Sized(300, 130), 6, Anchor::kBottomLeft)
                     .Add<UIPotionsActivated>();
    for (int i = 0; i < ConfigPrefsController::gameBalance.potions.Count(); ++i) {
        Image& panel =
            Kit::Picture(list, "potionsPanels", Kit::PanelSprite(Kit::Surface::Glass), Place::Sized(270, 44));
        list.potionsPanels.push_back(panel.Owner());
        list.potionImages.push_back(Kit::Picture(panel, "picture", {}, Place::On(Anchor::kLeft, {22, 2}, {50, 50})));
        list.potionDescriptions.push_back(Kit::Text(panel, "potionDescriptions" + ToText(i),
                                                    Kit::kLight.Sized(19).Left(), Place::Fill(52, 2, 10, 2)));
        // Every panel is made up front and hidden. The column lines up shown children only, so a
        // hidden panel takes no room.
        panel.Owner().SetActive(false);
    }
}

}  // namespace vallum

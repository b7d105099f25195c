/*
 * Builds the sorcerer tower's potion menu, its crafting window and the round button that leads to
 * them. Both windows are registered as templates, while AddSorcererTower is called with a
 * controller and a canvas that already exist. As in the other menus, the component is added first,
 * the widgets are bound to its methods, and the parts it must update are stored in its fields. The
 * menu makes one card for each potion in the game balance, and both windows share the same
 * reminder checkbox.
 */
#include "content/menus/UpgradeWindows.h"
#include "data/ConfigPrefsController.h"
#include "data/ResourcesConstants.h"
#include "engine/text/Translation.h"
#include "interface/UIController.h"
#include "menus/SorcererTowerController.h"
#include "menus/UISorcererTowerCrafting.h"
#include "menus/UISorcererTowerIcon.h"
#include "menus/UISorcererTowerMenu.h"

namespace vallum {
namespace {

using Kit::Hue;
using Upgrades::FromCorner;

// Used by both windows, with the method to call passed in. The toggle is returned so that the
// owner can keep it; no starting state is set here.
Toggle& BuildReminder(Object& body, Callback<bool> change) {
    Toggle& toggle = Kit::Checkbox(body, "toggleNotification", Translate("SORCERERTOWER/notify"), Kit::kBody.Sized(21),
                                   Place::At(Anchor::kBottom, {0, 2}, {400, 38}));
    toggle.onChange = std::move(change);
    return toggle;
}

// Appends exactly one entry to each of the menu's parallel lists: names, pictures, amounts,
// descriptions and button texts. The lists are read by potion index, so cards must be built in
// rising order from 0, and no card may skip a list.
void BuildPotion(UISorcererTowerMenu& menu, Kit::Parent shelf, int position) {
    const std::string number = ToText(position);
    Image& panel = Kit::Panel(shelf, "potion" + number, Kit::Surface::Light, Place::Sized(296, 384));
    menu.potionNames.push_back(Kit::Text(panel, "potionNames" + number, Kit::kHeading.Sized(25).Colored(Kit::kCrimson),
                                         Place::Top(12, 38, 12)));
    Image& picture = Kit::Card(panel, "card", Hue::Purple, {}, Place::At(Anchor::kTop, {0, -54}, {150, 150}));
    menu.potionImages.push_back(picture);
    Image& tag = Kit::Picture(picture, "stock", "ui/bar_track", Place::On(Anchor::kBottomRight, {-2, 4}, {72, 34}));
    menu.potionAmountText.push_back(
        Kit::Text(tag, "potionAmountText" + number, Kit::kLight.Sized(21), Place::Fill(8, 0, 8, 0)));
    menu.potionDescriptions.push_back(
        Kit::Text(panel, "potionDescriptions" + number, Kit::kBody.Sized(18), Place::Top(216, 80, 14)));
    // The position is copied into the callback, so each button keeps its own potion number. The
    // button's text starts empty, and its label is stored for the menu to fill.
    menu.potionCraftButtonText.push_back(
        Kit::TextButton(panel, "CraftPotion" + number, Hue::Green, "", Place::Bottom(14, 66, 22),
                        {&menu, [&menu, position] { menu.CraftPotion(position); }}, "icons/hourglass")
            .label);
}

void BuildMenu(Object& root) {
    auto& menu = root.Add<UISorcererTowerMenu>();
    const auto window = Kit::Window(root, {.title = "SORCERERTOWER/title",
                                           .size{1000, 580},
                                           .onClose{&menu, &UISorcererTowerMenu::Close},
                                           .closeName = "Close"});
    Kit::Caption(window.body, "SORCERERTOWER/hint", Kit::kBody.Sized(22), Place::Top(0, 40));
    // Cards are 296 wide with 15 between them, so three take 918 units and four take 1229. That is
    // more than the window's 1000, which is why the shelf scrolls sideways.
    const ScrollView& shelf = Kit::ScrollList(window.body, "shelf", Place::Top(42, 398), Axis::Horizontal, 15);
    for (int i = 0; i < ConfigPrefsController::gameBalance.potions.Count(); ++i) BuildPotion(menu, shelf.content, i);
    menu.toggleNotification = BuildReminder(window.body, {&menu, &UISorcererTowerMenu::ButtonNotification});
}

void BuildCrafting(Object& root) {
    using Crafting = UISorcererTowerCrafting;
    // One component drives the whole window. The potion picture, name, time and price are left
    // without content here and handed over through its fields.
    auto& crafting = root.Add<Crafting>();
    const auto window = Kit::Window(root, {.title = "SORCERERTOWER/title",
                                           .size{1030, 500},
                                           .onClose{&crafting, &Crafting::Close},
                                           .closeName = "buttonClose"});
    crafting.buttonClose = window.close->Owner();
    Upgrades::GemPurse(window.frame);

    Image& stage = Kit::Panel(window.body, "stage", Kit::Surface::Dark, FromCorner(0, 6, {340, 346}));
    Kit::Rays(stage, Place::Centered({0, 10}, {310, 310}), Color::Hex(0xb88cff, 0.5f));
    Kit::Picture(stage, "cauldron", "scenes/cauldron", Place::At(Anchor::kBottom, {0, 10}, {230, 230}));
    crafting.potionImage = Kit::Picture(stage, "potionImage", {}, Place::At(Anchor::kTop, {0, -16}, {124, 124}));
    Kit::Pulse(crafting.potionImage);

    // The order panel starts at 356, which is the stage's width of 340 plus a gap of 16.
    Image& panel = Kit::Panel(window.body, "order", Kit::Surface::Light, FromCorner(356, 6, {606, 346}));
    crafting.potionName =
        Kit::Text(panel, "potionName", Kit::kHeading.Sized(34).Colored(Kit::kCrimson), Place::Top(20, 48, 20));
    Kit::Caption(panel, "SORCERERTOWER/time_left", Kit::kHeading.Sized(20).Colored(Kit::kSepia),
                 Place::Top(80, 28, 20));
    const auto bar = Kit::Bar(panel, "progressBar", Hue::Purple, Place::Top(112, 52, 60));
    crafting.progressBar = bar.fill;
    crafting.timeText = bar.label;
    // The bar makes its own label, so the object is renamed afterwards to match the field that
    // holds it.
    bar.label.Owner().name = "timeText";
    Kit::Divider(panel, Place::Top(184, 14, 20));
    Kit::Caption(panel, "SORCERERTOWER/finish_now", Kit::kHeading.Sized(22), Place::Top(210, 32, 20));

    Object& row = Kit::Row(panel, "choices", Place::Bottom(22, 72), 20);
    const Place place = Place::Sized(230, 72);
    // The free and the gem button run the same FinishNow, so that method has to work out which
    // case applies. Only the video button has a method of its own.
    Button& free = Kit::TextButton(row, "buttonFree", Hue::Gold, "", place, {&crafting, &Crafting::FinishNow});
    crafting.buttonFree = free.Owner();
    crafting.freeText = free.label;
    crafting.glowFreeImage = Kit::Glow(free, "glowFreeImage");
    Button& gems = Kit::PriceButton(row, "buttonGems", Kit::Currency::Gems, place, {&crafting, &Crafting::FinishNow});
    crafting.buttonGems = gems.Owner();
    crafting.priceText = gems.label;
    crafting.buttonAd = Kit::TextButton(row, "buttonAd", Hue::Blue, "SORCERERTOWER/finish_video", place,
                                        {&crafting, &Crafting::FinishNowByVideo}, "icons/video")
                            .Owner();
    crafting.toggleNotification = BuildReminder(window.body, {&crafting, &Crafting::ButtonNotification});
}

}  // namespace

// The controller must already carry a UIController, because the button's callback is bound to the
// one found on it. The icon component goes on the canvas and the tower controller on the
// controller object, and the icon holds the link between the two.
void AddSorcererTower(Object& controller, Object& canvas) {
    auto& icon = canvas.Add<UISorcererTowerIcon>();
    icon.sorcererTowerController = controller.Add<SorcererTowerController>();
    // Both lists have two entries that belong together by index: the tower on blue, then the
    // cauldron on gold. The button below is created in the look of index 0.
    icon.spriteButtonStatus = {Sprite("icons/sorcerer_tower"), Sprite("icons/cauldron")};
    icon.spriteButtonBackground = {Kit::RoundSprite(Hue::Blue), Kit::RoundSprite(Hue::Gold)};

    Button& button = Kit::RoundButton(canvas, "ButtonPressUpgradeSorcererTower", Hue::Blue, icon.spriteButtonStatus[0],
                                      Place::Centered({92, -10}, {84, 84}),
                                      {controller.Get<UIController>(), &UIController::ButtonPressUpgradeSorcererTower});
    icon.imageBackground = button.face;
    icon.imageButtonStatus = button.icon;
    icon.imageButtonFill = Kit::Picture(button, "imageButtonFill", "ui/disc", Place::Fill(8, 6, 8, 10));
    icon.imageButtonFill->fill = Image::Fill::Radial;
    icon.imageButtonFill->color = Color::White().WithAlpha(0.3f);
    // The fill is created after the button's own icon and would be drawn over it. As the first
    // child it lies beneath the icon instead.
    icon.imageButtonFill->Owner().SetSiblingIndex(0);
    icon.imageIconGlow = Kit::Glow(button, "imageIconGlow", Kit::Outline::Round);
    Kit::Blink(icon.imageIconGlow);
}

void RegisterSorcererWindows() {
    Template::Register(ResourcesConstants::CANVAS_SORCERER_TOWER, BuildMenu);
    Template::Register(ResourcesConstants::CANVAS_SORCERER_TOWER_CRAFTING, BuildCrafting);
}

}  // namespace vallum

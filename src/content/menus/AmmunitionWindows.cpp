/*
 * Builds the ammunition windows of the ballista and the catapult from one layout and registers
 * each under its canvas path. BuildMenu adds the menu component to the root, opens the window and
 * calls BuildColumn once for big and once for small ammunition. BuildColumn stores the widgets
 * that change later in menu.columns[kind], while the clicks go back to the member functions that
 * the registration hands over.
 */
#include "content/menus/UpgradeWindows.h"
#include "data/ResourcesConstants.h"
#include "engine/scene/Template.h"
#include "menus/UIBallistaMenu.h"
#include "menus/UICatapultMenu.h"

namespace vallum {
namespace {

using Kit::Hue;
using Upgrades::FromCorner;

/// `engine` is the stem of its pictures and texts, `widgets` that of its widgets' names.
struct EngineLook {
    std::string engine, widgets;
    Hue hue;
};

// Any kind other than kBig gets the small names and the right-hand side, yet kind itself indexes
// menu.columns, so it must be one of that array's slots.
void BuildColumn(AmmunitionMenu& menu, Object& body, const EngineLook& look, int kind, Callback<> buy,
                 Callback<> select) {
    const bool big = kind == AmmunitionMenu::kBig;
    // For big ballista ammunition the stem is "ballista_big", which leads to "AMMO/ballista_big"
    // and "icons/ammo_ballista_big", while the widgets are named from "upgradeTowerTextBig" and
    // "upgradeTowerButtonBig", as in "upgradeTowerTextBigDamageOld".
    const std::string stem = look.engine + (big ? "_big" : "_small"), size = big ? "Big" : "Small";
    const std::string text = look.widgets + "Text" + size, button = look.widgets + "Button" + size;
    AmmunitionMenu::Column& column = menu.columns[kind];

    Image& panel = Kit::Panel(body, stem, Kit::Surface::Light, big ? Place::Left(0, 456) : Place::Right(0, 456));
    Kit::Caption(panel, "AMMO/" + stem, Kit::kHeading.Colored(Kit::kCrimson), Place::Top(12, 40, 16));
    Image& picture = Kit::Card(panel, "card", look.hue, "icons/ammo_" + stem, FromCorner(20, 60, {150, 150}));
    // The tick hangs on the parent of the picture's object, so it is a sibling of the picture and
    // not its child.
    column.inUseMark = Upgrades::Tick(picture.Owner().Parent(), 48);
    Kit::Caption(panel, "AMMO/" + stem + "_description", Kit::kBody.Sized(22).Left(), FromCorner(190, 60, {250, 150}));

    const auto bar = Kit::Bar(panel, "ammoLevel" + size, Hue::Blue, Place::Top(226, 34, 20));
    column.ammoLevel = bar.fill;
    column.textLevel = bar.label;

    Image& damage = Kit::Panel(panel, "damage", Kit::Surface::Paper, Place::Top(270, 54, 20));
    Kit::Picture(damage, "icon", "icons/ranged_attack", Place::At(Anchor::kLeft, {8, 0}, {40, 40}));
    Kit::Caption(damage, "NORMAL/damage", Kit::kHeading.Sized(20).Left(), Place::Left(56, 124));
    column.textDamageOld = Kit::Text(damage, text + "DamageOld", Kit::kHeading.Right(), Place::Right(140, 92));
    Kit::Picture(damage, "arrow", "ui/progress_arrow", Place::Right(106, 26));
    column.textDamageNew =
        Kit::Text(damage, text + "DamageNew", Kit::kHeading.Left().Colored(Kit::kLeaf), Place::Right(6, 92));

    column.buttonSelect = Kit::TextButton(panel, button + "Select", Hue::Blue, "",
                                          Place::At(Anchor::kBottomLeft, {20, 16}, {176, 68}), std::move(select));
    column.buttonLevel = Kit::PriceButton(panel, button + "Lvl", Kit::Currency::Gold,
                                          Place::At(Anchor::kBottomRight, {-20, 16}, {228, 68}), std::move(buy));
    column.textPrice = column.buttonLevel->label;
}

// Menu has to convert to AmmunitionMenu& for BuildColumn and to supply ButtonClose, kBig and
// kSmall.
template <class Menu>
void BuildMenu(Object& root, const EngineLook& look, void (Menu::*buyBig)(), void (Menu::*buySmall)(),
               void (Menu::*choose)(int)) {
    auto& menu = root.Add<Menu>();
    const auto window = Kit::Window(root, {.title = "AMMO/" + look.engine,
                                           .size{1000, 516},
                                           .onClose{&menu, &Menu::ButtonClose},
                                           .closeName = "ButtonClose"});
    Upgrades::GoldPurse(window.frame);
    for (const int kind : {Menu::kBig, Menu::kSmall}) {
        // Buying has one function per size, so kind picks it here; choosing has one function for
        // both sizes and is given kind on the click. The lambda copies choose and kind because
        // they are gone by then, and refers to the menu, which was added to the root.
        BuildColumn(menu, window.body, look, kind, {&menu, kind == Menu::kBig ? buyBig : buySmall},
                    {&menu, [&menu, choose, kind] { (menu.*choose)(kind); }});
    }
}

}  // namespace

void RegisterAmmunitionWindows() {
    Template::Register(ResourcesConstants::CANVAS_BALLISTA, [](Object& root) {
        root.SetTag("Canvas_Ballista");
        BuildMenu(root, {"ballista", "upgradeTower", Hue::Blue}, &UIBallistaMenu::ButtonPressUpgradeBallistaAmmoBig,
                  &UIBallistaMenu::ButtonPressUpgradeBallistaAmmoSmall,
                  &UIBallistaMenu::ButtonPressUpgradeTowerAmmoSelect);
    });
    Template::Register(ResourcesConstants::CANVAS_CATAPULT, [](Object& root) {
        root.SetTag("Canvas_Catapult");
        BuildMenu(root, {"catapult", "upgradeCatapult", Hue::Green}, &UICatapultMenu::ButtonPressUpgradeCatapultAmmoBig,
                  &UICatapultMenu::ButtonPressUpgradeCatapultAmmoSmall,
                  &UICatapultMenu::ButtonPressUpgradeCatapultAmmoSelect);
    });
}

}  // namespace vallum

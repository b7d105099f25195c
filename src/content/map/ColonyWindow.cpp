/*
 * Builds the window that upgrades a colony, with one column for each level from 0 to
 * CityIcon::kTopLevel. A column stacks three faces in the same place, for a level that is reached,
 * one that is locked and one on offer, and adds a burst of rays on top. All of them are stored by
 * level in UIWindowUpgradeColony; the builder does not choose between the faces and leaves that to
 * the component. The root ends up inactive.
 */
#include "content/map/MapParts.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "map/UIMapController.h"
#include "map/UIWindowUpgradeColony.h"

namespace vallum {
namespace {

/// One of the looks of a level: its name, its stars and its picture on a plate.
Object& AddFace(Object& column, std::string name, int level, Kit::Surface surface, bool reached) {
    Image& face = Kit::Panel(column, std::move(name), surface, Place::Fill());
    Kit::Caption(face, "MAP/colony_level" + ToText(level), Kit::kHeading.Sized(24), Place::Top(12, 32, 10));
    Object& stars = Kit::Row(face, "stars", Place::Top(46, 26), 0);
    // Levels count from 0, so level 0 has one star and level 2 has three, which take 3 * 26 = 78
    // in a row without gaps.
    for (int star = 0; star <= level; ++star) {
        Kit::Picture(stars, "star", reached ? "icons/star" : "icons/star_empty", Place::Sized(26, 26));
    }
    Kit::Picture(face, "picture", "scenes/colony" + ToText(level), Place::Top(74, 160, 8));
    return face.Owner();
}

Label& AddIncome(Object& parent, std::string name, Color color) {
    // The line sits just below the picture, which ends at 74 + 160 = 234. The offsets count from
    // the parent's top left and fit a column as well as a face, because a face fills its column.
    Kit::Picture(parent, "coin", "icons/coin", Place::At(Anchor::kTopLeft, {12, -240}, {32, 32}));
    return Kit::Text(parent, std::move(name), Kit::kBody.Sized(21).Colored(color),
                     Place::At(Anchor::kTopLeft, {46, -241}, {138, 30}));
}

void AddColumn(UIWindowUpgradeColony& colony, Object& row, int level) {
    const std::string number = ToText(level);
    const Place foot = Place::Bottom(14, 66, 10);
    Object& column = Kit::Box(row, "level" + number, Place::Sized(194, 372));

    colony.cityUnlocked[level] = AddFace(column, "cityUnlocked", level, Kit::Surface::Light, true);
    Kit::Picture(colony.cityUnlocked[level], "tick", "ui/tick", Place::Bottom(20, 54));
    colony.cityOff[level] = AddFace(column, "cityOff", level, Kit::Surface::Inset, false);
    // Finds the child by the name that AddFace gave it, so the two must change together.
    colony.cityOff[level]->Child("picture")->Get<Widget>()->greyed = true;
    Kit::Picture(colony.cityOff[level], "lock", "icons/lock", Place::Bottom(20, 54));
    // Hangs from the column, so it stays when a face is hidden. The offer is added later, lies
    // over it and brings an income line of its own.
    colony.textIncomeOld[level] = AddIncome(column, "textIncomeOld" + number, Kit::kBrown);

    Object& offer = AddFace(column, "upgradeCity", level, Kit::Surface::Paper, false);
    Kit::Glow(offer, "glow").Owner().SetActive(true);
    colony.upgradeCity[level] = offer;
    colony.textIncomeNew[level] = AddIncome(offer, "textIncomeNew" + number, Kit::kLeaf);
    // The buttons of all columns call the same method and pass no level, so the component has to
    // know from its own state which one is for sale.
    colony.buttonUpgrade[level] = Kit::PriceButton(offer, "buttonUpgrade" + number, Kit::Currency::Gold, foot,
                                                   {&colony, &UIWindowUpgradeColony::ButtonUpgradeCity});
    // The price is written on the button's own label, so this handle and the button share one
    // text.
    colony.textCost[level] = colony.buttonUpgrade[level]->label;

    // Comes last to lie over the faces, and at 360 it spreads well past the column's 194.
    Image& burst = Kit::Rays(column, Place::Centered({0, 30}, {360, 360}), Kit::kGold);
    Kit::PopIn(burst);
    colony.unlockedEffect[level] = burst.Owner();
    burst.Owner().SetActive(false);
}

}  // namespace

UIWindowUpgradeColony& BuildColonyWindow() {
    Object& root = Object::Create("upgradeMenu");
    auto& colony = root.Add<UIWindowUpgradeColony>();
    const auto window = Kit::Window(root, {.size{1090, 520},
                                           .onClose = [] { Inject<UIMapController>()->ButtonCloseMenu(false); },
                                           .closeName = "ButtonCloseMenu"});
    colony.textTitle = window.title;
    Kit::Caption(window.body, "MAP/colony_hint", Kit::kBody, Place::Top(2, 38));
    // The body is 1090 - 68 = 1022 wide. Five columns of 194 with four gaps of 12 take 1018, so a
    // sixth would need a wider window.
    Object& row = Kit::Row(window.body, "levels", Place::Bottom(6, 372), 12);
    for (int level = 0; level <= CityIcon::kTopLevel; ++level) AddColumn(colony, row, level);
    root.SetActive(false);
    return colony;
}

}  // namespace vallum

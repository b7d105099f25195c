/*
 * Builds the heroes' upgrade window, the popup that confirms buying a hero and the popup that
 * presents an unlocked character. Each builder adds its menu component to the root, lays out the
 * widgets and stores in the component those that change. The heroes' window is a scrolling list
 * that BuildRow fills with one row per hero, and the hero's index ties together its picture,
 * texts, widget names and callbacks. Both the rows and the purchase popup show their stats through
 * Upgrades::Stat, in the order of kStatNames.
 */
#include "content/figures/Figures.h"
#include "content/menus/UpgradeWindows.h"
#include "data/ResourcesConstants.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "menus/PopupHeroeConfirmation.h"
#include "menus/UIHeroesMenu.h"
#include "menus/UIWindowInfo.h"

namespace vallum {
namespace {

using Kit::Hue;
using Upgrades::FromCorner;

// The position is cast to HeroStats::Stat, so the names must keep the order of that enum; they
// become the stems of the widgets' names, such as "healthBars0" and "healthBars0Next" for hero 0.
constexpr Array<const char*, HeroStats::kCount> kStatNames{"healthBars", "attackBars", "defenceBars"};

Sprite HeroPicture(int hero) {
    return FigurePicture("hero/" + ToText(hero));
}

// Needs menu.transform_ContentList to be set, and a hero from 0 to 3, since kHues has four
// entries.
void BuildRow(UIHeroesMenu& menu, int hero) {
    constexpr Array<Hue, 4> kHues{Hue::Red, Hue::Gold, Hue::Purple, Hue::Blue};
    const std::string number = ToText(hero);
    // Turns a menu function that takes a hero into a callback without arguments. The inner lambda
    // copies operation and hero, which end with this call, and refers to the menu component, which
    // outlasts it.
    const auto bound = [&](void (UIHeroesMenu::*operation)(int)) -> Callback<> {
        return {&menu, [&menu, operation, hero] { (menu.*operation)(hero); }};
    };
    UIHeroesMenu::Row& row = menu.rows[hero];

    // Each row is created at offset 0, on top of the others; row.transform keeps the widget
    // through which it can be moved to its place.
    Image& panel = Kit::Panel(menu.transform_ContentList, "hero" + number, Kit::Surface::Light,
                              Place::Top(0, 178, 12).Pivoted(Anchor::kTop));
    row.transform = panel.Sibling<Widget>();
    Kit::Card(panel, "card", kHues[hero], HeroPicture(hero), FromCorner(12, 11, {158, 158}));
    Kit::Caption(panel, "MAP/invasion_unit_hero" + number, Kit::kHeading.Left().Colored(Kit::kCrimson),
                 FromCorner(186, 12, {330, 38}));
    row.upgradeHeroeTextLvl =
        Kit::Text(panel, "upgradeHeroeTextLvl" + number, Kit::kHeading.Sized(20).Left().Colored(Kit::kSepia),
                  FromCorner(186, 48, {330, 26}));
    Kit::Caption(panel, HeroStats::DescriptionKey(hero), Kit::kBody.Sized(20).Aligned(Anchor::kTopLeft),
                 FromCorner(186, 80, {330, 88}));

    for (int stat = 0; stat < HeroStats::kCount; ++stat) {
        // The three stats start at 21, 70 and 119, and the last ends at 157, within the row's
        // height of 178.
        const float top = 21 + 49 * stat;
        const std::string name = kStatNames[stat] + number;
        const auto parts =
            Upgrades::Stat(panel, name, static_cast<HeroStats::Stat>(stat), FromCorner(528, top, {204, 38}));
        Kit::Picture(panel, "arrow", "ui/progress_arrow", FromCorner(738, top + 8, {22, 22}));
        row.stats[stat] = {
            parts.value,
            Kit::Text(panel, name + "Next", Kit::kHeading.Sized(23).Left(), FromCorner(764, top, {88, 38})), parts.bar};
    }

    Object& buttons = Kit::Column(panel, "buttons", Place::Right(14, 216, 6), 1, Anchor::kCenter);
    const Place place = Place::Sized(216, 54);
    // The commander has no gold prices.
    if (static_cast<HeroeType>(hero + 1) != HeroeType::RomanCommander) {
        // HeroeType runs one ahead of the row's index, so row 0 is compared as 1. The row left out
        // here keeps its default upgradeHeroeButtonLvl and gets two buttons instead of three.
        row.upgradeHeroeButtonLvl = Kit::PriceButton(buttons, "upgradeHeroeButtonLvl" + number, Kit::Currency::Gold,
                                                     place, bound(&UIHeroesMenu::ButtonPressUpgradeHeroeBuy));
    }
    row.upgradeHeroeButtonLvlWithRubies =
        Kit::PriceButton(buttons, "upgradeHeroeButtonLvlWithRubies" + number, Kit::Currency::Gems, place,
                         bound(&UIHeroesMenu::ButtonPressUpgradeHeroBuyWithRubies));
    row.upgradeHeroeButtonSelect = Kit::TextButton(buttons, "upgradeHeroeButtonSelect" + number, Hue::Blue, "", place,
                                                   bound(&UIHeroesMenu::ButtonPressUpgradeHeroeSelect));
}

void BuildHeroes(Object& root) {
    root.SetTag("Canvas_Hero");
    auto& menu = root.Add<UIHeroesMenu>();
    menu.colorTextNormal = Kit::kBrown;
    menu.colorTextBetter = Kit::kLeaf;
    menu.colorPriceNormal = Kit::kCream;
    menu.colorPriceTooHigh = Color::Hex(0xff8f7d);

    const auto window = Kit::Window(root, {.title = "HEROES/title",
                                           .size{1190, 620},
                                           .onClose{&menu, &UIHeroesMenu::ButtonClose},
                                           .closeName = "ButtonClose"});
    Upgrades::GoldPurse(window.frame);
    Upgrades::GemPurse(window.frame);
    Image& well = Kit::Panel(window.body, "well", Kit::Surface::Inset, Place::Fill());
    // The hint and the rows are made as children of this list, so it has to be set before either
    // is built.
    menu.transform_ContentList = Kit::ScrollArea(well, "heroList", Place::Fill(0, 3, 0, 3), Axis::Vertical).content;
    // It lies where a third hero's row covers it.
    Kit::Caption(menu.transform_ContentList, "HEROES/hint", Kit::kBody.Sized(22), Place::Top(424, 70, 200));
    // The rows are added after the hint, which makes them later children of the list and lets one
    // lie over it.
    for (int hero = 0; hero < menu.rows.Count(); ++hero) BuildRow(menu, hero);
}

void BuildConfirmation(Object& root) {
    auto& popup = root.Add<PopupHeroeConfirmation>();
    const auto window = Kit::Window(root, {.size{780, 490},
                                           .order = Kit::Order::kPopup,
                                           .onClose{&popup, &PopupHeroeConfirmation::CloseWindow},
                                           .closeName = "CloseWindow"});
    popup.txtUnitName = window.title;
    Kit::Rays(window.body, Place::On(Anchor::kTopLeft, {160, -156}, {340, 340}));
    popup.imgUnit = Kit::Picture(window.body, "imgUnit", {}, FromCorner(20, 16, {280, 280}));
    popup.txtUnitDescription =
        Kit::Text(window.body, "txtUnitDescription", Kit::kBody.Sized(21).Upper(), FromCorner(340, 8, {360, 136}));

    // The popup has a separate field for each stat, so these tables of pointers let one loop fill
    // them. Their order must be that of kStatNames and HeroStats::Stat, or a bar would show
    // another stat's value.
    const Array<Handle<Label>*, HeroStats::kCount> values{&popup.txtHealth, &popup.txtAttack, &popup.txtDefence};
    const Array<Handle<Image>*, HeroStats::kCount> bars{&popup.healthBar, &popup.attackBar, &popup.defenseBar};
    for (int stat = 0; stat < HeroStats::kCount; ++stat) {
        const auto parts = Upgrades::Stat(window.body, kStatNames[stat], static_cast<HeroStats::Stat>(stat),
                                          FromCorner(370, 154 + 48 * stat, {300, 40}));
        *values[stat] = parts.value;
        *bars[stat] = parts.bar;
    }
    // The popup keeps the price label alone, as the button already has its callback.
    popup.txtUnitPrice =
        Kit::PriceButton(window.body, "Buy", Kit::Currency::Gems, Place::At(Anchor::kBottom, {0, 4}, {260, 70}),
                         {&popup, &PopupHeroeConfirmation::Buy})
            .label;
}

void BuildUnlockedCharacter(Object& root) {
    auto& info = root.Add<UIWindowInfo>();
    // The pictures are looked up while the popup is built, so it can show any of these characters
    // later. Heroes go by their index and mercenaries by their place in kMercenaryFigures, whose
    // count bounds the second loop: spriteMercenary needs at least that many slots.
    for (int i = 0; i < info.spriteHero.Count(); ++i) info.spriteHero[i] = HeroPicture(i);
    for (int i = 0; i < kMercenaryFigures.Count(); ++i) info.spriteMercenary[i] = FigurePicture(kMercenaryFigures[i]);

    const auto window = Kit::Window(root, {.size{660, 600}, .order = Kit::Order::kPopup});
    info.textTitle = window.title;
    Object& stage = Kit::Box(window.body, "stage", Place::Top(4, 270));
    // The rays come before the picture so that they lie behind it; at 370 against 270 they stand
    // out by 50 on each side.
    Kit::Rays(stage, Place::Sized(370, 370), Kit::kGold.WithAlpha(0.8f));
    info.imageSoldier = Kit::Picture(stage, "imageSoldier", {}, Place::Sized(270, 270));
    info.textName =
        Kit::Text(window.body, "textName", Kit::kHeading.Sized(34).Colored(Kit::kCrimson), Place::Top(278, 44));
    Kit::Divider(window.body, Place::Top(322, 14));
    info.textDescription = Kit::Text(window.body, "textDescription", Kit::kBody, Place::Top(338, 88, 16));
    // The window is given no onClose, so this button is the way out that the popup offers.
    Kit::TextButton(window.body, "ButtonPressClose", Hue::Green, "NORMAL/continue",
                    Place::At(Anchor::kBottom, {0, 4}, {260, 70}), {&info, &UIWindowInfo::ButtonPressClose});
}

}  // namespace

void RegisterHeroWindows() {
    Template::Register(ResourcesConstants::CANVAS_HEROES, BuildHeroes);
    Template::Register("Canvas/Store/PopupHeroeConfirmation", BuildConfirmation);
    Template::Register("Windows/CanvasUnlockedCharacter", BuildUnlockedCharacter);
}

}  // namespace vallum

/*
 * Builds the general's technology window with a page for powers, one for base bonuses and one for
 * army bonuses, beside a description panel they share. BuildGeneralTree adds the
 * UIGeneralTechnology component first, and the builders then fill its handles, so the component is
 * their common state. BuildPage makes a tab with its page, and BuildItem adds the cards in index
 * order. A click on a card passes that index to the tree's select functions, and the upgrade
 * button in the description panel calls ButtonUpgrade.
 */
#include "content/menus/UpgradeWindows.h"
#include "content/tutorials/TutorialContent.h"
#include "data/ResourcesConstants.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "interface/UIGeneralTechnology.h"
#include "menus/UIPowersUnlockPopups.h"

namespace vallum {
namespace {

using Kit::Hue;
using Upgrades::FromCorner;
using Tab = UIGeneralTechnology::GeneralTab;

struct ItemLook {
    // A bare name, to which BuildBonuses adds "tech/"; the power pictures below carry that prefix
    // already.
    const char* picture;
    /// Names what a locked item waits for.
    const char* needs = nullptr;
};

// The index is the power's number: it picks the text stem and the argument of SelectPowerButton,
// and the same pictures serve the unlock popups.
constexpr Array<const char*, 3> kPowerPictures{"tech/war_cry", "tech/boulder_shower", "tech/arrow_shower"};
// An entry's position is the number given to SelectBase and to the text stem, and it also sets the
// place on the page: entries 0 and 1 share the first fork, 2 and 3 the next. Reordering the rows
// therefore changes what a card selects.
constexpr Array<ItemLook, 8> kBaseItems{{{"tower_damage", "ballistas"},
                                         {"catapult_damage", "catapults"},
                                         {"archers_range", "archers"},
                                         {"archers_damage", "archers"},
                                         {"wall_hp"},
                                         {"income_colony", "colony"},
                                         {"income_kill"},
                                         {"experience_kill"}}};
// Has to stay as long as kBaseItems, whose count drives the loop for both tabs.
constexpr Array<ItemLook, 8> kArmyItems{{{"melee_damage"},
                                         {"ranged_damage", "javelins"},
                                         {"siege_damage", "rams"},
                                         {"siege_health", "rams"},
                                         {"spawn_cooldown"},
                                         {"hero_health", "hero"},
                                         {"hero_damage", "hero"},
                                         {"mercenary_cost", "mercenary"}}};

const Vec2 kPageSize{740, 484};

UIGeneralTechnology::Page& PageOf(UIGeneralTechnology& tree, Tab tab) {
    return tree.pages[static_cast<int>(tab)];
}

// The centre is measured from the parent's top left corner with y pointing up, so places on the
// page have a negative y, such as -76 for the powers' root.
Place Around(Vec2 centre, Vec2 size) {
    return Place::On(Anchor::kTopLeft, centre, size);
}

// The tab's number sets both the slot in tree.pages and the button's place: tab 0 starts at x 14
// and tab 1 at 254, which leaves 8 between buttons 232 wide. The returned object is the page
// itself, on which the callers draw.
Object& BuildPage(UIGeneralTechnology& tree, Object& body, Tab tab, const std::string& name, Kit::Art icon) {
    const int index = static_cast<int>(tab);
    auto& page = PageOf(tree, tab);
    page.button =
        Kit::Tab(body, "button" + name, "GENERAL/tab_" + ToLowerInvariant(name),
                 FromCorner(14 + 240 * index, 4, {232, 60}), {&tree, [&tree, index] { tree.OpenWindow(index); }}, icon);
    page.button->greysWhenDisabled = false;
    page.imageTab = Kit::Picture(page.button, "imageTab", Kit::TabSprite(true), Place::Fill());
    // The picture is added after Kit::Tab has built the button, so it is moved to the front of the
    // children, ahead of the tab's icon and text.
    page.imageTab->Owner().SetSiblingIndex(0);
    page.window =
        Kit::Panel(body, "window" + name, Kit::Surface::Inset, Place::At(Anchor::kBottomLeft, {0, 0}, kPageSize))
            .Owner();
    return *page.window;
}

void BuildRoot(Object& page, Vec2 centre, Kit::Art picture) {
    Image& disc = Kit::Picture(page, "root", Kit::RoundSprite(Hue::Red), Around(centre, {112, 112}));
    Kit::Picture(disc, "picture", picture, Place::Fill(18, 15, 18, 21));
}

/// The card fills `slot` less `margin`.
UIGeneralTechnology::Item& BuildItem(UIGeneralTechnology& tree, Tab tab, Object& slot, const std::string& name, Hue hue,
                                     Kit::Art picture, float margin, Callback<> click) {
    // Items are appended, so the calls for a tab must run in index order for item i to match the i
    // its click passes on. The callers finish with the returned reference before they add the next
    // item, since a growing container may move its elements.
    auto& item = PageOf(tree, tab).items.emplace_back();
    item.button = Kit::CardButton(slot, name, hue, picture, Place::Fill(margin), std::move(click));
    item.textUpgradeLevel =
        Kit::Badge(item.button, "levelContainer", Place::On(Anchor::kBottomRight, {-8, 10}, {42, 42}));
    item.levelContainer = item.textUpgradeLevel->Owner().Parent();
    return item;
}

/// The general at the top, and a branch down to each power.
void BuildPowers(UIGeneralTechnology& tree, Object& body) {
    Object& page = BuildPage(tree, body, Tab::Powers, "Powers", "icons/power_warcry");
    constexpr float kPitch = 230, kFork = -164, kSize = 156;
    const Vec2 root(kPageSize.x / 2, -76);
    // With a page 740 wide the root stands at x 370: the trunk drops from -76 to -164, and the
    // crossbar below runs from 140 to 600.
    Upgrades::Branch(page, root, {root.x, kFork});
    Upgrades::Branch(page, {root.x - kPitch, kFork}, {root.x + kPitch, kFork});
    BuildRoot(page, root, "icons/general");

    // From the left in the order in which a player comes to them.
    constexpr Array<int, 3> kSides{-1, 1, 0};
    // Power 0 stands at x 140, power 1 at 600 and power 2 at 370, so going by index is not the
    // same as going from left to right.
    for (int i = 0; i < kPowerPictures.Count(); ++i) {
        const Vec2 centre(root.x + kPitch * kSides[i], -290);
        // The link ends at y -216, which is 4 inside the slot, whose top edge is at -212.
        Upgrades::Link(page, {centre.x, kFork}, centre + Vec2(0, kSize / 2 - 4));
        Object& slot = Kit::Box(page, "powerTransform", Around(centre, Vec2(kSize)));
        const auto& item = BuildItem(tree, Tab::Powers, slot, "SelectPowerButton" + ToText(i), Hue::Purple,
                                     kPowerPictures[i], 5, {&tree, [&tree, i] { tree.SelectPowerButton(i); }});
        // Filled in step with the page's items, so powerBuffs[i] belongs to power i.
        tree.powerBuffs.push_back(
            Kit::Picture(item.button, "powerBuff", "boosts/skilldamage", FromCorner(-12, -12, {48, 48})).Owner());
        Kit::Caption(page, UIGeneralTechnology::TextStem(Tab::Powers, i) + "_title", Kit::kHeading.Sized(23),
                     Around(centre - Vec2(0, 102), {216, 34}));
    }
    tree.buffDescriptionText = Upgrades::BuffLine(page, "boosts/skilldamage", Place::Bottom(12, 54, 110));
    tree.buffDescriptionGo = tree.buffDescriptionText->Owner().Parent();
}

/// A trunk from the left, with the items in pairs above and below it.
void BuildBonuses(UIGeneralTechnology& tree, Object& body, Tab tab) {
    const bool base = tab == Tab::Base;
    const std::string name = base ? "Base" : "Army";
    const char* emblem = base ? "icons/castle" : "icons/legion_banner";
    Object& page = BuildPage(tree, body, tab, name, emblem);

    constexpr float kFirst = 200, kPitch = 152, kSize = 104, kReach = 102;
    const Vec2 root(72, -kPageSize.y / 2);
    // The trunk runs at y -242, half the page's height, from x 72 to the last of four forks at
    // 656.
    Upgrades::Branch(page, root, {kFirst + 3 * kPitch, root.y});
    BuildRoot(page, root, emblem);

    const auto select = base ? &UIGeneralTechnology::SelectBase : &UIGeneralTechnology::SelectArmy;
    // Two items share a fork, the even one above the trunk and the odd one below. Item 5 has the
    // fork at 200 + 152 * 2 = 504 and its centre 102 below the trunk, at y -344.
    for (int i = 0; i < kBaseItems.Count(); ++i) {
        const ItemLook& look = (base ? kBaseItems : kArmyItems)[i];
        const Vec2 fork(kFirst + kPitch * (i / 2), root.y), outwards(0, i % 2 == 0 ? 1 : -1);
        Upgrades::Link(page, fork, fork + outwards * (kReach - kSize / 2));
        Object& slot = Kit::Box(page, "itemTransform", Around(fork + outwards * kReach, Vec2(kSize)));
        auto& item =
            BuildItem(tree, tab, slot, "upgradeButtons" + name + ToText(i), base ? Hue::Blue : Hue::Green,
                      std::string("tech/") + look.picture, 0, {&tree, [&tree, select, i] { (tree.*select)(i); }});

        // The caption lies beyond the card as seen from the trunk, 102 + 52 + 30 = 184 away from
        // it. Its width of 142 leaves 10 between neighbours, as the forks are 152 apart.
        const Vec2 caption = fork + outwards * (kReach + kSize / 2 + 30);
        Kit::Caption(page, UIGeneralTechnology::TextStem(tab, i) + "_title", Kit::kHeading.Sized(17).Wrapped(),
                     Around(caption, {kPitch - 10, 44}));
        // Items without a need, such as "wall_hp", keep the default lockNote, so whatever uses
        // that handle has to allow for its being unset.
        if (!look.needs) continue;
        // The note is a child of the slot and not of the button, so it can be shown or hidden
        // apart from the card.
        item.lockNote = Kit::Box(slot, "lockNote");
        Kit::Picture(item.lockNote, "lock", "icons/lock", Place::On(Anchor::kCenter, {0, 24}, {38, 38}));
        Kit::Caption(item.lockNote, std::string("GENERAL/needs_") + look.needs, Kit::kLight.Sized(16).Wrapped(),
                     Place::Bottom(8, 40, 4));
    }
}

// Returns the label for the value, the one part that changes. The caption starts at 48 to clear
// the icon, which ends at 40, and stops 112 short of the right edge to clear the value, which
// takes up 110 there.
Label& BuildEffect(Object& parent, const char* name, const char* icon, const char* key, float top) {
    Image& line = Kit::Panel(parent, "effect", Kit::Surface::Paper, Place::Top(top, 42));
    Kit::Picture(line, "icon", icon, Place::At(Anchor::kLeft, {8, 0}, {32, 32}));
    Kit::Caption(line, key, Kit::kHeading.Sized(18).Left(), Place::Fill(48, 2, 112, 2));
    return Kit::Text(line, name, Kit::kHeading.Sized(24).Upper(false).Right().Colored(Kit::kLeaf),
                     Place::Right(12, 98));
}

void BuildDescription(UIGeneralTechnology& tree, Object& body) {
    Object& panel = Kit::Panel(body, "descriptionPanel", Kit::Surface::Light, Place::Right(0, 376)).Owner();
    panel.Add<Canvas>(Kit::Order::kWindow);
    tree.descriptionPanel = panel;
    tree.textDescriptionTitle =
        Kit::Text(panel, "textDescriptionTitle", Kit::kHeading.Colored(Kit::kCrimson), Place::Top(10, 42, 14));
    tree.descriptionImage = Kit::Picture(panel, "descriptionImage", {}, Place::Top(52, 116));
    const auto bar = Kit::Bar(panel, "upgradeBar", Hue::Blue, Place::Top(172, 32, 40));
    tree.upgradeBar = bar.fill;
    tree.textLevel = bar.label;
    tree.levelObject = bar.root;
    tree.textDescription = Kit::Text(panel, "textDescription", Kit::kBody.Sized(18).Upper(), Place::Top(210, 84, 18));

    Kit::Caption(panel, "GENERAL/next_level", Kit::kHeading.Sized(17).Colored(Kit::kSepia), Place::Top(296, 24, 18));
    // The boxes for powers and for bonuses share this place, so they would overlap if both were
    // shown. The height of 88 just holds two effect lines of 42, the second starting at 46.
    const Place effects = Place::Top(322, 88, 18);
    tree.powerDescription = Kit::Box(panel, "powerDescription", effects);
    tree.textEffectPowerDataA =
        BuildEffect(*tree.powerDescription, "textEffectPowerDataA", "icons/attack", "NORMAL/damage", 0);
    tree.textEffectPowerDataB =
        BuildEffect(*tree.powerDescription, "textEffectPowerDataB", "icons/cooldown", "GENERAL/cooldown", 46);
    tree.armydescription = Kit::Box(panel, "armydescription", effects);
    tree.textEffectBonusData =
        BuildEffect(*tree.armydescription, "textEffectBonusData", "icons/upgrade", "GENERAL/bonus", 0);

    // The price and the lock note further down share the strip above the upgrade button, reaching
    // from 88 to 124 and from 86 to 126 above the bottom edge. Each has its own object in the tree
    // so that one can give way to the other.
    tree.textCost = Kit::Counter(panel, "textCost", "icons/experience", Place::At(Anchor::kBottom, {4, 88}, {130, 36}));
    tree.priceObject = tree.textCost->Owner().Parent();
    tree.lockRequired = Kit::Box(panel, "lockRequired", Place::Bottom(86, 40, 24));
    Kit::Picture(tree.lockRequired, "lock", "icons/lock", Place::Left(0, 40));
    tree.textLockRequired = Kit::Text(tree.lockRequired, "textLockRequired",
                                      Kit::kHeading.Sized(20).Colored(Kit::kCrimson), Place::Fill(44, 0, 0, 0));

    tree.buttonUpgrade = Kit::TextButton(panel, "buttonUpgrade", Hue::Green, "", Place::Bottom(12, 68, 50),
                                         {&tree, &UIGeneralTechnology::ButtonUpgrade});
    tree.textUpgrade = tree.buttonUpgrade->label;
}

void BuildGeneralTree(Object& root) {
    auto& tree = root.Add<UIGeneralTechnology>();
    auto& popups = root.Add<UIPowersUnlockPopups>();
    // The popups use the same pictures and title keys as the cards on the powers page, so a power
    // looks and is called the same in both.
    for (int i = 0; i < kPowerPictures.Count(); ++i) {
        const std::string stem = UIGeneralTechnology::TextStem(Tab::Powers, i);
        popups.powerPopups[i] = {
            Sprite(kPowerPictures[i]), "GENERAL/new_power", stem + "_title", stem + "_unlocked", {}};
    }

    const auto window = Kit::Window(root, {.title = "GENERAL/title",
                                           .size{1200, 640},
                                           .onClose{&tree, &UIGeneralTechnology::ButtonClose},
                                           .closeName = "buttonClose"});
    tree.buttonClose = window.close;
    tree.textExperiencePoints =
        Kit::Counter(window.frame, "textExperiencePoints", "icons/experience", FromCorner(22, -14, {156, 38}));
    BuildPowers(tree, window.body);
    BuildBonuses(tree, window.body, Tab::Base);
    BuildBonuses(tree, window.body, Tab::Army);
    BuildDescription(tree, window.body);
    // Comes last, so that the pages, cards and description panel are already in the tree when the
    // tutorial receives it.
    AddGeneralTutorial(tree);
}

}  // namespace

void RegisterGeneralTree() {
    Template::Register(ResourcesConstants::GENERAL_TREE_PATH, BuildGeneralTree);
    Template::Register("UI/WindowTechs/SelectorPower", Upgrades::BuildSelector);
}

}  // namespace vallum

/*
 * Shows the general's technologies in three tabs and sells their levels for experience points. A
 * tab and an index within it are turned by RowOf into a row of two parallel tables,
 * kGeneralTechnologies for level, cap and price and kEffects for the bonus and its unlock
 * condition. Selecting an item redraws only the description, while a purchase changes the player's
 * data, saves it and redraws the whole window. The upgrade button is enabled or disabled by
 * UpdateDescription, and ButtonUpgrade relies on that instead of checking again.
 */
#include "interface/UIGeneralTechnology.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/GeneralTechnologies.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitLine.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "map/UIIncomeColonies.h"
#include "menus/CastleUpgradeController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
using B = GameBalance;
using Tab = UIGeneralTechnology::GeneralTab;

// Indexes within the Base tab, used to choose its first selection. They must follow the order of
// the Base rows in `kEffects`.
constexpr int kTowerDamage = 0, kArchersRange = 2, kWallHp = 4;

bool HasBallistas() {
    return CastleTrack::Of(CastleUpgradeType::Tower).unlocked;
}
bool HasCatapults() {
    return CastleTrack::Of(CastleUpgradeType::Catapult).unlocked;
}
bool HasArchers() {
    return Player::ArchersLvl > 0;
}
bool HasColony() {
    // The first entry is not counted, so a list with only that one set gives false. The list must
    // not be empty, or the start would lie beyond its end.
    return std::any_of(Player::CitiesConquered.begin() + 1, Player::CitiesConquered.end(), std::identity());
}
bool HasJavelins() {
    return UnitLine::Of(UnitType::Archer).IsOpen();
}
bool HasRams() {
    return UnitLine::Of(UnitType::Siege).IsOpen();
}
bool HasMercenary() {
    return std::ranges::any_of(Player::UnitsTechMercenary, std::identity());
}

/// What the window knows of a technology beyond its level and its price.
struct Effect {
    const char* analyticsName;
    // A pointer to the balance field rather than its value, so the table can be constant while the
    // number is read from the current balance at each use.
    float B::*perLevel;
    /// Whether the player has what it improves; none when he always does.
    bool (*isUnlocked)() = nullptr;
    const char* sign = "+";
};

/// In the order of `kGeneralTechnologies`.
constexpr Array<Effect, 19> kEffects{{
    {"TowerDamage", &B::generalBaseTowerDamagePerLevel, HasBallistas},
    {"CatapultDamage", &B::generalBaseCatapultDamagePerLevel, HasCatapults},
    {"ArchersRange", &B::generalBaseArchersRangePerLevel, HasArchers},
    {"ArchersDamage", &B::generalBaseArchersDamagePerLevel, HasArchers},
    {"WallHp", &B::generalBaseWallHpPerLevel},
    {"IncomeColony", &B::generalBaseIncomeColonyPerLevel, HasColony},
    {"IncomeKill", &B::generalBaseIncomeKillPerLevel},
    {"ExperienceKill", &B::generalBaseExperienceKillPerLevel},
    {"MeleeDamage", &B::generalArmyMeleeDamagePerLevel},
    {"RangedDamage", &B::generalArmyRangedDamagePerLevel, HasJavelins},
    {"SiegeDamage", &B::generalArmySiegeDamagePerLevel, HasRams},
    {"SiegeHealth", &B::generalArmySiegeHealthPerLevel, HasRams},
    {"SpawnCooldown", &B::generalArmySpawnCooldown, nullptr, "-"},
    {"HeroHealth", &B::generalArmyHeroHealthPerLevel, Player::HasAnyHero},
    {"HeroDamage", &B::generalArmyHeroDamagePerLevel, Player::HasAnyHero},
    {"MercenaryCost", &B::generalArmyMercenaryCostPerLevel, HasMercenary, "-"},
    {"WarCry", &B::generalPowerWarCryDamagePerLevel},
    {"CatapultsShower", &B::generalPowerBouldersDamagePerLevel},
    {"ArchersShower", &B::generalPowerArrowsDamagePerLevel},
}};

struct Power {
    const char* textStem;
    /// None for the war cry, whose effect is a percentage.
    float B::*damageBase;
    float B::*cooldownPerLevel;
    // The player level needed for each step, indexed by the power's present level: entry 0 is for
    // unlocking it.
    List<int> B::*playerLevels;
};

// In the order of the last three rows of `kEffects`. The text keys are numbered differently, with
// skill2 before skill1, which is why each stem is written out here.
constexpr Array<Power, 3> kPowers{{
    {"GENERAL/skill0", nullptr, &B::generalPowerWarCryCooldownPerLevel, &B::generalPowerUnlock_WarCry},
    {"GENERAL/skill2", &B::generalPowerBouldersDamageBase, &B::generalPowerBouldersCooldownPerLevel,
     &B::generalPowerUnlock_Boulders},
    {"GENERAL/skill1", &B::generalPowerArrowsDamageBase, &B::generalPowerArrowsCooldownPerLevel,
     &B::generalPowerUnlock_Arrows},
}};

// By `GeneralTab`. These go into the analytics names, so changing one splits its statistics.
constexpr Array<const char*, 3> kTabNames{"Powers", "Base", "Army"};

/// Its place in the two long tables.
int RowOf(Tab tab, int index) {
    // The tables begin with the eight Base rows, then come eight Army rows and three Powers,
    // unlike the order of the tabs. Army index 4 gives 8 + 4 = 12, SpawnCooldown, and Powers index
    // 1 gives 17, CatapultsShower. A row added in the middle shifts these starts.
    constexpr Array<int, 3> kFirstRow{16, 0, 8};
    return kFirstRow[static_cast<int>(tab)] + index;
}

// Gives the whole bonus at `level`, not the gain over the level before. The balance holds
// fractions: 0.02 per level at level 3 is 0.02 * 3 * 100, shown as "+6%", or with a minus for
// effects that reduce something.
std::string Percentage(const Effect& effect, int level, std::string_view pattern) {
    return effect.sign + FormatNumber(ConfigPrefsController::gameBalance.*effect.perLevel * level * 100, pattern) + "%";
}

std::string Points(int amount) {
    return FormatNumber(amount) + " XP";
}

}  // namespace

std::string UIGeneralTechnology::TextStem(GeneralTab tab, int index) {
    if (tab == Tab::Powers) return kPowers[index].textStem;
    return (tab == Tab::Base ? "GENERAL/base" : "GENERAL/army") + ToText(index);
}

// The window is filled and has a selection before it is registered, so whoever gets it from the
// injector finds it ready to use.
void UIGeneralTechnology::OnCreate() {
    Touch_Battle::IsWindowBigOpen = true;
    UpdateWindow();
    SelectDefaultPower();
    QuarnInjector::the().SetObject<UIGeneralTechnology>(this);
}

void UIGeneralTechnology::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIGeneralTechnology>();
}

void UIGeneralTechnology::OnBackKey() {
    // ButtonClose makes its own check of `lockWindow`, so the back key respects both locks.
    if (!xpForVideoPopupOpen) ButtonClose();
}

// The entry's `level` points at the player's own stored level, so writing through it changes his
// data directly.
const GeneralTechnology& UIGeneralTechnology::Selected() const {
    return kGeneralTechnologies[RowOf(currentTab, upgradeIndexSelected)];
}

// `tab` must be 0 to 2, as it is used unchecked to index the pages.
void UIGeneralTechnology::OpenWindow(int tab) {
    currentTab = static_cast<GeneralTab>(tab);
    // Takes the first Base item the player can use. Wall health has no unlock condition and so is
    // a fallback that works for everyone.
    const int firstOfBase = HasBallistas() ? kTowerDamage : HasArchers() ? kArchersRange : kWallHp;
    // Must come after the tab is set and before UpdateWindow. An index left from another tab may
    // not exist in this one: 7 is valid in Base, but Powers has only 0 to 2. Index 0 suits the
    // other tabs, since neither the first power nor melee damage has an unlock condition here.
    Select(currentTab == Tab::Base ? firstOfBase : 0);
    UpdateWindow();
}

void UIGeneralTechnology::Select(int index) {
    Object& slot = *CurrentPage().items[index].button->Owner().Parent();
    PlaySound(SfxUI::ClickDefault);
    upgradeIndexSelected = index;
    UpdateDescription();

    // One frame serves all the tabs. It is built at the first selection and from then on moved
    // from slot to slot, so its size has to be set again each time.
    if (!selectedObject) selectedObject = Instantiate("UI/WindowTechs/SelectorPower", &slot);
    selectedObject->SetParent(&slot, false);
    selectedObject->SetSiblingIndex(0);
    selectedObject->Get<Widget>()->SetSizeDelta(currentTab == Tab::Powers ? Vec2(-4, -5) : Vec2(10, 10));
}

void UIGeneralTechnology::UpdateWindow() {
    for (const Page& page : pages) {
        const bool current = &page == &CurrentPage();
        page.button->SetInteractable(!current);
        page.imageTab->SetEnabled(current);
        page.window->SetActive(current);
    }
    powerDescription->SetActive(currentTab == Tab::Powers);
    armydescription->SetActive(currentTab != Tab::Powers);

    // Every item of a page needs a row in the tables, so a page must not list more items than its
    // tab has rows.
    for (int i = 0; i < CurrentPage().items.Count(); ++i) {
        const Item& item = CurrentPage().items[i];
        const int row = RowOf(currentTab, i), level = *kGeneralTechnologies[row].level;
        item.textUpgradeLevel->SetText(ToText(level));
        item.levelContainer->SetActive(level > 0);
        // Items without a condition keep their button as it is and may have no lock note. The
        // powers are among them: their player level requirement is handled in UpdateDescription
        // and blocks the purchase, not the selection.
        if (const auto isUnlocked = kEffects[row].isUnlocked) {
            item.button->SetInteractable(isUnlocked());
            item.lockNote->SetActive(!isUnlocked());
        }
    }
    UpdatePowerBuff();
    textExperiencePoints->SetText(ToText(Player::playerExpPoints()) + " XP");
    UpdateDescription();
}

void UIGeneralTechnology::UpdatePowerBuff() {
    // The buff is a factor: 1.25 gives 125 - 100 = 25 percent extra. Rounding comes first, so
    // 1.004 gives 0 and shows nothing. The damage figures in UpdateDescription do not include this
    // buff.
    const int extraPercent = RoundToInt(Player::GetBuff(BuffType::SKILLDAMAGE) * 100) - 100;
    const bool shown = currentTab == Tab::Powers && extraPercent > 0;
    for (Object* mark : powerBuffs) mark->SetActive(shown);
    buffDescriptionGo->SetActive(shown);
    if (shown) buffDescriptionText->SetText(Translate("GENERAL/buff_damage_description", extraPercent));
}

void UIGeneralTechnology::UpdateDescription() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const Effect& effect = kEffects[RowOf(currentTab, upgradeIndexSelected)];
    // The effects shown are those of the next level, while the level line and the bars show the
    // present one.
    const int level = *Selected().level, next = level + 1, price = Selected().costPerLevel();
    const bool capped = level >= Selected().levelCap();
    const std::string stem = TextStem(currentTab, upgradeIndexSelected);

    textDescriptionTitle->SetKey(stem + "_title");
    descriptionImage->sprite = CurrentPage().items[upgradeIndexSelected].button->icon->sprite;
    textUpgrade->SetKey(currentTab == Tab::Powers && level == 0 ? "NORMAL/unlock" : "NORMAL/upgrade");
    textDescription->SetKey(stem + "_description");
    textLevel->SetText(LevelLine(level));
    textCost->SetText(Points(price));
    UIController::UpdateLevelBars(upgradeBar, level, Selected().levelCap());

    bool locked = false;
    if (currentTab == Tab::Powers) {
        constexpr const char* kPattern = "###,###,##0.#";
        const Power& power = kPowers[upgradeIndexSelected];
        // With a base of 100 and 20 per level, a power at level 2 shows 100 + 20 * 3 = 160. The
        // war cry has no base and shows a percentage instead.
        const std::string damage =
            power.damageBase ? FormatNumber(balance.*power.damageBase + balance.*effect.perLevel * next, kPattern)
                             : Percentage(effect, next, kPattern);
        const std::string cooldown = "-" + FormatNumber(balance.*power.cooldownPerLevel * next, "###,###,##0.00") + "s";
        textEffectPowerDataA->SetText(capped ? MaximumText() : damage);
        textEffectPowerDataB->SetText(capped ? MaximumText() : cooldown);

        // A balance may allow more levels than it lists: the last requirement then holds.
        const List<int>& playerLevels = balance.*power.playerLevels;
        // With the list 1, 5, 10, a power at level 1 needs player level 5, and one at level 4
        // reads index min(4, 2) = 2 and needs 10. A result of 0 means no requirement, as for a
        // capped power or an empty list, where the index would be -1.
        const int required =
            capped || playerLevels.empty() ? 0 : playerLevels[std::min(level, playerLevels.Count() - 1)];
        locked = required > Player::playerLevel;
        textLockRequired->SetText(Translate("MESSAGE/level_required", required));
    } else {
        textEffectBonusData->SetText(capped ? MaximumText() : Percentage(effect, next, "###,###,##0.##"));
    }
    // The lock text takes the place of the level and the price, so just one of the two is seen.
    levelObject->SetActive(!locked);
    priceObject->SetActive(!locked);
    lockRequired->SetActive(locked);
    buttonUpgrade->SetInteractable(!locked && !capped && Player::playerExpPoints() >= price);
}

// Checks neither price nor cap, so a caller other than the button must make sure of both first.
void UIGeneralTechnology::ButtonUpgrade() {
    const GeneralTechnology& technology = Selected();
    PlaySound(SfxUI::ClickBuy);
    const int level = ++*technology.level;

    if (currentTab == Tab::Powers) onPowerUpgrade.Dispatch({upgradeIndexSelected, level});
    // The technology is recognized by the address of its level. Wall life and colony income are
    // worked out from these levels and must be renewed after the raise, or they would keep their
    // old values until something else renewed them.
    if (technology.level == &Player::GeneralTechBase_WallHp) Inject<MainController>()->SetWallLife();
    if (technology.level == &Player::GeneralTechBase_IncomeColony) Inject<UIIncomeColonies>()->CalculateIncome();

    // The third wall health level is reported as "Base_WallHp_03".
    Inject<QuarnEngine>()->SendAnalyticCustom(
        AnaliticConstants::SKILLS, AnaliticConstants::PARAM_SKILLS,
        FormatText("{0}_{1}_{2:D2}", kTabNames[static_cast<int>(currentTab)],
                   kEffects[RowOf(currentTab, upgradeIndexSelected)].analyticsName, level));
    Player::playerExpPoints -= technology.costPerLevel();
    // Saved only when both the level and the points have their new values.
    Player::SaveBoughtGeneralTech();
    UpdateWindow();
}

void UIGeneralTechnology::DowngradePower() {
    constexpr int kHighestLevel = 50;
    PlaySound(SfxUI::ClickBuy);
    *Selected().level = Clamp(*Selected().level - 1, 0, kHighestLevel);
    Player::playerExpPoints += Selected().costPerLevel();
    Player::SaveBoughtGeneralTech();
    UpdateWindow();
}

void UIGeneralTechnology::ButtonClose() {
    if (lockWindow) return;
    PlaySound(SfxUI::ClickDefault);
    Inject<UIController>()->BackFromUpgradeWindow();
    // BackFromUpgradeWindow clears this flag only on the Upgrade screen, so it is cleared here for
    // the others.
    Touch_Battle::IsWindowBigOpen = false;
    onClosePopup.Dispatch();
    // Comes last, so the listeners of `onClosePopup` still find the window alive.
    Destroy(Owner());
}

}  // namespace vallum

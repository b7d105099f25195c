/*
 * Turns the player's progress into lists of offers, one list for each currency, and buys from them
 * through the Navigator. ForGold, ForGems and ForExperience build a list from the current levels
 * and prices, giving each offer a rank and the widgets that lead to it. Spend picks the lowest
 * rank, runs the errand, and builds the list again to see whether the offer has changed. Nothing
 * is kept between rounds, so the stored progress is the only state.
 */
#include "pilot/Steward.h"

#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/GeneralTechnologies.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/QuarnInjector.h"
#include "menus/CastleUpgradeController.h"
#include "pilot/Navigator.h"

namespace vallum::Steward {
namespace {

namespace Player = PlayerPrefsController;
namespace Config = ConfigPrefsController;

/// The next level of something.
struct Ware {
    int price;
    /// The lowest is bought first.
    float rank;
    /// The widgets to tap, from the home screen on.
    List<std::string> way;

    // Spend recognises an unsold offer by this, so price, rank and way all count.
    bool operator==(const Ware&) const = default;
};
using Wares = List<Ware>;

/// A level of soldiers is worth this many of anything else.
constexpr float kWorthOfSoldiers = 1.5f;
/// The one hero whose levels are not sold for gold.
constexpr int kCommander = 0;

// Dividing by the worth moves an offer ahead without changing what it costs: soldiers for 300 rank
// at 300 / 1.5 = 200 and go before a castle row for 250.
void AddForGold(Wares& wares, int price, List<std::string> way, float worth = 1) {
    wares.push_back({price, price / worth, std::move(way)});
}

void AddCastle(Wares& wares) {
    for (int row = 0; row < 4; ++row) {
        // The row serves both as the CastleUpgradeType and as the number of the button, so the two
        // orders have to agree.
        const CastleTrack track = CastleTrack::Of(static_cast<CastleUpgradeType>(row));
        if (!track.unlocked || track.level >= track.maximum) continue;
        AddForGold(wares, track.price, {"castleButton", "upgradeButtons" + ToText(row)});
    }
}

void AddSoldiers(Wares& wares) {
    struct Line {
        UnitType kind;
        const char* card;
        bool open;
    };
    // Apart from the sword, a line opens once a certain node of another line is full: the spear
    // needs the first melee node, the archer and the mounted need the second and third spear
    // nodes, and the siege needs the second ranged node.
    const Line lines[] = {{UnitType::Sword, "buttonUnitMelee", true},
                          {UnitType::Spear, "buttonUnitSpear", Player::UnitsTechMelee[0] >= kLevelsPerUnit},
                          {UnitType::Archer, "buttonUnitRanged", Player::UnitsTechSpear[1] >= kLevelsPerUnit},
                          {UnitType::Mounted, "buttonUnitMounted", Player::UnitsTechSpear[2] >= kLevelsPerUnit},
                          {UnitType::Siege, "buttonUnitSiege", Player::UnitsTechRanged[1] >= kLevelsPerUnit}};
    for (const Line& line : lines) {
        const std::span<int> levels = Player::UnitsTech(line.kind);
        // Only the first node that is not full is offered, so a line fills its nodes in order and
        // adds one ware at most. Its index also ends the card's name, as in buttonUnitSpear1.
        const auto next = std::ranges::find_if(levels, [](int level) { return level < kLevelsPerUnit; });
        if (!line.open || next == levels.end()) continue;
        const int node = static_cast<int>(next - levels.begin());
        const CohortKind kind = CohortKindOf(line.kind);
        AddForGold(wares, Config::GetUpgradeUnitPrice(kind.type, kind.subType, node),
                   {"unitsButton", line.card + ToText(node), "buttonUpgrade"}, kWorthOfSoldiers);
    }
}

/// The first engine of each sort keeps the ammunition it came with; the second gets the other kind.
void MixAmmunition(Navigator& navigator) {
    const auto field = Inject<UpgradesController>();
    for (int slot = 1; slot < Player::TowerAmmo.Count(); slot += 2) {
        // Slots without an engine and those already switched are passed over, so a repeated visit
        // to the shop taps nothing here.
        if (!field->towersController[slot] || Player::TowerAmmo[slot] == TowerAmmoType::Big) continue;
        navigator.Errand({"buttonUpgradeTower" + ToText(slot), "upgradeTowerButtonBigSelect"});
    }
    if (field->catapultsController[1] && Player::CatapultAmmo[1] == CatapultAmmoType::Big)
        navigator.Errand({"buttonUpgradeCatapult1", "upgradeCatapultButtonSmallSelect"});
}

// Engine 0 and engine 1 of each sort stand for the two kinds of ammunition, in the arrangement
// that MixAmmunition sets up: small then big for towers, big then small for catapults. Changing
// one of the two functions means changing the other. Both levels are bought in the window of
// engine 0.
void AddAmmunition(Wares& wares) {
    const auto field = Inject<UpgradesController>();
    const GameBalance& balance = Config::gameBalance;
    const auto add = [&](bool inUse, const char* engine, const char* size, int level, int most, auto price) {
        if (!inUse || level >= most) return;
        AddForGold(wares, (Config::upgradesModel.*price)(level),
                   {fmt::format("buttonUpgrade{}0", engine), fmt::format("upgrade{}Button{}Lvl", engine, size)});
    };
    add(field->towersController[0], "Tower", "Small", Player::TowerAmmoSmallLvl, balance.upgradeTowerAmmoSmallMax,
        &UpgradesModel::GetTowerAmmoSmallPrice);
    add(field->towersController[1], "Tower", "Big", Player::TowerAmmoBigLvl, balance.upgradeTowerAmmoBigMax,
        &UpgradesModel::GetTowerAmmoBigPrice);
    add(field->catapultsController[0], "Catapult", "Big", Player::CatapultAmmoBigLvl, balance.upgradeCatapultAmmoBigMax,
        &UpgradesModel::GetCatapultAmmoBigPrice);
    add(field->catapultsController[1], "Catapult", "Small", Player::CatapultAmmoSmallLvl,
        balance.upgradeCatapultAmmoSmallMax, &UpgradesModel::GetCatapultAmmoSmallPrice);
}

bool CanRise(int hero) {
    // A hero at level 0 is not offered at all, which also keeps the `level - 1` in ForGold from
    // going below zero.
    return Player::HeroeLvl[hero] > 0 && Player::HeroeLvl[hero] < Config::gameBalance.upgradeHeroMax;
}

Wares ForGold() {
    Wares wares;
    AddCastle(wares);
    AddSoldiers(wares);
    AddAmmunition(wares);
    for (int hero = kCommander + 1; hero < kHeroCount; ++hero) {
        if (!CanRise(hero)) continue;
        int level = Player::HeroeLvl[hero];
        // The price takes the hero counted from one and the level counted from zero: hero 1 at
        // level 3 asks for GetHeroePrice(2, 2).
        AddForGold(wares, Config::upgradesModel.GetHeroePrice(hero + 1, level - 1),
                   {"buttonUpgradeHeroe0", "heroList/upgradeHeroeButtonLvl" + ToText(hero)});
    }
    return wares;
}

/// The weakest hero comes first, and now and then the bank.
Wares ForGems() {
    constexpr float kHeroLevelsPerBankLevel = 15;
    Wares wares;
    const List<int>& bankPrices = Config::gameBalance.bankPrice;
    // A bank level of -1 gives 0 here and is left out, because Navigator::TakeGift takes that
    // first level for free. Level 1 ranks at 15, so heroes below level 15 go first; at 15 the bank
    // wins the tie, since min_element keeps the earlier entry.
    if (const int next = Player::BankLvl() + 1; next > 0 && bankPrices.HasIndex(next))
        wares.push_back({bankPrices[next], next * kHeroLevelsPerBankLevel, {Navigator::kBank, "buttonUpgrade"}});
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (!CanRise(hero)) continue;
        int level = Player::HeroeLvl[hero];
        // Ranked by level and not by price, so a dear level of a weak hero still goes before a
        // cheap one of a strong hero.
        wares.push_back({Config::GetHeroPrice(hero),
                         static_cast<float>(level),
                         {"buttonUpgradeHeroe0", "heroList/upgradeHeroeButtonLvlWithRubies" + ToText(hero)}});
    }
    return wares;
}

/// Whether the window offers the technology that is kept in that field.
bool IsOffered(const int* level) {
    using namespace Player;
    const GameBalance& balance = Config::gameBalance;
    const auto byRank = [level](const List<int>& ranks) {
        // The list holds the rank needed for each next level; past its end nothing is offered.
        return ranks.HasIndex(*level) && ranks[*level] <= playerLevel;
    };
    const bool rams = UnitsTechRanged[1] >= kLevelsPerUnit;
    const std::pair<const int*, bool> conditions[] = {
        {&GeneralTechBase_TowerDamage, WallLvl >= CastleTrack::kFirstTowerWallLevel},
        {&GeneralTechBase_CatapultDamage, WallLvl >= CastleTrack::kFirstCatapultWallLevel},
        {&GeneralTechBase_ArchersRange, ArchersLvl > 0},
        {&GeneralTechBase_ArchersDamage, ArchersLvl > 0},
        {&GeneralTechBase_IncomeColony, CitiesConquered[1]},
        {&GeneralTechArmy_RangedDamage, UnitsTechSpear[1] >= kLevelsPerUnit},
        {&GeneralTechArmy_SiegeDamage, rams},
        {&GeneralTechArmy_SiegeHealth, rams},
        {&GeneralTechArmy_HeroHealth, HasAnyHero()},
        {&GeneralTechArmy_HeroDamage, HasAnyHero()},
        {&GeneralTechArmy_MercenaryCost, std::ranges::count(UnitsTechMercenary, true) > 0},
        {&GeneralTechPowers_WarCry, byRank(balance.generalPowerUnlock_WarCry)},
        {&GeneralTechPowers_CatapultsShower, byRank(balance.generalPowerUnlock_Boulders)},
        {&GeneralTechPowers_ArchersShower, byRank(balance.generalPowerUnlock_Arrows)}};
    // Technologies are told apart by the address of their field. One that is missing from the
    // table matches no entry and so counts as offered; a new technology with a condition needs a
    // line above.
    return std::ranges::count(conditions, std::pair(level, false)) == 0;
}

/// Powers as soon as the general's rank allows; the rest in step, the cheap ones ahead.
Wares ForExperience() {
    struct Tab {
        const char *button, *item;
    };
    constexpr int kItemsPerTab = 8, kPowersTab = 2;
    constexpr Array<Tab, 3> kTabs{
        {{"buttonBase", "upgradeButtonsBase"}, {"buttonArmy", "upgradeButtonsArmy"}, {"", "SelectPowerButton"}}};

    Wares wares;
    for (int i = 0; i < kGeneralTechnologies.Count(); ++i) {
        const GeneralTechnology& technology = kGeneralTechnologies[i];
        if (!IsOffered(technology.level) || *technology.level >= technology.levelCap()) continue;
        // The position in kGeneralTechnologies decides the button: 10 gives tab 1 and item 2,
        // upgradeButtonsArmy2. Reordering that table would send the taps to other technologies,
        // and kTabs has room for 24 of them.
        const int tab = i / kItemsPerTab, price = technology.costPerLevel();
        List<std::string> way{"generalButton", kTabs[tab].button, kTabs[tab].item + ToText(i % kItemsPerTab),
                              "buttonUpgrade"};
        std::erase(way, "");
        // A power's level is below its cap, so its rank is negative and beats the rest: level 0 of
        // 3 gives -3. Elsewhere two points of price weigh as much as one level: level 2 for 3
        // points ranks at 3.5, ahead of level 4 for 1 point at 4.5.
        wares.push_back({price, *technology.level + (tab == kPowersTab ? -technology.levelCap() : price / 2.0f), way});
    }
    return wares;
}

template <class Money>
int Spend(Navigator& navigator, Wares (*onSale)(), const Stored<Money>& purse) {
    for (int bought = 0;; ++bought) {
        const Wares wares = onSale();
        const auto best = std::ranges::min_element(wares, {}, &Ware::rank);
        // Stops when the best offer is too dear, even if a worse one could be paid, so the money
        // is saved for the best.
        if (best == wares.end() || best->price > purse()) return bought;

        // The colonies may pay meanwhile, so it is the offer that tells whether the purchase was made.
        navigator.Errand(best->way);
        // Counts on each purchase changing the price, the rank or the way of its offer; one that
        // stayed identical would be taken for a failure.
        if (onSale().Contains(*best)) throw Error("nothing was bought by {}", Join(best->way, ", "));
    }
}

}  // namespace

int Shop(Navigator& navigator) {
    // Comes first so that AddAmmunition offers levels for the kinds that the engines then use.
    MixAmmunition(navigator);
    int bought = Spend(navigator, ForExperience, Player::playerExpPoints);
    bought += Spend(navigator, ForGems, Player::playerRubies);
    return bought + Spend(navigator, ForGold, Player::playerMoney);
}

// Looks at prices and not at ranks, so it can be true while Spend buys nothing: with 100 gold,
// soldiers for 140 (rank 93.3) go before a castle row for 100, and Spend saves up for them.
bool CanAffordAnything() {
    return std::ranges::any_of(ForGold(), [](const Ware& ware) { return ware.price <= Player::playerMoney(); });
}

}  // namespace vallum::Steward

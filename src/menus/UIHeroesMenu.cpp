/*
 * Shows the owned heroes and changes their levels and slots, with PlayerPrefsController as the
 * shared state that the drawing methods read. Initialize lays out the rows and fills them for one
 * slot. Both purchases check the cap and the balance, pay, and then meet in RaiseLevel, which
 * redraws, saves and passes the new level on. Selecting a hero writes the slot first and redraws
 * afterwards.
 */
#include "menus/UIHeroesMenu.h"

#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
namespace Config = ConfigPrefsController;

constexpr float kListMargin = 20, kRowPitch = 190;
constexpr const char* kStatFormat = "###,###,###.#";
constexpr const char* kMaximum = "MAX";

bool IsCapped(int hero) {
    return Player::HeroeLvl[hero] >= Config::gameBalance.upgradeHeroMax;
}

int GoldPrice(int hero) {
    // Heroes count from 1 here and levels from 0: index 2 at level 5 asks for hero 3 and step 4.
    return Config::upgradesModel.GetHeroePrice(hero + 1, Player::HeroeLvl[hero] - 1);
}

}  // namespace

void UIHeroesMenu::Initialize(int slot) {
    heroSlotSelected = slot;
    SetAvailableHeroes();
    UpdateUIUpgradeHeroe(slot);
    SetRubiesPriceAndButtons();
}

void UIHeroesMenu::SetAvailableHeroes() {
    float height = kListMargin;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        Widget& row = *rows[hero].transform;
        // Level 0 means that the hero is not owned; his row is hidden and takes up no space.
        row.Owner().SetActive(Player::HeroeLvl[hero] > 0);
        if (!row.Owner().ActiveSelf()) continue;
        // Negative, because rows run down from the top. Two owned heroes lie at -20 and -210, and
        // the list becomes 400 high.
        row.SetAnchoredPosition({0, -height});
        UpdateBars(hero);
        height += kRowPitch;
    }
    transform_ContentList->SetSizeDelta({0, height});
}

void UIHeroesMenu::UpdateBars(int hero) {
    // The bars of a hero all show the same progress, whatever the stat.
    for (const StatLine& line : rows[hero].stats) line.bar->fillAmount = HeroStats::Progress(hero);
}

void UIHeroesMenu::SetStats() {
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const int level = Player::HeroeLvl[hero];
        if (level < 1) continue;
        const bool capped = IsCapped(hero);
        const auto now = HeroStats::At(hero, level), next = HeroStats::At(hero, level + 1);
        for (int stat = 0; stat < HeroStats::kCount; ++stat) {
            const StatLine& line = rows[hero].stats[stat];
            line.current->SetText(FormatNumber(now[stat], kStatFormat));
            line.next->SetText(capped ? kMaximum : FormatNumber(next[stat], kStatFormat));
            // Highlighted only where the next level really raises the stat; a capped hero keeps
            // the normal colour.
            line.next->color = !capped && next[stat] > now[stat] ? colorTextBetter : colorTextNormal;
        }
        // Skipped for a hero without a gold button.
        if (Button* buy = rows[hero].upgradeHeroeButtonLvl) {
            buy->label->SetText(capped ? kMaximum : FormatNumber(GoldPrice(hero), "###,###,###"));
            buy->SetInteractable(!capped && Player::playerMoney() >= GoldPrice(hero));
        }
    }
}

void UIHeroesMenu::UpdateUIUpgradeHeroe(int slot) {
    lastHeroIndexSelected = slot;
    const HeroeType chosen = Player::HeroeSelected[slot];
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // Slots store hero index plus one, so the hero of row 0 is stored as 1.
        const bool inSlot = static_cast<int>(chosen) == hero + 1;
        rows[hero].upgradeHeroeTextLvl->SetText(LevelLine(Player::HeroeLvl[hero]));
        rows[hero].upgradeHeroeButtonSelect->SetInteractable(!inSlot);
        rows[hero].upgradeHeroeButtonSelect->label->SetKey(inSlot ? "HEROES/selected" : "HEROES/select");
    }
    // A hero may stand in one slot only, and the slot being refreshed wins: if slot 1 holds the
    // hero just put into slot 0, slot 1 becomes None.
    for (int other = 0; other < Player::HeroeSelected.Count(); ++other) {
        if (other != slot && Player::HeroeSelected[other] == chosen) Player::HeroeSelected[other] = HeroeType::None;
    }
    // Also refreshes the gold prices and whether the player can afford them.
    SetStats();
}

void UIHeroesMenu::SetRubiesPriceAndButtons() {
    Inject<UIController>()->rubyAmountText->SetText(ToText(Player::playerRubies()));
    for (int hero = 0; hero < kHeroCount; ++hero) {
        Button& buy = *rows[hero].upgradeHeroeButtonLvlWithRubies;
        const int price = Config::GetHeroPrice(hero);
        // Stays pressable with too few gems, since the press then leads to the store; only the
        // price colour shows the shortage.
        buy.SetInteractable(!IsCapped(hero));
        buy.label->SetText(IsCapped(hero) ? kMaximum : ToText(price));
        buy.label->color = IsCapped(hero) || Player::playerRubies() >= price ? colorPriceNormal : colorPriceTooHigh;
    }
}

void UIHeroesMenu::ButtonPressUpgradeHeroeBuy(int hero) {
    if (IsCapped(hero)) return;
    PlaySound(SfxUI::ClickBuy);
    if (Player::playerMoney() < GoldPrice(hero)) return;
    // The price depends on the current level, so it has to be taken off before RaiseLevel.
    Player::playerMoney -= GoldPrice(hero);
    RaiseLevel(hero);
}

void UIHeroesMenu::ButtonPressUpgradeHeroBuyWithRubies(int hero) {
    if (IsCapped(hero)) return;
    const int price = Config::GetHeroPrice(hero);
    if (Player::playerRubies() >= price) {
        PlaySound(SfxUI::ClickBuy);
        Player::playerRubies -= price;
        RaiseLevel(hero);
    } else if (Inject<QuarnEngine>()->GetStatusIAPs() == ComponentStatus::INITIALIZED) {
        // This window closes before the store opens, which is given the slot that was being
        // filled.
        ButtonClose();
        Inject<UIController>()->OpenStore(false, heroSlotSelected, false, false);
    } else {
        Inject<UIController>()->ShowNoConnectionPopup();
    }
}

void UIHeroesMenu::RaiseLevel(int hero) {
    // Comes first, because the texts, bars and prices below are worked out from the stored level.
    ++Player::HeroeLvl[hero];
    UpdateUIUpgradeHeroe(heroSlotSelected);
    UpdateBars(hero);
    Player::SaveBoughtBuilding();
    Inject<UIController>()->UpdateUIUpgrade();
    // Also after paying gold: the new level may lie in the next band of gem prices.
    SetRubiesPriceAndButtons();
    Inject<UpgradesController>()->SetHeroes();
    Player::CheckpointSave();
}

void UIHeroesMenu::ButtonPressUpgradeHeroeSelect(int hero) {
    PlaySound(SfxUI::ClickDefault);
    Player::HeroeSelected[heroSlotSelected] = static_cast<HeroeType>(hero + 1);
    // Besides redrawing, this takes the hero out of any other slot, so it must run before the
    // structure is rebuilt and the choice is saved.
    UpdateUIUpgradeHeroe(heroSlotSelected);
    SetRubiesPriceAndButtons();
    Inject<UpgradesController>()->SetInitialStructure(true);
    Inject<UIController>()->UpdateHeroIcon();
    Player::SaveBoughtBuilding();
}

void UIHeroesMenu::ButtonClose() {
    PlaySound(SfxUI::ClickDefault);
    Inject<UIController>()->BackFromUpgradeWindow();
    Owner().SetActive(false);
}

}  // namespace vallum

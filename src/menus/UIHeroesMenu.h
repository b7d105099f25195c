#pragma once

#include "engine/ui/Button.h"
#include "interface/MenuWindow.h"
#include "menus/HeroStats.h"

namespace vallum {

class Widget;

/// The window that lists the player's heroes, levels them up for gold or gems, and puts one into the slot for which it
/// was opened.
class UIHeroesMenu : public MenuWindow {
public:
    struct StatLine {
        Handle<Label> current, next;
        Handle<Image> bar;
    };
    struct Row {
        /// Anchored and pivoted at the top.
        Handle<Widget> transform;
        Array<StatLine, HeroStats::kCount> stats;
        Handle<Label> upgradeHeroeTextLvl;
        /// Their labels show the prices. The first is none for a hero who only takes gems.
        Handle<Button> upgradeHeroeButtonLvl, upgradeHeroeButtonLvlWithRubies;
        Handle<Button> upgradeHeroeButtonSelect;
    };

    Handle<Widget> transform_ContentList;
    /// By hero index.
    Array<Row, 4> rows;
    Color colorTextNormal, colorTextBetter, colorPriceNormal, colorPriceTooHigh;

    void Initialize(int slot);
    int LastHeroIndexSelected() const { return lastHeroIndexSelected; }

    void SetAvailableHeroes();
    void SetStats();
    void UpdateUIUpgradeHeroe(int slot);
    void SetRubiesPriceAndButtons();
    void UpdateBars(int hero);

    void ButtonPressUpgradeHeroeBuy(int hero);
    /// With too few gems it leads to the store.
    void ButtonPressUpgradeHeroBuyWithRubies(int hero);
    void ButtonPressUpgradeHeroeSelect(int hero);
    void ButtonClose();

private:
    void OnBackKey() override { ButtonClose(); }

    void RaiseLevel(int hero);

    int heroSlotSelected = 0;
    int lastHeroIndexSelected = 0;
};

}  // namespace vallum

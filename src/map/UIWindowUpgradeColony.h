#pragma once

#include "engine/ui/Button.h"
#include "map/CityIcon.h"

namespace vallum {

class UIIncomeColonies;

/// The colony window: a column for each level with what it earns, and the purchase of the next one.
class UIWindowUpgradeColony : public Behaviour {
public:
    template <class T>
    using Columns = Array<Handle<T>, CityIcon::kTopLevel + 1>;

    Columns<Label> textCost, textIncomeOld, textIncomeNew;
    Columns<Button> buttonUpgrade;
    /// The looks of a level that is not reached, of the one on sale, of one that is reached and of one just bought.
    Columns<Object> cityOff, upgradeCity, cityUnlocked, unlockedEffect;
    Handle<Label> textTitle;
    Handle<UIIncomeColonies> uiIncomeColonies;

    Handle<CityIcon> cityIcon;
    /// -1 at the top level.
    int upgradeCost = -1;

    void UpdateWindow(bool updateCityIcon);
    void ButtonUpgradeCity();
    /// Gives every column the look of its level.
    void Cities();
    void UnlockAnimation();

private:
    int& Level() const;
    std::string IncomeText(int level) const;
};

}  // namespace vallum

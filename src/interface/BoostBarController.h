#pragma once

#include "data/Enums.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

/// One boost of the bar, with the number of waves that its stock will last.
class BoostBarIconController : public Behaviour {
public:
    Handle<Image> icon;
    Handle<Label> amountText;
    BoostType boostType = BoostType::XP;

    void Initialize(BoostType type, int amount);
    void UpdateValue(int amount);
};

/// The bar of the battle boosts that the player owns, shown before a wave or an invasion.
class BoostBarController : public Behaviour {
public:
    Template boostBarIconGo;
    Handle<Object> boostIconContainer;

    void Show();
    void Hide() { Owner().SetActive(false); }
    void Refresh() { UpdateView(); }

    void OnStart() override;

private:
    void UpdateView();

    List<Handle<BoostBarIconController>> _boostIconControllers;
};

/// A panel with the stocks of the damage, health and recharge boosts, and a switch for each.
class BoostUIController : public Behaviour {
public:
    Array<Handle<Label>, 3> boostsAmount;
    Array<Handle<Image>, 3> boostsImage;

    void Show();
    void Hide() { Owner().SetActive(false); }
    void Refresh();
    void ChangeBoostStatus(int index);

    void OnStart() override { Show(); }

private:
    void ShowSwitch(int index);
};

}  // namespace vallum

/*
 * Shows the player's boost stocks in two views, both of which read PlayerPrefsController anew at
 * each refresh. The bar creates one icon per battle boost at the start and from then on only
 * rewrites, shows or hides them. The panel has fixed slots, where one index addresses the label,
 * the image, the boost type and the saved switch.
 */
#include "interface/BoostBarController.h"

#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/IconLoader.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

constexpr Array<BoostType, 6> kBattleBoosts{BoostType::DAMAGE,   BoostType::HP,   BoostType::RELOAD,
                                            BoostType::RECHARGE, BoostType::HERO, BoostType::SHIELD};
// The order is that of the panel's slots: index 1 is HP in the labels, so its switch and image
// must also stand at index 1.
constexpr Array<BoostType, 3> kSwitchedBoosts{BoostType::DAMAGE, BoostType::HP, BoostType::RECHARGE};

}  // namespace

void BoostBarIconController::Initialize(BoostType type, int amount) {
    boostType = type;
    // Without an IconLoader the sprite stays as it was, but the amount is still written.
    if (const auto icons = Inject<IconLoader>()) icon->sprite = icons->GetSprite(ToLowerInvariant(NameOf(type)));
    UpdateValue(amount);
}

void BoostBarIconController::UpdateValue(int amount) {
    amountText->SetText(ToText(amount));
}

void BoostBarController::OnStart() {
    for (const BoostType type : kBattleBoosts) {
        _boostIconControllers.push_back(Instantiate(boostBarIconGo, boostIconContainer)->Get<BoostBarIconController>());
        _boostIconControllers.back()->Initialize(type, Player::GetBoostValue(type));
    }
    // The numbers are already set; this pass hides the icons with a stock of zero. It also covers
    // a Show that came before the icons existed.
    UpdateView();
}

void BoostBarController::Show() {
    UpdateView();
    Owner().SetActive(true);
}

void BoostBarController::UpdateView() {
    for (BoostBarIconController* icon : _boostIconControllers) {
        const int stock = Player::GetBoostValue(icon->boostType);
        icon->UpdateValue(stock);
        icon->Owner().SetActive(stock > 0);
    }
}

void BoostUIController::Show() {
    Refresh();
    for (int index = 0; index < boostsImage.Count(); ++index) ShowSwitch(index);
    Owner().SetActive(true);
}

void BoostUIController::Refresh() {
    for (int i = 0; i < boostsAmount.Count(); ++i) {
        boostsAmount[i]->SetText(ToText(Player::GetBoostValue(kSwitchedBoosts[i])));
    }
}

void BoostUIController::ChangeBoostStatus(int index) {
    Player::boostsStatus[index] = !Player::boostsStatus[index];
    ShowSwitch(index);
}

void BoostUIController::ShowSwitch(int index) {
    boostsImage[index]->color.a = Player::boostsStatus[index] ? 1 : 0.5f;
}

}  // namespace vallum

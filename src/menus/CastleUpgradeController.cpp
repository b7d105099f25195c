/*
 * Sells the four castle upgrades and opens and closes their panel. CastleTrack::Of gathers what a
 * sort needs, with its level as a reference into the player's data, so that Buy can treat the
 * wall, archers, towers and catapults alike. A purchase pays, raises the level, saves and then
 * redraws; for the wall and the archers the result is also sent out as a signal. Buy does not ask
 * CanUpgrade itself, so it is meant to be reached only when the purchase is possible.
 */
#include "menus/CastleUpgradeController.h"

#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"

namespace vallum {

namespace Player = PlayerPrefsController;

CastleTrack CastleTrack::Of(CastleUpgradeType type) {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const UpgradesModel& model = ConfigPrefsController::upgradesModel;
    switch (type) {
        case CastleUpgradeType::Wall:
            return {Player::WallLvl, balance.upgradeWallMax, model.WallPrices(), model.GetWallPrice(Player::WallLvl),
                    true};
        case CastleUpgradeType::Archer:
            return {Player::ArchersLvl, balance.upgradeArchersMax, model.ArcherPrices(),
                    model.GetArcherPrice(Player::ArchersLvl), true};
        case CastleUpgradeType::Tower:
            return {Player::TowerLvl, balance.upgradeTowerMax, model.TowerPrices(),
                    model.GetTowerPrice(Player::TowerLvl), Player::WallLvl >= kFirstTowerWallLevel};
        case CastleUpgradeType::Catapult: break;
    }
    return {Player::CatapultLvl, balance.upgradeCatapultMax, model.CatapultPrices(),
            model.GetCatapultPrice(Player::CatapultLvl), Player::WallLvl >= kFirstCatapultWallLevel};
}

void CastleUpgradeController::OnCreate() {
    QuarnInjector::the().SetObject<CastleUpgradeController>(this);
}

void CastleUpgradeController::OnStart() {
    uiController = Inject<UIController>();
    sfxUIController = Inject<SfxUIController>();
    upgradesController = Inject<UpgradesController>();
}

void CastleUpgradeController::OnAfterFrame() {
    if (Input::BackPressed()) ClosePopup();
}

void CastleUpgradeController::OnDisable() {
    if (Background) Background->SetActive(false);
}

void CastleUpgradeController::OnDestroy() {
    QuarnInjector::the().RemoveObject<CastleUpgradeController>();
}

bool CastleUpgradeController::CheckCanUpgrade(int level, int maxLevel, const List<int>& prices) {
    // prices[level] is the price of the step from level to level + 1. With prices 100 and 250,
    // level 1 needs 250; level 2 has no price and is refused, even if maxLevel is higher. The
    // index is tested before it is used.
    return level < maxLevel && prices.HasIndex(level) && Player::playerMoney() >= prices[level];
}

bool CastleUpgradeController::CanUpgrade(CastleUpgradeType type) {
    const CastleTrack track = CastleTrack::Of(type);
    return CheckCanUpgrade(track.level, track.maximum, track.prices);
}

bool CastleUpgradeController::hasUpgradeAvailable() {
    using enum CastleUpgradeType;
    return std::ranges::any_of(std::array{Wall, Archer, Tower, Catapult}, [](CastleUpgradeType type) {
        // CanUpgrade leaves out the wall's height, so it is asked for here as well: towers count
        // from wall level 3 and catapults from 21.
        return CastleTrack::Of(type).unlocked && CanUpgrade(type);
    });
}

void CastleUpgradeController::ButtonPressUpgradeWall() {
    onWallUpgrade.Dispatch(Buy(CastleUpgradeType::Wall, uiController->wallLevel));
}

void CastleUpgradeController::ButtonPressUpgradeArcher() {
    onArchersUpgrade.Dispatch(Buy(CastleUpgradeType::Archer, uiController->archersLevel));
}

void CastleUpgradeController::ButtonPressUpgradeBallista() {
    Buy(CastleUpgradeType::Tower, uiController->towersLevel);
}

void CastleUpgradeController::ButtonPressUpgradeCatapult() {
    Buy(CastleUpgradeType::Catapult, uiController->catapultsLevel);
}

CastleUpgrade CastleUpgradeController::Buy(CastleUpgradeType type, const Handle<Image>& bar) {
    const CastleTrack track = CastleTrack::Of(type);
    sfxUIController->PlaySound(SfxUI::ClickBuy);
    // The price was copied into the track and still belongs to the old level, whereas track.level
    // is a reference, so the increment reaches the stored value before it is saved.
    Player::playerMoney -= static_cast<float>(track.price);
    ++track.level;
    SaveAndUpdateVisuals();
    UIController::UpdateLevelBars(bar, track.level, track.maximum);
    return {type, track.level};
}

void CastleUpgradeController::SaveAndUpdateVisuals() {
    Player::SaveBoughtBuilding();
    upgradesController->SetInitialStructure(false);
    uiController->UpdateUIUpgrade();
    uiController->UpdateButtonGlows();
}

void CastleUpgradeController::OpenPopup() {
    castlePanel->SetActive(true);
    Background->SetActive(true);
    uiController->ButtonPressUpgradeCastle();
}

void CastleUpgradeController::ClosePopup() {
    // The back key can lead here on any frame, so a closed panel or a disabled close button ends
    // the call. Hiding the panel first also makes a repeated call from a listener of onPopupClose
    // return at once.
    if (!castlePanel->ActiveSelf() || !closeAvailable()) return;
    castlePanel->SetActive(false);
    uiController->BackFromUpgradeWindow();
    onPopupClose.Dispatch();
    Background->SetActive(false);
}

}  // namespace vallum

/*
 * Refreshes the home screen from the saved progress: castle rows, engine buttons, glows, hero
 * icons, and the bank and sorcerer tower icons. RefreshMainUI covers the general state, and
 * UpdateUIUpgrade covers what a payout or purchase changes, even when the home screen is not
 * showing. Both can open a one-time tutorial along the way, which changes saved flags and hides or
 * closes panels. Values are recomputed in full, so a repeated call repaints the same state.
 */
#include "battle/CatapultController.h"
#include "battle/MainController.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "economy/BankController.h"
#include "economy/UIBankIcon.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "interface/UIIconManager.h"
#include "menus/CastleUpgradeController.h"
#include "menus/UISorcererTowerIcon.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
namespace Config = ConfigPrefsController;

// Returned for a line with no node left. It is the largest int, and UpdateGlowUnits tests for it
// by name instead of relying on the money comparison.
constexpr int kNothingToBuy = std::numeric_limits<int>::max();

/// How high the buttons over the engines stand, for each model of the wall.
struct ButtonHeights {
    // One height for each ballista slot, while the catapults of a wall model share a single
    // height.
    Array<float, UIController::kTowers> ballistas;
    float catapults;
};
constexpr Array<ButtonHeights, 4> kButtonHeights{{
    {{1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}, 1.5f},
    {{1.7f, 1.7f, 1.5f, 1.7f, 1.7f, 1.7f}, 1.7f},
    {{2.0f, 2.0f, 1.6f, 2.6f, 1.6f, 2.0f}, 2.0f},
    {{3.2f, 2.5f, 2.5f, 2.9f, 2.5f, 2.9f}, 2.5f},
}};

// Changes y alone, so the sideways and depth placement set in the scene is kept.
void SetHeight(Object& placement, float height) {
    const Vec3 position = placement.LocalPosition();
    placement.SetLocalPosition({position.x, height, position.z});
}

bool IsHomeScreen() {
    return MainController::worldScreen == WorldScreen::Upgrade;
}

/// The number of complete nodes, which is also the line's next node.
int GetUnitTechIndex(std::span<const int> nodeLevels) {
    // The count equals the next node only if nodes are completed in order. With two complete nodes
    // and a third just begun it returns 2, the index of the third.
    return static_cast<int>(std::ranges::count_if(nodeLevels, [](int level) { return level >= kLevelsPerUnit; }));
}

int GetUnitTechPrice(UnitType line) {
    const int node = GetUnitTechIndex(Player::UnitsTech(line));
    // A line with 5 nodes all complete gives node 5, one past the end, so it must not reach the
    // price lookup.
    if (node >= std::ssize(Player::UnitsTech(line))) return kNothingToBuy;
    return Config::GetUpgradeUnitPrice(CohortKindOf(line).type, CohortKindOf(line).subType, node);
}

}  // namespace

// Sets the flag and the panel together, because optionsStoreAvailable requires both.
void UIController::SetOptionsStoreAvailable(bool available) {
    _optionsStoreAvailable = available;
    optionsStorePanel->SetActive(available);
}

// SetInitialBankStatus can open the bank tutorial, so this refresh may end with the upgrade
// canvases hidden.
void UIController::RefreshMainUI() {
    CheckBoosts();
    UpdateHeroIcon();
    UpdateSpeedButton();
    SetInitialBankStatus();
    UpdateButtonGlows();
    DebugUI();
    RefreshBannerOffer();
}

// The upper part runs on any screen, since it concerns rubies, icons and rows. The home canvas and
// the wall buttons are touched only on the upgrade screen.
void UIController::UpdateUIUpgrade() {
    SetBankIconStatus();
    // The saved wall level counts from zero, as the + 1 shows: with a required level of 5, a saved
    // 4 is enough.
    if (!Player::sorcererTowerUnlocked && Player::WallLvl + 1 >= Config::gameBalance.sorcerertowerWallLevel) {
        SorcererTowerTutorial();
        uiSorcererTowerIcon->SetIconGlow(true);
        quarnEngine->CloudSaveGame();
    }
    // Has to follow the tutorial step, which sets the unlocked flag, so that the icon appears in
    // the same pass.
    canvasUpgradeSorcererTower->SetActive(Player::sorcererTowerUnlocked && IsHomeScreen());
    uiSorcererTowerIcon->UpdateIconStatus();

    CheckBoosts();
    rubyAmountText->SetText(ToText(Player::playerRubies()));
    UpdateCastleRows();
    if (uiIconManager) uiIconManager->RefreshIcons();

    // A payout or a purchase may also come during a wave or before an enemy city, where the home buttons have no place.
    if (!IsHomeScreen()) return;
    canvasUpgrade->SetActive(true);
    UpdateWallButtons();
}

void UIController::UpdateCastleRows() {
    // Wall and archers are always there to improve. Towers and catapults count as standing only
    // when their first slot holds an engine.
    const Array<bool, 4> standing{true, true, upgradesController->towersController[0] != nullptr,
                                  upgradesController->catapultsController[0] != nullptr};
    for (int row = 0; row < upgradeButtons.Count(); ++row) {
        const auto type = static_cast<CastleUpgradeType>(row);
        const CastleTrack track = CastleTrack::Of(type);
        // The wall's saved level starts at 0 but reads as 1, so one is added for that row alone;
        // the archers at 0 read as 0.
        upgradeTextLvl[row]->SetText(levelText + " " + FormatNumber(track.level + (type == CastleUpgradeType::Wall)));
        upgradeTextPrice[row]->SetText(track.level < track.maximum ? FormatNumber(track.price) : maxBigText);
        // Three conditions have to hold: the controller allows the upgrade, the part stands, and a
        // tutorial has not locked the rows.
        upgradeButtons[row]->SetInteractable(CastleUpgradeController::CanUpgrade(type) && standing[row] &&
                                             _castleUpgradeAvailable);
    }
    subCanvasTowers->SetActive(CastleTrack::Of(CastleUpgradeType::Tower).unlocked);
    subCanvasCatapults->SetActive(CastleTrack::Of(CastleUpgradeType::Catapult).unlocked);
}

// An engine's button shows only where a controller fills the slot.
void UIController::UpdateWallButtons() {
    for (int i = 0; i < kCatapults; ++i) upgradeCatapult[i]->SetActive(upgradesController->catapultsController[i]);
    for (int i = 0; i < kTowers; ++i) upgradeTower[i]->SetActive(upgradesController->towersController[i]);
    // Counts the heroes owned, not which ones they are. With one hero above level 0 the first slot
    // is shown and the second hidden.
    const auto heroes = std::ranges::count_if(Player::HeroeLvl, [](int level) { return level > 0; });
    for (int slot = 0; slot < buttonUpgradeHeroe.Count(); ++slot)
        buttonUpgradeHeroe[slot]->Owner().SetActive(heroes > slot);
    for (Object* canvas : {canvasUpgradeCatapult, canvasUpgradeTower, canvasUpgradeHeroes}) canvas->SetActive(true);
}

void UIController::UpdateAllBars() {
    // The order has to match CastleUpgradeType, because the row number is cast to it.
    const Handles<Image, 4> bars{wallLevel, archersLevel, towersLevel, catapultsLevel};
    for (int row = 0; row < bars.Count(); ++row) {
        const CastleTrack track = CastleTrack::Of(static_cast<CastleUpgradeType>(row));
        UpdateLevelBars(bars[row], track.level, track.maximum);
    }
}

// The cast keeps the division from dropping the fraction: level 3 of 12 fills 0.25. The maximum is
// the divisor, so it must not be zero.
void UIController::UpdateLevelBars(const Handle<Image>& bar, int level, int maximum) {
    bar->fillAmount = static_cast<float>(level) / maximum;
}

void UIController::UpdateButtonGlows() {
    UpdateGlowCastle();
    UpdateGlowGeneral();
    UpdateGlowUnits();
}

void UIController::UpdateGlowCastle() {
    upgradeCastleEffect->SetActive(CastleUpgradeController::hasUpgradeAvailable());
}

void UIController::UpdateGlowGeneral() {
    upgradeHeroEffect->SetActive(Player::playerExpPoints() > 0);
}

// Glows when the next node of at least one line can be paid for. A finished line is ruled out
// before its price is compared with the money.
void UIController::UpdateGlowUnits() {
    using enum UnitType;
    upgradeUnitsEffect->SetActive(
        std::ranges::any_of(std::array{Sword, Spear, Mounted, Archer, Siege}, [](UnitType line) {
            const int price = GetUnitTechPrice(line);
            return price != kNothingToBuy && Player::playerMoney() >= price;
        }));
}

// Glows between the two tutorials: after the main one is complete and until the map one is.
void UIController::UpdateGlowMap() {
    mapTutorialEffect->SetActive(Player::mainTutorialCompleted() && !Player::mapTutorialCompleted());
}

void UIController::UpdateHeroIcon() {
    for (int slot = 0; slot < imageHeroIcon.Count(); ++slot) {
        const HeroeType hero = Player::HeroeSelected[slot];
        // An empty slot keeps the sprite it had, since None would give an index outside the list.
        // Hero value 1 uses entry 0.
        if (hero != HeroeType::None) imageHeroIcon[slot]->sprite = heroIcon[static_cast<int>(hero) - 1];
    }
}

void UIController::SetTowersUpgradeIcons() {
    for (int i = 0; i < kTowers; ++i) {
        buttonUpgradeTower[i]->icon->sprite = spriteTowerAmmo[static_cast<int>(Player::TowerAmmo[i])];
    }
    for (int i = 0; i < kCatapults; ++i) {
        buttonUpgradeCatapult[i]->icon->sprite = spriteCatapultAmmo[static_cast<int>(Player::CatapultAmmo[i])];
    }
}

// The wall model picks the row of the table without a check, so it has to be between 0 and 3.
void UIController::SetUpgradeButtonsDependingWallHeight(int wallModel) {
    const ButtonHeights& heights = kButtonHeights[wallModel];
    for (int i = 0; i < kTowers; ++i) SetHeight(*canvasTowerTransform[i], heights.ballistas[i]);
    for (Object* placement : canvasCatapultTransform) SetHeight(*placement, heights.catapults);
}

// The canvas depends on the screen as well as on the unlock, so this has to run again after a
// change of screen.
void UIController::SetBankIconStatus() {
    canvasUpgradeBank->SetActive(Player::bankUnlocked && IsHomeScreen());
    uiBankIcon->UpdateIconStatus();
}

void UIController::SetInitialBankStatus() {
    SetBankIconStatus();
    if (!IsHomeScreen()) return;
    // A bank level of 0 or more means that the bank exists, so its tutorial is recorded as done
    // and written out at once. Below 0 the tutorial is offered, but not before the reward has been
    // calculated.
    if (Player::BankLvl() >= 0) {
        Player::bankTutorialDone = true;
        Prefs::Flush();
    } else if (BankController::RewardCalculated) {
        BankTutorial();
    }
}

// CheckBankTutorial decides whether anything happens. If it agrees, the store options and the four
// upgrade canvases give way to the tutorial's own canvas.
void UIController::BankTutorial() {
    if (!Player::CheckBankTutorial()) return;
    Instantiate("UI/BankTutorial/CanvasBankUnlocked");
    SetOptionsStoreAvailable(false);
    for (Object* canvas : {canvasUpgrade, canvasUpgradeTower, canvasUpgradeCatapult, canvasUpgradeHeroes}) {
        canvas->SetActive(false);
    }
}

// Runs once, guarded by the saved done flag.
void UIController::SorcererTowerTutorial() {
    if (Player::sorcererTowerTutorialDone()) return;
    // The castle popup is closed before the tutorial canvas is created, so the two are not open
    // together.
    Inject<CastleUpgradeController>()->ClosePopup();
    Instantiate("CANVAS/Tutorial/CanvasTutorial_SorcererTower");
    Player::sorcererTowerTutorialDone = true;
    // Set before the save and before the tower is shown. UpdateUIUpgrade also reads it right after
    // this method returns.
    Player::sorcererTowerUnlocked = true;
    Player::SaveSorcererTowerUnlocked();
    upgradesController->ShowSorcererTower();
}

void UIController::RefreshBannerOffer() {
    Config::CheckEndUpSecondOffer();
    bannerOfferGO->SetActive(Player::NewOffersToSee());
}

void UIController::DebugUI() {
    for (Object* panel : {enemyRagePanel, timeHackPanel, logStatsPanel}) panel->SetActive(false);
}

}  // namespace vallum

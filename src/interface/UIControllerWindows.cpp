/*
 * Opens, closes and chains the windows over the home and battle screens, and shows the result
 * banners of waves and invasions. Two shared flags in Touch_Battle, one for big windows and one
 * for small ones, decide whether a button press may open anything, so an opener checks them before
 * it shows its canvas. Most canvases are built at first use, kept in a handle and initialized
 * again at each opening. OpenStore leaves markers of where the player came from, and
 * BackFromUpgradeWindow uses them up to lead him back there. A banner ends in OnWaveAnimationEnd,
 * which may go on to announce the roulette and then a hero.
 */
#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "battle/UpgradesController.h"
#include "battle/WarfareZone.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "economy/BankController.h"
#include "economy/BankWindows.h"
#include "economy/EmperorClaimController.h"
#include "economy/EmperorGiftsController.h"
#include "economy/OfferController.h"
#include "economy/RouletteController.h"
#include "economy/StoreUIController.h"
#include "economy/SubscriptionManager.h"
#include "economy/UIBankIcon.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "host/Device.h"
#include "interface/SfxUIController.h"
#include "interface/SimpleAnimations.h"
#include "interface/UIController.h"
#include "interface/UIIconManager.h"
#include "interface/UIPotionsInvasion.h"
#include "interface/UIUnitsTechnology.h"
#include "map/UIIncomeColonies.h"
#include "menus/SorcererTowerController.h"
#include "menus/UIBallistaMenu.h"
#include "menus/UICatapultMenu.h"
#include "menus/UIHeroesMenu.h"
#include "menus/UISorcererTowerCrafting.h"
#include "menus/UISorcererTowerIcon.h"
#include "menus/UISorcererTowerMenu.h"
#include "menus/UIWindowInfo.h"
#include "menus/UIWindowUnlock.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
namespace Paths = ResourcesConstants;
namespace Config = ConfigPrefsController;

constexpr int kPotionTab = StoreUIController::POTION_TAB_INDEX;
constexpr int kOffersTab = StoreUIController::OFFERS_TAB_INDEX;

/// Shows the window that `kept` holds, or else builds it.
Object& ShowKept(Handle<Object>& kept, const Template& source) {
    // A kept window still has the content of its last showing, which is why most callers run its
    // `Initialize` right after this.
    if (!kept) kept = Instantiate(source);
    kept->SetActive(true);
    return *kept;
}

/// Tries again if the subscriptions could not be set up before.
bool AreSubscriptionsReady() {
    // The state is read again after the attempt, so a set-up that succeeds at once already counts
    // in this same call.
    if (!Config::subscriptionManager.Initialized()) Config::subscriptionManager.Initialize();
    return Config::subscriptionManager.Initialized();
}

}  // namespace

bool UIController::IsAnyWindowOpen() {
    return Touch_Battle::IsWindowBigOpen || Touch_Battle::IsWindowSmallOpen;
}

void UIController::LeaveIdleHome() {
    uiIncomeColonies->ResetHackControl();
    mainController->HideOffer();
}

void UIController::PrepareForWindow() {
    DeactivateSmallMenues();
    sfxUIController->PlaySound(SfxUI::ClickDefault);
    mainController->HideOffer();
}

void UIController::SetHomePanelsShown(bool shown) {
    subCanvasUpgradeUnits->SetActive(shown);
    subCanvasUpgradeTurn->SetActive(shown);
    SetOptionsStoreAvailable(shown);
    uiIconManager->SetHidden(!shown);
}

// For the big windows of the home screen. It refuses while either kind of window is open, and on
// success the big flag is already set, so the caller must go on to show something.
bool UIController::BeginHomeWindow() {
    if (IsAnyWindowOpen()) return false;
    Touch_Battle::IsWindowBigOpen = true;
    LeaveIdleHome();
    return true;
}

// Only a big window blocks this one. Another small menu does not, because PrepareForWindow closes
// it first: pressing a hero slot while the ballista menu is open swaps the two.
bool UIController::BeginSmallWindow() {
    if (Touch_Battle::IsWindowBigOpen) return false;
    PrepareForWindow();
    Touch_Battle::IsWindowSmallOpen = true;
    SetHomePanelsShown(false);
    return true;
}

// Not a mere query: when purchases are not ready it also puts up the connection popup, so the
// caller only has to return.
bool UIController::CheckPurchasesReady() {
    const bool ready = quarnEngine->GetStatusIAPs() == ComponentStatus::INITIALIZED;
    if (!ready) ShowNoConnectionPopup();
    return ready;
}

// Touches the canvases alone and leaves both window flags as they are. A canvas that was never
// opened has an empty handle and is skipped.
void UIController::DeactivateSmallMenues() {
    for (Object* window : {canvasBallista, canvasCatapult, canvasHeroes, canvasBank, canvasNoRubies,
                           canvasBankConnection, canvasStore, canvasExtraBank}) {
        if (window) window->SetActive(false);
    }
}

// Works in two steps: first the home screen is put back, then the window from which the store was
// entered is opened again. The order matters, since the openers refuse while the big flag is set
// and the small ones hide the home panels that the first step shows.
void UIController::BackFromUpgradeWindow() {
    if (MainController::worldScreen == WorldScreen::Upgrade) {
        mainController->UnhideOffer();
        SetHomePanelsShown(true);
        canvasUpgrade->SetActive(true);
        Touch_Battle::IsWindowBigOpen = Touch_Battle::IsWindowSmallOpen = false;
        upgradesController->SetHeroes();
        UpdateButtonGlows();
    }

    // Each marker is cleared before its window opens, so it works once. For the tower this also
    // stops a loop, because ButtonPressUpgradeSorcererTower calls this method again. The hero
    // marker uses -1 for none, as 0 is a valid slot.
    if (std::exchange(openedStoreFromBank, false)) ButtonPressUpgradeBank();
    if (const int slot = std::exchange(openedStoreFromHero, -1); slot != -1) ButtonPressUpgradeHeroe(slot);
    if (std::exchange(openedStoreFromInvasion, false)) uiPotionsInvasion->ShowInvasionPopup();
    if (std::exchange(fromSorcererTower, false)) ButtonPressUpgradeSorcererTower();
}

void UIController::ButtonPressStore() {
    ButtonPressStore(kOffersTab);
}

// The big flag is set before the store is shown, so a second press while it is open does not build
// or initialize it again.
void UIController::ButtonPressStore(int tab) {
    if (!Touch_Battle::IsWindowBigOpen) {
        Touch_Battle::IsWindowBigOpen = true;
        PrepareForWindow();
        storeUIController = ShowKept(canvasStore, Paths::CANVAS_STORE).Get<StoreUIController>();
        storeUIController->Initialize(tab);
    } else if (storeUIController) {
        storeUIController->SetMenu(kOffersTab);
    }
    // Runs for either branch above, so pressing the store button counts as having seen the new
    // offers.
    if (Player::NewOffersToSee()) Player::NewOffersToSee = false;
    RefreshBannerOffer();
}

// All four markers are overwritten, so an older way back is forgotten. With fromHero 2 and the
// rest false, the store opens on the offers tab, and the next BackFromUpgradeWindow calls
// ButtonPressUpgradeHeroe(2) and resets the marker to -1. Pass -1 when no hero is involved.
void UIController::OpenStore(bool fromBank, int fromHero, bool fromInvasion, bool fromTower) {
    openedStoreFromBank = fromBank;
    openedStoreFromHero = fromHero;
    openedStoreFromInvasion = fromInvasion;
    fromSorcererTower = fromTower;
    ButtonPressStore(fromInvasion ? kPotionTab : kOffersTab);
}

// The purchase check comes first, so the connection popup can appear even while a big window is
// open.
void UIController::ButtonPressOffer() {
    if (!CheckPurchasesReady() || Touch_Battle::IsWindowBigOpen) return;
    Touch_Battle::IsWindowBigOpen = true;
    PrepareForWindow();
    ShowKept(canvasOffer, Paths::CANVAS_OFFER).Get<OfferController>()->Initialize();
}

// Both service checks come before the big flag is set. If it were set earlier, a failed check
// would leave it on with no window to close, and the other openers would refuse from then on.
void UIController::ButtonPressEmperorGift() {
    if (!CheckPurchasesReady()) return;
    if (!AreSubscriptionsReady()) return ShowNoConnectionPopup();
    if (Touch_Battle::IsWindowBigOpen) return;
    Touch_Battle::IsWindowBigOpen = true;
    PrepareForWindow();
    // Claims that are left outlast the subscription: with none active but 2 claims remaining the
    // player still gets the claim window. Only without both is he offered the subscription.
    if (Config::subscriptionManager.IsActiveSubscription() || Config::subscriptionManager.GetTotalClaims() > 0) {
        ShowKept(canvasEmperorClaim, Paths::CANVAS_EMPEROR_CLAIM).Get<EmperorClaimController>()->Initialize();
    } else {
        ShowKept(canvasEmperorSubscription, Paths::CANVAS_EMPEROR_GIFT).Get<EmperorGiftsController>()->Initialize();
    }
}

void UIController::ButtonPressUpgradeCastle() {
    if (!BeginHomeWindow()) return;
    UpdateUIUpgrade();
    // Sent once the window has been filled, so listeners find it in place.
    onCastleOpen.Dispatch();
}

void UIController::ButtonPressUpgradeGeneral() {
    if (!BeginHomeWindow()) return;
    ShowKept(canvasGeneralTree, Paths::GENERAL_TREE_PATH);
    onGeneralUpgradeOpen.Dispatch();
}

void UIController::ButtonPressUpgradeUnits() {
    if (!BeginHomeWindow()) return;
    ShowKept(canvasUnitsTree, Paths::UNIT_TREE_PATH).Get<UIUnitsTechnology>()->Initialize();
    onUnitUpgradeOpen.Dispatch();
}

void UIController::ButtonPressUpgradeBallistaAmmo(int slot) {
    if (!BeginSmallWindow()) return;
    ShowKept(canvasBallista, Paths::CANVAS_BALLISTA).Get<UIBallistaMenu>()->Initialize(slot);
}

void UIController::ButtonPressUpgradeCatapultAmmo(int slot) {
    if (!BeginSmallWindow()) return;
    ShowKept(canvasCatapult, Paths::CANVAS_CATAPULT).Get<UICatapultMenu>()->Initialize(slot);
}

void UIController::ButtonPressUpgradeHeroe(int slot) {
    if (!BeginSmallWindow()) return;
    ShowKept(canvasHeroes, Paths::CANVAS_HEROES).Get<UIHeroesMenu>()->Initialize(slot);
}

// One button with several outcomes. A waiting reward is dealt with first, by a video offer or by
// paying it out, and the bank menu opens only when nothing is waiting. The reward paths return
// before PrepareForWindow, so they leave open small menus alone.
void UIController::ButtonPressUpgradeBank() {
    if (Touch_Battle::IsWindowBigOpen) return;
    if (const int pending = bankController->GetRewardAccumulated(); pending > 0) {
        // The video is offered only for a reward big enough. With a qualifier of 0.5 and a maximum
        // reward of 200 the limit is 100: 120 waiting opens the video window if a video is loaded,
        // while 80 is paid at once.
        const float worthAVideo =
            Config::gameBalance.bankExtraQualifier * bankController->GetMaxReward(Player::BankLvl());
        if (quarnEngine->IsVideoRewardLoaded() && pending >= worthAVideo) {
            return ShowKept(canvasExtraBank, Paths::CANVAS_EXTRA_BANK).Get<BankVideo>()->Initialize();
        }
        sfxUIController->PlaySound(SfxUI::ClickBuy);
        uiBankIcon->AnimationPayReward();
        return bankController->PayReward(false);
    }
    PrepareForWindow();
    if (!bankController->IsReady()) {
        return ShowKept(canvasBankConnection, Paths::CANVAS_BANK_CONECTION)
            .Get<BankConnectionUI>()
            ->Initialize(bankController, this);
    }
    // The panels are hidden only on the Upgrade screen, since that is the only one on which
    // BackFromUpgradeWindow shows them again.
    if (MainController::worldScreen == WorldScreen::Upgrade) SetHomePanelsShown(false);
    ShowKept(canvasBank, Paths::CANVAS_BANK).Get<UIBankMenu>()->Initialize();
}

void UIController::ButtonPressUpgradeSorcererTower() {
    if (Touch_Battle::IsWindowBigOpen) return;
    DeactivateSmallMenues();
    // Puts the home screen back and clears the small flag, in case a small menu was open when the
    // tower was pressed.
    BackFromUpgradeWindow();
    if (quarnEngine->GetStatusTimeRetriever() != ComponentStatus::INITIALIZED) return ShowNoConnectionPopup();
    uiSorcererTowerIcon->SetIconGlow(false);
    // Server time may have come since the last check, and the menu would start a craft over the saved one.
    if (sorcererTowerController->status == SorcererTowerController::kIdle) sorcererTowerController->CheckStatus();
    if (sorcererTowerController->status == SorcererTowerController::kCrafting) {
        ShowKept(canvasSorcererTowerCrafting, Paths::CANVAS_SORCERER_TOWER_CRAFTING)
            .Get<UISorcererTowerCrafting>()
            ->Initialize();
    } else {
        ShowKept(canvasSorcererTower, Paths::CANVAS_SORCERER_TOWER).Get<UISorcererTowerMenu>()->Initialize();
    }
}

void UIController::ButtonPressPause() {
    sfxUIController->PlaySound(SfxUI::ClickDefault);
    mainController->HideOffer();
    // A time scale of zero means the game already stands still, so no second pause canvas is laid
    // over the first.
    if (Time::Scale() <= 0) return;
    const RuntimePlatform platform = Device::Get().Platform();
    const bool android = platform == RuntimePlatform::Android;
    quarnEngine->PostDebugInfo(android                                     ? "Android"
                               : platform == RuntimePlatform::IPhonePlayer ? "IPhonePlayer"
                                                                           : "Other");
    if (platform != RuntimePlatform::Other) Instantiate(android ? Paths::CANVAS_PAUSE : Paths::CANVAS_PAUSE_IOS);
}

void UIController::ShowNoConnectionPopup() {
    Instantiate(Paths::CANVAS_NO_CONECTION);
}

// On the way out it opens the pause window if a roulette spin can still be stopped or a battle is
// about to finish, so that neither runs on unseen at the return. On the way back it tells the bank
// and refreshes the subscription.
void UIController::OnPause(bool paused) {
    if (paused) {
        bankController->CheckStatus();
        const bool spinning = MainController::worldScreen == WorldScreen::Upgrade && rouletteController &&
                              rouletteController->popupOpen() && rouletteController->stopEnabled;
        if (spinning || MainController::ExpectingFinishGame) ButtonPressPause();
        return;
    }
    bankController->isBackFromBackground = true;
    // After the next frame, when server time has made up for the pause. Before that, a subscription that lapsed
    // meanwhile would be cleared without the gifts it still owed.
    Tweens::Delay(Owner(), 0, [] {
        // The delay is unscaled because the game may come back with its time scale at zero, where
        // scaled time does not advance.
        if (AreSubscriptionsReady()) Config::subscriptionManager.UpdateSubscriptionInfo();
    }).Unscaled();
}

void UIController::WinWave() {
    ShowBanner(Paths::CANVAS_WAVE_WIN, SfxUI::WinWave, true);
}

void UIController::LoseWave() {
    ShowBanner(Paths::CANVAS_WAVE_LOSE, SfxUI::LoseWave, true);
}

void UIController::WinInvasion() {
    ShowBanner(Paths::CANVAS_INVASION_WIN, SfxUI::WinInvasion, false);
}

void UIController::LoseInvasion() {
    ShowBanner(Paths::CANVAS_INVASION_LOSE, SfxUI::LoseInvasion, false);
}

// `atHome` is true for waves and false for invasions, which skip the camera move to the walls and
// the button glows. The canvas at `path` must carry a SimpleAnimationDestroy, whose signal is what
// ends the banner.
void UIController::ShowBanner(const char* path, SfxUI sound, bool atHome) {
    warfareZone->DestroyTarget(true, kZero);
    // Stays set until OnWaveAnimationEnd clears it.
    isShowingAnimation = true;
    sfxUIController->PlaySound(sound);
    Instantiate(path)->Get<SimpleAnimationDestroy>()->destroySignal.AddSingleCallback(
        {this, &UIController::OnWaveAnimationEnd});
    SetOptionsActive(false);
    if (!atHome) return;
    touchBattle->MoveCameraToWalls();
    UpdateButtonGlows();
}

void UIController::SetOptionsActive(bool active) {
    buttonPauseObject->SetActive(active);
    buttonSpeedObject->SetActive(active);
}

void UIController::OnWaveAnimationEnd() {
    isShowingAnimation = false;
    // One announcement at a time. The hero's comes last, because closing it leads on to the store.
    if (UIWindowUnlock* roulette = UnlockRoulette()) {
        roulette->onClose.AddSingleCallback({this, &UIController::UnlockHero});
    } else {
        UnlockHero();
    }
    // Sent at once, even if the roulette announcement is still open and the hero's has yet to
    // come.
    onWaveAnimationEnd.Dispatch();
}

// The wave must be past the limit, not at it: with heroUnlockWave 10 nothing shows at wave 10, but
// it does at 11. Nothing is stored about the showing, so it returns after later banners until the
// hero has a level.
void UIController::UnlockHero() {
    const GameBalance& balance = Config::gameBalance;
    if (Player::playerWave() <= balance.heroUnlockWave || Player::HeroeLvl[balance.heroUnlockId] != 0) return;
    UIWindowInfo::Open(CityCharacter::Hero, balance.heroUnlockId);
}

// Returns the announcement so that the caller can wait for it to close, or null when there is none
// to show.
UIWindowUnlock* UIController::UnlockRoulette() {
    if (Player::playerWave() <= Config::gameBalance.rouletteUnlockWave || Player::tutorialRoulette) return nullptr;
    // Stored before the window is built, so the announcement comes only once, even if the game is
    // quit while it is open.
    Player::tutorialRoulette = true;
    Player::SaveTutorial();
    UIWindowUnlock* announcement = Instantiate("Canvas/Tutorial/CanvasRouletteUnlock")->Get<UIWindowUnlock>();
    CheckRoulette();
    return announcement;
}

}  // namespace vallum

/*
 * Runs the map's menus and decides when ads and unlock popups appear. The main menu gives way to
 * either the attack or the colony window, and Touch_Map::IsWindowOpen is switched along with them
 * so that cities and camera rest meanwhile. On arrival OnStart resets that state, then announces
 * unlocks or considers an interstitial. Leaving for home sets the target screen, saves and loads
 * the battle scene.
 */
#include "map/UIMapController.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/MusicController.h"
#include "interface/SfxUIController.h"
#include "map/AchievementsController.h"
#include "map/CityIcon.h"
#include "map/MapController.h"
#include "map/Touch_Map.h"
#include "map/UIWindowAttack.h"
#include "map/UIWindowUpgradeColony.h"
#include "menus/UIWindowInfo.h"
#include "services/QuarnEngine.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

void UIMapController::OnCreate() {
    uiWindowAttack = attackMenu->Get<UIWindowAttack>();
    uiWindowUpgradeColony = upgradeMenu->Get<UIWindowUpgradeColony>();
    QuarnInjector::the().SetObject<UIMapController>(this);
}

void UIMapController::OnStart() {
    quarnEngine = Inject<QuarnEngine>();
    // The flag is static and outlives the scene, so it could still be true from an earlier visit.
    Touch_Map::IsWindowOpen = false;
    mainMenu->SetActive(true);
    attackMenu->SetActive(false);
    upgradeMenu->SetActive(false);
    UpdateTopStats();
    // A popup takes the interstitial's place. The ad counter is then left as it is, so the ad
    // stays due for a later visit.
    if (!AnnounceUnlocks()) ShowInterstitial();
    TryShowBanner(true);
    CheckBoosts();
}

void UIMapController::OnFrame() {
    // The back key closes an open window, or goes home from the bare map. It does nothing while
    // the attack window forbids it or a small window is open.
    if (!Input::BackPressed() || !uiWindowAttack->backAvailable() || Touch_Battle::IsWindowSmallOpen) return;
    if (Touch_Map::IsWindowOpen) {
        // Opening the attack window hid the banner, so closing that one asks for it again; the
        // colony window leaves the banner alone.
        ButtonCloseMenu(attackMenu->Active());
    } else if (mainMenu->Active()) {
        ButtonMainMenu();
    }
}

void UIMapController::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIMapController>();
}

bool UIMapController::AnnounceUnlocks() {
    namespace Enemy = EnemyPrefsController;
    // Each flag is cleared as it is read, so a conquest is announced once and not on the next
    // visit.
    const bool character = std::exchange(Enemy::tempUnlockedChara, false);
    const bool roulette = std::exchange(Enemy::tempUnlockedRoulette, false);
    const bool bank = std::exchange(Enemy::tempUnlockedBank, false);
    if (character) UIWindowInfo::Open(Enemy::cityCharacter, Enemy::cityCharacterIndex);
    if (roulette) {
        Progress::tutorialRoulette = true;
        Progress::SaveTutorial();
        Instantiate("Canvas/Tutorial/CanvasRouletteUnlock");
    }
    if (bank) {
        Progress::bankUnlocked = true;
        Progress::SaveBankUnlocked();
        Instantiate("Canvas/Tutorial/CanvasBankUnlock");
    }
    return character || roulette || bank;
}

void UIMapController::UpdateTopStats() {
    // Gold can have a fraction: 99.9 is shown as 99, never as more than the player has.
    textMoney->SetText(FormatNumber(std::floor(Progress::playerMoney())));
}

void UIMapController::ButtonCityUpgrade(CityIcon& cityIcon) {
    PlaySound(SfxUI::ClickDefault);
    Touch_Map::IsWindowOpen = true;
    // The window draws from its cityIcon, so this must be set before UpdateWindow, and both come
    // before it is shown.
    uiWindowUpgradeColony->cityIcon = cityIcon;
    uiWindowUpgradeColony->UpdateWindow(false);
    upgradeMenu->SetActive(true);
    mainMenu->SetActive(false);
}

void UIMapController::ButtonCityAttack() {
    PlaySound(SfxUI::ClickDefault);
    Touch_Map::IsWindowOpen = true;
    attackMenu->SetActive(true);
    uiWindowAttack->StartWindow();
    mainMenu->SetActive(false);
    // Listeners hear of the window only after StartWindow has set it up.
    onCityAttack.Dispatch();
    quarnEngine->HideMediationBanner();
}

void UIMapController::ButtonCloseMenu(bool showBanner) {
    PlaySound(SfxUI::ClickClose);
    Touch_Map::IsWindowOpen = false;
    // Must come before the menus are switched off, because the check tells by the active menu
    // whether the attack window needs a reset.
    if (attackMenu->Active()) uiWindowAttack->ResetWindow();
    attackMenu->SetActive(false);
    upgradeMenu->SetActive(false);
    mainMenu->SetActive(true);
    TryShowBanner(showBanner);
}

void UIMapController::ButtonMainMenu() {
    PlaySound(SfxUI::ClickClose);
    Destroy(Object::Find("WaveRoman"));
    // MainScene serves the battle as well as the home city; this value, set before the load, says
    // that home is wanted.
    MainController::worldScreen = WorldScreen::Upgrade;
    Inject<MusicController>()->ChangeTrack(MusicController::kHomeTrack, true);
    quarnEngine->HideMediationBanner();
    quarnEngine->AutoSave();
    Scenes::Load("MainScene");
}

void UIMapController::AnimateCityIcon(int index) {
    CityIcon& city = *Sibling<MapController>()->citiesArray[index];
    // Tells CityIcon to stop the pulse on the next accepted tap.
    city.animating = true;
    city.Pulse();
}

void UIMapController::TryShowBanner(bool showBanner) {
    // False only means that no banner is requested; one already on screen is not hidden.
    if (showBanner && Progress::mapTutorialCompleted() && !Progress::IsVipUser() &&
        ConfigPrefsController::gameBalance.showMapBanner) {
        quarnEngine->ShowMediationBanner(AnalyticsAdsPosition::Map);
    }
}

void UIMapController::ShowInterstitial() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    // The tutorial, the wave and the counter must all allow it: with a counter flag of 3, a
    // counter of 2 still waits and 3 goes on.
    if (!Progress::mapTutorialCompleted() || Progress::playerWave() < balance.adsInterstitialMinWave ||
        ConfigPrefsController::adsInterstitialCounter < balance.adsInterstitialCounterFlag) {
        return;
    }
    // Starts over for VIP users too, though they see no ad.
    ConfigPrefsController::adsInterstitialCounter = 0;
    if (!Progress::IsVipUser()) quarnEngine->ShowMediationInterstitial(AnalyticsAdsPosition::Map);
}

void UIMapController::CheckBoosts() {
    const int waves = Progress::GetBoostValue(BoostType::MONEY);
    // Both signs vanish once no boosted waves are left; the text is set regardless.
    boosted->SetActive(waves > 0);
    moneyBoosted->SetActive(waves > 0);
    textMoneyBoosted->SetText(ToText(waves) + " " + ToUpper(Translate("NORMAL/waves")));
}

void UIMapController::CheckAchievements() {
    Sibling<AchievementsController>()->CheckAchievementsMap();
}

void UIMapController::PlaySound(SfxUI sound) const {
    Sibling<SfxUIController>()->PlaySound(sound);
}

}  // namespace vallum

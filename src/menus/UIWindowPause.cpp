/*
 * Stops the game on creation, then sets up the exits, sound icons, language button and account
 * buttons from the current battle state, preferences and sign-in. After that, OnFrame watches the
 * back key and the sign-in state, while button presses toggle saved preferences, open other
 * windows or pass the request on to the engine. Creation has an order to keep: the injected
 * handles come before the helpers that use them, and the exits before the language button's
 * fading. ButtonPressResume is the one method here that uncovers the scene and destroys the
 * window.
 */
#include "menus/UIWindowPause.h"

#include "battle/MainController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/QuarnInjector.h"
#include "host/ConsentService.h"
#include "host/Device.h"
#include "interface/MusicController.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "menus/ShellFlags.h"
#include "menus/UISelectLanguage.h"
#include "menus/UIWindowCloud.h"
#include "menus/UIWindowExit.h"
#include "services/PrivacyUI.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEnginePrivacy.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

constexpr Color kSwitchedOff = Color::Bytes(156, 156, 156);
constexpr Color kAutoSaveOff{0.349f, 0.541f, 0.674f};

void FadeIconIfDisabled(Button& button) {
    // The alpha is derived from the button's present state, so this has to run after every
    // SetInteractable that should show on the icon.
    button.icon->color = Color::White().WithAlpha(button.interactable() ? 1 : 0.4f);
}

/// Returns whether there was an error.
bool ReportFormError(const std::string& error) {
    // An empty string means the form went through, so it is neither logged nor counted as an
    // error.
    if (!error.empty()) Log::Error("Error showing privacy options form with error: {}", error);
    return !error.empty();
}

}  // namespace

void UIWindowPause::OnCreate() {
    Time::SetScale(0);
    // Paired with the SetSceneCovered(false) in ButtonPressResume; another way of closing this
    // window would have to undo it too.
    SetSceneCovered(true);
    sfxUiController = Inject<SfxUIController>();
    quarnEngine = Inject<QuarnEngine>();

    // Here and not at the start, so that its first picture is already right.
    ShowWaysOut();
    const Mediator mediator = quarnEngine->UserMediator();
    // Without a mediator the name is left blank but the dash stays, so version 1.2 reads "v1.2 -
    // ".
    textVersion->SetText(
        fmt::format("v{} - {}", Application::Version(), mediator == Mediator::NONE ? "" : NameOf(mediator)));
    SetButtonsImage();
    // Must come after ShowWaysOut, which decides whether the language button is interactable; the
    // fading only reads that.
    UpdateLanguageButton();
    UpdateGPG();
    ShowGDPRPrivacyButton();
}

// The banner needs both a player who is not a VIP and the switch in the game balance. It is taken
// down again on resuming and on opening the language picker.
void UIWindowPause::OnStart() {
    if (!Player::IsVipUser() && ConfigPrefsController::gameBalance.showPauseMenuBanner) {
        quarnEngine->ShowMediationBanner(AnalyticsAdsPosition::Pause);
    }
}

void UIWindowPause::OnFrame() {
    // While one of these windows lies on top, the back key must not resume the game beneath it.
    // The language picker is followed through the handle kept by ButtonPressLanguage, the others
    // through their static flags.
    const bool covered =
        UIWindowExit::IsWindowOpen || UIWindowCloud::IsWindowOpen || PrivacyUI::IsWindowOpen || languagePicker_;
    if (Input::BackPressed() && !covered) ButtonPressResume();
    // Signing in or out can finish at any time after the button press, so the state is compared
    // each frame. UpdateGPG stores the new value, so one change causes one refresh.
    if (gpgEnabled != quarnEngine->GameServicesIsLogged()) UpdateGPG();
}

// Each exit has its own condition, so several can show at once. In the Defence screen, away from
// home and with both tutorials completed, the wave and battle exits are shown, the game exit is
// hidden and the language button is disabled.
void UIWindowPause::ShowWaysOut() {
    const bool betweenWaves = MainController::worldScreen == WorldScreen::Upgrade;
    const bool inWave = MainController::worldScreen == WorldScreen::Defence;
    buttonObjectExitGame->SetActive(betweenWaves);
    buttonObjectExitWave->SetActive(inWave && Player::mainTutorialCompleted());
    buttonObjectExitBattle->SetActive(!MainController::IsAtHome() && Player::mapTutorialCompleted());
    buttonObjectLanguage->SetInteractable(betweenWaves && Player::mainTutorialCompleted());
}

void UIWindowPause::SetButtonsImage() {
    imageMusic->color = imageMusicIcon->color = Player::isMusic ? Color::White() : kSwitchedOff;
    imageSfx->color = imageSfxIcon->color = Player::isSfx ? Color::White() : kSwitchedOff;
    // The flag itself is the index: false picks sprite 0, the off picture, and true picks sprite
    // 1.
    imageMusicIcon->sprite = spriteMusic[Player::isMusic];
    imageSfxIcon->sprite = spriteSfx[Player::isSfx];
}

void UIWindowPause::UpdateLanguageButton() {
    FadeIconIfDisabled(*buttonObjectLanguage);
}

void UIWindowPause::UpdateGPG() {
    // Read once and kept, so that the buttons, sprites and text below agree with each other and
    // OnFrame has a value to compare with.
    gpgEnabled = quarnEngine->GameServicesIsLogged();
    for (Button* button : {buttonAchievements, buttonLeaderboard}) {
        button->SetInteractable(gpgEnabled);
        FadeIconIfDisabled(*button);
    }
    buttonImageGPG->sprite = gpgEnabled ? spriteGPGOn : spriteGPGOff;
    // On other platforms the icon keeps the sprite it already has.
    if (Device::Get().Platform() == RuntimePlatform::Android) {
        gpgIcon->sprite = gpgEnabled ? spriteGPGIconOn : spriteGPGIconOff;
    }
    textAutoSaveInfo->SetKey(gpgEnabled ? "PAUSE/autosaveon" : "PAUSE/autosaveoff");
    textAutoSaveInfo->color = gpgEnabled ? Color::White() : kAutoSaveOff;
}

void UIWindowPause::ShowGDPRPrivacyButton() {
    // Hidden until the consent service has answered, so the button does not show before it is
    // known to be required.
    buttonGDPRPolicy->Owner().SetActive(false);
    // The answer may come after the window has been destroyed. The callback therefore captures a
    // copy of the button's handle instead of the window, and tests it before use.
    ConsentService::Get().LoadAndShowFormIfRequired([button = buttonGDPRPolicy](const std::string& error) {
        // The result is ignored on purpose of visibility: after an error the button still follows
        // what the service says is required.
        ReportFormError(error);
        if (button) button->Owner().SetActive(ConsentService::Get().IsPrivacyOptionsRequired());
    });
}

void UIWindowPause::Click() {
    sfxUiController->PlaySound(SfxUI::ClickDefault);
}

void UIWindowPause::Open(const char* window) {
    Click();
    Instantiate(window);
}

// A signed-out player gets the login instead of the window, and has to press again once signed in.
// Open plays its own click, so each path sounds exactly once.
void UIWindowPause::OpenSignedIn(const char* window) {
    if (quarnEngine->GameServicesIsLogged()) return Open(window);
    Click();
    quarnEngine->GameServicesLogIn();
}

void UIWindowPause::ButtonPressResume() {
    sfxUiController->PlaySound(SfxUI::ClickClose);
    // Both controllers sit on the one object with this tag, which must exist whenever the window
    // is closed.
    const Handle<Object> controller = Object::FindWithTag("GameController");
    controller->Get<MainController>()->UnhideOffer();
    controller->Get<UIController>()->UpdateSpeedButton();
    quarnEngine->HideMediationBanner();
    SetSceneCovered(false);
    // Comes last, after the window's own handles have been used.
    Destroy(Owner());
}

void UIWindowPause::ButtonPressSfx() {
    // Flipped before anything else, because the saving and the icons below both work from the new
    // value.
    Player::isSfx = !Player::isSfx;
    Player::SaveSoundPrefs();
    SetButtonsImage();
    sfxUiController->CheckScenarioSfx();
    Click();
}

void UIWindowPause::ButtonPressMusic() {
    Player::isMusic = !Player::isMusic;
    Player::SaveSoundPrefs();
    // Fetched at the press, as no other method of this window needs the music controller.
    Inject<MusicController>()->SetStatus(true, false);
    SetButtonsImage();
    Click();
}

void UIWindowPause::ButtonPressLanguage() {
    quarnEngine->HideMediationBanner();
    // Kept so that OnFrame leaves the back key alone while the picker is open.
    languagePicker_ = Instantiate("Windows/CanvasLanguage");
    languagePicker_->Get<UISelectLanguage>()->Initialize();
}

void UIWindowPause::ButtonPressGameCenter() {
    // One button with two uses: achievements for a signed-in player, the login for anyone else.
    quarnEngine->GameServicesIsLogged() ? quarnEngine->ShowAchievement() : quarnEngine->GameServicesLogIn();
}

void UIWindowPause::ButtonPressLogInOut() {
    quarnEngine->GooglePlayGamesLogInOut();
}

void UIWindowPause::ButtonPressLeaderboard() {
    Click();
    quarnEngine->ShowLeaderboard(0, true);
}

void UIWindowPause::ButtonPressAchievements() {
    Click();
    quarnEngine->ShowAchievement();
}

void UIWindowPause::ButtonPressMoreGames() {
    Click();
    quarnEngine->MoreGames();
}

void UIWindowPause::ButtonPressShare() {
    Click();
    quarnEngine->ShareAllMedia();
}

void UIWindowPause::ButtonPressFacebookPage() {
    Click();
    quarnEngine->FacebookPage();
}

void UIWindowPause::ButtonPressPrivacyPolicy() {
    Click();
    // The flag also stands for an undetermined region, so such a player is shown the same window
    // as one in the EU.
    Inject<QuarnEnginePrivacy>()->inEUOrUnknown ? quarnEngine->ShowPostAgreement() : quarnEngine->ShowPrivacyPolicy();
}

void UIWindowPause::ButtonPressGDPDPolicy() {
    // The callback captures nothing and injects the engine afresh, so it does not depend on this
    // window still being there. After an error the mediator is left as it was.
    ConsentService::Get().ShowPrivacyOptionsForm([](const std::string& error) {
        if (ReportFormError(error)) return;
        Log::Info("Privacy form opened successfully.");
        Inject<QuarnEngine>()->UpdateMediator();
    });
}

}  // namespace vallum

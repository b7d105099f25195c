#pragma once

#include "engine/ui/Button.h"

namespace vallum {

class QuarnEngine;
class SfxUIController;

/// The pause window. The game stands still while it lives, and it leads to the settings, the player's account, the
/// cloud and the ways out of a battle. Its object is tagged "MenuPause".
class UIWindowPause : public Behaviour {
public:
    Handle<Object> buttonObjectExitGame, buttonObjectExitBattle, buttonObjectExitWave;
    Handle<Button> buttonObjectLanguage, buttonGDPRPolicy, buttonAchievements, buttonLeaderboard;
    Handle<Image> buttonImageGPG, gpgIcon;
    Sprite spriteGPGOn, spriteGPGOff, spriteGPGIconOn, spriteGPGIconOff;
    Handle<Image> imageSfx, imageSfxIcon, imageMusic, imageMusicIcon;
    /// Off and on.
    Array<Sprite, 2> spriteSfx, spriteMusic;
    Handle<Label> textAutoSaveInfo, textVersion;

    void ButtonPressResume();
    void ButtonPressExitGame() { Open("Windows/CanvasExitGame"); }
    void ButtonPressExitBattle() { Open("Windows/CanvasExitBattle"); }
    void ButtonPressExitWave() { Open("Windows/CanvasExitWave"); }
    void ButtonPressSfx();
    void ButtonPressMusic();
    void ButtonPressLanguage();

    void ButtonPressGameCenter();
    void ButtonPressLogInOut();
    void ButtonPressLeaderboard();
    void ButtonPressAchievements();
    void ButtonPressCloud() { OpenSignedIn("Windows/CloudSave/CanvasCloudSave"); }
    void ButtonResetCloud() { OpenSignedIn("Windows/AutoSave/CanvasCloudReset1"); }

    void ButtonPressMoreGames();
    void ButtonPressShare();
    void ButtonPressFacebookPage();
    void ButtonPressPrivacyPolicy();
    void ButtonPressGDPDPolicy();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Click();
    void Open(const char* window);
    void OpenSignedIn(const char* window);
    void ShowWaysOut();
    void SetButtonsImage();
    void UpdateLanguageButton();
    void UpdateGPG();
    void ShowGDPRPrivacyButton();

    bool gpgEnabled = false;
    Handle<SfxUIController> sfxUiController;
    Handle<QuarnEngine> quarnEngine;
    Handle<Object> languagePicker_;
};

}  // namespace vallum

/*
 * Handles the answers to the exit question and the notice of a lost connection. The question hides
 * the pause window on creation and keeps its handle: No shows it again, while giving up the wave
 * destroys it along with the question.
 */
#include "menus/UIWindowExit.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "menus/ShellFlags.h"

namespace vallum {

void UIWindowExit::OnCreate() {
    IsWindowOpen = true;
    const Handle<Object> controller = Object::FindWithTag("GameController");
    mainController = controller->Get<MainController>();
    sfxUiController = controller->Get<SfxUIController>();
    pauseMenuObject = Object::FindWithTag("MenuPause");
    pauseMenuObject->SetActive(false);
}

void UIWindowExit::OnAfterFrame() {
    if (Input::BackPressed()) ButtonPressNo();
}

void UIWindowExit::ButtonPressNo() {
    sfxUiController->PlaySound(SfxUI::ClickClose);
    pauseMenuObject->SetActive(true);
    IsWindowOpen = false;
    Destroy(Owner());
}

void UIWindowExit::ButtonPressYesGame() {
    sfxUiController->PlaySound(SfxUI::ClickDefault);
    Application::Quit();
}

void UIWindowExit::ButtonPressYesBattle() {
    sfxUiController->PlaySound(SfxUI::ClickDefault);
    LeavePause();
    mainController->LoadMap();
}

void UIWindowExit::ButtonPressYesWave() {
    sfxUiController->PlaySound(SfxUI::ClickDefault);
    LeavePause();
    // The wave is cancelled only while a finish is still expected; otherwise the windows just
    // close.
    if (MainController::ExpectingFinishGame) mainController->CancelWave();
    Destroy(pauseMenuObject);
    Destroy(Owner());
}

void UINoConnection::OnCreate() {
    // Remembers whether a small window was already open. If so, Close leaves the flag true, as
    // that window still needs it; if not, Close clears it.
    overSmallWindow_ = std::exchange(Touch_Battle::IsWindowSmallOpen, true);
    Input::CaptureBackKey({this, &UINoConnection::Close});
}

void UINoConnection::Close() {
    PlayInterfaceSound(SfxUI::ClickClose);
    if (!overSmallWindow_) Touch_Battle::IsWindowSmallOpen = false;
    Destroy(Owner());
}

}  // namespace vallum

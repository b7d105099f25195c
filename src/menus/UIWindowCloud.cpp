/*
 * Runs the cloud windows and their load, save and reset. Confirming puts up a bar and starts a
 * routine that polls the engine's status frame by frame until HasEnded accepts it; ShowResult then
 * opens the result window and removes the bar. The open windows are kept in one list, from which
 * IsWindowOpen and the right to the back key are derived. Whether progress was replaced travels to
 * the result window, whose closing then reloads the main scene.
 */
#include "menus/UIWindowCloud.h"

#include "battle/MainController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "framework/QuarnInjector.h"
#include "menus/ShellFlags.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

constexpr auto kLoadingBar = "Windows/CloudSave/CanvasCloudSave_BarLoading";
constexpr auto kSavingBar = "Windows/CloudSave/CanvasCloudSave_BarSaving";

/// The topmost last.
List<UIWindowCloud*> openWindows;

/// An operation ends in failure or success, and a load also when there is nothing to load. Any other status keeps the
/// bar up.
bool HasEnded(CloudStatus status, bool isLoad) {
    // LOCAL_PREFERED, for example, ends nothing, and NO_SAVE_GAME ends a load but leaves a save
    // waiting.
    return status == CloudStatus::ERROR || status == CloudStatus::SUCCESS ||
           (isLoad && status == CloudStatus::NO_SAVE_GAME);
}

/// Logs the status, and returns whether the save or the reset has ended.
bool Poll(const QuarnEngine& engine, std::string_view activity) {
    // The status is used as an index, so these names must keep the order of the CloudStatus
    // values.
    constexpr Array<const char*, 6> kNames{"LOADING", "SAVING", "ERROR", "NO_SAVE_GAME", "LOCAL_PREFERED", "SUCCESS"};
    Log::Info("[UIWindowCLoud] {}: {}", activity, kNames[static_cast<int>(engine.GetCloudStatus())]);
    return HasEnded(engine.GetCloudStatus(), false);
}

}  // namespace

void UIWindowCloud::OnCreate() {
    quarnEngine = Inject<QuarnEngine>();
    openWindows.push_back(this);
    IsWindowOpen = true;
}

void UIWindowCloud::OnDestroy() {
    std::erase(openWindows, this);
    // Derived from the list and not simply cleared, because a prompt may close while the menu
    // beneath it stays open.
    IsWindowOpen = !openWindows.empty();
}

void UIWindowCloud::OnFrame() {
    if (buttonSaveCloud && isMainMenu) buttonSaveCloud->SetInteractable(Player::mainTutorialCompleted());
}

void UIWindowCloud::OnAfterFrame() {
    // Only the topmost window answers, and not while its bar is up, so that an operation cannot be
    // left halfway by the back key.
    if (Input::BackPressed() && openWindows.back() == this && !loadingBarObject) onBack();
}

void UIWindowCloud::OpenPrompt(const char* path) {
    Instantiate(path)->Get<UIWindowCloud>()->uiWindowParent = this;
}

void UIWindowCloud::ButtonPressConfirmReset() {
    OpenPrompt("Windows/AutoSave/CanvasCloudReset2");
    Destroy(Owner());
}

void UIWindowCloud::ConfirmCloudLoad() {
    loadingBarObject = Instantiate(kLoadingBar);
    StartRoutine(Load());
}

void UIWindowCloud::ConfirmCloudSave() {
    loadingBarObject = Instantiate(kSavingBar);
    StartRoutine(Save());
}

void UIWindowCloud::ConfirmReset() {
    // Sent first, since LoadInitial below replaces the progress from which the wave is read.
    quarnEngine->SendAnalyticCustom("gamedataReset", "currentWave", ToText(Player::playerWave()));
    quarnEngine->DeleteSave();
    // What is held in memory would otherwise be saved again.
    Player::LoadInitial(false);
    loadingBarObject = Instantiate(kSavingBar);
    StartRoutine(Reset());
}

Routine UIWindowCloud::Load() {
    // The wait puts a frame between creating the bar and starting the load.
    co_await NextFrame();
    quarnEngine->CloudLoadGame();
    while (!HasEnded(quarnEngine->GetCloudStatus(), true)) co_await NextFrame();

    if (quarnEngine->GetCloudStatus() == CloudStatus::NO_SAVE_GAME) {
        ShowResult("ErrorExist", false);
    } else {
        // The snapshot is applied only if the load did not fail, and one that cannot be read
        // counts as a failure too, so the result then reports no replaced progress.
        const bool loaded = quarnEngine->GetCloudStatus() != CloudStatus::ERROR && ApplySnapshot();
        ShowResult(loaded ? "LoadOK" : "Error", loaded);
    }
}

bool UIWindowCloud::ApplySnapshot() {
    try {
        Player::CloudSaveRead(quarnEngine->GetCloudText());
        return true;
    } catch (const std::exception& error) {
        Log::Error("The cloud snapshot cannot be read: {}", error.what());
        return false;
    }
}

Routine UIWindowCloud::Save() {
    co_await NextFrame();
    quarnEngine->CloudSaveGame(Player::CloudSaveWrite());
    while (!Poll(*quarnEngine, "Update saving")) co_await NextFrame();

    const bool saved = quarnEngine->GetCloudStatus() == CloudStatus::SUCCESS;
    // After a successful save the menu that opened this prompt goes as well; after an error it
    // stays, and the player can try again from there.
    if (saved && uiWindowParent) Destroy(uiWindowParent->Owner());
    ShowResult(saved ? "SaveOK" : "Error", false);
}

Routine UIWindowCloud::Reset() {
    while (!Poll(*quarnEngine, "isReseting")) co_await NextFrame();
    // The progress on the device is gone even if the cloud could not be cleared, and its result says so.
    ShowResult(quarnEngine->GetCloudStatus() == CloudStatus::SUCCESS ? "Reset" : "ResetError", true);
}

void UIWindowCloud::ShowResult(const std::string& result, bool progressReplaced) {
    const Handle<Object> window = Instantiate("Windows/CloudSave/CanvasCloudSave_Result" + result);
    window->Get<UIWindowCloud>()->progressReplaced_ = progressReplaced;
    Destroy(loadingBarObject);
    // The prompt stays beneath a LoadOK result, whose closing loads the main scene.
    if (result != "LoadOK") Destroy(Owner());
}

void UIWindowCloud::ButtonPressClose() {
    Destroy(Owner());
    if (!progressReplaced_) return;
    LeavePause();
    // These are statics and outlive the scene, so they are set before loading for the new scene to
    // find.
    MainController::ExpectingFinishGame = false;
    MainController::worldScreen = WorldScreen::Upgrade;
    Scenes::Load("MainScene");
}

void UIWindowCloud::ButtonPressCloseMainMenu() {
    IsWindowOpen = false;
    ButtonPressClose();
}

void UIWindowCloud::ButtonPressRestartGame() {
    Application::Quit();
}

void UIWindowCloud::RetryGPGConnection() {
    quarnEngine->TryGPGConnection(true);
    ButtonPressCloseMainMenu();
}

void UIWindowCloud::LoadWithoutGPGConnection() {
    if (quarnEngine) quarnEngine->InitializeComponents(false);
    ButtonPressCloseMainMenu();
}

}  // namespace vallum

#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class Button;
class QuarnEngine;

/// Every window of the cloud: the menu, the prompts, the results, and the notice of a failed sign-in at the start. A
/// prompt starts its operation, shows a bar until that ends, and then opens the result.
class UIWindowCloud : public Behaviour {
public:
    /// Any of these windows is open.
    static inline bool IsWindowOpen = false;

    Handle<UIWindowCloud> uiWindowParent;
    Handle<Button> buttonSaveCloud;
    bool isMainMenu = false;
    /// What the back key does while this is the topmost of them.
    Callback<> onBack;

    void ButtonPressLoadCloud() { OpenPrompt("Windows/CloudSave/CanvasCloudSave_PromptLoad"); }
    void ButtonPressSaveCloud() { OpenPrompt("Windows/CloudSave/CanvasCloudSave_PromptSave"); }
    void ButtonPressConfirmReset();
    void ConfirmCloudLoad();
    void ConfirmCloudSave();
    void ConfirmReset();

    /// After a load or a reset, closing also opens the home city afresh, since the scene shows the old progress.
    void ButtonPressClose();
    void ButtonPressCloseMainMenu();
    void ButtonPressRestartGame();

    void RetryGPGConnection();
    void LoadWithoutGPGConnection();

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    void OpenPrompt(const char* path);
    Routine Load();
    Routine Save();
    Routine Reset();
    bool ApplySnapshot();
    void ShowResult(const std::string& result, bool progressReplaced);

    Handle<QuarnEngine> quarnEngine;
    Handle<Object> loadingBarObject;
    bool progressReplaced_ = false;
};

}  // namespace vallum

#include "menus/UIWindowCloud.h"

#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"

namespace vallum {

void UIWindowCloud::OnCreate() {
    quarnEngine = Inject<QuarnEngine>();
    IsWindowOpen = true;
}

void UIWindowCloud::RetryGPGConnection() {
    quarnEngine->TryGPGConnection(true);
    ButtonPressCloseMainMenu();
}

void UIWindowCloud::LoadWithoutGPGConnection() {
    if (quarnEngine) quarnEngine->InitializeComponents(false);
    ButtonPressCloseMainMenu();
}

void UIWindowCloud::ButtonPressCloseMainMenu() {
    IsWindowOpen = false;
    Destroy(Owner());
}

}  // namespace vallum
